// "Skriv Ut Offert": the choice between printing the open quote on an
// ordinary printer ("Vanlig") and sending it by e-mail ("Email"), shown by
// the quote editor's "Skriv Ut" for a quote with a customer name.
//
// "Vanlig" asks for the printer and the copies and prints the quote as the
// editor shows it, once per copy, each copy a document of its own; after a
// completed print the window closes. A cancelled printer dialog leaves it
// open for another choice; a copy that could not be printed is discarded
// and the user told why, and the window stays open. "Email" opens the
// quote's e-mail window, closes the other documents' e-mail windows and
// closes itself. Neither saves or changes the quote.
#pragma once

#include "invoicing/print/print_outcome.h"
#include "platform/forms/application.h"

namespace zk::quotes {

class Form3000 : public forms::Form {
public:
    explicit Form3000(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Vanlig"
    forms::CommandButton Command3{*this, "Command3"};   // "Email"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command3_Click();
};

// The printer dialog, then one copy of the open quote on the Swedish quote
// page per copy asked for. Printed when every copy printed (what a page
// left out has been told); Cancelled for a cancelled dialog or no copies;
// Failed when a copy failed (the user has been told which and why) or the
// quote editor is not loaded.
invoicing::PrintOutcome skrivUtTilbud(forms::Application& app);

} // namespace zk::quotes
