// The small windows of the backup window: the finished message FormMsgF57,
// its twin FormMsgF58, and the restore confirmation FormMsgF61. Each is
// shown without blocking and sits 250 twips above the middle of a screen
// wider than 11000 twips.
//
// FormMsgF57 is the suite's general "finished" message: its callers show it
// and then write its caption and Label7, replacing the texts it loads with.
//
//     auto& done = app.show<backup::FormMsgF57>();
//     done.setCaption("Återupprättningen är klar");
//     done.Label7.setCaption("Återupprättningen av dina data är klar.");
#pragma once

#include "platform/forms/application.h"

namespace zk::backup {

class FormMsgF57 : public forms::Form {
public:
    explicit FormMsgF57(forms::Application& app);

    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka": Enter and Esc

protected:
    void Form_Load() override;
};

// A twin of FormMsgF57 with a text of its own; nothing in the program
// opens it.
class FormMsgF58 : public forms::Form {
public:
    explicit FormMsgF58(forms::Application& app);

    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// "Existerande data ersätts": asks before a restore. The Restore button of
// the backup window writes the folder into Form53.Label11 and the question
// into Label7; "Ja" restores the folder that Label11 holds at that moment,
// so the Restore button chosen last wins. "Nej" (the focus, and Esc) only
// closes. The confirmation closes together with the backup window.
class FormMsgF61 : public forms::Form {
public:
    explicit FormMsgF61(forms::Application& app);

    forms::Label Label7{*this, "Label7"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

} // namespace zk::backup
