// The terms window shown first: it remembers the acceptance of the licence
// terms in a flag file and hands over to the stock window.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::app {

class sikkerhet_form : public forms::Form {
public:
    explicit sikkerhet_form(forms::Application& app);

    forms::TextBox Text2{*this, "Text2"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};

    // The flag file's path as the program names it.
    static constexpr const char* kFlagFile = "c:\\ZK_Lager\\control.cfg";
    static const std::string& licenceText();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
};

// Starts the program: loads and shows the terms window, the only thing the
// program does at start.
void start(forms::Application& app);

} // namespace zk::app
