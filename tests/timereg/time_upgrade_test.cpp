// The upgrade of older time data: the chooser, the confirmation and the
// transfer window; older files of this program taken over all or none with
// the previous ones kept; Jet files converted first; a file that cannot be
// read refused with nothing changed; the Norwegian old-folder copies.
#include "timereg_fixture.h"

#include "app/main_menu.h"
#include "messages/field_too_long_notice.h"
#include "platform/data/jet_files.h"
#include "support/file_helpers.h"
#include "timereg/activity_register.h"
#include "timereg/time_customers.h"
#include "timereg/time_upgrade.h"
#include "timereg/upgrade_windows.h"

#include <filesystem>

using namespace zk;
namespace fs = std::filesystem;

namespace {

// Runs the upgrade on a temporary drive, clicking through the same windows as a user, and then
// looks at the databases, the kept .bak files and the messages shown. Older files are made by
// copying the delivered ones into the old folder and adding a recognisable list and customer, so
// the numbers and names read afterwards tell which file is in place. The old folder must be laid
// out before the windows are driven, and messages pile up in dialogs until a test clears them. The
// last two tests concern plain file copies by two other windows.
class TimeUpgradeTest : public test::TimeRegTest {
protected:
    // The Windows path is mapped to a real folder, so the standard file functions can be used on
    // it.
    fs::path oldFolder() { return sys::DriveC::map("c:\\varevivu14\\olvenor"); }

    // An older installation of this program's files: the delivered files
    // with a list and a customer of their own.
    void layOutOldFiles(std::initializer_list<const char*> names)
    {
        fs::create_directories(oldFolder());
        for (const char* name : names) {
            const fs::path live = sys::DriveC::map(std::string("c:\\Tavrino\\") + name);
            // Overwriting lets a test lay out the same file again. A copy starts from the live
            // file as it is now, including what the test has changed there.
            fs::copy_file(live, oldFolder() / name, fs::copy_options::overwrite_existing);
            auto db = data::open(oldFolder() / name);
            // The delivered time.mdb holds list 10001, so a file that was taken over shows 10001
            // and 20001, and one that was not shows 10001 alone.
            if (std::string(name) == "time.mdb")
                db->execute("INSERT INTO timer (Listenr, Navn, Fakturert) VALUES (20001, 'Gammal Kund', 'Nej')");
            if (std::string(name) == "kunde2.mdb")
                db->execute("INSERT INTO Kunde (Navn) VALUES ('Gammal Kund')");
            // Closed after the changes, so the upgrade does not meet a file this helper still has
            // open.
            data::closeFile(oldFolder() / name);
        }
    }
    std::vector<std::string> listNumbers() { return column(*timeDb(), "timer", "Listenr"); }
    // Looks in the given folder itself, not below it. The order of a directory listing is not
    // fixed, so the callers compare only how many names there are.
    std::vector<std::string> keptFiles(const fs::path& folder)
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".bak")
                out.push_back(e.path().filename().string());
        return out;
    }
    // Through the windows, as the user goes: the settings' "Uppgradering",
    // version 14, "Fortsätt", "Starta Överföring".
    void upgradeFromVersion14()
    {
        // Each click opens the window the next line takes, so the order cannot be changed. The
        // result is read from the databases and from dialogs->messages, as nothing is returned.
        auto& main = openMainWindow();
        user.click(main.Command16);
        user.click(app.form<timereg::Form106>().Command2);
        user.click(app.form<timereg::Form242>().Command4);
        user.click(app.form<timereg::Form242a>().Command1);
        user.click(app.form<timereg::Form238a>().Command1);
    }
};

} // namespace

