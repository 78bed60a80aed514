/*
 * Checks the data layer against real database files: what fields a table is said to have, how
 * connections are shared and reopened, Swedish text order, parameters, program functions in SQL,
 * and how cells turn into text. The tests on the fixture start from a fresh table of four rows.
 * The others build files of their own or work on plain values in memory. Expected failures go
 * through errorOf, where 0 means that nothing was raised. Connections and the number locale
 * outlive a single call, so tests close files before looking at them afresh and put the locale
 * back after changing it.
 */
#include "data_fixture.h"

#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <span>

namespace zk::test {
namespace {

using data::FieldType;

// Ties the wording of the CREATE TABLE statement to the FieldInfo read back from it. The words Jet
// knows, such as REQUIRED, LONG and MEMO, mean nothing to SQLite itself, so the layer has to
// recover them from the declaration.
TEST_F(DataTest, FieldsCarryTheDeclaredJetMeaning)
{
    struct Case {
        const char* name;
        FieldType type;
        // The length in parentheses for a TEXT field, 0 for the number types, and 65535 for a
        // memo, which is declared without a length.
        int size;
        bool required;
        bool unique;
    };
    // Kept in the column order of the script, since the loop pairs fields and cases by index. Tlf
    // and Notat are NOT NULL and still not required: that takes the word REQUIRED, as on Navn.
    const Case cases[] = {
        {"Navn", FieldType::Text, 20, true, true},
        {"Tlf", FieldType::Text, 10, false, false},
        {"Antall", FieldType::Long, 0, false, false},
        {"Pris", FieldType::Currency, 0, false, false},
        {"Vekt", FieldType::Double, 0, false, false},
        {"Kort", FieldType::Integer, 0, false, false},
        {"Notat", FieldType::Memo, 65535, false, false},
    };
    const auto& fields = db->fields("kunde");   // any letter case
    // Fatal on purpose: with more fields than cases the loop would read past the end of the array.
    ASSERT_EQ(fields.size(), std::size(cases));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(fields[i].name, cases[i].name);
        EXPECT_EQ(fields[i].type, cases[i].type);
        EXPECT_EQ(fields[i].size, cases[i].size);
        EXPECT_EQ(fields[i].required, cases[i].required);
        EXPECT_EQ(fields[i].unique, cases[i].unique);
    }
    EXPECT_EQ(db->tableName("KUNDE"), "Kunde");
    EXPECT_TRUE(db->hasTable("kunde"));
    EXPECT_FALSE(db->hasTable("Kunder"));
    // An unknown table raises an error; it does not come back as an empty list of fields.
    EXPECT_EQ(errorOf([&] { db->fields("Kunder"); }), err::ObjectNotFound);
}

// The fields of every table delivered, as the connection's schema gives
// them, are the ones the table declares: each
// column in order, a counter for an INTEGER PRIMARY KEY, NOT NULL, and a
// single-column unique index. Asked again after the file was closed, the
// same.
TEST(DeliveredFields, EveryTableHasTheFieldsItDeclares)
{
    TempDrive drive;
    // Fatal if the install fails, as there would be no delivered files to walk through below.
    ASSERT_TRUE(data::install(drive.root()).ok());
    struct Declared {
        std::string name;
        bool counter;
        bool notNull;
        bool unique;
    };
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(drive.root())) {
        // The order of the tests matters: folders and dot files are passed over before fileKind is
        // asked about the path, and files of other kinds are never opened.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".") ||
            data::fileKind(entry.path()) != data::FileKind::Sqlite)
            continue;
        auto db = data::open(entry.path());
        // Leaves out the tables SQLite keeps for itself, such as sqlite_sequence, which no script
        // declares.
        for (const auto& t : db->query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                       "'sqlite%'")) {
            const std::string table = std::get<std::string>(t[0]);
            SCOPED_TRACE(entry.path().filename().string() + ": " + table);
            std::set<std::string> uniqueColumns;
            for (const auto& index : db->query("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1", {table})) {
                auto columns = db->query("SELECT name FROM pragma_index_info(?)", {index[0]});
                // An index over two columns makes neither of them unique: with a unique (a, b),
                // the rows (1, 1) and (1, 2) may both exist. Such an index therefore adds nothing
                // to the set.
                if (columns.size() == 1)
                    uniqueColumns.insert(data::displayText(columns[0][0]));
            }
            std::vector<Declared> declared;
            for (const auto& row : db->query("SELECT name, upper(type), pk, \"notnull\" FROM pragma_table_info(?)",
                                             {table})) {
                const std::string name = data::displayText(row[0]);
                // pk is 0 for a column outside the primary key and otherwise its position in the
                // key, counted from 1. A key column declared LONG is no counter, because the type
                // must also contain INTEGER.
                declared.push_back({name,
                                    std::get<std::int64_t>(row[2]) != 0 &&
                                        data::displayText(row[1]).find("INTEGER") != std::string::npos,
                                    std::get<std::int64_t>(row[3]) != 0, uniqueColumns.count(name) > 0});
            }
            // The first pass reads the fields over the open connection. The close at its end makes
            // the second pass reopen the file and read them again.
            for (int pass = 0; pass < 2; ++pass) {
                // Fetched anew in each pass, so no reference to the fields is held across the
                // close.
                const auto& fields = db->fields(table);
                ASSERT_EQ(fields.size(), declared.size());
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    SCOPED_TRACE(declared[i].name);
                    EXPECT_EQ(fields[i].name, declared[i].name);
                    EXPECT_EQ(fields[i].type == FieldType::Counter, declared[i].counter);
                    EXPECT_EQ(fields[i].notNull, declared[i].notNull);
                    EXPECT_EQ(fields[i].unique, declared[i].unique);
                }
                // After the second pass the file stays closed, and the queries for the next table
                // open it again.
                db->close();
            }
            ++tables;
        }
    }
    // Keeps the test from passing on nothing: had the walk found no database, no expectation above
    // would have run.
    EXPECT_GT(tables, 20);
}

