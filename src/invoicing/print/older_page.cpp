/*
 * Prints a document in Times New Roman with Norwegian captions, steered by an OlderPage that says
 * what varies: margins, title, colours, the order of the references and the closing parts.
 * printOlderPage runs the blocks from the top down, and each goes on at the print position the one
 * before left, so a row added or dropped moves what follows. faktcanon and faktlaserjet both get
 * their OlderPage from wholeDocument and differ in gaps and columns. The document text and the
 * giro values are functions inside it, called while the page prints and passed over when not set.
 */
#include "invoicing/print/older_page.h"

#include "invoicing/print/page_blocks.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing {

namespace {

using printing::Tab;

// Draws the rule above and below the lines in one of two forms of the same width, 12100. The box
// form adds a tiny empty line and sets size 10 again for the text that follows.
void tableRule(printing::Printer& p, const OlderPage& v)
{
    if (v.boxRules) {
        ruleBox(p, 12100);
        emptyLine(p, 1);
        p.setFontSize(10);
    } else {
        rule(p, 12100, 20);
    }
}

void addressBlock(PrintPage& page, const OlderPage& v)
{
    const DocumentTexts& doc = page.document();
    const settings::Form6& company = page.company();
    // Six rows match the company's six lines. The customer's four lines start one row lower, in
    // rows 1 to 4, which leaves the last row, 5, for the customer number.
    AddressRows rows(6);
    rows.addColumn(15, 1, {doc.customerName, doc.address1, doc.address2, postAndTown(doc.postCode, doc.town)});
    if (v.customerNumber)
        rows.addColumn(40, 5, {"Kundenr. " + doc.customerNumber});
    rows.addColumn(85, 0, {company.Text14.text(), company.Text13.text(), company.Text12.text(),
                           postAndTown(company.Text11.text(), company.Text10.text()),
                           "Telefon  " + company.Text3.text(), "Telefax  " + company.Text2.text()});
    rows.print(page.printer());
}

// The two references share column 40 of the first two rows, and ourReferenceFirst swaps them.
void documentData(PrintPage& page, const OlderPage& v)
{
    printing::Printer& p = page.printer();
    const DocumentTexts& doc = page.document();
    const settings::Form6& company = page.company();
    const std::string customers = "Deres ref.  " + doc.contact;
    const std::string ours = "Vår ref.  " + doc.ourReference;
    p.print(Tab(9), "Dato   " + doc.date, Tab(40), v.ourReferenceFirst ? ours : customers, Tab(85),
            "Org nr.  " + company.Text1.text());
    p.print(Tab(9), "Faktura nr.   " + doc.number, Tab(40), v.ourReferenceFirst ? customers : ours, Tab(85),
            "Konto  " + company.Text9.text());
    p.setForeColor(page.colour(4));
    // Without a due line no row prints, and the table starts one row higher.
    if (v.dueLine)
        p.print(Tab(9), *v.dueLine);
    p.setForeColor(forms::kBlack);
}

// The 18 lines as the editor holds them, and the totals below them.
void lineTable(PrintPage& page, const OlderPage& v)
{
    printing::Printer& p = page.printer();
    const DocumentTexts& doc = page.document();
    p.setFontSize(10);
    if (v.emptyLineBeforeTable)
        p.print();
    p.print(Tab(5), "Produkt:", Tab(68), "Antall:", Tab(86), "Pris/stk:", Tab(102), "Totalt eks. moms:", Tab(122),
            "Totalt inkl. moms");
    // Colour, size and draw width are set for the rule and must come before it; size 10 and black
    // are then restored for the lines.
    p.setForeColor(page.colour(10));
    p.setFontSize(12);
    p.setFontBold(false);
    p.setDrawWidth(1);
    tableRule(p, v);
    p.setFontSize(10);
    p.setForeColor(forms::kBlack);
    // Each line prints as its texts stand, with no test or conversion, and an empty line still
    // takes its row. The cells start at fixed columns and are not aligned to the right.
    for (const DocumentLine& line : doc.lines)
        p.print(Tab(5), line.text, Tab(70), line.quantity, Tab(88), line.price, Tab(105), line.net, Tab(129),
                line.gross);
    p.setFontBold(false);
    p.setForeColor(page.colour(10));
    p.setDrawWidth(1);
    tableRule(p, v);
    p.setForeColor(forms::kBlack);

    // Rebate or empty row, one row prints either way, so the totals below keep their height.
    if (hasDocumentRebate(doc))
        p.print(Tab(15), "Rabatt ", doc.rebate, " %", Tab(80), "Rabatt kr", Tab(105), doc.rebateExVat, Tab(129),
                doc.rebateIncVat);
    else
        p.print();
    p.print(Tab(50), "Moms kr: ", doc.vat, Tab(80), "Totalt kr", Tab(105), doc.totalExVat, Tab(129), doc.totalIncVat);
}

// Kinds 1 and 5 share the title FAKTURA. For a kind outside 1 to 5 the result is null, and
// printOlderPage leaves out the title row.
const char* titleOf(double kind)
{
    static const char* const kTitles[] = {"FAKTURA", "PURRING", "INKASSOVARSEL", "KVITTERING", "FAKTURA"};
    for (int k = 1; k <= 5; ++k)
        if (kind == k)
            return kTitles[k - 1];
    return nullptr;
}

// Kinds 1 to 3 show the date to pay by, 4 and 5 a fixed text. Others give no value, which
// documentData takes as no row.
std::optional<std::string> dueLineOf(PrintPage& page)
{
    const double kind = page.kind();
    if (kind == 1 || kind == 2 || kind == 3)
        return "Forfall  " + dueDateToPay(page.document(), kind);
    if (kind == 4)
        return std::string("Forfall  Betalt");
    if (kind == 5)
        return std::string("Forfall  Betalt per oppkrav");
    return std::nullopt;
}

// The whole-document page of faktcanon and faktlaserjet.
OlderPage wholeDocument(PrintPage& page, bool laserJet)
{
    const double kind = page.kind();
    OlderPage v;
    v.titleColour = kind == 3 ? 4 : 1;
    // Five empty lines bring the print position to the title; the LaserJet page has a smaller
    // fourth one, 5 instead of 12.
    v.topMargin = laserJet ? std::vector<double>{12, 12, 12, 5, 12} : std::vector<double>{12, 12, 12, 12, 12};
    v.title = titleOf(kind);
    v.customerNumber = settings::customerNumberOnOlderPage(page.app());
    v.dueLine = dueLineOf(page);
    v.documentText = [](PrintPage& onPage) {
        emptyLine(onPage.printer(), 3);
        onPage.printer().setFontSize(12);
        documentTextLine(onPage, 5, false, false);
    };
    // Returning here leaves giroPart unset for receipts and cash-on-delivery invoices, so their
    // page ends with the document text.
    if (kind == 4 || kind == 5)
        return v;
    // Captures the flag by value and gets the page as an argument, because it runs after
    // wholeDocument has returned; a captured reference to the parameter would be dangling by then.
    v.giroPart = [laserJet](PrintPage& onPage) {
        const DocumentTexts& doc = onPage.document();
        const std::string& account = onPage.company().Text9.text();
        GiroRows rows;
        rows.top = laserJet ? std::vector<double>{9, 12, 12} : std::vector<double>{12, 12, 12};
        rows.accountRow = {Tab(15), account, Tab(laserJet ? 49 : 54), amountToPayText(doc)};
        rows.afterAccount = {12, laserJet ? 6.0 : 5.0};
        rows.dueRow = {Tab(laserJet ? 99 : 101), dueDateToPay(doc, onPage.kind())};
        rows.numberRow = {Tab(15), "Faktura nr. " + doc.number};
        rows.afterNumber = laserJet ? std::vector<double>{12, 12, 11, 12, 12} : std::vector<double>{12, 12, 4, 12, 12, 12};
        rows.payer = payerOf(doc);
        rows.payee = payeeOf(onPage);
        rows.afterParties = {12, laserJet ? 2.0 : 1.0, 12, 12, 12};
        // The LaserJet columns lie one or two to the left of the others, 55 against 57 for the
        // first, as do öre and, by three, the account in the row below.
        const std::array<int, 6> kronor = laserJet ? std::array<int, 6>{55, 54, 53, 52, 50, 49}
                                                   : std::array<int, 6>{57, 56, 54, 53, 52, 50};
        rows.amountRow = {Tab(kronerColumn(doc.toPayKronor, kronor)), doc.toPayKronor, Tab(laserJet ? 61 : 62),
                          doc.toPayOre, Tab(laserJet ? 76 : 79), account};
        return rows;
    };
    return v;
}

} // namespace

