// Hover help: shown only while the help setting is on, placed and filled
// at every move, gone when the mouse leaves its control or moves over the
// background, and never in the way of the user's clicks, keys and focus.
#include "common/help_box.h"
#include "messages/stand_ins.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

using namespace zk;

namespace {

// Command1, Text4 and Text30 have help texts, Text14 has none, and the background and Label1 are
// registered to hide the box. The order of the members matters: help is built from Text41 and must
// stay declared below it. The constructor body can use them all because members are made before it
// runs.
class HelpWindow : public forms::Form {
public:
    explicit HelpWindow(forms::Application& app) : Form(app, "HelpWindow")
    {
        // Each area gives left, top, width and height of the box, so this one puts it at 6320, 90
        // with a size of 5300 by 930.
        help.add(Command1, {6320, 90, 5300, 930}, "Klicka här (Fakturor) för att skapa en ny faktura.");
        help.add(Text4, {4000, 4650, 5300, 1200}, "Här anger du den momssats som du använder mest.");
        help.add(Text30, {4000, 4350, 5300, 1500}, "Här kan du justera höjden på fakturautskriften.");
        help.hideOver(*this);
        help.hideOver(Label1);
    }
    forms::CommandButton Command1{*this, "Command1"};
    forms::TextBox Text4{*this, "Text4"};
    forms::TextBox Text30{*this, "Text30"};
    forms::TextBox Text14{*this, "Text14"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text41{*this, "Text41"};
    // Read through the lambda below whenever help asks, so a test can switch help on or off
    // between two moves.
    std::string setting = "Ja";
    common::HoverHelp help{Text41, [this] { return setting == "Ja"; }};
};

class HoverHelp : public test::WindowsTest {
protected:
    // The base class is built first, so app is ready for this initializer, and each test body
    // starts with the window already shown.
    HelpWindow& w = app.show<HelpWindow>();
};

} // namespace

TEST_F(HoverHelp, TheBoxIsHiddenAndStyledAtLoad)
{
    // HelpWindow sets nothing on Text41 itself, so the state checked here comes from HoverHelp
    // taking the box over.
    EXPECT_FALSE(w.Text41.visible());
    EXPECT_TRUE(w.Text41.multiLine());
    EXPECT_EQ(w.Text41.backColor(), forms::rgb(168, 190, 255));
    EXPECT_EQ(w.Text41.foreColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(w.Text41.font().name, "Arial");
    EXPECT_EQ(w.Text41.font().size, 9.75);
}

TEST_F(HoverHelp, ShownOnlyForExactlyJa)
{
    for (const char* setting : {"ja", "JA", " Ja", "Nei", ""}) {
        SCOPED_TRACE(setting);
        w.setting = setting;
        user.mouseMove(w.Command1);
        EXPECT_FALSE(w.Text41.visible());
    }
    w.setting = "Ja";
    // The mouse is already on Command1 from the loop, so the setting must be read again on a move
    // within the same control, not just on entering it.
    user.mouseMove(w.Command1);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.left(), 6320);
    EXPECT_EQ(w.Text41.top(), 90);
    EXPECT_EQ(w.Text41.width(), 5300);
    EXPECT_EQ(w.Text41.height(), 930);
    EXPECT_EQ(w.Text41.text(), "Klicka här (Fakturor) för att skapa en ny faktura.");
}

TEST_F(HoverHelp, MovingOnReplacesAndTheBackgroundHides)
{
    user.mouseMove(w.Text4);
    user.mouseMove(w.Text30);
    EXPECT_EQ(w.Text41.top(), 4350);
    EXPECT_EQ(w.Text41.height(), 1500);
    EXPECT_EQ(w.Text41.text(), "Här kan du justera höjden på fakturautskriften.");
    // Text14 has neither a help text nor a hideOver, so it is the leaving of Text30 that hides the
    // box.
    user.mouseMove(w.Text14);
    EXPECT_FALSE(w.Text41.visible()) << "leaving the control hides its text";
    user.mouseMove(w.Text4);
    user.mouseMove(w.Label1);
    EXPECT_FALSE(w.Text41.visible());
    user.mouseMove(w.Text4);
    w.setting = "Nei";
    user.mouseMove(w.Text30);
    EXPECT_FALSE(w.Text41.visible()) << "help switched off: the text went with its control, none came";
    // The box still has the 4650 of Text4; a top of 4350 would mean that Text30's help was filled
    // in although the setting was off.
    EXPECT_EQ(w.Text41.top(), 4650);
    user.mouseMove(w.Text4);
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible()) << "the background hides whatever the setting";
}

