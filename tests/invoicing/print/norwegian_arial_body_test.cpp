// The middle of the Norwegian Arial page: the line table, the rebate line,
// the VAT basis and the totals.
#include "invoicing/print/norwegian_arial_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArial;

const std::string nbsp = "\u00A0";   // the thousands separator of the regional settings

class NorwegianArialBodyTest : public NorwegianPrintTest {
protected:
    // Empties all line slots, so that a test starts without the lines that the fixture puts in the
    // document.
    void clearLines()
    {
        for (auto& line : doc.lines)
            line = {};
    }
};

TEST_F(NorwegianArialBodyTest, CellsStandRightAlignedByTheirDigitsSignAndDecimals)
{
    clearLines();
    struct Case { invoicing::DocumentLine line; const char* row; };
    // The edges are 67 for the quantity, 82 for the unit price, 94 for the percent and 111 and 131
    // for the two sums. A start is the edge less one for each further digit, one for a minus sign
    // and three for decimals: -17,25 starts at 111 - 1 - 1 - 3 = 106, and 12,50 at 94 - 1 - 3 =
    // 90. A value typed as "2,00" counts as whole and prints as 2 at column 82.
    const Case cases[] = {
        {{"A", "1", "100", "5", "25", "95,00", "118,75"}, "3:A|67:1|80:100|94:5|107:95,00|126:118,75"},
        {{"B", "2,5", "99,50", "12,5", "25", "217,66", "272,08"}, "3:B|64:2,50|78:99,50|90:12,50|106:217,66|126:272,08"},
        {{"C", "-3", "5,75", "0", "25", "-17,25", "-21,56"}, "3:C|66:-3|79:5,75|106:-17,25|126:-21,56"},
        {{"D", "1000", "2,00", "-10", "25", "2200,00", "2750,00"}, "3:D|64:1000|82:2|92:-10|105:2200,00|125:2750,00"},
        // Percents of three digits go on by the same rule.
        {{"E", "1", "150", "100", "25", "0,00", "0,00"}, "3:E|67:1|80:150|92:100|108:0,00|128:0,00"},
        // A line needs text, quantity and unit price for its cells, as the
        // recalculation counts it; its empty percent and sums are 0.
        {{"F", "2", "", "10", "", "", ""}, "3:F"},
        {{"G", "2", "50", "", "25", "", ""}, "3:G|67:2|81:50|108:0,00|128:0,00"},
    };
    int slot = 0;
    for (const Case& c : cases)
        doc.lines[static_cast<std::size_t>(slot++)] = c.line;
    // The quantity is no number, so this line is skipped as a whole. It stands in slot 7, after
    // the seven cases, and is therefore named "rad 8".
    doc.lines[7] = {"H", "x", "10", "", "25", "", ""};
    // A line with numbers but no text prints nothing either, yet it is not reported: the list of
    // skipped lines below holds only the one before it.
    doc.lines[8] = {"", "1", "10", "", "25", "10,00", "12,50"};
    const auto& page = print(FaktArial);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.text);
        EXPECT_EQ(rowWith(page, c.line.text), c.row);
        EXPECT_EQ(run(page, c.line.text).font.size, 9);
    }
    // A line whose cells are no numbers is left out and named; the page
    // goes on.
    EXPECT_EQ(page.findText("H"), nullptr);
    EXPECT_EQ(page.findText("10,00"), nullptr);
    EXPECT_EQ(result.skipped, std::vector<std::string>{"rad 8 (H)"});
}

