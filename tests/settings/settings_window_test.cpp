// The settings window: the current company, the option groups, browsing and
// "Tillbaka" (both of which save), and what reaches Varedata.mdb.
#include "messages/message_windows.h"
#include "platform/data/database.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "settings/logo_window.h"
#include "settings/settings_window.h"
#include "settings/start_number_window.h"
#include "settings_fixture.h"

#include <filesystem>

using namespace zk;
using settings::Form6;

namespace {

// Runs the settings window as a user would and then compares three places: the fields on screen,
// the option buttons derived from them, and the rows in the database file. Edits stay in the
// window's fields until browsing, "Tillbaka" or unloading writes the current record, so tests
// often read the file both before and after such a step. Hiding keeps the window loaded with its
// record, while unloading drops it and the next access starts again on the first company. Values
// that must be in the file from the start are stored before the window loads.
constexpr const char* kCompany1 = "Ditt Företag AB";

// Helpers for opening the window, preparing records and moving between them. A record number is
// both the position reached by browsing and the rowid used in the file, which holds as long as the
// companies lie in rowid order.
class SettingsWindow : public test::SettingsTest {
protected:
    // As the main menu's "Mitt Företag" opens it.
    Form6& open()
    {
        // Opening also puts the current record into edit mode. The call can be repeated: on a
        // window that "Tillbaka" has hidden, it shows the same instance again, still on the
        // company chosen before.
        app.dispatch([&] {
            app.show<Form6>();
            app.form<Form6>().Data1.recordset().edit();
        });
        return app.form<Form6>();
    }
    // Touching the form is enough to load it if it is not loaded, without showing it. After an
    // unload, this therefore returns a new window standing on record 1, not the one the test used
    // before.
    Form6& f() { return app.form<Form6>(); }
    // Changes a stored value before the window loads, as older data may hold it.
    void storeBeforeLoad(const std::string& field, const std::string& value, int record)
    {
        // The value and the rowid are bound as parameters, so quotes in a value do no harm. A
        // column name cannot be bound and is joined into the statement, so pass only a literal
        // column name of vardat.
        data::openWindowsPath("C:\\Tavrino\\Varedata.mdb")
            ->execute("UPDATE vardat SET " + field + " = ? WHERE rowid = ?", {value, std::int64_t{record}});
    }
    // Selects the whole old text first, so that the typing replaces it instead of being added to
    // it. It goes through the simulated user rather than setText.
    void retype(forms::TextBox& box, const std::string& text)
    {
        user.focus(box);
        user.select(box, 0, zk::text::length(box.text()));
        user.type(box, text);
    }
    // Starts from the first record, so it works from any position: goToRecord(3) clicks "<<-" once
    // and "->" twice. Each click is real browsing, so it saves an edited record on the way and may
    // leave the browse help showing.
    void goToRecord(int record)
    {
        user.click(f().Command13);
        for (int i = 1; i < record; ++i)
            user.click(f().Command15);
    }
};

} // namespace

TEST_F(SettingsWindow, LoadingStandsOnTheStandardCompanyAndSetsNoOptionUntilShown)
{
    // Loads without showing. The fields are filled at this point, but the option groups are set
    // only when the window is shown, so Option1 is still off although res1 holds "Ja".
    app.dispatch([&] { app.load<Form6>(); });
    EXPECT_FALSE(f().visible());
    EXPECT_EQ(f().Text14.text(), kCompany1);
    EXPECT_EQ(f().Text6.text(), "2");
    EXPECT_FALSE(f().Option1.value());
    EXPECT_FALSE(f().Option24.value());

    open();
    EXPECT_EQ(f().caption(), "Mitt Företag");
    EXPECT_TRUE(f().Option1.value());     // res1 "Ja": "På"
    EXPECT_TRUE(f().Option24.value());    // skriver "1": "Standard"
    EXPECT_TRUE(f().Option5.value());     // mvainst "Nei"
    EXPECT_EQ(app.focused(), &f().Command1);
    EXPECT_FALSE(f().Text41.visible());
    EXPECT_FALSE(f().Command3.visible());
    EXPECT_FALSE(f().Label57.visible());
}

