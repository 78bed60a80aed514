// The e-mail twins of the reminder windows: "Skriv ut Påminnelse och Skicka
// per email" (Form83a) and "Skriv ut lnkassovarsel och Skicka per email"
// (Form85a). They carry the reminder part of Form83 and Form85 (fee,
// part payment, interest, dates, layout, issuer) and below it a mail part:
// the recipient, the subject and the text of the mail, the text kept
// between uses in the mail table (document_mail.h; body3/sjekk3 and
// body4/sjekk4).
//
// Both print buttons print to the PDF file the printer dialog suggests
// ("Påminnelse 10001.pdf") and, after a completed print only, hand the
// prepared mail to the user's mail program, to which the user attaches the
// file. While the company's help texts are on, every activation covers the
// mail text with the steps of sending a reminder by e-mail; moving the
// mouse over the window, or typing or clicking in the text, uncovers it.
#pragma once

#include "common/help_box.h"
#include "invoicing/output/document_mail.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "platform/data/data_control.h"

namespace zk::invoicing {

class MailedReminderDialog : public ReminderDialog {
public:
    // The reminder part under the names these windows give it.
    forms::Label& Label25 = paidQuestion;
    forms::Label& Label26 = paidLabel;
    forms::TextBox& Text16 = paid;
    forms::Label& Label11 = vatLabel;
    forms::TextBox& Text15 = vat;
    forms::Label& Label27 = issuerLabel;
    forms::TextBox& Text17 = issuer;

    // The mail part.
    data::DataControl Data1{*this, "Data1"};          // the mail table's one record
    forms::Label Label24{*this, "Label24"};           // "Email mottagare"
    forms::TextBox Text11{*this, "Text11"};           // the recipient
    forms::Label Label22{*this, "Label22"};           // "Ämne"
    forms::TextBox Text10{*this, "Text10"};           // the subject
    forms::Label Label23{*this, "Label23"};           // "Text i emailen"
    forms::TextBox Text13{*this, "Text13"};           // the mail text
    forms::TextBox Text9{*this, "Text9"};             // its flag, hidden
    forms::TextBox Text41{*this, "Text41"};           // help box over the mail text
    common::HoverHelp help{Text41};

    DocumentMail mail;

    // Where the mail text, and the help box over it, stand.
    static constexpr common::HelpPlace kMailTextPlace{1600, 5280, 9670, 2350};

protected:
    MailedReminderDialog(forms::Application& app, const char* name, const ReminderKind& kind,
                         const MailKind& mailKind, const char* helpFirstLine, const char* helpLastLine);

    void Form_Activate() override;
    void afterPrint() override { mail.handOver(); }
    std::string suggestedPdfFile() const override { return mail.suggestedPdfFile(); }
    std::vector<forms::Control*> tabTail() override { return {&Text10, &Text11, &Text13, &Text41, &Text17}; }

private:
    std::string helpText_;
};

class Form83a : public MailedReminderDialog {
public:
    explicit Form83a(forms::Application& app);
};

class Form85a : public MailedReminderDialog {
public:
    explicit Form85a(forms::Application& app);
};

} // namespace zk::invoicing
