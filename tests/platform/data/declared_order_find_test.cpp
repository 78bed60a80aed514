// Finds in a recordset presented in a declared order (the customer
// register's by name) take the first match of that order in one statement;
// a write since the rows were read leaves rows out of their places, and
// the find then still answers by the positions the recordset holds.
#include "data_fixture.h"

namespace zk::test {
namespace {

using data::Criteria;
using data::Recordset;

TEST_F(DataTest, AFindInADeclaredOrderTakesTheFirstPositionThatMeetsIt)
{
    Recordset byName(db, "Kunde", "Navn");   // Apple, Banan, O'Hara, Zebra
    struct Case {
        Criteria criteria;
        const char* found;   // "" when none
    };
    const Case cases[] = {
        {Criteria("Navn", ">=", std::string("b")), "Banan"},
        {Criteria("Navn", ">=", std::string("")), "Apple"},
        {Criteria("Navn", ">=", std::string("Ö")), ""},
        {Criteria("Tlf", "=", std::string("")), "Apple"},
        {Criteria("Tlf", "=", std::string("007")), "Banan"},
        {Criteria("Antall", "=", std::int64_t{3}), "Zebra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        byName.moveLast();
        byName.findFirst(c.criteria);
        EXPECT_EQ(byName.noMatch(), *c.found == 0);
        EXPECT_EQ(byName.text("Navn"), *c.found ? c.found : "Zebra") << "no match leaves the record";
    }
}

TEST_F(DataTest, AfterAWriteAFindStillAnswersByTheHeldPositions)
{
    Recordset byName(db, "Kunde", "Navn");
    // Zebra becomes Aardvark: written, it stays at the end until a requery.
    byName.moveLast();
    byName.edit();
    byName.setValue("Navn", std::string("Aardvark"));
    byName.update();
    byName.findFirst(Criteria("Navn", ">=", std::string("A")));
    EXPECT_EQ(byName.text("Navn"), "Apple");
    EXPECT_EQ(byName.position(), 0);
    // A record added is held at the end.
    byName.addNew();
    byName.setValue("Navn", std::string("Aa"));
    byName.update();
    byName.findFirst(Criteria("Navn", "<", std::string("Ab")));
    EXPECT_EQ(byName.text("Navn"), "Aardvark");
    EXPECT_EQ(byName.position(), 3);
    // Read again, the rows stand in their order once more.
    byName.requery();
    byName.findFirst(Criteria("Navn", ">=", std::string("A")));
    EXPECT_EQ(byName.text("Navn"), "Aa");
    EXPECT_EQ(byName.position(), 0);
}

TEST_F(DataTest, ARowAddedElsewhereIsNotFoundUntilARequery)
{
    Recordset byName(db, "Kunde", "Navn");
    db->execute("INSERT INTO Kunde (Navn) VALUES ('Aaa')");
    byName.findFirst(Criteria("Navn", "<", std::string("Ab")));
    EXPECT_EQ(byName.text("Navn"), "Apple") << "the recordset holds the rows it read";
    byName.requery();
    byName.findFirst(Criteria("Navn", "<", std::string("Ab")));
    EXPECT_EQ(byName.text("Navn"), "Aaa");
}

// A text field declared NOT NULL is compared as it stands (so that its
// index can answer); one that may hold Null still finds Null as empty.
TEST_F(DataTest, AnEmptyTextFindsEmptyAndNeverWrittenFields)
{
    db->execute("CREATE TABLE Loose (Navn TEXT(20) COLLATE SWEDISH, Nr TEXT(5) NOT NULL DEFAULT '' COLLATE SWEDISH)");
    db->execute("INSERT INTO Loose (Navn, Nr) VALUES ('Alfa', '1'), (NULL, ''), ('', '2')");
    Recordset rs(db, "Loose");
    rs.findFirst(Criteria("Navn", "=", std::string("")));
    EXPECT_EQ(rs.position(), 1) << "Null reads as empty";
    rs.findFirst(Criteria("Nr", "=", std::string("")));
    EXPECT_EQ(rs.position(), 1);
    rs.findFirst(Criteria("Nr", ">=", std::string("2")));
    EXPECT_EQ(rs.position(), 2);
}

} // namespace
} // namespace zk::test
