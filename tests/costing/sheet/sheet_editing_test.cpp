// Editing the calculation sheet: lines added from their sources or typed
// by hand, cells stored at once, lines removed, and the fixed costs.
#include "costing/sheet/sheet_fixture.h"

using namespace zk;
using costing::Form502;

namespace {

// Drives the open calculation sheet through simulated typing, keys, focus changes and clicks, then
// compares the database rows with what the form shows. The tests write their calculations with
// setSheets before openSheet, with "A" first because the sheet opens on the first calculation.
// Stored numbers are the shown values times 10000, so 12,35 is 123500. The type letter in a stored
// line tells its source: p for the product list, k for another calculation, o for a product
// calculation, e for a line typed by hand. Many cells are stored only when focus leaves them, so a
// focus call is often the step that triggers the write.
class SheetEditing : public test::SheetTest {
protected:
    SheetEditing()
    {
        // "Del" costs 1 and sells for 2 here so that a calculation of the same name can be given
        // identical figures, leaving only the type letter to tell them apart.
        setProductList({{"Bord's", "20", "30"}, {"Del", "1", "2"}});
        // The quantity of 2 is carried into a line made from this calculation, unlike the other
        // two sources, which give 1. The cost 12,3456 has more decimals than the sheet shows,
        // which makes rounding visible.
        setProductCalculation("Hylla", 20000, 123456, 200000);
    }
    // Types a name into a row and leaves it with Enter.
    void typeName(Form502& w, int row, const std::string& name)
    {
        user.type(w.arute[row], name);
        user.type(w.arute[row], "\r");
    }
};

} // namespace

TEST_F(SheetEditing, ANameTypedIntoABlankRowTakesItsLineFromTheOneSourceThatHoldsIt)
{
    struct Case {
        const char* name;
        int key;                // a key that takes the name shown in the source panel, or 0
        std::string stored;
    };
    const Case cases[] = {
        {"bor", forms::key::F11, "Bord's|10000|p|200000|300000"},   // the product list, an apostrophe and all
        {"Inne", 0, "Inne|10000|k|5000000|8000000"},                // another calculation's stored totals
        {"hylla", 0, "hylla|20000|o|123456|200000"},                // a product calculation, as the store compares
    };
    for (const Case& c : cases) {
        // "Inne" has totals of 500 and 800 that don't match its single line of 1 and 1, so the
        // expected line proves that the stored totals are used and not a sum of the lines.
        setSheets({{"A"}, {"Inne", {{"X", 10000, "e", 10000, 10000}}, {}, 5000000, 8000000}});
        auto& w = openSheet();
        user.type(w.arute[0], c.name);
        if (c.key)
            user.press(c.key);
        user.type(w.arute[0], "\r");
        EXPECT_EQ(storedSheetLines("A"), (std::vector<std::string>{c.stored})) << c.name;
        EXPECT_EQ(w.ant_kostnader, 1);
        EXPECT_EQ(app.focused(), &w.drute[0]);
        EXPECT_FALSE(w.kalkylefelt.visible()) << "the source panel goes with the focus";
        // The form has to go before the next case, because setSheets replaces the rows underneath
        // it and openSheet must load them afresh.
        app.dispatch([&] { app.unload<Form502>(); });
    }
    auto& w = openSheet();
    // The store still holds the last case, so this checks how it is shown: 12,3456 becomes 12,35,
    // two pieces cost 24,69 and show as 25, the margin is 20 - 12,3456 = 7,65, or 38,3 % of the
    // price, and 15 for both pieces.
    EXPECT_EQ(sheetRows(w), (std::vector<std::string>{"hylla|2|12,35|25|20|40|7,65|38,3|15"}));
}

TEST_F(SheetEditing, ANameOfSeveralSourcesIsChosenInVäljKälla)
{
    // Same cost and price as the product "Del", so only the "p" in the stored line shows that the
    // clicked source was the one used.
    setSheets({{"A"}, {"Del", {}, {}, 10000, 20000}});
    auto& w = openSheet();
    typeName(w, 0, "Del");
    auto& choice = app.form<costing::velgdatabase_form>();
    EXPECT_TRUE(choice.visible());
    EXPECT_EQ(choice.fra, "Del");
    EXPECT_TRUE(choice.kalkyle.visible());
    EXPECT_TRUE(choice.produktliste.visible());
    // No product calculation is called "Del", so that choice is not offered.
    EXPECT_FALSE(choice.kostnadskalk.visible());
    EXPECT_TRUE(storedSheetLines("A").empty()) << "nothing until the user chooses";
    user.click(choice.produktliste);
    EXPECT_EQ(storedSheetLines("A"), (std::vector<std::string>{"Del|10000|p|10000|20000"}));
    EXPECT_FALSE(app.isLoaded<costing::velgdatabase_form>());
}

