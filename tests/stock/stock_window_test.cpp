// The stock window: the location buttons, the holder of the chosen
// location, the exit list, the close box, and a location chosen while the
// inventory window is open on another one.
#include "stock_fixture.h"

#include "app/menu_actions.h"
#include "backup/support_window.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "platform/data/data_control.h"
#include "platform/system/errors.h"
#include "settings/settings_window.h"
#include "stock/inventory_dialogs.h"
#include "stock/stock_upgrade.h"
#include "stock/transfer_windows.h"
#include "support/small_disk.h"
#include "support/storage_faults.h"

#include <functional>
#include <string>

using namespace zk;
using stock::Form4001;
using stock::Form4009;
using stock::Form4009a;
using stock::Form4013;

namespace {

class StockWindow : public test::StockTest {};

// A window of another module that the exit list names.
class StandIn : public forms::Form {
public:
    StandIn(forms::Application& app, std::string name) : Form(app, std::move(name)) {}
};
template <const char* Name>
class Named : public StandIn {
public:
    explicit Named(forms::Application& app) : StandIn(app, Name) {}
};
constexpr char kForm5[] = "Form5";
constexpr char kForm62[] = "Form62";
constexpr char kForm10[] = "FormMsgF10";

// One whose close fails.
class Failing : public StandIn {
public:
    explicit Failing(forms::Application& app) : StandIn(app, "Form6") {}

protected:
    void Form_Unload() override { throw RuntimeError(err::FileAccess, "kan inte stänga"); }
};

} // namespace

TEST_F(StockWindow, ShowsTheTenLocationsAndLoadsTheHolder)
{
    auto& w = showStockWindow();
    EXPECT_EQ(w.caption(), "ZK Zazid Erudiziduze");
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(w.locationButton(n).caption(), "Lager " + std::to_string(n));
    EXPECT_EQ(w.Command6.caption(), "Avsluta");
    EXPECT_FALSE(w.Command13.visible()) << "the takeover is not offered";
    EXPECT_EQ(w.Label16.caption(), "Version 15.1");
    EXPECT_EQ(w.mnuModuler.caption(), "&Moduler");
    EXPECT_EQ(w.mnuHuvudmeny.caption(), "&Huvudmeny");
    EXPECT_EQ(w.mnuHuvudmeny.parentMenu(), &w.mnuModuler);
    ASSERT_TRUE(app.isLoaded<Form4001>());
    EXPECT_FALSE(app.form<Form4001>().visible());
    EXPECT_EQ(app.form<Form4001>().Label1.caption(), "Label1");
}

TEST_F(StockWindow, EachButtonWritesItsCaptionsNumberAndOpensThatLocation)
{
    auto& w = showStockWindow();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        user.click(w.locationButton(n));
        EXPECT_EQ(app.form<Form4001>().Label1.caption(), std::to_string(n));
        auto& inventory = app.form<Form4013>();
        EXPECT_TRUE(inventory.visible());
        EXPECT_EQ(inventory.location(), n);
        EXPECT_EQ(inventory.Label1.caption(), "Lager " + std::to_string(n));
        EXPECT_EQ(inventory.Data1.recordSource(), "Lager" + std::to_string(n));
        EXPECT_TRUE(w.visible()) << "the stock window stays open beneath";
    }
    // The names skip Command6: "Lager 9" is Command10, "Lager 10" Command11.
    EXPECT_EQ(&w.locationButton(9), &w.Command10);
    EXPECT_EQ(&w.locationButton(10), &w.Command11);
}

// Choosing another location while the inventory window is open used to
// leave the list on the old table while the name followed the new one.
TEST_F(StockWindow, AnotherLocationWhileTheInventoryIsOpenShowsThatLocationWhole)
{
    setItems(3, {{"Bult", "", "1", "1", "1", "st"}});
    setItems(5, {{"Mutter", "", "1", "1", "1", "st"}});
    auto& three = openLocation(3);
    user.type(three.Text2, " norr");
    std::string typed = three.Text2.text();
    user.click(app.form<stock::Form4013>().Add);   // the chooser,
    user.click(app.form<stock::Form4042>().Command4);   // then the price-list transfer
    ASSERT_TRUE(app.isLoaded<stock::Form4038>());

    auto& five = openLocation(5);
    EXPECT_EQ(five.location(), 5);
    EXPECT_EQ(five.Label1.caption(), "Lager 5");
    EXPECT_EQ(five.Text1.text(), "Mutter");
    EXPECT_EQ(five.Text2.text(), storedLocationName(5));
    EXPECT_EQ(storedLocationName(3), typed) << "the name typed for location 3 is kept for it";
    EXPECT_EQ(app.form<stock::Form4038>().Data2.recordSource(), "Lager5") << "the transfer follows";

    // The same location again only brings the window forward.
    auto* before = &app.form<Form4013>();
    openLocation(5);
    EXPECT_EQ(&app.form<Form4013>(), before);
}

