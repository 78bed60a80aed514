// The real Qt front end, offscreen: the program's start on a fresh drive C,
// and a small window driven through real widgets, keys and clicks.
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "platform/forms/application.h"
#include "qt_test_app.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using zk::gui::FormWindow;
using zk::gui::FrontEnd;
using zk::gui::Program;
using namespace zk::test;

namespace {

// The tests find the program's top windows by these captions. A stale caption would let a check
// that a window is absent pass for nothing, so the first test also checks that both windows do
// appear.
const QString kTermsTitle = QStringLiteral("Välkommen till Tavrino");
const QString kStockTitle = QStringLiteral("ZK Zazid Erudiziduze");

} // namespace

// Two programs run one after the other on the same drive. The first installs and gets its Yes, and
// the second must find both on disk and go straight to the stock window.
TEST(Program, FirstStartShowsTheTermsAndYesOpensTheStockWindowForGood)
{
    test::qtTestApp();
    test::TempDrive drive;      // the root does not exist yet
    {
        // The block ends the first program before the second one starts. If its stock window were
        // still up, the last check of the test would pass without the second program showing
        // anything.
        Program program(drive.root());
        EXPECT_TRUE(program.installed());
        ASSERT_TRUE(program.start());
        QWidget* terms = shownWindow(kTermsTitle);
        ASSERT_NE(terms, nullptr);
        EXPECT_EQ(shownWindow(kStockTitle), nullptr);
        // Page Down scrolls the agreement, through the model.
        auto* agreement = static_cast<forms::TextBox*>(
            program.application().findLoaded("sikkerhet_form")->control("Text2"));
        // The key goes to the window and not to the agreement box, and the result is read from the
        // model's scroll line and not from a widget.
        QTest::keyClick(terms, Qt::Key_PageDown);
        EXPECT_GT(agreement->scrollLine(), 0);
        auto* yes = childWithText<QPushButton>(terms, QStringLiteral("Ja"));
        ASSERT_NE(yes, nullptr);

        QTest::mouseClick(yes, Qt::LeftButton);

        EXPECT_EQ(shownWindow(kTermsTitle), nullptr);
        EXPECT_NE(shownWindow(kStockTitle), nullptr);
        // Only the first character is compared, so the rest of control.cfg may change without
        // breaking this test.
        EXPECT_EQ(fileText(drive.root() / "ZK_Lager" / "control.cfg").substr(0, 1), "1");
        EXPECT_FALSE(program.frontEnd().ended());
    }
    // Delivers what the ended program left queued in Qt before its window is looked for.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownWindow(kStockTitle), nullptr);

    // The folder is now there from the first run, so nothing is installed. installed() has its
    // answer before start() is called.
    Program next(drive.root());
    EXPECT_FALSE(next.installed());
    ASSERT_TRUE(next.start());
    EXPECT_EQ(shownWindow(kTermsTitle), nullptr);
    EXPECT_NE(shownWindow(kStockTitle), nullptr);
}

TEST(Program, NoEndsTheProgram)
{
    test::qtTestApp();
    test::TempDrive drive;
    Program program(drive.root());
    ASSERT_TRUE(program.start());
    QWidget* terms = shownWindow(kTermsTitle);
    ASSERT_NE(terms, nullptr);
    QTest::mouseClick(childWithText<QPushButton>(terms, QStringLiteral("Nej")), Qt::LeftButton);
    // No has to stop both sides: the front end that holds the windows and the application model
    // behind it.
    EXPECT_TRUE(program.frontEnd().ended());
    EXPECT_FALSE(program.application().running());
    EXPECT_EQ(shownWindow(kTermsTitle), nullptr);
}

TEST(Program, ADriveThatCannotBeWrittenIsNamedInSwedishAndTheProgramEnds)
{
    test::qtTestApp();
    test::TempDrive drive;
    // The root itself becomes a plain file, so the folder "c" below it can't be created whatever
    // rights the user running the test has.
    putFile(drive.root(), "a file, where the drive's folder should be made");
    Program program(drive.root() / "c");
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    // The scripted dialogs must be in place before start(), which reports the failure through
    // them; the message can then be read back from the list.
    program.application().setDialogs(dialogs);
    EXPECT_FALSE(program.start());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Mappen " + (drive.root() / "c").string() +
                                               " kan inte skapas eller skrivas. Kontrollera att disken inte är full "
                                               "och att du har rätt att skriva i mappen.");
    EXPECT_FALSE(program.application().running());
    EXPECT_EQ(shownWindow(kTermsTitle), nullptr);
}

