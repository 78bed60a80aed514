// The simulation of the open product calculation (Form531), as the product
// calculation's "Simulera" shows it, and the product calculation's "Budget".
#include "costing/simulation/simulation_fixture.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"

using namespace zk;
using costing::Form515;
using costing::Form531;

namespace {

// Follows the simulation window from the product calculation through its edits to the tables
// Samenligne_kalk and sam_kalk_linjer. simulate() opens it on the calculation on screen, with the
// stored figures if there are some, else with the calculation's cost and price and a quantity of
// 100. Avsluta, or a move to another calculation, stores row 0 with its scenarios and closes the
// window, while deleting or closing the calculation discards them. When a store is refused, the
// window has to stay with its values. A reference to the window holds only until it closes, so
// tests that go on fetch it again.
class ProductSimulation : public test::SimulationTest {
protected:
    ProductSimulation()
    {
        setCosts({{"Skruv", "100", "1"}, {"Lim", "10", "1"}});
        // The 20 is the margin in percent of the price: Hylla costs 100 / 0,80 = 125,00 and Pall
        // 10 / 0,80 = 12,50. The 10000 is a quantity of 1, counted in ten-thousandths.
        setCalculations({{"Hylla", {{"Skruv", 10000}}}, {"Pall", {{"Lim", 10000}}}}, 20);
    }
    Form531& simulate()
    {
        auto& calculation = openCalculation();
        user.click(calculation.Command9);
        return app.form<Form531>();
    }
    // "Produkt|price|Amount|our_cost" of the stored row 0.
    std::string storedBase(const std::string& name)
    {
        // Figures are stored as whole ten-thousandths, so a price of 125,00 reads 1250000. The
        // order here is price, amount, cost, while storedRows gives cost, price, amount.
        auto rows = calc()->query("SELECT Produkt, price, Amount, our_cost FROM Samenligne_kalk WHERE Produkt = ?",
                                  {name});
        // An empty result has no rows[0] to read, and the marker can't be confused with stored
        // figures.
        if (rows.empty())
            return "<none>";
        return data::displayText(rows[0][0]) + "|" + data::displayText(rows[0][1]) + "|" +
               data::displayText(rows[0][2]) + "|" + data::displayText(rows[0][3]);
    }
    // "our_cost|price|amount" of the stored scenario rows.
    std::vector<std::string> storedRows(const std::string& name)
    {
        std::vector<std::string> out;
        // The rows come in the order they were stored, so a comparison also shows whether empty
        // scenario rows between them were left out.
        for (const auto& r :
             calc()->query("SELECT our_cost, price, amount FROM sam_kalk_linjer WHERE navn = ? ORDER BY rowid", {name}))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]) + "|" + data::displayText(r[2]));
        return out;
    }
};

} // namespace

TEST_F(ProductSimulation, WithoutAStoredSimulationItStartsFromTheCalculationWithQuantity100)
{
    auto& w = simulate();
    auto& calculation = app.form<Form515>();
    ASSERT_EQ(calculation.Text12.text(), "100,00");
    ASSERT_EQ(calculation.Text25.text(), "125,00");
    ASSERT_TRUE(shown<Form531>());
    EXPECT_EQ(w.caption(), "Simulera - Hylla") << "the caption names its calculation";
    EXPECT_EQ(w.top(), (app.screen().height - w.height()) / 2 + 1850) << "below the middle";
    // Each piece earns 125 - 100 = 25, which makes 2500 for 100 pieces, at a total cost of 10000
    // and sales of 12500. The empty fourth field is the change in quantity, measured against this
    // very row.
    EXPECT_EQ(row(w, 0), "100,00|125,00|100,0||2500,00|25,00|10000,00|12500,00");
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(row(w, r), "100,00|||||||");
    EXPECT_TRUE(shown<Form515>()) << "the calculation stays usable beneath";

    // The captions of its own questions.
    retype(w.brute[0], "90");
    user.type(w.brute[0], "\r");
    // The second caption is Nei here but Nej for drute[0] below; both spellings are compared as
    // they stand.
    EXPECT_EQ(question(w), (std::vector<std::string>{"Ja", "Nei"}));
    user.click(w.Command8);
    retype(w.erute[0], "50");
    user.type(w.erute[0], "\r");
    EXPECT_EQ(w.Text1.text(),
              "Om du ändrar detta fält så kommer alla linjer nedanför att bli borttagna. Vill du fortsätta?");
    user.click(w.Command7);
    retype(w.drute[0], "130");
    user.type(w.drute[0], "\r");
    EXPECT_EQ(question(w), (std::vector<std::string>{"Ja", "Nej"}));
    user.click(w.Command4);
    retype(w.brute[1], "90");
    user.type(w.brute[1], "\r");
    EXPECT_EQ(question(w), (std::vector<std::string>{"Pris", "Antall"}));
}

