// The foot of the Arial page: payment information, the document's text
// line, the footer line and the giro payment form.
#include "invoicing/print/arial_page.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArialSEm;
using invoicing::FaktArialSEo;

// Checks the lower part of the page by printing it for different kinds, layouts and languages and
// comparing whole rows. Layout 1 gives invoices and reminders payment rows, and on FaktArialSEm a
// footer as well; layouts 2 and 3 give them the giro form, captioned or for filling in according
// to giroVariant. rowsFrom cuts out a run of rows starting at a known text, and lastRun reaches
// texts that also occur higher up. Amounts in the payment rows carry this no-break space between
// thousands, while those of the giro form have no separator.
const std::string nbsp = "\u00A0";

class ArialPaymentTest : public PrintTest {
protected:
    // Runs before each test of the fixture. The two accounts differ, so a row shows which one was
    // chosen.
    ArialPaymentTest()
    {
        company().Text9.setText("BG-1");
        company().Text46.setText("PG-2");
        // Turns rounding to whole kronor on: the sample invoice is then paid with 11164,00, and
        // with Nei it would be 11164,23.
        company().Text27.setText("Ja");
        // Differs from the sample's own due date, 2026-02-14, so a row shows whether the original
        // or the new date was used.
        doc.newDueDate = "2026-03-15";
    }
    // The rows from the one holding text on, count of them.
    std::vector<std::string> rowsFrom(const printing::Page& page, const std::string& text, int count)
    {
        auto all = rows(page);
        // rowWith delivers the full row text, which is then looked up among the rows to get a
        // position to count from.
        auto first = std::find(all.begin(), all.end(), rowWith(page, text));
        if (first == all.end())
            return {};
        return {first, std::min(first + count, all.end())};
    }
};

