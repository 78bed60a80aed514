// The support window "Support": "Fjärrstyrning" starts the remote-support
// program, "Kontakta oss" opens a prepared mail to the support address in
// the user's mail program, "Tillbaka" (and Esc) only closes. Each button
// closes the window. The stock window and the main menu show it.
//
// When the mail cannot be handed to a mail program, the notice FormMsg1a
// asks the user to write from their own mail program instead. When the
// remote-support program cannot be started, a message box says so and
// names the folder it is looked for in.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::backup {

// Where the support mails go: the link, the window's text and the notice.
inline constexpr const char* kSupportAddress = "support@tavrino.se";
inline constexpr const char* kSupportSubject = "Fråga ZK Zazid Erudiziduze";
// The remote-support program, installed with the program in its own folder
// (sys::installFolder), never taken from a data folder.
inline constexpr const char* kRemoteSupportProgram = "Tavrino_Fjarrstyrning.exe";

// The mail's body as the window prepares it, lines joined by CR LF.
std::string supportMailTemplate();

class FormMsgF10 : public forms::Form {
public:
    explicit FormMsgF10(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command3{*this, "Command3"};   // "Kontakta oss"
    forms::CommandButton Command1{*this, "Command1"};   // "Fjärrstyrning"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"
    forms::TextBox Text1{*this, "Text1"};               // the mail's body, never shown

protected:
    void Form_Load() override;
    // Every activation prepares the mail anew.
    void Form_Activate() override;

private:
    void Command1_Click();
    void Command3_Click();
};

// "Email till <address>": the mail could not be handed to a mail program.
class FormMsg1a : public forms::Form {
public:
    explicit FormMsg1a(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

} // namespace zk::backup
