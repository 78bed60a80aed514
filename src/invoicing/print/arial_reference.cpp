// The reference and date block of the Arial page (the company's account or
// its F-tax note, our reference and the document number; the dates of the
// kind), and the gap before the line table that the giro height
// adjustment sets.
#include "invoicing/print/arial_blocks.h"
#include "invoicing/print/page_blocks.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"


namespace zk::invoicing::arial {

namespace {

using printing::Tab;

// The label points at a string literal, while the number is a copy and does not depend on the
// settings field staying unchanged.
struct Account {
    const char* label;
    std::string number;
};

// The company's two accounts in the order the settings give them: Bankgiro
// first unless res8 asks for Plusgiro. English pages know only "Account",
// the Bankgiro number.
struct Accounts {
    // Position matters more than type: first is printed whatever it holds, second only where
    // secondPresent() allows it.
    Account first;
    Account second;
    bool secondPresent() const { return !isBlank(second.number); }
};

// The language is tested before the Plusgiro setting, so that setting has no effect on an English
// page.
Accounts accountsOf(ArialPage& a)
{
    const std::string& bankgiro = a.company.Text9.text();
    const std::string& plusgiro = a.company.Text46.text();
    if (a.english)
        return {{"Account", bankgiro}, {"", ""}};
    if (settings::plusgiroAccount(a.page.app()))
        return {{"Plusgiro", plusgiro}, {"Bankgiro", bankgiro}};
    return {{"Bankgiro", bankgiro}, {"Plusgiro", plusgiro}};
}

// Columns 9 and 20 lie left of the other items, so the account has to be added before anything at
// column 45 or beyond.
void addAccount(Row& row, const Account& account)
{
    row.insert(row.end(), {Tab(9), account.label, Tab(20), account.number});
}

const char* numberLabel(ArialPage& a)
{
    if (a.kind == 6 || a.kind == 7 || a.kind == 8)
        return "Order nr.";
    if (a.kind == 9)
        return a.english ? "Number" : "Nummer";
    return a.english ? "Invoice nr." : "Faktura nr.";
}

} // namespace

// Builds up to three rows whose left side holds the accounts. On a Swedish invoice with F-tax the
// note takes row one, the first account row two beside the dates, and the second account row
// three. Without F-tax the accounts move up to rows one and two, and there is no third.
void referenceBlock(ArialPage& a)
{
    printing::Printer& p = a.p;
    const DocumentTexts& doc = a.doc;
    const bool fTax = settings::fTaxApproved(a.page.app());
    const Accounts accounts = accountsOf(a);
    const bool deliveryDate = !isBlank(doc.deliveryDate);
    const double kind = a.kind;

    Row reference;
    if (fTax)
        reference.insert(reference.end(), {Tab(9), "Godkänd för F-Skatt"});
    else
        addAccount(reference, accounts.first);
    reference.insert(reference.end(), {Tab(45), a.english ? "Our ref." : "Vår ref.", Tab(55), doc.ourReference,
                                       Tab(91), numberLabel(a), Tab(109), doc.number});
    p.printRow(reference);

    // This colour stays on through the closing row; tableSpacing sets black again.
    p.setForeColor(a.page.colour(4));

    Row dates;
    if (fTax)
        addAccount(dates, accounts.first);
    else if (!a.english && accounts.secondPresent())
        addAccount(dates, accounts.second);
    const char* due = a.english ? "Due date" : "Förfallodag";
    const char* delivered = a.english ? "Deliverydate " : "Leveransdatum ";
    if (kind == 1 || kind == 4) {
        if (deliveryDate)
            dates.insert(dates.end(), {Tab(45), delivered, doc.deliveryDate});
        dates.insert(dates.end(), {Tab(91), due, Tab(109)});
        // A cash invoice, kind 4, shows the word for paid where an invoice shows its due date.
        dates.emplace_back(kind == 1 ? doc.dueDate : std::string(a.english ? "Paid" : "Betalad"));
        p.printRow(dates);
    } else if (kind == 2 || kind == 3) {
        // Here the date beside the due label is the new one, and the original date moves to the
        // middle of the row.
        dates.insert(dates.end(), {Tab(45), a.english ? "Original due date " : "Ursprunglig förfallodag ", doc.dueDate,
                                   Tab(91), due, Tab(109), doc.newDueDate});
        p.printRow(dates);
    } else if (kind == 9) {
        if (deliveryDate) {
            dates.insert(dates.end(), {Tab(45), delivered, doc.deliveryDate});
            p.printRow(dates);
        } else {
            p.printRow(fTax ? dates : Row{});
        }
    }

    if (!fTax)
        return;
    if (!a.english && !(kind == 6 || kind == 7 || kind == 8) && accounts.secondPresent()) {
        Row closing;
        addAccount(closing, accounts.second);
        p.printRow(closing);
    } else {
        // The empty line stands in for the second account, so the line table starts at the same
        // height with or without one.
        p.print();
    }
}

// Runs straight after referenceBlock and ends its colour, so the line table starts in black. The
// empty line comes before the adjustable gap, whose setting is passed on as the text entered.
void tableSpacing(ArialPage& a)
{
    printing::Printer& p = a.p;
    p.setForeColor(forms::kBlack);
    p.print();
    giroHeightLine(p, a.company.Text30.text());
}

} // namespace zk::invoicing::arial
