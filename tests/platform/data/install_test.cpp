// The installation on drive C: laid out on a new drive, completed on an
// existing one, brought up to date from newer scripts without touching the
// user's records, and failures reported in Swedish.
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/data/recordset.h"
#include "platform/system/errors.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <regex>

#include <sys/resource.h>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// Every row of every table of a database file, as text, by table and row id.
using Rows = std::map<std::string, std::vector<std::vector<std::string>>>;

Rows tableRows(const fs::path& file)
{
    Rows rows;
    auto db = data::open(file);
    for (const auto& t : db->query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        std::string table = std::get<std::string>(t[0]);
        for (const auto& row : db->query("SELECT * FROM \"" + table + "\" ORDER BY rowid")) {
            std::vector<std::string> texts;
            for (const auto& v : row)
                texts.push_back(data::isNull(v) ? "<null>" : data::displayText(v));
            rows[table].push_back(texts);
        }
        rows[table];   // an empty table is listed too
    }
    data::closeAll();
    return rows;
}

std::vector<std::string> columnNames(const fs::path& file, const std::string& table)
{
    std::vector<std::string> names;
    for (const auto& f : data::open(file)->fields(table))
        names.push_back(f.name);
    data::closeAll();
    return names;
}

// Temporary files a start left beside the user's files.
int leftovers(const fs::path& root)
{
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.path().filename().string().find(".install-") != std::string::npos)
            ++n;
    return n;
}

class Install : public ::testing::Test {
protected:
    void TearDown() override
    {
        data::closeAll();
        std::error_code ec;
        fs::remove_all(scripts, ec);
    }
    // A script of the small delivery this test writes.
    void script(const std::string& name, const std::string& text) { putFile(scripts / "Tavrino" / name, text); }
    fs::path file(const std::string& name) const { return drive.root() / "Tavrino" / name; }

    TempDrive drive;
    fs::path scripts = drive.root().string() + "-scripts";
};

