// A start after a first start or an upgrade that was cut off (the program
// killed at a chosen moment, a child process here): the files a start was
// building, the copies of the delivered schema it worked with and the
// journals it left are removed, the data files are whole, and the start
// then completes the installation.
#include "app/start_up.h"

#include "menu_fixture.h"

#include "customers/owed_customers.h"
#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "platform/system/work_files.h"
#include "support/child_program.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The child: a start of the program on the parent's drive.
TEST(StartChild, DISABLED_Install)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the start tests only";
    sys::DriveC::setRoot(*drive);
    data::install(*drive);
}

// Files and folders in the drive's folders that no delivered file or user
// would have: names of work files and journals.
std::vector<std::string> halfMade(const fs::path& root)
{
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if ((name[0] == '.' && name.rfind(".zk-program-", 0) != 0) || name.ends_with("-journal"))
            out.push_back(it->path().lexically_relative(root).string());
    }
    return out;
}

class InterruptedStart : public ::testing::Test {
protected:
    ChildEnd startKilledAt(const std::string& point)
    {
        data::closeAll();
        return runChild("StartChild.DISABLED_Install", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                        {"ZK_KILL_AT", point}});
    }
    // Every database file of the drive passes its check.
    void expectWholeFiles()
    {
        for (auto it = fs::recursive_directory_iterator(drive.root()); it != fs::recursive_directory_iterator();
             ++it) {
            const std::string name = it->path().filename().string();
            if (name[0] != '.' && it->is_regular_file() && (name.ends_with(".mdb") || name.ends_with(".MDB"))) {
                EXPECT_TRUE(data::checkDatabase(it->path()).ok()) << it->path();
            }
        }
    }
    TempDrive drive;
};

TEST_F(InterruptedStart, AFirstStartCutOffLeavesNothingHalfMadeAndTheNextCompletesIt)
{
    for (int filesMade : {1, 6}) {
        SCOPED_TRACE(filesMade);
        fs::remove_all(drive.root());
        const ChildEnd end = startKilledAt("installation-fil:" + std::to_string(filesMade + 1));
        ASSERT_TRUE(end.killed);
        EXPECT_FALSE(halfMade(drive.root()).empty()) << "the file it was building";

        EXPECT_TRUE(app::finishInterruptedWork().empty()) << "nothing of the user's to tell";
        EXPECT_EQ(halfMade(drive.root()), std::vector<std::string>{});
        expectWholeFiles();
        const data::InstallReport report = data::install(drive.root());
        EXPECT_TRUE(report.ok());
        EXPECT_TRUE(report.complete);
        expectWholeFiles();
    }
}

