// Nothing lost through a backup or a restore: a backup that cannot be made
// whole leaves the old backup as it was, a restore checks every file of the
// backup before it replaces anything and replaces all seventeen or none, and
// open windows show the restored data.
#include "backup_fixture.h"

#include "invoicing/journal/unpaid_list.h"
#include "backup/backup_messages.h"
#include "messages/message_windows.h"
#include "platform/data/backup_copy.h"
#include "support/file_helpers.h"
#include "support/small_disk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>

using namespace zk;
using backup::Form53;
using backup::FormMsgF61;
using messages::FormMsgF54;

namespace fs = std::filesystem;

namespace {

// A file that no one, not even root, may replace or remove while it lasts;
// false when the disk or the process cannot make one.
class Immutable {
public:
    // The flag goes on in the constructor body, and a failure is kept in set_ instead of thrown.
    // The caller must ask set() and skip its test when that is false.
    explicit Immutable(fs::path file) : file_(std::move(file)) { set_ = flag(true); }
    // Takes the flag off only if this object put it on. As a local of the test, it runs before the
    // fixture is torn down, so the file can be removed again by then.
    ~Immutable()
    {
        if (set_)
            flag(false);
    }
    bool set() const { return set_; }

private:
    bool flag(bool on)
    {
        // Opened for reading only, which is enough for the ioctl calls. Once the flag is on, the
        // kernel refuses to open the file for writing, so the call that takes the flag off could
        // not use such a descriptor.
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        // Reads the flags first, so that only the immutable bit changes and any other attribute of
        // the file stays. If the read fails, the && below skips the write, so a flags value that
        // was never read is not stored.
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        // The flag belongs to the file and not to the descriptor, so it outlasts the close above.
        return ok;
    }
    fs::path file_;
    bool set_ = false;
};

class SafeCopy : public test::BackupTest {
protected:
    void SetUp() override
    {
        // Live files carry marks from 100 up, one number per file (100 to 116), and the tests fill
        // their backup folders from bases such as 900 or 2000. The ranges do not meet, so a mark
        // tells which side a file came from, and a mixed set fails the comparison with marksFrom.
        completeProductFolder();
        markProductFolder(100);
    }
    // The two lines of the report in FormMsgF54 under its caption.
    std::vector<std::string> report()
    {
        // An empty list means that no report is on the screen. Tests of a successful run compare
        // with {}, and tests of a refusal compare all three texts at once.
        if (!app.isLoaded<FormMsgF54>() || !app.form<FormMsgF54>().visible())
            return {};
        auto& n = app.form<FormMsgF54>();
        return {n.caption(), n.Label7.caption(), n.Label1.caption()};
    }
    // Called at the end of each round of a loop, so that report() in the next round cannot pass on
    // the text of the round before.
    void closeReport() { app.dispatch([&] { app.unload<FormMsgF54>(); }); }
    // Hidden files and folders a run made and did not remove.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> found;
        // directory_iterator does not go into subfolders, so the backup folders are listed beside
        // their parent. It throws if a listed folder is missing, so each of them has to exist when
        // this runs.
        for (const char* folder : {"Tavrino", "ZK_Lager", "ZK_Kalk", "ZK_Time", "Tavrino_Backup",
                                   "Tavrino_Backup/Backup1", "Tavrino_Backup/Backup2", "Tavrino_Backup/Backup3"}) {
            for (const auto& e : fs::directory_iterator(drive.root() / folder)) {
                const std::string name = e.path().filename().string();
                if (name[0] == '.' && name != ".filler")
                    found.push_back(std::string(folder) + "/" + name);
            }
        }
        return found;
    }
    void backUp(int folder)
    {
        // Uses the window already open, if there is one, so a test can back up several times in a
        // row without opening it again.
        auto& w = app.isLoaded<Form53>() ? app.form<Form53>() : openInMenuMode();
        user.click(w.backupButton(folder));
    }
    void restore(int folder)
    {
        auto& w = app.isLoaded<Form53>() ? app.form<Form53>() : openInMenuMode();
        // The first click only brings up the question in FormMsgF61, and Command2 there is the yes
        // that starts the restore. Without the second click nothing would be checked or copied.
        user.click(w.restoreButton(folder));
        user.click(app.form<FormMsgF61>().Command2);
    }
    // Writes bytes over part of a file, as a failing disk would.
    static void damage(const fs::path& file, std::size_t at, std::size_t length)
    {
        // Opening with both in and out keeps the rest of the file, where out alone would empty it.
        // With at 4096 and length 3000, bytes 4096 to 7095 become 0x5a and the first 4096, the
        // database header among them, stay as they were.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f << std::string(length, '\x5a');
    }
};

