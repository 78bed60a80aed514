// The calculation sheet's menus and dialogs: the refresh from the lines'
// sources, new calculations and copies, deleting, the printout, adding
// lines by a search, and the launcher's ways in.
#include "costing/sheet/sheet_fixture.h"

#include "costing/sheet/norwegian_launcher.h"
#include "invoicing/print/print_fixture.h"
#include "messages/message_windows.h"
#include "platform/system/paths.h"
#include "support/dropped_typing.h"
#include "support/storage_faults.h"

using namespace zk;
using costing::Form502;
using test::rowWith;

namespace {

// The constructor gives each test the same two sources: a product list with Bord and Stol, and a
// product calculation "Hylla". A test that needs sheets adds them itself, since the constructor
// makes none. The helpers go through the menus and buttons a user would click, so a test that uses
// them also exercises the way into the dialog.
class SheetMenus : public test::SheetTest {
protected:
    SheetMenus()
    {
        // The list holds cost and price as text in whole units, while sheet lines hold integers
        // ten thousand times as large: the "20" and "30" of Bord become 200000 and 300000 on a
        // line.
        setProductList({{"Bord", "20", "30"}, {"Stol", "5", "9"}});
        // The cost has more decimals than the search shows: 123456 is 12,3456 and appears there as
        // "12,35". That makes it visible whether a line took the shown or the stored value.
        setProductCalculation("Hylla", 10000, 123456, 200000);
    }
    // A with a line of each source and two fixed costs; "Del" a calculation
    // whose stored totals are 50 and 80.
    void standardSheets()
    {
        // Quantities and amounts are both scaled by 10000, so 20000 is a quantity of 2. The letter
        // tells where a refresh looks: "k" another calculation's totals, "o" a product
        // calculation, "p" the product list; an "e" line is left as it is. The three lines with a
        // source start at cost and price 1, far from their sources, so a refresh shows. Until then
        // the cost adds up to 2*0,0001 + 1*0,0001 + 3*0,0001 + 1*100 = 100,0006. "A" is given no
        // stored totals and reads "0|0".
        setSheets({{"A",
                    {{"Del", 20000, "k", 1, 1}, {"Hylla", 10000, "o", 1, 1}, {"Bord", 30000, "p", 1, 1},
                     {"Frakt", 10000, "e", 1000000, 1500000}},
                    {{"Hyra", 10000000}, {"El", 2500000}}},
                   {"Del", {}, {}, 500000, 800000}});
    }
    costing::Form514& newCalculationDialog(Form502& w)
    {
        user.click(w.mny);
        return app.form<costing::Form514>();
    }
    // The product list, as the launcher opens it.
    costing::Form503& openProductList()
    {
        user.click(openLauncher().Command2);
        return app.form<costing::Form503>();
    }
    // "Lägg in" of the sheet with one of its chooser's sources taken.
    void addFrom(Form502& w, forms::OptionButton costing::Form524::*source)
    {
        user.click(w.mlägg);
        user.click(app.form<costing::Form524>().*source);
        user.click(app.form<costing::Form524>().Command1);
    }
    // The product search of "Lägg in", with `typed` in its search box.
    costing::Form523& productSearch(Form502& w, const std::string& typed)
    {
        addFrom(w, &costing::Form524::Option1);
        auto& search = app.form<costing::Form523>();
        user.type(search.Text1, typed);
        return search;
    }
};

} // namespace

TEST_F(SheetMenus, TheRefreshTakesTheSourcesCostsAndPricesAndNamesTheMissing)
{
    standardSheets();
    // Neither name has a source behind it. The rows go in before the sheet opens, so the sheet
    // loads them as its fifth and sixth line.
    calc()->execute("INSERT INTO kalk_produkt VALUES ('A', 'Borta', 10000, 'p', 7, 7)");
    calc()->execute("INSERT INTO kalk_produkt VALUES ('A', 'Gammal', 10000, 'o', 8, 8)");
    auto& w = openSheet();
    // messages() hands over what was told since the last call and starts afresh. Calling it here
    // without using the result drops anything told while the sheet opened, so the next comparison
    // holds the refresh alone.
    messages();
    user.click(w.update);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Produktet Borta från Produkt Listan finns inte längre, så den kan inte uppdateras.",
                  "Produktet Gammal finns inte längre, så den kan inte uppdateras."}));
    // Each source brings its own values: Del the totals 50 and 80, Hylla its 12,3456 and 20, Bord
    // the list's 20 and 30. Quantities stay, Frakt has no source to read, and the two lines
    // without a source keep their old 7 and 8 instead of being cleared.
    EXPECT_EQ(storedSheetLines("A"),
              (std::vector<std::string>{"Del|20000|k|500000|800000", "Hylla|10000|o|123456|200000",
                                        "Bord|30000|p|200000|300000", "Frakt|10000|e|1000000|1500000",
                                        "Borta|10000|p|7|7", "Gammal|10000|o|8|8"}));
    EXPECT_EQ(w.crute[0].text(), "50");
    EXPECT_EQ(storedTotals("A"), "0|0") << "the totals wait for the next store";

    // Ctrl+U does the same; a source deleted since is named.
    calc()->execute("DELETE FROM kalk WHERE navn = 'Del'");
    user.click(w.mopp);
    // Only the first message is compared, because Borta and Gammal are still missing and are named
    // again after Del, whose line comes first.
    EXPECT_EQ(messages().front(), "Kalkylen Del finns inte längre, så den kan inte uppdateras.");
}

