// The head of the Norwegian Arial page: the giro height line, the
// head-office block, the title, the addresses and contact rows, and the
// rows of dates, references and numbers.
#include "invoicing/print/norwegian_arial_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArial;

// Checks the top of the Norwegian Arial page by what lands on the paper: a test sets fields of the
// company settings and of doc, prints through FaktArial, and compares rows, heights, fonts and
// colours. A row is written as text cells joined by "|", each led by its column number, or by "+"
// where the expectation names no column. Heights are sums of line heights taken from the font
// metrics, so an expected list of point sizes reads as the lines above a text. Settings stay as
// last set within a test, so a later step may rely on, or have to undo, what an earlier one left.
class NorwegianArialHeadTest : public NorwegianPrintTest {};

TEST_F(NorwegianArialHeadTest, GiroHeightLineMovesEverythingBelowItByItsHeight)
{
    // Without the head-office block and on the giro page the title follows
    // the giro height line, three lines at 12 points, a 5 and a 12 point line.
    struct Case { const char* just; double line; };   // size of the line, 0 none
    // The line's size is 12 plus the setting read as a whole number: "11" gives 23, "-11" gives 1,
    // and "3,5" counts as 3. Empty or unreadable text counts as 0 and still prints a 12 point
    // line, while "12", "-12" and "2.5" print none.
    const Case cases[] = {{"0", 12},  {"", 12},  {"x", 12},  {"11", 23},  {"-11", 1},
                          {"3,5", 15}, {"12", 0}, {"-12", 0}, {"2.5", 0}, {" 1", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.just);
        company().Text30.setText(c.just);
        const auto& page = print(FaktArial);
        // Size 0 means that no line is printed, so it adds no height and the metrics are not asked
        // for a font of 0 points.
        const double line = c.line > 0 ? lineHeightOf("Arial", c.line) : 0;
        EXPECT_EQ(run(page, "FAKTURA").y, line + arialLines({12, 12, 12, 5, 12}));
    }
}

TEST_F(NorwegianArialHeadTest, TitleOfEachKindInItsLanguageColourAndPlace)
{
    struct Case { const char* kind; const char* norwegian; const char* english; };
    const Case cases[] = {
        {"1", "FAKTURA", "INVOICE"},          {"2", "PURRING", "REMINDER"},
        {"3", "INKASSOVARSEL", "FINAL NOTICE"}, {"4", "KVITTERING", "RECEIPT"},
        {"5", "FAKTURA", "INVOICE"},          {"6", "Ordrebekreftelse", "Orderconfirmation"},
        {"7", "ARBEIDSORDRE", "WORKORDER"},   {"8", "PAKKSEDDEL", "LIST OF CONTENTS"},
        {"9", "Kreditfaktura", "CREDITNOTE"}, {"10", "PRISTILBUD", "QUOTATION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        // The pass before leaves the setting at "JA", so each pass has to go back to Norwegian
        // first.
        company().Text28.setText("Nei");
        const auto& norwegian = print(FaktArial);
        // The whole row is compared, so the title must stand alone on its row as well as start at
        // column 45.
        EXPECT_EQ(rowWith(norwegian, c.norwegian), std::string("45:") + c.norwegian);
        const printing::TextRun& title = run(norwegian, c.norwegian);
        EXPECT_EQ(title.font.name, "Arial");
        EXPECT_EQ(title.font.size, 18);
        EXPECT_TRUE(title.font.bold);
        // The conversion to std::string makes this a comparison of the text; two const char
        // pointers would compare addresses. Kind 3 alone has colour 4, the others have 1.
        EXPECT_EQ(title.color, forms::qbColor(c.kind == std::string("3") ? 4 : 1));
        company().Text28.setText("Ja");
        EXPECT_EQ(rowWith(print(FaktArial), c.english), std::string("45:") + c.english);
        // Only the exact "Ja" switches to English: "JA" still prints the Norwegian title, unlike
        // the head-office switch, which takes both spellings.
        company().Text28.setText("JA");
        EXPECT_NE(print(FaktArial).findText(c.norwegian), nullptr);
    }
    // Kind 3 is the one whose title differs in colour from the others, and with "1" in Text6 it
    // too turns black. The language setting is still "JA" from the loop, which gives the Norwegian
    // title.
    doc.kind = "3";
    company().Text6.setText("1");
    EXPECT_EQ(run(print(FaktArial), "INKASSOVARSEL").color, forms::kBlack);
}

TEST_F(NorwegianArialHeadTest, LayoutNumberSetsTheLinesAboveTheTitleAndWhetherOnePrints)
{
    struct Case { const char* skriver; std::vector<double> lines; bool title; };
    // The sizes are those of the lines between the four 12 point lines at the top and the title,
    // whose own line is counted apart. For "2" the company's name therefore stands below 12, 12,
    // 12, 12, 5, 12 and 18; for "3", which has no title, below 12, 12, 12, 12 and 5.
    const Case cases[] = {{"1", {12}, true}, {"2", {5, 12}, true}, {"3", {5}, false},
                          {"0", {}, false},  {"4", {}, false},     {"", {}, false}};
    doc.kind = "2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skriver);
        company().Text18.setText(c.skriver);
        const auto& page = print(FaktArial);
        EXPECT_EQ(page.findText("PURRING") != nullptr, c.title);
        // The company's name follows at 11 points below the title's 18.
        double above = arialLines({12, 12, 12, 12});
        for (double size : c.lines)
            above += lineHeightOf("Arial", size);
        if (c.title)
            above += lineHeightOf("Arial", 18);
        // The name is measured because it prints for every layout number, so the height can be
        // checked where there is no title.
        EXPECT_EQ(run(page, "Nordlys Handel AS").y, above);
        EXPECT_EQ(run(page, "Nordlys Handel AS").font.size, 11);
    }
}

