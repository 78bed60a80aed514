/*
 * Checks that statements in an older SQL dialect are rewritten for SQLite, run with bound values
 * and grouped by transactions. runStatement reports through its outcome: an error code when the
 * whole statement fails, otherwise counts of rows changed and passed over. The tests compare these
 * with the table read back through rowsOf. A transaction undoes its work when it goes out of scope
 * without a commit, and one opened inside another undoes only its own part.
 */
#include "data_fixture.h"

#include "platform/data/statements.h"

#include <sqlite3.h>

namespace zk::test {
namespace {

using data::Value;

std::string text(const char* s) { return s; }

// The stored rows, "Navn|Tlf|Antall", in stored order.
std::vector<std::string> rowsOf(data::Database& db)
{
    std::vector<std::string> out;
    // A null shows as empty text: O'Hara has a single space as Tlf and a null Antall, which gives
    // "O'Hara| |".
    for (const auto& r : db.query("SELECT Navn, Tlf, Antall FROM Kunde ORDER BY rowid"))
        out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]) + "|" + data::displayText(r[2]));
    return out;
}

TEST_F(DataTest, StatementsRunInTheOlderFilesFormsWithTheirValuesBound)
{
    const std::string fortySeven(47, 'x');
    struct Case {
        const char* what;
        std::string sql;
        std::vector<Value> params;
        // 0 means the statement ran. A missing table or a wrong number of values sets a code,
        // while a row refused by a unique key or a field's type only raises passedOver.
        int error;
        int changed;
        int passedOver;
        std::vector<std::string> rows;   // the table afterwards
    };
    const std::vector<std::string> delivered = {"Zebra|111|3", "Apple||1", "Banan|007|2", "O'Hara| |"};
    // In the update to Apple, Antall >= 2 picks Zebra (3) and Banan (2). Both would collide with
    // the Apple already stored, so changed is 0 and passedOver is 2.
    const Case cases[] = {
        {"DELETE * with a [name]", "DELETE * FROM [Kunde] WHERE [Navn] = ?", {text("apple")}, 0, 1, 0,
         {"Zebra|111|3", "Banan|007|2", "O'Hara| |"}},
        {"a quote in a bound name is only a letter", "DELETE FROM Kunde WHERE Navn = ?", {text("O'Hara")}, 0, 1, 0,
         {"Zebra|111|3", "Apple||1", "Banan|007|2"}},
        {"positional insert, the name cut to its 20 characters, digits into a number field",
         "INSERT INTO Kunde VALUES (?, ?, ?, ?, ?, ?, ?)",
         {fortySeven, text("22"), text("25000"), 1.5, Value{}, Value{}, text("")}, 0, 1, 0,
         {"Zebra|111|3", "Apple||1", "Banan|007|2", "O'Hara| |", std::string(20, 'x') + "|22|25000"}},
        {"a duplicate passed over", "INSERT INTO Kunde (Navn, Tlf) VALUES (?, ?)", {text("ZEBRA"), text("9")}, 0, 0, 1,
         delivered},
        {"a value its field cannot take passes the row over", "INSERT INTO Kunde (Navn, Antall) VALUES (?, ?)",
         {text("Ny"), text("tolv")}, 0, 0, 1, delivered},
        {"an update meeting a second of a unique key passes that row over",
         "UPDATE Kunde SET Navn = ? WHERE Antall >= ?", {text("Apple"), std::int64_t{2}}, 0, 0, 2, delivered},
        {"an update cuts its text too", "UPDATE [Kunde] SET [Tlf] = ? WHERE Navn = ?",
         {text("0123456789012"), text("Banan")}, 0, 1, 0,
         {"Zebra|111|3", "Apple||1", "Banan|0123456789|2", "O'Hara| |"}},
        {"a missing table fails", "DELETE * FROM Kunder WHERE Navn = ?", {text("Apple")}, err::ObjectNotFound, 0, 0,
         delivered},
        {"a wrong number of values fails", "INSERT INTO Kunde VALUES (?, ?)", {text("Ny"), text("1")},
         err::Database, 0, 0, delivered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases write to the table, so each starts again from the same four rows; these go in
        // through execute, not through the function under test.
        db->execute("DELETE FROM Kunde");
        db->execute("INSERT INTO Kunde (Navn, Tlf, Antall, Pris) VALUES ('Zebra', '111', 3, 2.5), "
                    "('Apple', '', 1, 10), ('Banan', '007', 2, 0.25), ('O''Hara', ' ', NULL, NULL)");
        const data::StatementOutcome outcome = data::runStatement(*db, c.sql, c.params);
        EXPECT_EQ(outcome.error, c.error) << outcome.description;
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.passedOver, c.passedOver);
        EXPECT_EQ(rowsOf(*db), c.rows);
    }
}

