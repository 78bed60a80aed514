// A document sent by e-mail: the window prints it to a PDF file (the
// printer dialog offers the PDF destination with a name such as
// "Faktura 10001.pdf" in the user's documents folder), and after a completed
// print hands a prepared message to the user's mail program as a mailto
// link, to which the user attaches the file.
//
// Every e-mail window of a document kind keeps its message text in the one
// record of a mail table (c:\Tavrino\mailut.mdb for the invoicing documents,
// mailut2.mdb for member invoices and quotes), a text field and a flag field
// per kind:
//
//   flag "0"  the text is the kind's standard text: every activation writes
//             it anew from the company's reference and name
//   flag "1"  the text is the user's own: it is shown as stored and never
//             replaced; any change the user makes to it (typing, deleting,
//             pasting, the context menu) sets the flag
//
// The text and the flag are bound to the window's boxes, so closing the
// window stores them. A text longer than 1500 characters is reported when
// the box is left, and kept and sent as it is.
//
// A window keeps a DocumentMail beside its boxes and calls it from its
// handlers:
//
//     DocumentMail mail{kInvoiceMail, Data1, Text1, Text4, Text2, Text3};
//     void Form_Activate() override { mail.prepare(editor.Text8.text(), editor.Text25.text()); }
//     ...
//     Text1.KeyPress.set([this](int&) { mail.takeOver(); });
//     ...
//     PdfSuggestion pdf(mail.suggestedPdfFile());     // before Form5::Fakt
//     if (editor.Fakt() == PrintOutcome::Printed)
//         mail.handOver();                            // only after a completed print
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

#include <string>
#include <vector>

namespace zk::invoicing {

// What one document kind keeps and sends.
struct MailKind {
    const char* file;                    // the mail table's file
    const char* textField;               // "body"
    const char* flagField;               // "sjekk"
    const char* subject;                 // "Faktura ": the subject is this and the document number
    const char* pdfName;                 // "Faktura": the suggested file is "Faktura 10001.pdf"
    const char* fieldCode;               // the feltkode of the text box: "88-1"
    std::vector<std::string> opening;    // the standard text's lines before its closing
    // The notice of a text over the limit.
    const char* tooLong = "Ni kan här skriva 1500 tecken inkl. mellanslag.";
};

extern const MailKind kInvoiceMail;            // body, sjekk
extern const MailKind kOrderConfirmationMail;  // body2, Sjekk2
extern const MailKind kReminderMail;           // body3, sjekk3
extern const MailKind kCollectionNoticeMail;   // body4, sjekk4
extern const MailKind kCreditNoteMail;         // body5, sjekk5
extern const MailKind kMemberInvoiceMail;      // body, sjekk of mailut2.mdb; subject "Faktura medlemsavgift"

// The most characters a message text may have.
inline constexpr int kMailTextLimit = 1500;

// The kind's standard text: its opening lines, "Med Vänliga Hälsningar", the
// company's reference and the company's name, joined by CR LF, none after
// the last.
std::string standardMailText(forms::Application& app, const MailKind& kind);

// The printer dialog's suggested PDF file while it lives; the suggestion is
// withdrawn when it ends, also when no dialog was shown.
class PdfSuggestion {
public:
    explicit PdfSuggestion(const std::string& file);
    ~PdfSuggestion();
    PdfSuggestion(const PdfSuggestion&) = delete;
    PdfSuggestion& operator=(const PdfSuggestion&) = delete;
};

class DocumentMail {
public:
    // Binds `data` to the kind's mail table and the text and flag boxes to
    // its fields; the text box's own edits take the text over and leaving
    // it checks its length. The address and subject boxes stay unbound.
    DocumentMail(const MailKind& kind, data::DataControl& data, forms::TextBox& text, forms::TextBox& flag,
                 forms::TextBox& address, forms::TextBox& subject);

    // On every activation: the subject from the document's number, the
    // document's address, and the standard text while the flag is "0".
    void prepare(const std::string& documentNumber, const std::string& address);
    // For a kind whose subject names no document (member invoices): on
    // every activation the subject, and the standard text while the flag is
    // "0"; the address box is left as it stands.
    void prepareSubject();
    // The text counts as the user's own from now on.
    void takeOver();
    // The PDF file to suggest before the print: named for the kind and the
    // number of the last prepare, in the user's documents folder (or, when
    // that folder does not exist, the bare name, which the printer puts in
    // its own PDF folder).
    std::string suggestedPdfFile() const;
    // After a completed print: the message handed to the mail program.
    // When no mail program takes it, the user is told.
    void handOver();
    // The message handed to the mail program without a word to the user
    // (a run tells once at its end): false when no mail program took it.
    // An address that is not one plain address is left out of the link.
    bool offer();

private:
    const MailKind& kind_;
    forms::TextBox& text_;
    forms::TextBox& flag_;
    forms::TextBox& address_;
    forms::TextBox& subject_;
    std::string number_;
};

} // namespace zk::invoicing