TEST_F(Install, LaysOutTheDeliveredFoldersAndFilesOnANewDrive)
{
    data::InstallReport report = data::install(drive.root());
    EXPECT_TRUE(report.created);
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(report.complete);
    for (const char* folder : {"Tavrino", "ZK_Lager", "ZK_Kalk", "ZK_Time", "Tavrino_Backup/Backup1",
                               "Tavrino_Backup/Backup5"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(fs::is_directory(drive.root() / folder));
    }
    for (const auto& entry : fs::recursive_directory_iterator(data::schemaDir())) {
        if (entry.path().extension() != ".sql")
            continue;
        fs::path relative = fs::relative(entry.path(), data::schemaDir());
        EXPECT_TRUE(fs::is_regular_file(drive.root() / relative.parent_path() / relative.stem())) << relative;
    }
    EXPECT_FALSE(fs::exists(drive.root() / "ZK_Lager" / "control.cfg"));   // the terms are not accepted
    EXPECT_EQ(leftovers(drive.root()), 0);
}

// The delivered companies' texts print beside a due date that follows each
// customer's days of payment: none of them, in either language, names a
// number of days to pay in. A text an installed drive already holds stays
// as it is at every later start.
TEST_F(Install, TheDeliveredCompanyTextsNameNoDaysToPayInAndInstalledTextsStay)
{
    ASSERT_TRUE(data::install(drive.root()).ok());
    auto companies = data::open(file("Varedata.mdb"));
    const auto rows = companies->query("SELECT Navn, ftext, engtext FROM vardat ORDER BY rowid");
    ASSERT_EQ(rows.size(), 5u);
    const std::regex daysToPay("[0-9]+ *(dagar|dager|days)", std::regex::icase);
    for (const auto& row : rows) {
        SCOPED_TRACE(data::displayText(row[0]));
        for (std::size_t text : {1u, 2u}) {
            EXPECT_FALSE(data::displayText(row[text]).empty());
            EXPECT_FALSE(std::regex_search(data::displayText(row[text]), daysToPay)) << data::displayText(row[text]);
        }
    }
    const std::string older = "Betalningsvillkor 30 dagar netto.";
    companies->execute("UPDATE vardat SET ftext = ?, engtext = 'Payment terms 30 days net.'", {older});
    data::closeAll();
    ASSERT_TRUE(data::install(drive.root()).ok());
    for (const auto& row : data::open(file("Varedata.mdb"))->query("SELECT ftext, engtext FROM vardat")) {
        EXPECT_EQ(data::displayText(row[0]), older);
        EXPECT_EQ(data::displayText(row[1]), "Payment terms 30 days net.");
    }
}

// The build makes the delivered files ahead and a first start copies them:
// the drive is the same, file by file, table by table and row by row, as
// one laid out by running the scripts (a copy of the delivery elsewhere,
// which has no files made ahead).
TEST_F(Install, AFirstStartFromTheFilesMadeAheadGivesWhatTheScriptsGive)
{
    const fs::path delivery = data::schemaDir().parent_path();
    ASSERT_TRUE(fs::is_regular_file(data::deliveredDir() / "Tavrino" / "fakt.mdb"));
    const fs::path copy = scripts / "delivery";
    fs::create_directories(copy);
    fs::copy(delivery / "schema", copy / "schema", fs::copy_options::recursive);
    fs::copy(delivery / "postcodes", copy / "postcodes", fs::copy_options::recursive);
    TempDrive fromScripts;

    ASSERT_TRUE(data::install(drive.root()).ok());
    ASSERT_TRUE(data::install(fromScripts.root(), copy / "schema").ok());
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data::schemaDir())) {
        if (entry.path().extension() != ".sql")
            continue;
        fs::path relative = fs::relative(entry.path(), data::schemaDir());
        relative = relative.parent_path() / relative.stem();
        SCOPED_TRACE(relative.string());
        EXPECT_EQ(tableRows(drive.root() / relative), tableRows(fromScripts.root() / relative));
        // The fingerprint, and every table's and index's definition.
        auto made = [&](const fs::path& root) {
            auto db = data::open(root / relative);
            auto rows = db->query("PRAGMA user_version");
            for (auto& row : db->query("SELECT type, name, sql FROM sqlite_master ORDER BY name"))
                rows.push_back(row);
            data::closeAll();
            return rows;
        };
        EXPECT_EQ(made(drive.root()), made(fromScripts.root()));
        ++files;
    }
    EXPECT_GT(files, 10);
    EXPECT_EQ(leftovers(drive.root()), 0);
}

TEST_F(Install, AnExistingEmptyFolderGetsTheWholeInstallationAndKeepsWhatItHeld)
{
    drive.create();
    putFile(drive.root() / "mine.txt", "user data");
    data::InstallReport report = data::install(drive.root());
    EXPECT_FALSE(report.created);
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(fs::is_regular_file(drive.root() / "ZK_Lager" / "LAGER.MDB"));
    EXPECT_TRUE(fs::is_directory(drive.root() / "Tavrino_Backup" / "Backup3"));
    EXPECT_EQ(fileText(drive.root() / "mine.txt"), "user data");
}

