// The labour-cost calculations (Form542), as the launcher's "Arbets
// Kalkyl" opens them, over the three delivered calculations.
#include "costing/simulation/simulation_fixture.h"

using namespace zk;
using costing::Form542;
using Arrow = data::DataControl::Arrow;

namespace {

// Runs the labour-cost window: boxes are filled and left, and the total with its costs per minute
// and per hour is compared as shown and as stored in the table arbe. Leaving a cost or time box is
// what computes, while opening only shows the stored figures. Browsing, copying or beginning a new
// calculation writes the one on screen first, and the table decides whether it is accepted.
class LabourCost : public test::SimulationTest {
protected:
    std::shared_ptr<data::Database> arbeid() { return data::openWindowsPath(costing::kLabourDatabase); }
    Form542& openLabour()
    {
        user.click(openLauncher().Command10);
        return app.form<Form542>();
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        // In rowid order a newly written calculation comes last, which the tests rely on when they
        // look at names().back().
        for (const auto& r : arbeid()->query("SELECT Navn FROM arbe ORDER BY rowid"))
            out.push_back(data::displayText(r[0]));
        return out;
    }
    // Types into a box and leaves it for the name box.
    void enterAndLeave(Form542& w, forms::TextBox& box, const std::string& text)
    {
        retype(box, text);
        // Moving the focus is what makes the window react to the text. The box must not be Text6
        // itself, or nothing would be left.
        user.focus(w.Text6);
    }
    std::string results(Form542& w) { return w.Text3.text() + "|" + w.Text4.text() + "|" + w.Text5.text(); }
};

} // namespace

TEST_F(LabourCost, TheFirstCalculationOpensAsStoredWithItsCostsInTheirRows)
{
    // Set before the window opens, because that is when the record is read. The 55 tells the rows
    // of b1 and b2 apart, and as it is missing from the total of 120 + 30 = 150, it also shows
    // that opening computes nothing.
    arbeid()->execute("UPDATE arbe SET b1 = 55 WHERE Navn = 'Montering bokhylla'");
    auto& w = openLabour();
    ASSERT_TRUE(shown<Form542>());
    EXPECT_EQ(w.caption(), "Arbetskostnadsberäkning");
    EXPECT_EQ(w.Text6.text(), "Montering bokhylla");
    EXPECT_EQ(w.Text1.text(), "90");
    EXPECT_EQ(w.Text2.text(), "1,5");
    EXPECT_EQ(w.g[0].text(), "Lön montör");
    EXPECT_EQ(w.Text7.text(), "120");
    EXPECT_EQ(w.g[1].text(), "Arbetsgivaravgift");
    EXPECT_EQ(w.Text8.text(), "30") << "the second row holds b2";
    EXPECT_EQ(w.Text23.text(), "55") << "the last row holds b1";
    EXPECT_EQ(results(w), "150|1,67|100") << "nothing is computed on opening";
    EXPECT_EQ(w.Label8.caption(), "Kostnad per tim");
    // This box shows the cost per hour although its field is called permin.
    EXPECT_EQ(w.Text5.binding()->field, "permin");
}

// The totals, worked out by hand: the cost per minute to four places, the
// cost per hour sixty times that.
TEST_F(LabourCost, TheTotalAndTheCostsPerMinuteAndPerHour)
{
    struct Case {
        std::vector<const char*> costs;
        const char* minutes;
        const char* shown;
    };
    // 150 / 90 is 1,6667 to four places, and sixty times that is 100,002, shown as 100,00. The
    // rounding becomes visible in the third row: 1200 / 7 gives 171,4286 and then 10285,72, where
    // unrounded figures would give 10285,71.
    const Case cases[] = {
        {{"120", "30"}, "90", "150,00|1,67|100,00"},
        {{"12,5", "7,5"}, "60", "20,00|0,33|20,00"},
        {{"1000", "", "200"}, "7", "1200,00|171,43|10285,72"},
        {{"120", "30"}, "", "150,00|150,00|9000,00"},           // no time yet: divided by 1
        {{"120", "30"}, "0", "150,00|150,00|9000,00"},          // 0 minutes: the per-time costs stay
        {{"120", "tjugo"}, "90", "150,00|150,00|9000,00"},      // no number: nothing shown anew
    };
    auto& w = openLabour();
    const auto boxes = w.costBoxes();
    // The cases share one window and their order counts: the rows with 0 minutes and with tjugo
    // expect the costs left by the row before them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        app.dispatch([&] {
            for (forms::TextBox* box : boxes)
                box->setText("");
            for (std::size_t k = 0; k < c.costs.size(); ++k)
                boxes[k]->setText(c.costs[k]);
            w.Text1.setText(c.minutes);
        });
        // Leaving a cost box computes; an empty one becomes 0 first.
        user.focus(*boxes[1]);
        // The texts above were set by the program, so it is this step out of boxes[1] that
        // computes. In the third case that box is the empty one.
        user.focus(w.Text6);
        EXPECT_EQ(results(w), c.shown);
    }
}