TEST_F(SheetEditing, ACalculationThatHoldsTheOpenOneIsNotAdded)
{
    // "Yttre" holds "A" through "Mellan": adding either to A would count A
    // in itself.
    setSheets({{"A"}, {"Mellan", {{"A", 10000, "k", 0, 0}}}, {"Yttre", {{"Mellan", 10000, "k", 0, 0}}}});
    auto& w = openSheet();
    for (const char* name : {"A", "Yttre", "mellan"}) {
        // Empties the message list, so the count after the call covers this name alone.
        messages();
        // Calls the adding step directly, without the name cell. The three names cover the open
        // calculation itself, one that holds it two levels down, and one that holds it directly
        // but is written in another case.
        app.dispatch([&] { w.kalk_lesinn(name); });
        EXPECT_EQ(messages().size(), 1u) << name;
        EXPECT_TRUE(storedSheetLines("A").empty()) << name;
    }
    // The same refusal must also be reached by typing the name and pressing Enter.
    typeName(w, 0, "A");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Kalkylen A kan inte läggas till, eftersom den är eller innehåller den öppna kalkylen."}));
    EXPECT_TRUE(storedSheetLines("A").empty());
}

TEST_F(SheetEditing, TheFunctionKeysTakeTheEntryShownOnANewRowOnly)
{
    setSheets({{"A", {{"X", 10000, "e", 10000, 10000}}}, {"Bas"}});
    auto& w = openSheet();
    user.type(w.arute[1], "b");
    EXPECT_TRUE(w.kostnadsfelt.visible());
    EXPECT_EQ(w.kostnadsfelt.text(), "Bokhylla ek");
    EXPECT_EQ(w.produktlistefelt.text(), "Bord's");
    EXPECT_EQ(w.kalkylefelt.text(), "Bas");
    // Each key replaces the text in the cell while the panel keeps its three entries, so the keys
    // can be pressed one after another. Only the name left in the cell when focus moves away
    // becomes a line.
    user.press(forms::key::F11);
    EXPECT_EQ(w.arute[1].text(), "Bord's");
    user.press(forms::key::F12);
    EXPECT_EQ(w.arute[1].text(), "Bas");
    user.press(forms::key::F9);
    EXPECT_EQ(w.arute[1].text(), "Bokhylla ek");
    // Leaving row 1 stores "Bokhylla ek", which is checked last. Row 0 already holds a stored
    // line, so F9 must leave its name alone.
    user.focus(w.arute[0]);
    user.press(forms::key::F9);
    EXPECT_EQ(w.arute[0].text(), "X") << "a loaded row";
    EXPECT_EQ(storedSheetLines("A")[1], "Bokhylla ek|10000|o|8500000|14900000");
}

TEST_F(SheetEditing, ALineTypedByHandIsStoredOnceItsFourCellsAreFilled)
{
    setSheets({{"A", {{"X", 10000, "e", 10000, 10000}}}});
    auto& w = openSheet();
    typeName(w, 1, "Frakt");
    EXPECT_EQ(app.focused(), &w.drute[1]);
    user.type(w.drute[1], "2\r");
    EXPECT_EQ(app.focused(), &w.crute[1]) << "a line without a cost goes on to its cost";
    user.type(w.crute[1], "100,5\r");
    EXPECT_EQ(app.focused(), &w.grute[1]);
    EXPECT_EQ(storedSheetLines("A").size(), 1u) << "no price yet";
    user.type(w.grute[1], "150\r");
    EXPECT_EQ(storedSheetLines("A"), (std::vector<std::string>{"X|10000|e|10000|10000", "Frakt|20000|e|1005000|1500000"}));
    EXPECT_EQ(app.focused(), &w.arute[2]);
    // Two pieces at 100,50 make 201 and at 150 make 300. The margin is 49,50 a piece, 33,0 % of
    // the price, and 99 in total.
    EXPECT_EQ(sheetRows(w)[1], "Frakt|2|100,50|201|150|300|49,50|33,0|99");
}