// A drive made by an older version of the program: each file lacks its last
// table and its first table's last column, one file is missing, and the
// user has changed, added and deleted records. After a start every table and
// column of the delivery is there and every user record is unchanged.
TEST_F(Install, AnOlderDriveGetsTheNewTablesColumnsAndFilesAndKeepsEveryUserRecord)
{
    ASSERT_TRUE(data::install(drive.root()).ok());
    fs::path fresh = drive.root().string() + "-fresh";
    ASSERT_TRUE(data::install(fresh).ok());

    struct Removed {
        fs::path file;
        std::string table;       // dropped whole
        std::string columnOf;    // table whose last column was dropped
        std::string column;
    };
    std::vector<Removed> removed;
    const fs::path missingFile = drive.root() / "Tavrino" / "Logo.mdb";
    for (const auto& entry : fs::recursive_directory_iterator(drive.root())) {
        // A running program's claim on the drive (a hidden file) is no database.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".") ||
            entry.path().parent_path().filename().string().starts_with("Backup") ||
            entry.path() == missingFile || entry.path().extension() == ".cfg")
            continue;
        Removed r{entry.path(), {}, {}, {}};
        auto db = data::open(entry.path());
        auto tables = db->query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                "ORDER BY rowid");
        if (!tables.empty()) {
            r.table = std::get<std::string>(tables.back()[0]);
            db->execute("DROP TABLE \"" + r.table + "\"");
        }
        if (tables.size() > 1) {
            std::string first = std::get<std::string>(tables.front()[0]);
            auto fields = db->fields(first);
            if (fields.size() > 1 && !fields.back().unique && fields.back().type != data::FieldType::Counter) {
                r.columnOf = first;
                r.column = fields.back().name;
                db->execute("ALTER TABLE \"" + first + "\" DROP COLUMN \"" + r.column + "\"");
            }
        }
        db->execute("PRAGMA user_version = 0");
        // The user's own changes: a record changed and the last one deleted.
        for (const auto& t : db->query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                       "'sqlite%'")) {
            std::string table = std::get<std::string>(t[0]);
            for (const auto& f : db->fields(table)) {
                if (f.type == data::FieldType::Text && f.size >= 8 && !f.unique) {
                    db->execute("UPDATE \"" + table + "\" SET \"" + f.name + "\" = 'Ändrad' WHERE rowid = "
                                "(SELECT min(rowid) FROM \"" + table + "\")");
                    break;
                }
            }
            db->execute("DELETE FROM \"" + table + "\" WHERE rowid = (SELECT max(rowid) FROM \"" + table +
                        "\") AND (SELECT count(*) FROM \"" + table + "\") > 1");
        }
        removed.push_back(r);
    }
    data::closeAll();
    fs::remove(missingFile);
    {
        data::Recordset items(data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB"), "Lager1");
        items.addNew();
        items.setText("Vare", "Användarens vara");
        items.setText("Beholdning", "7");
        items.update();
    }
    std::map<fs::path, Rows> before;
    for (const Removed& r : removed)
        before[r.file] = tableRows(r.file);
    ASSERT_TRUE(std::any_of(removed.begin(), removed.end(), [](const Removed& r) { return !r.column.empty(); }));

    data::InstallReport report = data::install(drive.root());
    EXPECT_TRUE(report.ok()) << (report.problems.empty() ? "" : report.problems.front());
    EXPECT_FALSE(report.created);

    EXPECT_EQ(tableRows(missingFile), tableRows(fresh / "Tavrino" / "Logo.mdb"));
    for (const Removed& r : removed) {
        SCOPED_TRACE(r.file.string());
        fs::path delivered = fresh / fs::relative(r.file, drive.root());
        Rows after = tableRows(r.file);
        for (const auto& [table, rows] : before[r.file]) {
            SCOPED_TRACE(table);
            ASSERT_EQ(after[table].size(), rows.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // The old columns hold what they held; a new column its default.
                std::vector<std::string> kept(after[table][i].begin(), after[table][i].begin() + rows[i].size());
                EXPECT_EQ(kept, rows[i]);
                if (table == r.columnOf) {
                    bool text = data::open(r.file)->fields(table).back().isText();
                    EXPECT_EQ(after[table][i].back(), text ? "" : "<null>");
                }
            }
        }
        if (!r.table.empty()) {
            EXPECT_EQ(after[r.table], tableRows(delivered)[r.table]) << r.table;
        }
        if (!r.columnOf.empty()) {
            EXPECT_EQ(columnNames(r.file, r.columnOf), columnNames(delivered, r.columnOf));
        }
    }
    EXPECT_EQ(leftovers(drive.root()), 0);
    fs::remove_all(fresh);
}

