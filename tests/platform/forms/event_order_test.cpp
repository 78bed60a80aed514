// The order of events as windows rely on it: focus before click, the key
// sequence, Enter and Esc, changes made by code.
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zk::forms;

namespace {

// Lets a window write its events into a log, in the order they arrive, and compares that log with
// the expected one. The fixture shows the window, delivers the focus events still waiting and
// empties the log, so its tests start with the focus in Text1 and nothing recorded. Driver acts as
// the user; direct calls and app.dispatch stand for the program's own code. Inside a dispatch the
// focus moves at once, but its events wait until the dispatched code has returned.
class Entry : public Form {
public:
    explicit Entry(Application& a) : Form(a, "Entry")
    {
        // The indexes give the order Text1, Text2, Ok, Cancel, Option1, Option2, Check1. The tests
        // on Tab and on handing the focus on depend on it.
        Text1.setTabIndex(0);
        Text2.setTabIndex(1);
        Ok.setTabIndex(2);
        Ok.setDefault(true);
        Cancel.setTabIndex(3);
        Cancel.setCancel(true);
        Hidden.setVisible(false);
        Option1.setTabIndex(4);
        Option2.setTabIndex(5);
        Check1.setTabIndex(6);

        Text1.LostFocus.set([this] { log.push_back("Text1.LostFocus:" + Text1.text()); });
        Text1.GotFocus.set([this] { log.push_back("Text1.GotFocus"); });
        Text1.KeyDown.set([this](int& code, int) { log.push_back("KeyDown:" + std::to_string(code)); });
        // The character comes by reference and is logged before it is altered: a comma is recorded
        // as 44 although a full stop enters the box.
        Text1.KeyPress.set([this](int& ascii) {
            log.push_back("KeyPress:" + std::to_string(ascii));
            if (ascii == '|' || ascii == '\'')
                ascii = 0;            // swallowed
            else if (ascii == ',')
                ascii = '.';          // replaced
        });
        Text1.Change.set([this] { log.push_back("Change:" + Text1.text()); });
        Text2.GotFocus.set([this] { log.push_back("Text2.GotFocus"); });
        Ok.GotFocus.set([this] { log.push_back("Ok.GotFocus"); });
        Ok.Click.set([this] { log.push_back("Ok.Click"); });
        Cancel.Click.set([this] { log.push_back("Cancel.Click"); });
        Option1.Click.set([this] { log.push_back("Option1.Click"); });
        Option2.Click.set([this] { log.push_back("Option2.Click"); });
        Check1.Click.set([this] { log.push_back("Check1.Click"); });
    }
    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    TextBox Hidden{*this, "Hidden"};
    CommandButton Ok{*this, "Ok"};
    CommandButton Cancel{*this, "Cancel"};
    OptionButton Option1{*this, "Option1"};
    OptionButton Option2{*this, "Option2"};
    CheckBox Check1{*this, "Check1"};
    std::vector<std::string> log;
};

class EventOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.setDialogs(dialogs);
        f = &app.show<Entry>();
        // Showing the window can leave focus events waiting; without this call and the clear after
        // it they would turn up in the first log a test compares.
        app.runPendingFocusEvents();
        f->log.clear();
    }
    Application app;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    Driver drive{app};
    Entry* f = nullptr;
};

} // namespace

TEST_F(EventOrder, TheFirstControlInTabOrderHasTheFocusWhenShown)
{
    EXPECT_EQ(app.focused(), &f->Text1);
}

TEST_F(EventOrder, TheLeftFieldLosesFocusBeforeTheButtonIsClicked)
{
    drive.type(f->Text1, "ab");
    // Drops what the typing logged, so that the comparison sees the click alone.
    f->log.clear();
    drive.click(f->Ok);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Text1.LostFocus:ab", "Ok.GotFocus", "Ok.Click"}));
}

TEST_F(EventOrder, KeyDownKeyPressThenTheTextChanges)
{
    drive.type(f->Text1, "a|,");
    EXPECT_EQ(f->Text1.text(), "a.");
    // KeyDown carries the key and KeyPress the character: a is 65, then 97. The swallowed | (220,
    // 124) has no Change after it, and the comma (188, 44) ends in a Change with the replaced
    // character.
    EXPECT_EQ(f->log, (std::vector<std::string>{"KeyDown:65", "KeyPress:97", "Change:a", "KeyDown:220",
                                                "KeyPress:124", "KeyDown:188", "KeyPress:44", "Change:a."}));
}

TEST_F(EventOrder, EnterAndEscPressTheDefaultAndCancelButtons)
{
    drive.type(f->Text1, "x\r");
    drive.press(key::Escape);
    ASSERT_GE(f->log.size(), 2u);
    // Checking the last two entries also shows that Esc logged nothing between the two clicks, not
    // even a KeyDown of Text1.
    EXPECT_EQ(f->log[f->log.size() - 2], "Ok.Click");
    EXPECT_EQ(f->log.back(), "Cancel.Click");
    EXPECT_EQ(f->Text1.text(), "x");
}