TEST_F(SheetMenus, AProductOfTheListWhoseCostIsNoNumberOrPastTheLimitIsToldWhereverItIsMet)
{
    // An older file's product list may hold letters in a cost or price, or
    // a number past what a line holds (14 digits fit the list's field).
    struct Case {
        const char* cost;
        std::string told;
    };
    const Case cases[] = {
        {"fem", "Produkten Lampa i Produkt Listan har en kostnad eller ett pris som inte är ett tal, så den kan inte "
                "räknas med. Rätta kostnad och pris i Produkt Listan."},
        {"99999999999999", costing::kSheetCannotStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // The list is filled by the fixture and not through its window, which would refuse both of
        // these costs.
        setProductList({{"Bord", "20", "30"}, {"Lampa", c.cost, "9"}});
        setSheets({{"A", {{"Lampa", 10000, "p", 1, 1}, {"Bord", 10000, "p", 1, 1}}}});
        auto& w = openSheet();
        messages();

        // The refresh tells it and brings in the other lines' prices.
        user.click(w.update);
        EXPECT_EQ(messages(), (std::vector<std::string>{c.told}));
        // Lampa keeps its old 1 and 1 while Bord, which comes after it, gets 200000 and 300000: a
        // line that cannot be read does not end the refresh.
        EXPECT_EQ(storedSheetLines("A"),
                  (std::vector<std::string>{"Lampa|10000|p|1|1", "Bord|10000|p|200000|300000"}));

        // Typed into a new row, and chosen in the search of the product list.
        user.type(w.arute[2], "Lampa\r");
        EXPECT_EQ(messages(), (std::vector<std::string>{c.told}));
        auto& search = productSearch(w, "la");
        user.click(search.command1);
        EXPECT_EQ(messages(), (std::vector<std::string>{c.told}));
        EXPECT_EQ(storedSheetLines("A").size(), 2u) << "no line without a cost";
        // Both windows are unloaded before the next case replaces the list and the sheet, so that
        // openSheet() loads the new data and does not meet a window filled from the old.
        app.dispatch([&] {
            app.unload<costing::Form523>();
            app.unload<Form502>();
        });
    }
}

// A cost or price past what a sheet line holds is refused where the list
// is written, with the sheet's limit, and what was typed stays to be
// corrected; the largest that fits is stored and makes a line.
TEST_F(SheetMenus, TheProductListRefusesACostOrPricePastTheSheetsLimit)
{
    // On a sheet line these amounts would be 922337203685500 and 922337203685400. The largest
    // signed 64-bit integer divided by 10000 is 922337203685477, which lies between them. With two
    // decimals they are therefore neighbours on either side of that bound, and both are short
    // enough for the 14 characters of the field.
    const std::string tooLarge = "92233720368,55";     // 14 characters
    const std::string largest = "92233720368,54";
    auto& list = openProductList();
    auto stored = [&](const char* produkt) {
        const auto rows =
            calc()->query("SELECT innpris, utpris FROM produktliste WHERE produkt = ?", {std::string(produkt)});
        return rows.empty() ? std::string("<none>")
                            : data::displayText(rows[0][0]) + "|" + data::displayText(rows[0][1]);
    };
    const std::vector<std::string> refused{costing::kSheetCannotStore};

    // "OK" of a new product.
    user.click(list.Command4);
    user.type(list.Text1, "Soffa");
    user.type(list.Text3, "10");
    user.type(list.Text4, tooLarge);
    messages();
    user.click(list.Command1);
    EXPECT_EQ(messages(), refused);
    EXPECT_EQ(stored("Soffa"), "<none>");
    EXPECT_TRUE(list.Text1.visible());
    EXPECT_EQ(list.Text4.text(), tooLarge);
    // The refusal left the panel open with the new product in it, so correcting the one field and
    // pressing "OK" again is enough; name and cost are not typed a second time.
    retype(list.Text4, largest);
    user.click(list.Command1);
    EXPECT_EQ(stored("Soffa"), "10|" + largest);

    // The panel's "Tillbaka" and a cell of the grid.
    retype(list.Text9, "Bord");
    // The search has made Bord the current product, and Command9 opens the panel on it. Command10
    // is the panel's "Tillbaka", which writes the change; after a refusal the panel stays open,
    // which is why the next lines can retype the cost at once.
    user.click(list.Command9);
    retype(list.Text3, tooLarge);
    user.click(list.Command10);
    EXPECT_EQ(messages(), refused);
    EXPECT_EQ(stored("Bord"), "20|30");
    retype(list.Text3, "21");
    user.click(list.Command10);
    EXPECT_EQ(stored("Bord"), "21|30");
    // Rows count from 0 in name order, and Soffa, stored above, has moved Stol from row 1 to row
    // 2.
    const int stol = 2;     // Bord, Soffa, Stol
    user.editGridCell(list.DBGrid1, stol, 1, "99999999999999");
    const auto told = messages();
    // The test ends here if nothing was told, because told[0] on an empty vector would be
    // undefined. Only the first message is compared, so the grid may add others after it.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0], costing::kSheetCannotStore);
    EXPECT_EQ(stored("Stol"), "5|9");
    // The list has one way out per opener: Command5 when it was opened from the sheet, Command7
    // when it came from the launcher. Only the one that applies is visible.
    user.click(list.Command5.visible() ? list.Command5 : list.Command7);

    // The product search of the sheet writes the list too.
    setSheets({{"A"}});
    auto& w = openSheet();
    auto& search = productSearch(w, "st");
    ASSERT_EQ(search.Label2[0].caption(), "Stol");
    retype(search.Text3, tooLarge);
    messages();
    // The search writes a changed price to the product list before it adds the line. When the list
    // refuses the price, the line must not appear either, or the sheet would hold a price the list
    // never had.
    user.click(search.command1);
    EXPECT_EQ(messages(), refused) << "no line";
    EXPECT_TRUE(storedSheetLines("A").empty());
    user.click(search.command2);
    EXPECT_FALSE(app.isLoaded<costing::Form523>());
    EXPECT_EQ(stored("Stol"), "5|9");
    user.type(w.arute[0], "Soffa\r");
    // The largest accepted price arrives whole on the line: 92233720368,54 times 10000 is
    // 922337203685400. The cost of 10 becomes 100000 and the quantity starts at 1.
    EXPECT_EQ(storedSheetLines("A"), (std::vector<std::string>{"Soffa|10000|p|100000|922337203685400"}));
}

TEST_F(SheetMenus, ANewCalculationStartsEmptyOrAsACopy)
{
    // What one choice in the dialog should leave behind: the option to click, then the new
    // calculation's lines, fixed costs and stored totals as "cost|price".
    struct Case {
        forms::OptionButton costing::Form514::*option;
        std::vector<std::string> lines;
        std::vector<std::string> fixed;
        std::string totals;
    };
    standardSheets();
    auto& w = openSheet();
    // The open sheet: 100,0006 cost, 150,0006 price.
    ASSERT_EQ(w.Label7.caption(), "100");
    ASSERT_EQ(w.Label10.caption(), "150");
    // The sheet was never refreshed, so a correct copy carries the old cost and price of 1. Values
    // such as 500000 for Del would mean that the copying had gone back to the sources.
    const std::vector<std::string> copiedLines{"Del|20000|k|1|1", "Hylla|10000|o|1|1", "Bord|30000|p|1|1",
                                               "Frakt|10000|e|1000000|1500000"};
    const std::vector<std::string> copiedFixed{"Hyra|10000000", "El|2500000"};
    // The three copying choices store the open sheet's totals with the new calculation, 100 and
    // 150, even "Fasta", which takes no lines. Only the empty one starts at "0|0".
    const std::pair<const char*, Case> cases[] = {
        {"Ny", {&costing::Form514::new_button, {}, {}, "0|0"}},
        {"Produkter", {&costing::Form514::copy_button, copiedLines, {}, "1000000|1500000"}},
        {"Fasta", {&costing::Form514::expences_button, {}, copiedFixed, "1000000|1500000"}},
        {"Allt", {&costing::Form514::copyall_button, copiedLines, copiedFixed, "1000000|1500000"}},
    };
    for (const auto& [name, c] : cases) {
        // Making a calculation also opens it, so each round first goes back to "A"; otherwise the
        // second round would copy the empty "Ny". The assertion below makes sure that index 0
        // still is "A" after names have been added to the box.
        user.chooseCombo(w.Produktbox, 0);
        ASSERT_EQ(w.current_prod, "A");
        auto& dialog = newCalculationDialog(w);
        user.type(dialog.Ny_kalkyle, name);
        user.click(dialog.*c.option);
        user.click(dialog.ok_knapp);
        EXPECT_FALSE(app.isLoaded<costing::Form514>()) << name;
        EXPECT_EQ(w.current_prod, name);
        EXPECT_EQ(w.Produktbox.text(), name);
        EXPECT_EQ(storedTotals(name), c.totals) << name;
        EXPECT_EQ(storedSheetLines(name), c.lines) << name;
        EXPECT_EQ(storedFixedCosts(name), c.fixed) << name;
        EXPECT_EQ(w.ant_kostnader, static_cast<int>(c.lines.size()));
        // "A" began with stored totals of "0|0". They become 100 and 150 because making a new
        // calculation first stores the one being left.
        EXPECT_EQ(storedTotals("A"), "1000000|1500000") << "the calculation left is stored";
    }
    EXPECT_EQ(storedSheetLines("A").size(), 4u) << "the copied lines keep their values, unscaled";
}

TEST_F(SheetMenus, ANameTooLongOrTakenIsRefusedBeforeAnythingIsStored)
{
    standardSheets();
    auto& w = openSheet();
    auto& dialog = newCalculationDialog(w);
    user.click(dialog.ok_knapp);
    EXPECT_TRUE(dialog.visible()) << "an empty name does nothing";
    messages();
    // One character more than the 30 that are allowed. The lookup further down uses the first 30
    // characters, to show that the name was refused and not cut to fit.
    const std::string longName(31, 'k');
    user.type(dialog.Ny_kalkyle, longName);
    user.click(dialog.ok_knapp);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Kalkylen kan inte upprättas med det valda namnet. För många tecken "
                                                    "har använts, det kan ha max 30 tecken."}));
    EXPECT_TRUE(app.form<costing::Form514>().visible());
    EXPECT_EQ(storedTotals(longName.substr(0, 30)), "<none>");
    // "Del" exists with a capital letter, so this also checks that names differing only in case
    // count as the same.
    retype(dialog.Ny_kalkyle, "del");
    user.click(dialog.ok_knapp);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Namnet finns redan. Använd ett annat namn."}));
    EXPECT_EQ(app.focused(), &dialog.Ny_kalkyle);
    // A successful "OK" stores the totals of the sheet being left. That they are still "0|0" shows
    // the name is checked before that store.
    EXPECT_EQ(storedTotals("A"), "0|0") << "nothing stored";
    EXPECT_EQ(w.current_prod, "A");
}

