#include "data_fixture.h"

#include "platform/data/statements.h"
#include "platform/system/text.h"
#include "support/storage_faults.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <thread>

namespace zk::test {
namespace {

using data::Criteria;
using data::EditMode;
using data::Recordset;
using data::Value;

using Names = std::vector<std::string>;

TEST_F(DataTest, RowsComeInStoredOrderUnlessAnOrderIsDeclared)
{
    Recordset rs(db, "Kunde");
    EXPECT_EQ(names(rs), (Names{"Zebra", "Apple", "Banan", "O'Hara"}));
    EXPECT_EQ(rs.text("Navn"), "Zebra");
    rs.moveLast();
    EXPECT_EQ(rs.text("Navn"), "O'Hara");

    Recordset byName(db, "Kunde", "navn");
    EXPECT_EQ(names(byName), (Names{"Apple", "Banan", "O'Hara", "Zebra"}));
}

// A walk that reads a few fields of each record (Recordset::FewFields)
// gives each as the whole row gives it, in any order, a field it does not
// read too; the record it ends on is read whole when it ends, so that a
// write of it is checked against another program's change since.
TEST_F(DataTest, AWalkOfAFewFieldsReadsThemAsTheWholeRowAndTheRecordItEndsOnWhole)
{
    Recordset rs(db, "Kunde");
    auto walk = [&] {
        Names seen;
        Recordset::FieldPlace pris, antall, navn;
        std::string scratch;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            std::string item(rs.text("pris", pris, scratch));
            item += "|" + std::string(rs.text("Antall", antall, scratch));
            item += "|" + std::string(rs.text("Navn", navn, scratch));
            seen.push_back(item);
        }
        rs.moveLast();
        rs.edit();
        return seen;
    };
    const Names whole = walk();
    EXPECT_EQ(whole, (Names{"2,5|3|Zebra", "10|1|Apple", "0,25|2|Banan", "||O'Hara"}));
    {
        Recordset::FewFields few(rs, {"Antall", "pris"});
        EXPECT_EQ(walk(), whole);
    }
    OtherProgram other(file);
    ASSERT_EQ(other.run("UPDATE Kunde SET Tlf = '555' WHERE Navn = 'O''Hara'"), SQLITE_OK);
    rs.setValue("Antall", std::int64_t{7});
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::ChangedElsewhere);
    EXPECT_EQ(stored("O'Hara", "Tlf"), "555");
}

