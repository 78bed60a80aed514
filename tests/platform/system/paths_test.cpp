// Drive C mapping: root, separators, letter case, shared files.
#include "platform/system/paths.h"

#include "platform/system/error_number.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace zk;
using namespace zk::sys;
namespace fs = std::filesystem;

namespace {

// Checks how Windows paths become paths under a temporary folder that plays drive C. The fixture
// makes that drive before each test, and the tests rely on this to point DriveC at it, so expected
// paths are built from root(). Where the spelling on disk matters, a test first puts files there
// and then asks DriveC::map, which also answers for paths that do not exist. The last test uses no
// fixture: it changes the environment of the process and puts it back itself.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { drive_.create(); }
    const fs::path& root() const { return drive_.root(); }
    // Tests name folders they have not made, so putFile is relied on to create the parents.
    void put(const std::string& relative) const { test::putFile(root() / relative, "x"); }

    test::TempDrive drive_;
};

TEST_F(PathsTest, MapsDriveCOntoTheRoot)
{
    struct Case { const char* windows; const char* relative; };
    // No file is put here, so names keep the spelling given. A path without a drive letter starts
    // at the root, with or without a leading separator. In the case with dots, "." is dropped and
    // ".." cancels Logo, which leaves Tavrino/Logo.mdb.
    const Case cases[] = {
        {"c:\\ZK_Lager\\control.cfg", "ZK_Lager/control.cfg"},
        {"C:\\ZK_Lager\\control.cfg", "ZK_Lager/control.cfg"},
        {"c:/ZK_Lager/control.cfg", "ZK_Lager/control.cfg"},
        {"ZK_Lager\\control.cfg", "ZK_Lager/control.cfg"},
        {"\\ZK_Lager\\\\control.cfg", "ZK_Lager/control.cfg"},
        {"c:\\Tavrino\\", "Tavrino"},
        {"c:\\Tavrino\\.\\Logo\\..\\Logo.mdb", "Tavrino/Logo.mdb"},
        {"c:\\..\\..\\etc\\passwd", "etc/passwd"},   // never above the root
        {"c:\\", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows);
        // An empty relative path stands for the root itself. Joining "" would add a trailing
        // separator, and fs::path counts that as a different path.
        EXPECT_EQ(DriveC::map(c.windows), c.relative[0] ? root() / c.relative : root());
    }
}

TEST_F(PathsTest, ExistingComponentsMatchInAnyCase)
{
    put("tavrino/FAKT.MDB");
    fs::create_directories(root() / "ZK_LAGER");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\fakt.mdb"), root() / "tavrino/FAKT.MDB");
    EXPECT_EQ(DriveC::map("C:\\TAVRINO\\Fakt.Mdb"), root() / "tavrino/FAKT.MDB");
    // the first missing component and all after it keep the spelling given
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\Logo\\Bild.jpg"), root() / "tavrino/Logo/Bild.jpg");
    // Only the folder exists, so it takes its spelling from the disk while the file name stays as
    // asked.
    EXPECT_EQ(DriveC::map("c:\\ZK_Lager\\control.cfg"), root() / "ZK_LAGER/control.cfg");
}

TEST_F(PathsTest, NordicLettersMatchInAnyCase)
{
    // Å and å are two bytes each in UTF-8. Folding ASCII letters alone would miss the file and
    // give back årsrapport.TXT as asked.
    put("Tavrino/ÅRSRAPPORT.txt");
    EXPECT_EQ(DriveC::map("c:\\tavrino\\årsrapport.TXT"), root() / "Tavrino/ÅRSRAPPORT.txt");
}

TEST_F(PathsTest, ExactSpellingWinsOverOtherCases)
{
    // Needs a file system that tells case apart, since both files must stand in the same folder.
    put("Tavrino/logo.mdb");
    put("Tavrino/LOGO.MDB");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\logo.mdb"), root() / "Tavrino/logo.mdb");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\LOGO.MDB"), root() / "Tavrino/LOGO.MDB");
    // Neither file is spelled this way. Capitals have lower byte values than small letters, so
    // LOGO.MDB comes first, whatever order the folder is read in.
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\Logo.mdb"), root() / "Tavrino/LOGO.MDB");   // first in name order
}

