// The body of the Times pages, Norwegian and English: the line table, the
// rebate line, the VAT basis, the totals, the standard text and the giro
// part.
#include "invoicing/print/times_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktTimes;
using invoicing::FaktTimesEng;

// Prints an invoice through FaktTimes and FaktTimesEng and checks the lower part of the page, both
// as rows of text and as vertical distances. Tests change document fields or company settings and
// print again, so values set earlier stay in force for later prints in the same test. In an
// expected row a bar parts the pieces, the number before a colon is the column, and a plus marks a
// piece without a column of its own. Distances are worked out from font sizes, which shows where
// space is kept for a line that is not printed.
class TimesBodyTest : public NorwegianPrintTest {
protected:
    static double lines(std::initializer_list<double> sizes) { return timesLines(sizes); }
    // From the heading to the totals: the heading, a rule (a box 30 twips
    // deep) with its 1 point line, 18 rows, the rule again, the rebate line
    // and the VAT basis.
    static double tableHeight() { return lines({10, 1, 1}) + 60 + 20 * lineHeightOf("times new roman", 10); }
};

TEST_F(TimesBodyTest, LineTableHeadingRowsAndRulesTakeTheSameHeightWhateverTheLines)
{
    auto& page = print(FaktTimes);
    EXPECT_EQ(rowWith(page, "Produkt:"),
              "3:Produkt:|62:Antall:|75:Enhetspris|90:Rabatt:|102:Totalt eks. mva.|122:Totalt inkl. mva.");
    EXPECT_EQ(rowWith(page, "Kabel 5 m"), "3:Kabel 5 m|64:2,50|77:149,50|93:10|106:336,38|126:420,47");
    EXPECT_EQ(run(page, "Kabel 5 m").font.size, 10);
    EXPECT_EQ(gap(page, "Konsulttimmar", "Kabel 5 m"), lines({10}));
    EXPECT_EQ(gap(page, "Produkt:", "Mva. kr: "), tableHeight());
    EXPECT_EQ(page.lines().size(), 2u);
    for (const printing::LineDrawing* rule : page.lines()) {
        EXPECT_TRUE(rule->box);
        EXPECT_EQ(rule->x2 - rule->x1, printing::page_geometry::printableWidth(printing::Orientation::Portrait));
        EXPECT_EQ(rule->color, forms::qbColor(10));
    }

    // Kabel is the one line with a rebate, so setting its percent to 0 leaves none. The English
    // heading then drops Rebate: and writes Quantity without its colon, and the document rebate of
    // 5 set below does not bring the column back.
    doc.lines[1].percent = "0";
    doc.lines[5] = {"Notat", "", "", "", "", "", ""};
    doc.rebate = "5";
    doc.rebateExVat = "446,57";
    doc.rebateIncVat = "558,21";
    auto& english = print(FaktTimesEng);
    EXPECT_EQ(rowWith(english, "Product:"), "3:Product:|62:Quantity|75:Unit price|102:Total ex. VAT.|122:Total incl.VAT.");
    EXPECT_EQ(rowWith(english, "Notat"), "3:Notat");
    EXPECT_EQ(gap(english, "Product:", "VAT.: "), tableHeight());
    doc.lines[1].percent = "10";
    EXPECT_EQ(rowWith(print(FaktTimesEng), "Product:"),
              "3:Product:|62:Quantity:|75:Unit price|90:Rebate:|102:Total ex. VAT.|122:Total incl.VAT.");
}

TEST_F(TimesBodyTest, OnlyTheNorwegianPageLeavesOutAReminderFeeOnAnInvoiceCopy)
{
    // The fee is a fourth line without VAT. The new total of 11224,22 is the line amounts 10625,00
    // + 420,47 + 118,75 + 60,00.
    doc.lines[3] = {"Purregebyr", "1", "60", "", "0", "60,00", "60,00"};
    doc.totalIncVat = "11224,22";
    doc.copyStatus = "I";
    EXPECT_EQ(print(FaktTimes).findText("Purregebyr"), nullptr);
    // The printed total is 11164,23, which equals 8931,38 + 2232,85; taking 60,00 from the stored
    // 11224,22 would give 11164,22.
    EXPECT_EQ(rowWith(print(FaktTimes), "Mva. kr: "),
              "3:Mva. kr: |+2232,85|27:Totalt eks. mva.: |+8931,38|59:Totalt inkl. mva.: |+11164,23|"
              "93:Øreavrunding: |+-0,23|115:Totalt kr: |+11164,00");
    EXPECT_NE(print(FaktTimesEng).findText("Purregebyr"), nullptr);
}

