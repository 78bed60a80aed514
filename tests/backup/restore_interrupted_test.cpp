// A restore never leaves the seventeen files from two moments: cut off
// while it copies, the next start finds the live files as they were; cut
// off while it puts the copies in place, the next start finishes the swap
// and says so; either way nothing half-made stays, also over a damaged
// live file, which is kept beside the restored ones. A file another program
// is writing (or holds) is waited for, and the restore is refused when the
// user gives up. The restore runs in a second program (a child process),
// killed at a chosen moment.
#include "backup_fixture.h"

#include "app/start_up.h"
#include "backup/backup_messages.h"
#include "messages/message_windows.h"
#include "platform/data/backup_copy.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/storage_faults.h"

#include <fcntl.h>
#include <unistd.h>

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
    // "Restore 2" and "Ja", as the user does.
    void restoreFromTwo()
    {
        auto& w = openInMenuMode();
        user.click(w.restoreButton(2));
        user.click(app.form<backup::FormMsgF61>().Command2);
    }

    // "Restore 2" while another program holds Tilbud.mdb, the wait given
    // up: the question names the file, and so does the notice of the
    // restore refused.
    void restoreGivenUpOnTilbud()
    {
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
    }

    // The live file found damaged in the tests of a damaged file: Tilbud.mdb.
    static constexpr std::size_t kDamaged = 9;
    // What a start finds after a restore over the damaged file: every file
    // as before (the damaged one included, nothing kept) or every file the
    // backup's with the damaged one kept beside them; false when neither.
    bool allOldOrAllRestored(const std::string& spoilt) const
    {
        const std::vector<fs::path> kept = keptFiles(product(kDamaged).parent_path());
        const std::vector<int> marks = productMarks();
        bool old = kept.empty() && fileText(product(kDamaged)) == spoilt;
        for (std::size_t i = 0; i < kFileCount; ++i)
            old = old && (i == kDamaged || marks[i] == 100 + static_cast<int>(i));
        const bool restored =
            marks == marksFrom(200) && kept.size() == 1 && fileText(kept[0]) == spoilt;
        return old || restored;
    }
    // The product folder as before the next run: sound files marked 100 + i,
    // nothing kept, and then `damage` done to the damaged one.
    std::string againWith(const Damage& damage, const std::string& sound)
    {
        for (const fs::path& k : keptFiles(product(kDamaged).parent_path()))
            fs::remove(k);
        data::closeAll();
        putFile(product(kDamaged), sound);
        markProductFolder(100);
        data::closeAll();
        damage.spoil(product(kDamaged));
        return fileText(product(kDamaged));
    }
};

// Another program's hold of a file that is no database, as that program's
// own restore of it holds it: a lock on the bytes the database engine locks.
class OtherProgramsHold {
public:
    explicit OtherProgramsHold(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CLOEXEC))
    {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000000;
        lock.l_len = 512;
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }
    ~OtherProgramsHold() { release(); }
    OtherProgramsHold(const OtherProgramsHold&) = delete;
    OtherProgramsHold& operator=(const OtherProgramsHold&) = delete;
    bool held() const { return held_; }
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool held_ = false;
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
    {
        OtherProgram other(product(9));   // Tilbud.mdb
        ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
        restoreGivenUpOnTilbud();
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
        other.runWaiting("COMMIT");
    });
    restoreFromTwo();
    done.join();
    data::closeAll();
    EXPECT_EQ(productMarks(), marksFrom(200));
    EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
    EXPECT_EQ(halfMade(), std::vector<std::string>{});
}

