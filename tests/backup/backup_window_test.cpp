// The backup window: backups into the five folders in both modes, the
// restore with its confirmation, the failures worded as a missing folder,
// the ways out, the hover help and the placing of the four windows.
#include "backup_fixture.h"

#include "app/main_menu.h"
#include "backup/backup_messages.h"
#include "messages/message_windows.h"
#include "settings/settings_window.h"

#include <algorithm>

using namespace zk;
using backup::Form53;
using backup::FormMsgF57;
using backup::FormMsgF58;
using backup::FormMsgF61;
using messages::FormMsgF55;

namespace {

// Drives the backup window through simulated clicks, keys and mouse moves, and reads the marks in
// the database headers to tell which file ended up where. Before each test the product folder is
// completed and file i gets mark 100 + i, so a backup or restore shows as a changed run of
// seventeen marks. The tests open the window in menu mode or exit mode, press its buttons, and
// then check the message window that follows, the mouse pointer, which windows are still loaded
// and whether the program still runs. Several tests close a connection or unload a window before
// the next round, because both outlive a single click.
class BackupWindow : public test::BackupTest {
protected:
    // Runs after the base constructor has installed the files on the temporary drive. The missing
    // files are created first, since marking goes through a connection to an existing database.
    // Afterwards fakt.mdb carries 100 and lager.mdb, the last of the seventeen, 116.
    void SetUp() override
    {
        completeProductFolder();
        markProductFolder(100);
    }
    // Stricter than loaded(): a window can be loaded without being visible, and a message counts
    // as shown when it is both. A window that is not loaded gives false.
    bool shown(const std::string& name) const
    {
        forms::Form* f = app.findLoaded(name);
        return f && f->visible();
    }
};

// Without a full stop at the end. The restore reports its missing folder with a caption that has
// one, so the two texts cannot share a constant.
constexpr const char* kBackupMissingCaption = "Mapp för Backup saknas";
constexpr const char* kBackupMissingText =
    "Hittar inte mappen att ta backup till. Kontrollera att mappen inte är borttagen.";

// Six backups in a row, three in each mode, each from newly marked data, so that a folder filled
// with stale or foreign files cannot pass.
TEST_F(BackupWindow, BackupCopiesTheSeventeenFilesAndSaysSoInEachMode)
{
    struct Case {
        int folder;
        bool menuMode;
        const char* caption;
        const char* text;
    };
    // Two rules cross here: the caption ends in a full stop for folder 1 and not for the other
    // folders, in both modes, while the text depends on the mode alone.
    const Case cases[] = {
        {1, true, "Backupen är färdig.", "Backupen av era data är nu färdig."},
        {2, true, "Backupen är färdig", "Backupen av era data är nu färdig."},
        {5, true, "Backupen är färdig", "Backupen av era data är nu färdig."},
        {1, false, "Backupen är färdig.", "Backupen är färdig - programmet avslutas."},
        {3, false, "Backupen är färdig", "Backupen är färdig - programmet avslutas."},
        {4, false, "Backupen är färdig", "Backupen är färdig - programmet avslutas."},
    };
    int base = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.folder) + (c.menuMode ? " menu mode" : " exit mode"));
        // The base is raised before it is used: the first case marks the files 200 to 216, the
        // last 700 to 716. None of them repeats the 100 to 116 from SetUp or the marks of an
        // earlier case.
        markProductFolder(base += 100);   // a new state of the data each time
        auto& w = c.menuMode ? openInMenuMode() : openInExitMode();
        // Pointers recorded up to here, while the window was opened or in earlier rounds, are
        // dropped, so that the exact comparison below covers the click alone.
        pointerLog.pointers.clear();
        user.click(w.backupButton(c.folder));

        // Compares all seventeen marks in copy order. A file copied under the wrong name shows as
        // a number out of sequence, a file not copied as -1.
        EXPECT_EQ(folderMarks(c.folder), marksFrom(base));
        // Exactly one hourglass and one return to the default pointer: a pointer set per file
        // would fail here, as would an hourglass left standing.
        EXPECT_EQ(pointerLog.pointers, (std::vector<int>{forms::kPointerHourglass, forms::kPointerDefault}));
        ASSERT_TRUE(shown("FormMsgF57"));
        EXPECT_EQ(app.form<FormMsgF57>().caption(), c.caption);
        EXPECT_EQ(app.form<FormMsgF57>().Label7.caption(), c.text);
        EXPECT_EQ(loaded("Form53"), c.menuMode) << "exit mode closes the window after the backup";
        user.click(app.form<FormMsgF57>().Command2);
        EXPECT_FALSE(loaded("FormMsgF57"));
        // In menu mode the window is still loaded after the message is closed. It is unloaded so
        // that the next case opens a new one in its own mode.
        app.dispatch([&] { app.unload<Form53>(); });
    }
}

