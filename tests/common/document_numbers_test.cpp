// The numbers of new documents: the lowest free number up to a table's
// highest, for a numbering that ran past it.
#include "common/document_numbers.h"
#include "platform/data/database.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

using namespace zk;

namespace {

class DocumentNumbers : public ::testing::Test {
protected:
    DocumentNumbers()
    {
        drive.create();
        data::createFromScript(drive.root() / "docs.mdb", "CREATE TABLE timer (Listenr LONG UNIQUE);");
        db = data::open(drive.root() / "docs.mdb");
    }
    ~DocumentNumbers() override
    {
        db.reset();
        data::closeAll();
    }
    void setNumbers(const std::vector<std::int64_t>& numbers)
    {
        db->execute("DELETE FROM timer");
        for (std::int64_t n : numbers)
            db->execute("INSERT INTO timer (Listenr) VALUES (?)", {data::Value(n)});
    }

    test::TempDrive drive;
    std::shared_ptr<data::Database> db;
};

} // namespace

TEST_F(DocumentNumbers, TheLowestFreeNumberUpToTheHighestOrNone)
{
    struct Case {
        std::vector<std::int64_t> numbers;
        std::optional<std::int64_t> free;   // up to 5
    };
    const Case cases[] = {
        {{}, 1},
        {{2, 3}, 1},
        {{1, 2, 4, 5}, 3},
        {{5, 1, 3, 2}, 4},                  // in any stored order
        {{1, 2, 3, 4, 5}, std::nullopt},    // every number taken
        {{0, -3, 1, 2, 3, 4, 5, 999}, std::nullopt},   // below 1 and above the highest do not count
        {{1, 2, 3, 4, 999}, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.numbers));
        setNumbers(k.numbers);
        EXPECT_EQ(common::lowestFreeDocumentNumber(*db, "timer", "Listenr", 5), k.free);
    }
}
