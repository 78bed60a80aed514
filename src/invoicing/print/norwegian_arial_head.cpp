// The head of the Norwegian Arial page: the frame with the giro height line,
// the head-office block and the title; the addresses and contact rows; the
// rows of the document's dates, references and numbers.
#include "invoicing/print/invoice_copy.h"
#include "invoicing/print/norwegian_arial_blocks.h"
#include "invoicing/print/norwegian_arial_page.h"
#include "invoicing/print/page_blocks.h"
#include "platform/system/text.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing {

namespace norwegian_arial {

namespace {

using printing::Tab;

// The lines a reminder adds, which its invoice copy leaves out.
constexpr FeeTexts kFeeTexts{"Purregebyr", "Rente", "Minus delbetalt", "Reminderfee", "Interest", "Less paid"};

// Gives null for a kind that is none of 1 to 10, and frame then prints no title.
const char* title(double kind, bool english)
{
    struct Title { const char* norwegian; const char* english; };
    // The position in the table is the kind less one, so the entries must stay in the order of the
    // kind numbers: kind 6 reads entry 5, the order confirmation.
    static const Title kTitles[] = {
        {"FAKTURA", "INVOICE"},          {"PURRING", "REMINDER"},
        {"INKASSOVARSEL", "FINAL NOTICE"}, {"KVITTERING", "RECEIPT"},
        {"FAKTURA", "INVOICE"},          {"Ordrebekreftelse", "Orderconfirmation"},
        {"ARBEIDSORDRE", "WORKORDER"},   {"PAKKSEDDEL", "LIST OF CONTENTS"},
        {"Kreditfaktura", "CREDITNOTE"}, {"PRISTILBUD", "QUOTATION"},
    };
    for (int k = 1; k <= 10; ++k)
        if (kind == k)
            return english ? kTitles[k - 1].english : kTitles[k - 1].norwegian;
    return nullptr;
}

// An e-mail address this long stands alone on its row, without its label.
constexpr int kLongEmail = 25;

} // namespace

// The language is read once here and handed to the base, so the blocks of one page share the same
// choice.
Page::Page(PrintPage& page) : LayoutPage(page, page.english()) {}

// Both ends count. The kind is a floating number and has to equal a whole one: 7 lies in 6 to 8,
// but 6.5 does not, as it would in a plain range comparison.
bool isKind(double kind, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (kind == k)
            return true;
    return false;
}

// Title and spacing depend on the page layout. Bold and size 18 stay set on leaving; addressBlock
// sets its own.
void frame(Page& a)
{
    printing::Printer& p = a.p;
    pageTop(a, "Arial", a.text("Hovedkontor:", "Head Office:"));
    titleSpacing(p, a.layout);
    p.setFontBold(true);
    p.setFontSize(18);
    // Layouts other than 1 and 2 print no title, whatever the kind.
    if (a.layout == 1 || a.layout == 2) {
        if (const char* t = title(a.kind, a.english)) {
            if (a.kind == 3)
                p.setForeColor(a.page.colour(4));
            p.print(Tab(45), t);
        }
    }
    // Undoes the colour of the collection notice title, which would otherwise carry on into the
    // addresses.
    p.setForeColor(forms::kBlack);
}

// The company's name, then four rows with the customer at the left (its
// lines at the foot of the block), the delivery address in the middle when
// the document has a delivery town, and the company at the right (its lines
// from the top); then the contact rows.
void addressBlock(Page& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    p.setFontBold(false);
    p.setFontSize(11);
    p.print(Tab(78), company.Text14.text());

    std::vector<std::string> customer{doc.customerName, doc.address1, doc.address2,
                                      postAndTown(doc.postCode, doc.town)};
    // The blank entry goes first here: name, address and town move down one row and end on the
    // fourth, as they do with a second address line.
    if (isBlank(doc.address2))
        customer = {" ", doc.customerName, doc.address1, postAndTown(doc.postCode, doc.town)};
    std::vector<std::string> sender{company.Text13.text(), company.Text12.text(),
                                    postAndTown(company.Text11.text(), company.Text10.text())};
    // For the company the blank goes last instead, so its lines stay at the top and the list still
    // has three entries.
    if (isBlank(company.Text12.text()))
        sender = {company.Text13.text(), postAndTown(company.Text11.text(), company.Text10.text()), " "};
    printAddressColumns(a.page, 9, customer, 49, a.text("Leveringsadr.", "Delivery address"), 78, sender);

    p.setFontSize(10);
    if (a.standard)
        p.print();
    const bool email = settings::emailOnDocuments(a.page.app());
    const std::string& address = company.Text31.text();
    const char* phone = a.text("Telefon", "Phone");
    // The first contact row holds the phone or, when e-mail is on, the address. The phone then
    // moves to the second row and takes the place of the telefax number. An address of 24
    // characters still has its label; one of 25 starts at column 86.
    if (!email)
        p.print(Tab(86), phone, Tab(95), company.Text3.text());
    else if (text::length(address) >= kLongEmail)
        p.print(Tab(86), address);
    else
        p.print(Tab(86), "Email", Tab(95), address);

    // Collected in column order, the customer number at 40 before the contact at 86. Without
    // customer numbers the row holds the contact alone.
    Row second;
    if (settings::customerNumbersUsed(a.page.app()))
        second = {Tab(40), a.text("Kunde nr.", "Customer nr."), Tab(a.english ? 55 : 51), doc.customerNumber};
    if (email)
        second.insert(second.end(), {Tab(86), phone, Tab(95), company.Text3.text()});
    else
        second.insert(second.end(), {Tab(86), a.text("Telefaks", "Telefax"), Tab(95), company.Text2.text()});
    p.printRow(second);
}

// The date row, the number row and, in red, the due-date row of the kind.
void documentData(Page& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    const double kind = a.kind;

    const char* dateLabel = a.text("Dato", "Date");
    // Points at a date of the document, so the choice below changes the pointer and not the
    // document.
    const std::string* date = &doc.date;
    // The date row goes by the kind as text, the rows further down by its number. Kinds other than
    // 1, 2 and 3 keep the plain label and the document date.
    if (doc.kind == "2" || doc.kind == "3") {
        dateLabel = a.text("Utskrevet", "Printed");
        date = &doc.reminderDate;
    } else if (doc.kind == "1") {
        dateLabel = a.text("Fakturadato", "Invoice date");
    }
    p.print(Tab(9), dateLabel, Tab(22), *date, Tab(40), a.text("Deres ref.", "Your ref."), Tab(51), doc.contact,
            Tab(86), "Org nr.", Tab(95), company.Text1.text());

    // The first label holds for kinds 1 to 5; the tests below replace it for orders, quotations
    // and credit notes.
    const char* numberLabel = a.text("Faktura nr.", "Invoice nr.");
    if (isKind(kind, 6, 8))
        numberLabel = a.text("Ordre nr.", "Order nr.");
    else if (kind == 10)
        numberLabel = a.text("Tilbudnr.", "Quotation.");
    else if (kind == 9)
        numberLabel = a.text("Nummer", "Number");
    // With this setting on, the register note takes the account's place in the number row, and the
    // account moves down to the due-date row.
    const bool register_ = settings::fTaxApproved(a.page.app());
    Row number{Tab(9), numberLabel, Tab(22), doc.number, Tab(40), a.text("Vår ref.", "Our ref."), Tab(51),
               doc.ourReference};
    if (register_)
        number.insert(number.end(), {Tab(95), "Foretaksregisteret"});
    else
        number.insert(number.end(), {Tab(86), a.text("Konto", "Account"), Tab(95), company.Text9.text()});
    p.printRow(number);

    // Set before the early return, so kinds 6 to 8, which have no due-date row, leave the same
    // colour as the others. itemTable goes back to black.
    p.setForeColor(a.page.colour(4));
    if (!(isKind(kind, 1, 5) || isKind(kind, 9, 10)))
        return;
    const bool delivered = !isBlank(doc.deliveryDate);
    const char* due = a.text("Forfall", "Due date");
    // Starts empty because kind 9 has no date of its own here; its row holds just the delivery
    // date and the account, where these apply.
    Row row;
    if (kind == 1)
        row = {Tab(9), a.text("Forfallsdato", "Due date"), Tab(22), doc.dueDate};
    else if (kind == 2 || kind == 3)
        row = {Tab(9), due, Tab(22), doc.newDueDate};
    else if (kind == 4)
        row = {Tab(9), due, Tab(22), a.text("Betalt", "Paid")};
    else if (kind == 5)
        row = {Tab(9), due, Tab(22), a.text("Betalt per oppkrav", "Paid by COD")};
    else if (kind == 10)
        row = {Tab(9), a.text("Gyldig til den", "Valid until"), Tab(22), doc.dueDate};
    // Column 40 has room for one date. On reminders and collection notices it is the original due
    // date, even when a delivery date is filled.
    if (kind == 2 || kind == 3)
        row.insert(row.end(), {Tab(40), a.text("Opprinnelig forfall ", "Original due date "), doc.dueDate});
    else if (delivered)
        row.insert(row.end(), {Tab(40), a.text("Leveringsdato ", "Deliverydate "), doc.deliveryDate});
    if (register_)
        row.insert(row.end(), {Tab(86), a.text("Konto", "Account"), Tab(95), company.Text9.text()});
    p.printRow(row);
}

namespace {

// The blocks share one Page, its printer and its work fields, so the order is binding:
// rebateAndVat fills the fields for totals, and paymentAndGiro reads what both left. A new Page is
// made on each call.
void printBlocks(PrintPage& page)
{
    Page a(page);
    frame(a);
    addressBlock(a);
    documentData(a);
    itemTable(a);
    rebateAndVat(a);
    if (!isKind(a.kind, 7, 8))
        totals(a);
    paymentAndGiro(a);
}

} // namespace

} // namespace norwegian_arial

// The blocks are handed over as a function together with the captions of the fee lines, so that
// the same page serves for the document itself and for an invoice copy without those lines.
void FaktArial(PrintPage& page)
{
    printDocumentOrCopy(page, norwegian_arial::kFeeTexts, norwegian_arial::printBlocks);
}

} // namespace zk::invoicing
