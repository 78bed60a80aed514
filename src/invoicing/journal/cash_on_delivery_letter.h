// The cash-on-delivery letter "Brevoppkrav": the cash-on-delivery form of
// the document open in the invoice editor, with a reference the user types,
// printed once per copy chosen; and the way to the cash-on-delivery
// invoice's stock question. The editor's menu "Verktyg", "Brevoppkrav..."
// opens it (visBrevoppkrav).
//
//     shown --"Oppkrav"--> the form printed (the document unchanged), still
//     shown --"Faktura"--> the stock question Form26, the letter closed
//           --"Tilbake"--> closed
//
// Errors: a cancelled printer dialog prints nothing; a copy that fails is
// discarded and told, and no later copy is printed. The window stays open.
#pragma once

#include "platform/forms/application.h"

namespace zk::invoicing {

class Form24 : public forms::Form {
public:
    explicit Form24(forms::Application& app);

    forms::Label Label1{*this, "Label1"};               // "Referanse:"
    forms::TextBox Text1{*this, "Text1"};               // the reference
    forms::CommandButton Command4{*this, "Command4"};   // "Oppkrav"
    forms::CommandButton Command5{*this, "Command5"};   // "Faktura"
    forms::CommandButton Command2{*this, "Command2"};   // "Tilbake"

protected:
    void Form_Load() override;

private:
    void Command4_Click();
    void Command5_Click();
};

} // namespace zk::invoicing