// The folder may follow the option as its own argument or after an equals sign. Without the option
// the default root is used, while an option lacking its value or an unknown one gives no result.
TEST(Program, CommandLineChoosesDriveC)
{
    QString error;
    auto given = gui::parseArguments({"zk", "--drive-c", "/tmp/c"}, &error);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->driveC, std::filesystem::path("/tmp/c"));
    auto joined = gui::parseArguments({"zk", "--drive-c=/tmp/d"}, &error);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->driveC, std::filesystem::path("/tmp/d"));
    auto none = gui::parseArguments({"zk"}, &error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->driveC, sys::DriveC::defaultRoot());
    EXPECT_FALSE(gui::parseArguments({"zk", "--drive-c"}, &error));
    EXPECT_FALSE(gui::parseArguments({"zk", "--other"}, &error));
}

// ------------------------------------------------------------- a window

namespace {

// A small form with one control for each behaviour under test. Measures are in model units, 15 to
// a pixel, so the 4000 by 2000 client area is about 266 by 133 pixels. Handlers write to log,
// which the tests read to see what ran and in what order.
class Entry : public forms::Form {
public:
    explicit Entry(forms::Application& a) : Form(a, "Entry")
    {
        setCaption("Entry");
        setClientSize(4000, 2000);
        Text1.move(100, 100, 2000, 300);
        Text1.setTabIndex(0);
        // A digit filter as the business windows have: digits are refused.
        Text1.KeyPress.set([](int& ascii) {
            // Setting the code to 0 drops the key; other characters pass unchanged.
            if (ascii >= '0' && ascii <= '9')
                ascii = 0;
        });
        Label1.move(100, 500, 2000, 300);
        Label1.MouseMove.set([this](int, int, double, double) { log.push_back("Label1.MouseMove"); });
        Ok.move(100, 1000, 1000, 400);
        Ok.setCaption("OK");
        Ok.setDefault(true);
        Ok.setTabIndex(1);
        Ok.Click.set([this] { log.push_back("Ok.Click:" + Text1.text()); });
        Back.move(1200, 1000, 1000, 400);
        Back.setCaption("Tillbaka");
        Back.setCancel(true);
        Back.setTabIndex(2);
        Back.Click.set([this] { unload(); });
        Memo.move(100, 1500, 3000, 400);
        // Being multi-line, this box is shown as a QPlainTextEdit, which leaves Text1 as the only
        // QLineEdit for the fixture to find.
        Memo.setMultiLine(true);
        Memo.setTabIndex(3);
    }
    forms::TextBox Text1{*this, "Text1"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Ok{*this, "Ok"};
    forms::CommandButton Back{*this, "Back"};
    forms::TextBox Memo{*this, "Memo"};
    std::vector<std::string> log;
};

// Shows an Entry through the front end and keeps its window and line edit for the tests. Member
// order matters: the Qt application comes first, and app precedes frontEnd, which is built on it
// and so is destroyed before it. The two pointers own nothing and must not be used once the form
// is unloaded.
class EntryWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.dispatch([&] { app.show<Entry>(); });
        window = frontEnd.windowFor(entry());
        ASSERT_NE(window, nullptr);
        lineEdit = window->findChild<QLineEdit*>();
        ASSERT_NE(lineEdit, nullptr);
    }
    // After an unload this gives an instance that has no window until it is shown again.
    Entry& entry() { return app.form<Entry>(); }

    QApplication& qt = test::qtTestApp();    // before any widget
    forms::Application app;
    FrontEnd frontEnd{app};
    FormWindow* window = nullptr;
    QLineEdit* lineEdit = nullptr;
};

} // namespace