// In exit mode the program outlives its backup window: the finished message stands alone until the
// user closes it, and that closing ends the run.
TEST_F(BackupWindow, InExitModeClosingTheFinishedMessageEndsTheProgram)
{
    auto& w = openInExitMode();
    user.click(w.backupButton(3));
    ASSERT_FALSE(loaded("Form53"));
    // Checked between the two steps, so that a program ending as soon as the backup window closes
    // would be noticed, not just one that never ends.
    EXPECT_TRUE(app.running());
    user.press(forms::key::Return);   // the message has the focus
    EXPECT_FALSE(app.running());
}

TEST_F(BackupWindow, BackupIntoAMissingFolderCopiesNothingAndReportsTheFolder)
{
    std::filesystem::remove_all(drive.root() / "Tavrino_Backup" / "Backup3");
    // Menu mode comes first because closing the failure message in exit mode ends the program,
    // which the last line of the test relies on.
    for (bool menuMode : {true, false}) {
        SCOPED_TRACE(menuMode ? "menu mode" : "exit mode");
        auto& w = menuMode ? openInMenuMode() : openInExitMode();
        user.click(w.backupButton(3));
        ASSERT_TRUE(shown("FormMsgF55"));
        EXPECT_EQ(app.form<FormMsgF55>().caption(), kBackupMissingCaption);
        EXPECT_EQ(app.form<FormMsgF55>().Label7.caption(), kBackupMissingText);
        EXPECT_FALSE(loaded("FormMsgF57"));
        // The pointer must be back to default on the failure path too; otherwise the user would
        // face the message with an hourglass.
        EXPECT_EQ(pointerLog.pointers.back(), forms::kPointerDefault);
        // Exit mode closes the backup window after a failed backup as it does after a successful
        // one; menu mode keeps it, so the user can choose another folder.
        EXPECT_EQ(loaded("Form53"), menuMode);
        user.click(app.form<FormMsgF55>().Command2);
    }
    // Two attempts have been made by now, and neither may create the folder it was looking for.
    EXPECT_FALSE(std::filesystem::exists(drive.root() / "Tavrino_Backup" / "Backup3"));
    EXPECT_FALSE(app.running()) << "in exit mode the program ends with the failure message";
}

// The files are checked one by one in their order: of two missing files
// the one that comes first is named, and a whole backup holds the seventeen
// under their own spelling.
TEST_F(BackupWindow, TheFilesAreCopiedInTheirOrder)
{
    auto& w = openInMenuMode();
    const auto aside = drive.root() / "aside";
    std::filesystem::create_directory(aside);
    // Index 16, lager.mdb, is missing in every round, together with one file from 0 to 15. In the
    // round with missing = 3 both Kunde.mdb and lager.mdb are gone, and the message must name
    // Kunde.mdb. The bound missing + 1 < 17 keeps the two indexes apart, so no file is moved
    // twice.
    for (std::size_t missing = 0; missing + 1 < kFileCount; ++missing) {
        SCOPED_TRACE(test::kSeventeenFiles[missing]);
        for (std::size_t i : {missing, kFileCount - 1}) {
            // Marking has opened connections to these files. They are closed before the rename, so
            // that none stays tied to a file that has moved away.
            data::closeFile(product(i));
            std::filesystem::rename(product(i), aside / test::kSeventeenFiles[i]);
        }
        user.click(w.backupButton(4));
        // A missing data file has its own message window, FormMsgF54; FormMsgF55 is for a missing
        // backup folder.
        ASSERT_TRUE(shown("FormMsgF54"));
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(),
                  "Datafilen " + test::kSeventeenFiles[missing] + " saknas.");
        // Both files go back before the next round, so that exactly two are missing each time and
        // the product folder is whole for the final backup.
        for (std::size_t i : {missing, kFileCount - 1})
            std::filesystem::rename(aside / test::kSeventeenFiles[i], product(i));
        user.click(app.form<messages::FormMsgF54>().Command2);
    }
    // After sixteen refused attempts a complete backup into the same folder must succeed. Anything
    // stray the failed rounds had left there would appear as an extra name in the listing below.
    user.click(w.backupButton(4));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(drive.root() / "Tavrino_Backup" / "Backup4"))
        names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so both lists are sorted before they are compared.
    // The comparison is case-sensitive, which is what checks the spelling.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = test::kSeventeenFiles;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// The installation delivers all seventeen files from the first start (the