// A table's fields are the ones its file declares as it is opened: two
// files of one schema version declaring a table of the same name and
// columns each give their own types, sizes, counter and NOT NULL, also
// when opened again, and a column another program added or renamed while
// the file was closed is among them.
TEST(DeclaredFields, EachFileGivesTheFieldsItDeclaresNow)
{
    TempDrive drive;
    drive.create();
    const auto one = drive.root() / "one.mdb", two = drive.root() / "two.mdb";
    // Both scripts consist of a single CREATE TABLE with the same table and column names. What
    // differs is the types, the text length, the key and NOT NULL.
    data::createFromScript(one, "CREATE TABLE t (id INTEGER PRIMARY KEY, a TEXT(10) COLLATE SWEDISH, b LONG);");
    data::createFromScript(two,
                           "CREATE TABLE t (id LONG, a TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH, b CURRENCY);");
    // A copy of the parts compared, which stays valid once the recordset and the connection it
    // came from are gone.
    struct Field {
        std::string name;
        FieldType type;
        int size;
        bool notNull;
    };
    // Asked of the connection, and as a recordset opening on the table
    // reads them.
    auto fieldsOf = [](const std::filesystem::path& file, bool byRecordset) {
        std::vector<Field> out;
        auto db = data::open(file);
        // Optional so that the recordset exists in one of the two modes only, and can be let go at
        // a chosen moment.
        std::optional<data::Recordset> rs;
        if (byRecordset)
            rs.emplace(db, "t", "");
        for (const auto& f : byRecordset ? rs->fields() : db->fields("t"))
            out.push_back({f.name, f.type, f.size, f.notNull});
        // The recordset goes before its file is closed, so the next call starts from a newly
        // opened file with nothing left in use.
        rs.reset();
        data::closeFile(file);
        return out;
    };
    // Reads a file both ways and compares the result with the declaration. Each way opens and
    // closes the file itself, so a change made between two calls has to show.
    auto expect = [&](const std::filesystem::path& file, const std::vector<Field>& declared) {
        for (bool byRecordset : {false, true}) {
            SCOPED_TRACE(file.filename().string() + (byRecordset ? " by a recordset" : ""));
            const auto fields = fieldsOf(file, byRecordset);
            // A failure here leaves the lambda, not the test: the remaining way of reading this
            // file is skipped, while later calls still run.
            ASSERT_EQ(fields.size(), declared.size());
            for (std::size_t i = 0; i < fields.size(); ++i) {
                SCOPED_TRACE(declared[i].name);
                EXPECT_EQ(fields[i].name, declared[i].name);
                EXPECT_EQ(fields[i].type, declared[i].type);
                EXPECT_EQ(fields[i].size, declared[i].size);
                EXPECT_EQ(fields[i].notNull, declared[i].notNull);
            }
        }
    };
    // The premise of the test. With equal schema versions, fields remembered by table name and
    // version alone would be mixed up between the two files.
    EXPECT_EQ(data::open(one)->query("PRAGMA schema_version"), data::open(two)->query("PRAGMA schema_version"));
    data::closeAll();
    const std::vector<Field> first = {
        {"id", FieldType::Counter, 0, false}, {"a", FieldType::Text, 10, false}, {"b", FieldType::Long, 0, false}};
    const std::vector<Field> second = {
        {"id", FieldType::Long, 0, false}, {"a", FieldType::Text, 20, true}, {"b", FieldType::Currency, 0, false}};
    // The files take turns, so each is opened again after the other one's table t has been read.
    for (int pass = 0; pass < 2; ++pass) {
        expect(one, first);
        expect(two, second);
    }
    // Another program changes the table while the file is closed.
    for (const char* change : {"ALTER TABLE t ADD COLUMN c DOUBLE NOT NULL DEFAULT 0",
                               "ALTER TABLE t RENAME COLUMN a TO x"}) {
        // A bare SQLite connection that goes around the data layer, so nothing there is told of
        // the change. The column c has a default because SQLite refuses to add a NOT NULL column
        // without one.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(one.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, change, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
    // The renamed column keeps its place, type and length, and the added one comes last with its
    // NOT NULL. The other file must be unaffected, though its table has the same name.
    expect(one, {{"id", FieldType::Counter, 0, false},
                 {"x", FieldType::Text, 10, false},
                 {"b", FieldType::Long, 0, false},
                 {"c", FieldType::Double, 0, true}});
    expect(two, second);
}

TEST_F(DataTest, OneConnectionPerFileFoundCaseInsensitively)
{
    // Compares addresses: a second open has to hand back the very same Database object, not an
    // equal one. The next line asks the same of a Windows path in other letter case.
    EXPECT_EQ(data::open(file).get(), db.get());
    EXPECT_EQ(data::openWindowsPath("C:\\TAVRINO\\KUNDER.MDB").get(), db.get());
    // A write through one handle is seen at once through the other.
    data::openWindowsPath("c:\\tavrino\\kunder.mdb")->execute("UPDATE Kunde SET Tlf = ? WHERE Navn = ?",
                                                                {std::string("999"), std::string("Apple")});
    EXPECT_EQ(db->query("SELECT Tlf FROM Kunde WHERE Navn = 'Apple'")[0][0], data::Value(std::string("999")));
}

TEST_F(DataTest, FilesThatAreNotDatabasesDoNotOpen)
{
    EXPECT_EQ(errorOf([&] { data::open(drive.root() / "Tavrino" / "missing.mdb"); }), err::DatabaseOpen);
    EXPECT_FALSE(std::filesystem::exists(drive.root() / "Tavrino" / "missing.mdb"));   // never created
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened as a database.
    std::ofstream(drive.root() / "Tavrino" / "text.mdb") << "not a database, just some text\n";
    EXPECT_EQ(errorOf([&] { data::open(drive.root() / "Tavrino" / "text.mdb"); }), err::DatabaseOpen);
}

TEST_F(DataTest, TextSortsAndComparesInSwedishOrderIgnoringCase)
{
    // Removes the fixture's rows so that the order and the counts below concern the inserted names
    // alone.
    db->execute("DELETE FROM Kunde");
    for (const char* n : {"zebra", "Ärla", "åsa", "Öl", "Adam", "ørn", "æble", "ZOO"})
        db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string(n)});
    std::vector<std::string> sorted;
    for (const auto& row : db->query("SELECT Navn FROM Kunde ORDER BY Navn"))
        sorted.push_back(std::get<std::string>(row[0]));
    // Å, Ä and Ö follow Z in that order, with æ ranked as ä and ø as ö: æble comes before Ärla
    // because b precedes r, and Öl before ørn because l precedes r. Plain byte order would instead
    // put ZOO ahead of zebra.
    EXPECT_EQ(sorted, (std::vector<std::string>{"Adam", "zebra", "ZOO", "åsa", "æble", "Ärla", "Öl", "ørn"}));

    EXPECT_EQ(db->query("SELECT Navn FROM Kunde WHERE Navn = ?", {std::string("ÄRLA")}).size(), 1u);
    // The two are Öl and ørn; the second counts because ø ranks with ö.
    EXPECT_EQ(db->query("SELECT Navn FROM Kunde WHERE Navn >= ?", {std::string("Ö")}).size(), 2u);
}

