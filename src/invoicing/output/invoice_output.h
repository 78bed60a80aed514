// An invoice on paper: the editor's "Skriv Ut - Faktura" opens the output
// choice Form3, whose "Vanlig" opens the print dialog Form80 and "Email"
// the e-mail window Form88 (invoice_mail.h). Both get the invoice layout
// the settings hold selected, which writes it into the settings again.
//
// Form80 "Spara och Skriv Ut": the name, status and total are checked, the
// invoice is saved with its customer, and the stock question Form12 prints
// it (as a cash invoice when "Skriv ut som Kontantfaktura ?" says "Ja"),
// reduces the stock when asked and saves it again. "Skriv ut Kopia" prints
// a copy of an invoice, reminder or collection notice at once.
//
//   Form3 --Vanlig--> Form80 --Spara och Skriv Ut--> Form12 --> printed
//                            --Skriv ut Kopia--> printed, saved, closed
//
// Errors: a failure while saving or printing repairs the editor's lines,
// closes the dialog and shows FormMsgF5. A print that is cancelled or fails
// changes nothing after it (the print dispatcher tells of a failure).
#pragma once

#include "common/help_box.h"
#include "invoicing/output/output_choice.h"

namespace zk::invoicing {

// " Skriv Ut - Faktura"
class Form3 : public OutputChoice {
public:
    explicit Form3(forms::Application& app);

private:
    void Command1_Click();   // "Vanlig"
    void Command3_Click();   // "Email"
};

// "Skriv Ut Faktura på vanlig skrivare"
class Form80 : public forms::Form {
public:
    explicit Form80(forms::Application& app);

    forms::Label Label14{*this, "Label14"};              // "Välj faktura layout"
    forms::PictureBox Picture1{*this, "Picture1"};       // the layout group
    forms::OptionButton Option7{*this, "Option7"};       // "Standard", selected at first
    forms::OptionButton Option6{*this, "Option6"};       // "Bankgiro"
    forms::OptionButton Option5{*this, "Option5"};       // "Plusgiro"
    forms::Label Label5{*this, "Label5"};                // "Skriv ut som Kontantfaktura ?"
    forms::PictureBox Picture2{*this, "Picture2"};       // the cash group
    forms::OptionButton Option1{*this, "Option1"};       // "Ja"
    forms::OptionButton Option2{*this, "Option2"};       // "Nej", selected at first
    forms::Label Label15{*this, "Label15"};              // "Fakturan skrivs ut från"
    forms::TextBox Text1{*this, "Text1"};                // the company's name
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};    // "Spara och Skriv Ut"
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};    // "Skriv ut Kopia"
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};    // "Gå Tillbaka"
    forms::TextBox Text20{*this, "Text20"};              // help box
    common::HoverHelp help{Text20};

protected:
    void Form_Load() override;

private:
    void Command2_Click();
    void Command1_Click();
};

} // namespace zk::invoicing
