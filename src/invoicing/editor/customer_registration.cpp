// The registration of the open document's customer in the customer register
// Form8 (loaded hidden when it is not open): the customer is found by the
// exact name, or added with the document's name and addresses, and the
// document's number goes into the first free place of the customer's list
// a0 ... a99, unless it is there already. An existing customer's fields are
// never changed by a save.
//
// A list that already holds 100 other numbers takes no more: the document
// is saved all the same, and the user is told that its number is not in the
// customer's list.
#include "invoicing/editor/invoice_editor.h"

#include "customers/customer_register.h"
#include "messages/message_windows.h"
#include "platform/data/recordset.h"

namespace zk::invoicing {

namespace {

constexpr int kListPlaces = 100;

void reportFullList(forms::Application& app)
{
    messages::showMsgF55(app, "Kundens lista över fakturanummer är full",
                         "Kunden har redan 100 fakturanummer. Fakturan är sparad, men numret läggs inte till i "
                         "kundens lista.");
}

} // namespace

void Form5::lagreKunde()
{
    customers::Form8& customers = app().form<customers::Form8>();
    data::Recordset& rs = customers.Data1.recordset();
    const std::string number = Text8.text();
    rs.findFirst(data::Criteria("Navn", "=", Text1.text()));
    if (rs.noMatch()) {
        rs.addNew();
        customers.Text6.setText(" ");
        customers.Text1.setText(Text1.text());
        customers.Text2.setText(Text2.text());
        customers.Text3.setText(Text3.text());
        customers.Text4.setText(Text4.text());
        customers.Text5.setText(Text11.text());
        customers.Text15.setText(Text15.text());
        customers.Text10.setText(Text12.text());
        customers.Text11.setText(Text16.text());
        customers.Text13.setText(Text19.text());
        customers.Text17.setText(Text21.text());
        customers.Text18.setText(Text18.text());
        customers.Text9.setText(Text25.text());
        customers.a[0].setCaption(number);
        rs.update();
        rs.edit();
        return;
    }
    rs.edit();
    for (int j = 0; j < kListPlaces; ++j) {
        const std::string& place = customers.a[j].caption();
        if (place == number)
            return;     // registered before: the customer stays unwritten
        if (place.empty()) {
            customers.a[j].setCaption(number);
            rs.update();
            rs.edit();
            return;
        }
    }
    rs.update();
    rs.edit();
    reportFullList(app());
}

} // namespace zk::invoicing