// A restore over a damaged file cut off: the next start finds all
// seventeen files as before, the damaged one in its place, or finishes the
// restore, keeps the damaged file beside the others and says where.
TEST_F(RestoreInterrupted, AKilledRestoreOverADamagedFileLeavesAllOldOrAllRestored)
{
    const std::string sound = fileText(product(kDamaged));
    struct Case {
        const char* killAt;
        bool finished;
    } cases[] = {
        {"aterstallning-kopierad:5", false},
        {"aterstallning-journal:1", true},
        {"aterstallning-flyttad:10", true},   // the damaged file's own rename
        {"aterstallning-flyttad:17", true},
        {"aterstallning-klar:1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killAt);
        const std::string spoilt = againWith(damages()[0], sound);
        const ChildEnd end =
            runChild("RestoreChild.DISABLED_Run", {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_KILL_AT", c.killAt}});
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;

        const std::vector<std::string> told = app::finishInterruptedWork();
        EXPECT_TRUE(allOldOrAllRestored(spoilt));
        const std::vector<fs::path> kept = keptFiles(product(kDamaged).parent_path());
        EXPECT_EQ(kept.size(), c.finished ? 1u : 0u);
        if (c.finished) {
            ASSERT_EQ(told.size(), 1u);
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(told[0], "Återupprättningen från Backup 2 avbröts medan datafilerna lades tillbaka. Den har "
                               "nu slutförts: alla sjutton datafiler är de från backupen.\n\nDatafilen Tilbud.mdb "
                               "var skadad och har ersatts med den från Backup 2. Den skadade filen finns kvar som " +
                                   kept[0].string() + ".");
        } else {
            EXPECT_TRUE(told.empty());
            EXPECT_TRUE(fileText(product(kDamaged)) == spoilt);
        }
        EXPECT_EQ(halfMade(), std::vector<std::string>{});
    }
}

// A damaged file that another program's restore holds is waited for as a
// file being written is; when the user gives up, nothing is restored.
TEST_F(RestoreInterrupted, ADamagedFileAnotherProgramHoldsIsWaitedForOrTheRestoreRefused)
{
    ShortBusyWait shortWait;
    damages()[0].spoil(product(kDamaged));
    const std::string spoilt = fileText(product(kDamaged));
    {
        OtherProgramsHold other(product(kDamaged));
        ASSERT_TRUE(other.held());
        restoreGivenUpOnTilbud();
    }
    data::closeAll();
    EXPECT_TRUE(allOldOrAllRestored(spoilt));
    EXPECT_TRUE(keptFiles(product(kDamaged).parent_path()).empty()) << "nothing restored";
    EXPECT_EQ(halfMade(), std::vector<std::string>{});
    app.dispatch([&] { app.unload<messages::FormMsgF54>(); });

    OtherProgramsHold other(product(kDamaged));
    ASSERT_TRUE(other.held());
    dialogs->messages.clear();
    dialogs->messageAnswers.assign(40, forms::mb::Yes);
    std::thread done([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.release();
    });
    restoreFromTwo();
    done.join();
    data::closeAll();
    EXPECT_EQ(productMarks(), marksFrom(200));
    EXPECT_TRUE(allOldOrAllRestored(spoilt));
    ASSERT_FALSE(dialogs->messages.empty());
    EXPECT_EQ(dialogs->messages.back().prompt.rfind("Datafilen Tilbud.mdb var skadad", 0), 0u);
    EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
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

// The same over a damaged live file (each kind of damage in turn): every
// time, after the next start, all seventeen files are as before, the
// damaged one included, or all are the backup's with the damaged one kept.
TEST_F(RestoreInterrupted, KilledAtRandomMomentsOverADamagedFileNothingIsLost)
{
    KillCampaign campaign("återupprättning över en skadad fil");
    const std::map<std::string, std::string> child = {{"ZK_CHILD_DRIVE", drive.root().string()}};
    const std::string sound = fileText(product(kDamaged));
    std::vector<Damage> kinds;
    for (const Damage& d : damages())
        if (d.keptAside)
            kinds.push_back(d);
    std::string spoilt = againWith(kinds[0], sound);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild("RestoreChild.DISABLED_Run", child).exitCode, 0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(allOldOrAllRestored(spoilt));
    ASSERT_EQ(keptFiles(product(kDamaged).parent_path()).size(), 1u);
    for (int run = 0; run < campaign.runs(); ++run) {
        spoilt = againWith(kinds[static_cast<std::size_t>(run) % kinds.size()], sound);
        Child program("RestoreChild.DISABLED_Run", child);
        const ChildEnd end = program.waitOrKillAfter(campaign.nextDelay(span));
        app::finishInterruptedWork();
        int lost = !allOldOrAllRestored(spoilt);
        lost += static_cast<int>(halfMade().size());
        for (std::size_t i = 0; i < kFileCount; ++i)
            lost += i != kDamaged && !data::checkDatabase(product(i)).ok();
        lost += folderMarks(2) != marksFrom(200);
        campaign.record(end.killed, lost);
    }
}

} // namespace
} // namespace zk::test
