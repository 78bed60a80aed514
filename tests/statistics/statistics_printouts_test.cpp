// The statistics' printouts read back from the printer's display list: the
// page of one product from each criteria window, and the list of all
// products with its totals.
#include "statistics_fixture.h"

#include "invoicing/print/print_fixture.h"
#include "platform/printing/qt_output.h"
#include "platform/system/text.h"

using namespace zk;
using statistics::Form47;
using statistics::Form50;
using statistics::Form51;
using test::rows;

namespace {

// Runs the statistics in a criteria window, presses that window's or the result list's print
// button, and compares the rows of the pages that reach the sink with expected text. Every print
// adds to the same sink, so within a test a document's index is its place in the order of
// printing, and a printout that must not happen shows as an unchanged count. A criteria window
// prints the figures in its own boxes. The list prints the rows left in its grid, under the
// criteria and totals of the run that filled it.
const std::string nb = "\u00A0";

class StatisticsPrintouts : public test::StatisticsTest {
protected:
    // Looks only at the first page of a document. Both lookups use at(), so a printout that was
    // not made fails the test with an exception instead of reading past the end.
    const printing::Page& page(std::size_t document = 0) const { return sink->documents.at(document).pages.at(0); }
};

// The number before each colon is the run's column, and the data rows use the same ones: 59 holds
// the quantity under "Antall", 77 the sales under "Totalsalg".
const std::string kListHeadings = "4:Produkt|59:Antall|77:Totalsalg|95:Totalkostnad|113:Totalfortjeneste|131:Pris/stk";

TEST_F(StatisticsPrintouts, TheOneProductPageOfEitherWindow)
{
    Form51& c = perCustomer("Alfa AB");
    dates(c, "2026-03-01", "2026-03-15");
    findOne(c, "Pensel 50 mm");
    user.click(c.Command3);
    ASSERT_EQ(sink->documents.size(), 1u);
    // Two pieces for Alfa AB: cost 2 x 35 = 70, sales 138, profit 138 - 70 = 68. The profit per
    // piece is 69 - 35 = 34.
    EXPECT_EQ(rows(page()),
              (std::vector<std::string>{"+Salgsstatistikk per Kunde", "15:Gjelder Periode:  |+2026-03-01|+  til  |+2026-03-15",
                                        "15:Kunde:|29:Alfa AB", "15:Produkt:|29:Pensel 50 mm", "15:Antall solgt:|43:2,00",
                                        "15:Innpris:|43:35,00", "15:Pris:|43:69,00", "15:Fortjeneste per produkt:|43:34,00",
                                        "15:Totale kostnader:|43:70,00", "15:Totalt salg:|43:138,00",
                                        "15:Total fortjeneste:|43:68,00"}));
    const auto bars = page().lines();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars[0]->box) << "a bar under the customer page's title";
    EXPECT_DOUBLE_EQ(bars[0]->x1, 0);
    EXPECT_DOUBLE_EQ(bars[0]->x2, printing::page_geometry::printableWidth(printing::Orientation::Portrait))
        << "12100 twips long, ending at the paper's printable edge";
    EXPECT_DOUBLE_EQ(bars[0]->y2 - bars[0]->y1, 15);
    EXPECT_EQ(bars[0]->color, forms::qbColor(4));
    const printing::TextRun& title = test::run(page(), "Salgsstatistikk per Kunde");
    // The font name is lowered first, so its capitals do not matter.
    EXPECT_EQ(text::lower(title.font.name), "times new roman");
    EXPECT_EQ(title.font.size, 18);
    EXPECT_EQ(title.color, forms::qbColor(1));
    EXPECT_EQ(test::run(page(), "Alfa AB").color, forms::qbColor(0));
    EXPECT_TRUE(test::clashes(page()).empty());

