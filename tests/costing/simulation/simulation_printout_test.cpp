// The free simulation's printout, read back from the printer's display
// list, and the recalculation dialog that no window opens.
#include "costing/simulation/simulation_fixture.h"

#include "invoicing/print/print_fixture.h"

using namespace zk;
using costing::Form530;
using test::rowWith;

namespace {

class SimulationPrintout : public test::SimulationTest {
protected:
    // The printout carries the current date, so the clock is held at 10 October 2030, which the
    // "Datum:" run below shows as 2030-10-10. The destructor resets it so the fixed date does not
    // outlast the test.
    SimulationPrintout() { rt::setClock(rt::dateSerial(2030, 10, 10)); }
    ~SimulationPrintout() override { rt::resetClock(); }
};

} // namespace

TEST_F(SimulationPrintout, TheSheetPrintsTheRowsWithACostAndAPrice)
{
    setSimulations({{"Stol", 600000, 1000000, 10000000}});
    auto& w = openSimulation();
    // Both scenarios keep the base's total contribution, 1000 * (100 - 60) = 40000. Price 90
    // leaves 30 a piece and needs 40000 / 30 = 1333,3 pieces; quantity 800 needs 50 a piece, hence
    // price 110.
    user.type(w.drute[1], "90\r");
    user.type(w.erute[2], "800\r");
    user.click(w.Command1);
    ASSERT_EQ(sink->documents.size(), 1u);
    const auto& doc = sink->documents[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto& p = doc.pages[0];
    EXPECT_EQ(rowWith(p, "Simulering"), "+Simulering");
    EXPECT_EQ(test::run(p, "Simulering").font.size, 18);
    EXPECT_EQ(rowWith(p, "Datum:"), "71:Datum:|85:2030-10-10");
    EXPECT_EQ(rowWith(p, "Namn:   "), "13:Namn:   |+Stol");
    EXPECT_EQ(rowWith(p, "Skillnad i %"), "2:Kostnad|17:Pris|34:Antal|49:Skillnad i %|64:Total Förtjänst|84:Förtjänst|"
                                          "104:Total Kostnad|124:Total Inkomst");
    // The base row has no difference to show, so its runs go straight from column 34 to 64, where
    // the scenario rows have one at 51.
    EXPECT_EQ(rowWith(p, "1000,0"), "2:60,00|17:100,00|34:1000,0|64:40000,00|84:40,00|104:60000,00|124:100000,00");
    EXPECT_EQ(rowWith(p, "1333,3"), "2:60,00|17:90,00|34:1333,3|51:+33,3|64:40000,00|84:30,00|104:80000,00|"
                                    "124:120000,00");
    EXPECT_EQ(rowWith(p, "800,0"), "2:60,00|17:110,00|34:800,0|51:-20,0|64:40000,00|84:50,00|104:48000,00|"
                                   "124:88000,00");
    EXPECT_EQ(test::run(p, "800,0").font.size, 9);
    // Rows 3 to 18 hold only the base's cost: none of them is printed.
    int rows = 0;
    // The whole text must match, so "60000,00" does not count and each printed row adds just its
    // cost cell: rows 0, 1 and 2 make three.
    for (const printing::TextRun* r : p.texts())
        rows += r->text == "60,00";
    EXPECT_EQ(rows, 3);
    for (const printing::TextRun* r : p.texts())
        EXPECT_LE(r->x + r->width, printing::page_geometry::printableWidth(printing::Orientation::Portrait))
            << r->text << " stays on the paper";

    // Two copies are two documents; a cancelled dialog prints nothing and says nothing.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    // The document from the first click is still in the sink, so two copies bring the count to 1 +
    // 2 = 3.
    user.click(w.Command1);
    EXPECT_EQ(sink->documents.size(), 3u);
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.Command1);
    EXPECT_EQ(sink->documents.size(), 3u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SimulationPrintout, TheRecalculationDialogAsksTheSheetItNames)
{
    setSimulations({{"Stol", 600000, 1000000, 10000000}});
    auto& w = openSimulation();
    user.type(w.drute[3], "90\r");
    struct Case {
        const char* hvem;
        bool price;       // "Rekalkylera Pris", else "Rekalkylera Antal"
        const char* row3;
        bool closes;
    };
    // The cases run in order on the same open sheet, each starting from the row the one before
    // left. The second gives 40000 / (100 - 60) = 1000 pieces; the third goes the other way, 60 +
    // 40000 / 1000 = 100, and lands on the same row.
    const Case cases[] = {
        {"form30", false, "60,00|90,00|1333,3|+33,3|40000,00|30,00|80000,00|120000,00", true},   // exact names only
        {"Form30", false, "60,00|100,00|1000,0|,0|40000,00|40,00|60000,00|100000,00", true},     // the base's price
        {"Form30", true, "60,00|100,00|1000,0|,0|40000,00|40,00|60000,00|100000,00", true},      // the base's quantity
        {"form531", false, "60,00|100,00|1000,0|,0|40000,00|40,00|60000,00|100000,00", true},    // not open: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hvem) + (c.price ? " Pris" : " Antal"));
        // Index picks the sheet row and hvem the sheet; both are set before the button click that
        // uses them.
        app.dispatch([&] {
            auto& dialog = app.show<costing::Recalculate_form>();
            dialog.Index = 3;
            dialog.hvem = c.hvem;
        });
        auto& dialog = app.form<costing::Recalculate_form>();
        EXPECT_EQ(dialog.caption(), "Rekalkylere Antal eller Pris");
        user.click(c.price ? dialog.price : dialog.amount);
        EXPECT_EQ(row(w, 3), c.row3);
        // The dialog closes even when its name matches no open sheet.
        EXPECT_EQ(app.isLoaded<costing::Recalculate_form>(), !c.closes);
    }
    // Naming a sheet that is not open must not load it as a side effect.
    EXPECT_FALSE(app.isLoaded<costing::Form531>());
}