// A write back is checked against the fields the window read: another
// program that adds a field to the table between the read and the write
// changed no record, and the write goes on; one that adds a field and
// changes the record too is refused, as without the new field.
TEST_F(DataTest, AFieldAnotherProgramAddedBetweenTheReadAndTheWriteIsNoChangeOfTheRecord)
{
    struct Case {
        const char* what;
        const char* meanwhile;
        int error;
        const char* tlfAfter;
    };
    const Case cases[] = {
        {"a field added", "ALTER TABLE Kunde ADD COLUMN Ny TEXT", 0, "444"},
        {"a field added with a default", "ALTER TABLE Kunde ADD COLUMN Ny2 TEXT NOT NULL DEFAULT 'x'", 0, "444"},
        {"a field added and the record changed",
         "ALTER TABLE Kunde ADD COLUMN Ny3 TEXT; UPDATE Kunde SET Antall = 9 WHERE Navn = 'Zebra'",
         err::ChangedElsewhere, "111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recordset rs(db, "Kunde");
        ASSERT_EQ(rs.text("Navn"), "Zebra");
        rs.edit();
        {
            OtherProgram other(file);
            ASSERT_EQ(other.run(c.meanwhile), SQLITE_OK);
        }
        rs.setText("Tlf", "444");
        EXPECT_EQ(errorOf([&] { rs.update(); }), c.error);
        EXPECT_EQ(stored("Zebra", "Tlf"), c.tlfAfter);
        db->execute("UPDATE Kunde SET Tlf = '111', Antall = 3 WHERE Navn = 'Zebra'");
    }
}

// A record written back is held against what another program did since it
// was read, whatever this program did meanwhile: its own writes of the row
// (by statement or another recordset, before, between or after the other
// program's, in a transaction kept or undone, by a statement that failed),
// its own delete and add of the row, the file closed and opened again, or
// another file put in its place. This program's own writes are no change of
// another's: alone, they let the write go on.
TEST_F(DataTest, ThisProgramsOwnWritesOfARecordNeverHideAnotherProgramsChange)
{
    const char* const kOthersChange = "UPDATE Kunde SET Pris = 7 WHERE Navn = 'Zebra'";
    const char* const kAddsAgain =
        "INSERT INTO Kunde (rowid, Navn, Tlf, Antall, Pris) VALUES (1, 'Zebra', '111', 3, 2.5)";
    // The other program's file, put in this one's place; `change` run on it
    // first.
    auto putInPlace = [&](const char* change) {
        const auto copy = drive.root() / "Tavrino" / "kopia.mdb";
        data::createFromScript(copy, kCustomerSchema);
        if (*change) {
            OtherProgram other(copy);
            ASSERT_EQ(other.run(change), SQLITE_OK);
        }
        std::filesystem::rename(copy, file);
    };
    auto own = [&](const char* sql) { db->execute(sql); };
    struct Case {
        const char* what;
        std::function<void()> before;     // this program, before the other program's change
        bool othersChange;                // the other program changes Zebra's Pris
        std::function<void()> after;      // this program, after it
        int error;
        const char* tlf;                  // Zebra's Tlf once the window wrote "444"
        const char* antall;
    };
    auto none = [] {};
    const Case cases[] = {
        {"this program wrote another field", [&] { own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'"); }, false,
         none, 0, "444", "8"},
        {"this program wrote another field, then another program changed the record",
         [&] { own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'"); }, true, none, err::ChangedElsewhere, "111",
         "8"},
        {"another program changed the record, then this program wrote another field", none, true,
         [&] { own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'"); }, err::ChangedElsewhere, "111", "8"},
        {"another program changed the record between two writes of this program",
         [&] { own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'"); }, true,
         [&] { own("UPDATE Kunde SET Kort = 1 WHERE Navn = 'Zebra'"); }, err::ChangedElsewhere, "111", "8"},
        {"another recordset of this program wrote the record, then another program changed it",
         [&] {
             Recordset two(db, "Kunde");
             two.edit();
             two.setValue("Antall", std::int64_t{8});
             two.update();
         },
         true, none, err::ChangedElsewhere, "111", "8"},
        {"this program deleted the record and added it again",
         [&] {
             own("DELETE FROM Kunde WHERE Navn = 'Zebra'");
             own(kAddsAgain);
         },
         false, none, 0, "444", "3"},
        {"this program deleted the record and added it again, then another program changed it",
         [&] {
             own("DELETE FROM Kunde WHERE Navn = 'Zebra'");
             own(kAddsAgain);
         },
         true, none, err::ChangedElsewhere, "111", "3"},
        {"this program emptied the table at once and filled it again",
         [&] {
             own("DELETE FROM Kunde");
             own(kAddsAgain);
         },
         false, none, 0, "444", "3"},
        {"this program emptied the table at once and filled it again, then another program changed the record",
         [&] {
             own("DELETE FROM Kunde");
             own(kAddsAgain);
         },
         true, none, err::ChangedElsewhere, "111", "3"},
        {"this program deleted the record", [&] { own("DELETE FROM Kunde WHERE Navn = 'Zebra'"); }, false, none,
         err::NoCurrentRecord, "<none>", "<none>"},
        {"this program emptied the table at once", [&] { own("DELETE FROM Kunde"); }, false, none,
         err::NoCurrentRecord, "<none>", "<none>"},
        {"this program deleted the record, then another program added one under its place",
         [&] { own("DELETE FROM Kunde WHERE Navn = 'Zebra'"); }, false,
         [&] {
             OtherProgram other(file);
             ASSERT_EQ(other.run(kAddsAgain), SQLITE_OK);
         },
         err::ChangedElsewhere, "111", "3"},
        {"a transaction of this program wrote the record and was undone",
         [&] {
             data::Transaction undone(*db);
             own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'");
         },
         false, none, 0, "444", "3"},
        {"a transaction of this program wrote the record and was undone, then another program changed it",
         [&] {
             data::Transaction undone(*db);
             own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'");
         },
         true, none, err::ChangedElsewhere, "111", "3"},
        {"a part of a transaction undone, the rest kept, then another program changed the record",
         [&] {
             data::Transaction kept(*db);
             {
                 data::Transaction undone(*db);
                 own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'");
             }
             own("UPDATE Kunde SET Kort = 1 WHERE Navn = 'Zebra'");
             kept.commit();
         },
         true, none, err::ChangedElsewhere, "111", "3"},
        {"a statement of this program failed after it had written the record",
         [&] {
             EXPECT_EQ(errorOf([&] {
                           own("UPDATE Kunde SET Antall = Antall + 1, "
                               "Navn = CASE Navn WHEN 'Apple' THEN 'Zebra' ELSE Navn END");
                       }),
                       err::DuplicateValue);
         },
         false, none, 0, "444", "3"},
        {"a statement of this program failed after it had written the record, then another program changed it",
         [&] {
             EXPECT_EQ(errorOf([&] {
                           own("UPDATE Kunde SET Antall = Antall + 1, "
                               "Navn = CASE Navn WHEN 'Apple' THEN 'Zebra' ELSE Navn END");
                       }),
                       err::DuplicateValue);
         },
         true, none, err::ChangedElsewhere, "111", "3"},
        {"the file closed and opened again", [&] { data::closeFile(file); }, false, none, 0, "444", "3"},
        {"the file closed and opened again, then another program changed the record",
         [&] { data::closeFile(file); }, true, none, err::ChangedElsewhere, "111", "3"},
        {"this program wrote another field and the file was opened again, then another program changed the record",
         [&] {
             own("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'");
             data::closeFile(file);
         },
         true, none, err::ChangedElsewhere, "111", "8"},
        {"another program put a file with the record as read in its place", [&] { putInPlace(""); }, false, none, 0,
         "444", "3"},
        {"another program put a file with the record changed in its place",
         [&] { putInPlace("UPDATE Kunde SET Antall = 9 WHERE Navn = 'Zebra'"); }, false, none, err::ChangedElsewhere,
         "111", "9"},
        {"another program put a file without the record in its place",
         [&] { putInPlace("DELETE FROM Kunde WHERE Navn = 'Zebra'"); }, false, none, err::ChangedElsewhere, "<none>",
         "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.reset();
        data::closeAll();
        std::filesystem::remove(file);
        data::createFromScript(file, kCustomerSchema);
        db = data::open(file);
        {
            Recordset rs(db, "Kunde");
            ASSERT_EQ(rs.text("Navn"), "Zebra");
            rs.edit();
            rs.setText("Tlf", "444");
            c.before();
            if (c.othersChange) {
                OtherProgram other(file);
                ASSERT_EQ(other.run(kOthersChange), SQLITE_OK);
            }
            c.after();
            EXPECT_EQ(errorOf([&] { rs.update(); }), c.error);
        }
        EXPECT_EQ(stored("Zebra", "Tlf"), c.tlf);
        EXPECT_EQ(stored("Zebra", "Antall"), c.antall);
        if (c.othersChange) {
            EXPECT_EQ(stored("Zebra", "Pris"), "7") << "the other program's change stays";
        }
    }
}

// A recordset's own write undone with its transaction (a save whose later
// step failed): the record stands in the file as before the write, and the
// next write back is held against it, as against any record read. Another
// program's change since is told; without one, the write goes on unasked.
TEST_F(DataTest, ARecordsetsOwnWriteUndoneWithItsTransactionKeepsTheCheck)
{
    for (bool othersChange : {false, true}) {
        SCOPED_TRACE(othersChange ? "then another program changed the record" : "nothing else");
        Recordset rs(db, "Kunde");
        ASSERT_EQ(rs.text("Navn"), "Zebra");
        {
            data::Transaction undone(*db);
            rs.edit();
            rs.setText("Tlf", "444");
            rs.update();
        }
        EXPECT_EQ(stored("Zebra", "Tlf"), "111");
        rs.edit();
        rs.setText("Tlf", "555");
        if (othersChange) {
            OtherProgram other(file);
            ASSERT_EQ(other.run("UPDATE Kunde SET Pris = 7 WHERE Navn = 'Zebra'"), SQLITE_OK);
        }
        EXPECT_EQ(errorOf([&] { rs.update(); }), othersChange ? err::ChangedElsewhere : 0);
        EXPECT_EQ(stored("Zebra", "Tlf"), othersChange ? "111" : "555");
        db->execute("UPDATE Kunde SET Tlf = '111', Pris = 2.5 WHERE Navn = 'Zebra'");
    }
}

// A record in editing whose file is opened again without it (another
// program deleted it meanwhile): whatever the recordset reads next, its
// edits are of the record read, never written into the row it stands on
// now.
TEST_F(DataTest, EditsOfARecordGoneFromTheFileOpenedAgainAreNeverWrittenIntoAnotherRow)
{
    Recordset rs(db, "Kunde");
    rs.moveTo(2);
    ASSERT_EQ(rs.text("Navn"), "Banan");
    rs.edit();
    rs.setText("Tlf", "444");
    data::closeFile(file);
    {
        OtherProgram other(file);
        ASSERT_EQ(other.run("DELETE FROM Kunde WHERE Navn = 'Banan'"), SQLITE_OK);
    }
    rs.value("Navn");
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::ChangedElsewhere);
    for (const char* name : {"Zebra", "Apple", "O'Hara"})
        EXPECT_NE(stored(name, "Tlf"), "444") << name;
}

// Another program's commit a moment after this program last looked for
// one (it looks at most once a millisecond): the record read then, from the
// rows kept or from the file, is written back over nothing the other
// program stored, whichever of the two it was.
TEST_F(DataTest, ACommitJustAfterTheLastLookIsNeverWrittenOver)
{
    OtherProgram other(file);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::string price = std::to_string(7 + round);
        Recordset rs(db, "Kunde");
        rs.moveNext();
        ASSERT_EQ(rs.text("Navn"), "Apple");
        db->changeCountNow();
        ASSERT_EQ(other.run("UPDATE Kunde SET Pris = " + price + " WHERE Navn = 'Zebra'"), SQLITE_OK);
        rs.moveFirst();
        const std::string shown = rs.text("Pris");
        rs.edit();
        rs.setText("Tlf", "444");
        const int error = errorOf([&] { rs.update(); });
        EXPECT_EQ(stored("Zebra", "Pris"), price) << "the other program's change stays";
        // Written only over the record as the other program left it.
        EXPECT_EQ(error == 0, shown == price);
        db->execute("UPDATE Kunde SET Tlf = '111' WHERE Navn = 'Zebra'");
    }
}

TEST_F(DataTest, MovesSetBofAndEofAndRaiseBeyondThem)
{
    Recordset rs(db, "Kunde");
    EXPECT_FALSE(rs.bof());
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.hasCurrent());
    EXPECT_EQ(errorOf([&] { rs.movePrevious(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.value("Navn"); }), err::NoCurrentRecord);
    rs.moveNext();
    EXPECT_EQ(rs.text("Navn"), "Zebra");
    for (int i = 0; i < 3; ++i)
        rs.moveNext();
    EXPECT_EQ(rs.text("Navn"), "O'Hara");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.position(), -1);
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), err::NoCurrentRecord);
    rs.movePrevious();
    EXPECT_EQ(rs.text("Navn"), "O'Hara");
    EXPECT_EQ(rs.position(), 3);

    db->execute("DELETE FROM Kunde");
    rs.requery();
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.moveFirst(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.moveLast(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.edit(); }), err::NoCurrentRecord);
}

TEST_F(DataTest, RowsAddedElsewhereAppearAfterRequeryAndChangesWhenCurrent)
{
    Recordset mine(db, "Kunde");
    Recordset other(db, "Kunde");
    other.addNew();
    other.setText("Navn", "Citron");
    other.update();
    other.moveFirst();
    other.edit();
    other.setText("Tlf", "222");
    other.update();

    EXPECT_EQ(mine.recordCount(), 4);     // fixed when opened
    mine.moveNext();
    mine.moveFirst();                     // fields are read when a row becomes current
    EXPECT_EQ(mine.text("Tlf"), "222");
    mine.requery();
    EXPECT_EQ(mine.recordCount(), 5);
    EXPECT_EQ(names(mine).back(), "Citron");
}

// A requery in a declared order keeps the rows it read only while nothing
// was written to the file: each write before it, by this recordset,
// another one, a statement or another program, is in the rows and their
// order after it.
TEST_F(DataTest, ARequeryInADeclaredOrderSeesEveryWriteBeforeIt)
{
    Recordset rs(db, "Kunde", "Navn");
    Recordset other(db, "Kunde");
    auto outside = [&](const char* sql) {
        sqlite3* program = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &program), SQLITE_OK);
        data::addSwedishCollation(program);
        ASSERT_EQ(sqlite3_exec(program, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(program);
    };
    struct Case {
        const char* write;
        std::function<void()> make;
        Names after;
    };
    const Case cases[] = {
        {"nothing", [] {}, {"Apple", "Banan", "O'Hara", "Zebra"}},
        {"its own edit of the order's field",
         [&] {
             rs.moveFirst();
             rs.edit();
             rs.setText("Navn", "Ölund");
             rs.update();
         },
         {"Banan", "O'Hara", "Zebra", "Ölund"}},
        {"its own add",
         [&] {
             rs.addNew();
             rs.setText("Navn", "Aprikos");
             rs.update();
         },
         {"Aprikos", "Banan", "O'Hara", "Zebra", "Ölund"}},
        {"another recordset's delete",
         [&] {
             other.findFirst(Criteria("Navn", "=", std::string("Zebra")));
             other.remove();
         },
         {"Aprikos", "Banan", "O'Hara", "Ölund"}},
        {"a statement", [&] { db->execute("UPDATE Kunde SET Navn = 'Citron' WHERE Navn = 'Banan'"); },
         {"Aprikos", "Citron", "O'Hara", "Ölund"}},
        {"another program", [&] { outside("INSERT INTO Kunde (Navn) VALUES ('Ananas')"); },
         {"Ananas", "Aprikos", "Citron", "O'Hara", "Ölund"}},
        {"nothing again", [] {}, {"Ananas", "Aprikos", "Citron", "O'Hara", "Ölund"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        c.make();
        rs.requery();
        EXPECT_EQ(names(rs), c.after);
        EXPECT_EQ(rs.recordCount(), static_cast<int>(c.after.size()));
    }
}

TEST_F(DataTest, AddNewMakesTheAddedRecordCurrentAndCancelReturns)
{
    Recordset rs(db, "Kunde");
    rs.moveTo(1);
    rs.addNew();
    EXPECT_EQ(rs.editMode(), EditMode::AddNew);
    EXPECT_TRUE(data::isNull(rs.value("Antall")));
    EXPECT_EQ(rs.text("Navn"), "");
    rs.cancelUpdate();
    EXPECT_EQ(rs.text("Navn"), "Apple");
    EXPECT_EQ(rs.recordCount(), 4);

    rs.addNew();
    rs.setText("Navn", "Druva");
    rs.setText("Antall", "12");
    rs.update();
    EXPECT_EQ(rs.editMode(), EditMode::None);
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.text("Navn"), "Druva");
    EXPECT_EQ(rs.position(), 4);
    EXPECT_EQ(rs.value("Antall"), Value(std::int64_t{12}));
    // Fields never written: text empty, numbers Null.
    EXPECT_EQ(rs.value("Tlf"), Value(std::string()));
    EXPECT_TRUE(data::isNull(rs.value("Pris")));

    // A move drops an AddNew that was never updated.
    rs.addNew();
    rs.setText("Navn", "Ej sparad");
    rs.moveFirst();
    EXPECT_EQ(stored("Ej sparad", "Navn"), "<none>");
    EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(DataTest, EditUpdatesInPlaceAndKeepsTheRecordCurrent)
{
    Recordset rs(db, "Kunde");
    rs.moveTo(1);
    rs.edit();
    rs.setText("Navn", "Äpple");
    rs.setText("Pris", "12,50");
    rs.update();
    EXPECT_EQ(rs.text("Navn"), "Äpple");
    EXPECT_EQ(rs.text("Pris"), "12,5");
    rs.requery();
    EXPECT_EQ(names(rs), (Names{"Zebra", "Äpple", "Banan", "O'Hara"}));

    // Edit without a change writes nothing; a move drops unwritten edits.
    rs.moveTo(2);
    rs.edit();
    rs.update();
    rs.edit();
    rs.setText("Tlf", "555");
    rs.moveFirst();
    EXPECT_EQ(stored("Banan", "Tlf"), "007");

    EXPECT_EQ(errorOf([&] { rs.update(); }), err::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.cancelUpdate(); }), err::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.setText("Tlf", "1"); }), err::UpdateWithoutEdit);
    rs.edit();
    EXPECT_EQ(errorOf([&] { rs.setText("Saknas", "1"); }), err::ObjectNotFound);
}