TEST_F(ProductSimulation, AvslutaStoresRowZeroAndTheFullScenarioRows)
{
    auto& w = simulate();
    user.type(w.drute[1], "150\r");
    user.type(w.erute[3], "200\r");
    user.type(w.drute[5], "130\r");
    user.type(w.drute[6], "140\r");
    app.dispatch([&] {
        w.pris[5] = {};         // a row with a price of 0 is not stored
        w.kostnad[6] = {};      // nor one with a cost of 0
    });
    // A price of 150 earns 50 a piece, so the 2500 of row 0 is reached with 2500 / 50 = 50 pieces,
    // half of 100.
    EXPECT_EQ(row(w, 1), "100,00|150,00|50,0|-50,0|2500,00|50,00|5000,00|7500,00");
    // Here the quantity was typed and the price follows: 2500 / 200 = 12,50 a piece on top of the
    // cost of 100.
    EXPECT_EQ(row(w, 3), "100,00|112,50|200,0|+100,0|2500,00|12,50|20000,00|22500,00");
    user.click(w.lagre);
    EXPECT_FALSE(app.isLoaded<Form531>());
    EXPECT_EQ(storedBase("Hylla"), "Hylla|1250000|1000000|1000000");
    // Rows 1 and 3 are what remains, row 2 being empty and rows 5 and 6 zeroed above.
    EXPECT_EQ(storedRows("Hylla"), (std::vector<std::string>{"1000000|1500000|500000", "1000000|1125000|2000000"}));

    // Opened again it is as stored, the rows closed up; stored twice there
    // is one row 0 and the rows of the second store.
    auto& again = simulate();
    EXPECT_EQ(row(again, 1), "100,00|150,00|50,0|-50,0|2500,00|50,00|5000,00|7500,00");
    EXPECT_EQ(row(again, 2), "100,00|112,50|200,0|+100,0|2500,00|12,50|20000,00|22500,00");
    EXPECT_EQ(row(again, 3), "100,00|||||||");
    user.type(again.erute[1], "25\r");
    user.click(again.lagre);
    EXPECT_EQ(calc()->query("SELECT * FROM Samenligne_kalk").size(), 1u);
    // 25 pieces must earn 2500 / 25 = 100 each, so the price becomes 200, stored as 2000000.
    EXPECT_EQ(storedRows("Hylla"), (std::vector<std::string>{"1000000|2000000|250000", "1000000|1125000|2000000"}));
}

