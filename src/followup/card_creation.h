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

#include "followup/pair_window.h"

#include <exception>
#include <string>
#include <vector>

namespace zk::followup {

class Form1021 : public PairWindow {
public:
    // Data2: the source, Kunde of kunder.mdb; Data1: the target, kund of
    // Kunde.mdb; Label1 to Label10 the current customer, Label12 to Label21
    // the card being added.
    explicit Form1021(forms::Application& app);

    // Adds the missing cards. Closes the window when the walk reached the
    // end of the register; reports nothing (a failure ends it silently).
    void OpprettNyKunde();
    // All ten pairs from the current customer into the card being added.
    void over();

    // The customers that got no card in the last run, and why the first of
    // them did not.
    const std::vector<std::string>& notAdded() const { return notAdded_; }
    const std::string& failure() const { return failure_; }

private:
    std::vector<std::string> notAdded_;
    std::string failure_;
};

} // namespace zk::followup
