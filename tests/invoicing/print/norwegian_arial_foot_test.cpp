// The foot of the Norwegian Arial page: the payment information of the
// standard page, the standard text of each kind, and the values of the giro
// form on the giro page.
#include "invoicing/print/norwegian_arial_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArial;

// This is a no-break space: an expected amount typed with an ordinary space would not match the
// printed one.
const std::string nbsp = "\u00A0";

class NorwegianArialFootTest : public NorwegianPrintTest {};

TEST_F(NorwegianArialFootTest, StandardPagePaymentInformationInBlueBold)
{
    company().Text18.setText("1");
    company().Text6.setText("1");   // blue all the same
    // Only the reminder shows this date, with the original due date beside it; the invoices below
    // keep 2026-02-14.
    doc.newDueDate = "2026-03-24";
    struct Case { const char* kind; const char* eng; std::vector<std::string> rows; int lines; };
    // The last number of a case counts the 10 point lines between the total and the standard text,
    // beyond the first. The English invoice has no account row and so takes 10 lines instead of
    // 11. Kinds 4 and 9 have no payment information at all and take 4.
    const Case cases[] = {
        {"1", "Nei",
         {"3:Betalingsinformasjon", "3:Vennligst betal til konto nummer |38:1234.56.78903", "3:Forfallsdato |38:2026-02-14",
          "3:Beløp å betale kr |38:11" + nbsp + "164,00", "3:Takk for handelen!"},
         11},
        {"1", "Ja",
         {"3:Payment information", "3:Due date|38:2026-02-14", "3:Please pay |38:11" + nbsp + "164,00", "3:Thank you!"},
         10},
        {"2", "Nei",
         {"3:Betalingsinformasjon", "3:Vennligst betal til konto nummer |38:1234.56.78903",
          "3:Forfall|38:2026-03-24|55:Opprinnelig forfall |+2026-02-14", "3:Beløp å betale kr |38:11" + nbsp + "164,00",
          "3:Vi minner om fakturaen."},
         11},
        {"4", "Nei", {"3:Takk for handelen!"}, 4},
        {"9", "Ja", {"3:Kreditnota."}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.eng);
        doc.kind = c.kind;
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArial);
        const std::string& first = c.rows.front();
        // Takes the text of the first cell, between the column number and the next bar. Without a
        // bar the length becomes a huge unsigned number and substr stops at the end, so
        // "3:Betalingsinformasjon" gives "Betalingsinformasjon".
        const std::string firstText = first.substr(first.find(':') + 1, first.find('|') - first.find(':') - 1);
        EXPECT_EQ(rowsFrom(page, firstText, c.rows.size()), c.rows);
        const printing::TextRun& text = lastRun(page, c.rows.back().substr(2));
        const char* total = c.eng == std::string("Ja") ? "Totally incl. VAT " : "Totalt inkl. mva kr ";
        EXPECT_EQ(text.y - run(page, total).y, lineHeightOf("Arial", 10) * (1 + c.lines));
        // More than four lines means that the payment information is there; otherwise the first
        // row is the standard text itself, which is not bold.
        if (c.lines > 4) {
            EXPECT_EQ(run(page, firstText).color, forms::qbColor(1));
            EXPECT_TRUE(run(page, firstText).font.bold);
        }
        EXPECT_FALSE(text.font.bold);
        EXPECT_EQ(page.findText("Faktura nr. "), nullptr);   // no giro form on the standard page
    }
}

