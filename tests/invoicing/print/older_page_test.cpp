// The older Norwegian page, faktcanon and faktlaserjet: the whole page of an
// invoice, the kinds, the switches it reads and the two printers' spacing.
#include "invoicing/print/older_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::faktcanon;
using invoicing::faktlaserjet;

class OlderPageTest : public NorwegianPrintTest {};

// The expected amounts can be followed by hand. Ex VAT the lines are 8500,00 + 336,38 + 95,00 =
// 8931,38; VAT at 25 % is 2232,85 and the total 11164,23. The rounded line amounts including VAT
// add up to 11164,22, so the total is not their sum but ex VAT plus VAT. The giro part asks for
// whole kroner, 11164.
TEST_F(OlderPageTest, AnInvoiceOnTheCanonPage)
{
    const auto& page = print(faktcanon);
    // Rows are compared as a complete list from the top down, so an extra, missing or swapped row
    // fails too. Blank lines leave no entry here, which is why vertical spacing needs the separate
    // checks on y.
    EXPECT_EQ(rows(page), (std::vector<std::string>{
                              "54:FAKTURA",
                              "85:Nordlys Handel AS",
                              "15:Kund AB|85:Storgata 5",
                              "15:Kundvägen 1",
                              "15:Postboks 7|85:0155 Oslo",
                              "15:123 45 Kundby|85:Telefon  22 33 44 55",
                              "85:Telefax  22 33 44 56",
                              "9:Dato   2026-01-15|40:Deres ref.  Karl Kund|85:Org nr.  987 654 321",
                              "9:Faktura nr.   10001|40:Vår ref.  Anna Berg|85:Konto  1234.56.78903",
                              "9:Forfall  2026-02-14",
                              "5:Produkt:|68:Antall:|86:Pris/stk:|102:Totalt eks. moms:|122:Totalt inkl. moms",
                              "5:Konsulttimmar|70:10|88:850|105:8500,00|129:10625,00",
                              "5:Kabel 5 m|70:2,5|88:149,50|105:336,38|129:420,47",
                              "5:Frakt|70:1|88:95|105:95,00|129:118,75",
                              "50:Moms kr: |+2232,85|80:Totalt kr|105:8931,38|129:11164,23",
                              "5:Takk for handelen!",
                              "15:1234.56.78903|54:11164,00",
                              "101:2026-02-14",
                              "15:Faktura nr. 10001",
                              "15:Kund AB|70:Nordlys Handel AS",
                              "15:Kundvägen 1|70:Storgata 5",
                              "15:Postboks 7",
                              "15:123 45|+ |+Kundby|70:0155|+ |+Oslo",
                              "53:11164|62:00|79:1234.56.78903",
                          }));
    const printing::TextRun& title = run(page, "FAKTURA");
    EXPECT_EQ(title.font.name, "times new roman");
    EXPECT_EQ(title.font.size, 18);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.color, forms::qbColor(1));
    // The title stands below five empty 12 point lines, although its own font is 18 point.
    EXPECT_EQ(title.y, timesLines({12, 12, 12, 12, 12}));
    EXPECT_EQ(run(page, "Forfall  2026-02-14").color, forms::qbColor(4));
    EXPECT_FALSE(run(page, "Kund AB").font.bold);
    // Two straight light green rules, 20 twips under the heading and under
    // the last of the 18 rows, each ending the print position on its own
    // line: the totals follow the second rule's line.
    ASSERT_EQ(page.lines().size(), 2u);
    // Index 1 is the rule under the table; the size check before it must stop the test first, or
    // this would read past the end.
    const printing::LineDrawing& under = *page.lines()[1];
    EXPECT_FALSE(under.box);
    EXPECT_EQ(under.x2 - under.x1, printing::page_geometry::printableWidth(page.orientation)) << "12 100 twips, ending at the edge";
    EXPECT_EQ(under.color, forms::qbColor(10));
    EXPECT_EQ(gap(page, "Produkt:", "Moms kr: "), 40 + 21 * lineHeightOf("times new roman", 10));
}

