// An order confirmation, on paper or by e-mail, from "Orderbekräftelse" of
// "Skriv Ut - Mer". Nothing is checked and nothing saved on either road:
// the document goes out as it stands, and the status the print gives it
// ("OB" from an order) stays in the editor until the editor next writes
// the document. Both roads ask whether the stock is to be reduced.
//
//   Form3a --Vanlig--> Form43 (paper; printed without the giro form)
//          --Email--> Form88a --Skriv ut Orderbekräftelse--> Form43a:
//                     printed to the PDF file, the mail handed over, the
//                     stock reduced on "Ja", both windows closed
//
// Errors: a failure in a button of Form3a or Form88a closes that window
// without a word; in Form43a it closes the windows of the answer.
#pragma once

#include "invoicing/output/mail_window.h"
#include "invoicing/output/output_choice.h"

namespace zk::invoicing {

// "Skriv Ut - Orderbekräftelse"
class Form3a : public OutputChoice {
public:
    explicit Form3a(forms::Application& app);

private:
    void Command1_Click();   // "Vanlig"
    void Command3_Click();   // "Email"
};

// "Skriv ut Orderbekräftelse och Skicka per email"
class Form88a : public DocumentMailWindow {
public:
    explicit Form88a(forms::Application& app);

    forms::Label Label17{*this, "Label17"};            // "7. ..."
    forms::CommandButton Command1{*this, "Command1"};  // "Skriv ut Orderbekräftelse"

private:
    void Command1_Click();
};

// "Orderbekräftelse - Lagerstyrning", asked by Form88a. After the print:
// the mail handed over, then the stock reduced on "Ja"; nothing is saved.
class Form43a : public MailStockQuestion {
public:
    explicit Form43a(forms::Application& app);

protected:
    std::string documentKind() const override { return "6"; }
    DocumentMailWindow* mailWindow() override;
    void afterPrint(Form5& editor, DocumentMailWindow& window, bool reduceStock,
                    const pricelist::StateBeforePrint& before) override;
};

} // namespace zk::invoicing
