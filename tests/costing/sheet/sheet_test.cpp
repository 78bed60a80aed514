// The calculation sheet: loading a calculation into its rows, the
// computation of its lines and totals, and the three recalculations, with
// figures worked out by hand.
#include "costing/sheet/sheet_fixture.h"

using namespace zk;
using costing::Form502;

namespace {

// Each test puts calculations into the store, opens the sheet on them, acts as the user would and
// compares the cells, labels and stored rows with figures worked out by hand. Tests with several
// cases unload the form at the end of each pass, so a reference from openSheet holds for that pass
// only. messages() empties the list it returns, and a bare call just before an action leaves only
// that action's messages to compare.
class CalculationSheet : public test::SheetTest {};

} // namespace

TEST_F(CalculationSheet, ACalculationLoadsIntoItsRowsInTheirFormats)
{
    // Amounts, costs and prices are stored as whole ten-thousandths: 25000 is 2,5 and 127500 is
    // 12,75. Fixed costs use the same scale, so 10000000 is 1000 kr.
    setSheets({{"Butik",
                {{"Bord", 25000, "e", 100000, 127500},      // 2,5 × 10 and 12,75
                 {"Stol", 30000, "e", 40000, 0},            // no price: TB % 0
                 {"Lampa", 10000, "p", 123456, 200000}},    // the fourth decimal kept
                {{"Hyra", 10000000}, {"Noll", 0}}}});
    auto& w = openSheet();
    EXPECT_EQ(w.current_prod, "Butik");
    EXPECT_EQ(w.ant_kostnader, 3);
    EXPECT_EQ(w.ant_fastkost, 2);
    EXPECT_EQ(w.linje_kost[2], rt::ccur("12,3456"));
    // A row reads name, amount, unit cost, line cost, unit price, line price, unit TB, TB % and
    // line TB. The line figures are shown in whole kronor but computed from the unrounded ones:
    // Bord earns 2,5 × 2,75 = 6,875, shown as 7.
    EXPECT_EQ(sheetRows(w), (std::vector<std::string>{"Bord|2,5|10|25|12,75|32|2,75|21,6|7",
                                                      "Stol|3|4|12|0|0|-4|,0|-12",
                                                      "Lampa|1|12,35|12|20|20|7,65|38,3|8"}));
    EXPECT_EQ(fixedRows(w), (std::vector<std::string>{"Hyra|1000", "Noll|"})) << "an amount of 0 shows empty";
    // Costs 25 + 12 + 12,3456, income 31,875 + 0 + 20: TB 2,5294, 4,88 %.
    EXPECT_EQ(totals(w), "49|52|3|4,9|1000|1049|52|-997");
    EXPECT_EQ(w.Label30.foreColor(), forms::qbColor(12)) << "a loss in light red";
    EXPECT_EQ(w.Samlingscroll.max(), 4);
    EXPECT_EQ(w.kostnadscroll.max(), 3);
    EXPECT_TRUE(w.arute[3].text().empty()) << "the first blank row takes a new line";
}