// Each refused value: the error, the record still in edit mode with what was
// typed, and nothing stored.
TEST_F(DataTest, UpdateRefusesValuesThatDoNotFitTheirFields)
{
    struct Case {
        const char* field;
        std::string text;
        int error;
    };
    const Case cases[] = {
        {"Navn", std::string(21, 'x'), err::FieldTooSmall},
        {"Tlf", "12345678901", err::FieldTooSmall},
        {"Antall", "", err::DataTypeConversion},
        {"Antall", "abc", err::DataTypeConversion},
        {"Antall", "12abc", err::DataTypeConversion},
        {"Pris", " ", err::DataTypeConversion},
        {"Vekt", "1,2,3", err::DataTypeConversion},
        {"Kort", "40000", err::Overflow},
        {"Navn", "", err::RequiredField},
        {"Navn", "apple", err::DuplicateValue},
        {"Navn", "BANAN", err::DuplicateValue},
    };
    Recordset rs(db, "Kunde");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.text + "'");
        rs.moveFirst();
        rs.edit();
        rs.setText(c.field, c.text);
        EXPECT_EQ(errorOf([&] { rs.update(); }), c.error);
        EXPECT_EQ(rs.editMode(), EditMode::Edit);
        EXPECT_EQ(rs.text(c.field), c.text);
        EXPECT_EQ(stored("Zebra", "Navn"), "Zebra");
        EXPECT_EQ(stored("Zebra", "Antall"), "3");
        rs.cancelUpdate();
    }
}

TEST_F(DataTest, UpdateAcceptsWhatFitsExactly)
{
    struct Case {
        const char* field;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Navn", std::string(20, 'x'), std::string(20, 'x')},
        {"Tlf", "åäöÅÄÖåäöÅ", "åäöÅÄÖåäöÅ"},   // ten characters, twenty bytes
        {"Tlf", " ", " "},                       // one blank is data
        {"Tlf", "", ""},
        {"Antall", "12,5", "12"},                // whole numbers round half to even
        {"Antall", "-7", "-7"},
        {"Pris", "1234,5678", "1234,5678"},
        {"Pris", "2.5", "2,5"},                  // a lone "." is the decimal point
        {"Vekt", "0,1", "0,1"},
        {"Kort", "32767", "32767"},
        {"Notat", std::string(300, 'n'), std::string(300, 'n')},
    };
    Recordset rs(db, "Kunde");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.text + "'");
        rs.moveFirst();
        rs.edit();
        rs.setText(c.field, c.text);
        rs.update();
        EXPECT_EQ(rs.text(c.field), c.shown);
        rs.moveFirst();
        EXPECT_EQ(rs.text(c.field), c.shown);
        rs.edit();
        rs.setText("Navn", "Zebra");
        rs.update();
    }
}