// edition folders' files through the drive mapping), so a first backup of a
// new installation copies every one of them and reports success.
TEST(BackupOfTheDeliveredInstallation, CopiesAllSeventeenFiles)
{
    // Stands outside the BackupWindow fixture on purpose of its check: completeProductFolder()
    // would create the very files whose delivery is in question.
    test::TempDrive drive;
    data::installIfMissing(drive.root());
    forms::Application app;
    forms::Driver user{app};
    app.dispatch([&] { app.show<Form53>().setMenuMode(); });
    user.click(app.form<Form53>().backupButton(1));
    const auto folder = drive.root() / "Tavrino_Backup" / "Backup1";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::vector<std::string> expected = test::kSeventeenFiles;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "every file under its own name, spelled as it is";
    // The success message alone would not rule out a failure message beside it, so both windows
    // are checked.
    EXPECT_TRUE(app.isLoaded<FormMsgF57>());
    EXPECT_FALSE(app.isLoaded<FormMsgF55>());
    // BackupTest closes the connections in its destructor; this test has to do it itself, while
    // the temporary drive still exists. Locals are destroyed in reverse order, so the drive goes
    // last.
    data::closeAll();
}

// The window tells the user to copy "these folders": it names them as the
// user finds them on the disk, not as drive C of the original machine.
TEST_F(BackupWindow, TheFoldersShownAreTheRealFolders)
{
    auto& w = openInMenuMode();
    // The label numbers do not follow the folder numbers: 7 is skipped, so folder 4 is shown in
    // Label8 and folder 5 in Label9.
    const forms::Label* rows[] = {&w.Label4, &w.Label5, &w.Label6, &w.Label8, &w.Label9};
    for (int folder = 1; folder <= 5; ++folder) {
        SCOPED_TRACE(folder);
        const std::filesystem::path real = drive.root() / "Tavrino_Backup" / ("Backup" + std::to_string(folder));
        // The expected path is normalised before the comparison, because the label shows the path
        // in that form and the texts are compared character by character.
        EXPECT_EQ(rows[folder - 1]->caption(), real.lexically_normal().string());
        // The caption is used as a path as it stands: a text that merely looks right but leads
        // nowhere fails here.
        EXPECT_TRUE(std::filesystem::is_directory(rows[folder - 1]->caption()));
    }
}

TEST_F(BackupWindow, RestoreAsksFirstAndNejChangesNothing)
{
    // Folder 2 holds 200 to 216 against 100 to 116 in the product folder, so a restore run in
    // spite of Nej would show in the marks.
    fillBackupFolder(2, 200);
    auto& w = openInMenuMode();
    // Key 0 stands for a click on the Nej button, Escape for the keyboard. Both rounds use the
    // same window, which also shows that a refused question can be asked again.
    for (int key : {0, forms::key::Escape}) {
        SCOPED_TRACE(key ? "Esc" : "Nej");
        user.click(w.restoreButton(2));
        // Label11 holds the number of the folder chosen for the restore. It is set by the click,
        // before the question is answered, and a refusal does not clear it.
        EXPECT_EQ(w.Label11.caption(), "2");
        ASSERT_TRUE(shown("FormMsgF61"));
        auto& question = app.form<FormMsgF61>();
        EXPECT_EQ(question.caption(), "Existerande data ersätts");
        EXPECT_EQ(question.Label7.caption(), "Existerande data ersätts nu med era Data i Backup 2.");
        EXPECT_EQ(question.Label1.caption(), "Vill du fortsätta ?");
        EXPECT_EQ(app.focused(), &question.Command1) << "the focus starts on Nej";
        if (key)
            user.press(key);
        else
            user.click(question.Command1);
        EXPECT_FALSE(loaded("FormMsgF61"));
        EXPECT_EQ(productMarks(), marksFrom(100));
        EXPECT_EQ(w.Label11.caption(), "2");
    }
}

