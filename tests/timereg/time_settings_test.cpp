// The time registration's settings: the Swedish window Form106 opened from
// the main window, its checks, option groups, save and help; the Norwegian
// twin Form106a with its own words and its own boxes for the shared codes.
#include "timereg_fixture.h"

#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/text.h"
#include "settings/settings_window.h"
#include "timereg/time_customers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zk;
using timereg::Form106;
using timereg::Form106a;

namespace {

// Drives the settings windows through simulated clicks, keys and mouse moves, and compares what
// their controls show with what the vardat table of Varedata2.mdb holds. A test changes the table
// before a window loads, or the controls afterwards, and reads the stored value back through
// storedSetting. Controls and table differ until Command1 writes the record, and several tests
// rest on that gap. Form106 is only hidden by a save, so a test that wants the table read again
// has to unload it first.
class TimeSettings : public test::TimeRegTest {
protected:
    // Goes through the main window, as a user does, so Form109 is loaded as well as Form106. Tests
    // that use the main window afterwards rely on this.
    Form106& openSettings()
    {
        auto& main = openMainWindow();
        user.click(main.Command16);
        return app.form<Form106>();
    }
};

} // namespace

TEST_F(TimeSettings, MittForetagShowsTheDeliveredRecordInEditingAndTillbakaSavesAndHides)
{
    auto& w = openSettings();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Mitt Företag - Tids Registrering");
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(w.Text21.text(), "Arbete på kontoret");
    EXPECT_EQ(w.Text4.text(), "500");
    EXPECT_EQ(w.Text34.text(), "Ja");
    EXPECT_TRUE(w.Option5.value()) << "standard work type 1";
    EXPECT_TRUE(w.Option2.value()) << "no fixed price";

    // Two boxes and two option groups are changed together, so the single click on Command1 has to
    // carry both kinds of control into the record.
    w.Text14.setText("Konsult & Co");
    w.Text6.setText("712,5");
    user.click(w.Option6);
    user.click(w.Option3);
    EXPECT_EQ(storedSetting("Navn"), "Ditt Företag AB") << "nothing is saved before Tillbaka";
    user.click(w.Command1);
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(app.isLoaded<Form106>()) << "hidden, it holds the settings for the other windows";
    // The save leaves the record in edit mode again, the same state as after opening, so the
    // hidden window can be changed and saved once more.
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(storedSetting("Navn"), "Konsult & Co");
    EXPECT_EQ(storedSetting("farge"), "712,5");
    // Options are stored as values, not as control names: Option6 becomes "2" in Dager and Option3
    // becomes "Ja" in knr.
    EXPECT_EQ(storedSetting("Dager"), "2");
    EXPECT_EQ(storedSetting("knr"), "Ja");

    // A restart reads the same record.
    app.dispatch([&] { app.unload<timereg::Form109>(); });
    // The hidden window would still hold the typed values, and the checks below would pass without
    // any reading. Unloading it forces the next opening to fill the controls from the table.
    app.dispatch([&] { app.unload<Form106>(); });
    auto& again = openSettings();
    EXPECT_EQ(again.Text6.text(), "712,5");
    EXPECT_TRUE(again.Option6.value());
    EXPECT_TRUE(again.Option3.value());
}

// Activation selects from the stored values; any other value leaves the
// group as it is, and nothing is rewritten.
TEST_F(TimeSettings, ActivationSelectsOnlyWhatTheStoredValuesNameExactly)
{
    // The one flag text goes into both mvainst and Freg, so a single expected value serves Option1
    // and Option7. The work type is a pointer to member because each pass works on a newly loaded
    // window.
    struct Case {
        const char* dager;
        const char* flag;
        forms::OptionButton Form106::*workType;
        bool fixedPriceYes;
    };
    // "2" selects Option6 and "3" selects Option24, while "" and "4" name no work type and leave
    // Option5 on. The flag must match "Ja" to the letter: "ja" and "JA" leave Option1 and Option7
    // off, just as "Nei" and "" do.
    const Case cases[] = {{"2", "Ja", &Form106::Option6, true},  {"3", "ja", &Form106::Option24, false},
                          {"", "JA", &Form106::Option5, false},  {"4", "Nei", &Form106::Option5, false},
                          {"1", "", &Form106::Option5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dager) + "/" + c.flag);
        // The table is changed before the window opens, because activation is what turns the
        // stored values into selections.
        settingsDb()->execute("UPDATE vardat SET Dager = ?, mvainst = ?, Freg = ?", {c.dager, c.flag, c.flag});
        auto& w = openSettings();
        EXPECT_TRUE((w.*c.workType).value());
        EXPECT_EQ(w.Option1.value(), c.fixedPriceYes);
        EXPECT_EQ(w.Option7.value(), c.fixedPriceYes);
        user.click(w.Command1);
        EXPECT_EQ(storedSetting("Dager"), c.dager) << "the stored value is not rewritten";
        EXPECT_EQ(storedSetting("mvainst"), c.flag);
        // Without the unload the next case would start from this one's choice: after "3" the empty
        // value would leave Option24 on, not Option5.
        app.dispatch([&] { app.unload<Form106>(); });
    }
}

