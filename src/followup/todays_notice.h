// The notice of today's entries, Form1009: shown by the module's opening
// when the follow-up list, the to-do list or both hold an entry of today
// (module_entry.h sets its caption, lines and buttons). Its buttons show the
// list the opening left loaded on its first entry of today, closing the
// other list, or close the notice alone.
#pragma once

#include "platform/forms/application.h"

namespace zk::followup {

class Form1009 : public forms::Form {
public:
    explicit Form1009(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};   // "Att Göra"
    forms::CommandButton Command3{*this, "Command3"};   // "Uppföljningslistan"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command3_Click();
    void Command1_Click();
};

} // namespace zk::followup