// Choosing a second folder while the question is still open changes the question, and the answer
// then counts for the folder named in it.
TEST_F(BackupWindow, JaRestoresTheFolderChosenLastAndTheWindowStaysOpen)
{
    fillBackupFolder(1, 1000);
    fillBackupFolder(4, 4000);
    auto& w = openInMenuMode();
    user.click(w.restoreButton(4));
    // The question for Backup 4 is still open at this click. Had the first choice been kept, the
    // product files would end up with 4000 to 4016 in place of 1000 to 1016.
    user.click(w.restoreButton(1));
    auto& question = app.form<FormMsgF61>();
    EXPECT_EQ(question.Label7.caption(), "Existerande data ersätts nu med era Data i Backup 1.");
    pointerLog.pointers.clear();
    // Command2 is Ja; Command1, which has the focus when the question opens, is Nej.
    user.click(question.Command2);

    EXPECT_EQ(productMarks(), marksFrom(1000));
    EXPECT_EQ(pointerLog.pointers, (std::vector<int>{forms::kPointerHourglass, forms::kPointerDefault}));
    EXPECT_FALSE(loaded("FormMsgF61"));
    // The restore reports through the same window as the backup, with caption and text replaced.
    ASSERT_TRUE(shown("FormMsgF57"));
    EXPECT_EQ(app.form<FormMsgF57>().caption(), "Återupprättningen är klar");
    EXPECT_EQ(app.form<FormMsgF57>().Label7.caption(), "Återupprättningen av dina data är klar.");
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(folderMarks(1), marksFrom(1000)) << "the backup itself is left as it was";
}

// The windows keep their connections to the files: after a restore they
// read the restored files, and the files are whole.
TEST_F(BackupWindow, WindowsThatHoldTheFilesOpenReadTheRestoredFiles)
{
    fillBackupFolder(3, 300);
    // Both connections are opened before the restore and used again after it without being
    // reopened, as a window holding its data would do.
    auto invoices = data::openWindowsPath("c:\\Tavrino\\fakt.mdb");
    // A path in another folder and another spelling, which the drive mapping leads to the
    // lager.mdb of the product folder. That is why this connection is expected to see the restored
    // mark too.
    auto stock = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");
    // Reading the old mark first proves that the connection was in use before the restore, so the
    // 300 below cannot come from a first read.
    ASSERT_EQ(invoices->query("PRAGMA application_id")[0][0], data::Value(std::int64_t{100}));
    auto& w = openInMenuMode();
    user.click(w.restoreButton(3));
    user.click(app.form<FormMsgF61>().Command2);

    EXPECT_EQ(invoices->query("PRAGMA application_id")[0][0], data::Value(std::int64_t{300}));
    // File i of the folder is marked 300 + i, and lager.mdb has index 16, hence 316.
    EXPECT_EQ(stock->query("PRAGMA application_id")[0][0], data::Value(std::int64_t{316})) << "lager.mdb is file 17";
    // A mark shows only that the header was replaced. The integrity check goes through the whole
    // database and answers with the single value "ok" when it finds nothing wrong.
    for (std::size_t i = 0; i < kFileCount; ++i)
        EXPECT_EQ(data::open(product(i))->query("PRAGMA integrity_check")[0][0], data::Value(std::string("ok")))
            << test::kSeventeenFiles[i];
}

TEST_F(BackupWindow, RestoreFromAMissingFolderChangesNothingAndReportsTheFolder)
{
    std::filesystem::remove_all(drive.root() / "Tavrino_Backup" / "Backup5");
    auto& w = openInMenuMode();
    user.click(w.restoreButton(5));
    // The question comes up although the folder is gone; the failure is reported after the user
    // has answered Ja.
    user.click(app.form<FormMsgF61>().Command2);
    EXPECT_EQ(productMarks(), marksFrom(100));
    // The failed restore closes its question and shows no finished message, leaving the report as
    // the one answer to the click.
    EXPECT_FALSE(loaded("FormMsgF61"));
    EXPECT_FALSE(loaded("FormMsgF57"));
    ASSERT_TRUE(shown("FormMsgF55"));
    EXPECT_EQ(app.form<FormMsgF55>().caption(), "Mapp för Backup saknas.");
    EXPECT_EQ(app.form<FormMsgF55>().Label7.caption(),
              "Hittar inte mappen med backupen. Kontrollera att mappen inte är borttagen.");
    EXPECT_EQ(pointerLog.pointers.back(), forms::kPointerDefault);
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(std::filesystem::exists(drive.root() / "Tavrino_Backup" / "Backup5"));
}

