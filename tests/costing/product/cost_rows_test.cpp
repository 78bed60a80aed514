// The product calculation's cost lines: loading them, showing them in the
// twenty rows, adding, changing and removing them, paging, and leaving the
// window.
#include "costing/costing_fixture.h"

#include "costing/product/cost_dialogs.h"

using namespace zk;
using costing::Form515;

namespace {

// Drives the calculation window through simulated typing, clicks and keys, then compares three
// views of the result: the text in its cells, the messages told, and the rows stored in the
// database. The constructor stores four costs, and each test stores its own calculations before it
// opens the window, because the window reads them as it loads. Stored quantities are whole numbers
// scaled by 10000, so 25000 shows as 2,5. Reading the messages empties their list, so each check
// sees just what was told since the previous one.
class CostRows : public test::CostingTest {
protected:
    CostRows()
    {
        // The fields are name, price, the quantity that price buys, unit, discount and factor.
        // Skruv costs 189 for 200, so one unit costs 0,945, and many expected sums below rest on
        // that.
        setCosts({{"Skruv", "189", "200", "st", "0", 1},
                  {"Kartong", "12.5", "1", "st", "0", 2},
                  {"Montering", "450", "1", "tim", "0", 3},
                  {"Plywood", "385", "1", "skiva", "0", 1}});
    }
    // A calculation "Hylla" of n lines of Skruv, one unit each.
    Form515& withLines(int n)
    {
        std::vector<test::Line> lines;
        for (int k = 0; k < n; ++k)
            lines.push_back({"Skruv", 10000});
        setCalculations({{"Hylla", lines}});
        return openCalculation();
    }
};

} // namespace

TEST_F(CostRows, LinesLoadIntoTheStoreAndShowInTheirFormats)
{
    setCalculations({{"Hylla", {{"Skruv", 25000}, {"Kartong", 30000}, {"Montering", 5000}}}});
    auto& w = openCalculation();
    EXPECT_EQ(w.ant_kostnader, 3);
    // The scroll bar reaches one past the number of lines, 3 + 1 = 4, which leaves room for a new
    // row.
    EXPECT_EQ(w.Samlingscroll.max(), 4);
    // Each row reads name, quantity, unit, price, sum. The price 0,945 shows as ,95 but the sum is
    // worked out from the unrounded price: 2,5 * 0,945 = 2,3625, shown as 2,36. Rounding the price
    // first would give 2,38.
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Skruv|2,5|st|,95|2,36", "Kartong|3|st|12,50|37,50",
                                                 "Montering|,5|tim|450|225"}));
    EXPECT_EQ(w.brute[3].text(), "");
    EXPECT_EQ(w.Text12.text(), "264,86") << "2,3625 + 37,5 + 225";

    // The decimals of quantities that are not whole: the menus store them.
    user.click(w.mantal2);
    EXPECT_EQ(w.brute[0].text(), "2,500");
    EXPECT_EQ(w.brute[1].text(), "3");
    EXPECT_EQ(data::displayText(calc()->query("SELECT info FROM egne")[0][0]), "3");
    user.click(w.mantal1);
    EXPECT_EQ(w.brute[0].text(), "2,5");
}

TEST_F(CostRows, ACostThatIsGoneOrCannotBePricedLoadsWithoutAPriceAndIsNamed)
{
    // A price for a quantity of 0 has no unit price, since 189 would have to be divided by 0.
    // Borttagen is left out of the cost list altogether, so the two faulty lines fail for
    // different reasons.
    setCosts({{"Skruv", "189", "0", "st"}, {"Kartong", "12.5", "1", "st", "0", 2}});
    setCalculations({{"Hylla", {{"Borttagen", 10000}, {"Skruv", 10000}, {"Kartong", 10000}}}});
    auto& w = openCalculation();
    // Kept in a variable because both counts below need the same messages, and a second reading
    // would find the list empty.
    const auto told = messages();
    const std::string gone =
        " Kostnaden Borttagen är borttagen eller har bytt namn i Kostnads Listan. Ta bort den här också eller "
        "korrigera Kostnads Listen";
    EXPECT_EQ(std::count(told.begin(), told.end(), gone), 2) << "once per loading, twice when chosen";
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& m) {
                  return m.find("Skruv har ett pris som inte kan räknas ut") != std::string::npos;
              }),
              2);
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Borttagen|1||0|0", "Skruv|1||0|0", "Kartong|1|st|12,50|12,50"}))
        << "the loading goes on past both";
    EXPECT_EQ(w.ant_kostnader, 3);
    // The two lines without a price add 0, so the total is Kartong's 12,50 alone.
    EXPECT_EQ(w.Text12.text(), "12,50");
}

TEST_F(CostRows, AStoreOf251LinesScrollsTo230AndTakesNoMore)
{
    auto& w = withLines(251);
    EXPECT_EQ(w.ant_kostnader, 251);
    EXPECT_EQ(w.Samlingscroll.max(), 230);
    user.scroll(w.Samlingscroll, 230);
    EXPECT_EQ(w.arute[19].text(), "Skruv") << "line 249";
    // Empties the list, so that the check further down sees only what the refused cost tells.
    messages();
    app.dispatch([&] { app.show<costing::Form520>(); });
    auto& search = app.form<costing::Form520>();
    user.type(search.Text1, "Mont\r");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Produktkalkylen har redan 251 kostnader. Fler kostnader kan inte läggas till."}));
    EXPECT_EQ(storedLines("Hylla").size(), 251u);
}

