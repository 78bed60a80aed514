// "Skriv Ut Offert och Skicka per Email": the open quote printed to the PDF
// file the user chooses in the printer dialog, then a prepared message in
// the user's mail program with the customer's address, the subject "Offert"
// and the quote's number, and the quote mail's text, to which the user
// attaches the file. Opened by the print choice's "Email".
//
// The message text and its flag are the quotes' pair of the one record of
// mail in Mailut2.mdb (body2, Sjekk2), kept as document_mail.h describes:
// the standard text, rebuilt from the company's settings at every
// activation, until the user changes it in any way; from then on the user's
// own text, as stored. The subject and the address are filled from the
// quote at every activation. A column of numbered steps tells the user how
// the mail goes out; with help texts switched off ("Nei") and a text of the
// user's own, the window shows only the steps that name the file.
//
// "Skriv Ut" prints the quote as the print choice does; after a completed
// print it hands the message over and closes. A cancelled dialog or a
// failed print leaves it open and hands nothing over. Closing the window in
// any way stores the text and its flag. A window left open after the quote
// editor closed acts on no quote: its "Skriv Ut" only closes it.
#pragma once

#include "common/help_box.h"
#include "invoicing/output/document_mail.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::quotes {

// What the quote mail keeps and sends.
extern const invoicing::MailKind kQuoteMail;

class Form3008 : public forms::Form {
public:
    explicit Form3008(forms::Application& app);

    data::DataControl Data2{*this, "Data2"};          // the one record of mail in Mailut2.mdb
    forms::Label Label12{*this, "Label12"};           // "Email att skicka till"
    forms::TextBox Text2{*this, "Text2"};             // the address
    forms::Label Label15{*this, "Label15"};           // "Ämne"
    forms::TextBox Text3{*this, "Text3"};             // the subject
    forms::Label Label13{*this, "Label13"};           // "Text i emailen"
    forms::TextBox Text1{*this, "Text1"};             // the message, body2
    forms::TextBox Text4{*this, "Text4"};             // its flag, Sjekk2; hidden
    forms::Label Label18{*this, "Label18"};           // "1" once the user clicked or typed in Text1; hidden

    // The steps, top down.
    forms::Label Label5{*this, "Label5"};
    forms::Label Label11{*this, "Label11"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label21{*this, "Label21"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label19{*this, "Label19"};
    forms::Label Label20{*this, "Label20"};
    forms::Label Label22{*this, "Label22"};
    forms::Label Label17{*this, "Label17"};
    forms::Label Label23{*this, "Label23"};
    forms::Label Label16{*this, "Label16"};

    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

    forms::TextBox Text41{*this, "Text41"};            // help box
    common::HoverHelp help{Text41};

    invoicing::DocumentMail mail;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Command2_Click();
    void compactLayout();
};

} // namespace zk::quotes