TEST_F(SheetMenus, TheFirstCalculationIsMadeOnAnEmptySheet)
{
    auto& w = openSheet();
    auto& dialog = newCalculationDialog(w);
    user.type(dialog.Ny_kalkyle, "Första");
    user.click(dialog.ok_knapp);
    EXPECT_EQ(w.current_prod, "Första");
    // Without a calculation the sheet has har_produkt false and its name cells locked. Making the
    // first one has to reverse both, or no line could be typed.
    EXPECT_TRUE(w.har_produkt);
    EXPECT_FALSE(w.arute[0].locked());
    EXPECT_EQ(storedTotals("Första"), "0|0");
}

TEST_F(SheetMenus, DeletingAsksAndTakesTheCalculationWithItsLinesAndFixedCosts)
{
    standardSheets();
    auto& w = openSheet();
    // Answers are queued before the click that asks, because the question is answered while the
    // click is still being handled. The first answer is No and must leave everything in place; the
    // button and the menu entry are then each used with Yes.
    dialogs->messageAnswers.push_back(forms::mb::No);
    user.click(w.slett);
    EXPECT_EQ(dialogs->messages.back().prompt, "Är du säker på att du vill ta bort denna kalkyl?");
    EXPECT_EQ(storedTotals("A"), "0|0");

    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(w.mdel);
    EXPECT_EQ(storedTotals("A"), "<none>");
    EXPECT_TRUE(storedSheetLines("A").empty());
    EXPECT_TRUE(storedFixedCosts("A").empty());
    EXPECT_EQ(w.current_prod, "Del") << "the first left opens";

    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(w.slett);
    // "Del" was the last calculation. With none left to open, the sheet has to go back to its
    // empty state: no name, counters at 0, every total blank, no rows and the name cells locked,
    // so that nothing can be typed into a calculation that is gone.
    EXPECT_EQ(w.current_prod, "");
    EXPECT_FALSE(w.har_produkt);
    EXPECT_EQ(w.ant_kostnader, 0);
    EXPECT_EQ(w.ant_fastkost, 0);
    EXPECT_EQ(totals(w), "|||||||");
    EXPECT_TRUE(sheetRows(w).empty());
    EXPECT_TRUE(w.arute[0].locked());
}

TEST_F(SheetMenus, TheButtonTillbakaStoresTheTotalsAndTheMenuEntryDoesNot)
{
    standardSheets();
    auto& w = openSheet();
    user.click(w.mavsluta);
    EXPECT_FALSE(app.isLoaded<Form502>());
    EXPECT_TRUE(shown<costing::Form510>());
    EXPECT_EQ(storedTotals("A"), "0|0");
    openSheet();
    user.click(app.form<Form502>().Command1);
    EXPECT_FALSE(app.isLoaded<Form502>());
    // The stored totals are the rounded ones the sheet shows: the lines add up to 100,0006 and
    // 150,0006, but 1000000 and 1500000 are stored, not 1000006 and 1500006.
    EXPECT_EQ(storedTotals("A"), "1000000|1500000");
}