TEST_F(TimeSettings, TooLongTextsAndPricesThatAreNoNumberAreToldAndKept)
{
    auto& w = openSettings();
    // Plain ASCII letters, so 50 characters are also 50 bytes and the limit is met exactly
    // whichever way it is counted.
    const std::string fifty(50, 'n');
    w.Text14.setText(fifty);
    leave(w.Text14);
    // The limit is inclusive: 50 characters pass without a notice and the 51st brings it.
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());
    w.Text14.setText(fifty + "x");
    leave(w.Text14);
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.Label7.caption(), "Fältet Namn kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 51 tecken.");
    // The code joins the window's number and the box's number. Command2 of the notice has to find
    // its way back to Text14 from it.
    EXPECT_EQ(notice.Label3.caption(), "106-14");
    EXPECT_EQ(w.Text14.text(), fifty + "x");
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &w.Text14);
    // Positions count from 0, so a selection that starts at 50 and is 1 long covers just the added
    // "x".
    EXPECT_EQ(w.Text14.selStart(), 50);
    EXPECT_EQ(w.Text14.selLength(), 1);

    // An empty price is not an error: leaving the box turns it into "0". Text that is no number is
    // left untouched and reported instead.
    w.Text6.setText("");
    leave(w.Text6);
    EXPECT_EQ(w.Text6.text(), "0");
    w.Text6.setText("abc");
    leave(w.Text6);
    auto& priceNotice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(priceNotice.Label7.caption(), "Fältet Timpris Typ 2 måste vara ett tal.");
    EXPECT_EQ(priceNotice.Label1.caption(), "Du har nu använt andra tecken.");
    EXPECT_EQ(priceNotice.Label3.caption(), "106-6");
    EXPECT_EQ(w.Text6.text(), "abc");
    user.click(priceNotice.Command2);
    EXPECT_EQ(app.focused(), &w.Text6);
}

// Each length check of the window reports the limit and code of the field
// table, so that the notice selects exactly the excess.
TEST_F(TimeSettings, EachCheckOfTheWindowTestsTheTablesLimit)
{
    auto& w = openSettings();
    int checked = 0;
    // The boxes come from the table rather than from a list here, so a new excess entry for
    // Form106 is tested without further work, but it also changes the count expected at the end.
    for (const messages::FieldCode& e : messages::fieldCodeTable()) {
        if (std::string(e.window) != "Form106" || e.action != messages::FieldAction::Excess)
            continue;
        // The cast is not checked at run time. It holds as long as the table's excess entries for
        // this window name text boxes.
        auto& box = *static_cast<forms::TextBox*>(w.control(e.control));
        if (!box.visible())
            continue;   // the head-office lines belong to the Norwegian window
        SCOPED_TRACE(e.code);
        ++checked;
        // Two characters over the limit make start and length tell apart: a limit of 50 gives 52
        // characters, selected from 50 with length 2.
        box.setText(std::string(static_cast<std::size_t>(e.limit) + 2, 'x'));
        leave(box);
        ASSERT_TRUE(messages::isShown<messages::FormMsgF53>(app));
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label3.caption(), e.code);
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), &box);
        EXPECT_EQ(box.selStart(), e.limit);
        EXPECT_EQ(box.selLength(), 2);
        // The focus is back in this box. Emptied, it raises no second notice when the next pass
        // moves the focus away.
        box.setText("");
    }
    // Guards against a loop that passes because it skipped everything, for instance after a change
    // of the window's name in the table.
    EXPECT_EQ(checked, 16);
}