TEST_F(ArialPaymentTest, StandardLayoutPaymentInformationOfInvoicesAndReminders)
{
    company().Text18.setText("1");
    struct Case { const char* kind; const char* res8; const char* eng; bool holePunch; std::vector<std::string> rows; };
    const std::string amount = "11" + nbsp + "164,00";
    // Ja in res8 picks Bankgiro, Nei picks Plusgiro. An invoice shows its own due date; a reminder
    // shows the new one with the original beside it. The hole punch page stands six columns
    // further right, 9 and 44 against 3 and 38. The English case has no account row, hence three
    // rows instead of four.
    const Case cases[] = {
        {"1", "Ja", "Nei", false,
         {"3:Betalningsinformation", "3:Vänligen betala till Bankgiro |38:BG-1", "3:Förfallodag |38:2026-02-14",
          "3:Belopp att betala kr |38:" + amount}},
        {"2", "Nei", "Nei", true,
         {"9:Betalningsinformation", "9:Vänligen betala till Plusgiro |44:PG-2",
          "9:Förfallodag|44:2026-03-15|62:Ursprunglig förfallodag |+2026-02-14", "9:Belopp att betala kr |44:" + amount}},
        {"3", "Ja", "Ja", false,
         {"3:Payment information", "3:Due date|38:2026-03-15|55:Original due date |+2026-02-14",
          "3:Please pay |38:" + amount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.res8 + " " + c.eng);
        doc.kind = c.kind;
        company().Text47.setText(c.res8);
        company().Text28.setText(c.eng);
        company().Text6.setText("1");
        // Both arms are wrapped in PageLayout to give the conditional expression a single type.
        const auto& page = print(c.holePunch ? invoicing::PageLayout(FaktArialSEm) : invoicing::PageLayout(FaktArialSEo));
        const std::string heading = c.eng == std::string("Ja") ? "Payment information" : "Betalningsinformation";
        EXPECT_EQ(rowsFrom(page, heading, static_cast<int>(c.rows.size())), c.rows);
        // Blue and bold whatever the colour switch says.
        EXPECT_EQ(run(page, heading).color, forms::qbColor(1));
        EXPECT_TRUE(run(page, heading).font.bold);
    }
}

TEST_F(ArialPaymentTest, OtherKindsGetNoPaymentRowsAndNoFootOfTheirOwn)
{
    company().Text18.setText("1");
    // FaktArialSEm with layout 1 is the pairing that gives an invoice both payment rows and a
    // footer, so their absence here comes from the kind alone.
    for (const char* kind : {"4", "5", "6", "9", "10"}) {
        SCOPED_TRACE(kind);
        doc.kind = kind;
        const auto& page = print(FaktArialSEm);
        EXPECT_EQ(page.findText("Betalningsinformation"), nullptr);
        EXPECT_EQ(page.lines().size(), 2u);   // the two bars, no footer rule
        EXPECT_EQ(page.findText(" // Telefon: "), nullptr);
    }
}

TEST_F(ArialPaymentTest, DocumentTextLineOfEachKind)
{
    auto& co = company();
    co.Text17.setText("ftext");
    co.Text29.setText("engtext");
    co.Text16.setText("ptext");
    co.Text15.setText("itext");
    co.Text23.setText("ttext");
    co.Text24.setText("otext");
    co.Text25.setText("patext");
    co.Text22.setText("ktext");
    co.Text18.setText("2");
    // Colour must be on here, or the red lines of kinds 2 and 3 would print black like the rest.
    co.Text6.setText("2");
    struct Case { const char* kind; const char* eng; const char* row; forms::Color colour; };
    // Kinds 1 and 5 take the Swedish invoice text, and kind 4 in English takes the English one.
    // Kinds 2, 9 and 10 keep their own text on an English page. Kind 3 adds the new due date after
    // two blanks.
    const Case cases[] = {
        {"1", "Nei", "3:ftext", forms::kBlack},  {"4", "Ja", "3:engtext", forms::kBlack},
        {"5", "Nei", "3:ftext", forms::kBlack},  {"2", "Ja", "3:ptext", forms::qbColor(4)},
        {"3", "Nei", "3:itext|+  |+2026-03-15", forms::qbColor(4)},
        {"10", "Ja", "3:ttext", forms::kBlack},  {"6", "Nei", "3:otext", forms::kBlack},
        {"8", "Nei", "3:patext", forms::kBlack}, {"9", "Ja", "3:ktext", forms::kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        co.Text28.setText(c.eng);
        const auto& page = print(FaktArialSEo);
        // Cuts the first piece out of the expected row: in "3:itext|+  |+2026-03-15" the bar is at
        // 7, so five characters from position 2 give itext. A row without a bar makes the count
        // huge, and substr then stops at the end of the string. The column must have a single
        // digit.
        const std::string first = std::string(c.row).substr(2, std::string(c.row).find('|') - 2);
        EXPECT_EQ(rowWith(page, first), c.row);
        EXPECT_EQ(run(page, first).color, c.colour);
    }
    // A work order prints no text line, although the texts are still filled in.
    doc.kind = "7";
    const auto& page = print(FaktArialSEo);
    for (const char* text : {"ftext", "ptext", "patext", "otext"})
        EXPECT_EQ(page.findText(text), nullptr);
}

TEST_F(ArialPaymentTest, HolePunchStandardPageEndsWithTheFooterLine)
{
    company().Text18.setText("1");
    company().Text14.setText("Firma");
    company().Text3.setText("08-1");
    company().Text31.setText("a@b.se");
    struct Case { const char* phone; const char* email; const char* eng; const char* row; };
    // Phone and email bring their own separator and caption, so leaving one out leaves no stray
    // slashes behind. A phone of one blank counts as empty.
    const Case cases[] = {
        {"08-1", "a@b.se", "Nei", "11:Firma|+ // Telefon: |+08-1|+ // Email: |+a@b.se"},
        {"08-1", "", "Ja", "11:Firma|+ // Phone: |+08-1"},
        {"", "a@b.se", "Nei", "11:Firma|+ // Email: |+a@b.se"},
        {" ", "", "Nei", "11:Firma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        company().Text3.setText(c.phone);
        company().Text31.setText(c.email);
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArialSEm);
        EXPECT_EQ(rows(page).back(), c.row);
        // The company name also stands in the address block at the top, so the last occurrence is
        // the one in the footer.
        const printing::TextRun& footer = lastRun(page, "Firma");
        EXPECT_EQ(footer.font.size, 8);
        EXPECT_TRUE(footer.font.bold);
        EXPECT_TRUE(footer.font.italic);
        EXPECT_EQ(footer.color, forms::qbColor(1));
        // The footer rule is the last line drawn, after the two bars of the page.
        const printing::LineDrawing& rule = *page.lines().back();
        EXPECT_DOUBLE_EQ(rule.x1, 720);
        EXPECT_DOUBLE_EQ(rule.x2, 720 + 10450);
        EXPECT_DOUBLE_EQ(rule.y2 - rule.y1, 6);
    }
}

TEST_F(ArialPaymentTest, FooterNeedsTheExactLayoutTextAndACompanyName)
{
    // With a blank in front, the layout still counts as 1 for the payment rows but not for the
    // footer, which compares the text as it stands.
    company().Text18.setText(" 1");
    const auto& page = print(FaktArialSEm);
    EXPECT_NE(page.findText("Betalningsinformation"), nullptr);
    EXPECT_EQ(page.lines().size(), 2u);

    company().Text18.setText("1");
    company().Text14.setText("");
    const auto& unnamed = print(FaktArialSEm);
    // Two bars and the footer rule: without a company name the rule is still drawn, but no text
    // follows it.
    EXPECT_EQ(unnamed.lines().size(), 3u);
    EXPECT_EQ(unnamed.findText(" // Telefon: "), nullptr);

    // The same settings on the other page give no footer rule, so the footer belongs to
    // FaktArialSEm.
    const auto& fullWidth = print(FaktArialSEo);
    EXPECT_EQ(fullWidth.lines().size(), 2u);
}

TEST_F(ArialPaymentTest, GiroFormCaptionedVariant)
{
    company().Text18.setText("2");
    company().Text5.setText("Ja");
    doc.giroVariant = "Nei";
    struct Case { const char* kind; const char* res8; const char* eng; std::vector<std::string> rows; };
    // Kinds 2 and 3 print the new due date instead of the original one. The last row names the
    // chosen account in Swedish; in English it ends after the amount.
    const Case cases[] = {
        {"1", "Ja", "Nei",
         {"15:Faktura nr. |+10001", "15:Kund nr.   l  |+4711", "15:Förfallodag |+2026-02-14",
          "15:Betalare:|68:Mottagare:", "15:Kund AB|68:Ditt Företag AB", "15:Kundvägen 1|68:Storgatan 12",
          "15:123 45|+ |+Kundby|68:111 22|+ |+Stockholm", "15:Att betala kr|28:11164,00|68:Till Bankgiro|82:BG-1"}},
        {"2", "Nei", "Nei",
         {"15:Faktura nr. |+10001", "15:Kund nr.   l  |+4711", "15:Förfallodag |+2026-03-15",
          "15:Betalare:|68:Mottagare:", "15:Kund AB|68:Ditt Företag AB", "15:Kundvägen 1|68:Storgatan 12",
          "15:123 45|+ |+Kundby|68:111 22|+ |+Stockholm", "15:Att betala kr|28:11164,00|68:Till Plusgiro|82:PG-2"}},
        {"3", "Nei", "Ja",
         {"15:Invoice nr. |+10001", "15:Customer nr. |+4711", "15:Due date |+2026-03-15", "15:Payer:|68:Payee:",
          "15:Kund AB|68:Ditt Företag AB", "15:Kundvägen 1|68:Storgatan 12",
          "15:123 45|+ |+Kundby|68:111 22|+ |+Stockholm", "15:To pay|28:11164,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        company().Text47.setText(c.res8);
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArialSEm);
        // The search text is the first piece without its "15:" prefix, for example "Faktura nr. "
        // with the blank at its end. That blank tells it apart from the "Faktura nr." label in the
        // reference block higher up.
        EXPECT_EQ(rowsFrom(page, c.rows[0].substr(3, c.rows[0].find('|') - 3), 8), c.rows);
        // With rounding on, the totals row of layout 2 holds the same amount, so the last
        // occurrence is taken to reach the form.
        EXPECT_EQ(lastRun(page, "11164,00").color, forms::qbColor(4));
    }
}

TEST_F(ArialPaymentTest, GiroFormFillInVariantShowsValuesOnly)
{
    company().Text18.setText("3");
    company().Text5.setText("Nej");
    company().Text12.setText("Box 9");
    doc.giroVariant = "";
    struct Case { const char* ore; const char* eng; const char* amountRow; };
    // The amount follows the rounding choice, 11164,00 with it and 11164,23 without. Unlike the
    // captioned form, this one keeps the account on an English page.
    const Case cases[] = {{"Ja", "Nei", "45:11164,00|72:BG-1"},
                          {"Nei", "Nei", "45:11164,23|72:BG-1"},
                          {"Ja", "Ja", "45:11164,00|72:BG-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ore) + c.eng);
        company().Text27.setText(c.ore);
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArialSEo);
        const bool en = c.eng == std::string("Ja");
        const std::string number = en ? "Invoice nr. " : "Faktura nr. ";
        // The second row holds just blanks where the customer number would stand. Box 9 gets a row
        // of its own on the payee's side, since the customer has no second address line.
        EXPECT_EQ(rowsFrom(page, number, 7),
                  (std::vector<std::string>{"15:" + number + "|+10001", "1:   ",
                                            std::string(en ? "15:Due date " : "15:Förfallodag ") + "|+2026-02-14",
                                            "15:Kund AB|68:Ditt Företag AB", "15:Kundvägen 1|68:Storgatan 12",
                                            "68:Box 9", "15:123 45|+ |+Kundby|68:111 22|+ |+Stockholm"}));
        const auto all = rows(page);
        // The amount lies below the seven rows compared above and closes the page.
        EXPECT_EQ(all.back(), c.amountRow);
        EXPECT_EQ(page.findText("Betalare:"), nullptr);
    }
}

TEST_F(ArialPaymentTest, GiroFormKeepsItsPlacesWhateverTheCustomerNumberAndAddressLines)
{
    company().Text18.setText("2");
    doc.giroVariant = "";
    company().Text5.setText("Nej");
    const auto& without = print(FaktArialSEo);
    const double number = run(without, "Faktura nr. ").y;
    const double due = run(without, "Förfallodag ").y;
    const double amount = lastRun(without, "11164,00").y;
    // Two lines, not one: the row of the customer number is kept free even when no number prints.
    EXPECT_DOUBLE_EQ(due - number, 2 * lineHeight(11));

    company().Text5.setText("J");
    doc.address2 = "Port 4";
    const auto& with = print(FaktArialSEo);
    // Choosing the customer number also prints it in the contact rows, so the last 4711 is the one
    // on the form.
    EXPECT_EQ(rowAt(with, lastRun(with, "4711").y), "15:Kund nr.   l  |+4711");
    // Distances are taken from the invoice number row of the same page, which makes the check
    // independent of where the form itself begins.
    EXPECT_DOUBLE_EQ(run(with, "Förfallodag ").y - run(with, "Faktura nr. ").y, due - number);
    EXPECT_DOUBLE_EQ(lastRun(with, "11164,00").y - run(with, "Faktura nr. ").y, amount - number);
    EXPECT_EQ(rowAt(with, lastRun(with, "Port 4").y), "15:Port 4");
}

TEST_F(ArialPaymentTest, GiroFormOnlyOnInvoicesRemindersAndCollectionNotices)
{
    company().Text18.setText("2");
    for (const char* kind : {"4", "5", "6", "7", "8", "9", "10"}) {
        SCOPED_TRACE(kind);
        doc.kind = kind;
        EXPECT_EQ(print(FaktArialSEo).findText("Faktura nr. "), nullptr);
    }
    // An empty kind gets the form just as an invoice does.
    doc.kind = "";
    EXPECT_NE(print(FaktArialSEo).findText("Faktura nr. "), nullptr);
}

// The English fill-in row steps through column 57; an amount that reaches
// past it keeps the account on its row, on the form's line.
TEST_F(ArialPaymentTest, EnglishFillInAmountPastColumn57KeepsTheAccountOnItsRow)
{
    company().Text18.setText("2");
    company().Text28.setText("Ja");
    doc.giroVariant = "";
    doc.toPayKronor = "123456789012";
    const auto& page = print(FaktArialSEo);
    const auto all = rows(page);
    EXPECT_EQ(all.back(), "45:123456789012,00|72:BG-1");
    // Being on one row is not enough: the long amount and the account must not run into each other
    // either.
    EXPECT_EQ(clashes(page), std::vector<std::string>{});
}

} // namespace
} // namespace zk::test