// The option groups show a value outside their group as one of their buttons
// but leave the field as it is: nothing is rewritten by showing or browsing.
TEST_F(SettingsWindow, OptionsShowOddValuesWithoutRewritingThem)
{
    // Each value lies just outside what its group writes itself: an empty switch, a layout other
    // than "1" or "2", a giro that is neither "Ja" nor "Nei", and "JA" in capitals. They must be
    // stored before open(), which reads them.
    storeBeforeLoad("res1", "", 1);
    storeBeforeLoad("skriver", "3", 1);
    storeBeforeLoad("giro", "x", 1);
    storeBeforeLoad("mvainst", "JA", 1);
    open();
    EXPECT_TRUE(f().Option1.value());     // empty res1 shows "På" ...
    EXPECT_EQ(f().Text34.text(), "");     // ... and stays empty
    EXPECT_TRUE(f().Option9.value());     // neither "1" nor giro "Ja": "Plusgiro"
    EXPECT_EQ(f().Text18.text(), "3");
    EXPECT_TRUE(f().Option5.value());     // "JA" is not "Ja"
    EXPECT_EQ(f().Text8.text(), "JA");

    // Goes through browsing away and back, "Tillbaka" and unloading, the points at which a record
    // can be written. If showing a button also wrote its value, the file would now hold "Ja", "2"
    // and "Nei" instead of the odd values.
    user.click(f().Command15);
    user.click(f().Command14);
    user.click(f().Command1);
    app.dispatch([&] { app.unload<Form6>(); });
    EXPECT_EQ(stored("res1", 1), "");
    EXPECT_EQ(stored("skriver", 1), "3");
    EXPECT_EQ(stored("mvainst", 1), "JA");
}

TEST_F(SettingsWindow, EmptyHelpSwitchIsStoredAsJaAfterAvAndPa)
{
    storeBeforeLoad("res1", "", 1);
    open();
    // An empty switch already shows "På" as chosen, so the test goes by way of "Av" to make the
    // click on "På" a real change.
    user.click(f().Option2);
    EXPECT_EQ(f().Text34.text(), "Nei");
    user.click(f().Option1);
    EXPECT_EQ(f().Text34.text(), "Ja");
    user.click(f().Command1);
    EXPECT_EQ(stored("res1", 1), "Ja");
}

TEST_F(SettingsWindow, EveryOptionButtonWritesItsValueIntoItsField)
{
    open();
    // Pointers to members let the table name the buttons and fields without a window; they are
    // applied to the open form in the loop.
    struct Case { forms::OptionButton Form6::*button; forms::TextBox Form6::*field; const char* value; };
    // The two buttons of a pair stand next to each other with opposite values, so the second click
    // has to overwrite what the first one wrote. The layout group is left out because its buttons
    // concern two fields; the next test covers it.
    const Case cases[] = {
        {&Form6::Option2, &Form6::Text34, "Nei"},  {&Form6::Option1, &Form6::Text34, "Ja"},
        {&Form6::Option4, &Form6::Text20, "Nei"},  {&Form6::Option3, &Form6::Text20, "Ja"},
        {&Form6::Option6, &Form6::Text8, "Ja"},    {&Form6::Option5, &Form6::Text8, "Nei"},
        {&Form6::Option8, &Form6::Text5, "Ja"},    {&Form6::Option7, &Form6::Text5, "Nei"},
        {&Form6::Option12, &Form6::Text32, "Nei"}, {&Form6::Option11, &Form6::Text32, "Ja"},
        {&Form6::Option13, &Form6::Text45, "Ja"},  {&Form6::Option14, &Form6::Text45, "Nei"},
        {&Form6::Option16, &Form6::Text38, "Nei"}, {&Form6::Option17, &Form6::Text38, "Ja"},
        {&Form6::Option19, &Form6::Text47, "Nei"}, {&Form6::Option18, &Form6::Text47, "Ja"},
        {&Form6::Option20, &Form6::Text28, "Ja"},  {&Form6::Option21, &Form6::Text28, "Nei"},
        {&Form6::Option23, &Form6::Text27, "Nei"}, {&Form6::Option22, &Form6::Text27, "Ja"},
        {&Form6::Option25, &Form6::Text48, "Nei"}, {&Form6::Option15, &Form6::Text48, "Ja"},
        {&Form6::Option27, &Form6::Text49, "Ja"},  {&Form6::Option26, &Form6::Text49, "Nei"},
        {&Form6::Option28, &Form6::Text33, "Nei"}, {&Form6::Option29, &Form6::Text33, "Ja"},
        {&Form6::Option30, &Form6::Text50, "Ja"},  {&Form6::Option31, &Form6::Text50, "Nei"},
    };
    for (const Case& c : cases) {
        forms::OptionButton& button = f().*c.button;
        SCOPED_TRACE(button.name());
        user.click(button);
        EXPECT_TRUE(button.value());
        EXPECT_EQ((f().*c.field).text(), c.value);
    }
}

