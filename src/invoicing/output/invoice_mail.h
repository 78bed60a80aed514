// An invoice by e-mail: the output choice's "Email" opens Form88 with the
// invoice layout the settings hold. The invoice is printed to a PDF file
// and, once that print is complete, the user's mail program opens with the
// prepared message (document_mail.h).
//
// "Spara och Skriv Ut" checks the name, status and total as the print
// dialog does, saves the invoice with its customer and asks the e-mail
// stock question Form12a, which prints it, reduces the stock when asked,
// saves it again, hands the mail over and closes both windows. "Skriv ut
// Kopia" prints a copy of an invoice, reminder or collection notice and
// mails it at once.
//
// While the company's help texts are off ("Nei") and the user's own text
// is stored, the window leaves out its steps and moves its buttons left.
//
// Errors: a failure while saving or printing in Form88 repairs the editor's
// lines, closes the window and shows FormMsgF5; in Form12a it closes the
// windows of the answer without a word. A print that does not complete
// leaves the stock and the mail alone and shows Form88 again.
#pragma once

#include "invoicing/output/mail_window.h"

namespace zk::invoicing {

// "Skriv Ut Faktura och Skicka per email"
class Form88 : public DocumentMailWindow {
public:
    explicit Form88(forms::Application& app);

    forms::Label Label23{*this, "Label23"};            // "7. ..."
    forms::Label Label21{*this, "Label21"};            // naming the PDF file
    forms::Label Label19{*this, "Label19"};            // attaching it, in one mail program
    forms::Label Label20{*this, "Label20"};
    forms::Label Label22{*this, "Label22"};
    forms::Label Label17{*this, "Label17"};
    forms::Label Label24{*this, "Label24"};            // "Fakturan skrivs ut från:"
    forms::TextBox Text5{*this, "Text5"};              // the company's name
    forms::Label Label14{*this, "Label14"};            // "Välj faktura layout"
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::OptionButton Option7{*this, "Option7"};     // "Standard", selected at first
    forms::OptionButton Option6{*this, "Option6"};     // "Bankgiro"
    forms::OptionButton Option5{*this, "Option5"};     // "Plusgiro"
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};  // "Spara och Skriv Ut"
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};  // "Skriv ut Kopia"
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};

    // The compact arrangement's places.
    static constexpr int kCompactLabelLeft = 1680;
    static constexpr int kCompactButtonLeft = 6500;

protected:
    void Form_Activate() override;

private:
    void Command2_Click();
    void Command1_Click();
    void arrangeCompactly();
};

// "Faktura - Lagerstyrning", asked by Form88 once the invoice is saved.
// After the print: the stock reduced on "Ja", the invoice saved, the mail
// handed over.
class Form12a : public MailStockQuestion {
public:
    explicit Form12a(forms::Application& app);

protected:
    std::string documentKind() const override { return "1"; }
    DocumentMailWindow* mailWindow() override;
    void afterPrint(Form5& editor, DocumentMailWindow& window, bool reduceStock,
                    const pricelist::StateBeforePrint& before) override;
};

} // namespace zk::invoicing
