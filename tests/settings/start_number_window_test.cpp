// The start-number window: the checks of "Välj" and Enter, the keys of the
// number field, and what "Bekräfta" writes into the settings.
#include "messages/message_windows.h"
#include "settings/settings_window.h"
#include "settings/start_number_window.h"
#include "settings_fixture.h"

using namespace zk;
using messages::FormMsgF55;
using settings::Form6;
using settings::Form86;

namespace {

// Drives Form86 through simulated clicks and keys while Form6 holds the two values it works from,
// Text42 (res3) and Text43 (res4). A test puts those in with open(), sets or types a number and
// checks it with Command2 or Enter. It then looks at whether Command1 became visible, whether the
// FormMsgF55 notice is up and whether the window closed. Clicking Command1 changes the boxes of
// Form6, and the stored values follow when Form6 is unloaded.
class StartNumber : public test::SettingsTest {
protected:
    // Fills the boxes before showing Form86, so the window finds the case's values whenever it
    // reads them. The stored settings stay as they were, which the confirm test relies on. The
    // reference is good until the window is unloaded.
    Form86& open(const std::string& res3, const std::string& res4)
    {
        app.dispatch([&] {
            app.form<Form6>().Text42.setText(res3);
            app.form<Form6>().Text43.setText(res4);
            app.show<Form86>();
        });
        return app.form<Form86>();
    }
    // Looked up afresh on each call, because the tests unload the window and open it again.
    Form86& w() { return app.form<Form86>(); }
    Form6& settings() { return app.form<Form6>(); }
    bool noticeShown() { return messages::isShown<FormMsgF55>(app); }
    std::string noticeCaption() { return app.form<FormMsgF55>().caption(); }
    std::string noticeText() { return app.form<FormMsgF55>().Label7.caption(); }
};

// A null caption means that no notice may appear, and text is then not read. When closes is true,
// confirmable goes unchecked, since the button is gone with the window.
struct CheckCase {
    const char* res3;
    const char* res4;
    const char* number;
    bool confirmable;
    const char* caption;        // of the notice, when there is one
    const char* text;
    bool closes;
};

} // namespace

