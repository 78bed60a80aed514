// A restore never leaves the seventeen files from two moments: cut off
// while it copies, the next start finds the live files as they were; cut
// off while it puts the copies in place, the next start finishes the swap
// and says so; either way nothing half-made stays. A file another program
// is writing is waited for, and the restore is refused when the user gives
// up. The restore runs in a second program (a child process), killed at a
// chosen moment.
#include "backup_fixture.h"

#include "app/start_up.h"
#include "backup/backup_messages.h"
#include "messages/message_windows.h"
#include "platform/data/backup_copy.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/storage_faults.h"

#include <chrono>
#include <map>
#include <thread>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The child: "Restore" of backup folder 2 on the parent's drive.
TEST(RestoreChild, DISABLED_Run)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the restore tests only";
    sys::DriveC::setRoot(*drive);
    backup::restore(2);
}

class RestoreInterrupted : public BackupTest {
protected:
    RestoreInterrupted()
    {
        completeProductFolder();
        markProductFolder(100);
        fillBackupFolder(2, 200);
        data::closeAll();
    }
    // Hidden files and journals the runs left in the drive's folders.
    std::vector<std::string> halfMade() const
    {
        std::vector<std::string> found;
        for (auto it = fs::recursive_directory_iterator(drive.root()); it != fs::recursive_directory_iterator();
             ++it) {
            const std::string name = it->path().filename().string();
            if ((name[0] == '.' && name.rfind(".zk-program-", 0) != 0) || name.ends_with("-journal"))
                found.push_back(it->path().lexically_relative(drive.root()).string());
        }
        return found;
    }
    void expectWholeFiles() const
    {
        for (std::size_t i = 0; i < kFileCount; ++i)
            EXPECT_TRUE(data::checkDatabase(product(i)).ok()) << kSeventeenFiles[i];
    }
};

TEST_F(RestoreInterrupted, AKilledRestoreIsFinishedByTheNextStartOrChangedNothing)
{
    struct Case {
        const char* killAt;
        bool finished;     // the files are the backup's afterwards, and the start says so
    } cases[] = {
        {"aterstallning-kopierad:1", false},
        {"aterstallning-kopierad:9", false},
        {"aterstallning-journal:1", true},
        {"aterstallning-flyttad:1", true},
        {"aterstallning-flyttad:8", true},
        {"aterstallning-flyttad:17", true},
        {"aterstallning-klar:1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killAt);
        const ChildEnd end =
            runChild("RestoreChild.DISABLED_Run", {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_KILL_AT", c.killAt}});
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;

        const std::vector<std::string> told = app::finishInterruptedWork();
        EXPECT_EQ(productMarks(), marksFrom(c.finished ? 200 : 100)) << "all from one moment";
        if (c.finished) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0], "Återupprättningen från Backup 2 avbröts medan datafilerna lades tillbaka. Den har "
                               "nu slutförts: alla sjutton datafiler är de från backupen.");
        } else {
            EXPECT_TRUE(told.empty());
        }
        EXPECT_EQ(halfMade(), std::vector<std::string>{});
        expectWholeFiles();
        EXPECT_EQ(folderMarks(2), marksFrom(200)) << "the backup as it was";
        markProductFolder(100);
        data::closeAll();
    }
}

// A file another program is writing: the restore waits for it with the
// hourglass and names it; when the user gives up, nothing is restored;
// when the other program is done meanwhile, all seventeen are.
TEST_F(RestoreInterrupted, AFileAnotherProgramIsWritingIsWaitedForOrTheRestoreRefused)
{
    ShortBusyWait shortWait;
    auto restoreFromTwo = [&] {
        auto& w = openInMenuMode();
        user.click(w.restoreButton(2));
        user.click(app.form<backup::FormMsgF61>().Command2);
    };
    {
        OtherProgram other(product(9));   // Tilbud.mdb
        ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
        dialogs->messageAnswers = {forms::mb::No};
        restoreFromTwo();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_NE(dialogs->messages[0].prompt.find("Filen Tilbud.mdb används just nu av ett annat program."),
                  std::string::npos);
        ASSERT_TRUE(messages::isShown<messages::FormMsgF54>(app));
        auto& notice = app.form<messages::FormMsgF54>();
        EXPECT_EQ(notice.caption(), "Backupen kan inte läggas tillbaka");
        EXPECT_EQ(notice.Label7.caption(), "Filen Tilbud.mdb används av ett annat program.");
        EXPECT_EQ(notice.Label1.caption(), "Inga data har ändrats.");
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    }
    data::closeAll();
    EXPECT_EQ(productMarks(), marksFrom(100));
    EXPECT_EQ(halfMade(), std::vector<std::string>{});
    app.dispatch([&] { app.unload<messages::FormMsgF54>(); });

    OtherProgram other(product(9));
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    dialogs->messageAnswers.assign(40, forms::mb::Yes);
    std::thread done([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.run("COMMIT");
    });
    restoreFromTwo();
    done.join();
    data::closeAll();
    EXPECT_EQ(productMarks(), marksFrom(200));
    EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
    EXPECT_EQ(halfMade(), std::vector<std::string>{});
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// Restores killed at random moments: every time, after the next start, all
// seventeen files are the live ones or all are the backup's; nothing
// half-made left, every file whole, the backup as it was.
TEST_F(RestoreInterrupted, KilledAtRandomMomentsNothingIsLost)
{
    KillCampaign campaign("återupprättning");
    const std::map<std::string, std::string> child = {{"ZK_CHILD_DRIVE", drive.root().string()}};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild("RestoreChild.DISABLED_Run", child).exitCode, 0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(productMarks(), marksFrom(200));
    markProductFolder(100);
    data::closeAll();
    for (int run = 0; run < campaign.runs(); ++run) {
        Child program("RestoreChild.DISABLED_Run", child);
        const ChildEnd end = program.waitOrKillAfter(campaign.nextDelay(span));
        app::finishInterruptedWork();
        int lost = 0;
        const std::vector<int> marks = productMarks();
        lost += marks != marksFrom(100) && marks != marksFrom(200);   // two moments
        lost += static_cast<int>(halfMade().size());
        for (std::size_t i = 0; i < kFileCount; ++i)
            lost += !data::checkDatabase(product(i)).ok();
        lost += folderMarks(2) != marksFrom(200);
        campaign.record(end.killed, lost);
        markProductFolder(100);
        data::closeAll();
    }
}

} // namespace
} // namespace zk::test