TEST_F(DataTest, AddNewWithoutTheRequiredFieldIsRefused)
{
    Recordset rs(db, "Kunde");
    rs.addNew();
    rs.setText("Tlf", "1");
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::RequiredField);
    EXPECT_EQ(rs.editMode(), EditMode::AddNew);
    rs.setText("Navn", "Fikon");
    rs.update();
    EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(DataTest, DeleteLeavesNoCurrentRecordUntilTheNextMove)
{
    Recordset rs(db, "Kunde");
    rs.moveTo(1);
    rs.remove();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.hasCurrent());
    EXPECT_EQ(errorOf([&] { rs.value("Navn"); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.edit(); }), err::NoCurrentRecord);
    rs.moveNext();
    EXPECT_EQ(rs.text("Navn"), "Banan");

    rs.moveLast();
    rs.remove();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.moveLast();
    EXPECT_EQ(rs.text("Navn"), "Banan");
    EXPECT_EQ(names(rs), (Names{"Zebra", "Banan"}));
    EXPECT_EQ(stored("Apple", "Navn"), "<none>");
}

TEST_F(DataTest, FindsFollowTheRecordsetOrderAndKeepTheRecordOnNoMatch)
{
    db->execute("INSERT INTO Kunde (Navn, Antall) VALUES ('Örjan', 2)");
    db->execute("INSERT INTO Kunde (Navn, Antall) VALUES ('åke', 9)");
    Recordset rs(db, "Kunde");   // Zebra Apple Banan O'Hara Örjan åke

    struct Case {
        const char* what;
        Criteria criteria;
        std::string found;        // "" = no match
    };
    const Case cases[] = {
        {"text equal ignores case", Criteria("Navn", "=", std::string("zebra")), "Zebra"},
        {"apostrophe in the value", Criteria("Navn", "=", std::string("O'Hara")), "O'Hara"},
        {"not less than, in stored order", Criteria("Navn", ">=", std::string("B")), "Zebra"},
        {"å ä ö after z", Criteria("Navn", ">=", std::string("ZZ")), "Örjan"},
        {"beyond every name", Criteria("Navn", ">=", std::string("ÖÖÖ")), ""},
        {"empty text finds the first", Criteria("Navn", ">=", std::string()), "Zebra"},
        {"empty text matches empty fields", Criteria("Tlf", "=", std::string()), "Apple"},
        {"one blank is not empty", Criteria("Tlf", "=", std::string(" ")), "O'Hara"},
        {"digits are text in a text field", Criteria("Tlf", "=", std::string("7")), ""},
        {"number", Criteria("Antall", "=", std::int64_t{2}), "Banan"},
        {"number given as text", Criteria("Antall", ">", std::string("2,5")), "Zebra"},
        {"parsed criterion", Criteria::parse("Navn >= 'O''Hara'"), "Zebra"},
        {"parsed number", Criteria::parse("Antall =9"), "åke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rs.moveTo(1);
        rs.findFirst(c.criteria);
        EXPECT_EQ(rs.noMatch(), c.found.empty());
        EXPECT_EQ(rs.text("Navn"), c.found.empty() ? "Apple" : c.found);
    }
}

TEST_F(DataTest, FindNextLastAndPreviousStepFromTheCurrentRecord)
{
    db->execute("INSERT INTO Kunde (Navn, Antall) VALUES ('Citron', 2)");
    db->execute("INSERT INTO Kunde (Navn, Antall) VALUES ('Dadel', 2)");
    Recordset rs(db, "Kunde");   // Zebra Apple Banan(2) O'Hara Citron(2) Dadel(2)
    Criteria two("Antall", "=", std::int64_t{2});
    std::vector<std::string> walk;
    for (rs.findFirst(two); !rs.noMatch(); rs.findNext(two))
        walk.push_back(rs.text("Navn"));
    EXPECT_EQ(walk, (Names{"Banan", "Citron", "Dadel"}));
    EXPECT_EQ(rs.text("Navn"), "Dadel");

    walk.clear();
    for (rs.findLast(two); !rs.noMatch(); rs.findPrevious(two))
        walk.push_back(rs.text("Navn"));
    EXPECT_EQ(walk, (Names{"Dadel", "Citron", "Banan"}));

    Criteria either;
    either.anyOf = true;
    either.conditions = {{"Navn", "=", std::string("apple")}, {"Antall", "=", std::int64_t{3}}};
    rs.findFirst(either);
    EXPECT_EQ(rs.text("Navn"), "Zebra");
    rs.findNext(either);
    EXPECT_EQ(rs.text("Navn"), "Apple");

    Criteria both;
    both.conditions = {{"Antall", "=", std::int64_t{2}}, {"Navn", ">=", std::string("C")}};
    rs.findFirst(both);
    EXPECT_EQ(rs.text("Navn"), "Citron");

    EXPECT_EQ(errorOf([&] { rs.findFirst(Criteria("Saknas", "=", std::string("x"))); }), err::ObjectNotFound);
    EXPECT_EQ(errorOf([&] { rs.findFirst(Criteria("Antall", "=", std::string("två"))); }), err::DataTypeConversion);
}

TEST(CriteriaParse, ReadsTheCriterionStringsInUse)
{
    struct Case {
        std::string text;
        std::string field, op;
        Value value;
    };
    const Case cases[] = {
        {"Navn >= 'O''Hara'", "Navn", ">=", std::string("O'Hara")},
        {"Fakturanr =10001", "Fakturanr", "=", std::int64_t{10001}},
        {"Fakturanr = 10001", "Fakturanr", "=", std::int64_t{10001}},
        {"Betalt = 'Nej'", "Betalt", "=", std::string("Nej")},
        {"Navn >= ''", "Navn", ">=", std::string()},
        {"[Pris eks] <> -5", "Pris eks", "<>", std::int64_t{-5}},
        {"Felt1 = '007'", "Felt1", "=", std::string("007")},
        {"Navn='a''''b'", "Navn", "=", std::string("a''b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Criteria parsed = Criteria::parse(c.text);
        ASSERT_EQ(parsed.conditions.size(), 1u);
        EXPECT_EQ(parsed.conditions[0].field, c.field);
        EXPECT_EQ(parsed.conditions[0].op, c.op);
        EXPECT_EQ(parsed.conditions[0].value, c.value);
    }
    for (const char* bad : {"Navn >= 'O'Hara'", "Navn = 'open", "= 'x'", "Navn LIKE 'x'", "Navn = x",
                            "Navn = 'a' OR 1=1", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorOf([&] { Criteria::parse(bad); }), err::Database);
    }
}

TEST_F(DataTest, BookmarksReturnToARecord)
{
    Recordset rs(db, "Kunde");
    rs.moveTo(2);
    auto mark = rs.bookmark();
    rs.moveFirst();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.text("Navn"), "Banan");
    EXPECT_EQ(errorOf([&] { rs.setBookmark(9999); }), err::Database);
    rs.addNew();
    EXPECT_EQ(errorOf([&] { rs.bookmark(); }), err::NoCurrentRecord);
}

TEST_F(DataTest, CurrencyKeepsFourDecimalsExactly)
{
    Recordset rs(db, "Kunde");
    rs.edit();
    rs.setValue("Pris", 0.1 + 0.2);
    rs.update();
    EXPECT_EQ(rs.text("Pris"), "0,3");
    rs.edit();
    rs.setValue("Pris", 1.23456);
    rs.update();
    EXPECT_EQ(rs.text("Pris"), "1,2346");
    EXPECT_DOUBLE_EQ(rs.number("Pris"), 1.2346);
    rs.moveLast();
    EXPECT_EQ(rs.number("Pris"), 0);   // Null reads 0
}

TEST_F(DataTest, QueriesTakeParametersAndWriteWhenOverOneTable)
{
    auto rs = Recordset::fromQuery(db, "SELECT * FROM [kunde] WHERE Antall >= ? ORDER BY Navn", {std::int64_t{2}});
    ASSERT_TRUE(rs->updatable());
    EXPECT_EQ(names(*rs), (Names{"Banan", "Zebra"}));
    rs->edit();
    rs->setText("Tlf", "444");
    rs->update();
    EXPECT_EQ(stored("Banan", "Tlf"), "444");
    rs->edit();
    rs->setText("Antall", "x");
    EXPECT_EQ(errorOf([&] { rs->update(); }), err::DataTypeConversion);

    auto top = Recordset::fromQuery(db, "select top 1 Navn from Kunde order by rowid desc");
    EXPECT_EQ(names(*top), (Names{"O'Hara"}));
    EXPECT_EQ(top->fields().size(), 1u);

    auto count = Recordset::fromQuery(db, "SELECT count(*) AS n FROM Kunde");
    EXPECT_FALSE(count->updatable());
    EXPECT_EQ(count->text("n"), "4");
    EXPECT_EQ(errorOf([&] { count->edit(); }), err::Database);
}

TEST_F(DataTest, ARecordsetReopensAfterItsFileWasReplaced)
{
    Recordset rs(db, "Kunde");
    rs.moveTo(2);
    // Another copy of the file with one row fewer and a changed row.
    auto copy = drive.root() / "Tavrino" / "copy.mdb";
    data::createFromScript(copy, kCustomerSchema);
    {
        auto other = data::open(copy);
        other->execute("DELETE FROM Kunde WHERE Navn = 'Zebra'");
        other->execute("UPDATE Kunde SET Tlf = '123' WHERE Navn = 'Banan'");
    }
    data::closeFile(copy);
    data::closeFile(file);
    std::filesystem::rename(copy, file);

    rs.moveFirst();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text("Navn"), "Apple");
    rs.moveNext();
    EXPECT_EQ(rs.text("Tlf"), "123");
}

TEST_F(DataTest, LargeTablesStayQuick)
{
    db->execute("BEGIN");
    for (int i = 0; i < 4000; ++i)
        db->execute("INSERT INTO Kunde (Navn, Antall) VALUES (?, ?)",
                    {std::string("Vara ") + std::to_string(i), std::int64_t{i}});
    db->execute("COMMIT");
    auto start = std::chrono::steady_clock::now();
    Recordset rs(db, "Kunde", "Navn");
    for (int i = 0; i < 20; ++i) {
        rs.findFirst(Criteria("Navn", ">=", std::string("Vara 3999")));
        rs.moveLast();
        rs.moveFirst();
    }
    EXPECT_EQ(rs.recordCount(), 4004);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(ms.count(), 3000);
}

// ---------------------------------------------------------------- many rows

// Edit, one field, Update.
void writeField(Recordset& rs, const std::string& field, const std::string& text)
{
    rs.edit();
    rs.setText(field, text);
    rs.update();
}

// Six hundred more customers after the four, so that reads and finds go over
// many blocks: "Kund 000" ... "Kund 599", Antall i % 5, Tlf "1" for every
// third.
class ManyRows : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        db->execute("BEGIN");
        for (int i = 0; i < kMore; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Kund %03d", i);
            db->execute("INSERT INTO Kunde (Navn, Tlf, Antall) VALUES (?, ?, ?)",
                        {std::string(name), std::string(i % 3 ? "" : "1"), std::int64_t{i % 5}});
        }
        db->execute("COMMIT");
    }

    // The names as stored, read from the file: "WHERE ... ORDER BY ...".
    Names storedNames(const std::string& rest, const std::vector<Value>& params = {})
    {
        Names out;
        for (const auto& row : db->query("SELECT Navn FROM Kunde " + rest, params))
            out.push_back(data::displayText(row[0]));
        return out;
    }

    static Names walkForward(Recordset& rs)
    {
        Names out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs.text("Navn"));
        return out;
    }
    static Names walkBackward(Recordset& rs)
    {
        Names out;
        for (rs.moveLast(); !rs.bof(); rs.movePrevious())
            out.push_back(rs.text("Navn"));
        return out;
    }
    static Names reversed(Names n)
    {
        std::reverse(n.begin(), n.end());
        return n;
    }

    static constexpr int kMore = 600;
};

