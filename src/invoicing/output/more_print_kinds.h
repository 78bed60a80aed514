// "Skriv Ut - Mer": the editor's menu of the further document kinds. A work
// order or a delivery note is printed at once from the document as it
// stands (no check, no save: the status the print gives stays in the editor
// until the editor next writes the document); "Orderbekräftelse" opens the
// order-confirmation choice Form3a (order_confirmation.h); "Påminnelse" and
// "Inkassovarsel" open the reminder and collection-notice choices once the
// document's status allows them, and otherwise say which statuses do.
//
// The editor's "Skriv Ut - Mer" sets the giro mark from the giro setting
// before it shows the window; the window itself never changes it.
#pragma once

#include "platform/forms/application.h"

namespace zk::invoicing {

// "Skriv Ut - Mer"
class Form81 : public forms::Form {
public:
    explicit Form81(forms::Application& app);

    forms::Label Label14{*this, "Label14"};             // "Välj vad du vill skriva ut:"
    forms::CommandButton Command9{*this, "Command9"};   // "Orderbekräftelse"
    forms::CommandButton Command10{*this, "Command10"}; // "Arbetsorder"
    forms::CommandButton Command8{*this, "Command8"};   // "Följesedel"
    forms::CommandButton Command2{*this, "Command2"};   // "Påminnelse", the focus when shown
    forms::CommandButton Command1{*this, "Command1"};   // "Inkassovarsel"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;

private:
    void printAs(const char* kind);
    void Command2_Click();
    void Command1_Click();
};

// The reminder and collection-notice output choices Form3b and Form3c,
// which come with the reminders module: it fills these in. Until then they
// open nothing and return null.
forms::Form* visPaminnelsesval(forms::Application& app);
forms::Form* visInkassovarselval(forms::Application& app);

} // namespace zk::invoicing