TEST_F(ProductSimulation, UppdateraBringsInTheCalculationsPresentCostAndPrice)
{
    auto& w = simulate();
    user.type(w.drute[1], "150\r");
    user.type(w.erute[3], "200\r");
    auto& calculation = app.form<Form515>();

    // Unchanged figures change nothing.
    user.click(w.Command2);
    EXPECT_EQ(row(w, 1), "100,00|150,00|50,0|-50,0|2500,00|50,00|5000,00|7500,00");

    app.dispatch([&] {
        calculation.Text12.setText("120,00");
        calculation.Text25.setText("150,00");
    });
    user.click(w.Command2);
    // (150 - 120) * 100 = 3000 is now what the scenarios have to earn; row 1 keeps its 50 pieces
    // and needs 3000 / 50 + 120 = 180.
    EXPECT_EQ(row(w, 0), "120,00|150,00|100,0||3000,00|30,00|12000,00|15000,00");
    EXPECT_EQ(row(w, 1), "120,00|180,00|50,0|-50,0|3000,00|60,00|6000,00|9000,00") << "the quantity stays";
    EXPECT_EQ(row(w, 2), "120,00|||||||") << "the walk ends at the first row without a quantity";
    EXPECT_EQ(row(w, 3), "120,00|112,50|200,0|+100,0|2500,00|12,50|20000,00|22500,00")
        << "after it only the cost box follows";
    EXPECT_TRUE(messages().empty());

    // A quantity that shows as 0 is told and its row emptied.
    app.dispatch([&] {
        // 0,04 isn't zero, but with one decimal it shows as 0,0, and the shown figure is what
        // counts. Giving row 2 a quantity also means the walk no longer ends there and can reach
        // row 3.
        w.antall[2] = rt::ccur("0,04");
        w.pris[2] = rt::Currency::fromInt(500);
        w.regne_hoyreside(2);
        calculation.Text12.setText("110,00");
    });
    user.click(w.Command2);
    EXPECT_EQ(messages(), (std::vector<std::string>{" Antal måste vara mer än 0."}));
    EXPECT_EQ(w.antall[2], rt::Currency{});
    EXPECT_EQ(w.pris[2], rt::Currency{});
    // The 4000 comes from row 0: the price is still 150 and the cost now 110, so 40 * 100.
    EXPECT_EQ(w.pris[3], rt::ccur("130")) << "the walk goes on past it: 4000 / 200 + 110";
}

TEST_F(ProductSimulation, AStoredSimulationOpensAsStoredEvenWhenTheCalculationChanged)
{
    // The values go in by position: name, price, amount, cost for row 0, but name, cost, price,
    // amount for the scenario rows. This row holds a price of 200, a quantity of 50 and a cost of
    // 80.
    calc()->execute("INSERT INTO Samenligne_kalk VALUES ('Hylla', 2000000, 500000, 800000)");
    calc()->execute("INSERT INTO sam_kalk_linjer VALUES ('Hylla', 800000, 1800000, 600000)");
    calc()->execute("INSERT INTO sam_kalk_linjer VALUES ('Pall', 1, 1, 1)");
    auto& w = simulate();
    // (200 - 80) * 50 = 6000; the calculation's own 100 and 125 must not show up here.
    EXPECT_EQ(row(w, 0), "80,00|200,00|50,0||6000,00|120,00|4000,00|10000,00");
    EXPECT_EQ(row(w, 1), "80,00|180,00|60,0|+20,0|6000,00|100,00|4800,00|10800,00");
    // Pall's scenario row is in the same table and must not slip in after Hylla's.
    EXPECT_EQ(row(w, 2), "80,00|||||||");

    // A second "Simulera" only shows it again.
    user.type(w.drute[2], "100\r");
    user.click(app.form<Form515>().Command9);
    // The price typed above is not stored yet, so it would be gone if the window had been read or
    // opened anew.
    EXPECT_EQ(row(w, 2).substr(0, 12), "80,00|100,00");
}