TEST_F(SettingsWindow, LayoutGroupWritesPageLayoutAndGiroStandardLeavesGiro)
{
    open();
    user.click(f().Option9);
    EXPECT_EQ(f().Text18.text(), "2");
    EXPECT_EQ(f().Text19.text(), "Nei");
    // Option9 has just left "Nei" in the giro field. Choosing "Standard" changes the layout from
    // "2" to "1" and must leave that "Nei" alone.
    user.click(f().Option24);
    EXPECT_EQ(f().Text18.text(), "1");
    EXPECT_EQ(f().Text19.text(), "Nei");
    user.click(f().Option10);
    EXPECT_EQ(f().Text18.text(), "2");
    EXPECT_EQ(f().Text19.text(), "Ja");
}

TEST_F(SettingsWindow, BrowsingSavesTheRecordLeftBeforeTheNextBecomesCurrent)
{
    open();
    retype(f().Text14, "Nytt Namn AB");
    user.click(f().Option6);
    EXPECT_EQ(stored("Navn", 1), kCompany1);     // nothing written yet

    // The save has to happen while record 1 is still current. If the move came first, the new name
    // and "Ja" could end up in record 2, which is why that record's name is checked too.
    user.click(f().Command15);
    EXPECT_EQ(f().Text14.text(), "Företag 2");
    EXPECT_EQ(stored("Navn", 1), "Nytt Namn AB");
    EXPECT_EQ(stored("mvainst", 1), "Ja");
    EXPECT_EQ(stored("Navn", 2), "Företag 2");

    // Coming back reads the saved record, and the option group must follow its mvainst, now "Ja",
    // from Option5 to Option6.
    user.click(f().Command14);
    EXPECT_EQ(f().Text14.text(), "Nytt Namn AB");
    EXPECT_TRUE(f().Option6.value());
}

TEST_F(SettingsWindow, BrowseButtonsMoveAndShowTheirHelpOnlyWhenTheyLandOnAnotherRecord)
{
    struct Case {
        int from;
        forms::CommandButton Form6::*button;
        int to;
        bool help;
        const char* why;
    };
    // "->" on record 5 has nowhere to go and shows no help, while "->>" on the same record counts
    // as a landing and does. So the help follows the landing and not a change of record number.
    const Case cases[] = {
        {1, &Form6::Command14, 1, false, "<- on the first record stays"},
        {1, &Form6::Command15, 2, true, "-> moves on"},
        {5, &Form6::Command15, 5, false, "-> on the last record stays"},
        {5, &Form6::Command12, 5, true, "->> on the last record lands on it again"},
        {3, &Form6::Command13, 1, true, "<<- goes to the first"},
        {1, &Form6::Command12, 5, true, "->> goes to the last"},
        {3, &Form6::Command14, 2, true, "<- goes back"},
    };
    open();
    // Read once for all cases, since none of them edits a name. The vector counts from 0 and the
    // records from 1, hence the index to - 1 below.
    const std::vector<std::string> names = stored("Navn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        goToRecord(c.from);
        // goToRecord browses, so it may already have brought up the help. It must be gone before
        // the click, or a button that shows nothing would seem to have shown it.
        user.mouseMove(f());       // the background hides the help
        ASSERT_FALSE(f().Text41.visible());
        user.click(f().*c.button);
        EXPECT_EQ(f().Text14.text(), names.at(static_cast<std::size_t>(c.to - 1)));
        EXPECT_EQ(f().Text41.visible(), c.help);
    }
    // Relies on the last case leaving the help visible, so keep a case with help at the end of the
    // table if you add to it.
    EXPECT_EQ(f().Text41.left(), 1000);
    EXPECT_EQ(f().Text41.top(), 750);
    EXPECT_EQ(f().Text41.width(), 9000);
    EXPECT_EQ(f().Text41.height(), 6250);
    EXPECT_EQ(f().Text41.text(), Form6::browseHelpText());
    EXPECT_EQ(Form6::browseHelpText().rfind("Som en bonus erbjuder vi en enkel möjlighet att fakturera från 5 egna "
                                            "företag.\r\n\r\nVälj det företag som du normalt använder, som nr 1.",
                                            0),
              0u);
    EXPECT_NE(Form6::browseHelpText().find("mera.\r\n\r\nDela upp i olika nummerserier för de olika företagen.\r\n"
                                           "T.ex. från 10001"),
              std::string::npos);
}

