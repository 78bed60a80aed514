// The head of the Times pages, Norwegian and English: the giro height line,
// the head-office block, the title, the addresses and the document rows.
#include "invoicing/print/times_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktTimes;
using invoicing::FaktTimesEng;

// Prints an invoice as FaktTimes and FaktTimesEng and checks the upper part of the page, down to
// where the line table begins. Tests set the document's kind and the company's settings, print in
// one or both languages and compare rows in the form column:text, or the height of the title. The
// tables of cases set out where the two pages differ in wording, in columns and in how empty
// address lines are treated. Settings stay from one print to the next within a test, so later
// checks build on what the last case left.
class TimesHeadTest : public NorwegianPrintTest {};

TEST_F(TimesHeadTest, TitlesByKindAndLayoutNumber)
{
    // skriver is the layout number in Text18. It moves the Norwegian order confirmation (column 48
    // on layout 2, 46 on layout 3) and changes both wording and column on the English page: kind 3
    // is NOTICE OF DEBT COLLECTION at 38 on layout 2 but FINAL NOTICE at 53 on layout 3. Kind 5
    // shares its title with kind 1.
    struct Case { const char* kind; const char* skriver; const char* norwegian; int tab; const char* english; int engTab; };
    const Case cases[] = {
        {"1", "1", "FAKTURA", 53, "INVOICE", 53},
        {"2", "2", "PURRING", 53, "REMINDER", 53},
        {"3", "2", "INKASSOVARSEL", 53, "NOTICE OF DEBT COLLECTION", 38},
        {"3", "3", "INKASSOVARSEL", 53, "FINAL NOTICE", 53},
        {"4", "1", "KVITTERING", 53, "RECEIPT", 53},
        {"5", "3", "FAKTURA", 53, "INVOICE", 53},
        {"6", "2", "ORDREBEKREFTELSE", 48, "CONFIRMATION OF ORDER", 40},
        {"6", "3", "ORDREBEKREFTELSE", 46, "ORDER CONFIRMATION", 38},
        {"7", "1", "ARBEIDSORDRE", 53, "WORKORDER", 50},
        {"7", "3", "ARBEIDSORDRE", 53, "WORK ORDER", 49},
        {"8", "2", "PAKKSEDDEL", 53, "LIST OF CONTENTS", 50},
        {"8", "3", "PAKKSEDDEL", 53, "LIST OF CONTENTS", 48},
        {"9", "2", "Kreditfaktura", 53, "CREDIT MEMO", 53},
        {"9", "3", "Kreditfaktura", 53, "CREDIT NOTE", 53},
        {"10", "1", "PRISTILBUD", 53, "OFFER", 53},
        {"10", "3", "PRISTILBUD", 53, "QUOTATION", 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.skriver);
        doc.kind = c.kind;
        company().Text18.setText(c.skriver);
        const auto& norwegian = print(FaktTimes);
        EXPECT_EQ(rowWith(norwegian, c.norwegian), std::to_string(c.tab) + ":" + c.norwegian);
        const printing::TextRun& title = run(norwegian, c.norwegian);
        EXPECT_EQ(title.font.name, "times new roman");
        EXPECT_EQ(title.font.size, 18);
        EXPECT_TRUE(title.font.bold);
        // Kind 3 has a colour of its own. The std::string makes this a comparison of text; two
        // const char pointers would be compared as addresses.
        EXPECT_EQ(title.color, forms::qbColor(c.kind == std::string("3") ? 4 : 1));
        // The English page whatever the settings say.
        EXPECT_EQ(rowWith(print(FaktTimesEng), c.english), std::to_string(c.engTab) + ":" + c.english);
    }
    for (const char* skriver : {"4", "0", ""}) {
        company().Text18.setText(skriver);
        doc.kind = "1";
        EXPECT_EQ(print(FaktTimes).findText("FAKTURA"), nullptr);
        EXPECT_EQ(print(FaktTimesEng).findText("INVOICE"), nullptr);
    }
    doc.kind = "11";
    // Back to a layout that has titles, so that kind 11 is the reason there is none: the company's
    // name is then the first text on the page.
    company().Text18.setText("1");
    EXPECT_EQ(print(FaktTimes).texts().front()->text, "Nordlys Handel AS");
}