TEST_F(NorwegianArialHeadTest, HeadOfficeBlockPrintsTheHeadOfficeLinesNeverTheHolePunchChoice)
{
    company().Text37.setText("Nordlys Holding AS");
    company().Text36.setText("Hovedgata 1");
    company().Text35.setText("");
    // This "Ja" must not turn up among the head-office lines; the search for a run "Ja" below
    // would find it.
    company().Text33.setText("Ja");
    // These five spellings switch the block on. The list further down shows the near misses that
    // leave it off, among them "JA " with a trailing blank.
    for (const char* yes : {"Ja", "JA", "ja", "J", "j"}) {
        SCOPED_TRACE(yes);
        company().Text39.setText(yes);
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowsFrom(page, "Hovedkontor:", 3),
                  (std::vector<std::string>{"140:Hovedkontor:", "140:Nordlys Holding AS", "140:Hovedgata 1"}));
        EXPECT_EQ(run(page, "Hovedkontor:").font.size, 7);
        EXPECT_FALSE(run(page, "Hovedkontor:").font.bold);
        EXPECT_EQ(run(page, "Hovedkontor:").color, forms::qbColor(1));
        EXPECT_EQ(page.findText("Ja"), nullptr);
        // Five lines at 7 points and one at 2 keep the block's height,
        // whichever of its lines are empty.
        EXPECT_EQ(run(page, "FAKTURA").y, arialLines({12, 7, 7, 7, 7, 7, 2, 5, 12}));
    }
    company().Text28.setText("Ja");
    // The block is still on here, since the loop ended with "j" in Text39. The English setting
    // made just above also stays for the loop below, which is why that one looks for "INVOICE".
    EXPECT_EQ(rowWith(print(FaktArial), "Head Office:"), "140:Head Office:");
    for (const char* no : {"Nei", "JA ", "", "Yes"}) {
        SCOPED_TRACE(no);
        company().Text39.setText(no);
        const auto& page = print(FaktArial);
        EXPECT_EQ(page.findText("Nordlys Holding AS"), nullptr);
        EXPECT_EQ(run(page, "INVOICE").y, arialLines({12, 12, 12, 12, 5, 12}));
    }
}