TEST_F(ManyRows, MovesJumpsAndGridReadsGiveTheStoredRows)
{
    Recordset rs(db, "Kunde");
    Names stored = storedNames("ORDER BY rowid");
    ASSERT_EQ(stored.size(), 604u);
    EXPECT_EQ(walkForward(rs), stored);
    EXPECT_EQ(walkBackward(rs), reversed(stored));
    for (int row : {603, 0, 300, 301, 299, 64, 63, 128, 5}) {
        SCOPED_TRACE(row);
        rs.moveTo(row);
        EXPECT_EQ(rs.text("Navn"), stored[static_cast<std::size_t>(row)]);
        EXPECT_EQ(data::displayText(rs.rowValues(603 - row)[0]), stored[static_cast<std::size_t>(603 - row)]);
    }

    Recordset byName(db, "Kunde", "Navn");
    Names sorted = storedNames("ORDER BY Navn, rowid");
    EXPECT_EQ(walkForward(byName), sorted);
    EXPECT_EQ(walkBackward(byName), reversed(sorted));
    EXPECT_EQ(names(byName), sorted);

    // A query that picks every fifth row, and finds among its rows only.
    auto picked = Recordset::fromQuery(db, "SELECT * FROM Kunde WHERE Antall = ?", {std::int64_t{3}});
    Names threes = storedNames("WHERE Antall = 3 ORDER BY rowid");
    EXPECT_EQ(walkForward(*picked), threes);
    EXPECT_EQ(walkBackward(*picked), reversed(threes));
    Criteria late("Navn", ">=", std::string("Kund 5"));
    Names found;
    for (picked->findFirst(late); !picked->noMatch(); picked->findNext(late))
        found.push_back(picked->text("Navn"));
    EXPECT_EQ(found, storedNames("WHERE Antall = 3 AND Navn >= 'Kund 5' ORDER BY rowid"));
}

// One field of a stretch of rows, in the recordset's order, without moving:
// in stored order, in a declared order, past the end, a row deleted
// elsewhere, the rows of a query over one table.
TEST_F(ManyRows, TextsGiveOneFieldOfRowsInTheRecordsetsOrder)
{
    Names stored = storedNames("ORDER BY rowid");
    Recordset rs(db, "Kunde");
    rs.moveTo(10);
    const auto join = [](const std::vector<std::optional<std::string>>& texts) {
        Names out;
        for (const auto& t : texts)
            out.push_back(t ? *t : "<gone>");
        return out;
    };
    EXPECT_EQ(join(rs.texts("navn", 100, 300)), Names(stored.begin() + 100, stored.begin() + 400));
    EXPECT_EQ(join(rs.texts("Navn", 600, 10)), Names(stored.begin() + 600, stored.end())) << "up to the end";
    EXPECT_TRUE(rs.texts("Navn", 604, 10).empty());
    EXPECT_EQ(rs.position(), 10) << "nothing moved";

    Recordset byName(db, "Kunde", "Navn");
    Names sorted = storedNames("ORDER BY Navn, rowid");
    EXPECT_EQ(join(byName.texts("Navn", 0, 604)), sorted);

    db->execute("DELETE FROM Kunde WHERE Navn = 'Kund 001'");
    EXPECT_EQ(join(rs.texts("Navn", 4, 3)), (Names{"Kund 000", "<gone>", "Kund 002"}));

    auto picked = Recordset::fromQuery(db, "SELECT * FROM Kunde WHERE Antall = ?", {std::int64_t{3}});
    Names threes = storedNames("WHERE Antall = 3 ORDER BY rowid");
    EXPECT_EQ(join(picked->texts("Navn", 0, 1000)), threes);
}