TEST_F(SafeCopy, ABackupOfAMissingEmptyOrDamagedLiveFileKeepsTheOldBackup)
{
    // One live file is spoilt per round, by its index among the seventeen, and told is the middle
    // line expected in the report.
    struct Case {
        std::size_t file;
        std::function<void(const fs::path&)> spoil;
        const char* told;
    };
    const Case cases[] = {
        {7, [](const fs::path& p) { fs::remove(p); }, "Datafilen Medlem.mdb saknas."},
        {1, [](const fs::path& p) { fs::resize_file(p, 0); },
         "Datafilen kunder.mdb är tom eller ingen databas och kan inte sparas i backupen."},
        {0, [](const fs::path& p) { damage(p, 4096, 3000); },
         "Datafilen fakt.mdb är skadad och kan inte sparas i backupen."},
        {16, [](const fs::path& p) { test::putFile(p, std::string(9000, '\x01')); },
         "Datafilen lager.mdb är skadad och kan inte sparas i backupen."},
    };
    // The old backup is marked 900 to 916. If even one live file had been copied over it before
    // the refusal, folderMarks would show a number from the 100 range.
    fillBackupFolder(2, 900);
    test::putFile(drive.root() / "Tavrino_Backup" / "Backup2" / "läsmig.txt", "mitt eget");
    for (const Case& c : cases) {
        SCOPED_TRACE(test::kSeventeenFiles[c.file]);
        // The good bytes are read before the damage and written back at the end of the round, so
        // each round has one faulty file and the backup after the loop meets seventeen sound ones.
        const std::string kept = test::fileText(product(c.file));
        data::closeAll();
        c.spoil(product(c.file));
        backUp(2);
        EXPECT_EQ(report(), (std::vector<std::string>{"Backupen kunde inte göras", c.told,
                                                      "Den gamla Backup 2 finns kvar som den var."}));
        EXPECT_EQ(folderMarks(2), marksFrom(900));
        EXPECT_EQ(test::fileText(drive.root() / "Tavrino_Backup" / "Backup2" / "läsmig.txt"), "mitt eget");
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
        EXPECT_FALSE(app.isLoaded<backup::FormMsgF57>());
        closeReport();
        test::putFile(product(c.file), kept);
    }
    // Whole again: the backup is made, and the user's own file stays.
    backUp(2);
    EXPECT_EQ(folderMarks(2), marksFrom(100));
    EXPECT_EQ(test::fileText(drive.root() / "Tavrino_Backup" / "Backup2" / "läsmig.txt"), "mitt eget");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// A backup over the copies a backup made and checked: the files unchanged
// since are taken as they were checked, and a file damaged since is still
// checked and refused, also when the damage leaves its size and its change
// counter as they were.
TEST_F(SafeCopy, ABackupOverCheckedCopiesStillRefusesAFileDamagedSince)
{
    // Tells whether the notice of a finished run came up and unloads it at once. Otherwise the
    // notice of the first backup would still be loaded and make the later checks true.
    auto finished = [&] {
        const bool shown = app.isLoaded<backup::FormMsgF57>();
        if (shown)
            app.dispatch([&] { app.unload<backup::FormMsgF57>(); });
        return shown;
    };
    backUp(2);
    EXPECT_TRUE(finished());
    // The second run has the checked copies of the first to compare with, and this is the state
    // the damage below has to be found in.
    backUp(2);
    EXPECT_TRUE(finished());
    EXPECT_EQ(folderMarks(2), marksFrom(100));

    const std::string header = test::fileText(product(0)).substr(0, 100);
    data::closeAll();
    damage(product(0), 4096, 3000);
    // Makes sure the damage is the hard case. SQLite keeps its change counter in the first 100
    // bytes, so with these unchanged and the size the same, a comparison of header and size alone
    // would take the file for unchanged.
    ASSERT_EQ(test::fileText(product(0)).substr(0, 100), header);
    backUp(2);
    EXPECT_FALSE(finished());
    EXPECT_EQ(report(), (std::vector<std::string>{"Backupen kunde inte göras",
                                                  "Datafilen fakt.mdb är skadad och kan inte sparas i backupen.",
                                                  "Den gamla Backup 2 finns kvar som den var."}));
    EXPECT_EQ(folderMarks(2), marksFrom(100));
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(SafeCopy, ABackupOnAFullOrReadOnlyDiskKeepsTheOldBackup)
{
    // Filled while the disk still has room and can be written, so the old backup is complete
    // before either failure is brought about.
    fillBackupFolder(3, 300);
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino_Backup", 8 << 20);
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    // fail brings the disk into the state under test and mend takes it out again, so both cases
    // can share one small disk.
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::function<void()> mend;
        const char* told;
    };
    const Case cases[] = {
        {"full", [&] { disk->fill(); }, [&] { disk->empty(); }, "Disken är full."},
        {"read-only", [&] { disk->makeReadOnly(); }, [&] { disk->makeWritable(); },
         "Det går inte att skriva i mappen. (Backup 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::closeAll();
        c.fail();
        backUp(3);
        EXPECT_EQ(report(), (std::vector<std::string>{"Backupen kunde inte göras", c.told,
                                                      "Den gamla Backup 3 finns kvar som den var."}));
        // Read before mend(), so the old backup has to be whole and readable while the disk is
        // still full or read-only, and not just after the trouble is over.
        EXPECT_EQ(folderMarks(3), marksFrom(300));
        c.mend();
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
        closeReport();
    }
}

TEST_F(SafeCopy, ARestoreChecksEveryFileFirstAndChangesNothingWhenOneIsRefused)
{
    const fs::path folder = drive.root() / "Tavrino_Backup" / "Backup3";
    // The live fakt.mdb has a table of its own that the program does not
    // deliver: a backup without it would lose it.
    auto live = data::open(product(0));
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* told;
    };
    // Each case spoils a freshly filled backup, except the last, which changes the live file
    // instead. Nothing drops the table Egen again, so that case has to stay last: any case after
    // it would start with a live file that has the extra table. The damaged file is the
    // seventeenth, so the check must reach the end of the list before anything is replaced.
    const Case cases[] = {
        {"random bytes",
         [&] {
             // Every file gets its own size and filler: file 0 is 8192 bytes of 0x11, file 14 is
             // 8206 bytes of 0xff. For file 15 the product is 0x110, and the cast keeps the low
             // byte, 0x10. All seventeen are bad, and the report names the first.
             for (std::size_t i = 0; i < kFileCount; ++i)
                 test::putFile(inFolder(3, i), std::string(8192 + i, static_cast<char>(0x11 * (i + 1))));
         },
         "Filen fakt.mdb i Backup 3 är tom eller ingen databas för programmet."},
        {"seventeen empty files",
         [&] {
             for (std::size_t i = 0; i < kFileCount; ++i)
                 test::putFile(inFolder(3, i), "");
         },
         "Filen fakt.mdb i Backup 3 är tom eller ingen databas för programmet."},
        {"one file missing", [&] { fs::remove(inFolder(3, 4)); }, "Filen Husk.mdb saknas i Backup 3."},
        {"an empty folder",
         [&] {
             for (std::size_t i = 0; i < kFileCount; ++i)
                 fs::remove(inFolder(3, i));
         },
         "Det finns ingen backup i Backup 3."},
        {"a damaged file", [&] { damage(inFolder(3, 16), 4096, 3000); }, "Filen lager.mdb i Backup 3 är skadad."},
        {"another file's data",
         [&] { fs::copy_file(inFolder(3, 16), inFolder(3, 0), fs::copy_options::overwrite_existing); },
         "Filen fakt.mdb i Backup 3 hör till en annan del av programmet."},
        {"a table of the live file missing",
         [&] { live->execute("CREATE TABLE Egen (Rad TEXT)"); },
         "Filen fakt.mdb i Backup 3 saknar tabellen Egen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillBackupFolder(3, 3000);
        c.spoil();
        restore(3);
        EXPECT_EQ(report(), (std::vector<std::string>{"Backupen kan inte läggas tillbaka", c.told,
                                                      "Inga data har ändrats."}));
        EXPECT_EQ(productMarks(), marksFrom(100));
        EXPECT_FALSE(app.isLoaded<backup::FormMsgF57>());
        // The question must be gone as well, so a refusal leaves the user with the report alone.
        EXPECT_FALSE(app.isLoaded<FormMsgF61>());
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
        closeReport();
    }
    EXPECT_TRUE(fs::exists(folder));
}

TEST_F(SafeCopy, ARestoreOntoAFullDiskChangesNothing)
{
    fillBackupFolder(2, 2000);
    data::closeAll();
    // Only the folder Tavrino is put on the small disk. The backup lies in Tavrino_Backup, outside
    // it, so the backup can still be read when the disk is full.
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino", 16 << 20);
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    disk->fill();
    restore(2);
    EXPECT_EQ(report(), (std::vector<std::string>{"Backupen kan inte läggas tillbaka", "Disken är full.",
                                                  "Inga data har ändrats."}));
    // The live files are read while the disk is still full, so they must be intact without any
    // room having been made for a repair.
    EXPECT_EQ(productMarks(), marksFrom(100));
    disk->empty();
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// A backup made before a module brought its tables lacks them; a start of
// the program makes such tables, and so does the restore.
TEST_F(SafeCopy, AnOlderBackupWithoutALaterTableIsRestoredAndGetsTheTableAgain)
{
    fillBackupFolder(1, 1000);
    {
        auto older = data::open(inFolder(1, 0));
        older->execute("DROP TABLE Produkter");
        // The version number goes back together with the table, so the file does not claim a newer
        // layout than it has.
        older->execute("PRAGMA user_version = 1");
        data::closeFile(inFolder(1, 0));
    }
    // Unlike Egen in the test of refused restores, Produkter is a table the program makes itself.
    // Its absence from the backup loses nothing, so the restore goes through instead of being
    // refused.
    restore(1);
    EXPECT_EQ(report(), std::vector<std::string>{});
    EXPECT_TRUE(app.isLoaded<backup::FormMsgF57>());
    EXPECT_EQ(productMarks(), marksFrom(1000));
    EXPECT_TRUE(data::open(product(0))->hasTable("Produkter"));
}

TEST_F(SafeCopy, AFailureWhileTheFilesArePutInPlacePutsEveryLiveFileBack)
{
    fillBackupFolder(4, 4000);
    // An immutable file can still be read, so the checks pass and the failure comes only when this
    // file is to be replaced. Being late in the order, it leaves fifteen earlier files that have
    // to be put back.
    Immutable stuck(product(15));   // arbeid.mdb, the 16th of the seventeen
    if (!stuck.set())
        GTEST_SKIP() << "no immutable files here";
    restore(4);
    // Stops the test here if there is no report, since the lines below index into it. The middle
    // line, the cause, is not compared.
    ASSERT_EQ(report().size(), 3u);
    EXPECT_EQ(report()[0], "Backupen kan inte läggas tillbaka");
    EXPECT_EQ(report()[2], "Inga data har ändrats.");
    EXPECT_EQ(productMarks(), marksFrom(100)) << "the fifteen files put in place went back";
    for (std::size_t i = 0; i < kFileCount; ++i)
        EXPECT_EQ(data::checkDatabase(product(i)).fault, data::FileFault::None) << test::kSeventeenFiles[i];
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// The restore is the way out of a damaged data file: whatever the damage
// of one of the seventeen, all seventeen are the backup's afterwards, the
// damaged one kept beside them and the user told where.
TEST_F(SafeCopy, ARestoreReplacesADamagedLiveFileAndKeepsItBesideTheRestoredOnes)
{
    fillBackupFolder(2, 2000);
    std::size_t file = 0;
    for (const test::Damage& damage : test::damages()) {
        const std::size_t i = file;
        // The index runs 0, 4, 8, 12, 16, one file for each kind of damage. A sixth kind would
        // give 20, past the last index 16, so the step has to shrink if damages() grows.
        file += 4;   // fakt.mdb, Husk.mdb, Mailut2.mdb, calc.mdb, lager.mdb
        SCOPED_TRACE(std::string(damage.what) + " " + test::kSeventeenFiles[i]);
        data::closeAll();
        damage.spoil(product(i));
        const std::string spoilt = test::fileText(product(i));
        // Emptied before each run, so the count of messages below is that of this restore alone.
        dialogs->messages.clear();

        restore(2);
        EXPECT_EQ(report(), std::vector<std::string>{});
        EXPECT_TRUE(app.isLoaded<backup::FormMsgF57>());
        EXPECT_EQ(productMarks(), marksFrom(2000)) << "all seventeen from the backup";
        // Looked for in the damaged file's own folder, because the seventeen files do not all lie
        // in the same one.
        const std::vector<fs::path> kept = test::keptFiles(product(i).parent_path());
        if (damage.keptAside) {
            ASSERT_EQ(kept.size(), 1u);
            // rfind with position 0 matches only at the start, so the kept file must be named
            // after the original, with a dot and something more behind it.
            EXPECT_EQ(kept[0].filename().string().rfind(test::kSeventeenFiles[i] + ".", 0), 0u) << kept[0];
            EXPECT_TRUE(test::fileText(kept[0]) == spoilt) << "the damaged file as it was";
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, "Datafilen " + test::kSeventeenFiles[i] +
                                                       " var skadad och har ersatts med den från Backup 2. Den "
                                                       "skadade filen finns kvar som " +
                                                       kept[0].string() + ".");
        } else {
            EXPECT_EQ(kept, std::vector<fs::path>{});
            EXPECT_TRUE(dialogs->messages.empty());
        }
        EXPECT_EQ(leftovers(), std::vector<std::string>{});

        // Kept files are removed and the live marks set back to 100, so the next round counts its
        // own kept file only and marks from 2000 up can come only from its own restore.
        for (const fs::path& k : kept)
            fs::remove(k);
        app.dispatch([&] { app.unload<backup::FormMsgF57>(); });
        markProductFolder(100);
    }
}

// An open list re-reads its file after a restore, instead of showing rows
// that the restore took away.
TEST_F(SafeCopy, OpenWindowsShowTheRestoredRows)
{
    fillBackupFolder(1, 1000);
    // The number of rows is taken from the backup itself, so the test does not depend on how many
    // the fixture puts in.
    const int before = static_cast<int>(
        std::get<std::int64_t>(data::open(inFolder(1, 0))->query("SELECT count(*) FROM Forfallet")[0][0]));
    data::closeFile(inFolder(1, 0));
    auto invoices = data::open(product(0));
    for (int i = 0; i < 4; ++i)
        invoices->execute("INSERT INTO Forfallet (Fakturanr, Navn) VALUES (?, ?)",
                          {std::int64_t{20001 + i}, "Ny kund " + std::to_string(i)});
    app.dispatch([&] { app.show<invoicing::Form41>(); });
    auto& list = app.form<invoicing::Form41>();
    // Shows that the list really holds the four new rows before the restore. Without this, a list
    // that never showed them would pass the checks below.
    ASSERT_EQ(list.Data1.gridRowCount(), before + 4);

    restore(1);
    ASSERT_TRUE(app.isLoaded<backup::FormMsgF57>());
    EXPECT_EQ(list.Data1.gridRowCount(), before);
    // The right count alone could hide wrong rows, so each row's second column is also checked not
    // to begin with the name given to the four added customers.
    for (int row = 0; row < list.Data1.gridRowCount(); ++row)
        EXPECT_EQ(list.Data1.gridCell(row, 1).rfind("Ny kund", 0), std::string::npos) << row;
}

} // namespace