TEST_F(NorwegianArialHeadTest, AddressRowsPutTheCustomerAtTheFootAndTheCompanyAtTheTop)
{
    struct Case {
        const char* address2;
        const char* companyAddress2;
        const char* deliveryTown;
        const char* english;
        std::vector<std::string> rows;
    };
    // The customer's town keeps to the fourth row, so an empty or blank second address leaves the
    // first row blank and moves the name down one. The company's lines close up from the top
    // instead: without "Pb 3" its town rises from the third row to the second. A delivery address
    // takes rows two to four at column 49.
    const Case cases[] = {
        {"Postboks 7", "", "", "Nei",
         {"9:Kund AB|78:Storgata 5", "9:Kundvägen 1|78:0155 Oslo", "9:Postboks 7|78: ", "9:123 45 Kundby"}},
        {"", "Pb 3", "Bergen", "Nei",
         {"9: |78:Storgata 5", "9:Kund AB|49:Leveringsadr.|78:Pb 3", "9:Kundvägen 1|49:Bryggen 1|78:0155 Oslo",
          "9:123 45 Kundby|49:5003 Bergen"}},
        {" ", "Pb 3", "Bergen", "Ja",
         {"9: |78:Storgata 5", "9:Kund AB|49:Delivery address|78:Pb 3",
          "9:Kundvägen 1|49:Bryggen 1|78:0155 Oslo", "9:123 45 Kundby|49:5003 Bergen"}},
        // A delivery town of blanks is no delivery address.
        {"Postboks 7", "Pb 3", " ", "Nei",
         {"9:Kund AB|78:Storgata 5", "9:Kundvägen 1|78:Pb 3", "9:Postboks 7|78:0155 Oslo", "9:123 45 Kundby"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address2) + "/" + c.companyAddress2 + "/" + c.deliveryTown);
        doc.address2 = c.address2;
        // Street and post code are filled in for every case, so the town alone decides whether the
        // delivery address prints.
        doc.deliveryAddress = "Bryggen 1";
        doc.deliveryPostCode = "5003";
        doc.deliveryTown = c.deliveryTown;
        company().Text12.setText(c.companyAddress2);
        company().Text28.setText(c.english);
        const auto& page = print(FaktArial);
        std::vector<std::string> block = rowsFrom(page, "Nordlys Handel AS", 5);
        EXPECT_EQ(block.front(), "78:Nordlys Handel AS");
        EXPECT_EQ(std::vector<std::string>(block.begin() + 1, block.end()), c.rows);
        EXPECT_EQ(run(page, "Kund AB").font.size, 11);
        EXPECT_FALSE(run(page, "Kund AB").font.bold);
    }
}

