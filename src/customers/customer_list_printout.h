// The landscape customer list "Kund Översikt" that both customer registers
// print (Form8's and the time registration's Form108): a row for every
// customer, walked in the register's order through its data control, each
// customer shown and put into editing as its row is printed, with name,
// customer number, address, post code, town, contact and telephone as the
// register's boxes show them. The last customer is current afterwards.
//
// One document per copy of the printer dialog (common::printCopies), which
// raises as it does.
#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/application.h"

namespace zk::customers {

// The register's boxes that a row prints, left to right.
struct CustomerRowBoxes {
    const forms::TextBox& name;
    const forms::TextBox& number;
    const forms::TextBox& address;
    const forms::TextBox& postCode;
    const forms::TextBox& town;
    const forms::TextBox& contact;
    const forms::TextBox& phone;
};

void printCustomerList(forms::Application& app, data::Recordset& customers, const CustomerRowBoxes& row);

} // namespace zk::customers