TEST_F(TimesBodyTest, RebateLine)
{
    // The amounts stay set in all five cases, so the typed percentage alone decides whether the
    // line appears: 0, an empty text and -5 give none. With 0,5 the amounts are still 893,14 and
    // 1116,43, since the page prints the document's amounts and does not work them out from the
    // percentage.
    doc.rebateExVat = "893,14";
    doc.rebateIncVat = "1116,43";
    struct Case { const char* rebate; const char* norwegian; const char* english; };
    const Case cases[] = {
        {"10", "15:Rabatt |+10|+ %|80:Rabatt kr|105:893,14|129:1116,43", "15:Rebate |+10|+ %|80:Rebate|105:893,14|129:1116,43"},
        {"0,5", "15:Rabatt |+0,5|+ %|80:Rabatt kr|105:893,14|129:1116,43", "15:Rebate |+0,5|+ %|80:Rebate|105:893,14|129:1116,43"},
        {"0", "", ""}, {"", "", ""}, {"-5", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebate);
        doc.rebate = c.rebate;
        const auto& norwegian = print(FaktTimes);
        EXPECT_EQ(rowWith(norwegian, "Rabatt "), c.norwegian);
        // With or without its rebate line the totals stand where they stand.
        EXPECT_EQ(gap(norwegian, "Produkt:", "Mva. kr: "), tableHeight());
        EXPECT_EQ(rowWith(print(FaktTimesEng), "Rebate "), c.english);
    }
}

