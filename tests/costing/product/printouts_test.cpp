// The printouts of the product calculation, the production cost
// calculation and the cost list, read back from the printer's display list.
#include "costing/costing_fixture.h"

#include "invoicing/print/print_fixture.h"

using namespace zk;
using costing::Form515;
using test::rowWith;

namespace {

// Prints from the open windows into a sink that keeps every document, then compares the text of
// single rows together with the columns where their parts stand. The constructor fixes the clock
// and stores one calculation with all that the printouts show, and it must do so before a window
// is opened, since the windows print what they have loaded. Each printing adds to the same sink,
// so later checks count documents or pick them by index.
class Printouts : public test::CostingTest {
protected:
    Printouts()
    {
        // The printout carries the day's date, so a fixed clock keeps the expected row the same on
        // every run.
        rt::setClock(rt::dateSerial(2030, 10, 10));
        setCosts({{"Skruv", "189", "200", "st", "0", 101}, {"Montering", "450", "1", "tim", "0", 3}});
        // The last argument is the margin in percent, printed below as 40,0.
        setCalculations({{"Hylla", {{"Skruv", 25000}, {"Montering", 400000}}}}, 40);
        // The quantity 100000 means 10 produced units, and Printer1 to Printer3 are the three
        // other volumes of the production printout.
        calc()->execute("UPDATE Produkt SET Antall = 100000, Printer1 = '100', Printer2 = '250', Printer3 = '1000', "
                        "Komentar = 'Ek, oljad'");
    }
    // The clock is shared by the whole test program, so it is given back for the tests that
    // follow.
    ~Printouts() override { rt::resetClock(); }
    const printing::Page& page(int document = 0) { return sink->documents.at(document).pages.at(0); }
};

} // namespace

TEST_F(Printouts, TheProductCalculationPrintsWhatTheWindowHolds)
{
    auto& w = openCalculation();
    user.click(w.mskriv);
    ASSERT_EQ(sink->documents.size(), 1u);
    const auto& p = page();
    EXPECT_EQ(rowWith(p, "Produkt Kalkyl"), "+Produkt Kalkyl");
    EXPECT_EQ(rowWith(p, "Datum:"), "71:Datum:|85:2030-10-10");
    EXPECT_EQ(rowWith(p, "Namn:   "), "13:Namn:   |+Hylla");
    EXPECT_EQ(rowWith(p, "Antal:"), "13:Antal:|29:10|43:Svinn:|57:0|+ %");
    EXPECT_EQ(rowWith(p, "Kostnad  "), "15:Kostnad  |47:Antal|57:Enhet |71:Pris   |99:Summa");
    EXPECT_EQ(rowWith(p, "Skruv"), "15:Skruv|47: 2,5 |57:st|71: 0,945 |99: 2,3625 ");
    EXPECT_EQ(rowWith(p, "Montering"), "15:Montering|47: 40 |57:tim|71: 450 |99: 18000 ");
    // The lines add up to 2,3625 + 18000 = 18002,3625 for all 10 units, and a tenth of that,
    // 1800,24, stands first as the cost of one.
    EXPECT_EQ(rowWith(p, "Summa produktions Kostnad:"), "15:Summa produktions Kostnad:|45:1800,24|75:18002,36");
    EXPECT_EQ(rowWith(p, "Tb i %:"), "15:Tb i %:|45:40,0|75:40,0");
    EXPECT_EQ(rowWith(p, "Avslag i %:        "), "15:Avslag i %:        |45:0");
    EXPECT_EQ(rowWith(p, "Ek, oljad"), "2:Ek, oljad");
    EXPECT_EQ(p.findText("Faktor  "), nullptr);

    // With the factor column shown, the header and every line end with it.
    user.click(w.marbeidvis);
    user.click(w.mskriv);
    // The second printing is a document of its own, at index 1.
    const auto& withFactor = page(1);
    // The spaces after Pris differ between the two headers, and the comparison is exact.
    EXPECT_EQ(rowWith(withFactor, "Kostnad  "), "15:Kostnad  |47:Antal|57:Enhet |71:Pris  |99:Summa|113:Faktor  ");
    EXPECT_EQ(rowWith(withFactor, "Skruv"), "15:Skruv|47: 2,5 |57:st|71: 0,945 |99: 2,3625 |113: 101 ");
}

TEST_F(Printouts, EveryCopyIsADocumentAndACancelPrintsNothing)
{
    auto& w = openCalculation();
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    user.click(w.mskriv);
    EXPECT_EQ(sink->documents.size(), 3u);
    // The last value is the cancel, the one before it the number of copies.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.mskriv);
    EXPECT_EQ(sink->documents.size(), 3u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Printouts, TheProductionPrintoutGivesTheQuantitiesOfThreeOtherVolumes)
{
    auto& w = openCalculation();
    app.dispatch([&] { w.skrivprod(); });
    ASSERT_EQ(sink->documents.size(), 1u);
    const auto& p = page();
    EXPECT_EQ(p.texts().front()->font.name, "times new roman");
    EXPECT_EQ(rowWith(p, "Kalkylnamn:"), "13:Kalkylnamn:|43:Hylla");
    EXPECT_EQ(rowWith(p, "Montering"), "15:Montering|32:40,000|43:tim|57:400,000|71:1000,000|85:4000,000");
    // The line's 2,5 is for 10 units, so 100 units need 2,5 * 100 / 10 = 25, 250 need 62,5 and
    // 1000 need 250.
    EXPECT_EQ(rowWith(p, "Skruv"), "15:Skruv|32:2,500|43:st|57:25,000|71:62,500|85:250,000");
    EXPECT_EQ(rowWith(p, "Ek, oljad"), "1:Ek, oljad");

    // A produced quantity that reads as 0 stops at the first line.
    app.dispatch([&] { w.Text2.setText(""); });
    app.dispatch([&] { w.skrivprod(); });
    EXPECT_EQ(sink->documents.size(), 1u) << "nothing printed";
}

TEST_F(Printouts, TheCostListPrintsEveryCostAndAnEmptyListNothing)
{
    auto& list = openCostList();
    user.click(list.Command2);
    ASSERT_EQ(sink->documents.size(), 1u);
    const auto& p = page();
    EXPECT_EQ(rowWith(p, "Kostnads Lista"), "+Kostnads Lista");
    EXPECT_EQ(rowWith(p, "Information"),
              "4:Kostnad|40:Information|71:Pris|88:Antal|100:Enhet|112:Rabatt|122:Faktor");
    EXPECT_EQ(rowWith(p, "Montering"), "1: |4:Montering|71:450|88:1|100:tim|112:0|122:3");
    // The list prints the price as stored, 189 for 200, and not the 0,945 per unit that a
    // calculation shows.
    EXPECT_EQ(rowWith(p, "Skruv"), "1: |4:Skruv|71:189|88:200|100:st|112:0|122:101");
    EXPECT_EQ(list.Data1.recordset().text("Kostnad"), "Skruv") << "on the last cost";

    setCosts({});
    // The open list still holds the costs it read earlier, so it must read again to become empty.
    app.dispatch([&] { list.Data1.refresh(); });
    user.click(list.Command2);
    EXPECT_EQ(sink->documents.size(), 1u);
    EXPECT_TRUE(messages().empty());
}
