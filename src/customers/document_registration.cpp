#include "customers/document_registration.h"

#include "customers/customer_register.h"
#include "platform/data/recordset.h"

namespace zk::customers {

namespace {

constexpr int kListPlaces = 100;

void writeNewCustomer(Form8& form, const RegisteredCustomer& customer)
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

Registration registerNumber(data::Recordset& customers, forms::ControlArray<forms::Label>& numbers,
                            const std::string& name, const std::string& number,
                            const std::function<void()>& fillNewCustomer, NumberLookup lookup)
{
    customers.findFirst(data::Criteria("Navn", "=", name));
    if (customers.noMatch()) {
        customers.addNew();
        fillNewCustomer();
        numbers[0].setCaption(number);
        customers.update();
        customers.edit();
        return Registration::Added;
    }
    customers.edit();
    int freePlace = -1;
    for (int place = 0; place < kListPlaces; ++place) {
        const std::string& held = numbers[place].caption();
        if (held == number)
            return Registration::AlreadyListed;
        if (held.empty() && freePlace < 0) {
            freePlace = place;
            if (lookup == NumberLookup::BeforeFirstFreePlace)
                break;
        }
    }
    if (freePlace >= 0)
        numbers[freePlace].setCaption(number);
    customers.update();
    customers.edit();
    return freePlace >= 0 ? Registration::NumberAdded : Registration::ListFull;
}

Registration registerDocument(forms::Application& app, const RegisteredCustomer& customer,
                              const std::string& number)
{
    Form8& form = app.form<Form8>();
    return registerNumber(form.Data1.recordset(), form.a, customer.name, number,
                          [&] { writeNewCustomer(form, customer); }, NumberLookup::BeforeFirstFreePlace);
}

} // namespace zk::customers
