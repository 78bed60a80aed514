// Deleting a customer: the question "Vill du ta bort kunden ?" over the
// customer register. "Ta Bort" deletes the customer that is current in the
// register at the moment of the click (the question does not block the
// register), unless three or fewer customers remain; the documents that name
// the customer stay as they are.
#pragma once

#include "platform/forms/application.h"

namespace zk::customers {

class Form4 : public forms::Form {
public:
    explicit Form4(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace zk::customers