// iso_date(x) tells a day written as the program writes dates from every
// other value, which the program reads itself.
TEST_F(DataTest, IsoDateTellsTheProgramsOwnDateFormFromEveryOther)
{
    struct Case {
        data::Value value;
        const char* form;   // what iso_date gives, as text
    };
    // Most of the refused texts miss the form in one respect: 2026-3-10 is a digit short, others
    // carry a space, a time or another separator. A whole number gives 0 even when its digits
    // would make a date, while a null stays null.
    const Case cases[] = {
        {std::string("2026-03-10"), "1"},
        {std::string("0000-99-99"), "1"},       // the form only, whatever day it names
        {std::string("2026-3-10"), "0"},
        {std::string("2026-03-1"), "0"},
        {std::string("2026-03-10 "), "0"},
        {std::string(" 2026-03-10"), "0"},
        {std::string("2026-03-10 08:00"), "0"},
        {std::string("10.03.2026"), "0"},
        {std::string("2026/03/10"), "0"},
        {std::string("2026-03-1a"), "0"},
        {std::string("２026-03-10"), "0"},        // a wide digit is no digit
        {std::string(""), "0"},
        {std::int64_t{20260310}, "0"},
        {data::Value{}, "NULL"},
    };
    for (const Case& c : cases) {
        // coalesce makes a null visible as the word NULL. displayText shows a null as empty text,
        // which would say less in a failure.
        const auto rows = db->query("SELECT coalesce(iso_date(?), 'NULL')", {c.value});
        EXPECT_EQ(data::displayText(rows.at(0).at(0)), c.form) << data::displayText(c.value);
    }
}

