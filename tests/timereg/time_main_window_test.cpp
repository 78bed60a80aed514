// The time registration's main window: opened from the main menu, its
// buttons, the two list fills into the work table, its help, its exit, and
// the Norwegian twin.
#include "timereg_fixture.h"

#include "app/main_menu.h"
#include "app/main_menu_entry.h"
#include "backup/support_window.h"
#include "messages/message_windows.h"
#include "settings/settings_window.h"
#include "timereg/activity_register.h"
#include "timereg/list_fill.h"
#include "timereg/time_customers.h"

using namespace zk;
using timereg::Form109;

namespace {

// Checks the main window through its buttons and the list fill it starts. A fill selects lists
// from the table timer, adds up their hours and amounts and puts copies into the work table
// Forfallet, which the tests read back from the database. The lists are stored before the window
// opens, and the buttons then act on whatever the register holds. Several tests also rely on the
// time settings form, which can be loaded without being visible and whose fields steer the other
// windows.
class MainWindow : public test::TimeRegTest {
protected:
    // Lists in stored order: number, performer, hours, amount, invoiced, internal.
    void setSampleLists()
    {
        // The four lists overlap on purpose: 10001, 10003 and 10004 are not invoiced, while 10002
        // and 10003 are internal. List 10003 belongs to both groups and has an empty amount, so
        // each fill can be told from the other by its numbers.
        setLists({
            {{"Listenr", "10001"}, {"Utforer", "Eva"}, {"Oppdrag", "Tak"}, {"Tottimer", "7,50"},
             {"Totsum", "3750"}, {"Navn", "O'Brien AB"}, {"Fakturert", "Nej"}, {"Interntid", "Nej"}},
            {{"Listenr", "10002"}, {"Utforer", "Per"}, {"Tottimer", "1,00"}, {"Totsum", "500"},
             {"Navn", "Berg"}, {"Fakturert", "Ja"}, {"Interntid", "Ja"}},
            {{"Listenr", "10003"}, {"Utforer", "Eva"}, {"Tottimer", "2,25"}, {"Totsum", ""},
             {"Navn", "Dahl"}, {"Fakturert", "Nej"}, {"Interntid", "Ja"}},
            {{"Listenr", "10004"}, {"Utforer", "Per"}, {"Tottimer", "0,50"}, {"Totsum", "250"},
             {"Navn", "Ek"}, {"Fakturert", "Nej"}, {"Interntid", "Nej"}},
        });
    }
    std::vector<std::string> workTable(const std::string& field) { return column(*timeDb(), "Forfallet", field); }
};

} // namespace

TEST_F(MainWindow, TidsRegistreringOfTheMainMenuShowsItCentredAboveTheMiddle)
{
    app.dispatch([&] { app::openMainMenu(app); });
    user.click(app.form<app::Form9>().Command15);
    ASSERT_TRUE(shown<Form109>());
    auto& w = app.form<Form109>();
    EXPECT_EQ(app.activeForm(), &w);
    EXPECT_EQ(w.caption(), "ZK Time");
    EXPECT_EQ(w.Label16.caption(), "Version 15");
    // The expected place is worked out from the screen's own size, so it holds for any screen:
    // centred across, and 250 units higher than the centre.
    EXPECT_EQ(w.left(), (app.screen().width - w.width()) / 2);
    EXPECT_EQ(w.top(), (app.screen().height - w.height()) / 2 - 250);
    EXPECT_EQ(w.Command17.caption(), "Aktiva Listor / Ofakturerade Listor");
}