TEST_F(TimeUpgradeTest, TheWayInClosesEachWindowBehindItAndTheTimeWindows)
{
    auto& main = openMainWindow();
    user.click(main.Command19);   // the activity register stays open through it all
    user.click(main.Command16);
    user.click(app.form<timereg::Form106>().Command2);
    ASSERT_TRUE(shown<timereg::Form242>());
    EXPECT_TRUE(app.form<timereg::Form106>().visible()) << "the settings stay open beneath";
    // Command1 of the chooser goes back. Command2 leads to version 12 and Command4 to version 14,
    // each with a confirmation window of its own.
    user.click(app.form<timereg::Form242>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form242>());

    user.click(app.form<timereg::Form106>().Command2);
    user.click(app.form<timereg::Form242>().Command2);
    EXPECT_FALSE(app.isLoaded<timereg::Form242>());
    auto& confirm = app.form<timereg::Form242b>();
    EXPECT_EQ(confirm.caption(), "Uppgradera från Version 12");
    EXPECT_EQ(confirm.Label1.caption(), "Alla data ersätts nu med dina tidlistor, kunder m.m. från Version 12.");
    // Going back from the confirmation must not close the time windows. That happens only when the
    // user goes on, which the second round below checks.
    user.click(confirm.Command2);
    EXPECT_FALSE(app.isLoaded<timereg::Form242b>());
    EXPECT_TRUE(shown<timereg::Form109>()) << "Tillbaka leaves the time windows open";

    user.click(app.form<timereg::Form106>().Command2);
    user.click(app.form<timereg::Form242>().Command2);
    user.click(app.form<timereg::Form242b>().Command1);
    ASSERT_TRUE(shown<timereg::Form238b>());
    EXPECT_EQ(app.form<timereg::Form238b>().caption(), "Överföring av Tidlistor m.m. från Version 12");
    // Looked up by name because findLoaded gives null for a window that is not loaded and does not
    // bring it into being.
    for (const char* name : {"Form109", "Form106", "Form242b"})
        EXPECT_EQ(app.findLoaded(name), nullptr) << name;
    // The activity register opened at the start is not among the windows that are closed. This is
    // why the upgrade has to make it read its data again.
    EXPECT_TRUE(shown<timereg::Form113>());

    user.click(app.form<timereg::Form238b>().Command2);
    EXPECT_FALSE(app.isLoaded<timereg::Form238b>());
    EXPECT_TRUE(shown<timereg::Form109>()) << "Tillbaka of the transfer shows the main window again";
}

TEST_F(TimeUpgradeTest, FortsattStopsAtACustomerTheRegisterCannotWrite)
{
    // Two customers are needed: one is renamed to the name of the other, and the register refuses
    // the duplicate.
    setTimeCustomers({{{"Navn", "Berg"}}, {{"Navn", "Dahl"}}});
    auto& main = openMainWindow();
    user.click(main.Command13);
    app.form<timereg::Form108>().Text1.setText("Dahl");   // a second customer of that name
    // The confirmation is shown directly, without the chooser, since only its way on matters here.
    // The rename is still unsaved, so going on has to write it first and stops when that fails.
    app.dispatch([&] { app.show<timereg::Form242a>(); });
    user.click(app.form<timereg::Form242a>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form238a>());
    EXPECT_TRUE(app.isLoaded<timereg::Form109>());
    EXPECT_EQ(app.form<timereg::Form108>().Text1.text(), "Dahl");
}

// Older files of this program replace the present ones; the previous ones
// stay beside them; a file the old folder lacks stays as it was; windows
// left open read the new files.
TEST_F(TimeUpgradeTest, OlderFilesOfThisProgramReplaceThePresentOnesAndThePreviousAreKept)
{
    // Varedata2.mdb is left out on purpose. The name stored in the next line then shows whether
    // the present settings survive.
    layOutOldFiles({"time.mdb", "kunde2.mdb"});
    settingsDb()->execute("UPDATE vardat SET Navn = 'Nuvarande AB'");
    auto& main = openMainWindow();
    user.click(main.Command19);
    upgradeFromVersion14();

    EXPECT_EQ(listNumbers(), (std::vector<std::string>{"10001", "20001"}));
    EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Gammal Kund", "Navn"), "Gammal Kund");
    EXPECT_EQ(storedSetting("Navn"), "Nuvarande AB") << "the settings the old folder lacks stay";
    // The two files are kept in different folders: the previous time.mdb lies in ZK_Time, the
    // previous kunde2.mdb in Tavrino.
    EXPECT_EQ(keptFiles(drive.root() / "ZK_Time").size(), 1u) << "the previous time.mdb is kept";
    EXPECT_EQ(keptFiles(drive.root() / "Tavrino").size(), 1u) << "the previous kunde2.mdb is kept";
    EXPECT_TRUE(shown<timereg::Form109>());
    EXPECT_FALSE(app.isLoaded<timereg::Form238a>());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen är klar");
    EXPECT_NE(dialogs->messages[0].prompt.find("time.mdb, kunde2.mdb"), std::string::npos);
    EXPECT_NE(dialogs->messages[0].prompt.find("Varedata2.mdb"), std::string::npos) << "the missing one is named";
    EXPECT_EQ(app.form<timereg::Form113>().DBGrid1.source()->gridRowCount(), 4) << "the open register reads anew";

    // A second run replaces them again, keeping another previous file.
    dialogs->messages.clear();
    // The old folder still has its files after the first run, so the same upgrade can be repeated.
    // The second .bak must not replace the first, hence two.
    upgradeFromVersion14();
    EXPECT_EQ(keptFiles(drive.root() / "ZK_Time").size(), 2u);
}