TEST_F(StartNumber, ValjChecksTheNumberAgainstTheSeries)
{
    // The number must be above res4, not equal to it: after 10007, 10008 passes and 10007 is too
    // low. A res3 of 2 or 3 refuses 600 against 500, which would pass on size alone, and closes
    // the window.
    const CheckCase cases[] = {
        {"0", "", "1", true, nullptr, nullptr, false},
        {"1", "10007", "10008", true, nullptr, nullptr, false},
        {"1", "10007", "10007", false, "Startnumret är för lågt",
         "Startnumret kan inte vara lägre än det nummer du har använt fram till nu.", false},
        {"", "", "0", false, "Startnumret är för lågt",
         "Startnumret kan inte vara lägre än det nummer du har använt fram till nu.", false},
        {"1", "", "12a", false, "Startnumret måste vara ett äkta tal",
         "Startnumret måste vara ett äkta tal. Vänligen korrigera detta.", false},
        {"1", "", "", false, "Startnumret måste vara ett äkta tal",
         "Startnumret måste vara ett äkta tal. Vänligen korrigera detta.", false},
        {"2", "500", "600", false, "Startnummer är redan valt",
         "Startnummer är redan valt och kan därför inte väljas på nytt.", true},
        {"3", "500", "600", false, "Startnummer är redan valt",
         "Startnummer är redan valt och kan därför inte väljas på nytt.", true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string("res3 '") + c.res3 + "', res4 '" + c.res4 + "', number '" + c.number + "'");
        open(c.res3, c.res4);
        // setText involves no keystrokes, so "12a" reaches the check without first raising the
        // notice for wrong keys, which has another text.
        app.dispatch([&] { w().Text7.setText(c.number); });
        user.click(w().Command2);
        EXPECT_EQ(app.isLoaded<Form86>(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(w().Command1.visible(), c.confirmable);
        }
        EXPECT_EQ(noticeShown(), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(noticeCaption(), c.caption);
            EXPECT_EQ(noticeText(), c.text);
        }
        EXPECT_EQ(settings().Text42.text(), c.res3) << "a check writes nothing";
        // A notice left up would be counted for the next case, which may expect none.
        app.dispatch([&] {
            app.unload<Form86>();
            app.unload<FormMsgF55>();
        });
    }
}

TEST_F(StartNumber, EnterChecksWithItsOwnWording)
{
    // The captions differ from those of the button's check while the texts are the same, so the
    // two tables cannot be merged.
    const CheckCase cases[] = {
        {"0", "", "5", true, nullptr, nullptr, false},
        {"1", "10007", "10007", false, "Startnumret är för lågt.",
         "Startnumret kan inte vara lägre än det nummer du har använt fram till nu.", false},
        {"1", "", "", false, "Startnumret måste vare ett äkta tal",
         "Startnumret måste vara ett äkta tal. Vänligen korrigera detta.", false},
        {"2", "", "600", false, "Startnumret är redan valt",
         "Startnummer är redan valt och kan därför inte väljas på nytt.", true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string("res3 '") + c.res3 + "', number '" + c.number + "'");
        open(c.res3, c.res4);
        app.dispatch([&] { w().Text7.setText(c.number); });
        // The key press goes to whatever has the focus, so the field must have it first.
        user.focus(w().Text7);
        user.press(forms::key::Return);
        EXPECT_EQ(app.isLoaded<Form86>(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(w().Command1.visible(), c.confirmable);
            EXPECT_EQ(w().Text7.text(), c.number) << "Enter is swallowed";
        }
        EXPECT_EQ(noticeShown(), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(noticeCaption(), c.caption);
            EXPECT_EQ(noticeText(), c.text);
        }
        app.dispatch([&] {
            app.unload<Form86>();
            app.unload<FormMsgF55>();
        });
    }
}

TEST_F(StartNumber, KeysThatAreNoNumberAreReportedAndBarAndQuoteSwallowed)
{
    struct Case { const char* typed; const char* entered; bool notice; };
    const Case cases[] = {
        {"123", "123", false},
        {"a", "a", true},          // reported, still entered
        {"|", "", true},
        {"'", "", true},
        {" ", " ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        open("0", "");
        // Typed key by key, because the notice and the swallowing belong to the keystroke and
        // setText would pass them by.
        user.type(w().Text7, c.typed);
        EXPECT_EQ(w().Text7.text(), c.entered);
        EXPECT_EQ(noticeShown(), c.notice);
        if (c.notice) {
            EXPECT_EQ(noticeCaption(), "Startnumret måste vara ett äkta tal");
            EXPECT_EQ(noticeText(), "Endast tal kan användas här. Vänligen korrigera detta.");
        }
        app.dispatch([&] {
            app.unload<Form86>();
            app.unload<FormMsgF55>();
        });
    }
    // Backspace is a key that is no digit either, yet it must edit the field without a notice.
    open("0", "");
    user.type(w().Text7, "12");
    user.press(forms::key::Back);
    EXPECT_EQ(w().Text7.text(), "1");
    EXPECT_FALSE(noticeShown());
}

TEST_F(StartNumber, BekraftaWritesTheTextAsItStandsAndTheFileGetsItWithTheSettings)
{
    open("1", "10007");
    app.dispatch([&] { w().Text7.setText("50000"); });
    user.click(w().Command2);
    ASSERT_TRUE(w().Command1.visible());
    // Confirming takes the field as it is at the click: 50000 was checked, but 50001 is what gets
    // written.
    app.dispatch([&] { w().Text7.setText("50001"); });   // changed after the check
    EXPECT_TRUE(w().Command1.visible());
    user.click(w().Command1);

    EXPECT_FALSE(app.isLoaded<Form86>());
    // Confirming moves res3 from 1 to 2, a value with which the checks above refuse a further
    // choice.
    EXPECT_EQ(settings().Text42.text(), "2");
    EXPECT_EQ(settings().Text43.text(), "50001");
    // Until Form6 is unloaded the new values exist in its boxes only, so the store still has the 0
    // from before open().
    EXPECT_EQ(stored("res3", 1), "0");
    app.dispatch([&] { app.unload<Form6>(); });
    EXPECT_EQ(stored("res3", 1), "2");
    EXPECT_EQ(stored("res4", 1), "50001");
}

TEST_F(StartNumber, GaTillbakaAndEscCloseWithoutWriting)
{
    for (bool esc : {false, true}) {
        open("0", "");
        app.dispatch([&] { w().Text7.setText("50000"); });
        // The check succeeds first, so the window is left at the point where a confirmation was
        // possible.
        user.click(w().Command2);
        if (esc) {
            user.focus(w().Text7);
            user.press(forms::key::Escape);
        } else {
            user.click(w().Command3);
        }
        EXPECT_FALSE(app.isLoaded<Form86>());
        EXPECT_EQ(settings().Text42.text(), "0");
        EXPECT_EQ(settings().Text43.text(), "");
    }
}