TEST_F(BackupWindow, AvslutaClosesTheWindowAndTheSettingsWithoutACopy)
{
    // The settings window is loaded first, so that its absence after Avsluta means it was closed
    // and not that it was never there.
    app.dispatch([&] { app.load<settings::Form6>(); });
    auto& w = openInExitMode();
    user.click(w.Command4);
    EXPECT_FALSE(loaded("Form53"));
    EXPECT_FALSE(loaded("Form6"));
    EXPECT_FALSE(app.running());
    // markOf() gives -1 for a file that does not exist, so seventeen times -1 means an empty row
    // of copies in each backup folder.
    for (int folder = 1; folder <= backup::kBackupFolderCount; ++folder)
        EXPECT_EQ(folderMarks(folder), std::vector<int>(kFileCount, -1)) << folder;
}

TEST_F(BackupWindow, TillbakaShowsTheMainMenuAndTakesAnOpenQuestionAlong)
{
    auto& w = openInMenuMode();
    user.click(w.restoreButton(3));
    // The question has the focus after the restore button. Without this step Escape would go to
    // the question and mean Nej, and the backup window would stay open.
    user.activate(w);
    user.press(forms::key::Escape);   // Esc is "Tillbaka"
    EXPECT_FALSE(loaded("Form53"));
    EXPECT_FALSE(loaded("FormMsgF61")) << "a question without its backup window has no folder";
    EXPECT_TRUE(shown("Form9"));
    EXPECT_EQ(productMarks(), marksFrom(100));
}

TEST_F(BackupWindow, EachModeShowsItsOwnControls)
{
    auto& menu = openInMenuMode();
    std::vector<forms::Control*> restoreAndBack = {&menu.Command1, &menu.Command6, &menu.Command8, &menu.Command10,
                                                   &menu.Command12, &menu.Command2};
    std::vector<forms::Control*> exitOnly = {&menu.Label1, &menu.Label2, &menu.Command4};
    // The two lists are checked in both modes with opposite expectations, so a control that
    // ignores the mode fails in one of them.
    for (forms::Control* c : restoreAndBack)
        EXPECT_TRUE(c->visible()) << c->name();
    for (forms::Control* c : exitOnly)
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(menu.isMenuMode());
    EXPECT_EQ(app.focused(), &menu.Command3) << "the focus starts on Backup 1";
    // The mode is set on the opened window, so the menu mode window is unloaded first and the exit
    // mode starts from a new one.
    app.dispatch([&] { app.unload<Form53>(); });

    auto& exit = openInExitMode();
    for (forms::Control* c : std::vector<forms::Control*>{&exit.Command1, &exit.Command6, &exit.Command8,
                                                          &exit.Command10, &exit.Command12, &exit.Command2})
        EXPECT_FALSE(c->visible()) << c->name();
    for (forms::Control* c : std::vector<forms::Control*>{&exit.Label1, &exit.Label2, &exit.Command4, &exit.Label10})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_FALSE(exit.Label11.visible());
    EXPECT_FALSE(exit.isMenuMode());
    user.press(forms::key::Escape);   // the cancel button is hidden
    EXPECT_TRUE(exit.visible());

    std::vector<std::string> order;
    for (forms::Control* c : exit.tabOrder())
        order.push_back(c->name());
    // The five backup buttons in folder order, then Avsluta. The hidden restore buttons and
    // Tillbaka must not appear, or the Tab key would stop on controls nobody can see.
    EXPECT_EQ(order, (std::vector<std::string>{"Command3", "Command7", "Command9", "Command11", "Command13",
                                               "Command4"}));
}

