// A customer another program changed or removed while a customer register
// showed it. Both registers (the invoicing one and the time registration's)
// write the shown customer before the user's step leaves it (a save, a move,
// a find, "Tillbaka", the close box), and a write refused because another
// program changed or removed the customer since the register read it is
// answered the same way in both: the one question of a record changed
// elsewhere, asked by the data control, and its answer carried out with the
// register's ways (changedCustomerWays). The registers make customers, so
// the typing may be stored as a new customer.
//
//     Data1.setChangedElsewhereWords(customers::changedCustomerWays(Data1, Text1));
//     customers::stepOverChangedCustomer(Data1, [&] { ...write, then move... },
//                                        [&] { ...tell another failure... });
#pragma once

#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <exception>
#include <functional>
#include <string>

namespace zk::customers {

// What the register shows, stored as a new customer, which becomes the
// current one, in its place by name, in editing. A name another customer of the register already
// carries is refused (err::DuplicateValue, for the field Navn) before
// anything is written: the window and what was typed stay as they were.
void storeShownAsNewCustomer(data::DataControl& data, const std::string& shownName);

// The register's ways on, for its data control (setChangedElsewhereWords):
// what it shows stored as a new customer (storeShownAsNewCustomer, the name
// as `name` shows it), or the customer read anew; a customer removed and
// read anew leaves the register read again, on its first customer, rather
// than on an empty card.
data::ChangedElsewhereWays changedCustomerWays(data::DataControl& data, const forms::TextBox& name);

// Runs a step of the user's that writes or leaves the shown customer;
// returns what the step returned. When it fails on a customer another
// program changed or removed, the question is asked: once the typing was
// stored as a new customer the step runs again; read anew, a step that
// leaves the register ("Tillbaka", the close box: AfterReadAnew::GoOn) runs
// again, and any other stops there (false), the register showing the
// customer as stored now; the typing kept, it does not run (false).
// Another failure: `otherFailure` runs with it, in the catch block, and
// false.
bool stepOverChangedCustomer(data::DataControl& data, const std::function<bool()>& step,
                             const std::function<void(const std::exception&)>& otherFailure,
                             data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop);

// For the Error event of a register's data control: a failure the
// register's own notice (a text too long, an empty name) would tell as
// another is told as what it is. A name another customer carries: the data
// control's own message says it, and nothing more is shown. A full disk, a
// folder or file that cannot be used: messages::reportSaveFailure. False
// when the register's own notice is the one to show.
bool toldAsItIs(forms::Application& app, int errorNumber);

} // namespace zk::customers