TEST_F(InterruptedStart, AnUpgradeCutOffLeavesTheFileAsItWasAndNothingBehind)
{
    data::installIfMissing(drive.root());
    const fs::path invoices = drive.root() / "Tavrino" / "fakt.mdb";
    // A drive of an older version: a table the program delivers is missing.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(invoices.c_str(), &db), SQLITE_OK);
        data::addSwedishCollation(db);
        std::vector<std::string> tables;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        ASSERT_GE(tables.size(), 2u);
        EXPECT_EQ(sqlite3_exec(db, ("DROP TABLE \"" + tables.back() + "\"; PRAGMA user_version = 1").c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const std::size_t tablesBefore = data::checkDatabase(invoices).tables.size();

    const ChildEnd end = startKilledAt("installation-uppdatering:1");
    ASSERT_TRUE(end.killed);
    std::vector<sys::WorkEntry> left = sys::workOfEndedPrograms();
    ASSERT_FALSE(left.empty());
    bool outsideTheDrive = false;
    for (const sys::WorkEntry& e : left)
        outsideTheDrive = outsideTheDrive || (fs::exists(e.path) && e.path.string().rfind(drive.root().string(), 0) != 0);
    EXPECT_TRUE(outsideTheDrive) << "the delivered schema it compared with";

    EXPECT_TRUE(app::finishInterruptedWork().empty());
    for (const sys::WorkEntry& e : left)
        EXPECT_FALSE(fs::exists(e.path)) << e.path;
    EXPECT_EQ(halfMade(drive.root()), std::vector<std::string>{});
    EXPECT_EQ(data::checkDatabase(invoices).tables.size(), tablesBefore) << "the update was undone whole";
    expectWholeFiles();

    EXPECT_TRUE(data::install(drive.root()).ok());
    EXPECT_EQ(data::checkDatabase(invoices).tables.size(), tablesBefore + 1);
}

// Customers owed by another program's save: a start leaves the marks of a
// program still running on the drive (this one, here) alone, and registers
// their customers once it has ended, for each kind of document.
TEST(OwedCustomersAtStart, TheMarksOfAProgramStillRunningStayUntilItHasEnded)
{
    TempDrive drive;
    data::installIfMissing(drive.root());
    const struct {
        const char* documents;
        const char* stored;     // the document 20001 of the customer ?
        const char* customers;
        const char* run;
        const char* told;
    } cases[] = {
        {"C:\\Tavrino\\fakt.mdb",
         "INSERT INTO fakt (Fakturanr, Navn, Adresse, Betbet) VALUES (20001, ?, 'Hamngatan 2', 30)",
         "C:\\Tavrino\\kunder.mdb", "Sparandet av en faktura i fakturaredigeringen",
         "Sparandet av en faktura i fakturaredigeringen avbröts efter att fakturorna hade sparats, innan deras kunder "
         "hade lagts in i kundregistret. Kunden till fakturan har nu lagts in i kundregistret."},
        {"C:\\Tavrino\\time.mdb", "INSERT INTO timer (Listenr, Navn, Adr) VALUES (20001, ?, 'Hamngatan 2')",
         "C:\\Tavrino\\kunde2.mdb", "Sparandet av en tidlista",
         "Sparandet av en tidlista avbröts efter att tidlistorna hade sparats, innan deras kunder hade lagts in i "
         "kundregistret i Tids Registrering. Kunden till tidlistan har nu lagts in i kundregistret i Tids "
         "Registrering."},
    };
    const std::string name = "Ägd Kund AB";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.documents);
        auto documents = data::openWindowsPath(c.documents);
        documents->execute(c.stored, {name});
        customers::markOwedCustomers(*documents, {"20001"}, c.run);
        auto customer = [&] {
            return data::openWindowsPath(c.customers)->query("SELECT a0, Adr1 FROM Kunde WHERE Navn = ?", {name});
        };
        EXPECT_TRUE(app::finishInterruptedWork().empty());
        EXPECT_TRUE(documents->hasTable("zk_kundregistrering")) << "the running program's mark stays";
        EXPECT_TRUE(customer().empty());

        // The program that marked it has ended.
        documents->execute("UPDATE zk_kundregistrering SET Program = ?", {std::string("0123456789abcdef")});
        EXPECT_EQ(app::finishInterruptedWork(), std::vector<std::string>{c.told});
        const auto registered = customer();
        ASSERT_EQ(registered.size(), 1u);
        EXPECT_EQ(data::displayText(registered[0][0]), "20001");
        EXPECT_EQ(data::displayText(registered[0][1]), "Hamngatan 2");
        EXPECT_FALSE(documents->hasTable("zk_kundregistrering"));
    }
}