// The order is name, two address lines, post code and town. The values are texts alike, so a
// swapped pair would compile and print in the wrong place. payeeOf keeps the same order, with
// Text14 down to Text10.
GiroParty payerOf(const DocumentTexts& d)
{
    return {d.customerName, d.address1, d.address2, d.postCode, d.town};
}

GiroParty payeeOf(PrintPage& page)
{
    const settings::Form6& c = page.company();
    return {c.Text14.text(), c.Text13.text(), c.Text12.text(), c.Text11.text(), c.Text10.text()};
}

// Carries out the description in v. Title, document text and giro part are optional and take no
// row here when absent; the addresses, references and line table print in each case.
void printOlderPage(PrintPage& page, const OlderPage& v)
{
    printing::Printer& p = page.printer();
    p.setFontBold(true);
    p.setForeColor(page.colour(v.setUpColour));
    p.setFontName("times new roman");
    p.setFontSize(12);
    for (double size : v.topMargin)
        emptyLine(p, size);
    p.setFontBold(true);
    p.setFontSize(18);
    if (v.title) {
        p.setForeColor(page.colour(v.titleColour));
        p.print(Tab(54), v.title);
    }
    p.setForeColor(forms::kBlack);
    p.setFontBold(false);
    p.setFontSize(12);

    addressBlock(page, v);
    documentData(page, v);
    lineTable(page, v);
    if (v.documentText)
        v.documentText(page);
    if (v.giroPart) {
        // The document text function may leave other settings behind, so the giro values start
        // from black and not bold.
        p.setForeColor(forms::kBlack);
        p.setFontBold(false);
        printGiroRows(p, v.giroPart(page));
    }
}

void faktcanon(PrintPage& page)
{
    printOlderPage(page, wholeDocument(page, false));
}

void faktlaserjet(PrintPage& page)
{
    printOlderPage(page, wholeDocument(page, true));
}

} // namespace zk::invoicing