// An older customer whose name is only blanks is left out as one without a
// name is, and named in the report; a name with text and blanks around it
// is taken over as it is, and so is every other customer.
TEST_F(TimeUpgradeTest, ACustomerNamedOnlyBlanksIsLeftOutAndNamedAsOneWithoutAName)
{
    layOutOldFiles({"kunde2.mdb"});
    const fs::path old = oldFolder() / "kunde2.mdb";
    // Counted after the helper added its customer, so the four rows inserted next follow directly.
    // With 3 rows before, the blank name is row 4 and the empty one row 5.
    const int before = static_cast<int>(column(*data::open(old), "Kunde", "Navn").size());
    // The order matters: the two refused rows come first, so the two after them prove that the
    // transfer goes on past a row it leaves out.
    data::open(old)->execute("INSERT INTO Kunde (Navn, Adr1) VALUES ('   ', 'Blank'), ('', 'Tom'), "
                             "('  Ab  ', 'Med blanker'), ('Sist', 'Efter')");
    data::closeFile(old);
    upgradeFromVersion14();

    const std::vector<std::string> names = column(*timeCustomerDb(), "Kunde", "Navn");
    // The next check steps back three places from the end, which is valid only with at least three
    // names.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"Gammal Kund", "  Ab  ", "Sist"}));
    // For an empty name as for one of blanks alone the search finds nothing, so one test covers
    // both.
    for (const std::string& name : names)
        EXPECT_NE(name.find_first_not_of(' '), std::string::npos) << "no customer without a name";
    EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "  Ab  ", "Adr1"), "Med blanker");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen är klar");
    // The leading line break requires that each omission starts a line of its own in the report.
    const std::string where = "\nFilen kunde2.mdb i " + sys::DriveC::shown("c:\\varevivu14\\olvenor") + ": ";
    for (int row : {before + 1, before + 2})
        EXPECT_NE(dialogs->messages[0].prompt.find(where + "tabellen Kunde, fältet Navn, rad " + std::to_string(row) +
                                                   ". Fältet får inte vara tomt."),
                  std::string::npos)
            << row << "\n" << dialogs->messages[0].prompt;
}