TEST_F(StockWindow, PlacesItselfAboveTheMiddleOfAWideScreen)
{
    struct Case { int screenWidth; bool centred; };
    for (Case c : {Case{11000, false}, Case{11001, true}, Case{28800, true}}) {
        SCOPED_TRACE(c.screenWidth);
        forms::Application a;
        a.screen().width = c.screenWidth;
        a.screen().height = 16200;
        auto& w = a.form<Form4009>();
        if (c.centred) {
            EXPECT_EQ(w.left(), (c.screenWidth - w.width()) / 2);
            EXPECT_EQ(w.top(), (16200 - w.height()) / 2 - 250);
        } else {
            EXPECT_EQ(w.left(), 0);
            EXPECT_EQ(w.top(), 0);
        }
        a.unload<Form4009>();
    }
}

TEST_F(StockWindow, ExitWithOnlyTheStockWindowsEndsTheProgram)
{
    auto& w = showStockWindow();
    user.click(w.Command6);
    EXPECT_FALSE(app.running());
}

TEST_F(StockWindow, EscapeIsTheExit)
{
    openLocation(2);
    user.activate(app.form<Form4009>());
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<Form4009>());
    EXPECT_FALSE(app.isLoaded<Form4001>());
    EXPECT_FALSE(app.isLoaded<Form4013>());
    EXPECT_FALSE(app.running());
}

TEST_F(StockWindow, ExitClosesTheListedWindowsGoesOnAfterAFailureAndLeavesOthersOpen)
{
    showStockWindow();
    openLocation(1);
    app.load<Named<kForm5>>();
    app.load<Failing>();
    app.load<Named<kForm62>>();
    app.load<Named<kForm10>>();           // the support window is not on the list
    app.load<messages::FormMsgF52>();
    app.show<stock::FormMsgF64>();          // nor are the inventory's dialogs
    user.click(app.form<Form4009>().Command6);
    for (const char* gone : {"Form4009", "Form4001", "Form4013", "Form5", "Form6", "FormMsgF52", "Form62"})
        EXPECT_EQ(app.findLoaded(gone), nullptr) << gone;
    ASSERT_EQ(dialogs->messages.size(), 1u) << "a failing close is told once the others are closed";
    EXPECT_EQ(dialogs->messages[0].prompt, data::DataControl::messageFor(err::FileAccess));
    EXPECT_NE(app.findLoaded("FormMsgF10"), nullptr);
    EXPECT_NE(app.findLoaded("FormMsgF64"), nullptr);
    EXPECT_TRUE(app.running()) << "the program ends when the open dialog closes";
    user.click(app.form<stock::FormMsgF64>().Command1);
    app.unloadByName("FormMsgF10");
    EXPECT_FALSE(app.running());
}