// Distances are given as the font sizes of the lines stepped over and turned into heights by sum.
// The LaserJet page has, for example, a 5 point line where the Canon page has a fourth 12 point
// line above the title, and its giro columns lie one to five further left.
TEST_F(OlderPageTest, CanonAndLaserJetDifferInTheirSpacingAndColumns)
{
    struct Case { invoicing::PageLayout layout; std::vector<double> top; std::vector<std::string> giro; std::vector<double> toAccount, toDue, toNames, toAmount; };
    const Case cases[] = {
        {faktcanon, {12, 12, 12, 12, 12},
         {"15:1234.56.78903|54:11164,00", "101:2026-02-14", "53:11164|62:00|79:1234.56.78903"},
         {12, 12, 12, 12}, {12, 12, 5}, {12, 12, 12, 4, 12, 12, 12}, {12, 12, 1, 12, 12, 12}},
        {faktlaserjet, {12, 12, 12, 5, 12},
         {"15:1234.56.78903|49:11164,00", "99:2026-02-14", "52:11164|61:00|76:1234.56.78903"},
         {12, 9, 12, 12}, {12, 12, 6}, {12, 12, 12, 11, 12, 12}, {12, 12, 2, 12, 12, 12}},
    };
    auto sum = [](const std::vector<double>& sizes) {
        double s = 0;
        for (double size : sizes)
            s += lineHeightOf("times new roman", size);
        return s;
    };
    for (const Case& c : cases) {
        const auto& page = print(c.layout);
        const char* text = "Takk for handelen!";
        // Searching below the closing text matters for values printed twice: "Kund AB" stands in
        // the address at the top and again on the giro part, and the one wanted here is the lower.
        auto y = [&page, text](const std::string& value) { return runBelow(page, text, value).y; };
        EXPECT_EQ(run(page, "FAKTURA").y, sum(c.top));
        EXPECT_EQ(rowAt(page, y("1234.56.78903")), c.giro[0]);
        EXPECT_EQ(rowAt(page, y("2026-02-14")), c.giro[1]);
        EXPECT_EQ(rowAt(page, y("11164")), c.giro[2]);
        // Each distance starts from a nearby text instead of the top of the page, so a changed
        // line height in one stretch does not also fail the checks of the others.
        EXPECT_EQ(y("1234.56.78903") - run(page, text).y, sum(c.toAccount));
        EXPECT_EQ(y("2026-02-14") - y("1234.56.78903"), sum(c.toDue));
        EXPECT_EQ(y("Kund AB") - y("Faktura nr. 10001"), sum(c.toNames));
        // "0155" is a run of its own just on the giro part; the address at the top prints "0155
        // Oslo" as one text.
        EXPECT_EQ(y("11164") - y("0155"), sum(c.toAmount));
    }
}

