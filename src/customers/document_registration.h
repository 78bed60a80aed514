// A document's customer registered in the customer register: every saved
// invoice, order or quote puts its customer into Kunde and its number into
// the customer's list of documents (a0 ... a99), through the register window
// Form8, which is loaded hidden when it is not open.
//
// The customer is found by the exact name (as a bound value, so no name can
// change the find). A customer not found is added with the document's name,
// addresses, contact, customer number, delivery address and, where the
// document gives them, e-mail and payment days; its telephone becomes one
// blank, and the number goes into a0. A customer found keeps every field;
// the number goes into the first empty place of its list, unless the list
// holds it already before that place (then nothing is written). A list of 100 other numbers
// takes no more: the customer is written without it, and the caller tells
// the user. The register is left in editing on the customer. A customer
// being entered in the register as a new one is stored by the register's
// own "Spara" first; while what the register holds cannot be left (a new
// customer "Spara" refused, or typing kept at another program's change),
// the document is registered beside it and the register stays as it is.
//
//     if (customers::registerDocument(app, customers::documentCustomer(target()), Text8.text()) ==
//         customers::Registration::ListFull)
//         ... tell the user ...
//
// Errors: a failed find or write raises RuntimeError; what was written
// before stays.
#pragma once

#include "customers/document_target.h"
#include "platform/data/recordset.h"
#include "platform/forms/application.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zk::customers {

struct RegisteredCustomer {
    std::string name;                          // Navn
    std::string address1;                      // Adr1
    std::string address2;                      // Adr2
    std::string postCode;                      // Postnr
    std::string town;                          // Sted
    std::string contact;                       // Kontakt
    std::string customerNumber;                // Felt1
    std::string deliveryAddress;               // Ladr
    std::string deliveryPostCode;              // Lpostnr
    std::string deliveryTown;                  // Lsted
    std::optional<std::string> email;          // Email, when the document gives it
    std::optional<std::string> paymentDays;    // Betbet, when the document gives it
};

// The customer as an editor's open document names it: its header, with the
// e-mail address, and the payment days where the document has them.
RegisteredCustomer documentCustomer(const DocumentTarget& document);

enum class Registration {
    Added,          // a new customer, the number in a0
    NumberAdded,    // a known customer, the number in the first empty place
    AlreadyListed,  // a known customer whose list holds the number: nothing written
    ListFull,       // a known customer with 100 other numbers: written without it
};

Registration registerDocument(forms::Application& app, const RegisteredCustomer& customer,
                              const std::string& number);
// Whether the document's number is registered with its customer already,
// so that registerDocument(app, ...) writes nothing (AlreadyListed): the
// register holds a customer of that name whose list, up to its first empty
// place, holds the number. Reads kunder.mdb only; raises when it cannot.
bool isRegistered(const RegisteredCustomer& customer, const std::string& number);

// The same registration straight into the register's records, without its
// window, as a start finishes a run's registrations (owed_customers.h):
// `customers` stands over Kunde of kunder.mdb and is left in editing on the
// customer.
Registration registerDocument(data::Recordset& customers, const RegisteredCustomer& customer,
                              const std::string& number);

// The customer a stored document of fakt names, as the editor's boxes show
// it. Raises when no document carries the number.
RegisteredCustomer storedDocumentCustomer(data::Database& documents, std::int64_t number);

// Where a known customer's list is looked at for the number: up to its
// first empty place (the invoicing register's rule, which writes a number
// again that stands after an empty place), or in every place first (the
// time register's, so that no number stands twice).
enum class NumberLookup { BeforeFirstFreePlace, EveryPlace };

// The registration over any register of customers found by Navn whose
// labels `numbers` (0 to 99) are bound to a0 ... a99: the time lists'
// register Form108 uses it as the invoicing register does. A customer not
// found is added, filled by `fillNewCustomer`, with the number in a0; a
// customer found gets it in its first empty place unless the list holds it
// already. The register is left in editing on the customer.
Registration registerNumber(data::Recordset& customers, forms::ControlArray<forms::Label>& numbers,
                            const std::string& name, const std::string& number,
                            const std::function<void()>& fillNewCustomer, NumberLookup lookup);
// The same over the register's records themselves, without its window, as a
// start finishes a save's registration (owed_customers.h): a0 ... a99 are
// the fields of the record `customers` stands on.
Registration registerNumber(data::Recordset& customers, const std::string& name, const std::string& number,
                            const std::function<void()>& fillNewCustomer, NumberLookup lookup);

// What registerNumber(..., lookup) would do with the name and number in the
// register's file (kunder.mdb, kunde2.mdb), read without writing anything:
// Added when no customer of the name is there. Raises when the file cannot
// be read.
Registration registrationOf(const std::string& customerFile, const std::string& name, const std::string& number,
                            NumberLookup lookup);

} // namespace zk::customers
