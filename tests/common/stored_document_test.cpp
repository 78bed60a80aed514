// The one reader of a document's stored totals: the editors' "######.00"
// with the regional decimal comma, as every module that reads fakt reads it.
#include "common/stored_document.h"
#include "platform/system/errors.h"

#include <gtest/gtest.h>

using namespace zk;

TEST(StoredTotal, ReadsTheTotalsAsTheEditorsStoreThem)
{
    struct Case {
        const char* stored;
        bool read;
        std::int64_t raw;   // ten-thousandths of a krona
    };
    const Case cases[] = {
        {"1625,00", true, 16250000}, {",50", true, 5000},       {"-,05", true, -500},
        {"-1625,00", true, -16250000}, {"0", true, 0},          {"", false, 0},
        {"tio", false, 0},           {"12,5 kr", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        rt::Currency value = rt::Currency::fromInt(99);
        EXPECT_EQ(common::readStoredTotal(c.stored, value), c.read);
        if (c.read) {
            EXPECT_EQ(value.raw(), c.raw);
            EXPECT_EQ(common::storedTotal(c.stored).raw(), c.raw);
        }
    }
    EXPECT_EQ(common::storedTotal("").raw(), 0) << "a document never recalculated totals 0";
    for (const char* unreadable : {"tio", "12,5 kr"}) {
        try {
            (void)common::storedTotal(unreadable);
            ADD_FAILURE() << unreadable << " was read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::TypeMismatch);
        }
    }
}