    Form47& p = perProduct();
    numbers(p, "10001", "10004");
    findOne(p, "Pensel 50 mm");
    user.click(p.Command3);
    ASSERT_EQ(sink->documents.size(), 2u);
    // Sales come from the documents' own lines, not from quantity times list price: 12 x 69 would
    // be 828, but 788 was invoiced. Cost is 12 x 35 = 420, which leaves a profit of 368.
    EXPECT_EQ(rows(page(1)),
              (std::vector<std::string>{"+Salgsstatistikk per Produkt", "15:Gjelder Faktura nr:  |+10001|+  til  |+10004",
                                        "15:Produkt:|29:Pensel 50 mm", "15:Antall solgt:|43:12,00",
                                        "15:Innpris:|43:35,00", "15:Pris:|43:69,00",
                                        "15:Fortjeneste per produkt:|43:34,00", "15:Totale kostnader:|43:420,00",
                                        "15:Totalt salg:|43:788,00", "15:Total fortjeneste:|43:368,00"}));
    const auto rule = page(1).lines();
    ASSERT_EQ(rule.size(), 1u);
    EXPECT_FALSE(rule[0]->box) << "a straight rule under the product page's title";
    EXPECT_EQ(rule[0]->y1, rule[0]->y2);
}

TEST_F(StatisticsPrintouts, ThePeriodLineFollowsTheTickedRangeAndTwoCopiesAreTwoDocuments)
{
    Form47& w = perProduct();
    findOne(w, "Pensel 50 mm");
    user.click(w.Check6);   // neither range ticked
    // The queued answer serves the next print: two copies, not cancelled. Each copy arrives in the
    // sink as its own document.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(w.Command3);
    ASSERT_EQ(sink->documents.size(), 2u);
    EXPECT_EQ(rows(page(0)), rows(page(1)));
    // Row 1 is where the period line would stand, so finding the product there shows that the line
    // is left out and not printed blank.
    EXPECT_EQ(rows(page()).at(1), "15:Produkt:|29:Pensel 50 mm") << "no period line";

    // What is printed is what the boxes show, even emptied.
    user.click(w.Command6);
    user.click(w.Check5);
    user.click(w.Command3);
    // Labels stay, while an empty box adds no run at all, so the "43:" column disappears. The
    // number range is ticked but was not filled in, so its line prints without numbers.
    EXPECT_EQ(rows(page(2)), (std::vector<std::string>{"+Salgsstatistikk per Produkt",
                                                       "15:Gjelder Faktura nr:  |+  til  ", "15:Produkt:",
                                                       "15:Antall solgt:", "15:Innpris:", "15:Pris:",
                                                       "15:Fortjeneste per produkt:", "15:Totale kostnader:",
                                                       "15:Totalt salg:", "15:Total fortjeneste:"}));

    // A cancelled printer dialog prints nothing.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.Command3);
    // Two copies and the emptied page make three; the cancelled print adds none.
    EXPECT_EQ(sink->documents.size(), 3u);
}

