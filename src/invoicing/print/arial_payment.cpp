// The foot of the Arial page: the payment information of the standard
// layout, the document's standard text from the settings, and then the
// footer line (hole-punch twin, standard layout) or the giro payment form
// (giro layouts) on invoices, reminders and collection notices.
#include "invoicing/print/arial_blocks.h"
#include "invoicing/print/giro_form.h"
#include "invoicing/print/page_blocks.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing::arial {

namespace {

using printing::Tab;

// Both ends count, and the match is exact: 3 lies in 1 to 3, while 2.5 matches nothing although it
// is between them.
bool isKind(double kind, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (kind == k)
            return true;
    return false;
}

// Fills a GiroForm from the document, the company settings and the work fields, then prints it at
// the current position. It has to run after totals, which sets Label43 when öre rounding is on.
void giroForm(ArialPage& a)
{
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    const bool en = a.english;
    const bool rounding = settings::oreRounding(a.page.app());
    // With rounding the form asks for the rounded amount in Label43. Without it the giro layout's
    // totals block does not write Label43, so the total in Label42 is used.
    const std::string& amount = rounding ? a.work.Label43 : a.work.Label42;
    const std::string& bankgiro = company.Text9.text();

    GiroForm form;
    form.numberLabel = en ? "Invoice nr. " : "Faktura nr. ";
    form.number = doc.number;
    form.customerNumberShown = settings::customerNumbersUsed(a.page.app());
    form.customerNumberLabel = en ? "Customer nr. " : "Kund nr.   l  ";
    form.customerNumber = doc.customerNumber;
    form.dueDateLabel = en ? "Due date " : "Förfallodag ";
    form.dueDate = dueDateToPay(doc, a.kind);
    form.dueDateColour = a.page.colour(4);
    form.payer = {doc.customerName, doc.address1, doc.address2, doc.postCode, doc.town};
    form.payee = {company.Text14.text(), company.Text13.text(), company.Text12.text(), company.Text11.text(),
                  company.Text10.text()};
    // The match is on the exact text "Nei"; other spellings give the form without captions.
    form.captioned = doc.giroVariant == "Nei";
    if (form.captioned) {
        form.payerCaption = en ? "Payer:" : "Betalare:";
        form.payeeCaption = en ? "Payee:" : "Mottagare:";
        form.amountRow = {Tab(15), en ? "To pay" : "Att betala kr", Tab(28), amount};
        // The account is added to the captioned amount row on Swedish pages only, with label and
        // number chosen by the same setting so that they agree.
        if (!en) {
            const bool plusgiro = settings::plusgiroAccount(a.page.app());
            form.amountRow.insert(form.amountRow.end(),
                                  {Tab(68), plusgiro ? "Till Plusgiro" : "Till Bankgiro", Tab(82),
                                   plusgiro ? company.Text46.text() : bankgiro});
        }
    } else if (rounding && en) {
        // The English fill-in row steps through column 57 to the account;
        // an amount that reaches past it keeps the account on its row, as
        // every row of a page keeps its line.
        form.amountRow = {Tab(45), amount, Tab(57), Tab(72), bankgiro};
    } else {
        form.amountRow = {Tab(45), amount, Tab(72), bankgiro};
    }
    printGiroForm(a.p, form);
}

} // namespace

