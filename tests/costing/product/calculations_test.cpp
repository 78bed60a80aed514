// Product calculations made, copied, stored when left, deleted; the
// header fields that drive the computation; the display options and views.
#include "costing/costing_fixture.h"

#include "costing/product/cost_dialogs.h"
#include "settings/settings_window.h"

using namespace zk;
using costing::Form515;
using costing::Form521;

namespace {

// Works the product calculation window Form515 as a user would and compares what its fields show
// with what calc.mdb holds and what the user was told. Quantities, amounts and percentages are
// stored as whole ten-thousandths, so 40000 stands for 4 and 250000 for 25 %. Typing changes the
// window first; the row is written when the calculation is left by "Tillbaka", by choosing another
// or by making a new one, while a rescaling with Enter is written at once. Tests that need other
// data replace the constructor's before they open the window.
class Calculations : public test::CostingTest {
protected:
    Calculations()
    {
        // Bänk costs 10 × 2 + 1 × 100 = 120 and Stol 1 × 5 = 5. Many of the sums expected below
        // follow from these prices.
        setCosts({{"Skruv", "2"}, {"Kartong", "5", "1", "st", "0", 2}, {"Montering", "100", "1", "tim", "0", 3}});
        setCalculations({{"Bänk", {{"Skruv", 100000}, {"Montering", 10000}}},
                         {"Stol", {{"Kartong", 10000}}}},
                        40);
    }
    // The dialog is gone after a successful OK, so the reference serves only until then. After a
    // refusal it stays open and the caller has to close it.
    Form521& newDialog(Form515& w)
    {
        user.click(w.mny);
        return app.form<Form521>();
    }
    // Does not check that the calculation was made: callers also use it for a copy meant to fail
    // and look at the result themselves.
    void create(Form515& w, const std::string& name, bool copy)
    {
        auto& d = newDialog(w);
        user.type(d.Ny_kalkyle, name);
        if (copy)
            user.click(d.copy_button);
        user.click(d.ok_knapp);
    }
    // Gives the stored columns in a fixed order, which the expected lists must follow. The name is
    // left out, so that a copy can be compared with its source as a whole.
    std::vector<std::string> row(const std::string& name)
    {
        std::vector<std::string> out;
        for (const char* column : {"Antall", "Printer1", "Prstk", "Db_kr", "Db_prosent", "Salgxmva", "salginkmva",
                                   "Moms_prosent", "Avslag_prosent", "Komentar", "Svinn"})
            out.push_back(stored(name, column));
        return out;
    }
};

} // namespace

TEST_F(Calculations, NyStoresTheOpenOneAndOpensAnEmptyOne)
{
    auto& w = openCalculation();
    ASSERT_EQ(w.current_prod, "Bänk");
    retype(w.Text2, "4");
    user.focus(w.Text29);                 // left without Enter: recomputed, not rescaled
    create(w, "Pall", false);
    EXPECT_EQ(stored("Bänk", "Antall"), "40000") << "the quantity computed but not stored before";
    // The new one comes last here, whereas the window's own list has it between Bänk and Stol, as
    // DataSurviveARestart shows.
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Bänk", "Stol", "Pall"}));
    // A new row starts with quantity 1 (10000) and 25 % in Moms_prosent (250000); the other
    // figures are 0 and the comment is empty.
    EXPECT_EQ(row("Pall"), (std::vector<std::string>{"10000", "0", "0", "0", "0", "0", "0", "250000", "0", "", "0"}));
    EXPECT_EQ(w.current_prod, "Pall");
    EXPECT_EQ(w.Produktbox.text(), "Pall");
    EXPECT_EQ(w.Text2.text(), "1");
    EXPECT_EQ(w.Text26.text(), "25");
    EXPECT_EQ(w.ant_kostnader, 0);
    EXPECT_FALSE(app.isLoaded<Form521>());
}