TEST_F(StatisticsPrintouts, TheListPrintsEveryRowWithTheCriteriaOfItsRunAndTheTotals)
{
    Form51& w = perCustomer("Alfa AB");
    dates(w, "2026-03-01", "2026-03-15");
    findAll(w);
    Form50& list = app.form<Form50>();
    // Criteria changed after the run do not reach the list.
    numbers(w, "1", "2");
    w.Text22.setText("Beta AB");
    user.click(list.Command1);
    ASSERT_EQ(sink->documents.size(), 1u);
    // The totals add up the four rows: quantity 2 + 2 + 2 + 1,50 = 7,50 and sales 1300 + 1602 +
    // 138 + 212,33 = 3252,33. Only the totals group their thousands with nb; the rows print
    // 1300,00 plain. The last column is the list price, not an average: two tins at 890 were sold
    // for 1602.
    EXPECT_EQ(rows(page()),
              (std::vector<std::string>{
                  "20:Salgsstatistikk per Kunde - Alle produkter", "15:Kunde:|29:Alfa AB",
                  "10:Gjelder Periode:  |+2026-03-01|+  til  |+2026-03-15", kListHeadings,
                  "1: |4:Konsultation|59:2,00|77:1300,00|95:,00|113:1300,00|131:650,00",
                  "1: |4:Målarfärg 10 l|59:2,00|77:1602,00|95:1040,00|113:562,00|131:890,00",
                  "1: |4:Pensel 50 mm|59:2,00|77:138,00|95:70,00|113:68,00|131:69,00",
                  "1: |4:Täckpapp|59:1,50|77:212,33|95:134,25|113:78,08|131:149,00",
                  "12:Totalt antall solgt denne perioden:  |50:7,50", "12:Total fortjeneste: |50:2" + nb + "008,08",
                  "12:Totale kostnader: |50:1" + nb + "244,25", "12:Totalt salg: |50:3" + nb + "252,33"}));
    EXPECT_EQ(list.Label2.caption(), "Täckpapp") << "the list stands on its last row";
    EXPECT_EQ(test::run(page(), "Konsultation").color, forms::qbColor(0));
    EXPECT_EQ(test::run(page(), "Produkt").color, forms::qbColor(1));
    EXPECT_EQ(test::run(page(), "Totalt salg: ").color, forms::qbColor(1));
    EXPECT_TRUE(test::clashes(page()).empty());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // The page as a picture, as it is looked at.
    const auto png = drive.root() / "statistics-list.png";
    printing::writePng(sink->documents.at(0), 0, png);
    // The size only rules out a missing or nearly empty picture; its contents are not compared.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(StatisticsPrintouts, TheListOfAProductRunAndWhatTheGridLeft)
{
    Form47& w = perProduct();
    numbers(w, "10002", "10005");
    findAll(w);
    Form50& list = app.form<Form50>();
    // Rows count from 0 and move up after a deletion, so deleting row 1 three times removes the
    // second, third and fourth products and leaves Konsultation.
    for (int i = 0; i < 3; ++i)
        user.deleteGridRow(list.DBGrid1, 1);
    user.click(list.Command1);
    // Konsultation alone sold 2, yet the quantity total stays 13,50 = 2 + 1 + 9 + 1,50, because
    // deleting grid rows does not recompute the totals.
    EXPECT_EQ(rows(page()),
              (std::vector<std::string>{"20:Salgsstatistikk per Produkt - Alle produkter",
                                        "10:Gjelder Faktura nr:  |+10002|+  til  |+10005", kListHeadings,
                                        "1: |4:Konsultation|59:2,00|77:1300,00|95:,00|113:1300,00|131:650,00",
                                        "12:Totalt antall solgt denne perioden:  |50:13,50",
                                        "12:Total fortjeneste: |50:2" + nb + "014,08", "12:Totale kostnader: |50:969,25",
                                        "12:Totalt salg: |50:2" + nb + "983,33"}))
        << "one row left: one row printed; the totals are the run's";

    // A mode that is neither "A" nor "B": no title, customer or period.
    list.Label1.setCaption("");
    user.click(list.Command1);
    const std::vector<std::string> bare = rows(page(1));
    // Stops here if the page is blank, since front() on an empty vector is undefined.
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(bare.front(), kListHeadings);

    // Every row deleted: the printout prints nothing.
    user.deleteGridRow(list.DBGrid1, 0);
    user.click(list.Command1);
    EXPECT_EQ(sink->documents.size(), 2u);
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

TEST_F(StatisticsPrintouts, EveryRowOfALongListIsPrintedOnPagesThatFollow)
{
    std::vector<test::StatProduct> many;
    // The numbers run from 1000 to 1119, all four digits long. No documents are added for these
    // products here, and the run is still expected to list all 120.
    for (int i = 0; i < 120; ++i)
        many.push_back({"Vara " + std::to_string(1000 + i), "1", "2"});
    setProducts(many);
    findAll(perProduct());
    user.click(app.form<Form50>().Command1);
    const printing::Document& doc = sink->documents.at(0);
    // Must stop the test on failure, because pages[1] is read below without a bounds check.
    ASSERT_GT(doc.pages.size(), 1u);
    int printed = 0;
    // rfind with position 0 matches only at the start of the text, and the true or false result is
    // added as 1 or 0.
    for (const printing::Page& p : doc.pages)
        for (const printing::TextRun* r : p.texts())
            printed += r->text.rfind("Vara ", 0) == 0;
    // A row lost or printed twice at a page break would change this count.
    EXPECT_EQ(printed, 120);
    EXPECT_EQ(doc.pages[1].findText("Produkt"), nullptr) << "the heading is not repeated";
}

} // namespace