// The totals text runs cost, price, TB, TB %, fixed costs, all costs, price again and profit. A
// zero sum shows empty, while TB % shows 0.
TEST_F(CalculationSheet, TotalsFollowTheirRules)
{
    struct Case {
        const char* what;
        std::vector<test::SheetLine> lines;
        std::vector<test::FixedCost> fixed;
        std::string totals;
        forms::Color profit;
        // Left empty, the first row is not compared for that case.
        std::string firstRow = {};
    };
    // In the last case TB is 10 − 7,8451 = 2,1549, which is 21,549 %. Rounding first to 21,55 and
    // then to one decimal would give 21,6, so the expected 21,5 catches a second rounding.
    const Case cases[] = {
        {"an empty sheet shows minus the fixed costs", {}, {{"Hyra", 10000000}}, "|||0|1000|1000||-1000",
         forms::qbColor(12)},
        {"a negative TB shows Tb i % as 0", {{"A", 10000, "e", 1000000, 800000}}, {}, "100|80|-20|0||100|80|-20",
         forms::qbColor(12)},
        {"a profit in light blue", {{"A", 20000, "e", 1000000, 1500000}}, {{"Hyra", 500000}},
         "200|300|100|33,3|50|250|300|50", forms::qbColor(9)},
        {"TB % is 100 × TB / price, rounded once: 21,549 shows 21,5", {{"A", 10000, "e", 78451, 100000}}, {},
         "8|10|2|21,5||8|10|2", forms::qbColor(9), "A|1|7,85|8|10|10|2,15|21,5|2"},
    };
    for (const Case& c : cases) {
        setSheets({{"K", c.lines, c.fixed}});
        auto& w = openSheet();
        EXPECT_EQ(totals(w), c.totals) << c.what;
        EXPECT_EQ(w.Label30.foreColor(), c.profit) << c.what;
        if (!c.firstRow.empty()) {
            EXPECT_EQ(sheetRows(w).at(0), c.firstRow) << c.what;
        }
        app.dispatch([&] { app.unload<Form502>(); });
    }
}

// With no fixed costs the profit equals TB: −50 for A, 0 for B and 50 for C. B is reached once
// from the loss and once from the profit, because a colour set for zero itself could match only
// one of the two.
TEST_F(CalculationSheet, AProfitOfZeroKeepsTheColourItHad)
{
    // A loss, no profit, a profit, no profit again: each zero keeps the colour before it.
    setSheets({{"A", {{"X", 10000, "e", 1000000, 500000}}},
               {"B", {{"X", 10000, "e", 1000000, 1000000}}},
               {"C", {{"X", 10000, "e", 1000000, 1500000}}}});
    auto& w = openSheet();
    EXPECT_EQ(w.Label30.foreColor(), forms::qbColor(12));
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(w.Label30.caption(), "");
    EXPECT_EQ(w.Label30.foreColor(), forms::qbColor(12));
    user.chooseCombo(w.Produktbox, 2);
    EXPECT_EQ(w.Label30.foreColor(), forms::qbColor(9));
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(w.Label30.caption(), "");
    EXPECT_EQ(w.Label30.foreColor(), forms::qbColor(9));
}

TEST_F(CalculationSheet, TheScrollBarsReachTheBlankRowAfterTheLast)
{
    struct Case {
        int lines, fixed, linesMax, fixedMax;
    };
    // The maximum is the number of lines plus one, up to a ceiling of 238 for the lines and 93 for
    // the fixed costs. 237 lines still give 238 by the count, and the 238th line no longer raises
    // it.
    for (const Case c : {Case{0, 0, 1, 1}, Case{13, 92, 14, 93}, Case{237, 93, 238, 93}, Case{238, 100, 238, 93}}) {
        test::Sheet sheet{"K"};
        for (int k = 0; k < c.lines; ++k)
            sheet.lines.push_back({"L" + std::to_string(k), 10000, "e", 10000, 10000});
        for (int k = 0; k < c.fixed; ++k)
            sheet.fixed.push_back({"F" + std::to_string(k), 10000});
        setSheets({sheet});
        auto& w = openSheet();
        EXPECT_EQ(w.Samlingscroll.max(), c.linesMax) << c.lines;
        EXPECT_EQ(w.kostnadscroll.max(), c.fixedMax) << c.fixed;
        if (c.lines == 13) {
            // Scrolled to 2, the top row holds the line with index 2. The last of the 13 lines,
            // L12, then stands in row 10, and row 11 is the blank one after it.
            user.scroll(w.Samlingscroll, 2);
            EXPECT_EQ(w.arute[0].text(), "L2");
            EXPECT_EQ(w.arute[10].text(), "L12");
            EXPECT_EQ(w.arute[11].text(), "") << "the entry row";
        }
        app.dispatch([&] { app.unload<Form502>(); });
    }
}