TEST_F(ProductSimulation, ChoosingAnotherCalculationStoresItUnderTheNameItWasOpenedOn)
{
    // Pall has a simulation of its own, which must stay as it is.
    calc()->execute("INSERT INTO Samenligne_kalk VALUES ('Pall', 200000, 500000, 100000)");
    calc()->execute("INSERT INTO sam_kalk_linjer VALUES ('Pall', 100000, 180000, 600000)");
    auto& w = simulate();
    user.type(w.drute[1], "150\r");
    auto& calculation = app.form<Form515>();
    // Item 1 is Pall. The choice changes current_prod, so storing has to go by the name the
    // simulation was opened on, or Hylla's figures would land on Pall's records.
    user.chooseCombo(calculation.Produktbox, 1);
    EXPECT_EQ(calculation.current_prod, "Pall");
    EXPECT_FALSE(app.isLoaded<Form531>()) << "stored and closed before the other is opened";
    EXPECT_EQ(storedBase("Hylla"), "Hylla|1250000|1000000|1000000");
    EXPECT_EQ(storedRows("Hylla"), (std::vector<std::string>{"1000000|1500000|500000"}));
    EXPECT_EQ(storedBase("Pall"), "Pall|200000|500000|100000");
    EXPECT_EQ(storedRows("Pall"), (std::vector<std::string>{"100000|180000|600000"}));

    // "Simulera" now opens Pall's own; a new product calculation stores it
    // before it is made.
    user.click(calculation.Command9);
    auto& pall = app.form<Form531>();
    EXPECT_EQ(row(pall, 0).substr(0, 17), "10,00|20,00|50,0|");
    // Pall's row 0 earns (20 - 10) * 50 = 500, so 40 pieces need 12,50 each and a price of 22,50,
    // the 225000 expected below.
    user.type(pall.erute[1], "40\r");
    user.click(calculation.mny);
    user.type(app.form<costing::Form521>().Ny_kalkyle, "Bänk");
    user.click(app.form<costing::Form521>().ok_knapp);
    EXPECT_EQ(calculation.current_prod, "Bänk");
    EXPECT_FALSE(app.isLoaded<Form531>());
    EXPECT_EQ(storedRows("Pall"), (std::vector<std::string>{"100000|225000|400000"}));
    EXPECT_EQ(storedBase("Bänk"), "<none>");
}

TEST_F(ProductSimulation, ASimulationThatCannotBeStoredAtTheChoiceKeepsToItsOwnCalculation)
{
    auto& w = simulate();
    user.type(w.drute[1], "150\r");
    auto& calculation = app.form<Form515>();
    retype(calculation.Text7, "40\r");
    // 100 / (1 - 0,40) = 166,67. This is Hylla's price when it is left, and it later tells Hylla's
    // figures from Pall's.
    ASSERT_EQ(calculation.Text25.text(), "166,67");
    calc()->execute("ALTER TABLE sam_kalk_linjer ADD COLUMN extra BIGINT");
    messages();
    // With the extra column the scenario rows can't be written, so the choice goes through while
    // the simulation stays behind.
    user.chooseCombo(calculation.Produktbox, 1);
    EXPECT_EQ(messages().size(), 1u);
    ASSERT_TRUE(app.isLoaded<Form531>()) << "told, and still open on Hylla";
    EXPECT_EQ(calculation.current_prod, "Pall");

    // "Uppdatera" takes Hylla's figures as stored when it was left, not
    // those of Pall on screen; "Avsluta" stores under Hylla.
    user.click(w.Command2);
    EXPECT_EQ(row(w, 0).substr(0, 13), "100,00|166,67");
    calc()->execute("ALTER TABLE sam_kalk_linjer DROP COLUMN extra");
    user.click(w.lagre);
    EXPECT_FALSE(app.isLoaded<Form531>());
    EXPECT_EQ(storedBase("Hylla"), "Hylla|1666700|1000000|1000000");
    EXPECT_EQ(storedBase("Pall"), "<none>");
    EXPECT_TRUE(storedRows("Pall").empty());
}