TEST_F(Calculations, KopieraCopiesTheRowAndTheLinesUnderTheNewName)
{
    auto& w = openCalculation();
    // Typed but not yet stored. The copy must carry it, so the open calculation has to be saved
    // before its row is copied.
    retype(w.Text29, "10");
    user.focus(w.Text2);
    create(w, "Bänk 2", true);
    EXPECT_EQ(row("Bänk 2"), row("Bänk"));
    EXPECT_EQ(stored("Bänk", "Svinn"), "100000");
    EXPECT_EQ(storedLines("Bänk 2"), (std::vector<std::string>{"Skruv|100000", "Montering|10000"}));
    EXPECT_EQ(storedLines("Bänk"), storedLines("Bänk 2")) << "the source unchanged";
    EXPECT_EQ(w.current_prod, "Bänk 2");
    // Each row reads name, quantity, unit, price and sum: 10 × 2 = 20 and 1 × 100 = 100.
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Skruv|10|st|2|20", "Montering|1|tim|100|100"}));
    EXPECT_EQ(w.kost_antall[0], rt::ccur("10")) << "the store keeps its scale";
}

TEST_F(Calculations, ANameThatCannotBeMadeIsRefusedBeforeAnyWrite)
{
    struct Case {
        std::string name;
        const char* told;
    };
    // A null text means that nothing is told: the empty name is refused in silence. "bänk" is
    // refused because names that differ only in case count as the same, and 31 characters are one
    // more than the limit.
    const Case cases[] = {
        {"", nullptr},
        {"bänk", "Namnet finns redan. Använd ett annat namn"},
        {std::string(31, 'k'),
         "Kalkylen kan inte skapas med det valda namnet. För många tecken har använts, det kan ha max 30 tecken."},
        {"Bänk" + std::string(27, ' '),     // 31 characters whose first 30 are another name's with blanks
         "Kalkylen kan inte skapas med det valda namnet. För många tecken har använts, det kan ha max 30 tecken."},
    };
    auto& w = openCalculation();
    // Leaves a quantity waiting to be saved. Since making a calculation stores the open one first,
    // a name checked too late would show as 30000 in Antall.
    retype(w.Text2, "3");
    user.focus(w.Text29);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& d = newDialog(w);
        user.type(d.Ny_kalkyle, c.name);
        // Asks for a copy, so that a name let through would write lines as well as a row.
        user.click(d.copy_button);
        user.click(d.ok_knapp);
        EXPECT_EQ(messages(), c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
        EXPECT_TRUE(shown<Form521>()) << "the dialog stays open";
        if (c.told) {
            EXPECT_EQ(app.focused(), &d.Ny_kalkyle);
        }
        EXPECT_EQ(storedNames(), (std::vector<std::string>{"Bänk", "Stol"}));
        EXPECT_EQ(stored("Bänk", "Antall"), "10000") << "nothing saved";
        EXPECT_EQ(storedLines("Bänk").size(), 2u);
        // The refused dialog is still open and is closed before the next round asks for it again.
        user.click(d.Command2);
    }
}

TEST_F(Calculations, ACopyThatFailsHalfWayLeavesNothingOfIt)
{
    // Stops the copy at the second line of Bänk. In SQLite, ABORT undoes only the statement that
    // failed and leaves the transaction open, so what was written before it disappears only if the
    // program rolls back.
    calc()->execute("CREATE TRIGGER stopp BEFORE INSERT ON Produktsamling WHEN NEW.Produktlistedel = 'Montering' "
                    "BEGIN SELECT RAISE(ABORT, 'stopp'); END");
    auto& w = openCalculation();
    create(w, "Kopia", true);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Bänk", "Stol"}));
    EXPECT_TRUE(storedLines("Kopia").empty());
    EXPECT_TRUE(shown<Form521>());
    EXPECT_EQ(w.current_prod, "Bänk");
}