// "Avsluta" asks the windows it closes first: one whose record holds a value
// its file refuses stops the exit with nothing closed, and shows the notice
// of the field. Once the value fits, the exit writes it and ends the
// program.
TEST_F(StockWindow, ExitStopsAtAValueItsFileRefusesWithNothingClosed)
{
    struct Case {
        const char* what;
        std::function<forms::TextBox&()> open;
        std::string refused, fits;
        const char* notice;
    };
    const Case cases[] = {
        {"the company's name in the settings",
         [&]() -> forms::TextBox& {
             app.dispatch([&] { app.show<settings::Form6>().Data1.recordset().edit(); });
             return app.form<settings::Form6>().Text14;
         },
         std::string(51, 'n'), "Nya Företaget AB", "FormMsgF53"},
        {"a quantity of the open invoice",
         [&]() -> forms::TextBox& {
             app.dispatch([&] { app::visFakturor(app); });
             return app.form<invoicing::Form5>().d[2];
         },
         "två", "2", "FormMsgF53b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openLocation(1);
        forms::TextBox& box = c.open();
        forms::Form& window = box.form();
        const std::string name = window.name();
        app.dispatch([&] { box.setText(c.refused); });
        dialogs->messages.clear();
        user.activate(app.form<Form4009>());
        user.click(app.form<Form4009>().Command6);

        for (const char* open : {"Form4009", "Form4001", "Form4013"})
            EXPECT_NE(app.findLoaded(open), nullptr) << open << " is still open";
        ASSERT_NE(app.findLoaded(name), nullptr) << name << " is still open";
        EXPECT_TRUE(window.visible());
        EXPECT_EQ(box.text(), c.refused);
        EXPECT_NE(app.findLoaded(c.notice), nullptr);
        EXPECT_TRUE(dialogs->messages.empty());

        app.dispatch([&] {
            app.unloadByName(c.notice);
            box.setText(c.fits);
        });
        user.activate(app.form<Form4009>());
        user.click(app.form<Form4009>().Command6);
        EXPECT_FALSE(app.running());
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// A settings record that cannot be written when "Avsluta" closes the hidden
// settings window (a read-only disk) is told in Swedish, never dropped in
// silence: the exit stops with the settings window shown with the typing,
// and once the disk can be written the exit stores it and ends.
TEST_F(StockWindow, ExitTellsASettingsRecordThatCannotBeWritten)
{
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    showStockWindow();
    app.dispatch([&] {
        auto& settings = app.form<settings::Form6>();    // loaded hidden, as the print dialogs load it
        settings.Data1.recordset().edit();
        settings.Text14.setText("Nya Företaget AB");
    });
    data::closeAll();
    disk->makeReadOnly();
    user.click(app.form<Form4009>().Command6);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Det går inte att skriva i mappen.");
    ASSERT_TRUE(app.running());
    ASSERT_TRUE(app.isLoaded<settings::Form6>());
    EXPECT_TRUE(app.form<settings::Form6>().visible());
    EXPECT_EQ(app.form<settings::Form6>().Text14.text(), "Nya Företaget AB");
    disk->makeWritable();
    user.click(app.form<Form4009>().Command6);
    EXPECT_FALSE(app.running());
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(test::OtherProgram(drive.root() / "Tavrino" / "Varedata.mdb").text("SELECT Navn FROM vardat LIMIT 1"),
              "Nya Företaget AB");
}

TEST_F(StockWindow, TheCloseBoxClosesTheHolderAndLeavesTheInventoryOpen)
{
    openLocation(4);
    user.closeByTitleBar(app.form<Form4009>());
    EXPECT_FALSE(app.isLoaded<Form4001>());
    ASSERT_TRUE(app.isLoaded<Form4013>());
    // "Huvud Menyn" opens the stock window anew, and with it the holder.
    user.click(app.form<Form4013>().Command7);
    EXPECT_FALSE(app.isLoaded<Form4013>());
    EXPECT_TRUE(app.form<Form4009>().visible());
    EXPECT_EQ(app.form<Form4001>().Label1.caption(), "Label1");
}

// Reading the chosen location used to load the closed holder unseen, and
// the program then never ended.
TEST_F(StockWindow, AfterTheCloseBoxTheInventoryAloneKeepsTheProgramRunning)
{
    auto& inventory = openLocation(4);
    user.closeByTitleBar(app.form<Form4009>());
    user.click(inventory.Delete);                       // a dialog comes and goes:
    user.click(app.form<stock::FormMsgF64>().Command1); // the inventory is active again
    EXPECT_FALSE(app.isLoaded<Form4001>());
    user.closeByTitleBar(inventory);
    EXPECT_FALSE(app.running());
}

TEST_F(StockWindow, TheHiddenUpgradeButtonOpensTheChooserAndClosesTheStockWindows)
{
    auto& w = showStockWindow();
    user.click(w.Command13);
    EXPECT_FALSE(app.isLoaded<stock::Form4043>()) << "a hidden button cannot be pressed";
    app.dispatch([&] { w.Command13.Click(); });
    EXPECT_TRUE(app.form<stock::Form4043>().visible());
    EXPECT_FALSE(app.isLoaded<Form4009>());
    EXPECT_FALSE(app.isLoaded<Form4001>());
}

TEST_F(StockWindow, SupportOpensTheSupportWindowWhichOutlivesTheExit)
{
    auto& w = showStockWindow();
    user.click(w.Command21);
    ASSERT_TRUE(app.isLoaded<backup::FormMsgF10>());
    EXPECT_EQ(app.activeForm(), &app.form<backup::FormMsgF10>());
    EXPECT_TRUE(w.visible());
    user.activate(w);
    user.click(w.Command6);
    EXPECT_TRUE(app.isLoaded<backup::FormMsgF10>());
    EXPECT_TRUE(app.running());
    user.click(app.form<backup::FormMsgF10>().Command2);
    EXPECT_FALSE(app.running());
}

TEST_F(StockWindow, TheNorwegianTwinWorksOnTheSameWindows)
{
    app.dispatch([&] { app.show<Form4009a>(); });
    auto& twin = app.form<Form4009a>();
    EXPECT_EQ(twin.caption(), "ZK Lager Telling");
    EXPECT_EQ(twin.Command6.caption(), "Avslutt");
    EXPECT_EQ(twin.Command13.caption(), "Oppgradering");
    EXPECT_EQ(twin.Label16.caption(), "Versjon 15");
    EXPECT_TRUE(app.isLoaded<Form4001>());
    user.click(twin.Command21);
    EXPECT_TRUE(app.isLoaded<backup::FormMsgF10>());
    app.dispatch([&] { app.unload<backup::FormMsgF10>(); });
    user.click(twin.Command10);
    EXPECT_EQ(app.form<Form4001>().Label1.caption(), "9");
    EXPECT_EQ(app.form<Form4013>().location(), 9);
    user.click(twin.Command6);
    EXPECT_FALSE(app.running());
}
