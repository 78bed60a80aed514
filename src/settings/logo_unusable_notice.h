// The notice that a chosen logo picture cannot be used at all, with the steps
// that make a usable copy of it with the tools of Windows.
#pragma once

#include "platform/forms/application.h"

namespace zk::settings {

class FormMsgF71 : public forms::Form {
public:
    explicit FormMsgF71(forms::Application& app);

    // Top to bottom; Label1 + Label3 and Label9 + Label2 are one sentence each.
    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label11{*this, "Label11"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label12{*this, "Label12"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

} // namespace zk::settings
