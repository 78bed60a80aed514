// The small windows that ask whether the document open in the editor goes
// to an ordinary printer or by e-mail: "Vill du skriva ut på vanlig
// skrivare eller skicka per email ?" with "Vanlig" and "Email", and, in
// most of them, the name of the company the document is printed from,
// written on every activation. Each window says what its two buttons open;
// the look and the placing (exactly in the middle of a wide screen) are
// shared.
#pragma once

#include "platform/forms/application.h"

#include <functional>
#include <string>

namespace zk::invoicing {

class OutputChoice : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};               // the question
    forms::CommandButton Command1{*this, "Command1"};   // "Vanlig"
    forms::CommandButton Command3{*this, "Command3"};   // "Email"
    forms::Label Label15{*this, "Label15"};             // "... skrivs ut från"
    forms::TextBox Text1{*this, "Text1"};               // the company's name, read only

protected:
    // `companyLine` is the caption beside the company's name; a window
    // without that line passes an empty one.
    OutputChoice(forms::Application& app, std::string name, const std::string& caption,
                 const std::string& companyLine);
    void Form_Load() override;
    void Form_Activate() override;

    // Moving the mouse over the window hides the editor's help box.
    void hideEditorHelpOnMouseMove();
    // Sets a button's action, which runs only while the editor is loaded:
    // a choice left open after the editor closed just closes.
    void choice(forms::CommandButton& button, std::function<void()> action);

private:
    bool companyShown_;
};

} // namespace zk::invoicing
