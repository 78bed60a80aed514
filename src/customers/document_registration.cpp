/*
 * Enters a document's number among the places a0 ... a99 of the customer that carries its name in
 * Kunde, and creates that customer when none does. registerInPlaces does the work for both ways of
 * reaching the places: the register window's labels, or the fields of a recordset without a
 * window. The last registerDocument chooses between them, depending on whether the register can
 * leave its shown customer. registrationOf works out the same outcome by a query and writes
 * nothing. The customer's data come from a document window's boxes or from the stored row in fakt.
 */
#include "customers/document_registration.h"

#include "customers/customer_register.h"
#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "platform/system/errors.h"

namespace zk::customers {

namespace {

// Must agree with the label array a of the register window, which is created with 100 elements,
// and with the columns a0 ... a99 of Kunde.
constexpr int kListPlaces = 100;

// Runs between addNew and update, so that what is set in the bound boxes belongs to the new
// record. An existing customer never comes through here.
void writeNewCustomer(Form8& form, const RegisteredCustomer& customer)
{
    form.Text6.setText(" ");
    form.Text1.setText(customer.name);
    form.Text2.setText(customer.address1);
    form.Text3.setText(customer.address2);
    form.Text4.setText(customer.postCode);
    form.Text5.setText(customer.town);
    form.Text15.setText(customer.contact);
    // No value leaves the box as the new record has it, while an empty text is written as empty.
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

// The box numbers differ from the register's: Text11 is the town here but the customer number
// there, and Text16 is the customer number here. Only Text12 may be null, which gives no payment
// days; every other pointer is followed unchecked and must be set.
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

namespace {

// The places a0 ... a99 of the customer the register stands on: a window's
// labels bound to them, or the record's fields themselves.
struct NumberPlaces {
    std::function<std::string(int)> read;
    std::function<void(int, const std::string&)> write;
};

// Every way out leaves the record in editing, on which the register window's explicit writes rely.
// For a customer already stored only a number place is written; the address and the other details
// stay as they are, even when the document's differ.
Registration registerInPlaces(data::Recordset& customers, const NumberPlaces& numbers, const std::string& name,
                              const std::string& number, const std::function<void()>& fillNewCustomer,
                              NumberLookup lookup)
{
    customers.findFirst(data::Criteria("Navn", "=", name));
    if (customers.noMatch()) {
        customers.addNew();
        fillNewCustomer();
        // A new customer's list is empty, so the number takes a0 without a search.
        numbers.write(0, number);
        customers.update();
        customers.edit();
        return Registration::Added;
    }
    customers.edit();
    int freePlace = -1;
    for (int place = 0; place < kListPlaces; ++place) {
        const std::string held = numbers.read(place);
        // Compared before the test for an empty place, so an empty number counts as already listed
        // at the first empty place reached.
        if (held == number)
            return Registration::AlreadyListed;
        if (held.empty() && freePlace < 0) {
            freePlace = place;
            // With a0 "101", a1 empty and a2 "102", registering "102" stops here at place 1 and
            // writes it there (NumberAdded). The full lookup goes on to a2 and returns
            // AlreadyListed.
            if (lookup == NumberLookup::BeforeFirstFreePlace)
                break;
        }
    }
    // With all hundred places taken by other numbers freePlace is still -1: no number is written
    // and the caller gets ListFull.
    if (freePlace >= 0)
        numbers.write(freePlace, number);
    customers.update();
    customers.edit();
    return freePlace >= 0 ? Registration::NumberAdded : Registration::ListFull;
}

std::string place(int i) { return "a" + std::to_string(i); }

} // namespace

Registration registerNumber(data::Recordset& customers, forms::ControlArray<forms::Label>& numbers,
                            const std::string& name, const std::string& number,
                            const std::function<void()>& fillNewCustomer, NumberLookup lookup)
{
    // The labels must be bound to the same recordset as `customers`, since a number reaches the
    // record only through its caption.
    const NumberPlaces labels{[&](int i) { return numbers[i].caption(); },
                              [&](int i, const std::string& n) { numbers[i].setCaption(n); }};
    return registerInPlaces(customers, labels, name, number, fillNewCustomer, lookup);
}

Registration registerNumber(data::Recordset& customers, const std::string& name, const std::string& number,
                            const std::function<void()>& fillNewCustomer, NumberLookup lookup)
{
    const NumberPlaces fields{[&](int i) { return customers.text(place(i)); },
                              [&](int i, const std::string& n) { customers.setText(place(i), n); }};
    return registerInPlaces(customers, fields, name, number, fillNewCustomer, lookup);
}

Registration registerDocument(data::Recordset& customers, const RegisteredCustomer& customer,
                              const std::string& number)
{
    // The filling function is called only when no customer has the name, after addNew, so its
    // setText calls go into the new record.
    return registerNumber(
        customers, customer.name, number,
        [&] {
            // The fields the register window's boxes write for a new customer.
            customers.setText("Tlf", " ");
            customers.setText("Navn", customer.name);
            customers.setText("Adr1", customer.address1);
            customers.setText("Adr2", customer.address2);
            customers.setText("Postnr", customer.postCode);
            customers.setText("Sted", customer.town);
            customers.setText("Kontakt", customer.contact);
            if (customer.paymentDays)
                customers.setText("Betbet", *customer.paymentDays);
            customers.setText("Felt1", customer.customerNumber);
            customers.setText("Ladr", customer.deliveryAddress);
            customers.setText("Lpostnr", customer.deliveryPostCode);
            customers.setText("Lsted", customer.deliveryTown);
            if (customer.email)
                customers.setText("Email", *customer.email);
        },
        NumberLookup::BeforeFirstFreePlace);
}

// Throws NoCurrentRecord when fakt has no such document. Email and payment days are always given
// here, so a new customer gets both written.
RegisteredCustomer storedDocumentCustomer(data::Database& documents, std::int64_t number)
{
    const auto rows = documents.query("SELECT Navn, Adresse, Adresse2, Postnr, Sted, Kontakt, Kundnr, Ladr, Lpostnr, "
                                      "Lsted, Email, Betbet FROM fakt WHERE Fakturanr = ?",
                                      {number});
    if (rows.empty())
        throw RuntimeError(err::NoCurrentRecord, "No document " + std::to_string(number));
    // The index is the column's position in the SELECT above, so a column added or moved there
    // shifts the numbers below.
    const auto text = [&](std::size_t i) { return data::displayText(rows.front().at(i)); };
    return {
        .name = text(0),
        .address1 = text(1),
        .address2 = text(2),
        .postCode = text(3),
        .town = text(4),
        .contact = text(5),
        .customerNumber = text(6),
        .deliveryAddress = text(7),
        .deliveryPostCode = text(8),
        .deliveryTown = text(9),
        .email = text(10),
        .paymentDays = text(11),
    };
}

Registration registrationOf(const std::string& customerFile, const std::string& name, const std::string& number,
                            NumberLookup lookup)
{
    // The first customer of the name in stored order, as the register's find
    // meets it (Navn compares letter case aside by its collation).
    std::string places;
    // Gives "a0, a1, ..., a99". The order matters, as the walk below may stop at the first empty
    // value.
    for (int i = 0; i < kListPlaces; ++i)
        places += (i ? ", " : "") + place(i);
    const auto rows = data::openWindowsPath(customerFile)
                          ->query("SELECT " + places + " FROM Kunde WHERE Navn = ? ORDER BY rowid LIMIT 1", {name});
    // Added here means that registering would create the customer.
    if (rows.empty())
        return Registration::Added;
    bool freePlace = false;
    for (const data::Value& value : rows.front()) {
        const std::string held = data::displayText(value);
        if (held == number)
            return Registration::AlreadyListed;
        if (held.empty()) {
            freePlace = true;
            if (lookup == NumberLookup::BeforeFirstFreePlace)
                break;
        }
    }
    return freePlace ? Registration::NumberAdded : Registration::ListFull;
}

// True only when the number stands before the first empty place, the same lookup registerDocument
// uses. An unknown name or a full list without the number gives false.
bool isRegistered(const RegisteredCustomer& customer, const std::string& number)
{
    return registrationOf("C:\\Tavrino\\kunder.mdb", customer.name, number, NumberLookup::BeforeFirstFreePlace) ==
           Registration::AlreadyListed;
}

Registration registerDocument(forms::Application& app, const RegisteredCustomer& customer,
                              const std::string& number)
{
    Form8& form = app.form<Form8>();
    // A customer being entered in the register as a new one is stored by
    // the register's own "Spara" first, and what was typed into the shown
    // customer is written, another program's change there told by the
    // register's own question over it. While the typing stays there (kept,
    // or a new customer "Spara" refused, told by the register), the document
    // is registered beside it, by a recordset of its own, and the
    // register's record is left as it is.
    if (!form.Data1.newRecordFinished() ||
        (form.Data1.hasUnwrittenChanges() && !form.Data1.writeBeforeLeaving())) {
        // A recordset of its own on the same file and source can search and edit without moving
        // Data1 off the customer being typed.
        data::Recordset beside(data::openWindowsPath(form.Data1.databaseName()), form.Data1.recordSource());
        return registerDocument(beside, customer, number);
    }
    // The search moves Data1 itself, which is why the typing had to be written first. The register
    // then stands on the document's customer, in editing.
    return registerNumber(form.Data1.recordset(), form.a, customer.name, number,
                          [&] { writeNewCustomer(form, customer); }, NumberLookup::BeforeFirstFreePlace);
}

} // namespace zk::customers