TEST_F(CalculationSheet, AStoreOfMoreThan251LinesLoadsItsFirst251)
{
    test::Sheet sheet{"K"};
    for (int k = 0; k < 260; ++k)
        sheet.lines.push_back({"L" + std::to_string(k), 10000, "e", 10000, 20000});
    setSheets({sheet});
    auto& w = openSheet();
    EXPECT_EQ(w.ant_kostnader, 251);
    // The names count from L0, so the 251st line is L250.
    EXPECT_EQ(w.linje_produkt[250], "L250");
    EXPECT_EQ(w.Label7.caption(), "251");
    // Nothing adds a 252nd.
    setProductList({{"Bord", "20", "30"}});
    messages();
    app.dispatch([&] { w.prod_lesinn("Bord"); });
    EXPECT_EQ(messages(), (std::vector<std::string>{"Kalkylen har redan 251 produkter. Fler produkter kan inte läggas "
                                                    "till."}));
    // The nine lines that found no room in the sheet stay in the store; neither loading nor the
    // refused product removes them.
    EXPECT_EQ(storedSheetLines("K").size(), 260u);
}

// Nothing is stored beforehand, so there is no calculation that a typed name could belong to. One
// name cell of the product lines and one of the fixed costs stand for their columns.
TEST_F(CalculationSheet, WithNoCalculationTheNameCellsAreLocked)
{
    auto& w = openSheet();
    EXPECT_FALSE(w.har_produkt);
    EXPECT_EQ(w.Produktbox.listCount(), 0);
    EXPECT_EQ(w.current_prod, "");
    EXPECT_TRUE(w.arute[0].locked());
    EXPECT_TRUE(w.nrute[6].locked());
}

TEST_F(CalculationSheet, ChoosingACalculationStoresTheTotalsOfTheOneLeft)
{
    setSheets({{"A", {{"X", 10000, "e", 1234567, 2000000}}}, {"B", {{"Y", 20000, "e", 10000, 10000}}, {{"F", 10000}}}});
    auto& w = openSheet();
    // The calculation was stored without totals, and opening it does not fill them in. Only
    // leaving it does, below: the cost of 123,4567 is stored as 123 kr, or 1230000.
    EXPECT_EQ(storedTotals("A"), "0|0");
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(storedTotals("A"), "1230000|2000000") << "the sums as shown, in whole kronor";
    EXPECT_EQ(sheetRows(w), (std::vector<std::string>{"Y|2|1|2|1|2|0|,0|0"}));
    EXPECT_EQ(fixedRows(w), (std::vector<std::string>{"F|1"}));
    // Choosing the one open stores nothing and reads it again.
    calc()->execute("UPDATE kalk_produkt SET amount = 30000 WHERE navn = 'B'");
    // B's lines now sum to 3 kr in cost and in price, so totals written here would read
    // 30000|30000 and not 0|0.
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(storedTotals("B"), "0|0");
    EXPECT_EQ(w.drute[0].text(), "3");
}

// ---------------------------------------------------------------- recalculations

namespace {

// Lines A (10 × 5, price 8) and C (4 × 10, price 15), B (0 × 1, price 2);
// fixed costs 100. Costs 90, income 140, TB 50.
test::Sheet recalculated()
{
    // B has the amount 0 and adds nothing to any sum. It shows how each recalculation treats such
    // a line: new quantities leave it at 0, while new prices change its price too.
    return {"K",
            {{"A", 100000, "e", 50000, 80000}, {"B", 0, "e", 10000, 20000}, {"C", 40000, "e", 100000, 150000}},
            {{"Hyra", 1000000}}};
}

} // namespace