TEST_F(ManyRows, WritesElsewhereAreSeenWhenTheRowBecomesCurrent)
{
    Recordset mine(db, "Kunde");
    walkForward(mine);                    // every row read once
    mine.moveTo(20);
    EXPECT_EQ(mine.text("Tlf"), "");

    Recordset other(db, "Kunde");
    other.moveTo(20);
    writeField(other, "Tlf", "20");
    db->execute("UPDATE Kunde SET Tlf = '21' WHERE Navn = 'Kund 017'");
    other.moveTo(22);
    other.remove();

    EXPECT_EQ(mine.text("Tlf"), "") << "the current row stays as it was taken";
    EXPECT_EQ(data::displayText(mine.rowValues(21)[1]), "21");
    mine.moveNext();
    EXPECT_EQ(mine.text("Tlf"), "21");
    mine.movePrevious();
    EXPECT_EQ(mine.text("Tlf"), "20");
    mine.moveTo(22);
    EXPECT_EQ(errorOf([&] { mine.text("Navn"); }), err::NoCurrentRecord) << "deleted by the other recordset";
    mine.moveNext();
    EXPECT_EQ(mine.text("Navn"), "Kund 019");
    EXPECT_EQ(mine.recordCount(), 604) << "the rows stay fixed until a requery";
}

TEST_F(ManyRows, WritesOfAnotherConnectionAreSeen)
{
    Recordset mine(db, "Kunde");
    walkForward(mine);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_create_collation_v2(
        other, "SWEDISH", SQLITE_UTF8, nullptr,
        [](void*, int n1, const void* p1, int n2, const void* p2) {
            return text::compareSwedish(std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)),
                                        std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
        },
        nullptr);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE Kunde SET Tlf = '9' WHERE Navn = 'Kund 100'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // Other connections' writes are looked for at most once a millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    mine.findFirst(Criteria("Tlf", "=", std::string("9")));
    EXPECT_EQ(mine.text("Navn"), "Kund 100");
    mine.moveNext();
    mine.movePrevious();
    EXPECT_EQ(mine.text("Tlf"), "9");
}

TEST_F(ManyRows, OwnEditsAddsAndDeletesKeepTheOtherRowsRead)
{
    Recordset rs(db, "Kunde");
    walkForward(rs);
    rs.moveTo(100);
    writeField(rs, "Tlf", "100");
    rs.moveNext();
    rs.movePrevious();
    EXPECT_EQ(rs.text("Tlf"), "100") << "the row as written, not as first read";
    rs.moveTo(99);
    rs.moveNext();
    EXPECT_EQ(rs.text("Tlf"), "100");

    rs.moveTo(101);
    rs.remove();
    rs.moveNext();
    EXPECT_EQ(rs.text("Navn"), "Kund 098");
    rs.movePrevious();
    EXPECT_EQ(rs.text("Navn"), "Kund 096");

    rs.addNew();
    rs.setText("Navn", "Ny kund");
    rs.setText("Antall", "7");
    rs.update();
    rs.moveFirst();
    Names stored = storedNames("ORDER BY rowid");
    EXPECT_EQ(walkForward(rs), stored);
    EXPECT_EQ(stored.back(), "Ny kund");
    rs.moveLast();
    EXPECT_EQ(rs.text("Antall"), "7");
    EXPECT_EQ(walkBackward(rs), reversed(stored));
}

// Every walk with FindFirst/FindNext and FindLast/FindPrevious meets the
// rows that meet the criterion, in the recordset's order, in table order
// and in name order.
TEST_F(ManyRows, FindWalksMeetEveryMatchInOrder)
{
    struct Case {
        const char* what;
        Criteria criteria;
        std::string where;
        std::vector<Value> params;
    };
    const Case cases[] = {
        {"every fifth", Criteria("Antall", "=", std::int64_t{2}), "WHERE Antall = 2", {}},
        {"all but one", Criteria("Navn", ">=", std::string("A")), "WHERE Navn >= 'A'", {}},
        {"text, empty", Criteria("Tlf", "=", std::string()), "WHERE Tlf = ''", {}},
        {"the last few", Criteria("Navn", ">", std::string("Kund 590")), "WHERE Navn > 'Kund 590'", {}},
        {"none", Criteria("Antall", "=", std::int64_t{99}), "WHERE Antall = 99", {}},
    };
    for (const char* order : {"", "Navn"}) {
        Recordset rs(db, "Kunde", order);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (*order ? " by name" : ""));
            Names expected = storedNames(c.where + (*order ? " ORDER BY Navn, rowid" : " ORDER BY rowid"));
            Names forward, backward;
            for (rs.findFirst(c.criteria); !rs.noMatch(); rs.findNext(c.criteria))
                forward.push_back(rs.text("Navn"));
            for (rs.findLast(c.criteria); !rs.noMatch(); rs.findPrevious(c.criteria))
                backward.push_back(rs.text("Navn"));
            EXPECT_EQ(forward, expected);
            EXPECT_EQ(backward, reversed(expected));
        }
    }
}

// Finds after writes of the recordset itself and of another one, in table
// order and in name order (where Kund 004 and Kund 009 come first too).
void findsSeeRecordsAsTheyWereWritten(std::shared_ptr<data::Database> db, const std::string& order)
{
    Recordset rs(db, "Kunde", order);
    Criteria four("Antall", "=", std::int64_t{4});
    rs.findFirst(four);
    EXPECT_EQ(rs.text("Navn"), "Kund 004");

    // The found record no longer matches, another one now does.
    writeField(rs, "Antall", "0");
    rs.findNext(four);
    EXPECT_EQ(rs.text("Navn"), "Kund 009");
    rs.findFirst(four);
    EXPECT_EQ(rs.text("Navn"), "Kund 009");
    rs.findFirst(Criteria("Navn", "=", std::string("Apple")));
    writeField(rs, "Antall", "4");
    rs.findFirst(four);
    EXPECT_EQ(rs.text("Navn"), "Apple");
    rs.findNext(four);
    EXPECT_EQ(rs.text("Navn"), "Kund 009");

    // Written by another recordset.
    Recordset other(db, "Kunde");
    other.findFirst(Criteria("Navn", "=", std::string("Kund 004")));
    writeField(other, "Antall", "4");
    rs.findLast(four);
    rs.findFirst(four);
    rs.findNext(four);
    EXPECT_EQ(rs.text("Navn"), "Kund 004");

    // Deleting every match as the walk goes.
    Criteria last("Navn", ">", std::string("Kund 590"));
    for (rs.findFirst(last); !rs.noMatch(); rs.findNext(last))
        rs.remove();
    EXPECT_EQ(rs.recordCount(), 604 - 11);
    EXPECT_TRUE(db->query("SELECT Navn FROM Kunde WHERE Navn > 'Kund 590'").empty());
    EXPECT_EQ(db->query("SELECT Navn FROM Kunde").size(), 604u - 11);
}

TEST_F(ManyRows, FindsInTableOrderSeeRecordsAsTheyWereWritten) { findsSeeRecordsAsTheyWereWritten(db, ""); }

TEST_F(ManyRows, FindsInNameOrderSeeRecordsAsTheyWereWritten) { findsSeeRecordsAsTheyWereWritten(db, "Navn"); }

// ---------------------------------------------------------------- rows read as they are reached

// A whole table in stored order learns its rows as moves and finds reach
// them; these walks start where little or nothing has been read.

