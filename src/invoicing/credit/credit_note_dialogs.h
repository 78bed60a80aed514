// The way from the editor's "Kreditfaktura" to a credit note:
//
//   Form69 --Skapa Kreditfaktura--> Form70 --Skapa Kreditfaktura--> Form71
//          --Skriv ut Kreditfaktura--> Form3d (credit_note_output.h)
//   Form70 --Kreditfaktura från Start--> Form74
//   Form71 --Nästa--> Form72 (step 2) --Skapa Kreditfaktura--> the credit
//          note of the open invoice, Form72 at steps 3 and 4 --Skriv Ut--> Form3d
//   Form71 --Sök Faktura--> Form84 (the editor's search with a save first)
//   Form74 --Nästa--> a new, empty credit note in the editor; while the open
//          document is not printed, Form82 asks whether to save it first; an
//          open document that cannot be written is told as every save tells
//          it (Form5::lagringFeilet)
//
// Each window closes as it opens the next; each back button is pressed by
// Esc. A credit note is made from a printed invoice, reminder or collection
// notice only.
#pragma once

#include "platform/forms/application.h"

namespace zk::invoicing {

// "Kreditfaktura", the credit-note menu.
class Form69 : public forms::Form {
public:
    explicit Form69(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Skapa Kreditfaktura"
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv ut Kreditfaktura"
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;
};

// "Kreditfaktura", the two ways of making one.
class Form70 : public forms::Form {
public:
    explicit Form70(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Skapa Kreditfaktura"
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};   // "Kreditfaktura från Start"
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;
};

// "Kreditfaktura med utgångspunkt i fakturan som ska krediteras", step 1:
// the invoice to credit made the open document.
class Form71 : public forms::Form {
public:
    explicit Form71(forms::Application& app);

    forms::Label Label1{*this, "Label1"};               // heading
    forms::Label Label2{*this, "Label2"};               // "1 - Sök fram fakturan som ska krediteras:"
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command1{*this, "Command1"};   // "Nästa"
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command2{*this, "Command2"};   // "Sök Faktura"
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

// "Kreditfaktura med utgångspunkt i fakturan som skall krediteras", step 2
// (make the credit note), then steps 3 and 4 (edit it, or print it).
class Form72 : public forms::Form {
public:
    explicit Form72(forms::Application& app);

    forms::Label Label1{*this, "Label1"};               // "2 - Skapa Kreditnota:"
    forms::CommandButton Command1{*this, "Command1"};   // "Skapa Kreditfaktura"
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};               // step 3
    forms::Label Label4{*this, "Label4"};               // the rule between the steps
    forms::Label Label5{*this, "Label5"};               // step 4
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

    // Step 2 only (the design), or steps 3 and 4 as well.
    void showStepTwo();
    void showStepsThreeAndFour();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

// "Skapa Kreditfaktura utan utgångspunkt i någon faktura"
class Form74 : public forms::Form {
public:
    explicit Form74(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Nästa"
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command2{*this, "Command2"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace zk::invoicing