TEST_F(BackupWindow, HoverHelpShowsOnlyWhileTheOpenerShowedTheBox)
{
    auto& w = openInMenuMode();
    // Before the opener has shown the help box, hovering over a button neither shows it nor fills
    // in its text.
    user.mouseMove(w.Command3);
    EXPECT_FALSE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(), "");

    app.dispatch([&] { w.showOpeningHelp("Ni kan spara säkerhetskopiorna ..."); });
    // Label7 has no help of its own, so moving over it leaves the opener's text standing.
    user.mouseMove(w.Label7);
    EXPECT_TRUE(w.Text41.visible()) << "the opener's text stays until a button's help replaces it";
    struct Case {
        forms::Control* button;
        const char* help;
    };
    // Samples of each kind: backup buttons for folders 1 and 5, restore buttons for 2 and 5, and
    // Tillbaka. The folder number in the text must follow the button.
    const Case cases[] = {
        {&w.Command3,
         "Den gamla Backup 1 kommer nu överskrivas med ny backup. Om du vill ha en kopia av den gamla backupen, "
         "kopiera den först till ett USB minne."},
        {&w.Command13,
         "Den gamla Backup 5 kommer nu överskrivas med ny backup. Om du vill ha en kopia av den gamla backupen, "
         "kopiera den först till ett USB minne."},
        {&w.Command6, "Existerande data ersätts nu med era Data i Backup 2."},
        {&w.Command12, "Existerande data ersätts nu med era Data i Backup 5."},
        {&w.Command2, "Klicka här för att gå tillbaka."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->name());
        user.mouseMove(*c.button);
        EXPECT_EQ(w.Text41.text(), c.help);
        // The box stands in the same place for each of these buttons; it does not follow the
        // mouse.
        EXPECT_EQ(w.Text41.left(), 5450);
        EXPECT_EQ(w.Text41.top(), 5550);
    }
    // A button's help goes when the mouse leaves the button; the next
    // button shows its own again.
    user.mouseMove(w.Command4);
    EXPECT_FALSE(w.Text41.visible());
    user.mouseMove(w.Label7);
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible());
    // Hiding the help when the mouse leaves is not the same as never having shown the box: once
    // the opener has shown it, the next button brings it back.
    user.mouseMove(w.Command2);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(), "Klicka här för att gå tillbaka.");
}

TEST_F(BackupWindow, WindowsSitInTheMiddleOfAScreenWiderThan11000Twips)
{
    struct Case {
        const char* name;
        int aboveMiddle;
    };
    // The three message windows stand 250 twips above the middle, the backup window exactly in it.
    const Case cases[] = {{"Form53", 0}, {"FormMsgF57", 250}, {"FormMsgF58", 250}, {"FormMsgF61", 250}};
    // The window type is a template argument and cannot be picked by a name at run time, so each
    // name is led to its type here. Asking for the form loads it, which is when it takes its
    // place.
    auto load = [&](const std::string& name) -> forms::Form& {
        if (name == "Form53") return app.form<Form53>();
        if (name == "FormMsgF57") return app.form<FormMsgF57>();
        if (name == "FormMsgF58") return app.form<FormMsgF58>();
        return app.form<FormMsgF61>();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 11000 is the boundary itself: a screen of exactly that width is not wider, and the
        // window stays at 0, 0.
        for (int screenWidth : {11000, 20000}) {
            app.screen().width = screenWidth;
            app.screen().height = 12000;
            forms::Form* f = nullptr;
            app.dispatch([&] { f = &load(c.name); });
            if (screenWidth == 11000) {
                EXPECT_EQ(f->left(), 0);
                EXPECT_EQ(f->top(), 0);
            } else {
                // For a window 6000 wide and 3000 high the left edge is (20000 - 6000) / 2 = 7000.
                // The top is (12000 - 3000) / 2 = 4500, or 4250 for a message window.
                EXPECT_EQ(f->left(), (20000 - f->width()) / 2);
                EXPECT_EQ(f->top(), (12000 - f->height()) / 2 - c.aboveMiddle);
            }
            // Unloaded so that the next round loads the window again and places it for the new
            // screen width.
            app.dispatch([&] { app.unloadByName(c.name); });
        }
    }
}

// Here the messages are shown directly, with no backup behind them, so they carry the texts of
// their design and not those the backup window writes into them.
TEST_F(BackupWindow, FinishedMessagesKeepTheirDesignTextsAndCloseWithEnterOrEsc)
{
    for (int key : {forms::key::Return, forms::key::Escape}) {
        app.dispatch([&] { app.show<FormMsgF57>(); });
        auto& done = app.form<FormMsgF57>();
        EXPECT_EQ(done.caption(), "Backupen är färdig");
        EXPECT_EQ(done.Label7.caption(), "Backupen är färdig. Programmet avslutas.");
        user.press(key);
        EXPECT_FALSE(loaded("FormMsgF57")) << key;
    }
    app.dispatch([&] { app.show<FormMsgF58>(); });
    EXPECT_EQ(app.form<FormMsgF58>().caption(), "Backupen är färdig");
    EXPECT_EQ(app.form<FormMsgF58>().Label7.caption(), "Backupen är nu färdig");
    user.press(forms::key::Escape);
    EXPECT_FALSE(loaded("FormMsgF58"));
}

} // namespace