TEST_F(SheetMenus, TotalsPastTheLimitAreToldAndNotStored)
{
    // A quantity of 1 with a price of 900000000000000000 in stored units. The line itself can be
    // loaded; it is the total that lagre_produkt() turns down.
    setSheets({{"A", {{"X", 10000, "e", 0, 900000000000000000}}}});
    auto& w = openSheet();
    messages();
    app.dispatch([&] { w.lagre_produkt(); });
    EXPECT_EQ(messages(), (std::vector<std::string>{costing::kSheetCannotStore}));
    EXPECT_EQ(storedTotals("A"), "0|0");
    // lagre_produkt() takes the totals from the captions, so blanking them replaces the total that
    // was too large. An empty caption is read as 0 and written back as "0". The caption is the
    // telling check here, since the stored totals were "0|0" before as well.
    w.Label7.setCaption("");
    w.Label10.setCaption("");
    app.dispatch([&] { w.lagre_produkt(); });
    EXPECT_EQ(w.Label7.caption(), "0");
    EXPECT_EQ(storedTotals("A"), "0|0");
}

// ---------------------------------------------------------------- printout

TEST_F(SheetMenus, ThePrintoutShowsTheLinesTheSumsAndTheFixedCosts)
{
    // The printout carries the current date, so the clock is held at a fixed day until the
    // document has been made and is then released for the tests that follow.
    rt::setClock(rt::dateSerial(2030, 10, 10));
    // The line with a negative quantity is not printed but still counts in the sums: the cost is
    // 2*100 - 1*10 + 0*5 = 190 and the price 2*150 - 1*20 = 280.
    setSheets({{"A",
                {{"Bord", 20000, "e", 1000000, 1500000}, {"Retur", -10000, "e", 100000, 200000},
                 {"Gratis", 0, "e", 50000, 0}},
                {{"Hyra", 10000000}, {"Noll", 0}}}});
    auto& w = openSheet();
    // The third value is the number of copies and the last one tells whether the dialog is
    // cancelled.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(w.mskriv);
    rt::resetClock();
    ASSERT_EQ(sink->documents.size(), 2u) << "each copy a document";
    const printing::Page& p = sink->documents[1].pages.at(0);
    EXPECT_EQ(rowWith(p, "Kalkyl"), "+Kalkyl");
    EXPECT_EQ(rowWith(p, "Datum:"), "85:Datum:|99:2030-10-10");
    EXPECT_EQ(rowWith(p, "Namn:  "), "13:Namn:  |+A");
    EXPECT_EQ(rowWith(p, "Produkt"), "12:Produkt|43:Antal  |57:Per/st.|71:Totalt |99:Per/st.|113:Totalt");
    EXPECT_EQ(rowWith(p, "Bord"), "12:Bord|45: 2 |59: 100 |71: 200 |99: 150 |113: 300 ");
    EXPECT_EQ(rowWith(p, "Gratis"), "12:Gratis|45: 0 |59: 5 |71: 0 |99: 0 |113: 0 ") << "a quantity of 0 prints";
    EXPECT_EQ(p.findText("Retur"), nullptr) << "a negative quantity does not";
    EXPECT_EQ(rowWith(p, "Summa Kostnader:"), "11:Summa Kostnader:|65:190");
    EXPECT_EQ(rowWith(p, "Summa Försäljningspris:"), "11:Summa Försäljningspris:|103:280");
    // Derived from the two sums: 280 - 190 = 90, and 90 / 280 = 32,14 percent, printed with one
    // decimal.
    EXPECT_EQ(rowWith(p, "Tb i kr:"), "15:Tb i kr:|29:90");
    EXPECT_EQ(rowWith(p, "Tb i %: "), "15:Tb i %: |29:32,1");
    EXPECT_EQ(rowWith(p, "Hyra"), "16:Hyra|50: 1000 ");
    EXPECT_EQ(rowWith(p, "Noll"), "16:Noll|50: 0 ");
    EXPECT_EQ(rowWith(p, "Summa Fasta Kostnader:"), "14:Summa Fasta Kostnader:|46:1000");
    // The margin less the fixed costs, 90 - 1000. A loss is printed with its sign.
    EXPECT_EQ(rowWith(p, "Förtjänst:     "), "14:Förtjänst:     |46:-910");

    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.mskriv);
    EXPECT_EQ(sink->documents.size(), 2u) << "a cancelled dialog prints nothing";
}

// ---------------------------------------------------------------- adding by a search

TEST_F(SheetMenus, TheSearchDialogsAddLinesAndStayOpen)
{
    setSheets({{"A"}});
    auto& w = openSheet();
    user.click(w.mlägg);
    auto& chooser = app.form<costing::Form524>();
    user.click(chooser.Command1);
    EXPECT_FALSE(app.isLoaded<costing::Form524>()) << "OK without a choice only closes";

    auto& list = productSearch(w, "st");
    EXPECT_EQ(list.Label2[0].caption(), "Stol");
    retype(list.Text3, "11");
    user.click(list.command1);
    // Return in the search box does the same as the button. The dialog stayed open with its
    // choice, so the same product is added a second time and gets a line of its own.
    user.type(list.Text1, "\r");
    EXPECT_EQ(storedSheetLines("A"), (std::vector<std::string>{"Stol|10000|p|50000|110000", "Stol|10000|p|50000|110000"}));
    EXPECT_TRUE(list.visible());
    user.click(list.command2);
    EXPECT_EQ(data::displayText(calc()->query("SELECT utpris FROM produktliste WHERE produkt = 'Stol'")[0][0]), "11")
        << "the product list itself changed";

    addFrom(w, &costing::Form524::Option3);
    auto& calculations = app.form<costing::Form525>();
    user.type(calculations.Text1, "hy");
    EXPECT_EQ(calculations.Label2[0].caption(), "Hylla");
    EXPECT_EQ(calculations.Label2[1].caption(), "12,35");
    EXPECT_EQ(calculations.Label2[2].caption(), "20,00");
    EXPECT_EQ(calculations.Label2[3].caption(), "1,00");
    user.click(calculations.command1);
    // Here the rounded text of the dialog is what counts: 12,35 gives 123500, although the
    // calculation holds 123456. A refresh of the sheet would take the exact 123456 from the
    // source.
    EXPECT_EQ(storedSheetLines("A").back(), "Hylla|10000|o|123500|200000") << "the values as shown";
    EXPECT_EQ(w.ant_kostnader, 3);
}