TEST_F(CostRows, AnExistingCostTypedInANewRowIsAddedWithQuantityOne)
{
    auto& w = withLines(1);
    // No Enter yet: the cell holds just the typed letters while the search shows its match. F12
    // then puts the full name in the cell, and the Enter after it is what stores the line.
    user.type(w.arute[1], "mont");
    EXPECT_TRUE(w.display.visible());
    EXPECT_EQ(w.display.text(), "Montering") << "the search follows the typed letters";
    user.press(forms::key::F12);
    EXPECT_EQ(w.arute[1].text(), "Montering");
    user.type(w.arute[1], "\r");
    EXPECT_EQ(storedLines("Hylla"), (std::vector<std::string>{"Skruv|10000", "Montering|10000"}));
    EXPECT_EQ(rows(w).back(), "Montering|1|tim|450|450");
    EXPECT_FALSE(w.display.visible()) << "the search goes with the focus";
}

TEST_F(CostRows, TheCellTheFocusGoesToAsTheLineIsMadeHasWhatItWasGivenSelected)
{
    // By Enter to the quantity, or by a click on the quantity or the price:
    // typing replaces the 1 (or the cost's price) that the new line wrote,
    // so that 0,2 is not stored as 0,21.
    struct Case {
        const char* how;
        forms::ControlArray<forms::TextBox> Form515::*cell;   // clicked; null: Enter
        const char* typed;
        std::string stored;              // the line, or the cost's price
    };
    const Case cases[] = {
        {"Enter", nullptr, "0,2", "Montering|2000"},
        {"a click on the quantity", &Form515::brute, "0,2", "Montering|2000"},
        {"a click on the price", &Form515::drute, "500", "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto& w = withLines(1);
        user.type(w.arute[1], "Montering");
        // Row 1 is the first empty row, because withLines(1) fills row 0. Both ways out of the
        // name cell make the line, and they differ only in which cell gets the focus.
        forms::TextBox& to = c.cell ? (w.*c.cell)[1] : w.brute[1];
        if (c.cell)
            user.click(to);
        else
            user.type(w.arute[1], "\r");
        ASSERT_EQ(app.focused(), &to);
        // A selection as long as the text means that all of it is selected, whatever value the new
        // line wrote there.
        EXPECT_EQ(to.selLength(), static_cast<int>(to.text().size())) << to.text();
        user.type(to, c.typed);
        EXPECT_EQ(to.text(), c.typed);
        user.click(to);
        EXPECT_EQ(to.selLength(), 0) << "once typed over, a click selects nothing";
        // Leaving the cell is what stores it, so the focus must move before the database is read.
        user.focus(w.arute[0]);
        // A typed price belongs to the cost and not to the line, so that case reads the cost list,
        // while the quantity cases read the calculation's last line.
        EXPECT_EQ(c.cell == &Form515::drute ? storedCost("Montering", "Pris") : storedLines("Hylla").back(), c.stored);
        // Unloads the window so that the next case's withLines opens it afresh on newly stored
        // lines.
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(CostRows, ANewNameMakesTheCostOnceNameQuantityUnitAndPriceAreThere)
{
    auto& w = withLines(1);
    user.type(w.arute[1], "Lim\r");
    EXPECT_EQ(w.frute[1].text(), "1");
    // The name alone stores nothing. The cost is missing until the price, the last of the four
    // cells, is entered.
    EXPECT_EQ(storedCost("Lim", "Kostnad"), "<none>");
    user.type(w.brute[1], "2\r");
    EXPECT_EQ(app.focused(), &w.crute[1]) << "a line without a price goes on to its unit";
    user.type(w.crute[1], "burk\r");
    user.type(w.drute[1], "45,50\r");
    EXPECT_EQ(storedCost("Lim", "Pris"), "45.50") << "the price cell writes a point";
    // The 2 typed above is the line's quantity. The new cost itself is priced per 1, so the line's
    // sum is 2 * 45,50 = 91.
    EXPECT_EQ(storedCost("Lim", "Antall"), "1");
    EXPECT_EQ(storedCost("Lim", "Enhet"), "burk");
    EXPECT_EQ(storedCost("Lim", "Faktor"), "1");
    EXPECT_EQ(storedLines("Hylla"), (std::vector<std::string>{"Skruv|10000", "Lim|20000"}));
    EXPECT_EQ(rows(w)[1], "Lim|2|burk|45,50|91");
}

TEST_F(CostRows, ACostThatCannotBeMadeGetsNoLineAndTheUserIsToldWhy)
{
    auto& w = withLines(1);
    // One character more than the 30 that the check below cuts it to, which would find a cost
    // stored under a shortened name.
    const std::string name(31, 'x');
    user.type(w.arute[1], name + "\r");
    user.type(w.brute[1], "1\r");
    user.type(w.crute[1], "st\r");
    user.type(w.drute[1], "5\r");
    EXPECT_EQ(messages(), (std::vector<std::string>{costing::kCostNotAdded}));
    EXPECT_EQ(storedCost(name.substr(0, 30), "Kostnad"), "<none>");
    EXPECT_EQ(storedLines("Hylla"), (std::vector<std::string>{"Skruv|10000"}));
}

TEST_F(CostRows, ChangedCellsStoreTheLineOrTheCost)
{
    setCalculations({{"Hylla", {{"Skruv", 10000}, {"Kartong", 10000}}}, {"Skåp", {{"Kartong", 10000}}}});
    auto& w = openCalculation();
    // Replaces the whole content of the cell, and the Enter stores it: 2,5 becomes 25000.
    retype(w.brute[0], "2,5\r");
    EXPECT_EQ(storedLines("Hylla")[0], "Skruv|25000");
    EXPECT_EQ(w.brute[0].text(), "2,5");

    // A refused key replaces nothing, not even the selected quantity.
    retype(w.brute[1], "x");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Använd endast siffror!"}));
    EXPECT_EQ(w.brute[1].text(), "1");
    user.focus(w.brute[0]);
    EXPECT_EQ(storedLines("Hylla")[1], "Kartong|10000");

    // The unit and the price change the cost for every calculation.
    retype(w.crute[1], "kartong\r");
    EXPECT_EQ(storedCost("Kartong", "Enhet"), "kartong");
    // Without Enter this time: moving the focus to another cell must store the price just as well.
    retype(w.drute[1], "15,25");
    user.focus(w.arute[0]);
    EXPECT_EQ(storedCost("Kartong", "Pris"), "15.25");
    EXPECT_EQ(w.drute[1].text(), "15,25");
}

TEST_F(CostRows, ADoubleClickRemovesEveryLineOfThatCost)
{
    setCalculations({{"Hylla", {{"Skruv", 10000}, {"Kartong", 10000}, {"Skruv", 20000}}}});
    auto& w = openCalculation();
    user.dblClick(w.arute[0]);
    // Both Skruv lines go although only the first was double-clicked and their quantities differ,
    // because lines are removed by the name of their cost.
    EXPECT_EQ(storedLines("Hylla"), (std::vector<std::string>{"Kartong|10000"}));
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Kartong|1|st|12,50|12,50"}));
    EXPECT_NE(storedCost("Skruv", "Kostnad"), "<none>") << "the cost stays in the cost list";
}

TEST_F(CostRows, PageKeysMoveEighteenLinesNeverPastLine55)
{
    struct Case {
        int lines;
        int from;
        int key;
        int to;
    };
    // A page is 18 lines: 36 + 18 = 54 and 40 - 18 = 22. Past the ends the result is held, so 54 +
    // 18 = 72 becomes 55 and 10 - 18 becomes 0. From 80, already beyond 55, Page Down moves the
    // view back to 55.
    const Case cases[] = {
        {100, 36, forms::key::PageDown, 54}, {100, 54, forms::key::PageDown, 55}, {100, 55, forms::key::PageDown, 55},
        {100, 80, forms::key::PageDown, 55}, {100, 10, forms::key::PageUp, 0},    {100, 40, forms::key::PageUp, 22},
        {10, 0, forms::key::PageDown, 0},    // past the scroll bar's maximum (11): refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.key));
        auto& w = withLines(c.lines);
        app.dispatch([&] { w.Samlingscroll.setValue(c.from); });
        user.focus(w.Text29);
        user.press(c.key);
        EXPECT_EQ(w.Samlingscroll.value(), c.to);
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(CostRows, EnterInTheLastRowMovesTheViewOneLineDown)
{
    auto& w = withLines(30);
    // Row 19 is the last of the twenty. There is no row below to go to, so the view scrolls from 0
    // to 1 and the focus lands on the same row's name cell, which now shows the next line.
    user.type(w.brute[19], "\r");
    EXPECT_EQ(w.Samlingscroll.value(), 1);
    EXPECT_EQ(app.focused(), &w.arute[19]);
}

TEST_F(CostRows, TillbakaStoresTheCalculationAndTheCloseBoxDoesNot)
{
    setCalculations({{"Hylla", {{"Skruv", 10000}}}});
    auto& w = openCalculation();
    retype(w.Text7, "50\r");
    user.closeByTitleBar(w);
    EXPECT_EQ(stored("Hylla", "Db_prosent"), "0");

    auto& again = openCalculation();
    retype(again.Text7, "50\r");
    user.click(again.Command5);
    // The percentage and the amounts are stored at different scales: 50 becomes 50000000000, while
    // 1,89 becomes 18900.
    EXPECT_EQ(stored("Hylla", "Db_prosent"), "50000000000");
    EXPECT_EQ(stored("Hylla", "Salgxmva"), "18900") << "0,945 / 0,5 = 1,89";
    EXPECT_FALSE(again.visible());
    EXPECT_TRUE(shown<costing::Form510>());
    EXPECT_EQ(again.ant_st, rt::ccur("1")) << "the module values keep their own scale";
}