TEST_F(NorwegianArialHeadTest, ContactRowsShowEmailOrTelefaxAndTheCustomerNumber)
{
    struct Case {
        const char* emfa;
        const char* email;
        const char* knr;
        const char* english;
        std::vector<std::string> rows;
    };
    // The cases keep a bare pointer into this string, so it has to outlive them.
    const std::string longEmail = "a23456789@b23456789012.no";   // 25 characters
    // With e-mail on, the rows are e-mail and telephone; otherwise telephone and telefax. An
    // address of 24 characters still prints beside its label at column 95, while one of 25 drops
    // the label and starts at column 86. The customer number joins the second row whichever that
    // is, its value at column 51 in Norwegian and 55 after the longer English label. "Ja " with a
    // trailing blank does not switch e-mail on.
    const Case cases[] = {
        {"Nei", "post@nordlys.no", "Nei", "Nei", {"86:Telefon|95:22 33 44 55", "86:Telefaks|95:22 33 44 56"}},
        {"Ja ", "post@nordlys.no", "", "Ja", {"86:Phone|95:22 33 44 55", "86:Telefax|95:22 33 44 56"}},
        {"j", "post@nordlys.no", "Nei", "Nei", {"86:Email|95:post@nordlys.no", "86:Telefon|95:22 33 44 55"}},
        {"JA", "a23456789@b23456789012.n", "Nei", "Ja",
         {"86:Email|95:a23456789@b23456789012.n", "86:Phone|95:22 33 44 55"}},
        {"Ja", longEmail.c_str(), "Nei", "Nei", {"86:" + longEmail, "86:Telefon|95:22 33 44 55"}},
        {"Nei", "", "JA", "Nei", {"86:Telefon|95:22 33 44 55", "40:Kunde nr.|51:4711|86:Telefaks|95:22 33 44 56"}},
        {"Ja", "post@nordlys.no", "j", "Ja",
         {"86:Email|95:post@nordlys.no", "40:Customer nr.|55:4711|86:Phone|95:22 33 44 55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emfa) + "/" + c.knr + "/" + c.english);
        company().Text32.setText(c.emfa);
        company().Text31.setText(c.email);
        company().Text5.setText(c.knr);
        company().Text28.setText(c.english);
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowsFrom(page, "123 45 Kundby", 3),
                  (std::vector<std::string>{"9:123 45 Kundby", c.rows[0], c.rows[1]}));
    }
    // The standard page sets the contact rows off by an empty 10 point line.
    company().Text28.setText("Nei");
    // The last case left e-mail on, which would put the telephone on the second row and make the
    // measured gap one line too large.
    company().Text32.setText("Nei");
    company().Text18.setText("1");
    EXPECT_EQ(gap(print(FaktArial), "123 45 Kundby", "Telefon"), arialLines({11, 10}));
    company().Text18.setText("2");
    EXPECT_EQ(gap(print(FaktArial), "123 45 Kundby", "Telefon"), arialLines({11}));
}

TEST_F(NorwegianArialHeadTest, DocumentRowsByKind)
{
    doc.reminderDate = "2026-03-10";
    doc.newDueDate = "2026-03-24";
    doc.deliveryDate = "2026-01-10";
    const std::string dated = "40:Deres ref.|51:Karl Kund|86:Org nr.|95:987 654 321";
    // It starts with "|" because each case puts its own label for the number in front; the
    // delivery cell below is joined on in the same way.
    const std::string ours = "|22:10001|40:Vår ref.|51:Anna Berg|86:Konto|95:1234.56.78903";
    const std::string delivered = "|40:Leveringsdato |+2026-01-10";
    const std::string table =
        "3:Produkt / Tjeneste|64:Antall|75:Enhetspris|90:Rabatt %|102:Totalt eks. mva|122:Totalt inkl. mva";
    struct Case { const char* kind; std::vector<std::string> rows; };
    // Reminders and collection notices show their own date and new due date, with the passed one
    // as the original. "02" gets the reminder's due-date row but the plain date row. Where the
    // table heading is expected third, as for 6, 8 and 11, the kind has no due-date row at all.
    const Case cases[] = {
        {"1", {"9:Fakturadato|22:2026-01-15|" + dated, "9:Faktura nr." + ours, "9:Forfallsdato|22:2026-02-14" + delivered}},
        {"2", {"9:Utskrevet|22:2026-03-10|" + dated, "9:Faktura nr." + ours,
               "9:Forfall|22:2026-03-24|40:Opprinnelig forfall |+2026-02-14"}},
        {"02", {"9:Dato|22:2026-01-15|" + dated, "9:Faktura nr." + ours,
                "9:Forfall|22:2026-03-24|40:Opprinnelig forfall |+2026-02-14"}},
        {"3", {"9:Utskrevet|22:2026-03-10|" + dated, "9:Faktura nr." + ours,
               "9:Forfall|22:2026-03-24|40:Opprinnelig forfall |+2026-02-14"}},
        {"4", {"9:Dato|22:2026-01-15|" + dated, "9:Faktura nr." + ours, "9:Forfall|22:Betalt" + delivered}},
        // A value that reaches past the next column prints smaller where it
        // stands, so that the rest of its row keeps its line.
        {"5", {"9:Dato|22:2026-01-15|" + dated, "9:Faktura nr." + ours,
               "9:Forfall|+Betalt per oppkrav" + delivered}},
        {"6", {"9:Dato|22:2026-01-15|" + dated, "9:Ordre nr." + ours, table}},
        {"8", {"9:Dato|22:2026-01-15|" + dated, "9:Ordre nr." + ours, table}},
        {"9", {"9:Dato|22:2026-01-15|" + dated, "9:Nummer" + ours, "40:Leveringsdato |+2026-01-10"}},
        {"10", {"9:Dato|22:2026-01-15|" + dated, "9:Tilbudnr." + ours,
                "+Gyldig til den|22:2026-02-14" + delivered}},
        {"11", {"9:Dato|22:2026-01-15|" + dated, "9:Faktura nr." + ours, table}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        const auto& page = print(FaktArial);
        EXPECT_EQ(rowsFrom(page, "Org nr.", c.rows.size()), c.rows);
        EXPECT_EQ(run(page, "Org nr.").color, forms::kBlack);
        EXPECT_EQ(run(page, "Org nr.").font.size, 10);
    }
    // The smaller texts start at their own columns, and end before the next.
    struct Smaller { const char* kind; const char* text; int column; int next; };
    for (const Smaller& c : {Smaller{"5", "Betalt per oppkrav", 22, 40}, Smaller{"10", "Gyldig til den", 9, 22}}) {
        SCOPED_TRACE(c.text);
        doc.kind = c.kind;
        const auto& page = print(FaktArial);
        const printing::TextRun& r = run(page, c.text);
        // Columns are counted from 1 in average character widths of the 10 point font, not of the
        // smaller font of the text itself: column 22 starts 21 widths in, and the text must end
        // before column 40, 39 widths in.
        const double column = printing::FontMetrics(run(page, "Org nr.").font).averageCharWidth();
        EXPECT_EQ(r.x, (c.column - 1) * column);
        EXPECT_LT(r.font.size, 10);
        EXPECT_LT(r.x + r.width, (c.next - 1) * column);
    }
    // The due-date row is red in colour, black when everything prints black.
    doc.kind = "1";
    EXPECT_EQ(run(print(FaktArial), "Forfallsdato").color, forms::qbColor(4));
    company().Text6.setText("1");
    EXPECT_EQ(run(print(FaktArial), "Forfallsdato").color, forms::kBlack);
}

TEST_F(NorwegianArialHeadTest, RegisterStatementMovesTheAccountAndBlanksAreNoDeliveryDate)
{
    company().Text38.setText(" ");   // on: any text but the no-words
    company().Text28.setText("Ja");
    doc.deliveryDate = " ";
    auto page = &print(FaktArial);
    // The register statement takes the account's place at column 95 of the number row, and the
    // account moves down to the due-date row with its label. The blank delivery date adds no cell
    // there.
    EXPECT_EQ(rowsFrom(*page, "Our ref.", 2),
              (std::vector<std::string>{"9:Invoice nr.|22:10001|40:Our ref.|51:Anna Berg|95:Foretaksregisteret",
                                        "9:Due date|22:2026-02-14|86:Account|95:1234.56.78903"}));
    // Order confirmations then show the account nowhere.
    doc.kind = "6";
    // The account had moved to the due-date row, which order confirmations do not have.
    EXPECT_EQ(print(FaktArial).findText("1234.56.78903"), nullptr);

    // A credit note without delivery date and register statement still has
    // its due-date row, an empty one.
    company().Text38.setText("Nei");
    company().Text28.setText("Nei");
    doc.kind = "9";
    const double creditNote = gap(print(FaktArial), "Org nr.", "Produkt / Tjeneste");
    doc.kind = "6";
    // The credit note has three rows above the table and the order confirmation two, so the gaps
    // differ by exactly one 10 point line.
    EXPECT_EQ(creditNote - gap(print(FaktArial), "Org nr.", "Produkt / Tjeneste"), lineHeightOf("Arial", 10));
}

} // namespace
} // namespace zk::test