// "Simulera" on another calculation than the open simulation's stores and
// closes that one first; while it cannot be stored it stays, told, and
// under its own calculation's name: another calculation's simulation is
// never shown as this one's.
TEST_F(ProductSimulation, SimuleraOnAnotherCalculationStoresTheOpenOneFirstOrKeepsItUnderItsOwnName)
{
    auto& w = simulate();
    user.type(w.drute[1], "150\r");
    auto& calculation = app.form<Form515>();
    calc()->execute("ALTER TABLE sam_kalk_linjer ADD COLUMN extra BIGINT");
    user.chooseCombo(calculation.Produktbox, 1);
    ASSERT_EQ(calculation.current_prod, "Pall");
    // Drops the message of the failed store at the choice, so that only the one caused by Simulera
    // is counted.
    messages();
    user.click(calculation.Command9);
    EXPECT_EQ(messages().size(), 1u) << "the failed store told";
    ASSERT_TRUE(app.isLoaded<Form531>());
    EXPECT_EQ(w.kalkyle(), "Hylla");
    EXPECT_EQ(w.caption(), "Simulera - Hylla");
    EXPECT_EQ(row(w, 1).substr(0, 13), "100,00|150,00") << "its own values, unstored";

    calc()->execute("ALTER TABLE sam_kalk_linjer DROP COLUMN extra");
    user.click(calculation.Command9);
    EXPECT_EQ(messages().size(), 0u);
    EXPECT_EQ(storedRows("Hylla").size(), 1u) << "stored before it closed";
    ASSERT_TRUE(shown<Form531>());
    // The click closed Hylla's window, so w must not be used from here on; the form is fetched
    // again for Pall.
    auto& pall = app.form<Form531>();
    EXPECT_EQ(pall.kalkyle(), "Pall");
    EXPECT_EQ(pall.caption(), "Simulera - Pall");
    EXPECT_EQ(row(pall, 0).substr(0, 12), "10,00|12,50|");
}

// Another program stored the same calculation's simulation meanwhile:
// "Avsluta" writes nothing over it, asks the one question, and stays on
// its values unless the user reads the simulation anew.
TEST_F(ProductSimulation, AvslutaNeverWritesOverAnotherProgramsSimulation)
{
    for (bool readAnew : {false, true}) {
        SCOPED_TRACE(readAnew ? "read anew" : "kept");
        // Both rounds need the same stored start, and the first one leaves the other program's
        // rows behind.
        calc()->execute("DELETE FROM Samenligne_kalk");
        calc()->execute("DELETE FROM sam_kalk_linjer");
        calc()->execute("INSERT INTO Samenligne_kalk VALUES ('Hylla', 2000000, 500000, 800000)");
        auto& w = simulate();
        user.type(w.drute[1], "150\r");
        // The other program writes after the window has read its figures, which makes the stored
        // simulation differ from the one this window started from.
        test::OtherProgram other(sys::DriveC::map(costing::kCalcDatabase));
        ASSERT_EQ(other.run("UPDATE Samenligne_kalk SET Amount = 700000 WHERE Produkt = 'Hylla'"), 0);
        ASSERT_EQ(other.run("INSERT INTO sam_kalk_linjer VALUES ('Hylla', 800000, 1900000, 300000)"), 0);
        messages();
        // The answer has to be queued before the click, as the question is put while the click is
        // handled.
        dialogs->messageAnswers.push_back(readAnew ? forms::mb::Yes : forms::mb::No);
        user.click(w.lagre);
        EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(false, false)});
        EXPECT_EQ(storedBase("Hylla"), "Hylla|2000000|700000|800000");
        EXPECT_EQ(storedRows("Hylla"), (std::vector<std::string>{"800000|1900000|300000"}));
        ASSERT_TRUE(shown<Form531>());
        if (readAnew)
            EXPECT_EQ(row(w, 1).substr(0, 18), "80,00|190,00|30,0|") << "as stored now";
        else
            EXPECT_EQ(row(w, 1).substr(0, 13), "80,00|150,00|") << "its own values";
        // Without this the next round's Simulera would only show the same window again, with its
        // old values.
        app.dispatch([&] { app.unload<Form531>(); });
    }
}