// Every amount is multiplied by (fixed costs + wanted profit) / TB and rounded to a whole number.
// A goal of −100 gives the factor 0, where lines that had an amount keep 1. A goal of −150 gives
// −1, which is refused with a message, and text that is no number changes nothing and tells
// nothing.
TEST_F(CalculationSheet, NewQuantitiesForAWantedProfit)
{
    struct Case {
        const char* goal;
        std::vector<std::string> amounts;   // A, B, C as stored
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"50", {"300000", "0", "120000"}, {}},    // (100 + 50) / 50 = 3
        {"5", {"210000", "0", "80000"}, {}},      // 2,1: 21 and 8,4 shown as 8
        {"-100", {"10000", "0", "10000"}, {}},    // 0: a line above 0 keeps 1
        {"-150", {"100000", "0", "40000"}, {" Nytt antal kan inte beräknas om förtjänsten är mindre än 0."}},
        {"abc", {"100000", "0", "40000"}, {}},
    };
    for (const Case& c : cases) {
        setSheets({recalculated()});
        auto& w = openSheet();
        app.dispatch([&] { app.show<costing::Form528>(); });
        auto& dialog = app.form<costing::Form528>();
        retype(dialog.Text1, c.goal);
        messages();
        user.click(dialog.Command2);
        EXPECT_EQ(messages(), c.told) << c.goal;
        std::vector<std::string> amounts;
        // The rowid order is the order in which the lines were stored, so the amounts come as A,
        // B, C.
        for (const auto& r : calc()->query("SELECT amount FROM kalk_produkt ORDER BY rowid"))
            amounts.push_back(data::displayText(r[0]));
        EXPECT_EQ(amounts, c.amounts) << c.goal;
        EXPECT_TRUE(dialog.visible()) << "the dialog stays for another goal";
        // The cell shows the amount without the scale of ten thousand. The whole-number division
        // loses nothing, as A's expected amounts are all whole.
        EXPECT_EQ(w.drute[0].text(), std::to_string(std::stoll(c.amounts[0]) / 10000));
        app.dispatch([&] { app.unload<costing::Form528>(); app.unload<Form502>(); });
    }
}

// The new price is cost / (1 − TB % / 100), line by line, with no part played by amounts or fixed
// costs. At 50 % A goes from cost 5 to 5 / 0,5 = 10, at −25 % to 5 / 1,25 = 4, and at 99,99 % to 5
// / 0,0001 = 50000. At 100 % the divisor would be 0, so that goal is refused and the old prices
// stay.
TEST_F(CalculationSheet, NewPricesForATbPercent)
{
    struct Case {
        const char* goal;
        std::vector<std::string> prices;    // A, B, C as stored
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"50", {"100000", "20000", "200000"}, {}},           // twice the cost
        {"-25", {"40000", "8000", "80000"}, {}},             // below cost
        {"99,99", {"500000000", "100000000", "1000000000"}, {}},
        {"100", {"80000", "20000", "150000"}, {"Tb i % kan inte vara mer än 99,99 %"}},
        {"", {"80000", "20000", "150000"}, {}},
    };
    for (const Case& c : cases) {
        setSheets({recalculated()});
        openSheet();
        app.dispatch([&] { app.show<costing::Form511>(); });
        auto& dialog = app.form<costing::Form511>();
        retype(dialog.Text1, c.goal);
        messages();
        user.click(dialog.Command3);
        EXPECT_EQ(messages(), c.told) << c.goal;
        std::vector<std::string> prices;
        for (const auto& r : calc()->query("SELECT price FROM kalk_produkt ORDER BY rowid"))
            prices.push_back(data::displayText(r[0]));
        EXPECT_EQ(prices, c.prices) << c.goal;
        app.dispatch([&] { app.unload<costing::Form511>(); app.unload<Form502>(); });
    }
    // A cost of 0 gets the price 0.
    setSheets({{"K", {{"A", 10000, "e", 0, 50000}}}});
    openSheet();
    app.dispatch([&] { app.show<costing::Form511>(); });
    // 0 / 0,7 is 0, so the earlier price of 5 kr is overwritten and not kept.
    retype(app.form<costing::Form511>().Text1, "30");
    user.click(app.form<costing::Form511>().Command3);
    EXPECT_EQ(storedSheetLines("K"), (std::vector<std::string>{"A|10000|e|0|0"}));
}

