// An older version's Jet file made into a file of this program's format
// with a schema of the test's own: the schema decides the fields, missing
// fields take their default, what the schema lacks is left behind and
// counted, rows keep their stored order, a row this version refuses is left
// out and named, and the new file is written beside its target before it is
// swapped in.
#include "data_fixture.h"
#include "jet_files.h"

#include "platform/data/backup_copy.h"
#include "platform/data/conversion.h"
#include "platform/data/install.h"
#include "support/file_helpers.h"

#include <sqlite3.h>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class ConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive.create();
        drive.createFolder("Tavrino");
        drive.createFolder("schema");
        target = drive.root() / "Tavrino" / "gamla.mdb";
    }
    void TearDown() override { data::closeAll(); }

    fs::path script(const std::string& text)
    {
        const fs::path file = drive.root() / "schema" / ("s" + std::to_string(++scripts) + ".sql");
        putFile(file, text);
        return file;
    }

    // The files beside the target other than the target itself.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(target.parent_path()))
            if (entry.path() != target)
                out.push_back(entry.path().filename().string());
        return out;
    }

    std::vector<std::string> column(const fs::path& file, const std::string& sql)
    {
        std::vector<std::string> out;
        for (const auto& row : data::open(file)->query(sql))
            out.push_back(data::displayText(row[0]));
        return out;
    }

    TempDrive drive;
    fs::path target;
    int scripts = 0;
};

const char* kJet3Schema = R"sql(
CREATE TABLE Table1 (
    A TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    E LONG,
    H CURRENCY,
    G DATE TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    I BOOLEAN,
    Ny TEXT(10) NOT NULL DEFAULT 'ny' COLLATE SWEDISH
);
INSERT INTO Table1 (A) VALUES ('levererad');
CREATE TABLE Table3 (a INTEGER PRIMARY KEY AUTOINCREMENT, b TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);
CREATE TABLE Extra (X LONG);
INSERT INTO Extra (X) VALUES (7);
)sql";