TEST_F(Calculations, ChoosingAnotherStoresTheOneLeftAndChoosingTheSameReloadsIt)
{
    auto& w = openCalculation();
    retype(w.Text29, "5");
    // Index 0 is Bänk itself. Choosing it drops the typed 5 and reads the row again, without
    // storing anything; choosing index 1 further down is what stores it.
    user.chooseCombo(w.Produktbox, 0);
    EXPECT_EQ(w.Text29.text(), "0") << "reloaded as stored";
    EXPECT_EQ(stored("Bänk", "Svinn"), "0");
    retype(w.Text29, "5");
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(stored("Bänk", "Svinn"), "50000");
    EXPECT_EQ(w.current_prod, "Stol");
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Kartong|1|st|5|5"}));
}

TEST_F(Calculations, AValueBeyondWhatCanBeStoredIsToldAndTheRowStays)
{
    // The cost of Bänk becomes 10 × 2 + 10 000 000 = 10 000 020, which still counts against the 95
    // 000 000 000 typed below. At the usual cost of 120 the margin would round to 100 %.
    setCosts({{"Skruv", "2"}, {"Kartong", "5"}, {"Montering", "10000000"}});   // a TB below 100 % at that price
    auto& w = openCalculation();
    const std::string before = stored("Bänk", "Salgxmva");
    retype(w.Text25, "95000000000\r");
    user.chooseCombo(w.Produktbox, 1);
    const auto told = messages();
    ASSERT_FALSE(told.empty());
    // rfind from position 0 can match only at the start, so this compares the opening of the last
    // message and leaves the rest of its text free.
    EXPECT_EQ(told.back().rfind("Ändringar kan inte sparas. Kom ihåg att varje kalkyleringsfält", 0), 0u);
    EXPECT_EQ(stored("Bänk", "Salgxmva"), before);
    EXPECT_EQ(w.current_prod, "Stol") << "the choice goes on";
}

TEST_F(Calculations, DeletingTakesTheLinesAndTheSimulationAllOrNothing)
{
    // Simulation rows under the same name, which must go together with the calculation.
    calc()->execute("INSERT INTO Samenligne_kalk VALUES ('Bänk', 1, 1, 1)");
    calc()->execute("INSERT INTO sam_kalk_linjer VALUES ('Bänk', 1, 1, 1)");
    auto& w = openCalculation();
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is handled.
    dialogs->messageAnswers.push_back(forms::mb::No);
    user.click(w.mdel);
    EXPECT_EQ(storedNames().size(), 2u);

    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(w.mdel);
    EXPECT_EQ(dialogs->messages.back().prompt, "Är du säker på att du vill ta bort kalkylen?");
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Stol"}));
    EXPECT_TRUE(storedLines("Bänk").empty());
    EXPECT_TRUE(calc()->query("SELECT * FROM Samenligne_kalk").empty());
    EXPECT_TRUE(calc()->query("SELECT * FROM sam_kalk_linjer").empty());
    // A cost belongs to the register and can be used by other calculations, so deleting one that
    // uses it must leave it.
    EXPECT_NE(storedCost("Montering", "Kostnad"), "<none>");
    EXPECT_EQ(w.current_prod, "Stol");

    // A deletion that fails on the way deletes nothing and is told.
    calc()->execute("DROP TABLE Samenligne_kalk");
    // Takes away the earlier questions, so that the two counted below belong to this deletion
    // alone.
    messages();
    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(w.mdel);
    EXPECT_EQ(messages().size(), 2u) << "the question and the failure";
    // The missing table keeps the deletion from finishing. Both the row and its line must still be
    // there, whatever had been deleted before the failure.
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Stol"}));
    EXPECT_EQ(storedLines("Stol").size(), 1u);
}