TEST_F(DataTest, UniqueKeysIgnoreLetterCase)
{
    struct Case {
        const char* name;
        int error;
    };
    // Apple and Zebra are already stored by the fixture, so a change of case alone collides. Appel
    // is a different word and goes in, which errorOf reports as 0.
    const Case cases[] = {{"apple", err::DuplicateValue}, {"ZEBRA", err::DuplicateValue}, {"Appel", 0}};
    db->execute("INSERT INTO Kunde (Navn) VALUES ('Åsa')");
    // Letters outside ASCII must be folded too: Åsa and åSA are one key. SQLite's built-in NOCASE
    // folds A to Z only.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("åSA")}); }),
              err::DuplicateValue);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string(c.name)}); }),
                  c.error);
    }
}

TEST_F(DataTest, ParametersAreNeverPartOfTheStatement)
{
    // Pasted between quotes into the statement, this text would end the string and go on to delete
    // the table's rows. Bound as a parameter it is just an odd name.
    const std::string hostile = "x'); DELETE FROM Kunde; --";
    db->execute("INSERT INTO Kunde (Navn, Tlf) VALUES (?, ?)", {hostile, std::string("1")});
    auto rows = db->query("SELECT Navn FROM Kunde WHERE Navn = ?", {hostile});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], data::Value(hostile));
    // The fixture's four rows plus the one just inserted, so nothing was deleted.
    EXPECT_EQ(db->query("SELECT count(*) FROM Kunde")[0][0], data::Value(std::int64_t{5}));
    // One call takes one statement: a second after the semicolon is an error and is not silently
    // dropped.
    EXPECT_EQ(errorOf([&] { db->execute("SELECT 1; DELETE FROM Kunde"); }), err::Database);
    EXPECT_EQ(errorOf([&] { db->query("SELECT * FROM Saknas"); }), err::ObjectNotFound);
    // SQLite itself would treat an unbound placeholder as null and find no rows. Here a missing
    // parameter is an error, so a forgotten value cannot pass for an empty result.
    EXPECT_EQ(errorOf([&] { db->query("SELECT * FROM Kunde WHERE Navn = ?", {}); }), err::Database);
}

TEST_F(DataTest, ClosedFileReopensOnNextUse)
{
    data::closeFile(drive.root() / "Tavrino" / "KUNDER.MDB");   // the mapped spelling differs
    // Closing the file does not invalidate the handle. db still points to the same object, and the
    // query below opens the file again without an explicit call.
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(db->query("SELECT count(*) FROM Kunde")[0][0], data::Value(std::int64_t{4}));
    EXPECT_TRUE(db->isOpen());
}

