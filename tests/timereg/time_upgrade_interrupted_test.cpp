// An upgrade of older time data cut off while its files are put in place
// (the program killed, the machine stopped) is finished by the next start,
// which says so; the previous files stay kept beside the new ones. The
// upgrade runs in a second program (a child process), killed at a chosen
// moment.
#include "timereg_fixture.h"

#include "app/start_up.h"
#include "support/child_program.h"
#include "timereg/time_upgrade.h"

#include <filesystem>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The child: the upgrade from version 14's folder on the parent's drive.
TEST(TimeUpgradeChild, DISABLED_Run)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the upgrade tests only";
    sys::DriveC::setRoot(*drive);
    timereg::upgradeTimeData("c:\\varevivu14\\olvenor");
}

class TimeUpgradeInterrupted : public TimeRegTest {};

TEST_F(TimeUpgradeInterrupted, AKilledSwapIsFinishedByTheNextStartAndThePreviousFilesAreKept)
{
    const fs::path old = sys::DriveC::map("c:\\varevivu14\\olvenor");
    fs::create_directories(old);
    for (const char* name : {"time.mdb", "kunde2.mdb"}) {
        fs::copy_file(sys::DriveC::map(std::string("c:\\Tavrino\\") + name), old / name);
        data::open(old / name)->execute(std::string(name) == "time.mdb"
                                            ? "INSERT INTO timer (Listenr) VALUES (20001)"
                                            : "INSERT INTO Kunde (Navn) VALUES ('Gammal Kund')");
        data::closeFile(old / name);
    }
    data::closeAll();

    const ChildEnd end = runChild("TimeUpgradeChild.DISABLED_Run",
                                  {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_KILL_AT", "aterstallning-flyttad:1"}});
    ASSERT_TRUE(end.killed) << "exit " << end.exitCode;

    const std::vector<std::string> told = app::finishInterruptedWork();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Uppgraderingen av tidlistor m.m. avbröts medan datafilerna lades på plats. Den har nu "
                       "slutförts.");
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), (std::vector<std::string>{"10001", "20001"}));
    EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Gammal Kund", "Navn"), "Gammal Kund");
    int kept = 0;
    for (const fs::path& folder : {drive.root() / "ZK_Time", drive.root() / "Tavrino"})
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            kept += name.ends_with(".bak");
            EXPECT_FALSE(name[0] == '.' && name.rfind(".zk-program-", 0) != 0) << "left behind: " << name;
        }
    EXPECT_EQ(kept, 2) << "the previous time.mdb and kunde2.mdb";
}

} // namespace
} // namespace zk::test