TEST_F(TimesHeadTest, LinesAboveTheTitle)
{
    company().Text37.setText("Nordlys Holding AS");
    // The hole-punch choice gets a text here so that the test can see at the end that it is not
    // printed.
    company().Text33.setText("Nei");
    // norwegian lists the font sizes of the lines above the title. The first line depends on just:
    // 0 and abc give 12 points, -11 gives 12 - 11 = 1, and 12 and 2.5 give no such line. The case
    // with ja has five lines of 7 points and one of 2 in place of three of 12. Ja with a trailing
    // blank does not count as yes.
    struct Case { const char* just; const char* skriadrhk; const char* skriver; std::vector<double> norwegian; };
    const Case cases[] = {
        {"0", "Nei", "2", {12, 12, 12, 12, 5, 12}},
        {"abc", "Ja ", "1", {12, 12, 12, 12, 12}},
        {"-11", "Nei", "3", {1, 12, 12, 12, 5}},
        {"12", "Nei", "2", {12, 12, 12, 5, 12}},
        {"2.5", "Nei", "1", {12, 12, 12, 12}},
        {"0", "ja", "2", {12, 7, 7, 7, 7, 7, 2, 5, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.just) + "/" + c.skriadrhk + "/" + c.skriver);
        company().Text30.setText(c.just);
        company().Text39.setText(c.skriadrhk);
        company().Text18.setText(c.skriver);
        double above = 0;
        for (double size : c.norwegian)
            above += lineHeightOf("times new roman", size);
        EXPECT_EQ(run(print(FaktTimes), "FAKTURA").y, above);
        // The English page has one more 12 point line after the block.
        EXPECT_EQ(run(print(FaktTimesEng), "INVOICE").y, above + lineHeightOf("times new roman", 12));
    }
    // The head-office block: its heading, the head office's lines, never
    // the hole-punch choice.
    company().Text39.setText("J");
    // J counts as yes, as ja does. Layout 2 and a just of 0 are left from the last case.
    const auto& norwegian = print(FaktTimes);
    EXPECT_EQ(rowsFrom(norwegian, "Hovedkontor:", 2),
              (std::vector<std::string>{"140:Hovedkontor:", "140:Nordlys Holding AS"}));
    EXPECT_EQ(norwegian.findText("Nei"), nullptr);
    EXPECT_EQ(run(norwegian, "Hovedkontor:").font.size, 7);
    EXPECT_EQ(rowWith(print(FaktTimesEng), "Head office:"), "140:Head office:");
}

TEST_F(TimesHeadTest, AddressesCloseUpOnTheNorwegianPageAndStandStillOnTheEnglish)
{
    // With both second address lines empty, the Norwegian page starts the customer one row lower
    // and moves the company's town up, while the English page keeps the names in place and leaves
    // gaps. The customer's town and the company's telephone share the fourth row in all three
    // cases.
    struct Case { const char* address2; const char* companyAddress2; const char* deliveryTown; std::vector<std::string> norwegian, english; };
    const Case cases[] = {
        {"", "", "",
         {"9: |84:Storgata 5", "9:Kund AB|84:0155 Oslo", "9:Kundvägen 1|84: ", "9:123 45 Kundby|84:Telefon  22 33 44 55"},
         {"9:Kund AB|84:Storgata 5", "9:Kundvägen 1", "84:0155 Oslo", "9:123 45 Kundby|84:Phone  22 33 44 55"}},
        {"Postboks 7", "Pb 3", "Bergen",
         {"9:Kund AB|84:Storgata 5", "9:Kundvägen 1|50:Leveringsadr.|84:Pb 3", "9:Postboks 7|50:Bryggen 1|84:0155 Oslo",
          "9:123 45 Kundby|50:5003 Bergen|84:Telefon  22 33 44 55"},
         {"9:Kund AB|84:Storgata 5", "9:Kundvägen 1|50:Deliveryadr.|84:Pb 3", "9:Postboks 7|50:Bryggen 1|84:0155 Oslo",
          "9:123 45 Kundby|50:5003 Bergen|84:Phone  22 33 44 55"}},
        // A delivery town of blanks is no delivery address.
        {"Postboks 7", "Pb 3", "  ",
         {"9:Kund AB|84:Storgata 5", "9:Kundvägen 1|84:Pb 3", "9:Postboks 7|84:0155 Oslo",
          "9:123 45 Kundby|84:Telefon  22 33 44 55"},
         {"9:Kund AB|84:Storgata 5", "9:Kundvägen 1|84:Pb 3", "9:Postboks 7|84:0155 Oslo",
          "9:123 45 Kundby|84:Phone  22 33 44 55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address2) + "/" + c.companyAddress2 + "/" + c.deliveryTown);
        doc.address2 = c.address2;
        // Street and post code are set in all three cases, so the town alone decides whether the
        // delivery address is printed.
        doc.deliveryAddress = "Bryggen 1";
        doc.deliveryPostCode = "5003";
        doc.deliveryTown = c.deliveryTown;
        company().Text12.setText(c.companyAddress2);
        std::vector<std::string> rows = rowsFrom(print(FaktTimes), "Nordlys Handel AS", 5);
        // rowsFrom includes the row it starts from, the company's name, which is left out of the
        // comparison.
        EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), c.norwegian);
        rows = rowsFrom(print(FaktTimesEng), "Nordlys Handel AS", 5);
        EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), c.english);
    }
}