// A run cut off after it registered some customers and before it removed
// their marks: the start registers the others and tells only of those, and
// of none when the run got them all into the register.
TEST(OwedCustomersAtStart, TellsOnlyOfTheCustomersItRegisteredItself)
{
    TempDrive drive;
    data::installIfMissing(drive.root());
    const struct {
        const char* documents;
        const char* table;
        const char* stored;     // the document ? of the customer ?
        const char* customers;
        const char* run;
        const char* one;        // told of one customer registered
    } kinds[] = {
        {"C:\\Tavrino\\fakt.mdb", "fakt", "INSERT INTO fakt (Fakturanr, Navn, Adresse, Betbet) VALUES (?, ?, 'Hamngatan 2', 30)",
         "C:\\Tavrino\\kunder.mdb", "Medlemsfaktureringen",
         "Medlemsfaktureringen avbröts efter att fakturorna hade sparats, innan deras kunder hade lagts in i "
         "kundregistret. Kunden till fakturan har nu lagts in i kundregistret."},
        {"C:\\Tavrino\\time.mdb", "timer", "INSERT INTO timer (Listenr, Navn, Adr) VALUES (?, ?, 'Hamngatan 2')",
         "C:\\Tavrino\\kunde2.mdb", "Sparandet av en tidlista",
         "Sparandet av en tidlista avbröts efter att tidlistorna hade sparats, innan deras kunder hade lagts in i "
         "kundregistret i Tids Registrering. Kunden till tidlistan har nu lagts in i kundregistret i Tids "
         "Registrering."},
    };
    const struct {
        const char* why;
        std::vector<std::string> registeredBefore;   // of the documents 20001 (Ägd Kund AB) and 20002 (Annan AB)
        bool toldOfOne;
    } cases[] = {
        {"every customer registered before the cut", {"20001", "20002"}, false},
        {"one of two registered before the cut", {"20001"}, true},
    };
    for (const auto& kind : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.documents) + ": " + c.why);
            auto documents = data::openWindowsPath(kind.documents);
            auto customers = data::openWindowsPath(kind.customers);
            const std::map<std::string, std::string> names = {{"20001", "Ägd Kund AB"}, {"20002", "Annan AB"}};
            for (const auto& [number, name] : names)
                documents->execute(kind.stored, {std::int64_t{std::stoll(number)}, name});
            for (const std::string& number : c.registeredBefore)
                customers->execute("INSERT INTO Kunde (Navn, Adr1, a0) VALUES (?, 'Hamngatan 2', ?)",
                                   {names.at(number), number});
            customers::markOwedCustomers(*documents, {"20001", "20002"}, kind.run);
            documents->execute("UPDATE zk_kundregistrering SET Program = ?", {std::string("0123456789abcdef")});

            EXPECT_EQ(app::finishInterruptedWork(),
                      c.toldOfOne ? std::vector<std::string>{kind.one} : std::vector<std::string>{});
            EXPECT_FALSE(documents->hasTable("zk_kundregistrering"));
            for (const auto& [number, name] : names) {
                const auto rows = customers->query("SELECT a0, a1 FROM Kunde WHERE Navn = ?", {name});
                ASSERT_EQ(rows.size(), 1u) << name;
                EXPECT_EQ(data::displayText(rows[0][0]), number) << name;
                EXPECT_EQ(data::displayText(rows[0][1]), "") << name << ": the number once";
            }
            documents->execute(std::string("DELETE FROM ") + kind.table);
            customers->execute("DELETE FROM Kunde");
        }
    }
}

// A file of random bytes in the place of a data file the start reads: the
// start names it once, as what it is (no database file), and the window
// that reads it right after says nothing more of it.
TEST_F(MenuTest, AFileOfRandomBytesIsNamedOnceByTheStartAsNoDatabaseFile)
{
    const fs::path invoices = drive.root() / "Tavrino" / "fakt.mdb";
    data::closeAll();
    {
        std::mt19937 random(52);
        std::string bytes(12288, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        std::ofstream(invoices, std::ios::binary | std::ios::trunc) << bytes;
    }
    const data::InstallReport report = data::install(drive.root());
    EXPECT_EQ(report.problems, std::vector<std::string>{notADatabaseText(invoices.string())});
    EXPECT_TRUE(report.complete);
    // As the program's start tells the report, then opens the menu.
    std::string text;
    for (const std::string& problem : report.problems)
        text += (text.empty() ? "" : "\n\n") + problem;
    app.msgBox(text, forms::mb::Critical);
    openMenu();
    std::vector<std::string> told;
    for (const auto& m : dialogs->messages)
        told.push_back(m.prompt);
    EXPECT_EQ(told, std::vector<std::string>{notADatabaseText(invoices.string())}) << "one notice";
}

} // namespace
} // namespace zk::test
