// "Medlems Register och Fakturering", the member module's small menu that
// the main menu's "Medlems Fakturering" shows:
//
//   - "Medlems Register" opens the member card Form2003 for use (its search
//     panel, an empty search box with the focus, its records in editing);
//   - "Medlems Fakturering" closes the card and the overview, opens the
//     order and invoice editor on its last document as the template of
//     member invoicing (medlemsmodus: Command7 and the editor's caption
//     "Medlems Fakturering", "Skriv Ut - Mer" and the help box hidden, the
//     line sums computed afresh) and opens the member invoicing dialog
//     Form2000.
//
// Each button closes the menu once its work is done. A failure ends the
// button's work where it stands, without a message, and the menu stays
// open: an empty document table leaves the editor open in member mode
// without the dialog.
#pragma once

#include "platform/forms/application.h"

namespace zk::members {

class Form2005 : public forms::Form {
public:
    explicit Form2005(forms::Application& app);

    forms::CommandButton Command1{*this, "Command1"};     // "Medlems Register"
    forms::CommandButton Command13{*this, "Command13"};   // "Medlems Fakturering"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command13_Click();
};

} // namespace zk::members