// All prices are multiplied by one ratio, needed income / present income, which is rounded to four
// decimals before it is used. The stored figures depend on that: 80000 × 1,8571 is 148568, where
// the unrounded ratio would give 148571.
TEST_F(CalculationSheet, NewPricesForAWantedProfit)
{
    setSheets({recalculated()});
    auto& w = openSheet();
    app.dispatch([&] { app.show<costing::Form505>(); });
    auto& dialog = app.form<costing::Form505>();
    retype(dialog.Text1, "70");
    user.click(dialog.Command1);
    // Needed 90 + 100 + 70 = 260 of 140: the ratio 1,8571.
    EXPECT_EQ(storedSheetLines("K"), (std::vector<std::string>{"A|100000|e|50000|148568", "B|0|e|10000|37142",
                                                               "C|40000|e|100000|278565"}));
    // The rounded ratio gives an income of 259,994 and so a profit of 69,994, which shows as the
    // wanted 70.
    EXPECT_EQ(w.Label30.caption(), "70");
    EXPECT_EQ(w.Label30.foreColor(), forms::qbColor(9));
    EXPECT_EQ(w.grute[0].text(), "14,86");

    // A sheet whose prices sum to zero changes nothing.
    setSheets({{"K", {{"A", 10000, "e", 50000, 0}}}});
    // The store was changed beneath the open sheet, so the calculation is chosen again to read it.
    // With an income of 0 there is nothing to divide the needed income by.
    user.chooseCombo(w.Produktbox, 0);
    user.click(dialog.Command1);
    EXPECT_EQ(storedSheetLines("K"), (std::vector<std::string>{"A|10000|e|50000|0"}));
}

TEST_F(CalculationSheet, ARecalculationStoresEveryLineOrNone)
{
    setSheets({recalculated()});
    auto& w = openSheet();
    // The trigger refuses only C, the last line. In SQLite ABORT undoes just the statement that
    // failed, so updates of A and B made before it would remain unless the whole recalculation is
    // rolled back as one.
    calc()->execute("CREATE TRIGGER refuse_c BEFORE UPDATE ON kalk_produkt WHEN NEW.produkt = 'C' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    app.dispatch([&] { app.show<costing::Form511>(); });
    retype(app.form<costing::Form511>().Text1, "50");
    messages();
    user.click(app.form<costing::Form511>().Command3);
    EXPECT_EQ(messages().size(), 1u) << "the failure is told";
    EXPECT_EQ(storedSheetLines("K"), (std::vector<std::string>{"A|100000|e|50000|80000", "B|0|e|10000|20000",
                                                               "C|40000|e|100000|150000"}));
    // At 50 % A's price would have become 10.
    EXPECT_EQ(w.grute[0].text(), "8") << "the sheet shows what is stored";
}

// Option3 is chosen from the start and leads to the dialog for TB %, Option4 to the one for new
// quantities. The chooser closes itself on OK.
TEST_F(CalculationSheet, TheRecalculationDialogsOpenFromTheChooser)
{
    setSheets({recalculated()});
    auto& w = openSheet();
    user.click(w.mberäkna);
    auto& chooser = app.form<costing::Form506>();
    EXPECT_TRUE(chooser.Option3.value());
    user.click(chooser.Command1);
    EXPECT_TRUE(shown<costing::Form511>()) << "OK without a new choice";
    EXPECT_FALSE(app.isLoaded<costing::Form506>());
    // The TB % dialog is still open here and does not keep the chooser from opening. The chooser
    // was unloaded by its OK, so it is fetched anew below and not through the earlier reference.
    user.click(w.mberäkna);
    user.click(app.form<costing::Form506>().Option4);
    user.click(app.form<costing::Form506>().Command1);
    EXPECT_TRUE(shown<costing::Form528>());
    user.click(app.form<costing::Form528>().Command3);
    EXPECT_FALSE(app.isLoaded<costing::Form528>());
}