TEST_F(EntryWindow, TypedKeysGoThroughTheWindowsKeyFilter)
{
    // The two digits are refused and "abå" is left. Model and widget are both compared, since a
    // filter that reached just one of them would let them drift apart.
    QTest::keyClicks(lineEdit, QStringLiteral("a1b2å"));
    EXPECT_EQ(entry().Text1.text(), "ab\u00e5");
    EXPECT_EQ(lineEdit->text(), QStringLiteral("abå"));
    QTest::keyClick(lineEdit, Qt::Key_Backspace);
    EXPECT_EQ(entry().Text1.text(), "ab");
    EXPECT_EQ(lineEdit->text(), QStringLiteral("ab"));
    EXPECT_EQ(lineEdit->cursorPosition(), 2);
}

TEST_F(EntryWindow, ModelChangesShowAtOnce)
{
    entry().Label1.setCaption("Ange antal");
    auto* label = childWithText<QLabel>(window, QStringLiteral("Ange antal"));
    ASSERT_NE(label, nullptr);
    // Text set by program code doesn't pass the KeyPress filter, so these digits stay.
    entry().Text1.setText("12");
    entry().Text1.setSelStart(1);
    EXPECT_EQ(lineEdit->text(), QStringLiteral("12"));
    EXPECT_EQ(lineEdit->cursorPosition(), 1);
    entry().Ok.setVisible(false);
    // The hidden button is still a child of the window and can be found; isVisibleTo asks about
    // the button's own state relative to the window.
    EXPECT_FALSE(childWithText<QPushButton>(window, QStringLiteral("OK"))->isVisibleTo(window));
}

TEST_F(EntryWindow, MultiLineBoxShowsTheModelsLinesCaretAndSelection)
{
    auto* memo = window->findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    entry().Memo.setText("Rad 1\r\nRad 2");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Rad 1\nRad 2"));
    // The model counts CR LF as two characters and Qt counts the line break as one. The second
    // line therefore starts at 5 + 2 = 7 in the model and at 5 + 1 = 6 in the widget.
    entry().Memo.setSelStart(7);        // after the CR LF
    EXPECT_EQ(memo->textCursor().position(), 6);

    // The user clicks into the box, selects "Rad" of the second line and types.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    EXPECT_EQ(app.focused(), &entry().Memo);
    QTextCursor selection(memo->document());
    selection.setPosition(6);
    // Widget positions 6 to 9 cover "Rad". The model must report start 7, one more for the CR, and
    // the same length 3.
    selection.setPosition(9, QTextCursor::KeepAnchor);
    memo->setTextCursor(selection);
    EXPECT_EQ(entry().Memo.selStart(), 7);
    EXPECT_EQ(entry().Memo.selLength(), 3);
    QTest::keyClicks(memo, QStringLiteral("Linje"));
    EXPECT_EQ(entry().Memo.text(), "Rad 1\r\nLinje 2");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Rad 1\nLinje 2"));
}

// A box shows its selection only while it has the focus: when the focus has
// moved on, the selection the window keeps in it is not painted.
TEST_F(EntryWindow, ABoxShowsItsSelectionOnlyWithTheFocus)
{
    // The selection is hidden by painting the highlight in the box's base colour. The palette is
    // compared because the selection itself is still there when it isn't seen.
    auto shownSelection = [&] {
        const QPalette pal = lineEdit->palette();
        return pal.color(QPalette::Active, QPalette::Highlight) != pal.color(QPalette::Active, QPalette::Base);
    };
    window->activateWindow();
    // A widget has the keyboard focus only while its window is active, so the focus checks below
    // depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(lineEdit, Qt::LeftButton);
    ASSERT_TRUE(lineEdit->hasFocus());
    entry().Text1.setText("Soffa");
    entry().Text1.setSelLength(5);
    EXPECT_EQ(lineEdit->selectedText(), QStringLiteral("Soffa"));
    EXPECT_TRUE(shownSelection());

    // The selection is set after the focus has moved to Ok, so the box must keep it without
    // showing it.
    app.dispatch([&] {
        entry().Ok.setFocus();
        entry().Text1.setSelStart(0);
        entry().Text1.setSelLength(5);
    });
    ASSERT_FALSE(lineEdit->hasFocus());
    EXPECT_EQ(entry().Text1.selLength(), 5) << "the window keeps the selection";
    EXPECT_FALSE(shownSelection());

    QTest::mouseClick(lineEdit, Qt::LeftButton);
    EXPECT_TRUE(shownSelection());
}