// A row found in the middle: its position, the walks from it to either end
// and its bookmark after a requery are the stored ones.
TEST_F(ManyRows, ARowFoundInTheMiddleHasItsStoredPlace)
{
    const Names stored = storedNames("ORDER BY rowid");
    for (const char* name : {"Kund 300", "Zebra", "Kund 000", "Kund 450", "Kund 599"}) {
        SCOPED_TRACE(name);
        const Criteria criteria("Navn", "=", std::string(name));
        const auto at = std::find(stored.begin(), stored.end(), name) - stored.begin();
        Recordset counted(db, "Kunde");
        counted.findFirst(criteria);
        EXPECT_EQ(counted.position(), at);
        EXPECT_EQ(counted.recordCount(), 604);

        Recordset walked(db, "Kunde");
        walked.findFirst(criteria);
        const Recordset::Bookmark mark = walked.bookmark();
        Names back;
        for (; !walked.bof(); walked.movePrevious())
            back.push_back(walked.text("Navn"));
        EXPECT_EQ(back, reversed(Names(stored.begin(), stored.begin() + at + 1)));
        walked.requery();
        walked.setBookmark(mark);
        Names on;
        for (; !walked.eof(); walked.moveNext())
            on.push_back(walked.text("Navn"));
        EXPECT_EQ(on, Names(stored.begin() + at, stored.end()));
    }
}

// The text of the current row, or "<deleted>" for a row deleted elsewhere.
std::string shown(Recordset& rs)
{
    try {
        return rs.text("Navn");
    } catch (const RuntimeError&) {
        return "<deleted>";
    }
}

// Rows another recordset or a statement of this program deletes before the
// recordset reached them stay among its rows as deleted ones, as rows it
// had read do: reading one raises, the moves pass them, the count stays
// until a requery.
TEST_F(ManyRows, RowsDeletedElsewhereBeforeTheyAreReachedStayAsDeleted)
{
    Names expected = storedNames("ORDER BY rowid");
    Recordset mine(db, "Kunde");
    Recordset other(db, "Kunde");
    other.findFirst(Criteria("Navn", "=", std::string("Kund 300")));
    other.remove();
    db->execute("DELETE FROM Kunde WHERE Navn = 'Kund 301'");
    for (auto& name : expected)
        if (name == "Kund 300" || name == "Kund 301")
            name = "<deleted>";

    EXPECT_EQ(mine.recordCount(), 604);
    mine.findFirst(Criteria("Navn", "=", std::string("Kund 302")));
    Names back;
    for (int i = 0; i < 3; ++i) {
        mine.movePrevious();
        back.push_back(shown(mine));
    }
    EXPECT_EQ(back, (Names{"<deleted>", "<deleted>", "Kund 299"}));
    Names walked;
    for (mine.moveFirst(); !mine.eof(); mine.moveNext())
        walked.push_back(shown(mine));
    EXPECT_EQ(walked, expected);
    mine.moveTo(304);
    EXPECT_EQ(shown(mine), "<deleted>");
    mine.requery();
    EXPECT_EQ(mine.recordCount(), 602);
}

// A table emptied at once elsewhere (a DELETE without WHERE deletes without
// telling of each row) and filled again: the rows read before stay, as
// deleted where they are gone, while the rows not yet reached are taken as
// the table holds them, as after another program's writes.
TEST_F(ManyRows, ATableEmptiedAtOnceElsewhereIsTakenAsItIsNow)
{
    Recordset mine(db, "Kunde");
    db->execute("DELETE FROM Kunde");
    db->execute("INSERT INTO Kunde (rowid, Navn) VALUES (1, 'Ny 1'), (300, 'Ny 300'), (700, 'Ny 700')");
    Names walked;
    for (mine.moveLast(); !mine.bof(); mine.movePrevious())
        walked.push_back(shown(mine));
    EXPECT_EQ(walked, (Names{"<deleted>", "Ny 300", "Ny 1"}));
    EXPECT_EQ(mine.recordCount(), 3);
    mine.requery();
    EXPECT_EQ(names(mine), (Names{"Ny 1", "Ny 300", "Ny 700"}));
}

// A query of some fields of every row (the journal's list) opens as the
// whole table does: its rows are read as they are reached, so a table
// emptied and filled again elsewhere before they are reached is taken as it
// is now, as above, and its fields are the query's.
TEST_F(ManyRows, AQueryOfSomeFieldsOfEveryRowIsReadAsItIsReached)
{
    auto mine = Recordset::fromQuery(db, "SELECT Navn, Antall FROM Kunde");
    EXPECT_EQ(mine->fields().size(), 2u);
    db->execute("DELETE FROM Kunde");
    db->execute("INSERT INTO Kunde (rowid, Navn, Antall) VALUES (1, 'Ny 1', 1), (300, 'Ny 300', 2), "
                "(700, 'Ny 700', 3)");
    Names walked;
    for (mine->moveLast(); !mine->bof(); mine->movePrevious())
        walked.push_back(shown(*mine));
    EXPECT_EQ(walked, (Names{"<deleted>", "Ny 300", "Ny 1"}));
    EXPECT_EQ(mine->recordCount(), 3);
    mine->requery();
    EXPECT_EQ(names(*mine), (Names{"Ny 1", "Ny 300", "Ny 700"}));
    mine->moveLast();
    EXPECT_EQ(mine->text("Antall"), "3");
}

// Rows this program adds elsewhere after the opening are not among the
// rows, also one put under an id in the middle of the table; a row deleted
// and added again under its id is read as it is stored now.
TEST_F(ManyRows, RowsAddedElsewhereAfterTheOpeningAreNotAmongTheRows)
{
    auto idOf = [&](const std::string& name) {
        return std::get<std::int64_t>(db->query("SELECT rowid FROM Kunde WHERE Navn = ?", {name}).at(0).at(0));
    };
    const std::int64_t gap = idOf("Kund 200"), again = idOf("Kund 400");
    db->execute("DELETE FROM Kunde WHERE rowid = ?", {gap});
    Names expected = storedNames("ORDER BY rowid");
    Recordset mine(db, "Kunde");

    db->execute("INSERT INTO Kunde (rowid, Navn) VALUES (?, 'Inskjuten')", {gap});
    db->execute("INSERT INTO Kunde (Navn) VALUES ('Sist')");
    db->execute("DELETE FROM Kunde WHERE rowid = ?", {again});
    db->execute("INSERT INTO Kunde (rowid, Navn) VALUES (?, 'Tillbaka')", {again});
    std::replace(expected.begin(), expected.end(), std::string("Kund 400"), std::string("Tillbaka"));

    mine.findFirst(Criteria("Navn", "=", std::string("Inskjuten")));
    EXPECT_TRUE(mine.noMatch());
    EXPECT_EQ(walkBackward(mine), reversed(expected));
    EXPECT_EQ(walkForward(mine), expected);
    EXPECT_EQ(mine.recordCount(), 603);
}

// The recordset's own deletes and adds among rows it has not read.
TEST_F(ManyRows, OwnDeletesAndAddsAmongRowsNotYetRead)
{
    Recordset rs(db, "Kunde");
    rs.findFirst(Criteria("Navn", "=", std::string("Kund 300")));
    rs.remove();
    EXPECT_EQ(rs.recordCount(), 603);
    rs.moveNext();
    EXPECT_EQ(rs.text("Navn"), "Kund 301");
    rs.findFirst(Criteria("Navn", "=", std::string("Kund 100")));
    rs.remove();
    rs.movePrevious();
    EXPECT_EQ(rs.text("Navn"), "Kund 099");
    rs.addNew();
    rs.setText("Navn", "Ny kund");
    rs.update();
    EXPECT_EQ(rs.position(), 602);
    EXPECT_EQ(rs.recordCount(), 603);

    const Names stored = storedNames("ORDER BY rowid");
    EXPECT_EQ(walkBackward(rs), reversed(stored));
    EXPECT_EQ(walkForward(rs), stored);
}