TEST_F(TimeSettings, AFailedSaveShowsTheLimitsAndKeepsWhatWasTyped)
{
    auto& w = openSettings();
    // The text is set without leaving the box, so the check on leaving does not step in first and
    // the save itself meets the bad value.
    w.Text4.setText("500x");   // no number for the price column
    user.click(w.Command1);
    EXPECT_TRUE(shown<messages::FormMsg2a>());
    EXPECT_EQ(app.form<messages::FormMsg2a>().Label4.caption(),
              "Timpris Typ 1, Typ 2 och Typ 3 måste vara ett tall och kan ha 10 tecken var.");
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.Text4.text(), "500x");
    // Text4 is stored in the column mva, which must still hold the delivered price after the
    // refused save.
    EXPECT_EQ(storedSetting("mva"), "500");

    user.click(app.form<messages::FormMsg2a>().Command1);
    // The second attempt shows that a failed save leaves the record open for editing: correcting
    // the box and clicking again is enough.
    w.Text4.setText("550");
    user.click(w.Command1);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(storedSetting("mva"), "550");
}

TEST_F(TimeSettings, EnterFollowsTheChainAndStopsBeforeTheHiddenBoxes)
{
    auto& w = openSettings();
    user.focus(w.Text14);
    user.press(forms::key::Return);
    EXPECT_EQ(app.focused(), &w.Text13);
    user.focus(w.Text22);
    user.press(forms::key::Return);
    EXPECT_EQ(app.focused(), &w.Text4);
    user.focus(w.Text18);
    user.press(forms::key::Return);
    EXPECT_EQ(app.focused(), &w.Text18) << "the next box is hidden: the focus stays";
    // The box is emptied first so that the result holds typed characters alone. Typing goes
    // through the key handling, which drops "|" and the apostrophe: five keys leave three
    // characters.
    w.Text13.setText("");
    user.type(w.Text13, "a|b'c");
    EXPECT_EQ(w.Text13.text(), "abc");
}

// A choice reaches the other windows at once, before it is saved.
TEST_F(TimeSettings, ACustomerNumberChoiceReachesTheRegisterBeforeItIsSaved)
{
    auto& w = openSettings();
    user.click(w.Option3);
    // Text17 carries the choice inside the window. Command1 is not clicked in this test, so the
    // register cannot have learned of it from a save.
    EXPECT_EQ(w.Text17.text(), "Ja");
    app.dispatch([&] { app.show<timereg::Form108>(); });
    EXPECT_TRUE(app.form<timereg::Form108>().Text11.visible());
    // Unloading the register makes the next show a fresh start, so the second check does not
    // depend on how an open register takes up a changed choice.
    app.dispatch([&] { app.unload<timereg::Form108>(); });
    user.click(w.Option4);
    EXPECT_EQ(w.Text17.text(), "Nei");
    app.dispatch([&] { app.show<timereg::Form108>(); });
    EXPECT_FALSE(app.form<timereg::Form108>().Text11.visible());
}

// This window's help follows the company's switch; the main window's help
// follows the time settings' own.
TEST_F(TimeSettings, HelpFollowsTheCompanySwitchNotTheTimeSettings)
{
    auto& w = openSettings();
    // Two boxes named Text34 are in play: the one in Form6 governs the help of this window, the
    // one in Form106 that of the main window.
    app.form<settings::Form6>().Text34.setText("Nei");
    user.mouseMove(w.Text4);
    EXPECT_FALSE(w.Text41.visible());
    app.form<settings::Form6>().Text34.setText("Ja");
    user.mouseMove(w.Text4);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(), "Här väljer du pris på de olika typerna arbete.");
    EXPECT_EQ(w.Text41.top(), 5160);
    EXPECT_EQ(w.Text41.left(), 4700);
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible());

    auto& main = app.form<timereg::Form109>();
    // The switch is compared exactly, so "ja" in small letters counts as off.
    w.Text34.setText("ja");
    user.mouseMove(main.Command12);
    EXPECT_FALSE(main.Text41.visible());
    w.Text34.setText("Ja");
    user.mouseMove(main.Command12);
    EXPECT_TRUE(main.Text41.visible());
}