TEST_F(NorwegianArialBodyTest, PercentHeadingWhenAnyPrintedLineHasARebateOrMarkup)
{
    const std::string before = "3:Produkt / Tjeneste|64:Antall|75:Enhetspris|";
    const std::string after = "102:Totalt eks. mva|122:Totalt inkl. mva";
    struct Case { const char* first; const char* second; const char* mode; const char* eng; std::string heading; };
    // Any single percent other than zero brings the heading, so 10 and -10 do not cancel each
    // other out here, unlike on FaktArialSEo, which goes by the sum. An empty mode counts as a
    // rebate, as "0" does.
    const Case cases[] = {
        {"0", "", "0", "Nei", before + after},
        {"10", "-10", "0", "Nei", before + "90:Rabatt %|" + after},
        {"0", "5", "1", "Nei", before + "90:Påslag %|" + after},
        {"0", "5", "", "Ja", "3:Product / Service|64:Quantity|75:Unit price|90:Rebate %|102:Total ex. VAT|122:Total incl.VAT"},
        {"0", "5", "1", "Ja", "3:Product / Service|64:Quantity|75:Unit price|90:Markup %|102:Total ex. VAT|122:Total incl.VAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second + "/" + c.mode + "/" + c.eng);
        doc.lines[0].percent = c.first;
        doc.lines[1].percent = c.second;
        doc.percentMode = c.mode;
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowWith(page, c.eng == std::string("Ja") ? "Product / Service" : "Produkt / Tjeneste"), c.heading);
    }
    // A percent on a line that prints no cells makes no heading.
    doc.lines[0].percent = doc.lines[1].percent = "0";
    // This line has a percent but no unit price, so it prints its text alone and its 10 must not
    // bring the heading back.
    doc.lines[3] = {"Notat", "1", "", "10", "", "", ""};
    company().Text28.setText("Nei");
    EXPECT_EQ(rowWith(print(FaktArial), "Produkt / Tjeneste"), before + after);
}

TEST_F(NorwegianArialBodyTest, WorkOrdersAndDeliveryNotesShowTextAndQuantityAndNoAmounts)
{
    // A positive rebate would give an invoice its rebate row, so the row missing below is due to
    // the kind.
    doc.rebate = "10";
    for (const char* kind : {"7", "8"}) {
        SCOPED_TRACE(kind);
        doc.kind = kind;
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowWith(page, "Konsulttimmar"), "3:Konsulttimmar|66:10");
        EXPECT_EQ(rowWith(page, "Kabel 5 m"), "3:Kabel 5 m|64:2,50");
        EXPECT_EQ(page.findText("Rabatt kr"), nullptr);
        EXPECT_EQ(page.findText("Grunnlag mva sats:"), nullptr);
        EXPECT_EQ(page.findText("Mva kr "), nullptr);
        EXPECT_EQ(page.findText("Betalingsinformasjon"), nullptr);
    }
}

TEST_F(NorwegianArialBodyTest, StandardPageSetsEachRowOffByASmallLine)
{
    company().Text18.setText("1");
    // Layout 1 follows each 9 point row with a 6 point line; layout 3 sets the rows directly below
    // each other.
    EXPECT_EQ(gap(print(FaktArial), "Konsulttimmar", "Kabel 5 m"), arialLines({9, 6}));
    company().Text18.setText("3");
    EXPECT_EQ(gap(print(FaktArial), "Konsulttimmar", "Kabel 5 m"), arialLines({9}));
}

TEST_F(NorwegianArialBodyTest, InvoiceCopyOfAReminderLeavesOutItsFeesAndTotalsTheRest)
{
    doc.lines[3] = {"Purregebyr", "1", "60", "", "0", "60,00", "60,00"};
    // The fee is recognised by its exact spelling. This line begins with a small letter, so it
    // stays on the copy and counts in the totals.
    doc.lines[4] = {"purregebyr", "1", "10", "", "0", "10,00", "10,00"};
    // The totals are added up anew from the lines that print and not found by taking the fee off
    // this total. The lines give 8931,38 + 10,00 = 8941,38 without VAT, and with 2232,85 VAT
    // 11174,23, which is rounded to 11174,00 and leaves -0,23. Taking 60,00 off 11234,22 would
    // give 11174,22, so the last digit tells the two ways apart.
    doc.totalIncVat = "11234,22";
    doc.copyStatus = "P";
    const auto& page = print(FaktArial);
    EXPECT_EQ(page.findText("Purregebyr"), nullptr);
    EXPECT_NE(page.findText("purregebyr"), nullptr);
    EXPECT_EQ(rowWith(page, "Mva kr "),
              "3:Mva kr |+2232,85|24:Totalt eks. mva |+8941,38|52:Totalt inkl. mva |+11174,23|80:Øreavrunding |+-0,23|"
              "103:Å betale kr |+11174,00");
    // A reminder itself prints its fee.
    doc.kind = "2";
    doc.copyStatus = "";
    EXPECT_NE(print(FaktArial).findText("Purregebyr"), nullptr);
}

