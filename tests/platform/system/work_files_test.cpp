// Work files of runs cut off: a start removes those of programs that no
// longer run, in the drive's folders and wherever their programs noted
// them, and never those of a program still running on the same drive
// (a child process here), nor any file of the user's.
#include "platform/system/work_files.h"

#include "platform/system/paths.h"
#include "support/child_program.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The child: a program that makes work files in the folders it is given
// and then runs on until it is killed.
TEST(WorkFilesChild, DISABLED_MakeAndRunOn)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto outside = childSetting("ZK_CHILD_OUTSIDE");
    if (!drive || !outside)
        GTEST_SKIP() << "run by the work file tests only";
    sys::DriveC::setRoot(*drive);
    putFile(sys::workPath(fs::path(*drive) / "Tavrino", "fakt.mdb", "ny"), "kopia");
    putFile(sys::workPath(*outside, "Lista.pdf", "utskrift", "utskrift\tLista.pdf"), "%PDF");
    putFile(fs::path(*drive) / "klar", "");
    std::this_thread::sleep_for(std::chrono::minutes(1));
}

// The child: a program that only takes its id, as a run does that marks
// what it owes in a data file, and runs on until it is killed.
TEST(WorkFilesChild, DISABLED_TakeItsIdAndRunOn)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the work file tests only";
    sys::DriveC::setRoot(*drive);
    putFile(fs::path(*drive) / "id", sys::programId());
    std::this_thread::sleep_for(std::chrono::minutes(1));
}

class WorkFiles : public ::testing::Test {
protected:
    WorkFiles()
    {
        drive.create();
        drive.createFolder("Tavrino");
        drive.createFolder("Tavrino_Backup/Backup1");
        fs::create_directories(outside);
    }
    ~WorkFiles() override { fs::remove_all(outside); }

    // The names in a folder, claims left out.
    static std::vector<std::string> namesIn(const fs::path& folder)
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind(".zk-program-", 0) != 0)
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    TempDrive drive;
    fs::path outside = drive.root().string() + "-utanfor";
};

TEST_F(WorkFiles, AStartRemovesWhatProgramsThatEndedLeftAndKeepsTheRest)
{
    const fs::path tavrino = drive.root() / "Tavrino";
    // The user's own files, the data files, and the work files of this
    // program, which runs.
    putFile(tavrino / "fakt.mdb", "data");
    putFile(tavrino / ".dold", "användarens");
    putFile(tavrino / "fakt.mdb.ny-7", "användarens");
    const fs::path own = sys::workPath(tavrino, "kunder.mdb", "ny");
    putFile(own, "pågår");

    // Another program runs: its work files stay while it runs.
    Child other("WorkFilesChild.DISABLED_MakeAndRunOn",
                {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_CHILD_OUTSIDE", outside.string()}});
    for (int wait = 0; wait < 3000 && !fs::exists(drive.root() / "klar"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(drive.root() / "klar"));
    // Leftovers of earlier versions, without a program's id.
    putFile(tavrino / ".fakt.mdb.tmp123456", "halv");
    putFile(tavrino / ".Tilbud.mdb.install-98765432", "halv");
    putFile(tavrino / ".Tilbud.mdb.install-98765432-journal", "halv");
    fs::create_directories(drive.root() / "Tavrino_Backup" / ".Backup1.ny-4242");

    EXPECT_EQ(sys::removeLeftovers().size(), 3u);
    EXPECT_EQ(namesIn(tavrino).size(), 5u) << "the user's three files, ours and the other program's";
    EXPECT_EQ(namesIn(outside).size(), 1u);
    EXPECT_EQ(namesIn(drive.root() / "Tavrino_Backup"), std::vector<std::string>{"Backup1"});
    EXPECT_TRUE(sys::workOfEndedPrograms().empty());

    // Killed, it no longer runs: what it left goes, wherever it noted it.
    other.kill();
    other.wait();
    const std::vector<sys::WorkEntry> left = sys::workOfEndedPrograms();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].path.parent_path(), outside);
    EXPECT_EQ(left[1].note, "utskrift\tLista.pdf");
    EXPECT_EQ(sys::removeLeftovers().size(), 2u);
    EXPECT_EQ(namesIn(tavrino),
              (std::vector<std::string>{".dold", own.filename().string(), "fakt.mdb", "fakt.mdb.ny-7"}));
    EXPECT_TRUE(namesIn(outside).empty());
    EXPECT_TRUE(sys::workOfEndedPrograms().empty()) << "its claim went too";
    EXPECT_EQ(sys::workOwner(own), sys::programId());
    EXPECT_EQ(sys::workOwner(tavrino / "fakt.mdb"), "");
}

// A transaction over two files leaves SQLite's super-journal beside its
// work file when the program is cut off as it commits; it goes with the
// work file. One beside a live file, or a running program's work file, is
// SQLite's own to settle, and stays.
TEST_F(WorkFiles, TheSuperJournalBesideALeftoverWorkFileGoesWithIt)
{
    const fs::path tavrino = drive.root() / "Tavrino";
    const std::string left = ".Kunde.mdb.ny-0123456789abcdef-1";
    for (const std::string& name : {left, left + "-journal", left + "-mj3BACC193D"})
        putFile(tavrino / name, "halv");
    putFile(tavrino / "Kunde.mdb", "data");
    putFile(tavrino / "Kunde.mdb-mj3BACC193D", "data");
    const fs::path own = sys::workPath(tavrino, "Husk.mdb", "ny");
    putFile(own.string() + "-mjFC4F789C7", "pågår");
    sys::removeLeftovers();
    EXPECT_EQ(namesIn(tavrino), (std::vector<std::string>{own.filename().string() + "-mjFC4F789C7", "Kunde.mdb",
                                                          "Kunde.mdb-mj3BACC193D"}));
}

// A program that has taken its id runs for every other program's start,
// work files or none: what it marked with the id stays its own.
TEST_F(WorkFiles, AProgramThatTookItsIdRunsForOthers)
{
    Child other("WorkFilesChild.DISABLED_TakeItsIdAndRunOn", {{"ZK_CHILD_DRIVE", drive.root().string()}});
    for (int wait = 0; wait < 3000 && !fs::exists(drive.root() / "id"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(drive.root() / "id"));
    std::string id;
    for (int wait = 0; wait < 100 && id.size() < 16; ++wait) {
        std::ifstream in(drive.root() / "id");
        std::getline(in, id);
        if (id.size() < 16)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(id.size(), 16u);
    EXPECT_TRUE(sys::programRuns(id));
    other.kill();
    other.wait();
    EXPECT_FALSE(sys::programRuns(id));
}

} // namespace
} // namespace zk::test