TEST_F(TimeSettings, TheNorwegianWindowSpeaksNorwegianAndSelectsInItsOwnBoxes)
{
    // Both windows have a Text18 and share its code, so a notice could go back to the wrong one.
    // With both loaded, the test shows which is chosen.
    app.dispatch([&] { app.show<Form106>(); });   // the Swedish window loaded too
    auto& w = app.form<Form106a>();
    app.dispatch([&] { w.show(); });
    EXPECT_EQ(w.caption(), "Min Bedrift - Time registrering");
    EXPECT_TRUE(w.Text37.visible());
    EXPECT_FALSE(w.Command2.visible());

    w.Text37.setText(std::string(52, 'h'));
    leave(w.Text37);
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.Label7.caption(), "Feltet Navn kan ha 50 tegn inkl mellomslag.");
    EXPECT_EQ(notice.Label1.caption(), "Det er nå brukt: 52 tegn.");
    EXPECT_EQ(notice.Label3.caption(), "106-37");
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &w.Text37);
    EXPECT_EQ(w.Text37.selStart(), 50);

    // A valid name replaces the overlong one before the focus moves on, so the next notice can
    // only concern Text18.
    w.Text37.setText("Hovedkontoret AS");
    w.Text18.setText("abc");
    leave(w.Text18);
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label7.caption(), "Feltet Timepris Type 3 må være et tall.");
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label1.caption(), "Det er nå brukt andre tegn.");
    user.click(app.form<messages::FormMsgF53>().Command2);
    EXPECT_EQ(app.focused(), &w.Text18) << "the code of the Swedish box acts on the window in front";
    w.Text18.setText("300");
    user.click(w.Option11);
    user.click(w.Command1);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(storedSetting("hnavn"), "Hovedkontoret AS");
    EXPECT_EQ(storedSetting("res1"), "Nei");
}

TEST_F(TimeSettings, TheNorwegianWindowShowsTheLogoAndHelpSwitchesAndItsHelpGoesWithTheMouse)
{
    settingsDb()->execute("UPDATE vardat SET res1 = 'Nei', res7 = '', res8 = ''");
    auto& w = app.form<Form106a>();
    app.dispatch([&] { w.show(); });
    EXPECT_TRUE(w.Option11.value()) << "help texts off";
    EXPECT_TRUE(w.Option25.value()) << "an empty res7 shows the logo on the lists";
    EXPECT_TRUE(w.Option27.value()) << "an empty res8 keeps the logo off the far left";

    // Form106 is never shown here, yet its Text34 governs the help of Form106a. Setting the box
    // overrides the "Nei" stored above without touching the table.
    app.form<Form106>().Text34.setText("Ja");   // the time settings' own switch
    user.mouseMove(w.Option3);
    ASSERT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(), "Her velger du om du vil bruke kundenummer.");
    EXPECT_EQ(w.Text41.top(), 7160);
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible()) << "a help text goes when the mouse leaves its control";
    // The text is brought back first, so that the click on the form's own surface has something to
    // hide.
    user.mouseMove(w.Option3);
    user.mouseDownForm(w);
    EXPECT_FALSE(w.Text41.visible());
}

// The Swedish window keeps the Norwegian words of its help and logo
// choices and of the work types' caption; the README's list of windows in
// Norwegian names them.
TEST_F(TimeSettings, TheNorwegianWordsOfTheSwedishWindowAreTheOnesTheReadmeNames)
{
    auto& w = openSettings();
    EXPECT_EQ(w.Label26.caption(), "Hjelpetekster:");
    EXPECT_EQ(w.Label27.caption(), "Bruk logo på listene?:");
    EXPECT_EQ(w.Label28.caption(), "Logo lengst til venstre?:");
    EXPECT_EQ(w.Option15.caption(), "Nei");
    EXPECT_EQ(w.Command5.caption(), "Velg logo");
    EXPECT_EQ(w.Label18.caption(), "Beskrivelse av de olika typerna arbete:");

    std::ifstream in(std::filesystem::path(ZK_TEST_DATA_DIR).parent_path().parent_path() / "README.md");
    std::stringstream read;
    read << in.rdbuf();
    std::string readme = read.str();
    const std::size_t from = readme.find("## Windows in Norwegian");
    ASSERT_NE(from, std::string::npos);
    // The search for the next heading starts one character further on. If this is the last
    // section, the length exceeds what is left and substr stops at the end of the text.
    std::string section = readme.substr(from, readme.find("\n## ", from + 1) - from);
    // A name in the README may be wrapped over two lines. With line breaks turned into blanks it
    // is still found.
    std::replace(section.begin(), section.end(), '\n', ' ');
    EXPECT_NE(section.find("\"" + w.caption() + "\""), std::string::npos) << section;
    // The names are searched with their opening quote only, so a colon may follow before the
    // closing one. The last entry brings its own closing quote and must match to its end.
    for (const char* named : {"Hjelpetekster", "Bruk logo på listene?", "Logo lengst til venstre?", "Velg logo",
                              "Beskrivelse av de olika typerna arbete:\""})
        EXPECT_NE(section.find(std::string("\"") + named), std::string::npos) << named;
}
