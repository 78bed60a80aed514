// What the e-mail windows of invoices, order confirmations and credit notes
// share: the address, subject and message of the mail (document_mail.h),
// the numbered steps that tell the user how the mail goes out, the hover
// help, and "Gå Tillbaka". Each window adds its print buttons.
//
// Hover help (while the company's help texts are on) explains the address,
// the subject and the message; over the message only until the user has
// clicked or typed in it (Label18 "1"), which moving over the window's
// background forgets again.
//
//   shown --activation--> address, subject and standard text from the editor
//         --a print button--> hidden while printing --> mail handed over,
//         closed (the stored text written); a print that did not complete
//         shows the window again
#pragma once

#include "common/help_box.h"
#include "invoicing/output/document_mail.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "pricelist/stock_questions.h"

#include <string>

namespace zk::invoicing {

class Form5;

// The hover help and the marks of an e-mail window's boxes, while the
// company's help texts are on: the address, the subject and the message
// explained; over the message only until the user has clicked or typed in
// it (the marker label "1"), which moving over the window's background
// forgets again. A key in the message takes the text over for the user.
struct MailBoxes {
    forms::Form& window;
    forms::TextBox& text;
    forms::Label& marker;
    forms::Label& textTitle;
    forms::Label& addressTitle;
    forms::TextBox& address;
    forms::Label& subjectTitle;
    forms::TextBox& subject;
};
void wireMailHelp(const MailBoxes& boxes, DocumentMail& mail, common::HoverHelp& help,
                  const std::string& addressHelp);

class DocumentMailWindow : public forms::Form {
public:
    data::DataControl Data1{*this, "Data1"};          // the mail table's one record
    forms::Label Label12{*this, "Label12"};           // "Email att skicka till"
    forms::TextBox Text2{*this, "Text2"};             // the address
    forms::Label Label15{*this, "Label15"};           // "Ämne"
    forms::TextBox Text3{*this, "Text3"};             // the subject
    forms::Label Label13{*this, "Label13"};           // "Text i emailen"
    forms::TextBox Text1{*this, "Text1"};             // the message, bound to the kind's text
    forms::TextBox Text4{*this, "Text4"};             // the kind's flag, hidden
    forms::Label Label5{*this, "Label5"};             // the steps' heading
    forms::Label Label11{*this, "Label11"};           // "1. ..."
    forms::Label Label6{*this, "Label6"};             // "2. ..."
    forms::Label Label7{*this, "Label7"};             // "3. ..."
    forms::Label Label8{*this, "Label8"};             // "4. ..."
    forms::Label Label9{*this, "Label9"};             // "5. ..."
    forms::Label Label10{*this, "Label10"};           // "6. ..."
    forms::Label Label16{*this, "Label16"};           // the remark on web mail
    forms::Label Label18{*this, "Label18"};           // "1" once the user clicked or typed in Text1
    forms::CommandButton Command3{*this, "Command3"}; // "Gå Tillbaka"
    forms::TextBox Text41{*this, "Text41"};           // help box
    common::HoverHelp help{Text41};

    DocumentMail mail;

    // The window comes back after a print that did not complete.
    void showAgain();

    // The place of the step-7 label under the six before it.
    static constexpr int kStepsLeft = 240;
    static constexpr int kStepSevenTop = 6540;
    static constexpr int kStepWidth = 6000;
    static constexpr int kStepHeight = 240;

protected:
    struct Design {
        std::string caption;
        int clientHeight;
        const MailKind* kind;
        std::string document;   // "fakturan": the address help says where it comes from
        std::string heading;    // Label5
        std::string stepOne;    // Label11
        std::string stepFour;   // Label8
        std::string remark;     // Label16
    };
    DocumentMailWindow(forms::Application& app, std::string name, const Design& design);
    void Form_Load() override;
    void Form_Activate() override;

    // The editor while it is loaded; the window's actions do nothing
    // without it.
    Form5* editor();
    // Hides the window and prints the open document as `kind` to the PDF
    // file; after a completed print saves it again (short form), hands the
    // mail over and closes the window, and otherwise shows the window
    // again. Raises on failure.
    void printAndMail(Form5& editor, const char* kind);
};

// The stock question an e-mail window asks before its document is printed.
// Either answer hides the question and the e-mail window and prints the
// document to the PDF file. After a completed print the question does what
// follows it (afterPrint: a save, the mail, the stock reduction on "Ja",
// pricelist/stock_questions.h) and closes itself, the e-mail window and,
// after "Ja", the stock window; a print that did not complete closes only
// the question and shows the e-mail window again. A failure after the print
// is told, what was done stays done, and the windows close all the same.
class MailStockQuestion : public pricelist::StockQuestion {
protected:
    MailStockQuestion(forms::Application& app, std::string name, const std::string& caption,
                      const std::string& question);
    // The e-mail window that asked, or null when it is not loaded.
    virtual DocumentMailWindow* mailWindow() = 0;
    // What follows a completed print, given the editor's status and paid
    // flag before it; raises on failure.
    virtual void afterPrint(Form5& editor, DocumentMailWindow& window, bool reduceStock,
                            const pricelist::StateBeforePrint& before) = 0;
    // The stock of the document's products reduced (the "Ja" answer), and
    // the products passed over named.
    void reduceStock();

private:
    void answer(bool reduceStock);
};

} // namespace zk::invoicing
