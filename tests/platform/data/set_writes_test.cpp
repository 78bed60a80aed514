// Writes of many rows at once: a criterion as the SQL condition of one
// statement, and a transaction that stores its writes together or not at
// all.
#include "data_fixture.h"

namespace zk::test {
namespace {

TEST_F(DataTest, ACriterionAsSqlComparesAsTheFindsAndBindsItsValue)
{
    struct Case {
        data::Criteria criteria;
        std::vector<std::string> names;
    };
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
        for (const auto& row : db->query("SELECT Navn FROM Kunde WHERE " + where.where + " ORDER BY rowid", where.args))
            found.push_back(data::displayText(row[0]));
        EXPECT_EQ(found, c.names);
    }
    EXPECT_EQ(errorOf([&] { data::sqlCondition(*db, "Kunde", data::Criteria("Saknas", "=", std::string("x"))); }),
              err::ObjectNotFound);
}

TEST_F(DataTest, ATransactionStoresItsWritesTogetherOrNone)
{
    data::Recordset rs(db, "Kunde");
    {
        data::Database::Transaction together(*db);
        db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("Ceder")});
        db->execute("UPDATE Kunde SET Tlf = '222' WHERE Navn = 'Zebra'");
        EXPECT_EQ(stored("Ceder", "Navn"), "Ceder") << "the writer sees its own writes";
    }   // ended without commit: taken back
    EXPECT_EQ(stored("Ceder", "Navn"), "<none>");
    EXPECT_EQ(stored("Zebra", "Tlf"), "111");
    rs.requery();
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara"}));

    {
        data::Database::Transaction together(*db);
        db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("Ceder")});
        together.commit();
    }
    EXPECT_EQ(stored("Ceder", "Navn"), "Ceder");
    // The file holds it: a connection opened afresh reads it.
    db->close();
    EXPECT_EQ(db->query("SELECT count(*) FROM Kunde").at(0).at(0), data::Value(std::int64_t{5}));
}

} // namespace
} // namespace zk::test
