// The address and contact block of the Arial page: four address rows with
// the company at the left, the delivery address in the middle and the
// customer at the right, then the company's contact rows, the organisation
// number, the customer's reference and the document's date.
#include "invoicing/print/arial_blocks.h"
#include "invoicing/print/page_blocks.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing::arial {

namespace {

using printing::Tab;

constexpr int kCompanyTab = 8;
constexpr int kDeliveryTab = 40;
constexpr int kCustomerTab = 70;

// The company column starts on the first row, the customer column ends on
// the fourth, and the delivery column, when the document has a delivery
// town, fills rows two to four between them. Second address lines of
// blanks are left out, and the columns close up.
void addressRows(ArialPage& a)
{
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    const bool delivery = !isBlank(doc.deliveryTown);
    const bool companyLine2 = !isBlank(company.Text12.text());
    const bool customerLine2 = !isBlank(doc.address2);

    std::vector<std::string> companyLines{company.Text14.text(), company.Text13.text()};
    if (companyLine2)
        companyLines.push_back(company.Text12.text());
    companyLines.push_back(postAndTown(company.Text11.text(), company.Text10.text()));
    if (!companyLine2 && !(delivery && customerLine2))
        companyLines.push_back(" ");

    std::vector<std::string> customerLines{doc.customerName, doc.address1};
    if (customerLine2)
        customerLines.push_back(doc.address2);
    customerLines.push_back(postAndTown(doc.postCode, doc.town));

    AddressRows rows(4);
    rows.addColumn(kCompanyTab, 0, companyLines);
    if (delivery) {
        if (!companyLine2 && !customerLine2)
            rows.append(1, " ");
        rows.addColumn(kDeliveryTab, 1,
                       {a.english ? "Delivery address" : "Leveransadr.", doc.deliveryAddress,
                        postAndTown(doc.deliveryPostCode, doc.deliveryTown)});
    }
    rows.addColumn(kCustomerTab, 4 - static_cast<int>(customerLines.size()), customerLines);
    rows.print(a.p);
}

} // namespace

void addressBlock(ArialPage& a)
{
    printing::Printer& p = a.p;
    const settings::Form6& company = a.company;
    p.setForeColor(forms::kBlack);
    p.setFontBold(false);
    p.setFontSize(11);
    addressRows(a);

    p.setFontSize(10);
    if (a.standard)
        p.print();

    const bool email = settings::emailOnDocuments(a.page.app());
    const bool customerNumbers = settings::customerNumbersUsed(a.page.app());
    const char* phone = a.english ? "Phone" : "Telefon";
    if (email)
        p.print(Tab(9), "Email", Tab(20), company.Text31.text());
    else
        p.print(Tab(9), phone, Tab(20), company.Text3.text());

    Row second{Tab(9), email ? phone : "Telefax", Tab(20), email ? company.Text3.text() : company.Text2.text()};
    if (customerNumbers)
        second.insert(second.end(), {Tab(45), a.english ? "Customer nr." : "Kund nr.", Tab(a.english ? 60 : 55),
                                     a.doc.customerNumber});
    p.printRow(second);

    const char* dateLabel = a.english ? "Date" : "Datum";
    const std::string* date = &a.doc.date;
    if (a.doc.kind == "2" || a.doc.kind == "3") {
        dateLabel = a.english ? "Printed" : "Utskriven";
        date = &a.doc.reminderDate;
    } else if (a.doc.kind == "1" || a.doc.kind == "4") {
        dateLabel = a.english ? "Invoice date" : "Fakturadatum";
    }
    p.print(Tab(9), "Org nr.", Tab(20), company.Text1.text(), Tab(45), a.english ? "Your ref." : "Er ref.", Tab(55),
            a.doc.contact, Tab(91), dateLabel, Tab(109), *date);
}

} // namespace zk::invoicing::arial