TEST_F(TimesHeadTest, CustomerNumberAndEmailOrFax)
{
    // knr goes into Text5 and turns the customer number on: Ja and j do, Nei and an empty text do
    // not. emfa goes into Text32 and chooses what stands at column 84: the e-mail address for JA
    // and J, the fax number for Nei and an empty text.
    struct Case { const char* knr; const char* emfa; const char* norwegian; const char* english; };
    const Case cases[] = {
        {"Ja", "JA", "40:Kundenr. 4711|84:post@nordlys.no", "40:Customer no. 4711|84:post@nordlys.no"},
        {"j", "Nei", "40:Kundenr. 4711|84:Telefaks  22 33 44 56", "40:Customer no. 4711|84:Fax      22 33 44 56"},
        {"Nei", "J", "84:post@nordlys.no", "84:post@nordlys.no"},
        {"", "", "84:Telefaks  22 33 44 56", "84:Fax      22 33 44 56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.knr) + "/" + c.emfa);
        company().Text5.setText(c.knr);
        company().Text32.setText(c.emfa);
        EXPECT_EQ(rowsFrom(print(FaktTimes), "123 45 Kundby", 2).back(), c.norwegian);
        EXPECT_EQ(rowsFrom(print(FaktTimesEng), "123 45 Kundby", 2).back(), c.english);
    }
}

TEST_F(TimesHeadTest, NorwegianDocumentRows)
{
    // The reminder's dates are set for all the cases, but of the kinds listed here kind 2 alone
    // shows them: 2026-03-10 as its date, 2026-03-24 as its due date, and the original due date
    // where other kinds have the delivery date.
    doc.reminderDate = "2026-03-10";
    doc.newDueDate = "2026-03-24";
    doc.deliveryDate = "2026-01-10";
    const std::string dated = "|40:Deres ref.  Karl Kund|84:Org nr.  987 654 321";
    const std::string ours = "10001|40:Vår ref.  Anna Berg|84:Konto  1234.56.78903";
    const std::string delivered = "|40:Leveringsdato 2026-01-10";
    // The third row tells the kinds apart. Kinds 4 and 5 say that the document is paid instead of
    // giving a due date, kind 9 has the delivery date alone, and for kinds 6 and 8 and an empty
    // kind the line table follows at once, though a delivery date is set.
    struct Case { const char* kind; std::vector<std::string> rows; };
    const Case cases[] = {
        {"1", {"9:Dato   2026-01-15" + dated, "9:Faktura nr.   " + ours, "9:Forfall  2026-02-14" + delivered}},
        {"2", {"9:Dato   2026-03-10" + dated, "9:Faktura nr.   " + ours,
               "9:Forfall  2026-03-24|40:Opprinnelig forfall 2026-02-14"}},
        {"4", {"9:Dato   2026-01-15" + dated, "9:Faktura nr.   " + ours, "9:Forfall  Betalt" + delivered}},
        {"5", {"9:Dato   2026-01-15" + dated, "9:Faktura nr.   " + ours, "9:Forfall  Betalt per oppkrav" + delivered}},
        {"6", {"9:Dato   2026-01-15" + dated, "9:Ordre nr.   " + ours, "3:Produkt:"}},
        {"8", {"9:Dato   2026-01-15" + dated, "9:Ordre/Fakt. nr.   " + ours, "3:Produkt:"}},
        {"9", {"9:Dato   2026-01-15" + dated, "9:Faktura nr.   " + ours, "40:Leveringsdato 2026-01-10"}},
        {"10", {"9:Dato   2026-01-15" + dated, "9:Tilbuds nr.   " + ours, "9:Gyldig til den  2026-02-14" + delivered}},
        {"", {"9:Dato   2026-01-15" + dated, "9:Faktura nr.   " + ours, "3:Produkt:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        auto rows = rowsFrom(print(FaktTimes), "Org nr.  987 654 321", 3);
        if (rows.back().rfind("3:Produkt:", 0) == 0)
            rows.back() = "3:Produkt:";   // the line table follows
        EXPECT_EQ(rows, c.rows);
    }
    // With the register statement the account moves to the due-date row.
    company().Text38.setText("Ja");
    doc.kind = "1";
    // A delivery date of one blank counts as none, so nothing stands at column 40 on the due-date
    // row.
    doc.deliveryDate = " ";
    const auto& page = print(FaktTimes);
    EXPECT_EQ(rowsFrom(page, "Org nr.  987 654 321", 3),
              (std::vector<std::string>{"9:Dato   2026-01-15" + dated,
                                        "9:Faktura nr.   10001|40:Vår ref.  Anna Berg|84:Foretaksregisteret",
                                        "9:Forfall  2026-02-14|84:Konto  1234.56.78903"}));
    EXPECT_EQ(run(page, "Forfall  2026-02-14").color, forms::qbColor(4));
    EXPECT_EQ(run(page, "Forfall  2026-02-14").font.size, 12);
}

TEST_F(TimesHeadTest, EnglishDocumentRowsCarryTheEnglishTextLine)
{
    doc.reminderDate = "2026-03-10";
    doc.newDueDate = "2026-03-24";
    company().Text38.setText("Ja");   // the English page has no register statement
    const std::string dated = "|40:Your ref.  Karl Kund|84:Org nr.  987 654 321";
    const std::string ours = "10001|40:Our ref.  Anna Berg|84:Account  1234.56.78903";
    // Thank you! is the English text line. For kind 1 the third row carries it with a delivery
    // date and not without; kinds 6 and 8 have it at column 40, kinds 3, 4, 5, 9 and 10 at 84, and
    // kind 7 goes straight to the table. Kind 3 takes the reminder's dates, as kind 2 does on the
    // Norwegian page.
    struct Case { const char* kind; const char* delivery; std::vector<std::string> rows; };
    const Case cases[] = {
        {"1", "", {"9:Date   2026-01-15" + dated, "9:Invoice no.   " + ours, "9:Due date  2026-02-14"}},
        {"1", "2026-01-10", {"9:Date   2026-01-15" + dated, "9:Invoice no.   " + ours,
                             "9:Due date  2026-02-14|40:Deliverydate 2026-01-10|84:Thank you!"}},
        {"3", "2026-01-10", {"9:Date   2026-03-10" + dated, "9:Invoice no.   " + ours,
                             "9:Due date  2026-03-24|40:Original due date 2026-02-14|84:Thank you!"}},
        {"4", "", {"9:Date   2026-01-15" + dated, "9:Invoice no.   " + ours, "9:Due date  Paid|84:Thank you!"}},
        {"5", "", {"9:Date   2026-01-15" + dated, "9:Invoice no.   " + ours, "9:Due date  Paid by COD|84:Thank you!"}},
        {"6", "", {"9:Date   2026-01-15" + dated, "9:Order no.   " + ours, "40:Thank you!"}},
        {"8", "2026-01-10", {"9:Date   2026-01-15" + dated, "9:Order/Invoice no.   " + ours, "40:Thank you!"}},
        {"9", "", {"9:Date   2026-01-15" + dated, "9:Invoice no.   " + ours, "84:Thank you!"}},
        {"10", "", {"9:Date   2026-01-15" + dated, "9:Quotation no.   " + ours, "9:Valid until  2026-02-14|84:Thank you!"}},
        {"7", "", {"9:Date   2026-01-15" + dated, "9:Order no.   " + ours, "3:Product:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.delivery);
        doc.kind = c.kind;
        doc.deliveryDate = c.delivery;
        auto rows = rowsFrom(print(FaktTimesEng), "Org nr.  987 654 321", 3);
        if (rows.back().rfind("3:Product:", 0) == 0)
            rows.back() = "3:Product:";   // the line table follows
        EXPECT_EQ(rows, c.rows);
    }
}

} // namespace
} // namespace zk::test