TEST_F(Install, ANewerScriptAddsColumnsWithTheirDefaultsIndexesAndTablesOnly)
{
    const std::string older = "CREATE TABLE Kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, Belopp DOUBLE);\n"
                              "INSERT INTO Kund VALUES ('Levererad', 1), ('Tas bort', 2);\n";
    script("kund.mdb.sql", older);
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());
    {
        auto db = data::open(file("kund.mdb"));
        db->execute("DELETE FROM Kund WHERE Navn = 'Tas bort'");
        db->execute("INSERT INTO Kund VALUES ('Användarens', 3.5)");
        data::closeAll();
    }
    script("kund.mdb.sql",
           "CREATE TABLE Kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, Belopp DOUBLE,\n"
           "    -- added later\n"
           "    Ort TEXT(30) NOT NULL DEFAULT 'Okänd' COLLATE SWEDISH, \"Antal, st\" LONG);\n"
           "INSERT INTO Kund VALUES ('Levererad', 1, 'Okänd', 1), ('Tas bort', 2, 'Okänd', 2);\n"
           "CREATE INDEX KundNavn ON Kund (Navn);\n"
           "CREATE TABLE Ny (Kod TEXT(5) NOT NULL DEFAULT '' COLLATE SWEDISH, Nummer LONG);\n"
           "INSERT INTO Ny VALUES ('A', 5);\n");
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());

    Rows rows = tableRows(file("kund.mdb"));
    EXPECT_EQ(rows["Kund"], (std::vector<std::vector<std::string>>{{"Levererad", "1", "Okänd", "<null>"},
                                                                   {"Användarens", "3,5", "Okänd", "<null>"}}));
    EXPECT_EQ(rows["Ny"], (std::vector<std::vector<std::string>>{{"A", "5"}}));
    auto db = data::open(file("kund.mdb"));
    EXPECT_EQ(db->fields("Kund")[2].size, 30);
    EXPECT_EQ(db->fields("Kund")[3].type, data::FieldType::Long);
    EXPECT_FALSE(db->query("SELECT 1 FROM sqlite_master WHERE name = 'KundNavn'").empty());
    data::closeAll();

    // A start with the same scripts writes nothing.
    std::string bytes = fileText(file("kund.mdb"));
    auto stamp = fs::last_write_time(file("kund.mdb"));
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());
    EXPECT_EQ(fileText(file("kund.mdb")), bytes);
    EXPECT_EQ(fs::last_write_time(file("kund.mdb")), stamp);
}

// A file put back from a backup made before the update is brought up to
// date again at the next start.
TEST_F(Install, AFileRestoredFromAnOlderBackupIsUpdatedAgain)
{
    script("kund.mdb.sql", "CREATE TABLE Kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);");
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());
    std::string oldFile = fileText(file("kund.mdb"));
    script("kund.mdb.sql", "CREATE TABLE Kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);\n"
                           "CREATE TABLE Ny (Nummer LONG);");
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());
    putFile(file("kund.mdb"), oldFile);
    EXPECT_EQ(tableRows(file("kund.mdb")).count("Ny"), 0u);
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());
    EXPECT_EQ(tableRows(file("kund.mdb")).count("Ny"), 1u);
}