// The browse help is large; the user browses on while it shows, so no button
// along the bottom may lie under it, and the window stays tall enough for them.
TEST_F(SettingsWindow, TheBrowseHelpLeavesTheButtonsAlongTheBottomFree)
{
    open();
    user.click(f().Command15);
    const forms::TextBox& box = f().Text41;
    ASSERT_TRUE(box.visible());
    for (forms::CommandButton* b : {&f().Command2, &f().Command4, &f().Command13, &f().Command14, &f().Command15,
                                    &f().Command12, &f().Command1}) {
        SCOPED_TRACE(b->caption());
        // The box ends at 750 + 6250 = 7000, so a button must start at 7000 or lower on the form.
        // The next check sets the other limit: its bottom edge must still lie inside the form.
        EXPECT_GE(b->top(), box.top() + box.height());
        EXPECT_LE(b->top() + b->height(), f().scaleHeight());
    }
    // The help is still showing during this click, and the move from record 2 to 3 proves that the
    // button can be used beside it.
    user.click(f().Command15);
    EXPECT_EQ(f().Text14.text(), "Företag 3");
}

TEST_F(SettingsWindow, BrowseHelpFollowsTheHelpSwitchOfTheRecordLandedOn)
{
    // Only record 2 has its help off. Landing there must hide or withhold the box, and going on to
    // record 3 must bring it back, so the switch is read from the record arrived at and not from
    // the one left.
    storeBeforeLoad("res1", "Nei", 2);
    open();
    user.click(f().Command15);
    EXPECT_FALSE(f().Text41.visible());
    EXPECT_TRUE(f().Option2.value());    // SettOptions ran for the new record
    user.click(f().Command15);
    EXPECT_TRUE(f().Text41.visible());
}

TEST_F(SettingsWindow, TillbakaSavesHidesAndKeepsTheChosenCompanyUntilTheWindowCloses)
{
    open();
    goToRecord(3);
    retype(f().Text7, "Per Persson");
    user.click(f().Command1);

    // Loaded but not visible is the state that "Tillbaka" must leave: code that reads the form
    // afterwards still finds company 3 in its fields.
    EXPECT_TRUE(app.isLoaded<Form6>());
    EXPECT_FALSE(f().visible());
    EXPECT_EQ(stored("varref", 3), "Per Persson");
    EXPECT_EQ(f().Text14.text(), "Företag 3");    // what every reader now sees

    open();
    EXPECT_EQ(f().Text14.text(), "Företag 3");
    app.dispatch([&] { app.unload<Form6>(); });
    // f() loads a new window here, so the choice of company 3 lasted only as long as the old one.
    EXPECT_EQ(f().Text14.text(), kCompany1);       // the next touch loads record 1
}

// Print dialogs write the layout into the hidden window; the value is read at
// once and reaches the file when the window closes.
TEST_F(SettingsWindow, ValuesWrittenWhileHiddenReachTheFileWhenTheWindowCloses)
{
    // The first f() loads the form without showing it. The new values are in its fields at once,
    // but the file still says "1" until the unload writes them, and then only to record 1.
    app.dispatch([&] {
        f().Text18.setText("2");
        f().Text19.setText("Nei");
    });
    EXPECT_EQ(stored("skriver", 1), "1");
    app.dispatch([&] { app.unload<Form6>(); });
    EXPECT_EQ(stored("skriver", 1), "2");
    EXPECT_EQ(stored("giro", 1), "Nei");
    EXPECT_EQ(stored("skriver", 2), "1");
}