TEST_F(SheetEditing, NumberCellsTakeDigitsAndTheCommaAndStoreAtOnce)
{
    setSheets({{"A", {{"X", 10000, "e", 123456, 200000}, {"X", 10000, "p", 10000, 10000}, {"Y", 0, "e", 0, 10000}}}});
    auto& w = openSheet();
    // Enter stores the cell as shown: the cost rounded to two decimals, for
    // every line of that name.
    user.focus(w.crute[0]);
    // Nothing was typed, yet Enter writes 12,3456 back as 12,35. The "X" line of type p gets that
    // cost too, since the cost follows the name whatever the type, while its price stays as it
    // was.
    user.press(common::kEnterKey);
    EXPECT_EQ(storedSheetLines("A")[0], "X|10000|e|123500|200000");
    EXPECT_EQ(storedSheetLines("A")[1], "X|10000|p|123500|10000");
    EXPECT_EQ(app.focused(), &w.grute[0]);

    // A refused key is told and swallowed; the point too: "1.5" is 15, not
    // 105.
    for (auto [cell, told] : {std::pair{&w.drute[2], "Använd endast siffror!"}, std::pair{&w.crute[2], "Använd endast tal"},
                              std::pair{&w.grute[2], "Använd endast siffror!"}}) {
        retype(*cell, "1.5");
        EXPECT_EQ(messages(), (std::vector<std::string>{told})) << told;
        EXPECT_EQ(cell->text(), "15");
    }
    // The loop leaves focus in the last price cell, so moving away is what gets that cell stored
    // before the line is read.
    user.focus(w.arute[0]);
    EXPECT_EQ(storedSheetLines("A")[2], "Y|150000|e|150000|150000");

    // An emptied cell becomes "0" when it is left.
    user.focus(w.drute[2]);
    user.select(w.drute[2], 0, static_cast<int>(w.drute[2].text().size()));
    user.press(common::kBackspaceKey);
    user.focus(w.arute[0]);
    EXPECT_EQ(w.drute[2].text(), "0");
    EXPECT_EQ(storedSheetLines("A")[2], "Y|0|e|150000|150000");
    // Enter in a quantity: to the cost when the line has none, else the next row.
    calc()->execute("UPDATE kalk_produkt SET cost = 0 WHERE produkt = 'Y'");
    // The cost was set to zero directly in the database, so the calculation is chosen again to
    // make the sheet read it.
    user.chooseCombo(w.Produktbox, 0);
    retype(w.drute[2], "3\r");
    EXPECT_EQ(app.focused(), &w.crute[2]);
    // Row 0 has a cost of 12,35, so Enter skips the cost cell and goes to the next row's name.
    retype(w.drute[0], "3\r");
    EXPECT_EQ(app.focused(), &w.arute[1]);
    EXPECT_EQ(w.arute[1].selLength(), 1) << "the cell Enter leads to has its text selected";
}

TEST_F(SheetEditing, EnterInTheLastRowMovesTheRowsDownWithoutTouchingTheNextLine)
{
    test::Sheet sheet{"A"};
    // Thirteen lines are one more than the rows on screen. The first twelve have the price 1,2345,
    // which is stored as 12300 once confirmed. The last has 2,3456, which would turn into 23500 if
    // its cell were stored by mistake, so an unchanged 23456 proves that it wasn't.
    for (int k = 0; k < 13; ++k)
        sheet.lines.push_back({"L" + std::to_string(k), 10000, "e", 10000, k < 12 ? 12345 : 23456});
    setSheets({sheet});
    auto& w = openSheet();
    user.focus(w.grute[11]);
    user.press(common::kEnterKey);
    // Scrolling by one puts L12 in the bottom row, so the focused cell now belongs to another line
    // than the one Enter confirmed.
    EXPECT_EQ(w.Samlingscroll.value(), 1);
    EXPECT_EQ(app.focused(), &w.arute[11]);
    EXPECT_EQ(w.arute[11].text(), "L12");
    const auto stored = storedSheetLines("A");
    EXPECT_EQ(stored[11], "L11|10000|e|10000|12300") << "the line the user confirmed, as shown";
    EXPECT_EQ(stored[12], "L12|10000|e|10000|23456") << "the line that moved under the cell";
}