TEST_F(EventOrder, TabFollowsTabIndexAndSkipsHiddenControls)
{
    drive.press(key::Tab);
    EXPECT_EQ(app.focused(), &f->Text2);
    drive.press(key::Tab);
    EXPECT_EQ(app.focused(), &f->Ok);
    drive.press(key::Tab, key::ShiftMask);
    EXPECT_EQ(app.focused(), &f->Text2);
}

// A box that selects on key entry: a key bringing the focus in selects what
// the box holds once the box left has run its LostFocus (which may rewrite
// it), before the box's own GotFocus; a click, the program's SetFocus and a
// box without the setting leave the caret where it was.
TEST_F(EventOrder, AKeyBringingTheFocusSelectsTheTextOfABoxThatAsksForIt)
{
    f->Text2.setSelectedOnKeyEntry(true);
    f->Text1.LostFocus.set([this] { f->Text2.setText("0"); });   // as a recalculation writes a cell
    std::string selectedAtGotFocus;
    // Caught inside GotFocus, since the selection must be in place before that handler runs and
    // not merely after the key.
    f->Text2.GotFocus.set([&] { selectedAtGotFocus = f->Text2.selText(); });

    struct Case {
        const char* how;
        std::function<void()> bringFocus;
        bool flagged;
        const char* selected;
    };
    const Case cases[] = {
        {"Tab", [&] { drive.press(key::Tab); }, true, "0"},
        {"Enter moving on by key", [&] { app.dispatch([&] { f->Text2.setFocus(FocusBy::Key); }); }, true, "0"},
        {"click", [&] { drive.click(f->Text2); }, true, ""},
        {"SetFocus of the program", [&] { app.dispatch([&] { f->Text2.setFocus(); }); }, true, ""},
        {"Tab into a box without the setting", [&] { drive.press(key::Tab); }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        f->Text2.setSelectedOnKeyEntry(c.flagged);
        drive.focus(f->Text1);
        // Emptied so that Text1.LostFocus has to write the 0 again; a selected 0 then proves that
        // selecting came after that handler.
        app.dispatch([&] { f->Text2.setText(""); });
        // A mark no case expects, so a GotFocus that did not run would fail the check.
        selectedAtGotFocus = "?";
        c.bringFocus();
        ASSERT_EQ(app.focused(), &f->Text2);
        EXPECT_EQ(f->Text2.selText(), c.selected);
        EXPECT_EQ(selectedAtGotFocus, c.selected);
        drive.type(f->Text2, "1");
        // With the 0 selected the typed 1 replaces it; with the caret before the 0 and nothing
        // selected it goes in front and gives 10.
        EXPECT_EQ(f->Text2.text(), std::string(c.selected).empty() ? "10" : "1");
    }
}

TEST_F(EventOrder, ChangesByCodeRaiseTheirEventsOnlyWhenTheValueChanges)
{
    f->Text1.setText("same");
    f->Text1.setText("same");
    f->Option1.setValue(true);
    f->Option1.setValue(true);
    f->Option2.setValue(true);
    // Turns Option1 back on and thereby Option2 off, with no Click from either, so the log below
    // has one entry for each of them.
    f->Option1.setValueSilently(true);
    f->Check1.setValue(1);
    f->Check1.setValue(1);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Change:same", "Option1.Click", "Option2.Click", "Check1.Click"}));
    EXPECT_TRUE(f->Option1.value());
    EXPECT_FALSE(f->Option2.value());
}

TEST_F(EventOrder, EveryEditByTheUserRaisesUserChangeAndChangesByCodeDoNot)
{
    int userChanges = 0;
    f->Text2.UserChange.set([&] { ++userChanges; });
    struct Case {
        const char* why;
        std::function<void()> edit;
        int raised;
    };
    // The cases run on one box in this order: Hej is typed, Backspace leaves He, Delete takes the
    // H and leaves e. Typing counts once a key, so 3; a paste counts once however long it is.
    const Case cases[] = {
        {"typing", [&] { drive.type(f->Text2, "Hej"); }, 3},
        {"Backspace", [&] { drive.press(key::Back); }, 1},
        {"Delete", [&] { drive.select(f->Text2, 0, 1); drive.press(key::Delete); }, 1},
        {"pasting", [&] { drive.paste(f->Text2, " och tack"); }, 1},
        {"cutting with the context menu", [&] { drive.select(f->Text2, 0, 2); drive.paste(f->Text2, ""); }, 1},
        {"a paste that changes nothing", [&] { drive.paste(f->Text2, ""); }, 0},
        {"code", [&] { f->Text2.setText("Standardtext"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        userChanges = 0;
        c.edit();
        EXPECT_EQ(userChanges, c.raised);
    }
}

TEST_F(EventOrder, SetFocusOnAHiddenControlRaisesAndFocusEventsRunAfterTheHandler)
{
    EXPECT_THROW(f->Hidden.setFocus(), zk::RuntimeError);
    app.dispatch([&] {
        f->Text2.setFocus();
        f->log.push_back("handler goes on");
        EXPECT_EQ(app.focused(), &f->Text2);   // keys go there at once
    });
    EXPECT_EQ(f->log, (std::vector<std::string>{"handler goes on", "Text1.LostFocus:", "Text2.GotFocus"}));
}

TEST_F(EventOrder, AFocusedControlThatIsHiddenOrDisabledHandsTheFocusOn)
{
    // Ok, Cancel and Option1 follow each other in the tab order, so each loss passes the focus one
    // step further.
    drive.focus(f->Ok);
    f->Ok.setVisible(false);
    EXPECT_EQ(app.focused(), &f->Cancel);
    f->Cancel.setEnabled(false);
    EXPECT_EQ(app.focused(), &f->Option1);
    f->Text2.setVisible(false);   // not focused: nothing moves
    EXPECT_EQ(app.focused(), &f->Option1);
}

TEST_F(EventOrder, AnErrorNoHandlerCaughtIsShownAndTheProgramGoesOn)
{
    f->Ok.Click.set([] { throw zk::RuntimeError(zk::err::TypeMismatch, "Type mismatch"); });
    drive.click(f->Ok);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Fältet kan bara innehålla tal.");
    EXPECT_TRUE(app.isLoaded<Entry>());
}

TEST_F(EventOrder, AnObserverHearsOfAnErrorNoHandlerCaughtBeforeItIsShown)
{
    struct Listener : Observer {
        std::vector<std::string> heard;
        ScriptedDialogs* dialogs = nullptr;
        std::size_t shownBefore = 0;
        void uncaughtError(const std::exception& e) override
        {
            heard.push_back(e.what());
            // Overwritten at each error, so after two clicks it holds the count from the second:
            // 1, the first error's box. Told after its box, it would be 2.
            shownBefore = dialogs->messages.size();
        }
    } listener;
    listener.dialogs = dialogs.get();
    app.addObserver(&listener);
    f->Ok.Click.set([] { throw zk::RuntimeError(zk::err::TypeMismatch, "Type mismatch"); });
    drive.click(f->Ok);
    drive.click(f->Ok);
    // The listener is a local and goes before the fixture's application, which must not keep a
    // pointer to it.
    app.removeObserver(&listener);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Type mismatch", "Type mismatch"}));
    EXPECT_EQ(listener.shownBefore, 1u) << "told before its message box";
}

TEST(TextBoxSelection, StartsPastTheEndClampAndCrLfCountsTwo)
{
    Application app;
    struct Case { std::string text; int start; int length; int wantStart; int wantLength; std::string selected; };
    // Positions count characters, not UTF-8 bytes: Företaget AB has 12, so from 7 just 5 remain of
    // the 100 asked for, and a start of 99 becomes 12. In the third case CR and LF take two of the
    // three selected.
    const Case cases[] = {
        {"Företaget AB", 7, 100, 7, 5, "et AB"},
        {"Företaget AB", 99, 3, 12, 0, ""},
        {"rad1\r\nrad2", 4, 3, 4, 3, "\r\nr"},
        {"åäö", 1, 1, 1, 1, "ä"},
    };
    for (const Case& c : cases) {
        Form& f = app.form<Entry>();
        auto& t = static_cast<Entry&>(f).Text2;
        t.setText(c.text);
        // The start goes first because the length is limited to what lies after it.
        t.setSelStart(c.start);
        t.setSelLength(c.length);
        EXPECT_EQ(t.selStart(), c.wantStart) << c.text;
        EXPECT_EQ(t.selLength(), c.wantLength) << c.text;
        EXPECT_EQ(t.selText(), c.selected) << c.text;
    }
}

TEST_F(EventOrder, BackspaceDeletesALineEndAsOneAndLockedBoxesKeepTheirText)
{
    f->Text2.setMultiLine(true);
    drive.type(f->Text2, "a\r");
    EXPECT_EQ(f->Text2.text(), "a");           // Enter went to the default button
    f->Ok.setDefault(false);
    drive.type(f->Text2, "\rb");
    EXPECT_EQ(f->Text2.text(), "a\r\nb");
    // The first Backspace takes the b, the second takes CR and LF together; taken singly, the CR
    // would be left behind.
    drive.press(key::Back);
    drive.press(key::Back);
    EXPECT_EQ(f->Text2.text(), "a");
    f->Text2.setLocked(true);
    drive.type(f->Text2, "zz");
    EXPECT_EQ(f->Text2.text(), "a");
}
