// The column rule of right-aligned numbers and the line table of the Arial
// page: heading, rule, cells and their columns, short rows, fee lines.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/page_blocks.h"
#include "print_fixture.h"

#include <limits>

namespace zk::test {
namespace {

using invoicing::FaktArialSEm;
using invoicing::FaktArialSEo;

rt::Currency amount(double v) { return rt::Currency::fromDouble(v); }

TEST(ColumnRule, PlacesANumberSoThatItEndsAtTheRightEdge)
{
    struct Case { double value; int edge; bool decimals; int column; };
    // The expected column is the edge, less one for each digit of the whole part after the first
    // (six at most), less one for a minus sign, less three for the comma and two decimals. So 1500
    // at edge 82 starts at 79, and -1000000 with decimals at edge 67 starts at 67 - 6 - 1 - 3 =
    // 57. The cap shows in 98765432, which has eight digits but starts at 61 like the seven digits
    // of 1234567.
    const Case cases[] = {
        {2, 67, false, 67},         {2.5, 67, true, 64},      {-2, 67, false, 66},
        {10, 67, false, 66},        {1234567, 67, false, 61}, {98765432, 67, false, 61},
        {-1000000, 67, false, 60},  {-1000000, 67, true, 57}, {149.5, 82, true, 77},
        {1500, 82, false, 79},      {0, 111, true, 108},      {-0.5, 111, true, 107},
        {1000000, 111, true, 102},  {9.99, 131, true, 128},   {99999.99, 131, true, 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(invoicing::hoyreKolumn(amount(c.value), c.edge, c.decimals), c.column);
    }
}

// The extremes of the money range: the smallest amount has no positive
// counterpart of its size, yet it is placed as any other.
TEST(ColumnRule, TheSmallestAndLargestAmountsArePlacedLikeOthers)
{
    // Negating this value would overflow, so the rule must find its sign and digits without doing
    // that. With the cap on digits the two extremes differ by the minus sign alone: 67 - 6 - 1 - 3
    // = 57 and 67 - 6 - 3 = 58.
    const rt::Currency smallest = rt::Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    const rt::Currency largest = rt::Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(invoicing::hoyreKolumn(smallest, 67, true), 57);
    EXPECT_EQ(invoicing::hoyreKolumn(largest, 67, true), 58);
    EXPECT_EQ(invoicing::percentColumn(smallest, 94, 92, true), 92);
    EXPECT_EQ(invoicing::percentColumn(largest, 94, 92, false), 92);
}

TEST(ColumnRule, PercentsOfThreeDigitsAndMoreTakeTheLongColumn)
{
    struct Case { double value; bool decimals; int column; };
    // Up to two digits the percent follows the rule of the other numbers: 12.5 with decimals
    // starts at 94 - 1 - 3 = 90. From three digits on the column is fixed at the second number,
    // whatever the sign or decimals: 150.5 would otherwise start at 89 and -100 at 91, but both
    // stand at 92.
    const Case cases[] = {{5, false, 94},  {5, true, 91},      {12.5, true, 90},   {-5, false, 93},
                          {-10, false, 92}, {150, false, 92},  {150.5, true, 92},  {-100, false, 92}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(invoicing::percentColumn(amount(c.value), 94, 92, c.decimals), c.column);
    }
}

TEST(CellFormats, WholeValuesWithoutDecimalsAndAZeroPercentEmpty)
{
    EXPECT_EQ(invoicing::quantityCell(amount(2)), "2");
    EXPECT_EQ(invoicing::quantityCell(amount(2.5)), "2,50");
    // A half is rounded away from zero, so -0.125 becomes -0,13 and not -0,12.
    EXPECT_EQ(invoicing::quantityCell(amount(-0.125)), "-0,13");
    EXPECT_EQ(invoicing::percentCell(amount(0)), "");
    EXPECT_EQ(invoicing::percentCell(amount(12.5)), "12,50");
    // Amounts keep their two decimals even when they are zero, unlike quantities and percents, and
    // get no thousands separator.
    EXPECT_EQ(invoicing::amountCell(amount(0)), "0,00");
    EXPECT_EQ(invoicing::amountCell(amount(1234567.891)), "1234567,89");
}

class LineTableTest : public PrintTest {
protected:
    // Cuts the page down to the heading row and the three rows after it, which are the three lines
    // that the tests fill. The heading is found by its first cell in either language. Without a
    // heading the result is empty, so a caller's at(0) throws and a comparison with expected rows
    // fails.
    std::vector<std::string> tableRows(const printing::Page& page)
    {
        auto all = rows(page);
        auto heading = std::find_if(all.begin(), all.end(), [](const std::string& r) {
            return r.find("Produkt / Tjänst") != std::string::npos || r.find("Product / Service") != std::string::npos;
        });
        if (heading == all.end())
            return {};
        return {heading, std::min(heading + 4, all.end())};
    }
};

TEST_F(LineTableTest, HeadingHasAPercentColumnOnlyWhenThePercentsDoNotCancelOut)
{
    struct Case { const char* b1; const char* b2; const char* mode; const char* eng; const char* heading; };
    // The percents of the lines are added up, and the column is left out when the sum is zero: 5
    // and -5 cancel out although both lines have a percent. The other headings keep their columns
    // either way. Mode "1" names the column as a markup, while "0" and "" name it as a rebate.
    // English needs exactly "Ja"; "ja" prints Swedish.
    const Case cases[] = {
        {"0", "", "0", "Nei",
         "3:Produkt / Tjänst|64:Antal|75:Enhetspris|102:Totalt exkl. moms|122:Totalt inkl. moms"},
        {"5", "-5", "0", "Nei",
         "3:Produkt / Tjänst|64:Antal|75:Enhetspris|102:Totalt exkl. moms|122:Totalt inkl. moms"},
        {"10", "0", "0", "Nei",
         "3:Produkt / Tjänst|64:Antal|75:Enhetspris|90:Rabatt %|102:Totalt exkl. moms|122:Totalt inkl. moms"},
        {"10", "0", "1", "Nei",
         "3:Produkt / Tjänst|64:Antal|75:Enhetspris|90:Påslag %|102:Totalt exkl. moms|122:Totalt inkl. moms"},
        {"10", "0", "", "Ja",
         "3:Product / Service|64:Quantity|75:Unit price|90:Rebate %|102:Total ex. VAT|122:Total incl.VAT"},
        {"10", "0", "1", "Ja",
         "3:Product / Service|64:Quantity|75:Unit price|90:Markup %|102:Total ex. VAT|122:Total incl.VAT"},
        {"10", "0", "1", "ja",
         "3:Produkt / Tjänst|64:Antal|75:Enhetspris|90:Påslag %|102:Totalt exkl. moms|122:Totalt inkl. moms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b1) + "/" + c.b2 + " mode " + c.mode + " " + c.eng);
        doc.lines[0].percent = c.b1;
        doc.lines[1].percent = c.b2;
        doc.percentMode = c.mode;
        company().Text28.setText(c.eng);
        EXPECT_EQ(tableRows(print(FaktArialSEo)).at(0), c.heading);
    }
}

TEST_F(LineTableTest, CellsEndAtTheirRightEdgesInBothTwins)
{
    // The three lines mix whole numbers, decimals, minus signs and a percent of three digits, so
    // that each part of the column rule shows. The quantity edge is 67 on FaktArialSEo and 73 on
    // FaktArialSEm, so 2,5 starts at 64 and 70. The shift between the twins is not the same for
    // all columns: the text moves by 7, the quantity by 6 and the other cells by 4. The percent 0
    // of the second line leaves no cell.
    doc.lines[0] = {"Konsult", "2", "1500", "12,5", "25", "2625,00", "3281,25"};
    doc.lines[1] = {"Kabel", "2,5", "149,5", "0", "25", "-0,50", "-0,63"};
    doc.lines[2] = {"Skruv", "-2", "0,5", "150", "25", "1000000", "1250000"};
    EXPECT_EQ(tableRows(print(FaktArialSEo)),
              (std::vector<std::string>{
                  "3:Produkt / Tjänst|64:Antal|75:Enhetspris|90:Rabatt %|102:Totalt exkl. moms|122:Totalt inkl. moms",
                  "3:Konsult|67:2|79:1500|90:12,50|105:2625,00|125:3281,25",
                  "3:Kabel|64:2,50|77:149,50|107:-0,50|127:-0,63",
                  "3:Skruv|66:-2|79:0,50|92:150|102:1000000,00|122:1250000,00"}));
    EXPECT_EQ(tableRows(print(FaktArialSEm)),
              (std::vector<std::string>{
                  "10:Produkt / Tjänst|70:Antal|80:Enhetspris|94:Rabatt %|105:Totalt exkl. moms|125:Totalt inkl. moms",
                  "10:Konsult|73:2|83:1500|94:12,50|109:2625,00|129:3281,25",
                  "10:Kabel|70:2,50|81:149,50|111:-0,50|131:-0,63",
                  "10:Skruv|72:-2|83:0,50|96:150|106:1000000,00|126:1250000,00"}));
}

TEST_F(LineTableTest, EveryLineSlotTakesARowAndTextLinesKeepTheColumnsOfTheLastCells)
{
    // A line with text alone, then an empty one: both still take a row, so the line in slot 3
    // stands three rows below the first.
    doc.lines[1] = {"Endast text", "", "", "", "", "", ""};
    doc.lines[2] = {};
    doc.lines[3] = {"Frakt", "1", "95", "0", "25", "95,00", "118,75"};
    // Layout 2 adds no small line between the rows, so distances can be counted in 9 point lines
    // alone.
    company().Text18.setText("2");
    const auto& page = print(FaktArialSEo);
    EXPECT_EQ(rowWith(page, "Endast text"), "3:Endast text");
    const double row = lineHeight(9);
    EXPECT_DOUBLE_EQ(run(page, "Frakt").y - run(page, "Konsulttimmar").y, 3 * row);
    // Eighteen rows and the empty line that stands for a rebate, then the bar.
    const auto bars = page.lines();
    // The first of the two is the rule under the heading, the second the bar below the table.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars[1]->y1, run(page, "Konsulttimmar").y + 19 * row + 15);
}

TEST_F(LineTableTest, TheStandardLayoutSpacesTheRowsAndNarrowsTheRuleOnHolePunchedPaper)
{
    // A full-width rule of 12 100 twips ends at the printable width.
    const double full = printing::page_geometry::printableWidth(printing::Orientation::Portrait);
    struct Case { const char* skriver; bool holePunch; double left, width, rowStep; };
    // The narrow rule needs both layout 1 and FaktArialSEm: with layout 2 the same function draws
    // it at full width. The extra 6 point line after each row depends on layout 1 alone.
    const Case cases[] = {{"1", true, 720, 10450, lineHeight(9) + lineHeight(6)},
                          {"1", false, 0, full, lineHeight(9) + lineHeight(6)},
                          {"2", true, 0, full, lineHeight(9)},
                          {"3", false, 0, full, lineHeight(9)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skriver) + (c.holePunch ? " hole-punch" : " full width"));
        company().Text18.setText(c.skriver);
        // The function is handed over directly, so the layout number in the settings does not
        // choose the page here; it only steers what the page does with its rule and rows.
        const auto& page = print(c.holePunch ? invoicing::PageLayout(FaktArialSEm) : invoicing::PageLayout(FaktArialSEo));
        const printing::LineDrawing& rule = *page.lines().at(0);
        EXPECT_TRUE(rule.box);
        EXPECT_DOUBLE_EQ(rule.x1, c.left);
        EXPECT_DOUBLE_EQ(rule.x2 - rule.x1, c.width);
        EXPECT_DOUBLE_EQ(rule.y2 - rule.y1, 15);
        EXPECT_DOUBLE_EQ(run(page, "Kabel 5 m").y - run(page, "Konsulttimmar").y, c.rowStep);
    }
}

TEST_F(LineTableTest, RuleIsLightGreenUnlessEverythingPrintsBlack)
{
    for (const char* colourSwitch : {"2", "1"}) {
        company().Text6.setText(colourSwitch);
        const auto& page = print(FaktArialSEo);
        // The switch is turned into a string first, because comparing two character pointers would
        // compare addresses and not texts.
        EXPECT_EQ(page.lines().at(0)->color, colourSwitch == std::string("1") ? forms::kBlack : forms::qbColor(10));
        EXPECT_EQ(run(page, "Konsulttimmar").color, forms::kBlack);
    }
}

TEST_F(LineTableTest, WorkOrdersAndDeliveryNotesPrintTextAndQuantityOnly)
{
    for (const char* kind : {"7", "8"}) {
        doc.kind = kind;
        EXPECT_EQ(tableRows(print(FaktArialSEo)),
                  (std::vector<std::string>{
                      "3:Produkt / Tjänst|64:Antal|75:Enhetspris|90:Rabatt %|102:Totalt exkl. moms|122:Totalt inkl. moms",
                      "3:Konsulttimmar|66:10", "3:Kabel 5 m|64:2,50", "3:Frakt|67:1"}));
    }
}

TEST_F(LineTableTest, AnInvoiceCopyOfAReminderLeavesOutTheFeeLines)
{
    doc.lines[3] = {"Påminnelseavgift", "1", "60", "0", "0", "60,00", "60,00"};
    doc.lines[4] = {"ränta", "1", "12", "0", "0", "12,00", "12,00"};
    company().Text18.setText("2");
    struct Case { const char* kind; const char* copy; bool feeShown; };
    // Both copy marks, "P" and "I", drop the fee line from kind 1, but a reminder, kind 2, keeps
    // its own fee even when marked "P".
    const Case cases[] = {{"1", "P", false}, {"1", "I", false}, {"1", "", true}, {"2", "P", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.copy);
        doc.kind = c.kind;
        doc.copyStatus = c.copy;
        const auto& page = print(FaktArialSEo);
        EXPECT_EQ(page.findText("Påminnelseavgift") != nullptr, c.feeShown);
        EXPECT_NE(page.findText("ränta"), nullptr);
        // The fee stands in the slot between these two lines. The distance is two rows in all four
        // cases, so a fee that is left out still leaves its row empty.
        EXPECT_DOUBLE_EQ(run(page, "ränta").y - run(page, "Frakt").y, 2 * lineHeight(9));
    }
}

TEST_F(LineTableTest, ALineThatCannotBeReadIsLeftOutAndNamedTheRestPrints)
{
    // Two cells of this line are unreadable, yet the line is named once in the result. The number
    // in the name counts from 1, so slot 1 is "rad 2".
    doc.lines[1].quantity = "två";
    doc.lines[1].vat = "x";
    doc.lines[2].percent = "x";
    company().Text18.setText("2");
    const auto& page = print(FaktArialSEo);
    EXPECT_EQ(page.findText("Kabel 5 m"), nullptr);
    EXPECT_EQ(page.findText("Frakt"), nullptr);
    EXPECT_EQ(rowWith(page, "Konsulttimmar"), "3:Konsulttimmar|66:10|80:850|105:8500,00|124:10625,00");
    EXPECT_NE(page.findText("FAKTURA"), nullptr);
    // The amount to pay is printed unchanged although two of the three lines are missing from the
    // table.
    EXPECT_NE(page.findText("11164,00"), nullptr);
    EXPECT_EQ(result.skipped, (std::vector<std::string>{"rad 2 (Kabel 5 m)", "rad 3 (Frakt)"}));
}

TEST_F(LineTableTest, WorkFieldsKeepTheCellsOfTheLastLine)
{
    // Slot 17 is the last of the eighteen, so no later line can overwrite the work fields. The 7
    // is its unit price, without decimals as in the printed cell.
    doc.lines[17] = {"Sista", "3", "7", "0", "25", "21,00", "26,25"};
    print(FaktArialSEo);
    EXPECT_EQ(work.Label39, "7");
    EXPECT_EQ(work.Label40, "");
}

} // namespace
} // namespace zk::test