TEST_F(NorwegianArialBodyTest, RebateRowNegatesTheRebateAmounts)
{
    doc.rebateExVat = "893,14";
    doc.rebateIncVat = "1116,43";
    struct Case { const char* rebate; const char* eng; const char* row; };
    // The row needs a rebate above zero. Zero, an empty text, a negative number and a text that is
    // no number leave it out, and the page still prints. The percent is shown as it was typed,
    // while the amounts change sign and are then placed by the column rule: -893,14 starts at 111
    // - 2 - 1 - 3 = 105.
    const Case cases[] = {
        {"10", "Nei", "3:Rabatt |+10|+ %|75:Rabatt kr|105:-893,14|124:-1116,43"},
        {"0,5", "Nei", "3:Rabatt |+0,5|+ %|75:Rabatt kr|105:-893,14|124:-1116,43"},
        {"10", "Ja", "3:Rebate |+10|+ %|75:Rebate|105:-893,14|124:-1116,43"},
        {"0", "Nei", nullptr}, {"", "Nei", nullptr}, {"-5", "Nei", nullptr}, {"abc", "Nei", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebate);
        doc.rebate = c.rebate;
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArial);
        const char* label = c.eng == std::string("Ja") ? "Rebate" : "Rabatt kr";
        // A case without a row expects the empty string, which is what rowWith gives when no row
        // holds the label.
        EXPECT_EQ(rowWith(page, label), c.row ? c.row : "");
    }
    // On a credit note the rebate is negative and prints as a positive amount.
    company().Text28.setText("Nei");
    doc.rebate = "10";
    doc.rebateExVat = "-125,00";
    doc.rebateIncVat = "-156,25";
    EXPECT_EQ(rowWith(print(FaktArial), "Rabatt kr"), "3:Rabatt |+10|+ %|75:Rabatt kr|106:125,00|126:156,25");
}

