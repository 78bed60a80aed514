// Member invoicing by e-mail, Form2002: the run of Form2001 (member_invoicing.h)
// with one step more. Right after a member's invoice printed completely,
// the member's message opens in the user's mail program: addressed to the
// member's e-mail address, with the subject "Faktura medlemsavgift" and the
// text kept in the one record of mail in mailut2.mdb (body, sjekk). Printed
// to the PDF destination, every invoice of the run is a file of its own,
// named by its number ("Faktura 10002.pdf" beside the file chosen in the
// printer dialog), for the user to attach to its message.
//
// The text is the standard text while sjekk is "0" (written anew at every
// activation, from the company's reference and name); any change the user
// makes to it, and a mouse press in it, make it the user's own ("1"). The
// subject is written anew at every activation. FormMsgF63 is the question
// before a run over every member.
#pragma once

#include "invoicing/output/document_mail.h"
#include "members/member_invoicing.h"

namespace zk::members {

class Form2002 : public MemberInvoicing {
public:
    explicit Form2002(forms::Application& app);

    forms::Label Label5{*this, "Label5"};     // empty
    forms::Label Label12{*this, "Label12"};   // empty
    data::DataControl Data2{*this, "Data2"};  // mail of c:\Tavrino\mailut2.mdb
    forms::Label Label24{*this, "Label24"};   // "Ämne"
    forms::TextBox Text28{*this, "Text28"};   // the subject
    forms::Label Label23{*this, "Label23"};   // "Text i emailen"
    forms::TextBox Text23{*this, "Text23"};   // the text, body
    forms::TextBox Text29{*this, "Text29"};   // sjekk, hidden
    forms::TextBox Text4{*this, "Text4"};     // the member's address of the message being opened, hidden

    static constexpr common::HelpPlace kHelpPlace{1725, 5520, 9670, 2595};
    static const char* const kHelpText;

protected:
    void Form_Activate() override;
    void showConfirmation() override;
    bool mailStep(const std::string& address) override;

private:
    invoicing::DocumentMail mail_{invoicing::kMemberInvoiceMail, Data2, Text23, Text29, Text4, Text28};
};

class FormMsgF63 : public RunAllQuestion {
public:
    explicit FormMsgF63(forms::Application& app) : RunAllQuestion(app, "FormMsgF63", "Form2002") {}
};

} // namespace zk::members