// A table larger than the stretch the recordset reads on from a row it
// knows: jumps far from both ends, grid rows read without moving, and the
// positions of found rows, also after an own delete in the middle.
class LargeTable : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        db->execute("BEGIN");
        for (int i = 0; i < kRows; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Rad %05d", i);
            db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string(name)});
        }
        db->execute("COMMIT");
        for (const auto& row : db->query("SELECT Navn FROM Kunde ORDER BY rowid"))
            stored.push_back(data::displayText(row[0]));
    }

    static constexpr int kRows = 12000;
    Names stored;
};

TEST_F(LargeTable, FarJumpsGridRowsAndPositionsGiveTheStoredRows)
{
    const int n = static_cast<int>(stored.size());
    const std::vector<int> ranks{0, 1, 63, 64, 4095, 4097, 6000, n / 2, n - 4097, n - 4096, n - 65, n - 2, n - 1};
    for (int rank : ranks) {
        SCOPED_TRACE(rank);
        Recordset moved(db, "Kunde");
        moved.moveTo(rank);
        EXPECT_EQ(moved.text("Navn"), stored[static_cast<std::size_t>(rank)]);
        EXPECT_EQ(moved.position(), rank);
        Recordset grid(db, "Kunde");
        EXPECT_EQ(data::displayText(grid.rowValues(rank)[0]), stored[static_cast<std::size_t>(rank)]);
        Recordset found(db, "Kunde");
        found.findLast(Criteria("Navn", "=", stored[static_cast<std::size_t>(rank)]));
        EXPECT_EQ(found.position(), rank);
        EXPECT_EQ(found.recordCount(), n);
    }

    // One recordset jumping about, then walking out of the middle.
    Recordset rs(db, "Kunde");
    for (int rank : {n - 1, 5, n - 5000, 7000, 3, n / 2}) {
        SCOPED_TRACE(rank);
        rs.moveTo(rank);
        EXPECT_EQ(rs.text("Navn"), stored[static_cast<std::size_t>(rank)]);
    }
    rs.moveTo(n / 2);
    rs.movePrevious();
    EXPECT_EQ(rs.text("Navn"), stored[static_cast<std::size_t>(n / 2 - 1)]);
    rs.moveNext();
    rs.moveNext();
    EXPECT_EQ(rs.text("Navn"), stored[static_cast<std::size_t>(n / 2 + 1)]);
    EXPECT_EQ(rs.position(), n / 2 + 1);

    // Steps from a row after the rows before it were read into its stretch.
    Recordset stepping(db, "Kunde");
    stepping.moveLast();
    stepping.movePrevious();
    const Recordset::Bookmark near = stepping.bookmark();
    stepping.moveTo(n - 3000);
    EXPECT_EQ(stepping.text("Navn"), stored[static_cast<std::size_t>(n - 3000)]);
    stepping.setBookmark(near);
    stepping.movePrevious();
    EXPECT_EQ(stepping.text("Navn"), stored[static_cast<std::size_t>(n - 3)]);
    stepping.moveNext();
    stepping.moveNext();
    EXPECT_EQ(stepping.text("Navn"), stored[static_cast<std::size_t>(n - 1)]);
    stepping.moveNext();
    EXPECT_TRUE(stepping.eof());

    // An own delete in the middle, before the rows around it were read.
    Recordset deleting(db, "Kunde");
    deleting.findFirst(Criteria("Navn", "=", stored[6000]));
    deleting.remove();
    EXPECT_EQ(deleting.recordCount(), n - 1);
    deleting.moveNext();
    EXPECT_EQ(deleting.text("Navn"), stored[6001]);
    EXPECT_EQ(deleting.position(), 6000);
    for (int rank : {5999, 6000, n - 2, 0}) {
        SCOPED_TRACE(rank);
        deleting.moveTo(rank);
        EXPECT_EQ(deleting.text("Navn"), stored[static_cast<std::size_t>(rank < 6000 ? rank : rank + 1)]);
    }
    deleting.moveLast();
    EXPECT_EQ(deleting.position(), n - 2);
}

// Another program's deletes among rows not yet reached cannot be told
// apart from rows that were never there: the recordset leaves them out, and
// its count is the table's once it has reached every row.
TEST_F(ManyRows, AnotherProgramsDeletesAmongRowsNotYetReachedAreLeftOut)
{
    Recordset mine(db, "Kunde");
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &outside), SQLITE_OK);
    data::addSwedishCollation(outside);
    ASSERT_EQ(sqlite3_exec(outside, "DELETE FROM Kunde WHERE Navn >= 'Kund 100' AND Navn < 'Kund 110'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outside);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const Names stored = storedNames("ORDER BY rowid");
    EXPECT_EQ(walkForward(mine), stored);
    EXPECT_EQ(mine.recordCount(), 594);
    EXPECT_EQ(walkBackward(mine), reversed(stored));
}

// Tables of no row and of a few: the first and the last row known at once.
TEST_F(DataTest, SmallTablesWalkAddAndDelete)
{
    for (int n = 0; n <= 3; ++n) {
        SCOPED_TRACE(n);
        db->execute("DELETE FROM Kunde");
        Names expected;
        for (int i = 0; i < n; ++i) {
            expected.push_back("R" + std::to_string(i));
            db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {expected.back()});
        }
        Recordset rs(db, "Kunde");
        EXPECT_EQ(rs.recordCount(), n);
        EXPECT_EQ(rs.eof(), n == 0);
        Names walked;
        for (; !rs.eof(); rs.moveNext())
            walked.push_back(rs.text("Navn"));
        EXPECT_EQ(walked, expected);
        if (n > 0) {
            rs.moveLast();
            EXPECT_EQ(rs.text("Navn"), expected.back());
            EXPECT_EQ(rs.position(), n - 1);
            rs.remove();
            rs.moveNext();
            EXPECT_TRUE(rs.eof());
        }
        rs.addNew();
        rs.setText("Navn", "Ny");
        rs.update();
        EXPECT_EQ(rs.recordCount(), n > 0 ? n : 1);
        EXPECT_EQ(rs.position(), rs.recordCount() - 1);
        rs.moveFirst();
        EXPECT_EQ(rs.text("Navn"), n > 1 ? "R0" : "Ny");
    }
}

TEST_F(DataTest, QueriesWithoutAnOrderKeepTheStoredOrder)
{
    // Navn is a unique key: SQLite would rather walk its index.
    struct Case {
        const char* sql;
        Names expected;
    };
    const Case cases[] = {
        {"SELECT * FROM Kunde", {"Zebra", "Apple", "Banan", "O'Hara"}},
        {"SELECT Navn FROM Kunde", {"Zebra", "Apple", "Banan", "O'Hara"}},
        {"SELECT Navn FROM Kunde WHERE Navn >= 'B'", {"Zebra", "Banan", "O'Hara"}},
        {"SELECT TOP 2 Navn FROM Kunde", {"Zebra", "Apple"}},
        {"SELECT Navn FROM Kunde LIMIT 2", {"Zebra", "Apple"}},
        {"SELECT upper(Navn) AS n FROM Kunde", {"ZEBRA", "APPLE", "BANAN", "O'HARA"}},
        {"SELECT Navn FROM Kunde WHERE Navn IN (SELECT Navn FROM Kunde ORDER BY Navn LIMIT 3)",
         {"Apple", "Banan", "O'Hara"}},
        {"SELECT Navn FROM Kunde ORDER BY Navn", {"Apple", "Banan", "O'Hara", "Zebra"}},
        {"SELECT Navn FROM Kunde ORDER BY Navn DESC LIMIT 2", {"Zebra", "O'Hara"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = Recordset::fromQuery(db, c.sql);
        EXPECT_EQ(names(*rs), c.expected);
    }
}

} // namespace
} // namespace zk::test