// The fill copies each list unchanged, in the order of timer, and leaves
// exactly the lists found in the work table, however often it runs.
TEST_F(MainWindow, TheUninvoicedListsFillTheWorkTableWithTheirTotals)
{
    setSampleLists();
    openMainWindow();
    // The second run finds the rows of the first one still in the work table. If the fill added to
    // them instead of replacing them, six numbers would stand there and not three.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The totals are optional because a fill can end without a result; the check for a value
        // must come before they are used.
        std::optional<timereg::ListTotals> totals;
        app.dispatch([&] { totals = timereg::fillListTable(app, timereg::uninvoicedLists()); });
        ASSERT_TRUE(totals);
        EXPECT_EQ(totals->lists, 3);
        // The pattern is written with a point for decimals and commas for thousands, but the
        // result follows the regional form: 7,50 + 2,25 + 0,50 gives "10,25", and 3750 + 250 gives
        // 4000 with a non-breaking space.
        EXPECT_EQ(rt::format(totals->hours, "###,###,###.00"), "10,25");
        EXPECT_EQ(rt::format(totals->amount, "###,###,###.00"), "4\u00a0000,00")
            << "an empty amount adds nothing and the list keeps its row";
        EXPECT_EQ(workTable("Listenr"), (std::vector<std::string>{"10001", "10003", "10004"}));
        EXPECT_EQ(workTable("Navn"), (std::vector<std::string>{"O'Brien AB", "Dahl", "Ek"}));
        EXPECT_EQ(workTable("Utforer"), (std::vector<std::string>{"Eva", "Eva", "Per"}));
        EXPECT_EQ(workTable("Oppdrag"), (std::vector<std::string>{"Tak", "", ""}));
        EXPECT_EQ(workTable("Tottimer"), (std::vector<std::string>{"7,50", "2,25", "0,50"}));
        EXPECT_EQ(workTable("Totsum"), (std::vector<std::string>{"3750", "", "250"}));
    }

    std::optional<timereg::ListTotals> internal;
    // This fill runs over the rows of the uninvoiced lists, so 10001 and 10004 must vanish. Its
    // amount is the 500 of list 10002, since 10003 adds nothing.
    app.dispatch([&] { internal = timereg::fillListTable(app, timereg::internalLists()); });
    ASSERT_TRUE(internal);
    EXPECT_EQ(workTable("Listenr"), (std::vector<std::string>{"10002", "10003"}));
    EXPECT_EQ(rt::format(internal->amount, "###,###,###.00"), "500,00");
}

TEST_F(MainWindow, WithoutListsTheButtonSaysSoAndLeavesTheWorkTable)
{
    struct Case {
        forms::CommandButton Form109::*button;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {&Form109::Command17, "Inga Ofakturerade listor", "Det finns inga Ofakturerade listor."},
        {&Form109::Command20, "Inga Intern Tid listor", "Det finns inga Intern Tid listor."},
    };
    // The single list is invoiced and not internal, so it belongs to neither group and both
    // buttons find nothing.
    setLists({{{"Listenr", "10001"}, {"Fakturert", "Ja"}, {"Interntid", "Nej"}}});
    // What the work table held beforehand is recorded and not assumed, so the later comparison
    // shows that an empty search leaves the earlier rows in place.
    const std::vector<std::string> before = workTable("Listenr");
    auto& w = openMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        user.click(w.*c.button);
        ASSERT_TRUE(shown<messages::FormMsgF55>());
        auto& notice = app.form<messages::FormMsgF55>();
        EXPECT_EQ(notice.caption(), c.caption);
        EXPECT_EQ(notice.Label7.caption(), c.text);
        EXPECT_EQ(workTable("Listenr"), before);
        // The notice is closed before the next case, or its check could be met by the window of
        // the previous one.
        user.click(notice.Command2);
    }
}

