// The rebate line, the VAT basis and the totals of the Arial page.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/vat_basis.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArialSEm;
using invoicing::FaktArialSEo;

// Follows the sample invoice through the rebate row, the VAT basis and the totals. Most tests
// change a few company or document texts, print, and compare complete rows; the summing by VAT
// rate is also tested directly through vatBasesOf, without a page. Printing leaves figures in the
// labels of work as well, which are read after the print they belong to. Layout 1 stacks its
// totals and separates thousands, while layout 2 puts them on one row without a separator.
const std::string nbsp = "\u00A0";   // the Swedish thousands separator

class ArialTotalsTest : public PrintTest {
protected:
    // A document rebate of 10 % on the sample invoice, as the editor
    // recalculates it.
    void withRebate(const char* typed) { withDocumentRebate(doc, typed); }
};

TEST_F(ArialTotalsTest, ADocumentRebatePrintsItsRowWithNegatedAmounts)
{
    withRebate("10");
    company().Text18.setText("2");
    // The rebate of 893,14 is ten per cent of the sample's 8931,38, in whole öre, and prints with
    // its sign turned.
    EXPECT_EQ(rowWith(print(FaktArialSEo), "Rabatt kr"), "3:Rabatt |+10|+ %|75:Rabatt kr|105:-893,14|124:-1116,43");
    company().Text28.setText("Ja");
    EXPECT_EQ(rowWith(print(FaktArialSEm), "Rebate"), "10:Rebate |+10|+ %|90:Rebate|109:-893,14|128:-1116,43");
}

