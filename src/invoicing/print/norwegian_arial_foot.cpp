// The foot of the Norwegian Arial page: the payment information of the
// standard page, the document's standard text from the settings, and on the
// giro page the values of the pre-printed giro form of invoices, reminders
// and collection notices.
#include "invoicing/print/giro_form.h"
#include "invoicing/print/norwegian_arial_blocks.h"
#include "invoicing/print/page_blocks.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing::norwegian_arial {

namespace {

using printing::Tab;

// Colour and bold come from paymentPart, which calls this for kinds 1 to 3. The amount is taken
// from Label43, so the totals must have been worked out before.
void paymentInformation(Page& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    p.print(Tab(3), a.text("Betalingsinformasjon", "Payment information"));
    p.print();
    // The English page leaves out the account row without an empty row in its place, so its block
    // is one row shorter.
    if (!a.english) {
        p.print(Tab(3), "Vennligst betal til konto nummer ", Tab(38), a.company.Text9.text());
    }
    p.print();
    // An invoice shows its own due date; a reminder or collection notice shows the date now to be
    // met, with the original one beside it.
    if (a.kind == 1)
        p.print(Tab(3), a.text("Forfallsdato ", "Due date"), Tab(38), doc.dueDate);
    else
        p.print(Tab(3), a.text("Forfall", "Due date"), Tab(38), dueDateToPay(doc, a.kind), Tab(55),
                a.text("Opprinnelig forfall ", "Original due date "), doc.dueDate);
    p.print();
    p.print(Tab(3), a.text("Beløp å betale kr ", "Please pay "), Tab(38), a.work.Label43);
}

// Brings the page to the document text line: one empty row for kinds 7 and 8, a small gap and size
// 9 on the giro page. On the standard page the gap and the two closing rows print for the other
// kinds as well, with or without payment information, and black without bold is restored.
void paymentPart(Page& a)
{
    printing::Printer& p = a.p;
    if (isKind(a.kind, 7, 8)) {
        p.print();
    } else if (!a.standard) {
        emptyLine(p, 7);
        p.setFontSize(9);
    } else {
        emptyLine(p, 10, 2);
        p.setForeColor(forms::qbColor(1));
        p.setFontBold(true);
        if (isKind(a.kind, 1, 3))
            paymentInformation(a);
        p.print();
        p.print();
        p.setForeColor(forms::kBlack);
        p.setFontBold(false);
    }
}

// The values of the giro form, each brought to its box by empty lines of
// chosen sizes. With utenGiro "Nei" the due date and the amount row print
// in red bold, the amount row with its caption.
void giroPart(Page& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    const bool captioned = doc.giroVariant == "Nei";
    const bool layout2 = a.layout == 2;

    p.print();
    if (layout2) {
        emptyLine(p, 9, 2);
        p.setFontSize(11);
    }
    p.print();
    // Layout 2 repeats account and amount near the top of the form. With rounding on, the amount
    // is the Label43 that totals wrote, otherwise the unrounded Label42.
    if (layout2)
        p.print(Tab(13), company.Text9.text(), Tab(48),
                settings::oreRounding(a.page.app()) ? a.work.Label43 : a.work.Label42);
    p.print();
    emptyLine(p, 7);
    p.setFontSize(11);

    // The pointer refers to the string dueDateToPay returns by reference; it is null for a kind
    // outside 1 to 3, and then no date prints.
    const std::string* dueDate = isKind(a.kind, 1, 3) ? &dueDateToPay(doc, a.kind) : nullptr;
    if (captioned) {
        p.setForeColor(forms::qbColor(4));
        p.setFontBold(true);
        if (dueDate)
            p.print(Tab(92), *dueDate);
        p.setForeColor(forms::kBlack);
        p.setFontBold(false);
        // The two variants use gaps of different size, 7 here and 8 below, before the rows that
        // they share.
        emptyLine(p, 7);
    } else {
        if (dueDate)
            p.print(Tab(97), *dueDate);
        emptyLine(p, 8);
    }
    p.setFontSize(11);

    // Both branches print two rows, the second one empty when customer numbers are off, so the
    // party rows start at the same height.
    if (settings::customerNumbersUsed(a.page.app())) {
        p.print(Tab(13), a.text("Kunde nr.", "Customer nr."), Tab(a.english ? 28 : 25), doc.customerNumber);
        p.print(Tab(13), a.text("Faktura nr.", "Invoice nr."), Tab(25), doc.number);
    } else {
        p.print(Tab(13), a.text("Faktura nr. ", "Invoice nr. "), doc.number);
        p.print();
    }
    p.print();
    emptyLine(p, 4);
    emptyLine(p, 11, 2);

    const GiroParty payer{doc.customerName, doc.address1, doc.address2, doc.postCode, doc.town};
    const GiroParty payee{company.Text14.text(), company.Text13.text(), company.Text12.text(), company.Text11.text(),
                          company.Text10.text()};
    // One filled second address line, of either party, is enough to give both the extra row. When
    // neither has one, an empty row after the parties makes up the height.
    const bool secondLines = !isBlank(doc.address2) || !isBlank(company.Text12.text());
    p.print();
    printPartyRows(p, 13, 65, payer, payee, secondLines);
    if (!secondLines)
        p.print();

    emptyLine(p, 10);
    emptyLine(p, 11, 4);
    if (captioned) {
        p.setForeColor(forms::qbColor(4));
        p.setFontBold(true);
        // The captioned row stands further left than the plain one below: the kroner columns by 3
        // (51 against 54), öre and account by 4 (57 against 61, 71 against 75).
        p.print(Tab(25), a.text("Å betale kr", "To pay"),
                Tab(kronerColumn(doc.toPayKronor, {51, 50, 48, 47, 46, 44})), doc.toPayKronor, Tab(57), doc.toPayOre,
                Tab(71), company.Text9.text());
        p.setForeColor(forms::kBlack);
        p.setFontBold(false);
    } else {
        p.print(Tab(kronerColumn(doc.toPayKronor, {54, 53, 51, 50, 49, 47})), doc.toPayKronor, Tab(61), doc.toPayOre,
                Tab(75), company.Text9.text());
    }
}

} // namespace

// The order sets the height of each part: payment part, document text, then the giro values, which
// must meet the boxes of a pre-printed form. Kinds 4 to 10 and the standard page end after the
// text.
void paymentAndGiro(Page& a)
{
    paymentPart(a);
    documentTextLine(a.page, 3, a.english, true);
    if (!isKind(a.kind, 4, 10) && !a.standard)
        giroPart(a);
}

} // namespace zk::invoicing::norwegian_arial