TEST_F(EntryWindow, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    QTest::keyClicks(lineEdit, QStringLiteral("x"));
    // The focus is still in Text1, yet Return runs Ok.Click, which logs the text typed so far.
    QTest::keyClick(lineEdit, Qt::Key_Return);
    ASSERT_EQ(entry().log.size(), 1u);
    EXPECT_EQ(entry().log[0], "Ok.Click:x");
    QTest::keyClick(lineEdit, Qt::Key_Escape);
    // Esc runs Back.Click, which unloads the form. It was the only one open, so the front end ends
    // too.
    EXPECT_FALSE(app.isLoaded<Entry>());
    EXPECT_EQ(frontEnd.windowFor(entry()), nullptr);
    EXPECT_TRUE(frontEnd.ended());
}

TEST_F(EntryWindow, MouseMovesReachTheControlUnderThePointer)
{
    QWidget* label = window->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    moveMouseOver(label);
    // Exactly one entry: a single move must not be reported twice.
    ASSERT_EQ(entry().log.size(), 1u);
    EXPECT_EQ(entry().log[0], "Label1.MouseMove");
}

TEST_F(EntryWindow, APressOnTheBackgroundIsTheWindowsMouseDown)
{
    std::vector<int> buttons;
    entry().MouseDown.set([&](int button, int, double, double) { buttons.push_back(button); });
    // Pixel (250, 10) is 3750, 150 in model units: inside the client area but right of Text1,
    // which ends at 2100, so no control takes the press.
    QTest::mousePress(window->clientArea(), Qt::RightButton, Qt::NoModifier, QPoint(250, 10));
    QTest::mousePress(window->clientArea(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 10));
    // The model numbers the left button 1 and the right button 2, listed here in the order
    // pressed.
    EXPECT_EQ(buttons, (std::vector<int>{2, 1}));
}

TEST_F(EntryWindow, TheUsersMovesAndSizesOfTheWindowReachTheModel)
{
    // The model's width and height include the frame, while resize() sets the area inside it. The
    // difference is taken before the resize and added back in the checks.
    const int frameWidth = entry().width() - entry().scaleWidth();
    const int frameHeight = entry().height() - entry().scaleHeight();
    window->move(40, 30);
    window->resize(300, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(entry().left(), 40 * 15);
    EXPECT_EQ(entry().top(), 30 * 15);
    EXPECT_EQ(entry().width(), 300 * 15 + frameWidth);
    EXPECT_EQ(entry().height(), 150 * 15 + frameHeight);

    // What the program sets stays as it set it, though the screen shows it
    // to the nearest pixel.
    entry().move(1007, 998);
    entry().setWidth(5003);
    QCoreApplication::processEvents();
    // 1007 / 15 is 67.1 and 998 / 15 is 66.5, so both round to pixel 67. Converting back would
    // give 1005, so the move event this causes must not overwrite the model's own figures.
    EXPECT_EQ(window->pos(), QPoint(67, 67));
    EXPECT_EQ(entry().left(), 1007);
    EXPECT_EQ(entry().top(), 998);
    EXPECT_EQ(entry().width(), 5003);
}

TEST_F(EntryWindow, TheTitleBarCloseIsTheModelsToDecide)
{
    window->close();
    EXPECT_FALSE(app.isLoaded<Entry>());
    EXPECT_TRUE(frontEnd.ended());
    entry().controlBox = false;     // a fresh instance without a close box
    app.dispatch([&] { entry().show(); });
    FormWindow* again = frontEnd.windowFor(entry());
    ASSERT_NE(again, nullptr);
    // With controlBox off the same close() is refused, and the form stays loaded and visible.
    again->close();
    EXPECT_TRUE(app.isLoaded<Entry>());
    EXPECT_TRUE(again->isVisible());
}
