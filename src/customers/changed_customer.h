// A customer another program changed or removed while a customer register
// showed it. Both registers (the invoicing one and the time registration's)
// write the shown customer before the user's step leaves it (a save, a move,
// a find, "Tillbaka", the close box), and a write refused because another
// program changed or removed the customer since the register read it is
// answered here, the same way in both: the one question of a record changed
// elsewhere (data::askChangedElsewhere), and its answer carried out. The
// registers make customers, so the typing may be stored as a new customer.
//
//     customers::stepOverChangedCustomer(app(), Data1, Text1, [&] { return Data1.writeBeforeLeaving(); },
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

// For a write or move of the shown customer that failed with e (call it in
// the catch block): a customer another program changed or removed is asked
// about and the answer carried out. ReadAnew: the customer as stored now
// (one removed: the register read again, on its first customer).
// StoredAsNew: storeShownAsNewCustomer with the name typed. A failure of
// carrying it out is told as what it is (a name another customer carries
// by the data control, as a refused value) and gives Kept. OtherFailure,
// and nothing asked, when e is no such conflict.
data::WayOn answerChangedCustomer(forms::Application& app, data::DataControl& data, const std::string& shownName,
                                  const std::exception& e);

// Runs a step of the user's that writes or leaves the shown customer;
// returns what the step returned. When it fails on a customer another
// program changed or removed, the question is asked, and once the customer
// was read anew or stored as new the step runs again; the typing kept, it
// does not (false). Another failure: `otherFailure` runs with it, in the
// catch block, and false.
bool stepOverChangedCustomer(forms::Application& app, data::DataControl& data, const forms::TextBox& name,
                             const std::function<bool()>& step, const std::function<void(const std::exception&)>& otherFailure);

// For the Error event of a register's data control: a failure the
// register's own notice (a text too long, an empty name) would tell as
// another is told as what it is. A name another customer carries: the data
// control's own message says it, and nothing more is shown. A full disk, a
// folder or file that cannot be used: messages::reportSaveFailure. False
// when the register's own notice is the one to show.
bool toldAsItIs(forms::Application& app, int errorNumber);

// The same in the catch block of a register's own write: a name another
// customer carries told by the data control (reportRefused, the name box in
// front), a storage failure as messages::reportSaveFailure tells it. False
// when the register's own notice is the one to show.
bool toldAsItIs(forms::Application& app, data::DataControl& data);

} // namespace zk::customers