// "Avbryt" and Esc leave the product search whatever its fields hold: an
// edit the product list refuses is dropped, and the list keeps what it had.
TEST_F(SheetMenus, AvbrytOfTheProductSearchDropsAnEditTheListRefuses)
{
    setSheets({{"A"}});
    auto& w = openSheet();
    // An empty key stands for a click on the button; "\x1b" is the Esc character, typed into the
    // search box.
    const std::pair<const char*, const char*> ways[] = {{"Avbryt", ""}, {"Esc", "\x1b"}};
    for (const auto& [way, key] : ways) {
        SCOPED_TRACE(way);
        auto& search = productSearch(w, "st");
        ASSERT_EQ(search.Label2[0].caption(), "Stol");
        retype(search.Text3, "nio");
        user.click(search.command1);
        // This call also empties the messages, so the check after leaving proves that the way out
        // does not try to write the refused price again.
        EXPECT_EQ(messages().size(), 1u) << "the price that is no number told";
        EXPECT_TRUE(storedSheetLines("A").empty());
        if (std::string(key).empty())
            user.click(search.command2);
        else
            user.type(search.Text1, key);
        EXPECT_TRUE(messages().empty());
        EXPECT_FALSE(app.isLoaded<costing::Form523>());
        EXPECT_TRUE(shown<Form502>());
        EXPECT_EQ(data::displayText(calc()->query("SELECT utpris FROM produktliste WHERE produkt = 'Stol'")[0][0]),
                  "9");
    }
}

TEST_F(SheetMenus, WithNoCalculationOpenTheSearchDialogsAddNothing)
{
    openSheet();
    // The two searches are shown directly and not through "Lägg in", because the rule under test
    // is their own: each checks for an open calculation before adding. Their messages differ
    // slightly in wording, and both are compared in the order they were told.
    app.dispatch([&] { app.show<costing::Form523>(); });
    user.type(app.form<costing::Form523>().Text1, "bo\r");
    app.dispatch([&] { app.show<costing::Form525>(); });
    user.type(app.form<costing::Form525>().Text1, "hy\r");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Du måste skapa en kalkyl innan du lägger in produkter i den.",
                                                    "Du måste skapa en kalkyl innan du kan lägga in produkter i den."}));
    EXPECT_TRUE(calc()->query("SELECT * FROM kalk_produkt").empty());
}

// ---------------------------------------------------------------- the product list

TEST_F(SheetMenus, TheProductListKeepsItsProducts)
{
    auto& list = openProductList();
    EXPECT_TRUE(list.Command7.visible());
    EXPECT_FALSE(list.Command3.visible());
    EXPECT_FALSE(list.Command5.visible());
    // The grid's height follows the number of products, 220 for each row and 30 besides: 2*220 +
    // 30 = 470, then 690 for three and 910 for four.
    EXPECT_EQ(list.DBGrid1.height(), 470) << "two products";

    // A new product: OK asks for what is missing and writes only once it
    // has a price.
    user.click(list.Command4);
    // The third answer is empty, so the price is still missing after three questions and nothing
    // may be written, while the name and cost just answered stay in the panel. That is why the
    // next "OK" asks only for the price.
    dialogs->inputAnswers = {"Hyll'plan", "85", ""};
    user.click(list.Command1);
    EXPECT_EQ(dialogs->inputPrompts,
              (std::vector<std::string>{
                  "Produktet måste ha ett namn.",
                  "Produktet måste ha en kostnad. Välj kostnad, 0 om det är noll men inte ett tomt fält.",
                  "Produktet måste ha ett pris. Välj pris, 0 om det är noll men inte ett tomt fält."}));
    EXPECT_TRUE(list.Text4.visible());
    EXPECT_EQ(calc()->query("SELECT * FROM produktliste").size(), 2u);
    // An answer only fills the field. Even when it was the last thing missing, this "OK" does not
    // write; the user sees the completed panel first and confirms it with another.
    dialogs->inputAnswers = {"149"};
    user.click(list.Command1);
    EXPECT_EQ(dialogs->inputPrompts.size(), 4u);
    EXPECT_EQ(calc()->query("SELECT * FROM produktliste").size(), 2u) << "OK once more writes it";
    user.click(list.Command1);
    EXPECT_FALSE(list.Text1.visible());
    EXPECT_EQ(data::displayText(calc()->query("SELECT utpris FROM produktliste WHERE produkt = ?",
                                              {std::string("Hyll'plan")})[0][0]),
              "149");
    EXPECT_EQ(list.DBGrid1.height(), 690);

    // A name that is taken is refused with the panel and what was typed kept.
    user.click(list.Command4);
    // "Bord" is already there, so a name that differs only in its capital letter counts as taken.
    user.type(list.Text1, "bord");
    user.type(list.Text3, "1");
    user.type(list.Text4, "2");
    messages();
    user.click(list.Command1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(list.Text1.visible());
    EXPECT_EQ(list.Text4.text(), "2");
    retype(list.Text1, "Bänk");
    user.click(list.Command1);
    EXPECT_EQ(calc()->query("SELECT * FROM produktliste").size(), 4u);
    EXPECT_EQ(list.DBGrid1.height(), 910);

    // The search takes an apostrophe as a letter.
    user.type(list.Text9, "hyll'");
    EXPECT_EQ(list.Text1.text(), "Hyll'plan");

    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(list.Command2);
    EXPECT_EQ(calc()->query("SELECT * FROM produktliste").size(), 3u);
    EXPECT_EQ(list.DBGrid1.height(), 690);

    user.click(list.Command7);
    EXPECT_FALSE(app.isLoaded<costing::Form503>());
    EXPECT_TRUE(shown<costing::Form510>());
}

TEST_F(SheetMenus, TheProductListRefusesACostOrPriceThatIsNoNumber)
{
    auto& list = openProductList();
    auto stored = [&](const char* produkt) {
        const auto rows =
            calc()->query("SELECT innpris, utpris, infor FROM produktliste WHERE produkt = ?", {std::string(produkt)});
        return rows.empty() ? std::string("<none>")
                            : data::displayText(rows[0][0]) + "|" + data::displayText(rows[0][1]) + "|" +
                                  data::displayText(rows[0][2]);
    };
    const std::string rules = "Alla andra fält endast siffror.";

    // A new product with letters in its cost is not written; the panel
    // keeps what was typed, and a number then stores it.
    user.click(list.Command4);
    user.type(list.Text1, "Soffa");
    user.type(list.Text3, "tio");
    user.type(list.Text4, "20");
    messages();
    user.click(list.Command1);
    auto told = messages();
    ASSERT_EQ(told.size(), 1u);
    // rfind with a start position of 0 can match only at the very beginning, so this asks whether
    // the message starts with the sentence. The rules that follow it are checked separately.
    EXPECT_EQ(told[0].rfind("Produkten kan inte läggas in.", 0), 0u) << told[0];
    EXPECT_NE(told[0].find(rules), std::string::npos);
    EXPECT_EQ(stored("Soffa"), "<none>");
    EXPECT_TRUE(list.Text1.visible());
    EXPECT_EQ(list.Text3.text(), "tio");
    retype(list.Text3, "10");
    user.click(list.Command1);
    EXPECT_EQ(stored("Soffa"), "10|20|");

    // The panel's "Tillbaka" and a cell of the grid: a price in letters is
    // told and not stored.
    retype(list.Text9, "Bord");
    user.click(list.Command9);
    retype(list.Text4, "trettio");
    user.click(list.Command10);
    told = messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Ändringar kan inte sparas. Detta pga. något av följande:", 0), 0u) << told[0];
    EXPECT_EQ(stored("Bord"), "20|30|");
    retype(list.Text4, "32");
    user.click(list.Command10);
    EXPECT_EQ(stored("Bord"), "20|32|");

    // The letters are written straight to the database, since the window would refuse them. The
    // refresh makes the open list read the row again before its cells are edited.
    calc()->execute("UPDATE produktliste SET innpris = 'fem' WHERE produkt = 'Stol'");
    app.dispatch([&] { list.Data1.refresh(); });
    const int stol = 2;     // Bord, Soffa, Stol
    user.editGridCell(list.DBGrid1, stol, 2, "nio");
    told = messages();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].rfind("Ändringar kan inte sparas. Detta pga. något av det följande:", 0), 0u) << told[0];
    EXPECT_EQ(stored("Stol"), "fem|9|");
    // What an older file holds stays until the user changes it: the
    // information of that product is still written.
    user.editGridCell(list.DBGrid1, stol, 3, "Pinnstol");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(stored("Stol"), "fem|9|Pinnstol");
}

