// The small dialogs of the time customer register Form108: "Ta Bort"
// (Form103) asks whether the customer or one of its list numbers goes,
// "Ta Bort Kund" (Form104) deletes the customer, "Ta Bort Tidlista"
// (Form117) takes a typed number out of the customer's list of time lists,
// and "Gå till Tidlista" (Form116) opens the time-list editor on a typed
// list number.
//
// Form104 and Form117 act on the customer the open register shows; with the
// register closed meanwhile they do nothing and close, never loading it
// hidden to act on its first customer. Their failures end them silently,
// with the dialog left open.
#pragma once

#include "platform/forms/application.h"

namespace zk::timereg {

class Form103 : public forms::Form {
public:
    explicit Form103(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Kunden"
    forms::CommandButton Command3{*this, "Command3"};   // "Tidlista"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

class Form104 : public forms::Form {
public:
    explicit Form104(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form116 : public forms::Form {
public:
    explicit Form116(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::ControlArray<forms::Label> lblLabels{*this, "lblLabels", 1, 7};   // "Nummer"
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton Command1{*this, "Command1"};   // "OK"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form117 : public forms::Form {
public:
    explicit Form117(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::ControlArray<forms::Label> lblLabels{*this, "lblLabels", 1, 7};   // "Nummer"
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton Command1{*this, "Command1"};   // "OK"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace zk::timereg