// A rule of the program applied by one statement: what it raises comes back
// as it was and the statement writes nothing; it lasts as long as its holder,
// across a reopening of the file.
TEST_F(DataTest, AProgramFunctionServesStatementsWhileItsHolderLives)
{
    {
        // The arguments are the SQL name, the number of parameters and the code to run. The
        // returned holder keeps the function defined, so it must be kept in a variable for as long
        // as statements use it.
        auto shout = db->defineFunction("shout", 1, [](std::span<const data::Value> v) {
            const std::string name = data::displayText(v[0]);
            // An empty name is the failing input used further down, where the error has to travel
            // out through SQLite with its number intact.
            if (name.empty())
                throw RuntimeError(err::TypeMismatch, "no name");
            return data::Value(text::upper(name));
        });
        db->execute("UPDATE Kunde SET Tlf = shout(Navn) WHERE rowid = 1");
        // The next query reopens the file on a new connection, so the later use of shout works
        // only if the function has been defined again there.
        data::closeFile(file);
        EXPECT_EQ(db->query("SELECT Tlf = upper(Navn) FROM Kunde WHERE rowid = 1")[0][0],
                  data::Value(std::int64_t{1}));
        // Gives one row the empty name at which shout throws, so an update over the whole table
        // cannot complete.
        db->execute("UPDATE Kunde SET Navn = '' WHERE rowid = 2");
        // Sorted by rowid so that the two readings can be compared row for row.
        const auto before = db->query("SELECT Tlf FROM Kunde ORDER BY rowid");
        // TypeMismatch is the number thrown inside the function. A general database error here
        // would mean that the original had been lost on the way.
        EXPECT_EQ(errorOf([&] { db->execute("UPDATE Kunde SET Tlf = shout(Navn)"); }), err::TypeMismatch);
        EXPECT_EQ(db->query("SELECT Tlf FROM Kunde ORDER BY rowid"), before) << "no row written";
        EXPECT_EQ(db->query("SELECT count(*) FROM Kunde")[0][0], data::Value(std::int64_t{4})) << "still usable";
    }
    // The holder went out of scope with the block, so the name is now unknown to SQL.
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Kunde SET Tlf = shout(Navn)"); }), err::Database) << "gone";
}