// Nothing typed into a simulation the calculation opened afresh, and
// another program stored one for the same calculation meanwhile:
// "Avsluta" asks nothing and leaves the other program's as stored. Alone,
// it stores the new one.
TEST_F(ProductSimulation, AvslutaWithNothingTypedLeavesAnotherProgramsSimulationUnasked)
{
    for (bool otherStores : {false, true}) {
        SCOPED_TRACE(otherStores ? "another program stores one" : "no other program");
        calc()->execute("DELETE FROM Samenligne_kalk");
        calc()->execute("DELETE FROM sam_kalk_linjer");
        auto& w = simulate();
        // Quantity 100 with the calculation's cost and price shows that nothing stored was found,
        // so the window starts afresh.
        ASSERT_EQ(row(w, 0).substr(0, 20), "100,00|125,00|100,0|");
        if (otherStores) {
            test::OtherProgram other(sys::DriveC::map(costing::kCalcDatabase));
            ASSERT_EQ(other.run("INSERT INTO Samenligne_kalk VALUES ('Hylla', 2000000, 500000, 800000)"), 0);
            ASSERT_EQ(other.run("INSERT INTO sam_kalk_linjer VALUES ('Hylla', 800000, 1900000, 300000)"), 0);
        }
        messages();
        user.click(w.lagre);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_FALSE(app.isLoaded<Form531>());
        if (otherStores) {
            EXPECT_EQ(storedBase("Hylla"), "Hylla|2000000|500000|800000") << "the other program's stays";
            EXPECT_EQ(storedRows("Hylla"), (std::vector<std::string>{"800000|1900000|300000"}));
        } else {
            EXPECT_EQ(storedBase("Hylla"), "Hylla|1250000|1000000|1000000");
        }
        app.dispatch([&] { app.unload<Form515>(); });
    }
}

TEST_F(ProductSimulation, DeletingTheCalculationClosesItsSimulationWithoutStoringIt)
{
    auto& w = simulate();
    user.type(w.drute[1], "150\r");
    // The answer confirms the deletion. The simulation then has to close unstored, or rows would
    // stay behind for a calculation that no longer exists.
    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(app.form<Form515>().mdel);
    EXPECT_FALSE(app.isLoaded<Form531>());
    EXPECT_TRUE(calc()->query("SELECT * FROM Samenligne_kalk").empty());
    EXPECT_TRUE(calc()->query("SELECT * FROM sam_kalk_linjer").empty());
}

TEST_F(ProductSimulation, LeavingOrClosingTheCalculationClosesItWithoutStoring)
{
    // Both ways out are tried, the title bar and Command5. The typed 150 would turn up in the
    // tables if either of them stored.
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        auto& w = simulate();
        user.type(w.drute[1], "150\r");
        auto& calculation = app.form<Form515>();
        if (close)
            user.closeByTitleBar(calculation);
        else
            user.click(calculation.Command5);
        EXPECT_FALSE(app.isLoaded<Form531>());
        EXPECT_EQ(storedBase("Hylla"), "<none>");
        EXPECT_TRUE(storedRows("Hylla").empty());
    }
    // Its own close box stores nothing either.
    auto& w = simulate();
    user.closeByTitleBar(w);
    EXPECT_EQ(storedBase("Hylla"), "<none>");
}

TEST_F(ProductSimulation, AStoreThatFailsIsToldAndNothingIsLost)
{
    calc()->execute("INSERT INTO Samenligne_kalk VALUES ('Hylla', 2000000, 500000, 800000)");
    calc()->execute("INSERT INTO sam_kalk_linjer VALUES ('Hylla', 800000, 1800000, 600000)");
    auto& w = simulate();
    user.type(w.drute[2], "100\r");
    calc()->execute("ALTER TABLE sam_kalk_linjer ADD COLUMN extra BIGINT");
    messages();
    user.click(w.lagre);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(shown<Form531>()) << "the window stays on its values";
    EXPECT_EQ(row(w, 2).substr(0, 12), "80,00|100,00");
    EXPECT_EQ(storedBase("Hylla"), "Hylla|2000000|500000|800000");
    // Had the old row been deleted ahead of the refused write and not brought back, none would be
    // left here.
    EXPECT_EQ(calc()->query("SELECT * FROM sam_kalk_linjer").size(), 1u) << "the old row is not lost";
}

TEST_F(ProductSimulation, BudgetFromTheCalculationHidesUppgradera)
{
    auto& calculation = openCalculation();
    // This is a second way into the budget window besides the launcher, and the calculation has to
    // stay shown along with it.
    user.click(calculation.Command1);
    ASSERT_TRUE(shown<costing::Form533>());
    EXPECT_FALSE(app.form<costing::Form533>().Command5.visible());
    EXPECT_TRUE(shown<Form515>());
}
