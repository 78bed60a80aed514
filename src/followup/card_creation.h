// Follow-up cards for the customers of the customer register: Form1021,
// "Hent inn alle", loaded hidden each time the module opens. OpprettNyKunde
// walks the customer register and gives every customer whose name no card
// carries a card with the ten shared fields; it never changes a card or a
// customer.
//
// A customer whose card cannot be stored is passed over, and the walk goes
// on with the next; the names passed over, and the first failure, stay on
// the window for its caller to tell the user (notAdded, failure).
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <exception>
#include <string>
#include <vector>

namespace zk::followup {

class Form1021 : public forms::Form {
public:
    explicit Form1021(forms::Application& app);

    data::DataControl Data2{*this, "Data2"};   // the source: Kunde of kunder.mdb
    data::DataControl Data1{*this, "Data1"};   // the target: kund of Kunde.mdb
    // Pairs 1 to 10 of the current customer and of the card being added.
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label12{*this, "Label12"};
    forms::Label Label13{*this, "Label13"};
    forms::Label Label14{*this, "Label14"};
    forms::Label Label15{*this, "Label15"};
    forms::Label Label16{*this, "Label16"};
    forms::Label Label17{*this, "Label17"};
    forms::Label Label18{*this, "Label18"};
    forms::Label Label19{*this, "Label19"};
    forms::Label Label20{*this, "Label20"};
    forms::Label Label21{*this, "Label21"};

    // Adds the missing cards. Closes the window when the walk reached the
    // end of the register; reports nothing (a failure ends it silently).
    void OpprettNyKunde();
    // All ten pairs from the current customer into the card being added.
    void over();

    // The customers that got no card in the last run, and why the first of
    // them did not.
    const std::vector<std::string>& notAdded() const { return notAdded_; }
    const std::string& failure() const { return failure_; }

protected:
    void Form_Load() override;

private:
    std::vector<std::string> notAdded_;
    std::string failure_;
};

} // namespace zk::followup