TEST_F(DataTest, StatementsAreReadAsSQLiteReadsThem)
{
    EXPECT_EQ(data::sqliteStatement("DELETE * FROM [Samenligne_linjer] WHERE [navn]='x'"),
              "DELETE FROM \"Samenligne_linjer\" WHERE \"navn\"='x'");
    EXPECT_EQ(data::sqliteStatement("INSERT INTO t VALUES (?)"), "INSERT OR IGNORE INTO t VALUES (?)");
    // Brackets become quoted names only outside string literals, so '[d]' stays as it is. OR
    // IGNORE makes SQLite skip a row that breaks a unique key instead of failing the statement.
    EXPECT_EQ(data::sqliteStatement("update t set [a b]=? where c='[d]'"),
              "update OR IGNORE t set \"a b\"=? where c='[d]'");
}

TEST_F(DataTest, AScopeWritesTheStatementsAndRecordWritesOfOneActionTogether)
{
    {
        data::Transaction scope(*db);
        EXPECT_TRUE(data::runStatement(*db, "DELETE * FROM Kunde WHERE Navn = ?", {text("Apple")}).ran());
        // The recordset works on the same database object as the statements, so its update falls
        // under the scope as well.
        data::Recordset rs(db, "Kunde");
        rs.findFirst(data::Criteria("Navn", "=", text("Banan")));
        rs.edit();
        rs.setText("Tlf", "555");
        rs.update();
        {
            data::Transaction part(*db);
            data::runStatement(*db, "DELETE FROM Kunde WHERE Navn = ?", {text("Zebra")});
            // left without a commit: only this part is undone
        }
        // Zebra is back while the outer scope is still open; Apple's delete and Banan's new Tlf
        // are undone only when that scope ends.
        EXPECT_EQ(stored("Zebra", "Tlf"), "111");
        // Left without a commit (a later step failed): nothing of it stays.
    }
    EXPECT_EQ(rowsOf(*db), (std::vector<std::string>{"Zebra|111|3", "Apple||1", "Banan|007|2", "O'Hara| |"}));
    EXPECT_EQ(stored("Banan", "Tlf"), "007") << "a recordset reading again sees the undone write undone";

    {
        data::Transaction scope(*db);
        data::runStatement(*db, "DELETE * FROM Kunde WHERE Navn = ?", {text("Apple")});
        data::runStatement(*db, "UPDATE Kunde SET Tlf = ? WHERE Navn = ?", {text("555"), text("Banan")});
        scope.commit();
    }
    EXPECT_EQ(rowsOf(*db), (std::vector<std::string>{"Zebra|111|3", "Banan|555|2", "O'Hara| |"}));
    // Without a scope each statement is in the file when it returns: another
    // connection sees it.
    data::runStatement(*db, "DELETE FROM Kunde WHERE Navn = ?", {text("Zebra")});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // SQLite registers collations per connection, so the second one needs its own.
    data::addSwedishCollation(other);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*) FROM Kunde", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Four rows less Apple and Zebra leave two.
    EXPECT_EQ(sqlite3_column_int(st, 0), 2);
    // sqlite3_close refuses with SQLITE_BUSY while a statement is unfinalized, so this comes
    // first.
    sqlite3_finalize(st);
    sqlite3_close(other);
}

} // namespace
} // namespace zk::test