// An update that cannot be made in full is not made at all: the file keeps
// every byte, the start says so in Swedish and the program can go on.
TEST_F(Install, AnUpdateThatCannotBeMadeLeavesTheFileAsItWasAndIsReported)
{
    const std::string older = "CREATE TABLE Kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);\n"
                              "INSERT INTO Kund VALUES ('Levererad');\n";
    struct Case {
        const char* what;
        std::string newer;
        bool notADatabase;
    } cases[] = {
        // A new table first, then a required column the existing record
        // cannot have: the new table must not stay behind.
        {"column the records cannot take",
         "CREATE TABLE Ny (Nummer LONG);\n"
         "CREATE TABLE Kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,\n"
         "    Kod TEXT(5) NOT NULL DEFAULT '' COLLATE SWEDISH CHECK (\"Kod\" <> ''));\n"
         "INSERT INTO Kund VALUES ('Levererad', 'A');\n",
         false},
        {"not a database file", older + "CREATE TABLE Ny (Nummer LONG);", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(drive.root());
        script("kund.mdb.sql", older);
        ASSERT_TRUE(data::install(drive.root(), scripts).ok());
        if (c.notADatabase)
            putFile(file("kund.mdb"), std::string(3000, 'x'));
        std::string bytes = fileText(file("kund.mdb"));
        script("kund.mdb.sql", c.newer);

        data::InstallReport report = data::install(drive.root(), scripts);
        ASSERT_EQ(report.problems.size(), 1u);
        // A file that is no database is told as what it is, in the words
        // its first reading uses.
        EXPECT_EQ(report.problems[0],
                  c.notADatabase ? notADatabaseText(file("kund.mdb").string())
                                 : "Databasfilen " + file("kund.mdb").string() +
                                       " kunde inte uppdateras till den här versionen av programmet. "
                                       "Filen är oförändrad.");
        if (c.notADatabase) {
            std::string read;
            try {
                data::open(file("kund.mdb"))->query("SELECT 1");
            } catch (const RuntimeError& e) {
                read = e.message();
            }
            EXPECT_EQ(read, report.problems[0]) << "the same words as the first reading";
        }
        EXPECT_TRUE(report.complete);
        EXPECT_EQ(fileText(file("kund.mdb")), bytes);
        EXPECT_EQ(leftovers(drive.root()), 0);
    }
}

// A damaged file of an installation that is up to date: where its header
// and size show it (cut short, a page size no database has) the start
// names it, says a backup can be put back and leaves it as it is; a page
// spoilt inside a file of the right size is not looked for at the start,
// and the first reading of it says the same.
TEST_F(Install, ADamagedFileIsNamedByTheStartWhereItsHeaderShowsItAndByItsFirstReadingOtherwise)
{
    script("kund.mdb.sql", "CREATE TABLE Kund (Navn TEXT(200) NOT NULL DEFAULT '' COLLATE SWEDISH);\n"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)\n"
                           "INSERT INTO Kund SELECT printf('%0150d', i) FROM n;\n");
    ASSERT_TRUE(data::install(drive.root(), scripts).ok());
    const std::string whole = fileText(file("kund.mdb"));
    ASSERT_GT(whole.size(), 4u * 4096);
    auto spoilt = [&](std::size_t at, const std::string& bytes) {
        std::string s = whole;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    const std::string told = damagedText(file("kund.mdb").string());
    struct Case {
        const char* what;
        std::string bytes;
        bool toldAtStart;
    } cases[] = {
        {"half a file", whole.substr(0, whole.size() / 2), true},
        {"a page size of 0x7fff", spoilt(16, "\x7f\xff"), true},
        {"a zeroed page 2", spoilt(4096, std::string(4096, '\0')), false},
        {"whole", whole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::closeAll();
        putFile(file("kund.mdb"), c.bytes);
        const data::InstallReport report = data::install(drive.root(), scripts);
        EXPECT_TRUE(report.complete);
        EXPECT_EQ(report.problems, c.toldAtStart ? std::vector<std::string>{told} : std::vector<std::string>{});
        EXPECT_EQ(fileText(file("kund.mdb")), c.bytes) << "the file is left as it is";
        std::string read;
        try {
            data::open(file("kund.mdb"))->query("SELECT count(*) FROM Kund WHERE Navn <> ''");
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DatabaseOpen);
            read = e.message();
        }
        EXPECT_EQ(read, c.bytes == whole ? "" : told);
    }
}

// A read-only or full disk at the first start: the report names, in
// Swedish, the folder that could not be written, and the drive is not
// complete, so the program does not run on it. A folder below a plain file
// cannot be made even by root; a file size limit stands for a full disk.
TEST_F(Install, AFolderThatCannotBeWrittenIsNamedInSwedish)
{
    auto message = [](const fs::path& folder) {
        return "Mappen " + folder.string() +
               " kan inte skapas eller skrivas. Kontrollera att disken inte är full och att du har rätt att skriva "
               "i mappen.";
    };
    {
        SCOPED_TRACE("the drive's folder below a file");
        putFile(drive.root(), "a file");
        data::InstallReport report = data::install(drive.root() / "c");
        EXPECT_FALSE(report.complete);
        EXPECT_EQ(report.problems, std::vector<std::string>{message(drive.root() / "c")});
        try {
            data::installIfMissing(drive.root() / "c");
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.what(), message(drive.root() / "c"));
        }
        fs::remove(drive.root());
    }
    {
        SCOPED_TRACE("a folder of the drive taken by a file");
        drive.create();
        putFile(drive.root() / "ZK_Kalk", "a file");
        data::InstallReport report = data::install(drive.root());
        EXPECT_FALSE(report.complete);
        EXPECT_EQ(report.problems, std::vector<std::string>{message(drive.root() / "ZK_Kalk")});
        EXPECT_TRUE(fs::is_regular_file(drive.root() / "ZK_Lager" / "LAGER.MDB"));
        fs::remove_all(drive.root());
    }
    {
        SCOPED_TRACE("a full disk");
        rlimit was{};
        getrlimit(RLIMIT_FSIZE, &was);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = was;
        small.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &small);
        data::InstallReport report = data::install(drive.root());
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(report.complete);
        ASSERT_FALSE(report.problems.empty());
        EXPECT_EQ(report.problems.front(), message(drive.root() / "Tavrino"));
        EXPECT_EQ(leftovers(drive.root()), 0);
    }
}