// Null fields mean that nothing of that sort is printed. Kinds 6 and "" have no title, due line or
// closing text but do have the giro part, while 4 and 5 have the texts and no giro part.
TEST_F(OlderPageTest, TheKindChoosesTitleDueLineTextAndGiroPart)
{
    struct Case { const char* kind; const char* title; const char* due; const char* text; bool giro; };
    // The kind " 3" with its leading space still gives the collection notice, so the page reads
    // the kind more loosely than the status step of the dispatcher, where " 1" is not 1.
    const Case cases[] = {
        {"2", "PURRING", "9:Forfall  2026-02-14", "5:Vi minner om fakturaen.", true},
        {" 3", "INKASSOVARSEL", "9:Forfall  2026-02-14", "5:Saken sendes til inkasso etter|+  |+2026-02-14", true},
        {"4", "KVITTERING", "9:Forfall  Betalt", "5:Takk for handelen!", false},
        {"5", "FAKTURA", "9:Forfall  Betalt per oppkrav", "5:Takk for handelen!", false},
        {"6", nullptr, nullptr, nullptr, true},
        {"", nullptr, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        const auto& page = print(faktcanon);
        const std::vector<std::string> all = rows(page);
        if (c.title) {
            EXPECT_EQ(all.front(), std::string("54:") + c.title);
            EXPECT_EQ(run(page, c.title).color, forms::qbColor(c.kind == std::string(" 3") ? 4 : 1));
        } else {
            // Without a title the sender's name, otherwise the second row, becomes the first.
            EXPECT_EQ(all.front(), "85:Nordlys Handel AS");
        }
        EXPECT_EQ(std::count(all.begin(), all.end(), c.due ? c.due : "-"), c.due ? 1 : 0);
        // The collection text is printed in three runs, so its first run is searched for here, and
        // the whole row is compared below.
        EXPECT_EQ(page.findText("Takk for handelen!") != nullptr || page.findText("Vi minner om fakturaen.") ||
                      page.findText("Saken sendes til inkasso etter"),
                  c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(std::count(all.begin(), all.end(), c.text), 1);
        }
        // The single space after "nr." tells the giro part from the header, which prints "Faktura
        // nr.   10001" with three.
        EXPECT_EQ(page.findText("Faktura nr. 10001") != nullptr, c.giro);
    }
}

TEST_F(OlderPageTest, CustomerNumberRebateAndColours)
{
    // Four spellings switch the customer number on: "Ja", "ja", "J" and "j". "JA" and "ja " with a
    // trailing space do not, so the setting is neither trimmed nor compared without regard to
    // case.
    for (const char* knr : {"Ja", "ja", "J", "j", "JA", "Nei", "ja ", ""}) {
        SCOPED_TRACE(knr);
        company().Text5.setText(knr);
        const bool shown = std::string(knr) == "Ja" || std::string(knr) == "ja" || std::string(knr) == "J" ||
                           std::string(knr) == "j";
        EXPECT_EQ(rowWith(print(faktcanon), "Telefax  22 33 44 56"),
                  shown ? "40:Kundenr. 4711|85:Telefax  22 33 44 56" : "85:Telefax  22 33 44 56");
    }

    // A rebate line moves everything below it one 10 point line down.
    const double without = gap(print(faktcanon), "Frakt", "Moms kr: ");
    // The page prints these amounts as they are given and does not work them out from the
    // percentage: 893,14 is 10 % of 8931,38, yet it is expected unchanged for 2,5 and 0,5 as well.
    doc.rebateExVat = "893,14";
    doc.rebateIncVat = "1116,43";
    for (const char* rebate : {"10", "2,5", "0,5"}) {
        SCOPED_TRACE(rebate);
        doc.rebate = rebate;
        const auto& page = print(faktcanon);
        EXPECT_EQ(rowWith(page, "Rabatt kr"),
                  std::string("15:Rabatt |+") + rebate + "|+ %|80:Rabatt kr|105:893,14|129:1116,43");
        EXPECT_EQ(gap(page, "Frakt", "Moms kr: "), without + lineHeightOf("times new roman", 10));
    }
    // The amounts are still filled in here, so it is the percentage that decides: zero, empty or
    // negative gives no rebate line.
    for (const char* rebate : {"0", "", "-5"}) {
        doc.rebate = rebate;
        EXPECT_EQ(print(faktcanon).findText("Rabatt kr"), nullptr);
    }

    company().Text6.setText("1");
    // Kind 3 normally has its title in colour 4, and the rules are colour 10, so the black
    // expected below can come only from the setting.
    doc.kind = "3";
    const auto& page = print(faktcanon);
    for (const printing::TextRun* text : page.texts())
        EXPECT_EQ(text->color, forms::kBlack) << text->text;
    for (const printing::LineDrawing* rule : page.lines())
        EXPECT_EQ(rule->color, forms::kBlack);
}

} // namespace
} // namespace zk::test