// A total that is no number ends the fill without a word, before anything
// is written.
TEST_F(MainWindow, AListWhoseTotalIsNoNumberEndsTheFillBeforeItWrites)
{
    // List 1 is sound and comes first, so a fill that wrote while it added would have left it in
    // the table before stopping at "tio". Unlike an empty amount, a word is not taken as zero.
    setLists({{{"Listenr", "1"}, {"Tottimer", "1,00"}, {"Fakturert", "Nej"}},
              {{"Listenr", "2"}, {"Tottimer", "tio"}, {"Fakturert", "Nej"}}});
    const std::vector<std::string> before = workTable("Listenr");
    auto& w = openMainWindow();
    user.click(w.Command17);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF55>());
    EXPECT_EQ(workTable("Listenr"), before);

    // With the total mended, the same button works at once, so the fill that broke off has left
    // nothing behind that blocks a new one.
    timeDb()->execute("UPDATE timer SET Tottimer = '3,00' WHERE Listenr = 2");
    user.click(w.Command17);
    EXPECT_EQ(workTable("Listenr"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(MainWindow, TheButtonsLoadTheTimeSettingsAndOpenTheirWindows)
{
    auto& w = openMainWindow();
    user.click(w.Command13);
    // Whether the settings are loaded is asked before the form is fetched, since fetching a form
    // can load it and would make the question pointless.
    EXPECT_TRUE(app.isLoaded<timereg::Form106>());
    EXPECT_FALSE(app.form<timereg::Form106>().visible());
    EXPECT_TRUE(shown<timereg::Form108>());

    user.click(w.Command19);
    ASSERT_TRUE(shown<timereg::Form113>());
    EXPECT_EQ(app.form<timereg::Form113>().DBGrid1.height(), 990) << "four activities";

    user.click(w.Command16);
    EXPECT_TRUE(app.form<timereg::Form106>().visible());
    // The settings open with their record already in edit mode, so the user can type without
    // choosing to edit first.
    EXPECT_EQ(app.form<timereg::Form106>().Data1.recordset().editMode(), data::EditMode::Edit);

    user.click(w.Command21);
    EXPECT_TRUE(shown<backup::FormMsgF10>());
}

// "Avsluta" closes the time windows of its list, itself first, and leaves
// the others; closing the window closes the company settings with it.
TEST_F(MainWindow, AvslutaClosesItsListAndTheCompanySettingsGoWithIt)
{
    auto& w = openMainWindow();
    user.click(w.Command13);
    user.click(w.Command19);
    // No button pressed here opens the company settings, so they are loaded by hand; otherwise
    // their absence at the end would prove nothing.
    app.dispatch([&] { app.load<settings::Form6>(); });
    user.click(w.Command11);
    EXPECT_FALSE(app.isLoaded<Form109>());
    EXPECT_FALSE(app.isLoaded<timereg::Form106>());
    EXPECT_FALSE(app.isLoaded<timereg::Form108>());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_TRUE(shown<timereg::Form113>()) << "the activity register is not on the list";
}

TEST_F(MainWindow, AvslutaStopsAtACustomerTheRegisterCannotWrite)
{
    setTimeCustomers({{{"Navn", "Berg"}}, {{"Navn", "Dahl"}}});
    auto& w = openMainWindow();
    user.click(w.Command13);
    auto& reg = app.form<timereg::Form108>();
    // The register stands on Berg, so this is an unsaved change to a name already taken. The exit
    // has to get it written before it closes anything, and the refusal keeps both the window and
    // the typed text.
    reg.Text1.setText("Dahl");   // a second customer of that name
    user.click(w.Command11);
    EXPECT_TRUE(app.isLoaded<Form109>()) << "nothing closes";
    EXPECT_TRUE(reg.visible());
    EXPECT_EQ(reg.Text1.text(), "Dahl");
}

TEST_F(MainWindow, TheHelpFollowsTheTimeSettingsSwitchExactly)
{
    auto& w = openMainWindow();
    // The switch is compared letter for letter: "ja" and "JA" count as off just like an empty
    // field. The text is set in the settings form without saving, so the help reads the field as
    // the mouse moves.
    for (const char* value : {"ja", "JA", "", "Nei"}) {
        app.form<timereg::Form106>().Text34.setText(value);
        user.mouseMove(w.Command17);
        EXPECT_FALSE(w.Text41.visible()) << value;
    }
    app.form<timereg::Form106>().Text34.setText("Ja");
    user.mouseMove(w.Command17);
    ASSERT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(),
              "Här (Aktiva Listor / Ofakturerade Listor) ser du de tidlistor som ännu inte är fakturerade.");
    EXPECT_EQ(w.Text41.top(), 7000);
    EXPECT_EQ(w.Text41.left(), 30);
    // Moving on to the picture, which has no help of its own, takes the text away again.
    user.mouseMove(w.Picture1);
    EXPECT_FALSE(w.Text41.visible());
}

TEST_F(MainWindow, TheNorwegianTwinOpensTheSameWindowsAndItsExitClosesItsList)
{
    // No step before this opens the twin, so fetching it loads it, and the separate show makes it
    // visible.
    auto& w = app.form<timereg::Form109a>();
    app.dispatch([&] { w.show(); });
    EXPECT_EQ(w.caption(), "Time Registrering");
    EXPECT_EQ(w.Command13.caption(), "Kunderegister");
    user.click(w.Command13);
    EXPECT_TRUE(shown<timereg::Form108>());
    app.dispatch([&] { app.load<settings::Form6>(); });
    user.click(w.Command11);
    EXPECT_FALSE(app.isLoaded<timereg::Form109a>());
    EXPECT_FALSE(app.isLoaded<timereg::Form108>());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    // The time settings were never opened by name in this test; they came with the customer
    // register and have to go with the exit too.
    EXPECT_FALSE(app.isLoaded<timereg::Form106>());
}