TEST_F(Calculations, DeletingTheLastLeavesAnEmptyWindow)
{
    setCalculations({{"Ensam", {{"Skruv", 10000}}}});
    auto& w = openCalculation();
    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(w.mdel);
    EXPECT_TRUE(storedNames().empty());
    EXPECT_FALSE(w.har_produkt);
    EXPECT_EQ(w.current_prod, "");
    EXPECT_TRUE(rows(w).empty());
    // Without a calculation the sums are blank and not 0,00.
    EXPECT_EQ(w.Text12.text(), "");
    EXPECT_EQ(w.Text25.text(), "");
    // There is no calculation that a typed line could belong to, so the name cell takes no typing.
    EXPECT_TRUE(w.arute[0].locked());
}

TEST_F(Calculations, EnterAfterANewQuantityRescalesTheLinesAndLeavingDoesNot)
{
    setCalculations({{"Bänk", {{"Skruv", 100000}, {"Montering", 10000}}}});
    calc()->execute("UPDATE Produkt SET Antall = 100000");
    auto& w = openCalculation();
    ASSERT_EQ(w.Text12.text(), "12,00") << "(20 + 100) / 10";
    // Enter scales the lines by 20 / 10, which keeps the cost per piece: (40 + 200) / 20 = 12.
    retype(w.Text2, "20\r");
    EXPECT_EQ(storedLines("Bänk"), (std::vector<std::string>{"Skruv|200000", "Montering|20000"}));
    EXPECT_EQ(w.Text12.text(), "12,00");
    EXPECT_EQ(app.focused(), &w.Text29);

    // Without Enter the lines stay at 240 in all and only the division changes: 240 / 40 = 6.
    retype(w.Text2, "40");
    user.focus(w.Text25);
    EXPECT_EQ(storedLines("Bänk"), (std::vector<std::string>{"Skruv|200000", "Montering|20000"}));
    EXPECT_EQ(w.Text12.text(), "6,00");
}