TEST_F(TimeUpgradeTest, AFileItCannotReadChangesNothing)
{
    // The layout is a function, not a finished file, because the old folder is emptied anew for
    // each case.
    struct Case {
        const char* what;
        std::function<void()> layOut;
        std::string told;
    };
    // The old folder is named by the real folder that stands for it.
    const std::string where = "Filen kunde2.mdb i " + sys::DriveC::shown("c:\\varevivu14\\olvenor");
    // The first file is no database at all. The other two can be opened but lack the table Kunde,
    // so they get a different message.
    const Case cases[] = {
        {"no database", [&] { test::putFile(oldFolder() / "kunde2.mdb", "Detta är ingen databas.\n"); },
         where + " kan inte läsas"},
        {"a Jet file of other data", [&] { fs::copy_file(test::jet3File(), oldFolder() / "kunde2.mdb"); },
         where + " saknar tabellen Kunde."},
        {"a file of another part", [&] {
             fs::copy_file(sys::DriveC::map("c:\\Tavrino\\fakt.mdb"), oldFolder() / "kunde2.mdb");
         }, where + " saknar tabellen Kunde."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The files of the case before must go, as copy_file without the overwrite option fails
        // when kunde2.mdb already exists.
        fs::remove_all(oldFolder());
        // This also creates the folder again, so it has to come before the case's own layout. It
        // adds a good time.mdb, which must not be taken over on its own.
        layOutOldFiles({"time.mdb"});
        c.layOut();
        dialogs->messages.clear();
        upgradeFromVersion14();
        EXPECT_EQ(listNumbers(), (std::vector<std::string>{"10001"})) << "time.mdb is not taken over either";
        EXPECT_TRUE(keptFiles(drive.root() / "ZK_Time").empty());
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen misslyckades");
        EXPECT_NE(dialogs->messages[0].prompt.find(c.told), std::string::npos) << dialogs->messages[0].prompt;
        EXPECT_NE(dialogs->messages[0].prompt.find("Inget har ändrats."), std::string::npos);
        EXPECT_TRUE(shown<timereg::Form109>());
        // The refused upgrade ends with the main window showing. Unloading it lets the next case
        // open it afresh.
        app.dispatch([&] { app.unload<timereg::Form109>(); });
    }
}

TEST_F(TimeUpgradeTest, WithoutAnOlderInstallationNothingChangesAndTheUserIsTold)
{
    // No old folder is laid out, so the search for older files comes up empty after the user has
    // confirmed.
    upgradeFromVersion14();
    EXPECT_EQ(listNumbers(), (std::vector<std::string>{"10001"}));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("Hittar inga tidlistor"), std::string::npos);
    EXPECT_TRUE(shown<timereg::Form109>());
}

// ---------------------------------------------------------------- the Norwegian copies

TEST_F(TimeUpgradeTest, TheTimeProductsCopyPassesOverAMissingLockFile)
{
    const fs::path from = sys::DriveC::map("c:\\morvik\\olvenor");
    const fs::path to = sys::DriveC::map("c:\\morvikno1\\olvenor");
    // Short texts stand in for databases here, because this window copies files without opening
    // them.
    test::putFile(from / "kunde2.mdb", "kunder");
    test::putFile(from / "time.mdb", "tider");
    // The target folder is made beforehand, while no .ldb files are put in the source.
    fs::create_directories(to);
    auto& w = app.form<timereg::Form241>();
    app.dispatch([&] { w.show(); });
    EXPECT_EQ(w.caption(), "Oppgradering");
    user.click(w.Command4);
    EXPECT_EQ(test::fileText(to / "kunde2.mdb"), "kunder");
    EXPECT_EQ(test::fileText(to / "time.mdb"), "tider") << "time.mdb is copied although no .ldb stands beside it";
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Overføringen av data er ferdig. Lykke til med din nye versjon av Pellum");
    EXPECT_FALSE(app.isLoaded<timereg::Form241>());
    EXPECT_TRUE(shown<app::Form9>());
}

TEST_F(TimeUpgradeTest, TheInvoicingProductsCopyStopsAtTheFirstMissingFile)
{
    const fs::path from = sys::DriveC::map("c:\\dovozezo\\olvenor");
    const fs::path to = sys::DriveC::map("c:\\varevivu14\\olvenor");
    // The file is present in the source and could be copied. That it does not arrive shows that an
    // earlier missing file ended the run.
    test::putFile(from / "fakt.mdb", "fakturor");
    fs::create_directories(to);
    auto& w = app.form<timereg::Form239>();
    app.dispatch([&] { w.show(); });
    user.click(w.Command4);
    EXPECT_FALSE(fs::exists(to / "fakt.mdb")) << "the copies after the failing one are not tried";
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with these words and leaves the rest of it open.
    EXPECT_EQ(dialogs->messages[0].prompt.rfind("Overføringen av data blev ikke helt vellykket.", 0), 0u);
    EXPECT_TRUE(shown<app::Form9>());
    EXPECT_FALSE(app.isLoaded<timereg::Form239>());
}
