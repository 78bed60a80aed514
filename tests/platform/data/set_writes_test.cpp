// A criterion as the SQL condition of one statement that acts on every
// matching row at once.
#include "data_fixture.h"

namespace zk::test {
namespace {

TEST_F(DataTest, ACriterionAsSqlComparesAsTheFindsAndBindsItsValue)
{
    struct Case {
        data::Criteria criteria;
        std::vector<std::string> names;
    };
    // Names are expected in rowid order, not sorted. The text 1,5 is compared as a number, so
    // Antall 3 and 2 match and 1 does not. An empty Tlf finds Apple but not O'Hara, whose Tlf is a
    // single space.
    const Case cases[] = {
        {data::Criteria("navn", "=", std::string("o'hara")), {"O'Hara"}},
        {data::Criteria("Navn", ">=", std::string("b")), {"Zebra", "Banan", "O'Hara"}},
        {data::Criteria("Tlf", "=", std::string("")), {"Apple"}},
        {data::Criteria("Antall", "=", data::Value()), {"O'Hara"}},
        {data::Criteria("Antall", ">", std::string("1,5")), {"Zebra", "Banan"}},
        {data::Criteria("Navn", "=", std::string("x' OR '1'='1")), {}},
    };
    for (const Case& c : cases) {
        const data::SqlCondition where = data::sqlCondition(*db, "Kunde", c.criteria);
        SCOPED_TRACE(where.where);
        std::vector<std::string> found;
        // The condition text and its args belong together: the text is joined into the SELECT, the
        // values travel beside it.
        for (const auto& row : db->query("SELECT Navn FROM Kunde WHERE " + where.where + " ORDER BY rowid", where.args))
            found.push_back(data::displayText(row[0]));
        EXPECT_EQ(found, c.names);
    }
    // An unknown field fails while the condition is built, before any SELECT uses it.
    EXPECT_EQ(errorOf([&] { data::sqlCondition(*db, "Kunde", data::Criteria("Saknas", "=", std::string("x"))); }),
              err::ObjectNotFound);
}

} // namespace
} // namespace zk::test