TEST_F(Calculations, ARescaleRoundsEachLineOnceAndKeepsTheCostPerPiece)
{
    // Every line keeps its share: quantity × new / old, rounded once, so a
    // third of a line never comes back as 0,9999. A line of quantity 0 stays
    // 0 and the walk goes on past it.
    struct Case {
        const char* now;
        std::vector<std::string> lines;
        const char* batch;     // Text6
    };
    // From 3 to 6 each line doubles: 2 × 100 + 2 × 5 = 210. From 3 to 3000 it becomes 1000, and
    // 1000 × 105 = 105000. Rounding the share per piece first would give 0,3333 × 6 = 1,9998 and
    // 0,3333 × 3000 = 999,9. The line of 0 stands in the middle, so that a walk ending there would
    // miss Kartong.
    const Case cases[] = {
        {"6", {"Montering|20000", "Skruv|0", "Kartong|20000"}, "210,00"},
        {"3000", {"Montering|10000000", "Skruv|0", "Kartong|10000000"}, "105000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        setCalculations({{"Bänk", {{"Montering", 10000}, {"Skruv", 0}, {"Kartong", 10000}}}});
        calc()->execute("UPDATE Produkt SET Antall = 30000");
        auto& w = openCalculation();
        ASSERT_EQ(w.Text12.text(), "35,00") << "(100 + 5) / 3";
        retype(w.Text2, std::string(c.now) + "\r");
        EXPECT_EQ(storedLines("Bänk"), c.lines);
        EXPECT_EQ(w.Text6.text(), c.batch);
        EXPECT_EQ(w.Text12.text(), "35,00");
        // The next case replaces the data and has to open the window on it anew.
        app.dispatch([&] { w.unload(); });
    }
}

// The rescaled lines are stored at once, and their quantity with them: a
// calculation left without being saved (its close box, or its own name
// chosen again) comes back with the cost per piece it showed, and
// "Tillbaka" then stores that.
TEST_F(Calculations, ARescaledCalculationLeftUnsavedKeepsItsCostPerPiece)
{
    const char* const ways[] = {"close box", "chosen again"};
    // Held as a std::string so that the comparison below is between texts and not between
    // pointers.
    for (const std::string way : ways) {
        SCOPED_TRACE(way);
        setCalculations({{"Bänk", {{"Skruv", 100000}, {"Montering", 10000}}}});
        // A pointer, because the close box unloads the window and it must then be set to the one
        // opened next.
        auto* w = &openCalculation();
        ASSERT_EQ(w->Text12.text(), "120,00") << "20 + 100";
        retype(w->Text2, "6\r");
        EXPECT_EQ(storedLines("Bänk"), (std::vector<std::string>{"Skruv|600000", "Montering|60000"}));
        EXPECT_EQ(stored("Bänk", "Antall"), "60000") << "the quantity with the lines it rescaled";
        if (way == "close box") {
            user.closeByTitleBar(*w);
            ASSERT_FALSE(app.isLoaded<Form515>());
            w = &openCalculation();
        } else {
            user.chooseCombo(w->Produktbox, 0);
        }
        EXPECT_EQ(w->Text2.text(), "6");
        EXPECT_EQ(w->Text12.text(), "120,00");
        user.click(w->Command5);
        // (60 × 2 + 6 × 100) / 6 = 120. With the old quantity of 1 beside the rescaled lines it
        // would have come back as 720.
        EXPECT_EQ(stored("Bänk", "Prstk"), "1200000");
        EXPECT_EQ(stored("Bänk", "Antall"), "60000");
        app.dispatch([&] { app.unload<Form515>(); });
    }
}

TEST_F(Calculations, ALineWithANegativeQuantityStopsTheRescaling)
{
    setCalculations({{"Bänk", {{"Skruv", 100000}, {"Kartong", -10000}, {"Montering", 10000}}}});
    auto& w = openCalculation();
    retype(w.Text2, "2\r");
    // From 1 to 2, Skruv is doubled before the walk meets Kartong at -1. It ends there: Skruv
    // keeps its new quantity, and Montering after it is not reached. A line of 0, by contrast, is
    // passed over.
    EXPECT_EQ(storedLines("Bänk"), (std::vector<std::string>{"Skruv|200000", "Kartong|-10000", "Montering|10000"}));
}

TEST_F(Calculations, TotalsTypedInTheWholeQuantityViewArePerPieceFirst)
{
    auto& w = openCalculation();
    retype(w.Text2, "3");
    user.focus(w.Text29);
    user.click(w.Option2);
    EXPECT_TRUE(w.Text21.visible());
    EXPECT_FALSE(w.Text13.visible());
    // The total is turned into a price per piece, 10 / 3 = 3,33, and the total shown is worked out
    // from that: 3,33 × 3 = 9,99 and not the 10 typed.
    retype(w.Text21, "10\r");
    EXPECT_EQ(w.Text13.text(), "3,33");
    EXPECT_EQ(w.Text21.text(), "9,99") << "the per-piece price times the quantity";
    EXPECT_EQ(app.focused(), &w.Text23);
    retype(w.Text19, "12\r");
    // A percentage is the same for one piece as for all of them, so it is carried over undivided.
    EXPECT_EQ(w.Text26.text(), "12");
    EXPECT_EQ(app.focused(), &w.Text21);
    user.click(w.Option1);
    EXPECT_TRUE(w.Text13.visible());
    EXPECT_FALSE(w.Text21.visible());
}

TEST_F(Calculations, TheEnterChainOfThePerPieceView)
{
    auto& w = openCalculation();
    // The fields form a ring: Enter in the last, Text26, leads back to Text13. Each pair names its
    // own starting field, so one broken link is reported by itself.
    const std::pair<forms::TextBox*, forms::TextBox*> chain[] = {
        {&w.Text13, &w.Text14}, {&w.Text14, &w.Text7}, {&w.Text7, &w.Text25}, {&w.Text25, &w.Text26},
        {&w.Text26, &w.Text13}};
    for (const auto& [from, to] : chain) {
        user.type(*from, "\r");
        EXPECT_EQ(app.focused(), to) << from->name();
    }
}

TEST_F(Calculations, DisplayOptionsAreStoredAndAppliedWhenTheWindowIsActive)
{
    auto& w = openCalculation();
    EXPECT_FALSE(w.frute[0].visible());
    EXPECT_FALSE(w.Text33.visible());
    user.click(w.marbeidvis);
    EXPECT_TRUE(w.frute[0].visible());
    EXPECT_EQ(w.Text4.text(), "1");
    EXPECT_EQ(w.Samlingscroll.left(), 6195);
    // Hidden and shown again, so that the value read below is the one left by the last of several
    // changes.
    user.click(w.marbeiddold);
    user.click(w.marbeidvis);
    user.click(w.msalgvis);
    EXPECT_TRUE(w.Text33.visible());
    EXPECT_EQ(data::displayText(calc()->query("SELECT fakt FROM egne")[0][0]), "2");
    EXPECT_EQ(data::displayText(calc()->query("SELECT salg2 FROM egne")[0][0]), "2");

    // The close box does not save the calculation, yet the options must survive it: they are
    // stored when chosen.
    user.closeByTitleBar(w);
    auto& again = openCalculation();
    EXPECT_TRUE(again.frute[0].visible()) << "shown at once";
    EXPECT_TRUE(again.Text33.visible());
    EXPECT_FALSE(again.Label9[0].visible()) << "the labour line stays hidden";

    // An option the window cannot read is told on activation.
    user.closeByTitleBar(again);
    calc()->execute("UPDATE egne SET salg2 = ''");
    messages();
    openCalculation();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Hittar inte databasen."}));
}

TEST_F(Calculations, TheFactorHelpShowsOnlyForExactlyJa)
{
    auto& w = openCalculation();
    user.click(w.marbeidvis);
    // Each differs from "Ja" in its own way: by case, by a trailing blank, or as another word. The
    // comparison must therefore neither fold case nor trim.
    for (const char* setting : {"ja", "Ja ", "Nei"}) {
        app.dispatch([&] { app.form<settings::Form6>().Text34.setText(setting); });
        user.mouseMove(w.frute[0]);
        EXPECT_FALSE(w.Text41.visible()) << setting;
    }
    app.dispatch([&] { app.form<settings::Form6>().Text34.setText("Ja"); });
    // The label over the column brings up the help just as the field does, and all three boxes
    // appear together.
    user.mouseMove(w.Label18[0]);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_TRUE(w.Text16.visible());
    EXPECT_TRUE(w.Text20.visible());
    EXPECT_EQ(w.Text16.top(), 1790);
    user.mouseMove(w.erute[0]);
    EXPECT_FALSE(w.Text16.visible());
}

TEST_F(Calculations, DataSurviveARestart)
{
    auto& w = openCalculation();
    create(w, "Pall", false);
    // A line typed by name alone takes quantity 1, with unit and price from the cost.
    user.type(w.arute[0], "Skruv\r");
    user.click(w.Command5);
    // Closes the database files, so that what follows is read from disk and not from a connection
    // still open.
    data::closeAll();

    // A second application with its own driver plays the restarted program. It shares only the
    // dialogs with the first, so its windows start without any state from before.
    forms::Application later;
    later.setDialogs(dialogs);
    forms::Driver laterUser{later};
    later.dispatch([&] { later.show<costing::Form510>(); });
    laterUser.click(later.form<costing::Form510>().Command8);
    auto& again = later.form<Form515>();
    EXPECT_EQ(again.Produktbox.items(), (std::vector<std::string>{"Bänk", "Pall", "Stol"}));
    // The list is in name order, which puts Pall at index 1.
    laterUser.chooseCombo(again.Produktbox, 1);
    EXPECT_EQ(rows(again), (std::vector<std::string>{"Skruv|1|st|2|2"}));
}