TEST(CreateFromScript, RefusesTextFieldsThatWouldNotKeepTheirText)
{
    TempDrive drive;
    drive.create();
    struct Case {
        const char* what;
        const char* script;
    };
    // SQLite gives a column text storage when its type contains a word such as TEXT. MEMO or DATE
    // alone gets numeric storage, where '007' would be kept as 7. The last case fails in its
    // second statement, two values for one column, after the table was made.
    const Case cases[] = {
        {"memo without text storage", "CREATE TABLE t (a MEMO NOT NULL DEFAULT '' COLLATE SWEDISH);"},
        {"text without the collation", "CREATE TABLE t (a TEXT(10) NOT NULL DEFAULT '');"},
        {"date without text storage", "CREATE TABLE t (a DATE COLLATE SWEDISH);"},
        {"a failing statement", "CREATE TABLE t (a LONG); INSERT INTO t VALUES (1, 2);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path serves all cases. That works because a refused script leaves no file
        // behind, and an existing file would raise FileAccess instead.
        auto file = drive.root() / "bad.mdb";
        EXPECT_EQ(errorOf([&] { data::createFromScript(file, c.script); }), err::Database);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    auto good = drive.root() / "good.mdb";
    data::createFromScript(good, "CREATE TABLE t (a DATE TEXT NOT NULL DEFAULT '' COLLATE SWEDISH, b LONG);");
    // An existing file is not overwritten or added to: the line below still finds table t in it,
    // with its date field.
    EXPECT_EQ(errorOf([&] { data::createFromScript(good, "CREATE TABLE u (b LONG);"); }), err::FileAccess);
    EXPECT_EQ(data::open(good)->fields("t")[0].type, FieldType::Date);
    data::closeAll();
}

TEST(DisplayText, ShowsValuesAsBoundFieldsShowThem)
{
    data::FieldInfo currency;
    currency.type = FieldType::Currency;
    struct Case {
        data::Value value;
        std::string text;
    };
    // The decimal sign is a comma. 0.1 + 0.2 is 0.30000000000000004 as a double and shows as 0,3,
    // while text such as 007 passes through unread and keeps its zeros.
    const Case cases[] = {
        {std::monostate{}, ""},
        {std::int64_t{10001}, "10001"},
        {std::int64_t{-3}, "-3"},
        {2.5, "2,5"},
        {0.1 + 0.2, "0,3"},
        {std::string("007"), "007"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::displayText(c.value), c.text);
    // An amount shows up to four decimals and no trailing zeros, so 2.0 becomes 2.
    EXPECT_EQ(data::displayText(1234.5678, currency), "1234,5678");
    EXPECT_EQ(data::displayText(2.0, currency), "2");
}

// Numbers and amounts show what the runtime's conversions show, whole or
// not, at every size and at the edges of exactness.
TEST(DisplayText, NumbersAndAmountsShowAsTheRuntimeShowsThem)
{
    data::FieldInfo currency;
    currency.type = FieldType::Currency;
    // An amount counts in steps of 0.0001, so 0.00005 and 1.00005 lie halfway between two steps.
    // 450359962737.0495 and 450359962737.0496 times 10000 are 2^52 - 1 and 2^52. 1e300 is far
    // beyond what an amount can hold.
    std::vector<double> values = {0.0,       -0.0,     1.0,       -1.0,      2.5,          0.1 + 0.2,
                                  0.00005,   1.00005,  -1.00015,  0.30000000000000004,  89.5,
                                  1e14,      999999999999999.0,   1e15,      -1e15,        123456789012.3456,
                                  450359962737.0495,   450359962737.0496,    922337203685477.0, 1e-5,
                                  -0.00004,  7.12345,  1e300,     -2.0000000000000004};
    // Steps of 0.0007 from -2 up to 1.9998, giving numbers of up to four decimals on both sides of
    // zero.
    for (int k = -20000; k <= 20000; k += 7)
        values.push_back(k / 10000.0);
    // Sums from 0.011 to 22 whose binary rounding errors should not show in the text.
    for (int k = 1; k <= 2000; ++k)
        values.push_back(k * 0.01 + k * 0.001);
    // The text, or the error raised instead.
    auto shown = [](const std::function<std::string()>& fn) {
        try {
            return fn();
        } catch (const RuntimeError& e) {
            return "error " + std::to_string(e.number());
        }
    };
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(data::displayText(v), rt::cstr(v));
        // Both sides go through shown, so a value too large for an amount passes when both raise
        // the same error number.
        EXPECT_EQ(shown([&] { return data::displayText(v, currency); }),
                  shown([&] { return rt::cstr(rt::Currency::fromDouble(v)); }));
    }
}

// Rows read show each cell as its value shows: every kind of cell in every
// kind of field.
TEST(DisplayText, RowsShowTheirCellsAsTheirValuesShow)
{
    // Stored below as one row, so column c of row 0 is cells[c] and the two ways of showing it can
    // be compared directly.
    const std::vector<data::Value> cells = {std::monostate{}, std::int64_t{12}, std::int64_t{-3}, 2.5, 89.5, 40.0,
                                            0.1 + 0.2, -0.00005, 1e20, std::string("Förzinkad, 200 st/förp"),
                                            std::string(), data::Blob{1, 2, 3}};
    data::Rows rows;
    rows.append(cells);
    // The text, or the error raised instead (1E+20 is no amount).
    auto outcome = [](const std::function<std::string()>& fn) {
        try {
            return fn();
        } catch (const RuntimeError& e) {
            return "error " + std::to_string(e.number());
        }
    };
    for (FieldType type : {FieldType::Text, FieldType::Currency, FieldType::Double, FieldType::Long}) {
        data::FieldInfo field;
        field.type = type;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(outcome([&] {
                          // Starts out filled with long text, so any remains of an earlier use
                          // would appear in the result. The result is copied into a string before
                          // this buffer goes away.
                          std::string scratch = "what was shown before, longer than any number";
                          return std::string(rows.displayText(0, c, field, scratch));
                      }),
                      outcome([&] { return data::displayText(cells[c], field); }));
        }
    }
}

// A cell given as its number reads as its text would read: the number is
// the very double (sign of zero included) that cdbl reads the shown text
// as, or the same failure; a cell given as text shows its displayText. In
// every kind of number field, for cells at the edges of exactness, and in
// locales whose decimal sign the quick reading takes or does not.
TEST(DisplayText, ANumberGivenForItsTextIsTheNumberTheTextReadsAs)
{
    std::vector<data::Value> cells = {std::monostate{}, std::string(), std::string("12,5"), std::string("tre"),
                                      std::string("1.5")};
    // 9007199254740992 is 2^53. The next whole number has no double of its own and rounds back to
    // it, so these cells show whether the number given agrees with the one read from the digits.
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{40},
                           std::int64_t{9007199254740992}, std::int64_t{9007199254740993},
                           std::int64_t{-9007199254740993}, std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::min(), std::int64_t{99999999999999999}})
        cells.emplace_back(n);
    for (double d : {0.0, -0.0, 1.0, -1.0, 89.5, -89.5, 2.5, 0.1, 0.1 + 0.2, 1.0 / 3, 0.00005, -0.00005, 1e-5,
                     1e14, 999999999999999.0, 1e15, -1e15, 1e20, 450359962737.0495, 450359962737.0496,
                     922337203685477.0, 922337203685477.5807, 4503599627370495.0, 123456789012.3456,
                     -2.0000000000000004, 7.12345, 1e300})
        cells.emplace_back(d);
    for (int k = -20000; k <= 20000; k += 13)
        cells.emplace_back(k / 10000.0);
    for (int k = 1; k <= 2000; k += 3)
        cells.emplace_back(k * 0.01 + k * 0.001);
    data::Rows rows;
    rows.append(cells);
    // The bits of the number read, or the failure.
    using Outcome = std::pair<std::uint64_t, int>;
    // Compares bit patterns because 0.0 == -0.0 holds for doubles. The second part tells a
    // failure, {0, number}, from a true zero, {0, 0}.
    auto read = [](const std::function<double()>& fn) -> Outcome {
        try {
            return {std::bit_cast<std::uint64_t>(fn()), 0};
        } catch (const RuntimeError& e) {
            return {0, e.number()};
        }
    };
    rt::Locale english;
    english.decimal = ".";
    english.grouping = ",";
    rt::Locale dotted;
    // The middle dot takes two bytes in UTF-8, unlike the comma and the point, so it tests a
    // decimal sign longer than one char.
    dotted.decimal = "\u00B7";
    // Counts the cells that came back as numbers, over all locales and field types.
    std::size_t given = 0;
    for (const rt::Locale& locale : {rt::Locale{}, english, dotted}) {
        // Changes the locale for displayText, shown and cdbl alike, so text is written and read
        // back under the same decimal sign.
        rt::setLocale(locale);
        SCOPED_TRACE(locale.decimal);
        for (FieldType type : {FieldType::Double, FieldType::Currency, FieldType::Long, FieldType::Single}) {
            data::FieldInfo field;
            field.type = type;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                SCOPED_TRACE(data::displayText(cells[c]) + " in field type " + std::to_string(static_cast<int>(type)));
                std::string scratch, text;
                std::optional<Outcome> shown;
                try {
                    text = data::displayText(cells[c], field);
                } catch (const RuntimeError& e) {
                    text = "error " + std::to_string(e.number());   // no amount: the reading fails the same
                }
                try {
                    const data::ShownField f = rows.shown(0, c, field, scratch);
                    // Three endings are possible: a number, checked at the end of the loop against
                    // cdbl of the text; a text, compared at once; or an error, compared with the
                    // one displayText raised.
                    if (f.number) {
                        ++given;
                        shown = read([&] { return *f.number; });
                    } else {
                        EXPECT_EQ(std::string(f.text), text);
                        continue;
                    }
                } catch (const RuntimeError& e) {
                    EXPECT_EQ("error " + std::to_string(e.number()), text);
                    continue;
                }
                // In the default locale 0.1 + 0.2 shows as 0,3, so the number given must be the
                // double 0.3 and not the cell's own 0.30000000000000004.
                EXPECT_EQ(*shown, read([&] { return rt::cdbl(text); }));
            }
        }
    }
    // Reached even when comparisons fail, as the expectations above do not leave the test. Later
    // tests that count on the decimal comma depend on it.
    rt::resetLocale();
    // Three locales and four field types ask for each cell twelve times. Without this count, a
    // shown() that always answered with text would satisfy the whole loop.
    EXPECT_GT(given, cells.size()) << "most numbers are given as numbers";
}

} // namespace
} // namespace zk::test