TEST_F(SettingsWindow, ActivationShowsLayoutWrittenWhileHidden)
{
    open();
    user.click(f().Command1);
    app.dispatch([&] {
        f().Text18.setText("2");
        f().Text19.setText("Ja");
    });
    // Shows the window that is already loaded. The option group has to be worked out again from
    // the fields: layout "2" with giro "Ja" gives Option10.
    open();
    EXPECT_TRUE(f().Option10.value());
}

TEST_F(SettingsWindow, AWriteTheFileRefusesShowsTheCannotSaveNoticeAndStays)
{
    open();
    // One character more than fits is enough; the point is that the refused text stays in the
    // window, so the user can shorten it.
    const std::string tooLong(51, 'x');
    retype(f().Text14, tooLong);

    // Browsing must not move on when the write fails. If it did, the field would show the next
    // company and the long text would be lost.
    user.click(f().Command15);
    EXPECT_TRUE(messages::isShown<messages::FormMsg2>(app));
    EXPECT_EQ(f().Text14.text(), tooLong);
    EXPECT_EQ(stored("Navn", 1), kCompany1);
    // Takes the first notice away, so that the one checked next can only come from "Tillbaka".
    app.dispatch([&] { app.unload<messages::FormMsg2>(); });

    user.click(f().Command1);
    EXPECT_TRUE(messages::isShown<messages::FormMsg2>(app));
    EXPECT_TRUE(f().visible());
    EXPECT_EQ(stored("Navn", 1), kCompany1);

    // Shortened, the same record saves.
    retype(f().Text14, "Kortare AB");
    user.click(f().Command1);
    EXPECT_FALSE(f().visible());
    EXPECT_EQ(stored("Navn", 1), "Kortare AB");
}

TEST_F(SettingsWindow, StartNumberButtonRefusesAChosenSeries)
{
    struct Case { const char* res3; bool opens; };
    // Only "2" and "3" count as a chosen series; an empty value is treated like "0" and "1" and
    // lets the start number window open.
    const Case cases[] = {{"0", true}, {"1", true}, {"", true}, {"2", false}, {"3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.res3);
        open();
        app.dispatch([&] {
            f().Text42.setText(c.res3);
            f().Command3.Click();    // the button is hidden; its handler still answers
        });
        // The two checks are opposites, so each value must lead to exactly one of the windows: for
        // "2" the notice shows and Form86 does not.
        EXPECT_EQ(messages::isShown<settings::Form86>(app), c.opens);
        EXPECT_EQ(messages::isShown<messages::FormMsgF55>(app), !c.opens);
        if (!c.opens) {
            auto& n = app.form<messages::FormMsgF55>();
            EXPECT_EQ(n.caption(), "Startnummer är redan valt.");
            EXPECT_EQ(n.Label7.caption(), "Startnummer är redan valt och kan därför inte väljas på nytt.");
        }
        // Clears both windows whatever the case opened, since one left showing would answer for
        // the next value.
        app.dispatch([&] {
            app.unload<settings::Form86>();
            app.unload<messages::FormMsgF55>();
        });
    }
}

TEST_F(SettingsWindow, EscReachesNoHiddenCancelButton)
{
    open();
    user.press(forms::key::Escape);
    // Form86 is what the handler of the hidden Command3 opens, so finding it loaded would mean
    // that Esc had reached that button.
    EXPECT_FALSE(app.isLoaded<settings::Form86>());
    EXPECT_TRUE(f().visible());
}

TEST_F(SettingsWindow, ChooseLogoOpensTheLogoWindow)
{
    open();
    user.click(f().Command5);
    EXPECT_TRUE(messages::isShown<settings::Form61>(app));
}

TEST_F(SettingsWindow, AMissingFileIsReportedAndReadsEmpty)
{
    // The file has to go before the form loads, because loading is what opens it and fills the
    // fields.
    std::filesystem::remove(drive.root() / "Tavrino" / "Varedata.mdb");
    app.dispatch([&] { app.load<Form6>(); });
    // Told once, naming the file: not as a save that went wrong.
    EXPECT_FALSE(messages::isShown<messages::FormMsgF55>(app));
    // An ASSERT, since the next line reads the first message. Exactly one is allowed, so the
    // failure must not be reported again for each field that comes up empty.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, cannotOpenText((drive.root() / "Tavrino" / "Varedata.mdb").string()));
    EXPECT_EQ(f().Text14.text(), "");
    EXPECT_EQ(f().Text34.text(), "");
}