TEST_F(TimesBodyTest, VatBasisOfTheNorwegianAndTheEnglishRates)
{
    // vats gives the VAT rates of the three lines in order, whose amounts before VAT are 8500,00,
    // 336,38 and 95,00; mva goes into the company's Text4. With 25, 0 and 25 the basis at 25 % is
    // 8500,00 + 95,00 = 8595,00 and at 0 % it is 336,38. A null row means that no VAT basis is
    // printed.
    struct Case { const char* mva; bool english; std::vector<const char*> vats; const char* row; };
    // The order of the extra rates depends on how many there are. Lines at 12, 8 and 25 give 12 %
    // before 8 %, but lines at 12, 8 and 15 give 8 %, 12 % and 15 %, after 25 % and 0 % at 0,00.
    const Case cases[] = {
        {"25", false, {"25", "25", "25"}, "3:Grl. mva sats: 25%:  kr 8931,38"},
        {"12", false, {"25", "25", "25"}, "3:Grl. mva sats: 25%:  kr 8931,38"},
        {"", false, {"0", "0", "0"}, "3:Grl. mva sats: %:  kr 8931,38"},
        {"25", false, {"0", "0", "0"}, "3:Grl. mva sats: 0%:  kr 8931,38"},
        {"25", false, {"25", "0", "25"}, "3:Grl. mva sats: 25%:  kr 8595,00|42:0%:  kr 336,38"},
        {"25", false, {"25", "12", "25"}, "3:Grl. mva sats: 25%:  kr 8595,00|42:0%:  kr 0,00|65:12%:  kr 336,38"},
        {"25", false, {"12", "8", "25"}, "3:Grl. mva sats: 25%:  kr 95,00|42:0%:  kr 0,00|65:12%:  kr 8500,00|89:8%:  kr 336,38"},
        {"25", false, {"12", "8", "15"},
         "3:Grl. mva sats: 25%:  kr 0,00|42:0%:  kr 0,00|65:8%:  kr 336,38|89:12%:  kr 8500,00|113:15%:  kr 95,00"},
        {"24", false, {"25", "25", "25"}, nullptr},
        {"25", true, {"25", "15", "25"}, "3:Vat. basis: 25%:  8595,00|42:0%:  0,00|65:15%:  336,38"},
        {"8", true, {"8", "8", "8"}, "3:Vat. basis: 8%:  8931,38"},
        {"12", true, {"12", "12", "12"}, "3:Vat. basis: 12%:  8931,38"},
        {"25", true, {"12", "25", "25"}, "3:Vat. basis: 25%:  431,38"},
        {"25", true, {"7", "8", "15"}, "3:Vat. basis: 25%:  0,00|42:0%:  0,00|65:8%:  336,38|89:7%:  8500,00|113:15%:  95,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mva) + " " + c.vats[0] + c.vats[1] + c.vats[2] + (c.english ? " en" : ""));
        company().Text4.setText(c.mva);
        for (std::size_t j = 0; j < 3; ++j)
            doc.lines[j].vat = c.vats[j];
        const auto& page = print(c.english ? FaktTimesEng : FaktTimes);
        std::string found;
        for (const std::string& row : rows(page))
            if (row.rfind(c.english ? "3:Vat. basis: " : "3:Grl. mva sats: ", 0) == 0)
                found = row;
        EXPECT_EQ(found, c.row ? c.row : "");
    }
    company().Text4.setText("25");
    for (std::size_t j = 0; j < 3; ++j)
        doc.lines[j].vat = "8";
    print(FaktTimes);
    // Read from the work fields, not the page: with the three lines at 8 % and Text4 at 25,
    // Label52 gets the whole 8931,38 and Label45, the basis at 25 %, gets 0,00.
    EXPECT_EQ(work.Label52, "8931,38");
    EXPECT_EQ(work.Label45, "0,00");
    // The bases are after the document rebate.
    for (std::size_t j = 0; j < 3; ++j)
        doc.lines[j].vat = "25";
    doc.rebate = "10";
    doc.rebateExVat = "893,14";
    doc.rebateIncVat = "1116,43";
    print(FaktTimesEng);
    // 8931,38 less the rebate of 893,14 is 8038,24.
    EXPECT_EQ(work.Label45, "8038,24");
}

TEST_F(TimesBodyTest, TotalsWithAndWithoutOreRounding)
{
    // label begins the VAT piece; on the Norwegian page it loses a full stop when rounding is off,
    // so each case names the one to look for. Of the values tried, Ja alone turns rounding on; J
    // and y do not. With rounding the total is 11164,23 - 0,23 = 11164,00, without it 11164,23.
    struct Case { const char* ore; bool english; const char* label; const char* row; };
    const Case cases[] = {
        {"Ja", false, "Mva. kr: ",
         "3:Mva. kr: |+2232,85|27:Totalt eks. mva.: |+8931,38|59:Totalt inkl. mva.: |+11164,23|93:Øreavrunding: |+-0,23|"
         "115:Totalt kr: |+11164,00"},
        {"Nei", false, "Mva kr: ", "50:Mva kr: |+2232,85|80:Totalt kr|105:8931,38|129:11164,23"},
        // Rounding is read as the recalculation reads it.
        {"J", false, "Mva kr: ", "50:Mva kr: |+2232,85|80:Totalt kr|105:8931,38|129:11164,23"},
        {"Ja", true, "VAT.: ",
         "3:VAT.: |+2232,85|27:Total ex. VAT.: |+8931,38|59:Total incl. VAT.: |+11164,23|93:Round off: |+-0,23|"
         "115:Totally: |+11164,00"},
        {"y", true, "VAT.: ", "50:VAT.: |+2232,85|80:Totally :|105:8931,38|129:11164,23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ore) + (c.english ? " en" : ""));
        company().Text27.setText(c.ore);
        const auto& page = print(c.english ? FaktTimesEng : FaktTimes);
        EXPECT_EQ(rowWith(page, c.label), c.row);
        EXPECT_EQ(run(page, c.label).font.size, 10);
        // A 3 point line, then the standard text at 12 points.
        EXPECT_EQ(gap(page, c.label, "Takk for handelen!"), lines({10, 3}));
        EXPECT_EQ(rowWith(page, "Takk for handelen!"), "5:Takk for handelen!");
    }
    doc.kind = "3";
    const auto& page = print(FaktTimes);
    EXPECT_EQ(rowWith(page, "Saken sendes til inkasso etter"), "5:Saken sendes til inkasso etter|+  |+2026-02-14");
    EXPECT_EQ(run(page, "Saken sendes til inkasso etter").color, forms::qbColor(4));
}

TEST_F(TimesBodyTest, GiroPartByLayoutNumber)
{
    const char* text = "Takk for handelen!";
    // The lists give the font sizes of the lines from one landmark to the next: standard text,
    // account, due date, invoice number, names; toAmount runs from the payee's town to the kronor.
    // Layouts 1 and 2 print the same rows and differ in one height above the account, 12 against 7
    // points. Layout 3 has its own columns. Layout 4 has no account, due date or amount, so those
    // lists are empty.
    struct Case {
        const char* skriver;
        std::vector<std::string> rows;
        std::vector<double> toAccount, toDue, toNumber, toNames, toAmount;
    };
    const std::vector<std::string> parties{"15:Kund AB|70:Nordlys Handel AS", "15:Kundvägen 1|70:Storgata 5",
                                           "15:Postboks 7", "15:123 45|+ |+Kundby|70:0155|+ |+Oslo"};
    auto rowsOf = [&parties](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), parties.begin(), parties.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Case cases[] = {
        {"1", rowsOf({"15:1234.56.78903|54:11164,00", "101:2026-02-14", "15:Faktura nr. 10001"},
                     {"53:11164|62:00|79:1234.56.78903"}),
         {12, 12, 12, 12}, {12, 12, 5}, {12}, {12, 12, 12, 4, 12, 12, 12}, {12, 12, 1, 12, 12, 12}},
        {"2", rowsOf({"15:1234.56.78903|54:11164,00", "101:2026-02-14", "15:Faktura nr. 10001"},
                     {"53:11164|62:00|79:1234.56.78903"}),
         {12, 12, 7, 12}, {12, 12, 5}, {12}, {12, 12, 12, 4, 12, 12, 12}, {12, 12, 1, 12, 12, 12}},
        {"3", rowsOf({"15:1234.56.78903|49:11164,00", "99:2026-02-14", "15:Faktura nr. 10001"},
                     {"52:11164|61:00|76:1234.56.78903"}),
         {12, 12, 9, 12}, {12, 12, 6}, {12}, {12, 12, 12, 11, 12, 12}, {12, 12, 2, 12, 12, 12}},
        {"4", rowsOf({"15:Faktura nr. 10001"}, {}), {}, {}, {12, 12, 12, 12}, {12, 12, 12, 12, 12}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skriver);
        company().Text18.setText(c.skriver);
        const auto& page = print(FaktTimes);
        std::vector<std::string> expected{"5:Takk for handelen!"};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(rowsFrom(page, text, expected.size()), expected);
        // Account, due date and names also stand in the head of the page, so they are looked up
        // below the standard text.
        auto y = [&page, text](const std::string& value) { return runBelow(page, text, value).y; };
        auto sum = [](const std::vector<double>& sizes) {
            double s = 0;
            for (double size : sizes)
                s += lineHeightOf("times new roman", size);
            return s;
        };
        const double start = run(page, text).y;
        if (!c.toAccount.empty()) {
            EXPECT_EQ(y("1234.56.78903") - start, sum(c.toAccount));
        }
        // Without an account or due date, as on layout 4, the invoice number is measured from the
        // standard text instead.
        double previous = c.toAccount.empty() ? start : y("1234.56.78903");
        if (!c.toDue.empty()) {
            EXPECT_EQ(y("2026-02-14") - previous, sum(c.toDue));
            previous = y("2026-02-14");
        }
        EXPECT_EQ(y("Faktura nr. 10001") - previous, sum(c.toNumber));
        EXPECT_EQ(y("Kund AB") - y("Faktura nr. 10001"), sum(c.toNames));
        if (!c.toAmount.empty())
            EXPECT_EQ(y("11164") - y("0155"), sum(c.toAmount));
        else
            EXPECT_EQ(page.findText("11164"), nullptr);
    }
}

TEST_F(TimesBodyTest, WhatLeavesTheGiroPartOut)
{
    // The two pages read different settings. The Norwegian one follows the document's giroVariant,
    // where Nei leaves the part out but nei does not; the English one follows the company's
    // Text19, where Nei, NO and n leave it out but an empty text and Nej do not. Kinds 4, 5, 9 and
    // 10 have no giro part on either page.
    struct Case { const char* kind; const char* utenGiro; const char* giro; bool norwegian; bool english; };
    const Case cases[] = {
        {"1", "", "Ja", true, true},       {"2", "Nei", "Ja", false, true}, {"3", "nei", "Nei", true, false},
        {"1", "", "NO", true, false},      {"1", "", "n", true, false},     {"1", "", "", true, true},
        {"1", "", "Nej", true, true},      {"", "", "Ja", true, true},      {"4", "", "Ja", false, false},
        {"5", "", "Ja", false, false},     {"9", "", "Ja", false, false},   {"10", "", "Ja", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.utenGiro + "/" + c.giro);
        doc.kind = c.kind;
        doc.giroVariant = c.utenGiro;
        company().Text19.setText(c.giro);
        // The invoice number line stands for the whole part. The head writes its number after
        // three blanks, so it is not mistaken for this line.
        EXPECT_EQ(print(FaktTimes).findText("Faktura nr. 10001") != nullptr, c.norwegian);
        EXPECT_EQ(print(FaktTimesEng).findText("Invoice no. 10001") != nullptr, c.english);
    }
}

TEST_F(TimesBodyTest, PayerAndPayeeWithoutSecondAddressLinesAndTheKronorColumn)
{
    doc.address2 = "";
    const auto& norwegian = print(FaktTimes);
    // Without second address lines the Norwegian page prints a row of blanks right after the
    // invoice number; the English page shows no such row, yet the amount below stands at the same
    // distance.
    EXPECT_EQ(rowsFrom(norwegian, "Faktura nr. 10001", 2).back(), "1:  ");
    const double norwegianHeight = runBelow(norwegian, "Faktura nr. 10001", "11164").y - run(norwegian, "Faktura nr. 10001").y;
    const auto& english = print(FaktTimesEng);
    EXPECT_EQ(rowsFrom(english, "Invoice no. 10001", 4),
              (std::vector<std::string>{"15:Invoice no. 10001", "15:Kund AB|70:Nordlys Handel AS",
                                        "15:Kundvägen 1|70:Storgata 5", "15:123 45|+ |+Kundby|70:0155|+ |+Oslo"}));
    EXPECT_EQ(runBelow(english, "Invoice no. 10001", "11164").y - run(english, "Invoice no. 10001").y, norwegianHeight);

    struct Case { const char* kronor; int first; int third; };
    // first is the column on layout 2, third the one on layout 3. A larger amount starts further
    // left, 99 at 57 and 100 at 56 on layout 2, while the öre stay at 62; -5 is placed like 99.
    const Case cases[] = {{"99", 57, 55},     {"100", 56, 54},     {"999", 56, 54},     {"1000", 54, 53},
                          {"99999", 53, 52},  {"100000", 52, 50},  {"1000000", 50, 49}, {"-5", 57, 55}};
    company().Text27.setText("Nei");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kronor);
        doc.toPayKronor = c.kronor;
        company().Text18.setText("2");
        EXPECT_EQ(rowWith(print(FaktTimes), "00"), std::to_string(c.first) + ":" + c.kronor + "|62:00|79:1234.56.78903");
        company().Text18.setText("3");
        EXPECT_EQ(rowWith(print(FaktTimesEng), "00"), std::to_string(c.third) + ":" + c.kronor + "|61:00|76:1234.56.78903");
    }
}

} // namespace
} // namespace zk::test
