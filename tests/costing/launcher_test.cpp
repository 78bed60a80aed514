// The calculation module's start window, as the main menu opens it.
#include "costing_fixture.h"

#include "app/main_menu.h"
#include "customers/customer_register.h"
#include "settings/settings_window.h"

using namespace zk;
using costing::Form510;
using costing::Form513;
using costing::Form515;
using costing::Form541;

namespace {

// Drives the start window Form510 with clicks and mouse moves, and checks which windows are loaded
// or shown afterwards. The two are checked apart, since a form can be loaded and still hidden, as
// Form541 is. The window is reached through the main menu or the fixture's open calls; data a test
// does not set itself comes from the fixture.
class Launcher : public test::CostingTest {};

} // namespace

TEST_F(Launcher, KalkyleringInTheMainMenuOpensItWithTheModulesFiles)
{
    app.dispatch([&] { app.show<app::Form9>(); });
    user.click(app.form<app::Form9>().Command17);
    ASSERT_TRUE(shown<Form510>());
    auto& w = app.form<Form510>();
    EXPECT_EQ(w.caption(), "ZK Kalkylering");
    EXPECT_EQ(w.databasenavn, "c:\\ZK_Kalk\\calc.mdb");
    EXPECT_EQ(w.databasenavn2, "c:\\ZK_Kalk\\val.mdb");
    const std::pair<forms::CommandButton*, const char*> buttons[] = {
        {&w.Command1, "Kalkyl"},         {&w.Command8, "Produkt Kalkyl"}, {&w.Command9, "Simulering"},
        {&w.Command2, "Produkt Lista"},  {&w.Command7, "Kostnads Lista"}, {&w.Command3, "Budget"},
        {&w.Command10, "Arbets Kalkyl"}, {&w.Command6, "Avsluta"}};
    // The array is written in tab order, so this counter gives the expected index: 0 for Command1
    // up to 7 for Command6, the last of the eight.
    int tab = 0;
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->caption(), caption);
        EXPECT_TRUE(button->visible());
        EXPECT_EQ(button->tabIndex(), tab++);
    }
    EXPECT_FALSE(w.Command11.visible()) << "Uppgradering is built hidden";
    EXPECT_EQ(w.Label16.caption(), "Version 15");
}

TEST_F(Launcher, ProduktKalkylOpensTheFirstCalculationWithTheCurrencyRowsLoaded)
{
    auto& w = openCalculation();
    ASSERT_TRUE(shown<Form515>());
    EXPECT_TRUE(app.isLoaded<Form541>());
    EXPECT_FALSE(app.form<Form541>().visible()) << "loaded hidden as the rate table";
    // No data is set in this test, so the names and the count of 4 rest on what the fixture
    // stores.
    EXPECT_EQ(w.current_prod, "Bokhylla ek");
    EXPECT_EQ(w.Produktbox.items(), (std::vector<std::string>{"Bokhylla ek", "Skåp vitt"}));
    EXPECT_EQ(w.ant_kostnader, 4);
    EXPECT_EQ(app.focused(), &w.Text2);
}

TEST_F(Launcher, KostnadsListaOpensTheListForKeepingIt)
{
    setCosts({{"A"}, {"B"}, {"C"}});
    auto& list = openCostList();
    EXPECT_TRUE(list.Command7.visible()) << "Tillbaka";
    EXPECT_FALSE(list.Add.visible()) << "Lägg Till";
    EXPECT_FALSE(list.Command5.visible()) << "Produkt Kalkyl";
    // Three costs: 240 for the first row and 225 for each of the two after it.
    EXPECT_EQ(list.DBGrid1.height(), 690);
    user.click(list.Command7);
    EXPECT_FALSE(app.isLoaded<Form513>());
    EXPECT_TRUE(shown<Form510>());
}

TEST_F(Launcher, GridHeightsFollowTheRecordsUpToTwelve)
{
    // Up to seven rows each row adds 225 (240 + 6 × 225 = 1590). Twelve give 2710, and a
    // thirteenth adds nothing.
    const std::pair<int, int> cases[] = {{1, 240}, {7, 1590}, {12, 2710}, {13, 2710}};
    for (const auto& [count, height] : cases) {
        SCOPED_TRACE(count);
        std::vector<test::Cost> costs;
        for (int k = 0; k < count; ++k)
            costs.push_back({"Kostnad " + std::to_string(100 + k)});
        setCosts(costs);
        auto& list = openCostList();
        EXPECT_EQ(list.DBGrid1.height(), height);
        // Closed here so that the next round opens the list on the costs it has just set.
        app.dispatch([&] { list.unload(); });
    }
}

TEST_F(Launcher, HelpTextsShowWhateverTheHelpSettingSays)
{
    auto& w = openLauncher();
    // With this same setting the product calculation keeps its factor help hidden; the launcher's
    // texts must appear all the same.
    app.dispatch([&] { app.form<settings::Form6>().Text34.setText("Nei"); });
    user.mouseMove(w.Command8);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(),
              "Här skapar du detaljerade kalkyler, som produktkalkyler eller kalkyler på ett jobb du ska göra.");
    EXPECT_EQ(w.Text41.top(), 5450);
    EXPECT_EQ(w.Text41.left(), 4120);
    // The picture takes the text away first, so the check on Avsluta cannot be met by a text left
    // from Command8.
    user.mouseMove(w.Picture1);
    EXPECT_FALSE(w.Text41.visible());
    user.mouseMove(w.Command6);
    EXPECT_FALSE(w.Text41.visible()) << "Avsluta has no help";
}

TEST_F(Launcher, AvslutaClosesItsListAndLeavesTheModulesOtherWindows)
{
    app.dispatch([&] { app.show<app::Form9>(); });
    openCalculation();
    auto& launcher = app.form<Form510>();
    // Shown directly and not by the launcher's buttons: what Avsluta closes does not depend on who
    // opened it, as customers::Form8 goes and Form513 stays.
    app.dispatch([&] { app.show<Form513>(); });
    app.dispatch([&] { app.show<customers::Form8>(); });
    user.click(launcher.Command6);
    EXPECT_FALSE(app.isLoaded<Form510>());
    EXPECT_FALSE(app.isLoaded<Form515>());
    EXPECT_FALSE(app.isLoaded<Form541>()) << "the calculation closes its currency window";
    EXPECT_FALSE(app.isLoaded<customers::Form8>());
    EXPECT_TRUE(shown<Form513>()) << "the cost list stays";
    EXPECT_TRUE(shown<app::Form9>());
}

TEST_F(Launcher, TheHiddenUppgraderingClosesTheLauncherAndTheCalculation)
{
    openCalculation();
    auto& launcher = app.form<Form510>();
    // The button is built hidden, so it is made visible before the click.
    app.dispatch([&] { launcher.Command11.setVisible(true); });
    user.click(launcher.Command11);
    EXPECT_FALSE(app.isLoaded<Form510>());
    EXPECT_FALSE(app.isLoaded<Form515>());
}