// A disk or file that fails "OK" is told as what failed, not as the list's
// rules about names and numbers; the panel keeps what was typed, and "OK"
// stores it once the disk can take it.
TEST_F(SheetMenus, TheProductListTellsAFailedDiskAsWhatItIs)
{
    const std::filesystem::path file = sys::DriveC::map(costing::kCalcDatabase);
    // The small disk is put in place before the list opens the database. Where the machine cannot
    // provide one the test is skipped with the reason, not failed.
    auto disk = test::SmallDisk::over(file.parent_path());
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    test::ShortBusyWait shortWait;
    auto& list = openProductList();
    int round = 0;
    for (const test::StorageFault& fault : test::storageFaults(*disk, file)) {
        SCOPED_TRACE(fault.what);
        // Every fault leaves its product stored once it is mended, so each round needs a new name;
        // a repeated one would be refused as taken and hide what the fault does.
        const std::string name = "Soffa " + std::to_string(++round);
        user.click(list.Command4);
        user.type(list.Text1, name);
        user.type(list.Text3, "10");
        user.type(list.Text4, "20");
        messages();
        // The fault starts only after the typing, so that the write made by "OK" is what meets it.
        // It is mended before "OK" is pressed again on the same panel.
        fault.fail();
        user.click(list.Command1);

        // A fatal failure inside a helper ends only the helper. The macro passes it on, so the
        // test stops here and does not run on with the fault still in force.
        ASSERT_NO_FATAL_FAILURE(expectToldAsWhatFailed(fault.told));
        EXPECT_TRUE(list.Text1.visible());
        EXPECT_EQ(list.Text1.text(), name);
        EXPECT_EQ(list.Text4.text(), "20");

        fault.mend();
        // The message window is closed first, so the one expected in the next step must be a new
        // one and not this one left standing.
        app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
        user.click(list.Command1);
        EXPECT_FALSE(list.Text1.visible());
        EXPECT_EQ(calc()->query("SELECT innpris, utpris FROM produktliste WHERE produkt = ?", {name}).size(), 1u);

        // The panel's "Tillbaka" of a changed product the same.
        retype(list.Text9, name);
        user.click(list.Command9);
        retype(list.Text4, "25");
        messages();
        fault.fail();
        user.click(list.Command10);
        ASSERT_NO_FATAL_FAILURE(expectToldAsWhatFailed(fault.told));
        EXPECT_EQ(list.Text4.text(), "25");
        fault.mend();
        app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
        user.click(list.Command10);
        EXPECT_EQ(data::displayText(
                      calc()->query("SELECT utpris FROM produktliste WHERE produkt = ?", {name})[0][0]),
                  "25");
    }
}

TEST_F(SheetMenus, TheProductListPrintsEveryProductOnEveryCopy)
{
    auto& list = openProductList();
    // Two copies are ordered and the second is examined, because a printout that walked through
    // the list only once would leave that one without products.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(list.Command8);
    ASSERT_EQ(sink->documents.size(), 2u);
    const printing::Page& p = sink->documents[1].pages.at(0);
    EXPECT_EQ(rowWith(p, "Produkt Lista"), "+Produkt Lista");
    EXPECT_EQ(rowWith(p, "Produkt"), "4:Produkt|45:Kostnad|65:Pris|85:Information");
    EXPECT_EQ(rowWith(p, "Bord"), "1: |4:Bord|45:20|65:30");
    EXPECT_EQ(rowWith(p, "Stol"), "1: |4:Stol|45:5|65:9");
}

TEST_F(SheetMenus, TheProductListOpensFromTheSheetAndLeadsBack)
{
    setSheets({{"A"}});
    auto& w = openSheet();
    addFrom(w, &costing::Form524::Option2);
    auto& list = app.form<costing::Form503>();
    EXPECT_TRUE(list.Command5.visible());
    EXPECT_FALSE(list.Command7.visible());
    user.click(list.Command5);
    EXPECT_FALSE(app.isLoaded<costing::Form503>());
    EXPECT_TRUE(shown<Form502>());
}

