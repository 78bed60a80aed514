// A start after a first start or an upgrade that was cut off (the program
// killed at a chosen moment, a child process here): the files a start was
// building, the copies of the delivered schema it worked with and the
// journals it left are removed, the data files are whole, and the start
// then completes the installation.
#include "app/start_up.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "platform/system/work_files.h"
#include "support/child_program.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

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

} // namespace
} // namespace zk::test