TEST_F(NorwegianArialFootTest, EachKindPrintsItsStandardText)
{
    struct Case { const char* kind; const char* eng; const char* row; forms::Color colour; };
    // The language changes the text of invoices, but reminders and offers print the same text with
    // "Ja". Kinds 2 and 3 stand out in red, and kind 3 adds the due date after its text.
    const Case cases[] = {
        {"1", "Nei", "3:Takk for handelen!", forms::kBlack},
        {"5", "Ja", "3:Thank you!", forms::kBlack},
        {"2", "Ja", "3:Vi minner om fakturaen.", forms::qbColor(4)},
        {"3", "Nei", "3:Saken sendes til inkasso etter|+  |+2026-02-14", forms::qbColor(4)},
        {"6", "Nei", "3:Ordren er bekreftet.", forms::kBlack},
        {"8", "Nei", "3:Kontroller varene.", forms::kBlack},
        {"9", "Nei", "3:Kreditnota.", forms::kBlack},
        {"10", "Ja", "3:Tilbudet gjelder i 30 dager.", forms::kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        company().Text28.setText(c.eng);
        const auto& page = print(FaktArial);
        const std::string row = c.row;
        // Cuts off the leading "3:" and whatever follows the first bar. The start is 2, so the
        // length is the position of the bar less 2.
        const std::string text = row.substr(2, row.find('|') == std::string::npos ? std::string::npos : row.find('|') - 2);
        EXPECT_EQ(rowWith(page, text), c.row);
        EXPECT_EQ(run(page, text).color, c.colour);
    }
    // A work order has no standard text, neither its own nor that of another kind.
    doc.kind = "7";
    const auto& page = print(FaktArial);
    for (const char* text : {"Takk for handelen!", "Ordren er bekreftet.", "Kontroller varene."})
        EXPECT_EQ(page.findText(text), nullptr);
}

TEST_F(NorwegianArialFootTest, GiroFormValuesOnLayoutTwoStandAtTheirPlaces)
{
    const auto& page = print(FaktArial);
    EXPECT_EQ(rowsFrom(page, "Takk for handelen!", 9),
              (std::vector<std::string>{"3:Takk for handelen!", "13:1234.56.78903|48:11164,00", "97:2026-02-14",
                                        "13:Faktura nr. |+10001", "13:Kund AB|65:Nordlys Handel AS",
                                        "13:Kundvägen 1|65:Storgata 5", "13:Postboks 7",
                                        "13:123 45|+ |+Kundby|65:0155|+ |+Oslo", "50:11164|61:00|75:1234.56.78903"}));
    // The search starts below the standard text, because values such as the due date can also
    // stand higher up on the page.
    auto y = [&page](const std::string& text) { return runBelow(page, "Takk for handelen!", text).y; };
    // The lists hold the point sizes of the lines passed between two values. The form must meet
    // fixed places on the paper, so a line added or resized in one step moves everything below it.
    EXPECT_EQ(y("1234.56.78903") - run(page, "Takk for handelen!").y, arialLines({9, 9, 9, 9, 11}));
    EXPECT_EQ(y("2026-02-14") - y("1234.56.78903"), arialLines({11, 11, 7}));
    EXPECT_EQ(y("Faktura nr. ") - y("2026-02-14"), arialLines({11, 8}));
    EXPECT_EQ(y("Kund AB") - y("Faktura nr. "), arialLines({11, 11, 11, 4, 11, 11, 11}));
    EXPECT_EQ(y("11164") - y("0155"), arialLines({11, 10, 11, 11, 11, 11}));
    EXPECT_EQ(run(page, "11164").font.size, 11);
    EXPECT_EQ(run(page, "11164").color, forms::kBlack);

    // Without öre rounding layout 2 shows the total including VAT.
    company().Text27.setText("Nei");
    const auto& exact = print(FaktArial);
    EXPECT_EQ(rowAt(exact, runBelow(exact, "Takk for handelen!", "1234.56.78903").y), "13:1234.56.78903|48:11164,23");
}

TEST_F(NorwegianArialFootTest, UtenGiroNeiPrintsDueDateAndAmountRowInRedBoldWithACaption)
{
    doc.giroVariant = "Nei";
    company().Text6.setText("1");   // red all the same
    company().Text18.setText("3");
    doc.kind = "2";
    doc.newDueDate = "2026-03-24";
    const auto& page = print(FaktArial);
    const char* text = "Vi minner om fakturaen.";
    // The caption takes room at the left, so the values stand further left than without it: the
    // kronor at 47 instead of 50, the öre at 57 instead of 61 and the account at 71 instead of 75.
    EXPECT_EQ(rowWith(page, "Å betale kr"), "25:Å betale kr|47:11164|57:00|71:1234.56.78903");
    // The reminder puts its new due date on the form, not the original one.
    const printing::TextRun& due = runBelow(page, text, "2026-03-24");
    EXPECT_EQ(rowAt(page, due.y), "92:2026-03-24");
    for (const printing::TextRun* red : {&run(page, "Å betale kr"), &due}) {
        EXPECT_EQ(red->color, forms::qbColor(4));
        EXPECT_TRUE(red->font.bold);
    }
    // Layout 3: no account row; the due date after four 9 and one 7 point line.
    EXPECT_EQ(due.y - run(page, text).y, arialLines({9, 9, 9, 9, 7}));
    EXPECT_EQ(runBelow(page, text, "Faktura nr. ").y - due.y, arialLines({11, 7}));
    company().Text28.setText("Ja");
    EXPECT_EQ(rowWith(print(FaktArial), "To pay"), "25:To pay|47:11164|57:00|71:1234.56.78903");
    // Only exactly "Nei" counts.
    doc.giroVariant = "nei";
    EXPECT_EQ(print(FaktArial).findText("To pay"), nullptr);
}

TEST_F(NorwegianArialFootTest, KronorStandSoThatTheyEndNearTheOre)
{
    struct Case { const char* kronor; int plain; int captioned; };
    // The column goes by the value and not by the length of the text: -250 has four characters but
    // stands at 54 like 99, because it is below 100. Larger amounts start further left, from 53 at
    // 100 to 47 at 1000000. With the caption each column is three less.
    const Case cases[] = {{"99", 54, 51},      {"100", 53, 50},    {"9999", 51, 48}, {"10000", 50, 47},
                          {"999999", 49, 46},  {"1000000", 47, 44}, {"-250", 54, 51}, {"", 54, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kronor);
        doc.toPayKronor = c.kronor;
        company().Text27.setText("Nei");
        doc.giroVariant = "";
        const std::string ore = std::to_string(c.plain) + ":" + c.kronor + "|61:00|75:1234.56.78903";
        // An empty amount prints no kronor cell, while the öre and the account number stay in
        // their places.
        EXPECT_EQ(rowWith(print(FaktArial), "00"), *c.kronor ? ore : "61:00|75:1234.56.78903");
        doc.giroVariant = "Nei";
        const std::string captioned =
            "25:Å betale kr|" + (*c.kronor ? std::to_string(c.captioned) + ":" + c.kronor + "|" : "") + "57:00|71:1234.56.78903";
        EXPECT_EQ(rowWith(print(FaktArial), "Å betale kr"), captioned);
    }
}

TEST_F(NorwegianArialFootTest, CustomerNumbersAndSecondAddressLinesKeepTheFormsHeight)
{
    const char* text = "Takk for handelen!";
    // Measures from the standard text, so that two pages can be compared even if something above
    // the form has moved.
    auto below = [text](const printing::Page& page, const std::string& value) {
        return runBelow(page, text, value).y - run(page, text).y;
    };
    // These two heights come from the form without customer numbers and serve as the measure for
    // the variants below.
    const double names = below(print(FaktArial), "Nordlys Handel AS");
    const double amount = below(print(FaktArial), "11164");
    company().Text5.setText("j");
    auto page = &print(FaktArial);
    const double customer = runBelow(*page, text, "Kunde nr.").y;
    EXPECT_EQ(rowAt(*page, customer), "13:Kunde nr.|25:4711");
    EXPECT_EQ(rowAt(*page, runBelow(*page, text, "Faktura nr.").y), "13:Faktura nr.|25:10001");
    // The customer number takes a row of its own, yet the amount row must not move, so the form
    // gives up the same height elsewhere.
    EXPECT_EQ(below(*page, "11164"), amount);
    company().Text28.setText("Ja");
    page = &print(FaktArial);
    // The longer English label pushes the customer number to 28; the invoice number stays at 25.
    EXPECT_EQ(rowAt(*page, runBelow(*page, "Thank you!", "Customer nr.").y), "13:Customer nr.|28:4711");
    EXPECT_EQ(rowAt(*page, runBelow(*page, "Thank you!", "Invoice nr.").y), "13:Invoice nr.|25:10001");

    // Neither party has a second address line: the empty line moves below
    // the post codes.
    company().Text5.setText("Nei");
    company().Text28.setText("Nei");
    doc.address2 = "";
    page = &print(FaktArial);
    EXPECT_EQ(rowsFrom(*page, "Faktura nr. ", 4),
              (std::vector<std::string>{"13:Faktura nr. |+10001", "13:Kund AB|65:Nordlys Handel AS",
                                        "13:Kundvägen 1|65:Storgata 5", "13:123 45|+ |+Kundby|65:0155|+ |+Oslo"}));
    EXPECT_EQ(below(*page, "Nordlys Handel AS"), names);
    EXPECT_EQ(below(*page, "11164"), amount);
}

TEST_F(NorwegianArialFootTest, GiroFormOnlyForInvoicesRemindersAndCollectionNoticesOnTheGiroPage)
{
    struct Case { const char* skriver; const char* kind; bool form; };
    // The form needs a page other than layout 1 and one of the kinds 1 to 3. A layout number of
    // "0" or "" also gives the giro page.
    const Case cases[] = {{"2", "1", true},  {"3", "3", true},  {"0", "2", true},  {"", "1", true},
                          {"1", "1", false}, {"2", "4", false}, {"2", "5", false}, {"3", "9", false},
                          {"2", "10", false}, {"2", "7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skriver) + "/" + c.kind);
        company().Text18.setText(c.skriver);
        doc.kind = c.kind;
        // The label with its trailing space is printed by the giro form without customer numbers,
        // so it serves as the mark that the form is there.
        EXPECT_EQ(print(FaktArial).findText("Faktura nr. ") != nullptr, c.form);
    }
    // A kind outside 1 to 10 gets the form without its due date.
    company().Text18.setText("2");
    doc.kind = "0";
    const auto& page = print(FaktArial);
    EXPECT_NE(page.findText("Faktura nr. "), nullptr);
    EXPECT_EQ(page.findText("2026-02-14"), nullptr);
}

} // namespace
} // namespace zk::test