TEST_F(LabourCost, MinutesAndHoursFollowEachOther)
{
    struct Case {
        bool minutes;     // typed into the minutes box, else the hours box
        const char* typed;
        const char* minutesShown;
        const char* hoursShown;
    };
    // Hours are minutes / 60 to two places and minutes are hours * 60 in whole numbers, so 100
    // becomes 1,67, and 1,67 gives 100,2, shown as 100. The last row keeps the 0,00 of the row
    // before it.
    const Case cases[] = {
        {true, "90", "90", "1,50"},  {false, "1,25", "75", "1,25"}, {true, "100", "100", "1,67"},
        {false, "1,67", "100", "1,67"}, {false, "", "0", "0"},       {true, "", "0", "0,00"},
        {true, "x", "x", "0,00"},     // no number: nothing follows
    };
    auto& w = openLabour();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enterAndLeave(w, c.minutes ? w.Text1 : w.Text2, c.typed);
        EXPECT_EQ(w.Text1.text(), c.minutesShown);
        EXPECT_EQ(w.Text2.text(), c.hoursShown);
    }
    // An emptied hours box: both times 0, the total computed, the per-time
    // costs kept.
    enterAndLeave(w, w.Text1, "90");
    enterAndLeave(w, w.Text2, "");
    EXPECT_EQ(results(w), "150,00|1,67|100,00");
}

TEST_F(LabourCost, ATypedCostPerHourIsWrittenUnlessSomethingRecomputesIt)
{
    auto& w = openLabour();
    enterAndLeave(w, w.Text5, "250");
    // Browsing writes the record before it moves on. Leaving Text5 recomputed nothing, so 250 is
    // stored and not the 100 that 150 over 90 minutes would give.
    app.dispatch([&] { w.Data1.browse(Arrow::Next); });
    EXPECT_EQ(data::displayText(arbeid()->query("SELECT permin FROM arbe WHERE Navn = 'Montering bokhylla'")[0][0]),
              "250");
    enterAndLeave(w, w.Text5, "");
    EXPECT_EQ(w.Text5.text(), "0");
}

TEST_F(LabourCost, KopieraBeginsACopyThatNeedsANameBeforeItIsWritten)
{
    auto& w = openLabour();
    enterAndLeave(w, w.Text7, "140");
    user.click(w.Command4);
    EXPECT_EQ(data::displayText(arbeid()->query("SELECT b0 FROM arbe WHERE Navn = 'Montering bokhylla'")[0][0]),
              "140")
        << "the calculation on screen is written first";
    // The copy is a record not yet added to the table, which is why names() still counts three
    // after the refused write below.
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(w.Text6.text(), "");
    EXPECT_EQ(w.g[1].text(), "Arbetsgivaravgift");
    EXPECT_EQ(w.Text7.text(), "140");
    EXPECT_EQ(w.Text8.text(), "30");
    EXPECT_EQ(w.Text1.text(), "90");
    EXPECT_EQ(w.Text2.text(), "1,5");
    // 140 + 30 = 170, then 170 / 90 = 1,8889, and sixty times that is 113,33.
    EXPECT_EQ(results(w), "170,00|1,89|113,33");

    // Without a name the table refuses it; with one it is written.
    messages();
    app.dispatch([&] { w.Data1.browse(Arrow::Next); });
    EXPECT_FALSE(messages().empty());
    EXPECT_EQ(names().size(), 3u);
    retype(w.Text6, "Montering bokhylla, kopia");
    app.dispatch([&] { w.Data1.browse(Arrow::Next); });
    EXPECT_EQ(names().back(), "Montering bokhylla, kopia");
    EXPECT_EQ(data::displayText(arbeid()->query("SELECT b2 FROM arbe WHERE Navn = ?",
                                                {std::string("Montering bokhylla, kopia")})[0][0]),
              "30");
}

TEST_F(LabourCost, NyBeginsACalculationAndARefusedOneIsTold)
{
    auto& w = openLabour();
    user.click(w.Command1);
    EXPECT_EQ(app.focused(), &w.Text6);
    EXPECT_EQ(w.Text7.text(), "");
    user.type(w.Text6, "Slipning");
    enterAndLeave(w, w.Text7, "80");
    enterAndLeave(w, w.Text1, "30");
    EXPECT_EQ(results(w), "80,00|2,67|160,00");
    // The second Ny writes Slipning before it begins the next calculation, the one that is given a
    // taken name below.
    user.click(w.Command1);
    EXPECT_EQ(names().back(), "Slipning");

    retype(w.Text6, "Lackering skåp");
    messages();
    user.click(w.Command1);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Ändringar kan inte sparas. Kontrollera att Fältet Arbete/Uppgift inte är tomt. "
                              "Kontrollera också att samma namn inte redan har använts. Kontrollera också att inte "
                              "för många tecken har använts. Namn och beskrivelse kan ha 50 tecken, övriga 14. "
                              "Bokstäver kan endast användas i Arbete/Uppgift och i beskrivelse."}));
    EXPECT_EQ(w.Text6.text(), "Lackering skåp");
}

TEST_F(LabourCost, DeletingKeepsTwoCalculations)
{
    auto& w = openLabour();
    user.click(w.Command1);
    messages();
    user.click(w.Command3);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Den nya kalkylen är inte sparad och kan inte tas bort. Gå till "
                                                    "en sparad kalkyl med pilknapparna först."}));
    EXPECT_EQ(names().size(), 3u);

    // Browsing leaves the begun, still empty calculation without writing it: three are stored, and
    // two remain after the deletion.
    app.dispatch([&] { w.Data1.browse(Arrow::First); });
    user.click(w.Command3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Lackering skåp", "Leverans och uppsättning"}));
    EXPECT_EQ(w.Text6.text(), "Lackering skåp");
    // 433,33 is sixty times 7,2222; the rounded 7,22 on screen would give 433,20.
    EXPECT_EQ(results(w), "325,00|7,22|433,33") << "computed anew";
    user.click(w.Command3);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Minst 2 kalkyler måste finnas i systemet. Du kan inte ta bort de 2 sista kalkylerna. "
                              "Om du vill ta bort denna kalkyl, lägg då till en ny först, och ta därefter bort "
                              "denna."}));
    EXPECT_EQ(names().size(), 2u);
}