TEST_F(Install, TheStockDatabaseHasTenLocationsWithTheirItemFields)
{
    ASSERT_TRUE(data::installIfMissing(drive.root()));
    auto db = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");

    struct Field {
        const char* name;
        data::FieldType type;
        int size;
    };
    const Field itemFields[] = {
        {"Vare", data::FieldType::Text, 50},   {"Info", data::FieldType::Text, 50},
        {"Beholdning", data::FieldType::Double, 0}, {"Pris", data::FieldType::Currency, 0},
        {"Antall", data::FieldType::Double, 0}, {"Enhet", data::FieldType::Text, 10},
    };
    for (int n = 1; n <= 10; ++n) {
        std::string table = "Lager" + std::to_string(n);
        SCOPED_TRACE(table);
        const auto& fields = db->fields(table);
        ASSERT_EQ(fields.size(), std::size(itemFields));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, itemFields[i].name);
            EXPECT_EQ(fields[i].type, itemFields[i].type);
            EXPECT_EQ(fields[i].size, itemFields[i].size);
            EXPECT_FALSE(fields[i].required);
        }
        // More items than the register minimum of three, each with a name.
        data::Recordset items(db, table);
        EXPECT_GE(items.recordCount(), 4);
        for (int row = 0; row < items.recordCount(); ++row) {
            items.moveTo(row);
            EXPECT_FALSE(items.text("Vare").empty());
            EXPECT_NO_THROW(items.number("Pris"));
        }
    }
    data::Recordset names(db, "Navn");
    ASSERT_EQ(names.fields().size(), 1u);
    EXPECT_EQ(names.fields()[0].size, 50);
    EXPECT_EQ(names.recordCount(), 10);
    for (int row = 0; row < 10; ++row) {
        names.moveTo(row);
        EXPECT_FALSE(names.text("Navn").empty());
    }
    // The product folder's name of the file is the same file.
    EXPECT_EQ(data::openWindowsPath("c:\\Tavrino\\lager.mdb").get(), db.get());
}

TEST_F(Install, AnInventoryWriteBehavesAsTheLocationExpects)
{
    ASSERT_TRUE(data::installIfMissing(drive.root()));
    data::Recordset items(data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB"), "Lager1");
    items.addNew();
    items.setText("Vare", "Ny vara");
    items.setText("Beholdning", "3");
    items.setText("Pris", "2,50");
    items.setText("Antall", "0");
    items.update();
    EXPECT_EQ(items.text("Pris"), "2,5");
    EXPECT_EQ(items.text("Enhet"), "");
    items.edit();
    items.setText("Enhet", "12345678901");
    EXPECT_THROW(items.update(), RuntimeError);
    items.cancelUpdate();
    items.edit();
    items.setText("Beholdning", "");
    EXPECT_THROW(items.update(), RuntimeError);
}

} // namespace
} // namespace zk::test