TEST_F(SheetEditing, ADoubleClickRemovesTheLinesOfThatNameAndType)
{
    setSheets({{"A", {{"X", 10000, "e", 1, 1}, {"Y", 10000, "e", 1, 1}, {"X", 10000, "e", 2, 2}, {"X", 10000, "p", 3, 3}}}});
    auto& w = openSheet();
    // Both "X" lines of type e go, although their costs differ. The "X" of type p stays, so
    // removal goes by name and type together, unlike a cost change, which goes by name alone.
    user.dblClick(w.arute[0]);
    EXPECT_EQ(storedSheetLines("A"), (std::vector<std::string>{"Y|10000|e|1|1", "X|10000|p|3|3"}));
    EXPECT_EQ(w.ant_kostnader, 2);
    user.type(w.arute[2], "Z");
    user.dblClick(w.arute[2]);
    EXPECT_EQ(w.arute[2].text(), "") << "the row after the last is read again";
    // A blank row further down has no line behind it, so the double click changes nothing in the
    // store.
    user.dblClick(w.arute[5]);
    EXPECT_EQ(storedSheetLines("A").size(), 2u);
}

TEST_F(SheetEditing, FixedCostsAreAddedStoredInWholeKronorAndRemoved)
{
    setSheets({{"A"}});
    auto& w = openSheet();
    user.type(w.nrute[0], "Hyra\r");
    EXPECT_EQ(app.focused(), &w.lrute[0]);
    // 1500,6 is rounded to 1501 before it is stored, so the database gets 15010000 and not
    // 15006000.
    user.type(w.lrute[0], "1500,6\r");
    EXPECT_EQ(app.focused(), &w.nrute[1]);
    EXPECT_EQ(storedFixedCosts("A"), (std::vector<std::string>{"Hyra|15010000"})) << "the amount as shown";
    EXPECT_EQ(fixedRows(w), (std::vector<std::string>{"Hyra|1501"}));
    EXPECT_EQ(w.Label4.caption(), "1501");

    // Leaving a stored fixed cost's name asks for it again: refused in silence.
    user.focus(w.nrute[0]);
    user.focus(w.lrute[0]);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(storedFixedCosts("A").size(), 1u);
    // Its amount changes in place.
    retype(w.lrute[0], "2000\r");
    EXPECT_EQ(storedFixedCosts("A"), (std::vector<std::string>{"Hyra|20000000"}));
    // A changed name is a second fixed cost.
    retype(w.nrute[0], "Lokal");
    user.focus(w.lrute[1]);
    EXPECT_EQ(storedFixedCosts("A"), (std::vector<std::string>{"Hyra|20000000", "Lokal|20000000"}));

    // Row 0 shows "Hyra" again after the addition, so the double click removes that one and
    // "Lokal" moves up.
    user.dblClick(w.nrute[0]);
    EXPECT_EQ(storedFixedCosts("A"), (std::vector<std::string>{"Lokal|20000000"}));
    EXPECT_EQ(fixedRows(w), (std::vector<std::string>{"Lokal|2000"}));
    user.dblClick(w.nrute[5]);
    EXPECT_EQ(storedFixedCosts("A").size(), 1u);
}

TEST_F(SheetEditing, NoMoreThan101FixedCosts)
{
    test::Sheet sheet{"A"};
    for (int k = 0; k < 101; ++k)
        sheet.fixed.push_back({"F" + std::to_string(k), 10000});
    setSheets({sheet});
    auto& w = openSheet();
    EXPECT_EQ(w.ant_fastkost, 101);
    // Leaving "F0" unchanged asks for a name that is already stored. That must stay silent even
    // with the list full, so the limit message is kept for names that are really new.
    user.focus(w.nrute[0]);
    user.focus(w.lrute[0]);
    EXPECT_TRUE(messages().empty()) << "a stored name is no new fixed cost";
    retype(w.nrute[0], "Ny");
    user.focus(w.lrute[0]);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Kalkylen har redan 101 fasta kostnader. Fler fasta kostnader kan inte läggas till."}));
    EXPECT_EQ(storedFixedCosts("A").size(), 101u);
}