TEST_F(ArialTotalsTest, RebateRowTestsTheRebateAsAnAmount)
{
    struct Case { const char* typed; bool row; };
    // The decimal comma is understood, so 0,5 is a rebate. Zero, negative, empty and unreadable
    // texts give no row.
    const Case cases[] = {{"0,5", true}, {"10", true}, {"0", false}, {"", false}, {"-5", false}, {"abc", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        withRebate(c.typed);
        EXPECT_EQ(print(FaktArialSEo).findText("Rabatt kr") != nullptr, c.row);
    }
}

TEST_F(ArialTotalsTest, RebateAmountsOnNegativeTotalsPrintWithoutSignOneColumnRight)
{
    withRebate("10");
    // Negative amounts are put in by hand here. Since the row turns the sign, -7,60 comes out as
    // 7,60.
    doc.rebateExVat = "-7,60";
    doc.rebateIncVat = "-9,50";
    company().Text18.setText("3");
    EXPECT_EQ(rowWith(print(FaktArialSEo), "Rabatt kr"), "3:Rabatt |+10|+ %|75:Rabatt kr|108:7,60|128:9,50");
}

TEST_F(ArialTotalsTest, WorkOrdersHaveNoRebateRowVatBasisOrTotals)
{
    withRebate("10");
    doc.kind = "7";
    const auto& page = print(FaktArialSEo);
    EXPECT_EQ(page.findText("Rabatt kr"), nullptr);
    EXPECT_EQ(page.findText("Beskattningsunderlag moms:"), nullptr);
    EXPECT_EQ(page.findText("Totalt exkl. moms kr "), nullptr);
    // The total is still worked out although the page does not show it: 11164,23 less the rebate
    // of 1116,43 is 10047,80.
    EXPECT_EQ(work.Label42, "10" + nbsp + "047,80");
    EXPECT_EQ(work.Label43, "");
}

TEST_F(ArialTotalsTest, VatBasesAreSummedByRateAfterTheDocumentRebate)
{
    invoicing::DocumentTexts d;
    // In these rows the fifth text is the VAT rate and the sixth the net amount, which is what the
    // bases add up.
    d.lines[0] = {"A", "1", "100", "0", "25", "100,00", "125,00"};
    d.lines[1] = {"B", "1", "50", "0", "12", "50,00", "56,00"};
    d.lines[2] = {"C", "1", "30", "0", "6", "30,00", "31,80"};
    d.lines[3] = {"D", "1", "20", "0", "0", "20,00", "20,00"};
    d.lines[4] = {"E", "1", "10", "0", "15", "10,00", "11,50"};    // no basis at 15 %
    d.lines[5] = {"F", "1", "10", "0", "", "10,00", "10,00"};      // no VAT: no basis
    d.lines[6] = {"G", "1", "10", "0", "x", "10,00", "10,00"};     // unreadable
    auto bases = invoicing::vatBasesOf(d, 25);
    EXPECT_EQ(bases.standard, rt::ccur("100"));
    EXPECT_EQ(bases.twelve, rt::ccur("50"));
    EXPECT_EQ(bases.six, rt::ccur("30"));
    EXPECT_EQ(bases.zero, rt::ccur("20"));
    // Holds the index of the line, counted from 0. The line with an empty rate is not listed, so
    // empty and unreadable are kept apart.
    EXPECT_EQ(bases.unreadable, std::vector<int>{6});

    // The rebate comes off the basis of each rate: 100 becomes 90 and 30 becomes 27.
    d.rebate = "10";
    bases = invoicing::vatBasesOf(d, 25);
    EXPECT_EQ(bases.standard, rt::ccur("90"));
    EXPECT_EQ(bases.six, rt::ccur("27"));
    d.rebate = "12,5";
    d.lines[0].net = "33,33";
    // 33,33 × 87,5 % = 29,16375: a basis is whole öre, as printed.
    EXPECT_EQ(invoicing::vatBasesOf(d, 25).standard, rt::ccur("29,16"));

    // 6 and 12 have bases of their own and cannot be the standard rate as well, so 25 takes their
    // place. Another readable rate such as 24 is kept, and an unreadable text gives 0.
    EXPECT_EQ(invoicing::standardVatRate("6"), 25);
    EXPECT_EQ(invoicing::standardVatRate("12"), 25);
    EXPECT_EQ(invoicing::standardVatRate("24"), 24);
    EXPECT_EQ(invoicing::standardVatRate("abc"), 0);
}

TEST_F(ArialTotalsTest, VatBasisRowNamesThePresentRates)
{
    struct Case { const char* mva; const char* eng; const char* skriver; std::vector<const char*> vats; const char* row; };
    // The three sample lines are worth 8500,00, 336,38 and 95,00 net. A lone 0 % basis moves up to
    // column 37. As soon as 6 or 12 % occurs, the standard and 0 % bases print too, even at 0,00.
    // 12 % stands at column 93 when alone and at 117 when 6 % comes before it.
    const Case cases[] = {
        {"25", "Nei", "2", {"25", "25", "25"}, "3:Beskattningsunderlag moms:|37:25%: kr |+8931,38"},
        {"25", "Nei", "2", {"0", "0", "0"}, "3:Beskattningsunderlag moms:|37:0%: kr |+8931,38"},
        {"6", "Nei", "2", {"25", "0", "25"}, "3:Beskattningsunderlag moms:|37:25%: kr |+8595,00|60:0%: kr |+336,38"},
        {"25", "Nei", "2", {"12", "12", "12"},
         "3:Beskattningsunderlag moms:|37:25%: kr |+0,00|60:0%: kr |+0,00|93:12%: kr |+8931,38"},
        {"25", "Nei", "2", {"12", "6", "25"},
         "3:Beskattningsunderlag moms:|37:25%: kr |+95,00|60:0%: kr |+0,00|93:6%: kr |+336,38|117:12%: kr |+8500,00"},
        {"12", "Ja", "2", {"25", "0", "6"}, "3:VAT basis:|37:25%: |+8500,00|65:0%: |+336,38|93:6%: |+95,00"},
        {"0", "Ja", "2", {"25", "12", "6"},
         "3:VAT basis:|37:25%: |+8500,00|60:0%: |+0,00|93:6%: |+95,00|117:12%: |+336,38"},
        {"24", "Ja", "2", {"24", "0", "24"}, "3:VAT basis:|37:24%: |+8595,00|60:0%: |+336,38"},
        {"25", "Nei", "1", {"25", "25", "25"}, "3:Beskattningsunderlag moms:|37:25%: kr |+8931,38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mva) + " " + c.eng + " " + c.skriver + " " + c.vats[0] + c.vats[1] + c.vats[2]);
        company().Text4.setText(c.mva);
        company().Text28.setText(c.eng);
        company().Text18.setText(c.skriver);
        for (int j = 0; j < 3; ++j)
            doc.lines[j].vat = c.vats[j];
        const auto& page = print(FaktArialSEo);
        EXPECT_EQ(rowWith(page, c.eng == std::string("Ja") ? "VAT basis:" : "Beskattningsunderlag moms:"), c.row);
    }
}

TEST_F(ArialTotalsTest, VatBasisOfTheHolePunchTwinMovesRightInTheStandardLayout)
{
    company().Text18.setText("1");
    // Layout 1 moves this row to columns 10 and 40 on FaktArialSEm; layout 2 has it at 3 and 37,
    // as FaktArialSEo does.
    EXPECT_EQ(rowWith(print(FaktArialSEm), "Beskattningsunderlag moms:"),
              "10:Beskattningsunderlag moms:|40:25%: kr |+8931,38");
    company().Text18.setText("2");
    EXPECT_EQ(rowWith(print(FaktArialSEm), "Beskattningsunderlag moms:"),
              "3:Beskattningsunderlag moms:|37:25%: kr |+8931,38");
    // Read after the second print: the label holds the basis without a thousands separator.
    EXPECT_EQ(work.Label45, "8931,38");
    EXPECT_EQ(work.Label50, "0,00");
}

TEST_F(ArialTotalsTest, NoBasisPrintsAnEmptyLine)
{
    // 15 % belongs to none of the four bases, so with no other rate present the caption disappears
    // along with the figures.
    for (auto& line : doc.lines)
        line.vat = "15";
    EXPECT_EQ(print(FaktArialSEo).findText("Beskattningsunderlag moms:"), nullptr);
}

TEST_F(ArialTotalsTest, StandardTotalsPlaceTheirColumnsByTheAmountToPay)
{
    company().Text18.setText("1");
    company().Text27.setText("Ja");
    struct Case { const char* toPay; int label, value; };
    // The number of digits decides: from 1000 the label moves from 83 to 81 and the value from 104
    // to 103, and from 10000 the value moves on to 102. A negative amount is placed like a small
    // one.
    const Case cases[] = {{"999", 83, 104}, {"1000", 81, 103}, {"9999", 81, 103}, {"10000", 81, 102}, {"-12", 83, 104}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toPay);
        doc.toPayKronor = c.toPay;
        const auto& page = print(FaktArialSEo);
        const std::string l = std::to_string(c.label), v = std::to_string(c.value);
        // The total without VAT stays at 8931,38 but uses the same columns, so both rows follow
        // the amount to pay and not their own length.
        EXPECT_EQ(rowWith(page, "Totalt exkl. moms kr "), l + ":Totalt exkl. moms kr |" + v + ":8" + nbsp + "931,38");
        EXPECT_EQ(rowWith(page, "Totalt inkl. moms kr "),
                  l + ":Totalt inkl. moms kr |" + v + ":" + rt::format(rt::ccur(c.toPay), "##,###0.00"));
        EXPECT_TRUE(run(page, "Totalt inkl. moms kr ").font.bold);
        EXPECT_FALSE(run(page, "Moms kr ").font.bold);
    }
}

TEST_F(ArialTotalsTest, StandardTotalsShowTheRoundingOnlyWhenItIsOn)
{
    company().Text18.setText("1");
    company().Text27.setText("Ja");
    // A pointer, because the same name is set to a second page further down.
    auto page = &print(FaktArialSEm);
    // The exact total is 11164,23, and the rounding of -0,23 brings it to the 11164,00 checked
    // below.
    EXPECT_EQ(rowWith(*page, "Moms kr "), "9:Moms kr |19:2" + nbsp + "232,85|40:Öresavrundning |57:-0,23");
    EXPECT_EQ(rowWith(*page, "Totalt inkl. moms kr "), "81:Totalt inkl. moms kr |102:11" + nbsp + "164,00");
    EXPECT_EQ(work.Label43, "11" + nbsp + "164,00");

    // Without rounding the exact total is the amount to pay.
    company().Text27.setText("Nei");
    // An empty rounding text prints as 0,00 rather than stopping the page.
    doc.roundingWhenOn = "";
    company().Text28.setText("Ja");
    page = &print(FaktArialSEo);
    EXPECT_EQ(rowWith(*page, "VAT "), "3:VAT |13:2" + nbsp + "232,85|33:Round off |50:0,00");
    EXPECT_EQ(rowWith(*page, "Totally incl. VAT "), "81:Totally incl. VAT |102:11" + nbsp + "164,23");
    EXPECT_EQ(rowWith(*page, "Please pay "), "3:Please pay |38:11" + nbsp + "164,23");
}

TEST_F(ArialTotalsTest, GiroTotalsStandOnOneRow)
{
    company().Text18.setText("2");
    struct Case { const char* ore; const char* eng; const char* toPay; const char* row; };
    // The first three amounts add up: 8931,38 and 2232,85 make 11164,23. With rounding on, the row
    // has five parts instead of three. Lower case ja counts as off. In Swedish, an amount of
    // 10000000 changes the last caption from Att betala kr to the shorter Totalt kr.
    const Case cases[] = {
        {"Nei", "Nei", "11164",
         "3:Moms kr: |+2232,85|60:Totalt exkl. moms kr |+8931,38|98:Totalt att betala inkl. moms kr |+11164,23"},
        {"ja", "Ja", "11164", "3:VAT: |+2232,85|60:Total ex. VAT: |+8931,38|98:Total to pay incl. VAT |+11164,23"},
        {"Ja", "Nei", "11164",
         "3:Moms kr |+2232,85|27:Totalt exkl. moms |+8931,38|60:Totalt inkl. moms |+11164,23|93:Öresavrundning |+-0,23"
         "|117:Att betala kr |+11164,00"},
        {"Ja", "Nei", "10000000",
         "3:Moms kr |+2232,85|27:Totalt exkl. moms |+8931,38|60:Totalt inkl. moms |+11164,23|93:Öresavrundning |+-0,23"
         "|117:Totalt kr |+10000000,00"},
        {"Ja", "Ja", "10000000",
         "3:VAT: |+2232,85|27:Total ex. VAT: |+8931,38|60:Total incl. VAT: |+11164,23|93:Round off: |+-0,23"
         "|117:To pay: |+10000000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ore) + " " + c.eng + " " + c.toPay);
        company().Text27.setText(c.ore);
        company().Text28.setText(c.eng);
        doc.toPayKronor = c.toPay;
        const auto& page = print(FaktArialSEo);
        // The VAT amount is the same in these cases while the captions change, so it serves to
        // find the row.
        EXPECT_EQ(rowAt(page, run(page, "2232,85").y), c.row);
    }
}

TEST_F(ArialTotalsTest, ATotalThatIsNoAmountStopsThePageAndNothingIsPrinted)
{
    doc.totalIncVat = "";
    // printCopy is called directly, because the test needs the outcome and the failure text rather
    // than a finished page.
    auto r = invoicing::printCopy(app, doc, work, FaktArialSEo);
    EXPECT_EQ(r.outcome, invoicing::PrintOutcome::Failed);
    EXPECT_EQ(r.failure, "Summa inkl. moms är inget belopp: \"\".");
    EXPECT_TRUE(sink->documents.empty());
    // The document must be closed after the failure as well, not merely kept from the sink.
    EXPECT_FALSE(printing::printer().hasOpenDocument());
}

} // namespace
} // namespace zk::test
