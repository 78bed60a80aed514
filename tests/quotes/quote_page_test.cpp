// The quote pages on the printer's display list: the Swedish page block by
// block with the settings that choose its texts and columns, the line
// slots' columns, the totals, a line that cannot be read, and the
// Norwegian page's differences.
#include "invoicing/print/print_fixture.h"
#include "invoicing/print/sample_documents.h"
#include "quotes/quote_page.h"

namespace zk::test {
namespace {

using quotes::TilbudArial;
using quotes::TilbudArialSE;

// A recalculated quote of three lines (prices excluding VAT, öre rounding
// off) to a customer without a second address line or delivery address.
invoicing::DocumentTexts sampleQuote()
{
    // The sums are entered as finished texts and have to fit each other: 2 times 100 less 10
    // percent is 180,00, and 225,00 with 25 percent VAT. 2,5 times 149,50 is 373,75, and 467,19
    // with VAT. Together they make 553,75 without VAT and, with 138,44 in VAT, 692,19. Change one
    // line and the totals below must follow.
    invoicing::DocumentTexts d;
    d.kind = "10";
    d.number = "10003";
    sampleCustomer(d);
    d.date = "2026-03-10";
    d.dueDate = "2026-04-10";
    // A single blank, not an empty text, and it still counts as no delivery date.
    d.deliveryDate = " ";
    d.lines[0] = {"Konsult", "2", "100", "10", "25", "180,00", "225,00"};
    d.lines[1] = {"Kabel 5 m", "2,5", "149,50", "0", "25", "373,75", "467,19"};
    // A line with a text and no numbers, which must print as a plain heading row.
    d.lines[2] = invoicing::DocumentLine{};
    d.lines[2].text = "Rubrik";
    d.vat = "138,44";
    d.totalExVat = "553,75";
    d.totalIncVat = "692,19";
    d.toPayKronor = "692";
    return d;
}

// Prints one sample document through a page function and reads the result back as rows. In a row
// each piece is written as position:text, the pieces are parted by "|", and "+" marks a piece that
// follows straight on the one before. Tests change doc or the company settings and print again.
// The fixture is built anew for each test, so such changes do not reach the next one, but within a
// test they stay until they are set back.
class QuotePageTest : public PrintTest {
protected:
    QuotePageTest()
    {
        doc = sampleQuote();
        // The delivered company: layout 1, colour, F-tax, e-mail instead of
        // telefax, no customer numbers; prices excluding VAT.
        company().Text18.setText("1");
    }
    std::string row(const printing::Page& page, const std::string& text) { return rowWith(page, text); }
};

TEST_F(QuotePageTest, TheSwedishPageFromTitleToQuoteText)
{
    const printing::Page& page = print(TilbudArialSE);
    // The whole page in order, so an extra, missing or moved row fails the comparison. The
    // quantity 2,5 prints as 2,50 and the whole number 2 without decimals. The rebate "0" on the
    // second line leaves its column empty. With prices excluding VAT, the total without VAT is the
    // one printed.
    const std::vector<std::string> expected = {
        "5:OFFERT",
        "8:Ditt Företag AB",
        "8:Storgatan 12",
        "8:111 22 Stockholm|70:Kund AB",
        "70:Kundvägen 1",
        "70:123 45 Kundby",
        "9:Email|20:info@dittforetag.se",
        "9:Telefon|20:08-123 456 70",
        "9:Org nr.|20:556677-8899|45:Er ref.|55:Karl Kund|91:Datum|109:2026-03-10",
        "9:Godkänd för F-Skatt|45:Vår ref.|55:Anna Berg|91:Offert nr.|109:10003",
        "9:Bankgiro|20:123-4567|91:Giltig till|109:2026-04-10",
        "3:Produkt / Tjänst|64:Antal|75:Enhetspris|90:Rabatt %|102:Totalt exkl. moms|122:Totalt inkl. moms",
        "3:Konsult|67:2|80:100|93:10|106:180,00|126:225,00",
        "3:Kabel 5 m|64:2,50|77:149,50|106:373,75|126:467,19",
        "3:Rubrik",
        "83:Totalt exkl. moms kr |104:553,75",
        "3:Offerten gäller i 30 dagar från offertdatum.",
    };
    EXPECT_EQ(rows(page), expected);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(clashes(page).empty()) << clashes(page).front();
    EXPECT_EQ(run(page, "OFFERT").color, forms::qbColor(1));
    EXPECT_EQ(run(page, "OFFERT").font.size, 18);
    EXPECT_EQ(run(page, "Konsult").font.size, 9);
    EXPECT_EQ(run(page, "553,75").font.bold, true);
    // Asserted rather than expected, because the checks below index into the list.
    ASSERT_EQ(page.lines().size(), 2u);
    EXPECT_EQ(page.lines()[0]->color, forms::qbColor(10));
    EXPECT_TRUE(page.lines()[0]->box);
    EXPECT_DOUBLE_EQ(page.lines()[0]->x2 - page.lines()[0]->x1, printing::page_geometry::printableWidth(page.orientation));
    EXPECT_EQ(sink->documents.size(), 1u) << "one document per copy";

    // Printing black only.
    company().Text6.setText("1");
    const printing::Page& black = print(TilbudArialSE);
    // Setting Text6 to "1" must turn both the title and the frame black; the frame has a colour of
    // its own, so it is checked separately.
    EXPECT_EQ(run(black, "OFFERT").color, forms::kBlack);
    EXPECT_EQ(black.lines()[0]->color, forms::kBlack);
}

TEST_F(QuotePageTest, TheLayoutNumberChoosesTheTitleAndEnglishNeedsExactlyJa)
{
    const struct {
        const char* layout;
        const char* eng;
        const char* title;   // "" for none
        // Layout 1 and 2 give a title, 3 and an empty number give none. The date heading shows the
        // language also where there is no title to show it.
        const char* date;
    } cases[] = {
        {"1", "Nei", "OFFERT", "Datum"}, {"2", "ja", "OFFERT", "Datum"}, {"2", "Ja", "QUOTATION", "Date"},
        {"3", "Nei", "", "Datum"},       {"", "Nei", "", "Datum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "/" + c.eng);
        company().Text18.setText(c.layout);
        company().Text28.setText(c.eng);
        const printing::Page& page = print(TilbudArialSE);
        // Without a title the company name becomes the first row, which proves that nothing was
        // printed above it.
        EXPECT_EQ(rows(page).front(), *c.title ? std::string("5:") + c.title : "8:Ditt Företag AB");
        EXPECT_NE(page.findText(c.date), nullptr);
    }
}

TEST_F(QuotePageTest, TheContactLinesFollowTheEmailAndCustomerNumberSettings)
{
    const struct {
        const char* emfa;
        const char* knr;
        const char* email;
        std::string first, second;
    } cases[] = {
        {"Ja", "Nei", "kontor@foretag24tecken.se", "9:kontor@foretag24tecken.se", "9:Telefon|20:08-123 456 70"},
        {"j", "Ja", "info@dittforetag.se", "9:Email|20:info@dittforetag.se",
         "9:Telefon|20:08-123 456 70|45:Kund nr.|55:4711"},
        {"Nei", "Ja", "info@dittforetag.se", "9:Telefon|20:08-123 456 70",
         "9:Telefax|20:08-123 456 79|45:Kund nr.|55:4711"},
        {"Nei", "Nei", "info@dittforetag.se", "9:Telefon|20:08-123 456 70", "9:Telefax|20:08-123 456 79"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.emfa) + "/" + c.knr);
        company().Text32.setText(c.emfa);
        company().Text5.setText(c.knr);
        company().Text31.setText(c.email);
        const auto all = rows(print(TilbudArialSE));
        // The customer's town is the last row before the contact lines, so the two rows after it
        // are the ones to compare.
        const auto at = std::find_if(all.begin(), all.end(), [](const std::string& r) { return r.starts_with("70:123 45"); });
        ASSERT_LT(std::distance(at, all.end()), static_cast<long>(all.size()));
        EXPECT_EQ(*(at + 1), c.first);
        EXPECT_EQ(*(at + 2), c.second);
    }
    // 24 characters still take the label.
    company().Text32.setText("Ja");
    company().Text31.setText("kontor@foretag2tecken.se");
    // One character shorter than in the table above, which puts the limit between 24 and 25.
    EXPECT_EQ(row(print(TilbudArialSE), "kontor@foretag2tecken.se"), "9:Email|20:kontor@foretag2tecken.se");
}

TEST_F(QuotePageTest, TheDeliveryAddressNeedsATownAndTheDeliveryDateMoreThanABlank)
{
    doc.deliveryAddress = "Lagret 1";
    doc.deliveryTown = " ";
    doc.deliveryDate = " ";
    // The address "Lagret 1" is filled in, yet the whole block is left out, because the town
    // decides.
    const printing::Page& blank = print(TilbudArialSE);
    EXPECT_EQ(blank.findText("Leveransadr."), nullptr) << "a town of blanks is no town";
    EXPECT_EQ(blank.findText("Leveransdatum "), nullptr);

    doc.deliveryAddress = "";
    doc.deliveryPostCode = "";
    doc.deliveryTown = "Lagerby";
    doc.deliveryDate = "2026-04-01";
    doc.dueDate = "";
    const printing::Page& page = print(TilbudArialSE);
    // The heading shares its row with the company's town and the customer's name, so the delivery
    // address adds no rows to the page.
    EXPECT_EQ(row(page, "Leveransadr."), "8:111 22 Stockholm|40:Leveransadr.|70:Kund AB");
    // The blank before the town is the one that parts it from the post code, and it stays when the
    // post code is empty.
    EXPECT_EQ(row(page, " Lagerby"), "40: Lagerby|70:123 45 Kundby");
    EXPECT_EQ(row(page, "Leveransdatum "), "9:Bankgiro|20:123-4567|45:Leveransdatum |+2026-04-01");
    // An empty last date takes its heading away with it, so no label is left without a value.
    EXPECT_EQ(page.findText("Giltig till"), nullptr);

    // Without F-tax and without either date the line is empty.
    company().Text38.setText("Nei");
    doc.deliveryDate = " ";
    const auto all = rows(print(TilbudArialSE));
    const auto number = std::find_if(all.begin(), all.end(), [](const std::string& r) { return r.starts_with("9:Bankgiro"); });
    ASSERT_NE(number, all.end());
    // The bank number moves up into the row that the F-tax note held, beside the reference and the
    // quote number. The row after it is then the column headings, with no empty row between.
    EXPECT_EQ(*number, "9:Bankgiro|20:123-4567|45:Vår ref.|55:Anna Berg|91:Offert nr.|109:10003");
    EXPECT_TRUE((number + 1)->starts_with("3:Produkt")) << *(number + 1);
}

TEST_F(QuotePageTest, NumbersStandRightAlignedByTheirDigits)
{
    const struct {
        const char* quantity;
        const char* price;
        const char* rebate;
        const char* sum;
        std::string printed;
    } cases[] = {
        {"5", "1250", "0", "6250,00", "3:Vara|67:5|79:1250|105:6250,00|125:6250,00"},
        {"12", "1250,50", "2,5", "14631,00", "3:Vara|66:12|76:1250,50|91:2,50|104:14631,00|124:14631,00"},
        {"-3", "9", "10", "-27,00", "3:Vara|66:-3|82:9|93:10|106:-27,00|126:-27,00"},
        {"-2,5", "9", "-5", "-23,63", "3:Vara|63:-2,50|82:9|93:-5|106:-23,63|126:-23,63"},
        {"1000000", "0,5", "100", "0,00", "3:Vara|61:1000000|79:0,50|92:100|108:0,00|128:0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        // The page prints the sums it is given and works out none: -3 times 9 less 10 percent
        // would be -24,30, but the -27,00 passed in is what has to appear.
        doc.lines[0] = {"Vara", c.quantity, c.price, c.rebate, "0", c.sum, c.sum};
        EXPECT_EQ(row(print(TilbudArialSE), "Vara"), c.printed);
    }
}

TEST_F(QuotePageTest, TheRebateHeadingAndRowFollowTheRebates)
{
    // Rebates of 5 and -5 add up to nothing: no heading, but both print.
    doc.lines[0].percent = "5";
    doc.lines[1].percent = "-5";
    const printing::Page& even = print(TilbudArialSE);
    EXPECT_EQ(even.findText("Rabatt %"), nullptr);
    // The row looks at its own percent while the heading looks at all of them together. The sums
    // stay as in the sample, since a changed percent is not recalculated here.
    EXPECT_EQ(row(even, "Konsult"), "3:Konsult|67:2|80:100|94:5|106:180,00|126:225,00");
    EXPECT_EQ(row(even, "Kabel 5 m"), "3:Kabel 5 m|64:2,50|77:149,50|93:-5|106:373,75|126:467,19");

    // A rebate on the whole quote, also below one percent.
    for (const char* percent : {"10", "0,5"}) {
        SCOPED_TRACE(percent);
        // This percent prints as it was written, "0,5" and not "0,50", because it is part of a
        // running text and not of a column.
        doc.rebate = percent;
        doc.rebateExVat = "55,38";
        doc.rebateIncVat = "1069,22";
        // The amounts are stored without a sign and get their minus on the page. The eight
        // characters of "-1069,22" start at 124, two steps left of where a six-character amount
        // would.
        EXPECT_EQ(row(print(TilbudArialSE), "Rabatt kr"),
                  std::string("3:Rabatt |+") + percent + "|+ %|75:Rabatt kr|106:-55,38|124:-1069,22");
    }
    // The rebate amounts are still filled in, so it is the percent of "0" alone that removes the
    // row.
    doc.rebate = "0";
    EXPECT_EQ(print(TilbudArialSE).findText("Rabatt kr"), nullptr);
}

TEST_F(QuotePageTest, TheTotalsStandByTheSizeOfTheTotalAndArePrintedExactly)
{
    company().Text8.setText("Ja");   // prices including VAT: the total including VAT is printed
    const struct {
        const char* total;
        const char* kronor;
        const char* rounding;   // Label44: empty when öre rounding is off
        std::string printed;
    } cases[] = {
        // A label that would run into its amount starts further left.
        {"999,50", "999", "", "82:Totalt (inkl. moms) kr |104:999,50"},
        {"1000,00", "1000", "", "81:Totalt (inkl. moms) kr |103:1\u00A0000,00"},
        {"1234,56", "1234", "", "81:Totalt (inkl. moms) kr |103:1\u00A0234,56"},
        {"1234,56", "1235", "0,44", "81:Totalt (inkl. moms) kr |103:1\u00A0235,00"},
        {"10000,00", "10000", "", "80:Totalt (inkl. moms) kr |102:10\u00A0000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        doc.totalIncVat = c.total;
        doc.toPayKronor = c.kronor;
        doc.roundingWhenOn = c.rounding;
        const printing::Page& page = print(TilbudArialSE);
        EXPECT_EQ(row(page, "Totalt (inkl. moms) kr "), c.printed);
        // Checked for each size of amount, because the label and the figure come closer as the
        // total grows.
        EXPECT_TRUE(clashes(page).empty());
    }
    company().Text8.setText("Nei");
    // With prices excluding VAT this total disappears altogether, label included.
    EXPECT_EQ(print(TilbudArialSE).findText("Totalt (inkl. moms) kr "), nullptr);
}

TEST_F(QuotePageTest, ALineThatCannotBeReadIsLeftOutAndTheQuoteStillPrinted)
{
    doc.lines[1].price = "tre";   // a unit price that is no number
    const printing::Page& page = print(TilbudArialSE);
    EXPECT_EQ(page.findText("Kabel 5 m"), nullptr);
    EXPECT_NE(page.findText("553,75"), nullptr) << "the totals and the foot are printed";
    EXPECT_NE(page.findText("Offerten gäller i 30 dagar från offertdatum."), nullptr);
    // The skipped line is named by its number counted from 1 and its text, so index 1 becomes "rad
    // 2".
    EXPECT_EQ(result.skipped, std::vector<std::string>{"rad 2 (Kabel 5 m)"});

    // Totals that are no amounts fail the copy, which is discarded.
    doc.totalExVat = "";
    // Called directly, since a failed copy leaves no page to hand back. Unlike a bad line, a bad
    // total cannot be skipped.
    result = invoicing::printCopy(app, doc, work, TilbudArialSE);
    EXPECT_EQ(result.outcome, invoicing::PrintOutcome::Failed);
    // Still the single document from the first print, so the failed copy left nothing on the
    // printer.
    EXPECT_EQ(sink->documents.size(), 1u);
}

TEST_F(QuotePageTest, TheNorwegianPageMirrorsTheHeadAndPrintsItsOwnTotals)
{
    company().Text18.setText("3");   // the title is printed whatever the layout number
    company().Text8.setText("Ja");
    company().Text5.setText("Ja");
    company().Text32.setText("Nei");
    doc.totalIncVat = "999,50";
    // On the Swedish page a rounding like this would print 1000,00. The Norwegian page leaves it
    // out of account and prints the 999,50 as it stands.
    doc.roundingWhenOn = "0,50";
    doc.toPayKronor = "1000";
    const printing::Page& page = print(TilbudArial);
    // The company stands to the right and the customer to the left, the reverse of the Swedish
    // page. Both totals are printed, one under the other. The register name follows below the
    // organisation number, and the account moves down beside the last valid date.
    const std::vector<std::string> expected = {
        "45:PRISTILBUD",
        "78:Ditt Företag AB",
        "78:Storgatan 12",
        "9:Kund AB|78:111 22 Stockholm",
        "9:Kundvägen 1",
        "9:123 45 Kundby",
        "86:Telefon|95:08-123 456 70",
        "40:Kunde nr.|51:4711|86:Telefaks|95:08-123 456 79",
        "9:Dato|22:2026-03-10|40:Deres ref.|51:Karl Kund|86:Org nr.|95:556677-8899",
        "9:Tilbudsnr.|22:10003|40:Vår ref.|51:Anna Berg|95:Foretaksregisteret",
        "9:Gyldig til |22:2026-04-10|86:Konto|95:123-4567",
        "3:Produkt / Tjeneste|63:Antall|75:Enhetspris|90:Rabatt %|102:Totalt eks. mva|122:Totalt inkl. mva",
        "3:Konsult|67:2|80:100|93:10|106:180,00|126:225,00",
        "3:Kabel 5 m|64:2,50|77:149,50|106:373,75|126:467,19",
        "3:Rubrik",
        "83:Totalt (eks. mva) kr |104:553,75",
        "83:Totalt (inkl. mva) kr |104:999,50",
        "3:Offerten gäller i 30 dagar från offertdatum.",
    };
    EXPECT_EQ(rows(page), expected);
    EXPECT_TRUE(clashes(page).empty());

    // English texts, with the customer number further right.
    company().Text28.setText("Ja");
    const printing::Page& english = print(TilbudArial);
    // The value moves from 51 to 55 because the English label is longer. The other columns keep
    // their places.
    EXPECT_EQ(row(english, "Customer nr."), "40:Customer nr.|55:4711|86:Telefax|95:08-123 456 79");
    EXPECT_EQ(row(english, "QUOTATION"), "45:QUOTATION");
    // The register name is not translated, so it has to be found on the English page as well.
    EXPECT_NE(english.findText("Foretaksregisteret"), nullptr);
}

TEST_F(QuotePageTest, TheHeadOfficeBlockStandsAtTheTopRightWhenAskedFor)
{
    company().Text37.setText("Huvudkontoret AS");
    // An empty middle line leaves no row behind: the address follows the name directly.
    company().Text36.setText("");
    company().Text35.setText("Postboks 1");
    // This setting is read more freely than the one for English, which needs exactly "Ja".
    for (const char* answer : {"JA", "j", "Ja"}) {
        SCOPED_TRACE(answer);
        company().Text39.setText(answer);
        const printing::Page& page = print(TilbudArial);
        const std::vector<std::string> top = {"140:Hovedkontor:", "140:Huvudkontoret AS", "140:Postboks 1",
                                              "45:PRISTILBUD"};
        const auto all = rows(page);
        // Only the first four rows are compared, as the rest of the page is covered by the test
        // above.
        EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 4), top);
        EXPECT_EQ(run(page, "Hovedkontor:").font.size, 7);
        EXPECT_LT(run(page, "Hovedkontor:").y, run(page, "PRISTILBUD").y);
    }
    company().Text39.setText("Nei");
    const printing::Page& without = print(TilbudArial);
    EXPECT_EQ(without.findText("Hovedkontor:"), nullptr);
    // Without the block the title stands where the four empty lines end, as
    // on the Swedish page.
    const double withoutBlock = run(without, "PRISTILBUD").y;
    EXPECT_DOUBLE_EQ(withoutBlock, run(print(TilbudArialSE), "OFFERT").y);
}

TEST_F(QuotePageTest, TheNorwegianRebateBlockKeepsItsThreeLines)
{
    // The height of the total without a rebate, taken before the document is changed.
    const double plain = run(print(TilbudArial), "553,75").y;
    doc.rebate = "10";
    doc.rebateExVat = "55,38";
    doc.rebateIncVat = "69,22";
    const printing::Page& page = print(TilbudArial);
    // 55,38 and 69,22 are 10 percent of 553,75 and 692,19, rounded to öre. The row has the same
    // shape as on the Swedish page.
    EXPECT_EQ(row(page, "Rabatt kr"), "3:Rabatt |+10|+ %|75:Rabatt kr|106:-55,38|126:-69,22");
    EXPECT_DOUBLE_EQ(run(page, "553,75").y, plain) << "the rebate row takes the place of an empty line";
}

} // namespace
} // namespace zk::test