// The box lies over other controls: a click, a key or Tab never reach it;
// they go to the controls as if it were not there.
TEST_F(HoverHelp, TheBoxTakesNoClickKeyOrFocus)
{
    user.type(w.Text4, "21");
    user.mouseMove(w.Command1);
    ASSERT_TRUE(w.Text41.visible());
    user.click(w.Text41);
    // Text4 keeps the focus through the click, so the 9 aimed at the box lands behind its "21" and
    // makes "219".
    user.type(w.Text41, "9");
    EXPECT_EQ(app.focused(), &w.Text4);
    EXPECT_EQ(w.Text4.text(), "219");
    EXPECT_EQ(w.Text41.text(), "Klicka här (Fakturor) för att skapa en ny faktura.");
    // Eight presses are more than the window's six controls, so the focus would come round to the
    // box if Tab could reach it.
    for (int i = 0; i < 8; ++i) {
        user.press(forms::key::Tab);
        EXPECT_NE(app.focused(), &w.Text41);
    }
}

// A text shown as a window opens, not for a control under the mouse, stays
// until the background hides it.
TEST_F(HoverHelp, AnOpeningTextStaysUntilTheBackgroundHidesIt)
{
    user.mouseMove(w.Text14);
    app.dispatch([&] { w.help.show({100, 100, 3000, 900}, "Välkommen."); });
    user.mouseMove(w.Command1);
    user.mouseMove(w.Text14);
    EXPECT_FALSE(w.Text41.visible()) << "replaced by the button's text, which went with it";
    app.dispatch([&] { w.help.show({100, 100, 3000, 900}, "Välkommen."); });
    // The opening text belongs to no control, so a move over Text14 has nothing to take away.
    user.mouseMove(w.Text14);
    EXPECT_TRUE(w.Text41.visible());
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible());
}

namespace {

// A window that uses the suite's own switch, the current company's res1.
class CompanyHelpWindow : public forms::Form {
public:
    explicit CompanyHelpWindow(forms::Application& app) : Form(app, "CompanyHelpWindow")
    {
        help.add(Command1, {1800, 1910, 4000, 1100}, "Här uppdaterar du lagret.");
    }
    forms::CommandButton Command1{*this, "Command1"};
    forms::TextBox Text41{*this, "Text41"};
    // With no second argument HoverHelp uses its built-in switch instead of a lambda from the
    // window.
    common::HoverHelp help{Text41};
};

class CompanyHelp : public test::WindowsTest {
protected:
    CompanyHelp() { data::installIfMissing(drive.root()); }
    // The databases are closed here because the destructor body runs before the drive member,
    // which holds their files, is destroyed.
    ~CompanyHelp() override { data::closeAll(); }
    test::TempDrive drive;
};

} // namespace

TEST_F(CompanyHelp, TheSwitchIsTheCurrentCompanysRes1)
{
    auto& w = app.show<CompanyHelpWindow>();
    // Checked before the first move, so that the load seen afterwards can only come from reading
    // the setting.
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    user.mouseMove(w.Command1);
    EXPECT_TRUE(app.isLoaded<settings::Form6>()) << "reading the setting loads the settings window";
    EXPECT_FALSE(app.form<settings::Form6>().visible());

    for (const char* res1 : {"ja", "JA", "Nei", "", "Ja"}) {
        SCOPED_TRACE(res1);
        app.form<settings::Form6>().Text34.setText(res1);
        // Hiding first makes the result depend on this move alone, not on a text left from an
        // earlier round.
        w.help.hide();
        user.mouseMove(w.Command1);
        EXPECT_EQ(w.Text41.visible(), std::string(res1) == "Ja");
    }
    EXPECT_EQ(w.Text41.text(), "Här uppdaterar du lagret.");
}
