// A credit note out of the editor: the output choice Form3d ("Vanlig" the
// print dialog Form73, "Email" the e-mail window Form88b), both of which
// set the giro mark from the company's giro setting alone.
//
// Form73 "Spara och Skriv Ut" refuses a blank customer name, a status that
// is not an order or credit note and a total above zero, saves the credit
// note with its customer, prints it (status "KF") and, after a completed
// print, saves it again. "Skriv Ut Kopia" prints a credit note that is
// already printed ("KF") once more. Printing a credit note never changes
// the stock.
//
// Errors: a failure while saving or printing repairs the editor's lines,
// closes the dialog and shows FormMsgF5.
#pragma once

#include "invoicing/output/output_choice.h"

namespace zk::invoicing {

// "Skriv Ut - Kreditfaktura"
class Form3d : public OutputChoice {
public:
    explicit Form3d(forms::Application& app);

private:
    void Command1_Click();   // "Vanlig"
    void Command3_Click();   // "Email"
};

// "Skriv Ut Kreditfaktura"
class Form73 : public forms::Form {
public:
    explicit Form73(forms::Application& app);

    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};   // "Spara och Skriv Ut"
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Skriv Ut Kopia"
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command2_Click();
    void Command1_Click();
};

// The refusals of a credit note's print and e-mail buttons, each a
// FormMsgF52 with its caption and text. True when the document was
// refused; a refused status leaves the window open, a positive total
// closes it.
bool refuseCreditNoteStatus(forms::Form& window);
bool refusePositiveTotal(forms::Form& window, const std::string& caption);
void refuseCreditNoteCopy(forms::Application& app, const std::string& text);

} // namespace zk::invoicing
