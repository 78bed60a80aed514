// Deleting a product: the question "Vill du ta bort Produkten / Tjänsten ?"
// over the price list. "Ja" deletes the product that is current in the
// price list at the moment of the click (the question does not block the
// list), unless three or fewer remain; document lines that name the product
// stay as they are.
#pragma once

#include "platform/forms/application.h"

namespace zk::pricelist {

class FormMsgF59 : public forms::Form {
public:
    explicit FormMsgF59(forms::Application& app);

    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

} // namespace zk::pricelist