TEST_F(ConversionTest, TheSchemaDecidesTheFieldsAndWhatIsLeftBehindIsCounted)
{
    putFile(target, "the file the conversion replaces");
    data::ConvertedFile converted = data::convertFile(jet3File(), script(kJet3Schema), target);
    const data::ConversionReport& report = converted.report();

    ASSERT_EQ(report.tables.size(), 2u);
    const data::TableConversion* t1 = report.table("TABLE1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->rows, 2);
    EXPECT_EQ(t1->defaulted, (std::vector<std::string>{"Ny"}));
    EXPECT_EQ(t1->leftBehind, (std::vector<std::string>{"B", "C", "D", "F"}));
    EXPECT_EQ(report.table("Table3")->rows, 0);
    EXPECT_EQ(report.delivered, (std::vector<std::string>{"Extra"}));
    EXPECT_EQ(report.tablesLeftBehind, (std::vector<std::string>{"Table2", "Table4"}));
    EXPECT_EQ(report.fieldsLeftBehind(), 4);

    // Written beside the target as a sound file; the target stays as it was.
    EXPECT_EQ(converted.file().parent_path(), target.parent_path());
    EXPECT_TRUE(data::checkDatabase(converted.file()).ok());
    EXPECT_EQ(fileText(target), "the file the conversion replaces");

    converted.swapIn();
    EXPECT_TRUE(converted.swappedIn());
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(data::fileKind(target), data::FileKind::Sqlite);
    // The rows in their stored order, the delivered row gone, the new field
    // at its default; the table the old file lacked as delivered.
    EXPECT_EQ(column(target, "SELECT A FROM Table1 ORDER BY rowid"), (std::vector<std::string>{"a", "abcdefg"}));
    EXPECT_EQ(column(target, "SELECT E || '|' || H || '|' || G || '|' || I || '|' || Ny FROM Table1 ORDER BY rowid"),
              (std::vector<std::string>{"0|0|1981-12-12|0|ny", "333333333|3.5|1974-09-21|-1|ny"}));
    EXPECT_EQ(column(target, "SELECT X FROM Extra"), (std::vector<std::string>{"7"}));
    // The file carries the script's fingerprint, as a first start makes it.
    EXPECT_NE(data::open(target)->query("PRAGMA user_version")[0][0], data::Value(std::int64_t{0}));
}

TEST_F(ConversionTest, AJet4FileKeepsItsTextAndStoredOrder)
{
    data::ConvertedFile converted = data::convertFile(
        jet4File(),
        script("CREATE TABLE \"Table\" (ID LONG, Unicode TEXT(255) NOT NULL DEFAULT '' COLLATE SWEDISH);"), target);
    EXPECT_EQ(converted.report().table("Table")->rows, 8);
    converted.swapIn();
    const auto ids = column(target, "SELECT ID FROM \"Table\" ORDER BY rowid");
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    const auto texts = column(target, "SELECT Unicode FROM \"Table\" ORDER BY rowid");
    EXPECT_EQ(texts[1], "ääkkösiä");
    EXPECT_EQ(texts[4], "漢字仮名交じり文");
    // What the old file holds, the new file holds.
    EXPECT_EQ(texts, column(jet4File(), "SELECT Unicode FROM \"Table\" ORDER BY rowid"));
}

// A row this version refuses is left out and named by table, field and row
// with the refusal; every other row goes over, the source stays as it is.
// A field of a kind that is not read stops the conversion: nothing is left
// beside the target and the target stays as it was.
TEST_F(ConversionTest, ARefusedRowIsLeftOutAndNamedByTableFieldAndRow)
{
    struct Case {
        const char* what;
        fs::path source;
        std::string schema;
        int error;
        const char* table;
        const char* field;
        int row;
        std::string told;
    };
    const Case cases[] = {
        {"text too long", jet4File(),
         "CREATE TABLE \"Table\" (ID LONG, Unicode TEXT(16) NOT NULL DEFAULT '' COLLATE SWEDISH);",
         err::FieldTooSmall, "Table", "Unicode", 4, "tabellen Table, fältet Unicode, rad 4. "},
        {"number out of range", jet3File(), "CREATE TABLE Table1 (E INTEGER);", err::Overflow, "Table1", "E", 2,
         "tabellen Table1, fältet E, rad 2. "},
        {"a second of a unique key", jet3File(),
         "CREATE TABLE Table1 (A TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, "
         "Ny TEXT(10) NOT NULL DEFAULT 'x' UNIQUE COLLATE SWEDISH);",
         err::DuplicateValue, "Table1", "Ny", 2, "tabellen Table1, fältet Ny, rad 2. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sourceBefore = fileText(c.source);
        const std::size_t sourceRows = data::open(c.source)->query("SELECT * FROM " + data::sqlIdentifier(c.table)).size();
        data::closeAll();
        data::ConvertedFile converted = data::convertFile(c.source, script(c.schema), target);
        const data::ConversionReport& report = converted.report();
        ASSERT_FALSE(report.refused.empty());
        const data::RefusedRow& r = report.refused[0];   // the first refused
        EXPECT_EQ(r.number, c.error);
        EXPECT_EQ(r.table, c.table);
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.row, c.row);
        EXPECT_EQ(r.told().rfind(c.told, 0), 0u) << r.told();
        EXPECT_GT(r.why.size(), 0u);
        const std::size_t taken = sourceRows - report.refused.size();
        EXPECT_GT(taken, 0u);
        EXPECT_EQ(static_cast<std::size_t>(report.table(c.table)->rows), taken) << "every other row";
        EXPECT_EQ(column(converted.file(), "SELECT count(*) FROM " + data::sqlIdentifier(c.table)),
                  (std::vector<std::string>{std::to_string(taken)}));
        data::closeAll();
        EXPECT_EQ(fileText(c.source), sourceBefore);
    }

    putFile(target, "kept");
    try {
        data::convertFile(jet3File(), script("CREATE TABLE Table4 (name TEXT(50) NOT NULL DEFAULT '' COLLATE "
                                             "SWEDISH, data TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);"),
                          target);
        ADD_FAILURE() << "converted";
    } catch (const data::ConversionError& e) {
        EXPECT_EQ(e.number(), err::ObjectNotFound);
        EXPECT_EQ(e.table(), "Table4");
        EXPECT_EQ(e.fieldName(), "data");
        EXPECT_EQ(e.row(), 0);
        EXPECT_EQ(e.message().rfind("Filen " + jet3File().string() + " kan inte göras om till programmets format: ", 0),
                  0u)
            << e.message();
        EXPECT_NE(e.message().find("fältet data i tabellen Table4 är av typen Replikerings-ID"), std::string::npos)
            << e.message();
    }
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(fileText(target), "kept");
}

TEST_F(ConversionTest, ADamagedOrForeignSourceIsToldAndNothingIsWritten)
{
    const fs::path cut = drive.root() / "dovozezo" / "sornel" / "kort.mdb";
    writeCut(jet3File(), cut, fs::file_size(jet3File()) / 2);
    const fs::path foreign = drive.root() / "dovozezo" / "sornel" / "text.mdb";
    putFile(foreign, "not a database, just some text\n");
    const fs::path missing = drive.root() / "dovozezo" / "sornel" / "saknas.mdb";
    const fs::path schema = script(kJet3Schema);
    for (const auto& [source, told] : {std::pair{cut, std::string("skadad")},
                                       std::pair{foreign, std::string("varken en databasfil")},
                                       std::pair{missing, std::string("finns inte")}}) {
        SCOPED_TRACE(source.filename().string());
        try {
            data::convertFile(source, schema, target);
            ADD_FAILURE() << "converted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DatabaseOpen);
            EXPECT_NE(e.message().find(source.string()), std::string::npos) << e.message();
            EXPECT_NE(e.message().find(told), std::string::npos) << e.message();
        }
        EXPECT_FALSE(fs::exists(target));
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(ConversionTest, AConversionNotSwappedInLeavesNothingBehind)
{
    fs::path temp;
    {
        data::ConvertedFile converted = data::convertFile(jet3File(), script(kJet3Schema), target);
        temp = converted.file();
        EXPECT_TRUE(fs::exists(temp));
    }
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(fs::exists(target));
}

// An older version of this program's own format converts the same way.
TEST_F(ConversionTest, AnOlderFileOfThisProgramsFormatGetsTheNewFields)
{
    const fs::path older = drive.root() / "Tavrino" / "aldre.mdb";
    data::createFromScript(older, "CREATE TABLE Kunde (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                                  "INSERT INTO Kunde (Navn) VALUES ('Öberg'), ('Åkesson');"
                                  "CREATE TABLE Gammal (X LONG);");
    data::ConvertedFile converted = data::convertFile(
        older,
        script("CREATE TABLE Kunde (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, "
               "Email TEXT(60) NOT NULL DEFAULT '' COLLATE SWEDISH);"),
        target);
    EXPECT_EQ(converted.report().table("Kunde")->defaulted, (std::vector<std::string>{"Email"}));
    EXPECT_EQ(converted.report().tablesLeftBehind, (std::vector<std::string>{"Gammal"}));
    converted.swapIn();
    EXPECT_EQ(column(target, "SELECT Navn || '|' || Email FROM Kunde ORDER BY rowid"),
              (std::vector<std::string>{"Öberg|", "Åkesson|"}));
}

// A file of this program's format whose table T holds the values given (SQL
// literals, in stored order) as they stand, whatever a field of the schema
// takes: a column without a type keeps each value's kind.
void olderFileHolding(const fs::path& file, const std::vector<std::string>& values)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE T (V, W);";
    for (const std::string& v : values)
        sql += "INSERT INTO T (V, W) VALUES (" + v + ", 'x');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The values of an older file of this program's format go into the fields
// as the fields store them: each kind a field stores as it stands, each it
// converts, each it refuses, with the refusal's field and row.
TEST_F(ConversionTest, AnOlderFileOfThisProgramsFormatIsTakenAsEachFieldStoresItsValues)
{
    drive.createFolder("dovozezo");
    const std::string text5 = "TEXT(5) NOT NULL DEFAULT '' COLLATE SWEDISH";
    struct Stored {
        const char* declared;
        std::vector<std::string> values;
        std::vector<std::string> stored;   // typeof(V) ':' quote(V), in stored order
    };
    const Stored stored[] = {
        {text5.c_str(), {"'abcde'", "'åäöåä'", "''", "NULL", "12", "2.5"},
         {"text:'abcde'", "text:'åäöåä'", "text:''", "text:''", "text:'12'", "text:'2,5'"}},
        {"MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH", {"'" + std::string(300, 'm') + "'", "NULL"},
         {"text:'" + std::string(300, 'm') + "'", "text:''"}},
        {"DATE TEXT NOT NULL DEFAULT '' COLLATE SWEDISH", {"'1981-12-12'", "''"}, {"text:'1981-12-12'", "text:''"}},
        {"LONG", {"7", "2.5", "3.5", "'42'", "NULL", "-2147483648"},
         {"integer:7", "integer:2", "integer:4", "integer:42", "null:NULL", "integer:-2147483648"}},
        {"BYTE", {"255", "'0'"}, {"integer:255", "integer:0"}},
        {"BIGINT", {"9007199254740993", "'12'"}, {"integer:9007199254740993", "integer:12"}},
        {"CURRENCY", {"1.23456", "3"}, {"real:1.2346", "integer:3"}},
        {"DOUBLE", {"1.5", "7"}, {"real:1.5", "real:7.0"}},
        {"INTEGER PRIMARY KEY", {"3.0", "5", "NULL"}, {"integer:3", "integer:5", "integer:6"}},
        {"BINARY", {"x'0102'", "'ab'", "NULL"}, {"blob:X'0102'", "blob:X'6162'", "null:NULL"}},
    };
    for (const Stored& c : stored) {
        SCOPED_TRACE(c.declared);
        const fs::path older = drive.root() / "dovozezo" / ("aldre" + std::to_string(++scripts) + ".mdb");
        olderFileHolding(older, c.values);
        data::ConvertedFile converted =
            data::convertFile(older, script("CREATE TABLE T (V " + std::string(c.declared) + ");"), target);
        EXPECT_EQ(converted.report().table("T")->rows, static_cast<int>(c.values.size()));
        EXPECT_EQ(column(converted.file(), "SELECT typeof(V) || ':' || quote(V) FROM T ORDER BY rowid"), c.stored);
        data::closeAll();
    }

    struct Refused {
        const char* what;
        std::string declared;
        std::vector<std::string> values;
        int error;
        int row;
    };
    const Refused refused[] = {
        {"a text too long", text5, {"'abc'", "'abcdef'"}, err::FieldTooSmall, 2},
        {"a text too long in characters", text5, {"'åäöåäö'"}, err::FieldTooSmall, 1},
        {"bytes into a text", text5, {"'a'", "x'00'"}, err::DataTypeConversion, 2},
        {"an empty required text", "REQUIRED " + text5, {"'a'", "''"}, err::RequiredField, 2},
        {"no required text", "REQUIRED " + text5, {"NULL"}, err::RequiredField, 1},
        {"a second of a unique key", "TEXT(5) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH", {"'a'", "'b'", "'A'"},
         err::DuplicateValue, 3},
        {"no date", "DATE TEXT NOT NULL DEFAULT '' COLLATE SWEDISH", {"'1981-12-12'", "'inget datum'"},
         err::DataTypeConversion, 2},
        {"a text into a number", "LONG", {"1", "'abc'"}, err::DataTypeConversion, 2},
        {"a number beyond a long", "LONG", {"3000000000"}, err::Overflow, 1},
        {"a number beyond an integer", "INTEGER", {"32767", "40000"}, err::Overflow, 2},
        {"a number below a byte", "BYTE", {"-1"}, err::Overflow, 1},
        {"a required number missing", "REQUIRED LONG", {"1", "NULL"}, err::RequiredField, 2},
        {"a fraction into a counter", "INTEGER PRIMARY KEY", {"1", "2.5"}, err::DataTypeConversion, 2},
        {"a number into bytes", "BINARY", {"5"}, err::DataTypeConversion, 1},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        const fs::path older = drive.root() / "dovozezo" / ("aldre" + std::to_string(++scripts) + ".mdb");
        olderFileHolding(older, c.values);
        const std::string olderBefore = fileText(older);
        {
            data::ConvertedFile converted = data::convertFile(
                older, script("CREATE TABLE T (V " + c.declared + ", W TEXT(1) NOT NULL DEFAULT '' COLLATE SWEDISH);"),
                target);
            const data::ConversionReport& report = converted.report();
            ASSERT_EQ(report.refused.size(), 1u);
            EXPECT_EQ(report.refused[0].number, c.error);
            EXPECT_EQ(report.refused[0].table, "T");
            EXPECT_EQ(report.refused[0].field, "V");
            EXPECT_EQ(report.refused[0].row, c.row);
            EXPECT_EQ(report.refused[0].told().rfind("tabellen T, fältet V, rad " + std::to_string(c.row) + ". ", 0),
                      0u)
                << report.refused[0].told();
            EXPECT_EQ(report.table("T")->rows, static_cast<int>(c.values.size()) - 1) << "every other row";
        }
        data::closeAll();
        EXPECT_EQ(fileText(older), olderBefore) << "the older file stays as it is";
        fs::remove(older);
        EXPECT_TRUE(leftovers().empty());
    }

    // Several refused rows of one table, of several kinds: each is left out
    // and named, in stored order, and the rows between them go over.
    const fs::path older = drive.root() / "dovozezo" / "flera.mdb";
    olderFileHolding(older, {"'Berg'", "''", "'Åberg'", "'Bergström'", "'BERG'", "'Ek'"});
    data::ConvertedFile converted = data::convertFile(
        older,
        script("CREATE TABLE T (V REQUIRED TEXT(5) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH, "
               "W TEXT(1) NOT NULL DEFAULT '' COLLATE SWEDISH);"),
        target);
    std::vector<std::string> told;
    for (const data::RefusedRow& r : converted.report().refused)
        told.push_back(r.told().substr(0, r.told().find(". ") + 1));
    EXPECT_EQ(told, (std::vector<std::string>{"tabellen T, fältet V, rad 2.", "tabellen T, fältet V, rad 4.",
                                              "tabellen T, fältet V, rad 5."}));
    EXPECT_EQ(column(converted.file(), "SELECT V FROM T ORDER BY rowid"),
              (std::vector<std::string>{"Berg", "Åberg", "Ek"}));
}

// A field the caller names as one that must hold more than blanks: a row
// whose value there is empty, Null or only blanks is left out and named as
// an empty required field's row is, whether the table would have gone over
// in one statement or row by row; a text with other characters goes over
// with its blanks. Unnamed, the same field takes every row as it stands.
TEST_F(ConversionTest, AFieldTheCallerNamesMustHoldMoreThanBlanks)
{
    drive.createFolder("dovozezo");
    const std::string schema = "CREATE TABLE T (V TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                               "W TEXT(5) NOT NULL DEFAULT '' COLLATE SWEDISH);";
    struct Case {
        const char* what;
        std::vector<std::string> values;
        std::vector<std::string> taken;
        std::vector<int> refused;   // rows, each refused in V
    };
    const Case cases[] = {
        {"names and blanks", {"'Berg'", "'   '", "''", "'  Ek  '", "NULL", "' '", "'Ask'"},
         {"Berg", "  Ek  ", "Ask"}, {2, 3, 5, 6}},
        {"only names", {"'Berg'", "' Ek'"}, {"Berg", " Ek"}, {}},
        {"only blanks", {"'  '"}, {}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path older = drive.root() / "dovozezo" / ("aldre" + std::to_string(++scripts) + ".mdb");
        olderFileHolding(older, c.values);
        {
            data::ConvertedFile converted = data::convertFile(older, script(schema), target, nullptr, {{"t", "v"}});
            EXPECT_EQ(column(converted.file(), "SELECT V FROM T ORDER BY rowid"), c.taken);
            std::vector<int> rows;
            for (const data::RefusedRow& r : converted.report().refused) {
                rows.push_back(r.row);
                EXPECT_EQ(r.number, err::RequiredField);
                EXPECT_EQ(r.told(), "tabellen T, fältet V, rad " + std::to_string(r.row) + ". Fältet får inte vara tomt.");
            }
            EXPECT_EQ(rows, c.refused);
            EXPECT_EQ(converted.report().table("T")->rows, static_cast<int>(c.taken.size()));
        }
        data::closeAll();
        data::ConvertedFile unnamed = data::convertFile(older, script(schema), target);
        EXPECT_TRUE(unnamed.report().refused.empty());
        EXPECT_EQ(unnamed.report().table("T")->rows, static_cast<int>(c.values.size()));
        data::closeAll();
    }
    // A table with another refusal goes over row by row from the start.
    const fs::path older = drive.root() / "dovozezo" / "blandat.mdb";
    olderFileHolding(older, {"'Berg'", "'   '", "'för lång text här'", "'Ek'"});
    data::ConvertedFile converted = data::convertFile(older, script(schema), target, nullptr, {{"T", "V"}});
    EXPECT_EQ(column(converted.file(), "SELECT V FROM T ORDER BY rowid"), (std::vector<std::string>{"Berg", "Ek"}));
    ASSERT_EQ(converted.report().refused.size(), 2u);
    EXPECT_EQ(converted.report().refused[0].number, err::RequiredField);
    EXPECT_EQ(converted.report().refused[0].row, 2);
    EXPECT_EQ(converted.report().refused[1].number, err::FieldTooSmall);
}

TEST_F(ConversionTest, TheDeliveredScriptOfAFileIsFoundByItsWindowsPath)
{
    EXPECT_EQ(data::deliveredScript("C:\\TAVRINO\\KUNDE.MDB"), data::schemaDir() / "Tavrino" / "Kunde.mdb.sql");
    // One file under two names: the edition folder's script.
    EXPECT_EQ(data::deliveredScript("c:\\Tavrino\\lager.mdb"), data::schemaDir() / "ZK_Lager" / "LAGER.MDB.sql");
    EXPECT_EQ(errorOf([] { data::deliveredScript("c:\\Tavrino\\ingen.mdb"); }), err::FileNotFound);
}

} // namespace
} // namespace zk::test
