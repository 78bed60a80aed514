/*
 * Prints a document as one fixed kind on the older page. A PerDocument value is turned into a
 * Procedure, which perDocumentPage binds into a page function; printCopies runs that function for
 * the named procedures. For each page the document is copied with its kind replaced, the
 * differences between the procedures are filled into an OlderPage, and printOlderPage calls back
 * into documentText and giroRows for the parts below the totals. Both callbacks therefore see the
 * replaced kind, not the one the editor holds.
 */
#include "invoicing/print/per_document.h"

#include "invoicing/print/older_page.h"
#include "invoicing/print/page_blocks.h"
#include "settings/settings_window.h"

namespace zk::invoicing {

namespace {

using printing::Tab;

// The kind steers due date, colours, text and giro part; twin marks the procedures ending in 2,
// which differ in spacing, rules and text. The title points to a string literal, so copies of the
// struct stay valid.
struct Procedure {
    int kind;
    const char* title;
    bool twin;
};

Procedure procedureOf(PerDocument which)
{
    switch (which) {
    case PerDocument::Fakturer: return {1, "FAKTURA", false};
    case PerDocument::Fakturer2: return {1, "FAKTURA", true};
    case PerDocument::Fpurr: return {2, "PURRING", false};
    case PerDocument::Fpurr2: return {2, "PURRING", true};
    case PerDocument::Finkasso: return {3, "INKASSOVARSEL", false};
    case PerDocument::Finkasso2: return {3, "INKASSOVARSEL", true};
    case PerDocument::Fkontant: return {4, "KVITTERING", false};
    case PerDocument::Fkontant2: return {4, "KVITTERING", true};
    case PerDocument::Foppkrav: return {5, "FAKTURA", false};
    case PerDocument::Foppkrav2: return {5, "FAKTURA", true};
    }
    // Reached only by a value outside the enumeration, which prints as a plain invoice.
    return {1, "FAKTURA", false};
}

// The text under the totals: after a 3-point line, an empty line, the
// sentence or the settings' text of the kind in its colour, and three empty
// lines; the invoice procedure prints five empty lines instead. Receipts
// and cash-on-delivery invoices: nothing, or only the invoice text.
void documentText(PrintPage& page, const Procedure& proc)
{
    printing::Printer& p = page.printer();
    const bool payment = proc.kind <= 3;
    if (!payment && !proc.twin)
        return;
    emptyLine(p, 3);
    p.setFontSize(12);
    if (!payment) {
        documentTextLine(page, 5, false, false);
        return;
    }
    if (!proc.twin && proc.kind == 1) {
        // Five lines take the place of the empty line, the sentence and the three empty lines of
        // the other kinds (1 + 1 + 3), so the giro part keeps its height on the page.
        emptyLine(p, 12, 5);
        return;
    }
    p.print();
    if (proc.twin) {
        // Picks the text by the kind of the page passed in, which is why printProcedurePage has to
        // hand over a page whose document carries the procedure's kind.
        documentTextLine(page, 5, false, false);
    } else {
        p.setForeColor(page.colour(4));
        if (proc.kind == 2)
            p.print(Tab(15), "Vi kan ikke se at ovenstående fakture er betald. Vennligst betal med medfølgende giro.");
        else
            p.print(Tab(15), "Ovenstående faktura vil bli sendt til inkasso hvis ikke betaling skjer senest " +
                                 dueDateToPay(page.document(), proc.kind));
        p.setForeColor(forms::kBlack);
    }
    emptyLine(p, 12, 3);
}

// Eighteen lines at 12 points: the account and the total, the due date,
// the number, payer and payee, and the total with the account.
GiroRows giroRows(PrintPage& page)
{
    const DocumentTexts& doc = page.document();
    const std::string& account = page.company().Text9.text();
    GiroRows rows;
    // One text serves both the account row and the amount row, so the two places on the form
    // cannot differ.
    const std::string amount = amountToPayText(doc);
    rows.accountRow = {Tab(15), account, Tab(54), amount};
    rows.afterAccount = {12};
    rows.dueRow = {Tab(105), dueDateToPay(doc, page.kind())};
    rows.numberRow = {Tab(15), "Faktura nr. " + doc.number};
    rows.afterNumber = {12, 12, 12, 12, 12};
    rows.payer = payerOf(doc);
    rows.payee = payeeOf(page);
    rows.afterParties = {12, 12, 12, 12};
    rows.amountRow = {Tab(56), amount, Tab(80), account};
    return rows;
}

void printProcedurePage(PrintPage& page, const Procedure& proc)
{
    // The kind is changed in a copy, which leaves the editor's document as it was. The copy must
    // live until printOlderPage has returned, while the work fields are those of the calling page.
    DocumentTexts document = page.document();
    document.kind = std::to_string(proc.kind);
    PrintPage ofKind(page.app(), page.printer(), document, page.work());
    const int kind = proc.kind;

    OlderPage v;
    v.setUpColour = v.titleColour = kind == 3 ? 4 : 1;
    // Five lines at 12 points for a twin and four for the others, so a twin's title starts 12
    // points lower.
    v.topMargin = std::vector<double>(proc.twin ? 5 : 4, 12);
    v.title = proc.title;
    v.ourReferenceFirst = true;
    // Kind 4 matches neither branch and leaves dueLine unset, so a receipt has no due-date row.
    if (kind <= 3)
        v.dueLine = "Forfall  " + dueDateToPay(document, kind);
    else if (kind == 5)
        v.dueLine = proc.twin ? "Forfall:  Betalt per oppkrav" : "Forfall:  Betalt per postoppkrav";
    v.emptyLineBeforeTable = !proc.twin;
    v.boxRules = proc.twin && (kind == 1 || kind == 4 || kind == 5);
    // The procedure is captured by value, so the callback does not depend on the caller's
    // reference.
    v.documentText = [proc](PrintPage& onPage) { documentText(onPage, proc); };
    if (kind <= 3)
        v.giroPart = giroRows;
    printOlderPage(ofKind, v);
    // Lines left out are recorded on the temporary page, so they are passed on to the caller's
    // page before it goes away.
    for (const std::string& left : ofKind.skipped())
        page.skip(left);
}

PrintOutcome printProcedure(forms::Application& app, PerDocument which)
{
    return printCopies(app, perDocumentPage(which));
}

} // namespace

PageLayout perDocumentPage(PerDocument which)
{
    const Procedure proc = procedureOf(which);
    // The returned function owns its copy of the procedure and can run after this call has ended,
    // once for each copy printed.
    return [proc](PrintPage& page) { printProcedurePage(page, proc); };
}

PrintOutcome fakturer(forms::Application& app) { return printProcedure(app, PerDocument::Fakturer); }
PrintOutcome fakturer2(forms::Application& app) { return printProcedure(app, PerDocument::Fakturer2); }
PrintOutcome fpurr(forms::Application& app) { return printProcedure(app, PerDocument::Fpurr); }
PrintOutcome fpurr2(forms::Application& app) { return printProcedure(app, PerDocument::Fpurr2); }
PrintOutcome finkasso(forms::Application& app) { return printProcedure(app, PerDocument::Finkasso); }
PrintOutcome finkasso2(forms::Application& app) { return printProcedure(app, PerDocument::Finkasso2); }
PrintOutcome fkontant(forms::Application& app) { return printProcedure(app, PerDocument::Fkontant); }
PrintOutcome fkontant2(forms::Application& app) { return printProcedure(app, PerDocument::Fkontant2); }
PrintOutcome foppkrav(forms::Application& app) { return printProcedure(app, PerDocument::Foppkrav); }
PrintOutcome foppkrav2(forms::Application& app) { return printProcedure(app, PerDocument::Foppkrav2); }

} // namespace zk::invoicing