TEST_F(NorwegianArialBodyTest, VatBasisNamesTheRatesOfTheLinesAfterTheDocumentRebate)
{
    struct Case { const char* mva; const char* eng; std::vector<const char*> vats; const char* row; };
    // The three lines are worth 8500,00, 336,38 and 95,00 without VAT, and each sum goes to the
    // rate of its line. In the third case 25 % gets 8500,00 + 95,00 = 8595,00 and 0 % gets 336,38.
    // One rate alone stands at column 27. As soon as 12 % or 15 % appears, the 0 % basis is
    // printed too, even at 0,00. 15 % stands at 98 when it is the only one of the two and moves to
    // 117 when 12 % is there as well.
    const Case cases[] = {
        {"25", "Nei", {"25", "25", "25"}, "3:Grunnlag mva sats:|27:25%: kr |+8931,38"},
        {"25", "Nei", {"0", "0", "0"}, "3:Grunnlag mva sats:|27:0%: kr |+8931,38"},
        {"25", "Nei", {"25", "0", "25"}, "3:Grunnlag mva sats:|27:25%: kr |+8595,00|59:0%: kr |+336,38"},
        {"12", "Nei", {"25", "12", "25"}, "3:Grunnlag mva sats:|27:25%: kr |+8595,00|59:0%: kr |+0,00|98:12%: kr |+336,38"},
        {"25", "Nei", {"25", "15", "12"},
         "3:Grunnlag mva sats:|27:25%: kr |+8500,00|59:0%: kr |+0,00|98:12%: kr |+95,00|117:15%: kr |+336,38"},
        {"15", "Ja", {"25", "15", "25"}, "3:VAT basis:|27:25%: |+8595,00|59:0%: |+0,00|98:15%: |+336,38"},
        {" 25", "Nei", {"25", "25", "25"}, "3:Grunnlag mva sats:|27: 25%: kr |+8931,38"},
        // The settings' own rate, 6 %: lines at 25 % are in no basis.
        {"6", "Nei", {"25", "25", "25"}, nullptr},
        // A line at 8 %: no VAT basis row at all.
        {"25", "Nei", {"25", "8", "25"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mva) + " " + c.vats[0] + c.vats[1] + c.vats[2]);
        company().Text4.setText(c.mva);
        company().Text28.setText(c.eng);
        for (int j = 0; j < 3; ++j)
            doc.lines[static_cast<std::size_t>(j)].vat = c.vats[static_cast<std::size_t>(j)];
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowWith(page, c.eng == std::string("Ja") ? "VAT basis:" : "Grunnlag mva sats:"), c.row ? c.row : "");
    }
    company().Text4.setText("25");
    // Only lines with text get a rate back; the empty slots must stay without one.
    for (auto& line : doc.lines)
        line.vat = line.text.empty() ? "" : "25";
    doc.rebate = "10";
    doc.rebateExVat = "893,14";
    doc.rebateIncVat = "1116,43";
    company().Text28.setText("Nei");
    print(FaktArial);
    // The document rebate is taken off the basis: 8931,38 - 893,14 = 8038,24.
    EXPECT_EQ(work.Label45, "8038,24");
    EXPECT_EQ(work.Label50, "0,00");
}

