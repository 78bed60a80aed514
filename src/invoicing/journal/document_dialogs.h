// The small windows around the invoice journal that work on one document or
// one customer's list of documents:
//
//   Form16    "Gå till Faktura": opens a document in the editor by its typed
//             number; the customer register's "Gå till Faktura" opens it
//   Form4000  "Ta bort demo fakturorna": deletes the demonstration documents
//             1 to 4 once the user has documents of their own; the settings
//             window opens it
//   Form17    "Radera Faktura": takes a number out of the document list of
//             the customer the register shows; nothing opens it
//
// Errors: each button ends silently at its first failure and keeps what it
// did; the window stays open.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::invoicing {

class Form16 : public forms::Form {
public:
    explicit Form16(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label lblLabels7{*this, "lblLabels", 7};   // "Nummer:"
    forms::TextBox Text1{*this, "Text1"};              // the number, typed freely
    forms::CommandButton Command1{*this, "Command1"};   // "OK"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Text1_KeyPress(int& keyAscii);
};

class Form4000 : public forms::Form {
public:
    explicit Form4000(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};            // fakt
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};   // "Ta bort demo fakturorna"
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

    // The demonstration documents go only while more than this many
    // documents stand in fakt, so that at least three stay.
    static constexpr int kFewestToRemove = 7;

protected:
    void Form_Load() override;

private:
    void Command2_Click();
    void Command3_Click();
};

class Form17 : public forms::Form {
public:
    explicit Form17(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label lblLabels7{*this, "lblLabels", 7};   // "Nummer"
    forms::TextBox Text1{*this, "Text1"};              // the number, exactly as in the list
    forms::CommandButton Command1{*this, "Command1"};   // "OK"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace zk::invoicing