// A folder's entries are listed once while the folder stays as it was;
// an entry made, renamed or removed since is found as it is now.
TEST_F(PathsTest, EntriesChangedSinceTheFolderWasListedAreFoundAsTheyAreNow)
{
    const fs::path folder = root() / "Tavrino";
    put("Tavrino/FAKT.MDB");
    // A folder last changed long ago, so that its listing is kept.
    auto makeOld = [&] {
        // The first entry is the access time, left alone by UTIME_OMIT; the second sets the
        // modification time to a moment far in the past.
        const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
        // A failed ASSERT returns from the lambda only, so the test would record the failure and
        // go on.
        ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    };
    makeOld();
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\fakt.mdb"), folder / "FAKT.MDB");
    // Asked before the file exists: this miss must not stick once the file is made.
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\kunder.mdb"), folder / "kunder.mdb");

    put("Tavrino/KUNDER.MDB");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\kunder.mdb"), folder / "KUNDER.MDB");

    // The new file gave the folder a recent modification time, so it is aged again before the next
    // listing.
    makeOld();
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\fakt.mdb"), folder / "FAKT.MDB");
    // Only the case changes, so the path asked for still matches and an outdated listing would
    // show up as the old spelling.
    fs::rename(folder / "FAKT.MDB", folder / "Fakt.mdb");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\fakt.mdb"), folder / "Fakt.mdb");

    makeOld();
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\FAKT.mdb"), folder / "Fakt.mdb");
    fs::remove(folder / "Fakt.mdb");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\FAKT.mdb"), folder / "FAKT.mdb");
}

TEST_F(PathsTest, SharedFilesLiveInTheEditionFolders)
{
    struct Case { const char* windows; const char* relative; };
    // A redirected file gets a fixed spelling while it is missing on disk: varedata2.MDB gives
    // Varedata2.mdb. The folder counts as well as the name, so lager.mdb in a backup folder stays
    // where it is.
    const Case cases[] = {
        {"c:\\Tavrino\\lager.mdb", "ZK_Lager/LAGER.MDB"},
        {"C:\\TAVRINO\\LAGER.MDB", "ZK_Lager/LAGER.MDB"},
        {"c:\\Tavrino\\calc.mdb", "ZK_Kalk/calc.mdb"},
        {"c:\\Tavrino\\val.mdb", "ZK_Kalk/val.mdb"},
        {"c:\\Tavrino\\time.mdb", "ZK_Time/time.mdb"},
        {"c:\\Tavrino\\Varedata2.mdb", "ZK_Time/Varedata2.mdb"},
        {"c:/tavrino/varedata2.MDB", "ZK_Time/Varedata2.mdb"},
        {"c:\\ZK_Lager\\LAGER.MDB", "ZK_Lager/LAGER.MDB"},
        {"c:\\Tavrino\\Logo.mdb", "Tavrino/Logo.mdb"},
        {"c:\\Tavrino_Backup\\Backup1\\lager.mdb", "Tavrino_Backup/Backup1/lager.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(DriveC::map(c.windows), root() / c.relative);
    }
    // The redirected path is matched against the disk too, so existing names win over the fixed
    // ZK_Lager/LAGER.MDB.
    put("zk_lager/lager.mdb");
    EXPECT_EQ(DriveC::map("c:\\Tavrino\\lager.mdb"), root() / "zk_lager/lager.mdb");
}

TEST_F(PathsTest, ProgramFolderIsTheProductFolder)
{
    EXPECT_EQ(DriveC::programFolder(), root() / "Tavrino");
    fs::create_directories(root() / "TAVRINO");
    // The answer follows the disk from call to call; it is not settled by the first one.
    EXPECT_EQ(DriveC::programFolder(), root() / "TAVRINO");
    EXPECT_EQ(DriveC::map(DriveC::programFolderWindows() + "\\Logo"), root() / "TAVRINO/Logo");
}

TEST_F(PathsTest, OtherDrivesAreNotFound)
{
    EXPECT_EQ(test::errorNumberOf([] { DriveC::map("d:\\data\\x.mdb"); }), err::PathNotFound);
}

TEST(DriveCDefaultTest, RootFollowsTheDataHome)
{
    // Copies the value, because a later setenv may invalidate the pointer from getenv. An unset
    // variable stays distinct from an empty one.
    auto env = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = env("XDG_DATA_HOME");
    const auto home = env("HOME");

    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DriveC::defaultRoot(), fs::path("/srv/data/tavrino/c"));
    // Empty counts as unset, so the root falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/kalle", 1);
    EXPECT_EQ(DriveC::defaultRoot(), fs::path("/home/kalle/.local/share/tavrino/c"));
    setenv("XDG_DATA_HOME", "relative/dir", 1);   // not absolute: ignored
    EXPECT_EQ(DriveC::defaultRoot(), fs::path("/home/kalle/.local/share/tavrino/c"));

    // The checks above are all EXPECT, so a failed one still reaches this restoring.
    if (xdg) setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (home) setenv("HOME", home->c_str(), 1);
    else unsetenv("HOME");
}

} // namespace