TEST_F(NorwegianArialBodyTest, StandardTotalsArePlacedByTheAmountToPay)
{
    company().Text18.setText("1");
    struct Case { const char* toPay; int label; int amount; std::string shown; };
    // Both total rows take their columns from the amount to pay, not from the number they show:
    // 8931,38 moves from 104 to 103 to 102 as the amount to pay grows from 999 to 1000 to 11164.
    // The rounding stays at -0,23 throughout, so it is not worked out from the amount to pay.
    const Case cases[] = {{"999", 83, 104, "999,00"}, {"1000", 81, 103, "1" + nbsp + "000,00"},
                          {"11164", 81, 102, "11" + nbsp + "164,00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toPay);
        doc.toPayKronor = c.toPay;
        const auto& page = print(FaktArial);
        const std::string label = std::to_string(c.label) + ":", amount = "|" + std::to_string(c.amount) + ":";
        EXPECT_EQ(rowsFrom(page, "Totalt eks. mva kr ", 3),
                  (std::vector<std::string>{label + "Totalt eks. mva kr " + amount + "8" + nbsp + "931,38",
                                            "3:Mva kr |11:2" + nbsp + "232,85|26:Øreavrunding |42:-0,23",
                                            label + "Totalt inkl. mva kr " + amount + c.shown}));
        EXPECT_TRUE(run(page, "Totalt inkl. mva kr ").font.bold);
        EXPECT_FALSE(run(page, "Mva kr ").font.bold);
        EXPECT_EQ(work.Label43, c.shown);
    }
    // Without öre rounding the total to pay is the exact total, and nothing
    // is rounded.
    company().Text27.setText("JA");
    company().Text28.setText("Ja");
    const auto& page = print(FaktArial);
    EXPECT_EQ(rowsFrom(page, "Totally ex. VAT ", 3),
              (std::vector<std::string>{"81:Totally ex. VAT |102:8" + nbsp + "931,38",
                                        "3:VAT |11:2" + nbsp + "232,85|26:Round off |42:0,00",
                                        "81:Totally incl. VAT |102:11" + nbsp + "164,23"}));
}

TEST_F(NorwegianArialBodyTest, GiroPageTotalsOnOneRow)
{
    company().Text27.setText("Nei");
    struct OffCase { const char* total; const char* eng; const char* row; };
    // Without rounding the label of the total moves with the amount: up to 999,99 it starts at 85,
    // from 1000,00 at 84. The English label has a column of its own, 86 for the amount tested.
    const OffCase off[] = {
        {"999,99", "Nei", "3:Mva kr: |+2232,85|36:Totalt eks. mva kr |+8931,38|85:Totalt å betale inkl. mva kr |+999,99"},
        {"1000,00", "Nei", "3:Mva kr: |+2232,85|36:Totalt eks. mva kr |+8931,38|84:Totalt å betale inkl. mva kr |+1000,00"},
        {"11164,23", "Ja", "3:VAT: |+2232,85|36:Total ex. VAT: |+8931,38|86:Total to pay incl. VAT |+11164,23"},
    };
    for (const OffCase& c : off) {
        SCOPED_TRACE(c.total);
        doc.totalIncVat = c.total;
        company().Text28.setText(c.eng);
        EXPECT_EQ(rowWith(print(FaktArial), c.eng == std::string("Ja") ? "VAT: " : "Mva kr: "), c.row);
    }

    company().Text27.setText("Ja");
    doc.totalIncVat = "11164,23";
    struct OnCase { const char* toPay; const char* eng; const char* row; };
    // With rounding the last three labels move with the size of the amount to pay, even where the
    // number they show is the same. From 99999 to 100000 they go from 52, 80 and 103 to 53, 83 and
    // 104, and at 10000000 to 54, 84 and 105. There the Norwegian label also changes to the
    // shorter "Totalt kr".
    const OnCase on[] = {
        {"99999", "Nei",
         "3:Mva kr |+2232,85|24:Totalt eks. mva |+8931,38|52:Totalt inkl. mva |+11164,23|80:Øreavrunding |+-0,23|"
         "103:Å betale kr |+99999,00"},
        {"100000", "Nei",
         "3:Mva kr |+2232,85|24:Totalt eks. mva |+8931,38|53:Totalt inkl. mva |+11164,23|83:Øreavrunding |+-0,23|"
         "104:Å betale kr |+100000,00"},
        {"10000000", "Nei",
         "3:Mva kr |+2232,85|24:Totalt eks. mva |+8931,38|54:Totalt inkl. mva |+11164,23|84:Øreavrunding |+-0,23|"
         "105:Totalt kr |+10000000,00"},
        {"10000000", "Ja",
         "3:VAT: |+2232,85|24:Total ex. VAT: |+8931,38|54:Total incl. VAT: |+11164,23|84:Round off: |+-0,23|"
         "105:To pay: |+10000000,00"},
    };
    for (const OnCase& c : on) {
        SCOPED_TRACE(std::string(c.toPay) + c.eng);
        doc.toPayKronor = c.toPay;
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowWith(page, c.eng == std::string("Ja") ? "VAT: " : "Mva kr "), c.row);
        EXPECT_EQ(run(page, c.eng == std::string("Ja") ? "VAT: " : "Mva kr ").font.size, 10);
    }
}

TEST_F(NorwegianArialBodyTest, TotalsThatAreNoAmountsEndTheCopyAndNothingIsPrinted)
{
    // An empty VAT amount is no number. A bad line is only skipped, but a bad total must stop the
    // whole copy, since the page would otherwise show wrong sums.
    doc.vat = "";
    result = invoicing::printCopy(app, doc, work, FaktArial);
    EXPECT_EQ(result.outcome, invoicing::PrintOutcome::Failed);
    EXPECT_NE(result.failure.find("Moms"), std::string::npos);
    EXPECT_TRUE(sink->documents.empty());
    // The document must not stay open after the failure, and nothing of it may have reached the
    // sink.
    EXPECT_FALSE(printing::printer().hasOpenDocument());
}

} // namespace
} // namespace zk::test