// "Ny" and the printout over typing in the shown product write it first,
// unasked alone; typing kept at the question of another program's change
// stops them on the product with the typing.
TEST_F(SheetMenus, TheProductListsNyAndPrintoutWriteTheTypingFirstAndStopOnTypingKept)
{
    for (bool printout : {false, true})
        for (bool otherChanges : {false, true}) {
            SCOPED_TRACE(std::string(printout ? "Skriv Ut" : "Ny Produkt") +
                         (otherChanges ? ", another program changed the product" : ", alone"));
            sink->documents.clear();
            auto& list = openProductList();
            user.click(list.Command9);
            const std::string product = list.Text1.text();
            ASSERT_FALSE(product.empty());
            user.type(list.Text2, "Skrivet här");
            if (otherChanges) {
                // The second connection lives only within this block and is gone before the button
                // is clicked. The list meets a changed row, not a database in use.
                test::OtherProgram other(sys::DriveC::map(costing::kCalcDatabase));
                ASSERT_EQ(
                    other.run("UPDATE produktliste SET infor = 'Andra programmet' WHERE produkt = '" + product + "'"),
                    SQLITE_OK);
            }
            dialogs->messages.clear();
            // Cancel keeps the typing when the question about the other program's change comes up.
            // In the rounds without such a change no question may be asked, and the answer is left
            // over and cleared below.
            dialogs->messageAnswers = {forms::mb::Cancel};
            if (printout) {
                dialogs->printerAnswers.push_back({"PDF", "", 1, false});
                user.click(list.Command8);
                EXPECT_EQ(sink->documents.size(), otherChanges ? 0u : 1u);
            } else {
                user.click(list.Command4);
                // Ny may open an empty new record only once the typing has been written. After
                // Cancel the list has to stay on the product, or the typing would be lost.
                EXPECT_EQ(list.Data1.recordset().editMode() == data::EditMode::AddNew, !otherChanges);
            }
            EXPECT_EQ(dialogs->messages.size(), otherChanges ? 1u : 0u);
            const auto stored = calc()->query("SELECT infor FROM produktliste WHERE produkt = ?", {product});
            ASSERT_EQ(stored.size(), 1u);
            if (otherChanges) {
                EXPECT_EQ(data::displayText(stored[0][0]), "Andra programmet");
                EXPECT_EQ(list.Text2.text(), "Skrivet här") << "the typing stays";
            } else {
                EXPECT_NE(data::displayText(stored[0][0]).find("Skrivet här"), std::string::npos) << "written first";
            }
            dialogs->messageAnswers.clear();
            dialogs->printerAnswers.clear();
            // After Cancel the record still holds unsaved typing, so it is dropped before the
            // forms are unloaded. The next round then starts without an edit in progress.
            app.dispatch([&] {
                test::dropTyping(list.Data1);
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
            // Without this the text of one round would already be in the product at the next, and
            // finding it there would prove nothing.
            calc()->execute("UPDATE produktliste SET infor = '' WHERE produkt = ?", {product});
        }
}

// The search, the grid and the printout move the list themselves. Over a
// new product they store it as "OK" does (its questions and its notice) and
// go on from the list, so that what is typed next goes into the product the
// panel then shows; a new product "OK" does not store stops the step and
// stays open, and "OK" then stores it. A new product left with "Avbryt"
// stays the list's unsaved record, which the step stores as any changed
// record.
TEST_F(SheetMenus, TheProductListsStepsThatMoveTheListStoreAnOpenNewProductAsOkDoes)
{
    enum class Step { Search, Grid, Printout };
    enum class NewProduct { Accepted, NameTaken, PriceMissing, LeftWithAvbryt };
    const std::pair<Step, const char*> steps[] = {
        {Step::Search, "search"}, {Step::Grid, "grid"}, {Step::Printout, "printout"}};
    const std::pair<NewProduct, const char*> kinds[] = {{NewProduct::Accepted, "accepted"},
                                                        {NewProduct::NameTaken, "name taken"},
                                                        {NewProduct::PriceMissing, "price missing"},
                                                        {NewProduct::LeftWithAvbryt, "left with Avbryt"}};
    const auto storedProducts = [&] {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT produkt, innpris, utpris, infor FROM produktliste ORDER BY produkt"))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]) + "|" + data::displayText(r[2]) +
                          "|" + data::displayText(r[3]));
        return out;
    };
    const std::vector<std::string> before{"Bord|20|30|", "Stol|5|9|"};
    const std::vector<std::string> after{"Bord|20|30|", "Stol|5|9|", "Tejp|1|2|"};
    for (const auto& [step, stepName] : steps) {
        for (const auto& [kind, kindName] : kinds) {
            SCOPED_TRACE(std::string(stepName) + ", " + kindName);
            // Every round ends with Tejp stored, so the list is set back to its two products each
            // time.
            setProductList({{"Bord", "20", "30"}, {"Stol", "5", "9"}});
            sink->documents.clear();
            dialogs->inputPrompts.clear();
            auto& list = openProductList();
            user.click(list.Command4);
            user.type(list.Text1, kind == NewProduct::NameTaken ? "bord" : "Tejp");
            user.type(list.Text3, "1");
            // The price is left out and given as an answer to the question instead. As with "OK"
            // itself, the answer fills the field without writing the product, so the step has to
            // stop there.
            if (kind == NewProduct::PriceMissing)
                dialogs->inputAnswers = {"2"};
            else
                user.type(list.Text4, "2");
            if (kind == NewProduct::LeftWithAvbryt)
                user.click(list.Command6);
            messages();
            // The count is taken before the step, to tell afterwards whether a printer dialog was
            // opened at all.
            const int printerDialogs = dialogs->printerDialogs;

            switch (step) {
            case Step::Search:
                user.type(list.Text9, "S");
                break;
            case Step::Grid:
                user.selectGridRow(list.DBGrid1, 1);
                break;
            case Step::Printout:
                dialogs->printerAnswers.push_back({"PDF", "", 1, false});
                user.click(list.Command8);
                break;
            }
            const std::vector<std::string> told = messages();

            if (kind == NewProduct::Accepted || kind == NewProduct::LeftWithAvbryt) {
                EXPECT_EQ(storedProducts(), after);
                EXPECT_EQ(list.Data1.recordset().editMode(), data::EditMode::None);
                EXPECT_FALSE(list.Command1.visible()) << "the window is back on the list";
                EXPECT_FALSE(list.Text1.visible());
                EXPECT_TRUE(list.Command9.visible());
                // Indexed by Step, so the order has to follow the enum. The search for "S" finds
                // Stol, and grid row 1 is Stol, which Tejp does not move because it sorts after
                // it. The printout moves to no other product and leaves the list on the one just
                // stored.
                const char* const on[] = {"Stol", "Stol", "Tejp"};
                EXPECT_EQ(list.Data1.recordset().text("produkt"), on[static_cast<int>(step)]) << "the step went on";
                if (step == Step::Printout) {
                    ASSERT_EQ(sink->documents.size(), 1u);
                    EXPECT_EQ(rowWith(sink->documents[0].pages.at(0), "Tejp"), "1: |4:Tejp|45:1|65:2");
                }
                // What is typed next goes into the product the panel shows.
                const std::string shown = list.Data1.recordset().text("produkt");
                user.click(list.Command9);
                retype(list.Text2, "Skrivet");
                user.click(list.Command10);
                std::vector<std::string> expected = after;
                // The information is the last field of each text, so appending gives for example
                // "Stol|5|9|Skrivet". The bar in the compared prefix keeps a longer name that
                // starts the same way from matching.
                for (std::string& p : expected)
                    if (p.rfind(shown + "|", 0) == 0)
                        p += "Skrivet";
                EXPECT_EQ(storedProducts(), expected);
            } else {
                if (kind == NewProduct::NameTaken) {
                    // back() on an empty vector is undefined, so an empty text stands in when
                    // nothing was told and the check fails in the ordinary way.
                    EXPECT_EQ((told.empty() ? "" : told.back()).rfind("Produkten kan inte läggas in.", 0), 0u)
                        << "told why";
                } else {
                    EXPECT_EQ(dialogs->inputPrompts,
                              (std::vector<std::string>{
                                  "Produktet måste ha ett pris. Välj pris, 0 om det är noll men inte ett tomt fält."}));
                    EXPECT_EQ(list.Text4.text(), "2");
                }
                EXPECT_EQ(storedProducts(), before) << "nothing stored";
                EXPECT_EQ(list.Data1.recordset().editMode(), data::EditMode::AddNew) << "the new product stays open";
                EXPECT_TRUE(list.Command1.visible());
                EXPECT_TRUE(list.Text1.visible());
                EXPECT_EQ(list.Text3.text(), "1");
                EXPECT_EQ(dialogs->printerDialogs, printerDialogs) << "nothing is printed";
                EXPECT_TRUE(sink->documents.empty());
                // Only the taken name needs correcting. In the other case the answered price is
                // already in its field, and "OK" alone stores the product.
                if (kind == NewProduct::NameTaken)
                    retype(list.Text1, "Tejp");
                user.click(list.Command1);
                EXPECT_FALSE(list.Command1.visible());
                EXPECT_EQ(storedProducts(), after);
            }
            dialogs->printerAnswers.clear();
            dialogs->inputAnswers.clear();
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}

// A grid row clicked over a new product whose name sorts before it: the
// product "OK" stores moves the rows on, and the click still goes to the
// product the user clicked.
TEST_F(SheetMenus, AGridClickOverAnOpenNewProductGoesToTheProductClicked)
{
    setProductList({{"Bord", "20", "30"}, {"Stol", "5", "9"}});
    auto& list = openProductList();
    user.click(list.Command4);
    user.type(list.Text1, "Ask");
    user.type(list.Text3, "1");
    user.type(list.Text4, "2");
    // Row 1 is Stol when it is clicked. Storing Ask makes the order Ask, Bord, Stol, so going by
    // the row number afterwards would end on Bord; the product has to be remembered before the new
    // one is stored.
    user.selectGridRow(list.DBGrid1, 1);
    EXPECT_FALSE(list.Command1.visible()) << "stored as \"OK\" stores it";
    EXPECT_EQ(calc()->query("SELECT * FROM produktliste WHERE produkt = 'Ask'").size(), 1u);
    EXPECT_EQ(list.Data1.recordset().text("produkt"), "Stol");
}

// ---------------------------------------------------------------- the Norwegian launcher

TEST_F(SheetMenus, TheNorwegianLauncherBringsUpTheSwedishOne)
{
    app.dispatch([&] { app.show<costing::Form510a>(); });
    auto& norwegian = app.form<costing::Form510a>();
    EXPECT_EQ(norwegian.databasenavn, "c:\\ZKKalk\\calc.mdb");
    EXPECT_EQ(norwegian.databasenavn2, "c:\\ZKKalk\\val.mdb");
    // Command7 opens the other launcher without closing this one. The two work in folders of their
    // own, ZKKalk and ZK_Kalk, so the paths show that neither took over the other's.
    user.click(norwegian.Command7);
    EXPECT_TRUE(shown<costing::Form510>());
    EXPECT_EQ(app.form<costing::Form510>().databasenavn, "c:\\ZK_Kalk\\calc.mdb");
    EXPECT_TRUE(shown<costing::Form510a>());
    user.mouseMove(norwegian.Command1);
    EXPECT_TRUE(norwegian.Text41.visible());
    EXPECT_EQ(norwegian.Text41.top(), 4500);
    user.click(norwegian.Command21);
    EXPECT_TRUE(app.findLoaded("FormMsgF10"));
    // Command6 closes both launchers, also the one that was opened from here.
    user.click(norwegian.Command6);
    EXPECT_FALSE(app.isLoaded<costing::Form510a>());
    EXPECT_FALSE(app.isLoaded<costing::Form510>());
}

// ---------------------------------------------------------------- a restart

TEST_F(SheetMenus, TheCalculationsSurviveARestart)
{
    standardSheets();
    {
        auto& w = openSheet();
        // Rows 0 and 1 hold Hyra and El, so index 2 is the first free row of the fixed costs. The
        // name goes in first and the amount after it, each entered with return.
        user.type(w.nrute[2], "Lön\r");
        user.type(w.lrute[2], "300\r");
        user.click(w.Command1);
    }
    app.dispatch([&] { app.unload<costing::Form510>(); });
    // With the launcher unloaded and every database closed, the next sheet has to read everything
    // from the file. Otherwise the check could pass on what was still held in memory.
    data::closeAll();
    auto& w = openSheet();
    EXPECT_EQ(w.current_prod, "A");
    EXPECT_EQ(fixedRows(w), (std::vector<std::string>{"Hyra|1000", "El|250", "Lön|300"}));
    EXPECT_EQ(w.ant_kostnader, 4);
}
