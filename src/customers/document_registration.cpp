#include "customers/document_registration.h"

#include "customers/customer_register.h"
#include "platform/data/recordset.h"

namespace zk::customers {

namespace {

constexpr int kListPlaces = 100;

void writeNewCustomer(Form8& form, const RegisteredCustomer& customer, const std::string& number)
{
    form.Text6.setText(" ");
    form.Text1.setText(customer.name);
    form.Text2.setText(customer.address1);
    form.Text3.setText(customer.address2);
    form.Text4.setText(customer.postCode);
    form.Text5.setText(customer.town);
    form.Text15.setText(customer.contact);
    if (customer.paymentDays)
        form.Text10.setText(*customer.paymentDays);
    form.Text11.setText(customer.customerNumber);
    form.Text13.setText(customer.deliveryAddress);
    form.Text17.setText(customer.deliveryPostCode);
    form.Text18.setText(customer.deliveryTown);
    if (customer.email)
        form.Text9.setText(*customer.email);
    form.a[0].setCaption(number);
}

} // namespace

RegisteredCustomer documentCustomer(const DocumentTarget& document)
{
    return {
        .name = document.Text1->text(),
        .address1 = document.Text2->text(),
        .address2 = document.Text3->text(),
        .postCode = document.Text4->text(),
        .town = document.Text11->text(),
        .contact = document.Text15->text(),
        .customerNumber = document.Text16->text(),
        .deliveryAddress = document.Text19->text(),
        .deliveryPostCode = document.Text21->text(),
        .deliveryTown = document.Text18->text(),
        .email = document.Text25->text(),
        .paymentDays = document.Text12 ? std::optional<std::string>(document.Text12->text()) : std::nullopt,
    };
}

Registration registerDocument(forms::Application& app, const RegisteredCustomer& customer,
                              const std::string& number)
{
    Form8& form = app.form<Form8>();
    data::Recordset& rs = form.Data1.recordset();
    rs.findFirst(data::Criteria("Navn", "=", customer.name));
    if (rs.noMatch()) {
        rs.addNew();
        writeNewCustomer(form, customer, number);
        rs.update();
        rs.edit();
        return Registration::Added;
    }
    rs.edit();
    for (int place = 0; place < kListPlaces; ++place) {
        const std::string& held = form.a[place].caption();
        if (held == number)
            return Registration::AlreadyListed;
        if (held.empty()) {
            form.a[place].setCaption(number);
            rs.update();
            rs.edit();
            return Registration::NumberAdded;
        }
    }
    rs.update();
    rs.edit();
    return Registration::ListFull;
}

} // namespace zk::customers