// Giro layouts get only a small gap here, since their payment details stand on the form. In the
// standard layout kinds 1 to 3 get the information rows, and other kinds just the spacing around
// them.
void paymentInformation(ArialPage& a)
{
    printing::Printer& p = a.p;
    if (!a.standard) {
        emptyLine(p, 7);
        p.setFontSize(9);
        return;
    }
    emptyLine(p, 10, 2);
    // Colour and bold are set before the kind is known and put back at the end, so both paths
    // leave black, normal text for the document text.
    p.setForeColor(forms::qbColor(1));
    p.setFontBold(true);
    if (isKind(a.kind, 1, 3)) {
        const bool en = a.english;
        const int* c = a.twin.payment;
        p.print(Tab(c[0]), en ? "Payment information" : "Betalningsinformation");
        p.print();
        // English pages name no account here, which makes their block one row shorter.
        if (!en) {
            if (settings::plusgiroAccount(a.page.app()))
                p.print(Tab(c[0]), "Vänligen betala till Plusgiro ", Tab(c[1]), a.company.Text46.text());
            else
                p.print(Tab(c[0]), "Vänligen betala till Bankgiro ", Tab(c[1]), a.company.Text9.text());
        }
        p.print();
        // An invoice has one due date. A reminder or final notice shows the date to pay by first
        // and the original date in the third column.
        if (a.kind == 1)
            p.print(Tab(c[0]), en ? "Due date" : "Förfallodag ", Tab(c[1]), a.doc.dueDate);
        else
            p.print(Tab(c[0]), en ? "Due date" : "Förfallodag", Tab(c[1]), dueDateToPay(a.doc, a.kind), Tab(c[2]),
                    en ? "Original due date " : "Ursprunglig förfallodag ", a.doc.dueDate);
        p.print();
        // Label43 is read as the totals block left it; this block does not work the amount out
        // again.
        p.print(Tab(c[0]), en ? "Please pay " : "Belopp att betala kr ", Tab(c[1]), a.work.Label43);
    }
    for (int i = 0; i < a.twin.paymentEmptyLines; ++i)
        p.print();
    p.setForeColor(forms::kBlack);
    p.setFontBold(false);
}

// Picks the settings text that belongs to the kind. Kinds 1, 4 and 5 have a separate English text,
// the others print the same text in both languages, and kind 7 prints nothing.
void documentText(ArialPage& a)
{
    printing::Printer& p = a.p;
    const settings::Form6& company = a.company;
    // Only the hole-punch twin in the standard layout indents the text to column 9; its giro
    // layouts start at 3 like the full-width twin.
    const int column = a.twin.holePunch && a.standard ? 9 : 3;
    const double kind = a.kind;
    if (isKind(kind, 1, 1) || isKind(kind, 4, 5)) {
        p.print(Tab(column), a.english ? company.Text29.text() : company.Text17.text());
    } else if (isKind(kind, 2, 3)) {
        p.setForeColor(a.page.colour(4));
        if (kind == 2)
            p.print(Tab(column), company.Text16.text());
        else
            p.print(Tab(column), company.Text15.text(), "  ", dueDateToPay(a.doc, kind));
        p.setForeColor(forms::kBlack);
    } else if (kind == 10) {
        p.print(Tab(column), company.Text23.text());
    } else if (kind == 6) {
        p.print(Tab(column), company.Text24.text());
    } else if (kind == 8) {
        p.print(Tab(column), company.Text25.text());
    } else if (kind == 9) {
        p.print(Tab(column), company.Text22.text());
    }
}

void footerOrGiroForm(ArialPage& a)
{
    // Of the ten kinds this leaves 1 to 3, the ones that ask for payment.
    if (isKind(a.kind, 4, 10))
        return;
    if (!a.standard)
        giroForm(a);
    else if (a.twin.holePunch)
        footerLine(a);
}

void footerLine(ArialPage& a)
{
    printing::Printer& p = a.p;
    const settings::Form6& company = a.company;
    // Compared as text, so the setting must be exactly "1" for the line to print.
    if (company.Text18.text() != "1")
        return;
    emptyLine(p, 6);
    p.setForeColor(a.page.colour(8));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setDrawWidth(1);
    // The same 720 and 10450 stand in kHolePunch's table values, so change them together to keep
    // this line level with the bar under the line table.
    p.box(printing::Step(720, 6), printing::Step(10450, 6));
    emptyLine(p, 1);
    p.setFontSize(8);
    p.setForeColor(forms::qbColor(1));
    p.setFontBold(true);
    p.setFontItalic(true);
    const std::string& name = company.Text14.text();
    const std::string& phone = company.Text3.text();
    const std::string& email = company.Text31.text();
    // The name decides whether the row prints: without it, phone and email are left out even when
    // they are filled in.
    if (!isBlank(name)) {
        Row row{Tab(11), name};
        if (!isBlank(phone))
            row.insert(row.end(), {a.english ? " // Phone: " : " // Telefon: ", phone});
        if (!isBlank(email))
            row.insert(row.end(), {" // Email: ", email});
        p.printRow(row);
    }
    // Only italic is undone. Bold, size 8 and the colour stay set for whatever prints after this.
    p.setFontItalic(false);
}

} // namespace zk::invoicing::arial
