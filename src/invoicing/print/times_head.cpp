// The head of the Times pages: the giro height line, the head-office block,
// the title, the addresses with the customer number and the contact, and
// the rows of the document's dates, references and numbers.
#include "invoicing/print/invoice_copy.h"
#include "invoicing/print/page_blocks.h"
#include "invoicing/print/times_blocks.h"
#include "invoicing/print/times_page.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing {

namespace times {

namespace {

using printing::Tab;

// The lines a reminder adds, which the Norwegian invoice copy leaves out.
constexpr FeeTexts kFeeTexts{"Purregebyr", "Rente", "Minus delbetalt", "Reminderfee", "Interest", "Less paid"};

struct Title {
    const char* text;
    int tab;
};

// The title of the kind; no text for a kind outside 1 to 10 or a layout
// that prints no title.
Title titleOf(const Page& a)
{
    const bool third = a.layout == 3;
    if (!(a.layout == 1 || a.layout == 2 || third))
        return {nullptr, 0};
    static const Title kNorwegian[] = {
        {"FAKTURA", 53},   {"PURRING", 53},    {"INKASSOVARSEL", 53}, {"KVITTERING", 53},
        {"FAKTURA", 53},   {"ORDREBEKREFTELSE", 48}, {"ARBEIDSORDRE", 53}, {"PAKKSEDDEL", 53},
        {"Kreditfaktura", 53}, {"PRISTILBUD", 53},
    };
    static const Title kEnglish[] = {
        {"INVOICE", 53}, {"REMINDER", 53}, {"NOTICE OF DEBT COLLECTION", 38}, {"RECEIPT", 53},
        {"INVOICE", 53}, {"CONFIRMATION OF ORDER", 40}, {"WORKORDER", 50}, {"LIST OF CONTENTS", 50},
        {"CREDIT MEMO", 53}, {"OFFER", 53},
    };
    static const Title kEnglishThird[] = {
        {"INVOICE", 53}, {"REMINDER", 53}, {"FINAL NOTICE", 53}, {"RECEIPT", 53},
        {"INVOICE", 53}, {"ORDER CONFIRMATION", 38}, {"WORK ORDER", 49}, {"LIST OF CONTENTS", 48},
        {"CREDIT NOTE", 53}, {"QUOTATION", 53},
    };
    for (int k = 1; k <= 10; ++k) {
        if (a.kind != k)
            continue;
        if (a.english)
            return (third ? kEnglishThird : kEnglish)[k - 1];
        Title t = kNorwegian[k - 1];
        if (k == 6 && third)
            t.tab = 46;
        return t;
    }
    return {nullptr, 0};
}

void frame(Page& a)
{
    printing::Printer& p = a.p;
    pageTop(a, "times new roman", a.text("Hovedkontor:", "Head office:"));
    if (a.english)
        p.print();
    titleSpacing(p, a.layout);
    p.setFontBold(true);
    p.setFontSize(18);
    const Title title = titleOf(a);
    if (title.text) {
        if (a.kind == 3)
            p.setForeColor(a.page.colour(4));
        p.print(Tab(title.tab), title.text);
    }
    p.setForeColor(forms::kBlack);
    p.setFontBold(false);
    p.setFontSize(12);
}

// The company's name, four rows with the customer at Tab 9, the delivery
// address at Tab 50 when the document has a delivery town, and the company
// with its telephone at Tab 84, then the customer number and the company's
// e-mail or telefax. On the Norwegian page an empty second address line
// closes up its column, so that the post codes stand on the fourth row and
// the company's telephone below them.
void addressBlock(Page& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    p.print(Tab(84), company.Text14.text());

    const std::string customerPost = postAndTown(doc.postCode, doc.town);
    const std::string companyPost = postAndTown(company.Text11.text(), company.Text10.text());
    const std::string phone = a.text("Telefon  ", "Phone  ") + company.Text3.text();
    std::vector<std::string> customer{doc.customerName, doc.address1, doc.address2, customerPost};
    std::vector<std::string> sender{company.Text13.text(), company.Text12.text(), companyPost, phone};
    if (!a.english && isBlank(doc.address2))
        customer = {" ", doc.customerName, doc.address1, customerPost};
    if (!a.english && isBlank(company.Text12.text()))
        sender = {company.Text13.text(), companyPost, " ", phone};
    printAddressColumns(a.page, 9, customer, 50, a.text("Leveringsadr.", "Deliveryadr."), 84, sender);

    Row contact;
    if (settings::customerNumbersUsed(a.page.app()))
        contact = {Tab(40), a.text("Kundenr. ", "Customer no. ") + doc.customerNumber};
    if (settings::emailOnDocuments(a.page.app()))
        contact.insert(contact.end(), {Tab(84), company.Text31.text()});
    else
        contact.insert(contact.end(), {Tab(84), a.text("Telefaks  ", "Fax      ") + company.Text2.text()});
    p.printRow(contact);
}

// The due-date row: the due part at Tab 9, the delivery date or the
// original due date at Tab 40, and at Tab 84 the account (Norwegian page
// with the register statement) or the English text line (English page).
void dueRow(Page& a)
{
    const DocumentTexts& doc = a.doc;
    const double kind = a.kind;
    const bool delivered = !isBlank(doc.deliveryDate);
    const std::string& engtext = a.company.Text29.text();
    Row row;
    auto due = [&](const std::string& value) {
        row.insert(row.end(), {Tab(9), a.text("Forfall  ", "Due date  ") + value});
    };
    auto delivery = [&] {
        if (delivered)
            row.insert(row.end(), {Tab(40), a.text("Leveringsdato ", "Deliverydate ") + doc.deliveryDate});
    };
    if (kind == 1) {
        due(doc.dueDate);
        delivery();
    } else if (kind == 2 || kind == 3) {
        due(doc.newDueDate);
        row.insert(row.end(), {Tab(40), a.text("Opprinnelig forfall ", "Original due date ") + doc.dueDate});
    } else if (kind == 4 || kind == 5) {
        due(kind == 4 ? a.text("Betalt", "Paid") : a.text("Betalt per oppkrav", "Paid by COD"));
        delivery();
    } else if (kind == 9) {
        delivery();
    } else if (kind == 10) {
        row.insert(row.end(), {Tab(9), a.text("Gyldig til den  ", "Valid until  ") + doc.dueDate});
        delivery();
    } else if (a.english && (kind == 6 || kind == 8)) {
        a.p.printRow({Tab(40), engtext});
        return;
    } else {
        return;
    }
    if (a.english) {
        if (!(kind == 1 && !delivered))
            row.insert(row.end(), {Tab(84), engtext});
    } else if (settings::fTaxApproved(a.page.app())) {
        row.insert(row.end(), {Tab(84), "Konto  " + a.company.Text9.text()});
    }
    a.p.printRow(row);
}

void documentData(Page& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    const double kind = a.kind;
    const bool reminder = doc.kind == "2" || doc.kind == "3";
    p.print(Tab(9), a.text("Dato   ", "Date   ") + (reminder ? doc.reminderDate : doc.date), Tab(40),
            a.text("Deres ref.  ", "Your ref.  ") + doc.contact, Tab(84), "Org nr.  " + company.Text1.text());

    const char* label = a.text("Faktura nr.   ", "Invoice no.   ");
    if (kind == 6 || kind == 7)
        label = a.text("Ordre nr.   ", "Order no.   ");
    else if (kind == 8)
        label = a.text("Ordre/Fakt. nr.   ", "Order/Invoice no.   ");
    else if (kind == 10)
        label = a.text("Tilbuds nr.   ", "Quotation no.   ");
    std::string account = a.text("Konto  ", "Account  ") + company.Text9.text();
    if (!a.english && settings::fTaxApproved(a.page.app()))
        account = "Foretaksregisteret";
    p.print(Tab(9), label + doc.number, Tab(40), a.text("Vår ref.  ", "Our ref.  ") + doc.ourReference, Tab(84),
            account);

    p.setForeColor(a.page.colour(4));
    dueRow(a);
}

void printPage(PrintPage& page, bool english)
{
    Page a(page, english);
    head(a);
    body(a);
}

} // namespace

void head(Page& a)
{
    frame(a);
    addressBlock(a);
    documentData(a);
    a.p.setForeColor(forms::kBlack);
    a.p.setFontSize(10);
}

} // namespace times

void FaktTimes(PrintPage& page)
{
    printDocumentOrCopy(page, times::kFeeTexts, [](PrintPage& onPage) { times::printPage(onPage, false); });
}

void FaktTimesEng(PrintPage& page)
{
    times::printPage(page, true);
}

} // namespace zk::invoicing
