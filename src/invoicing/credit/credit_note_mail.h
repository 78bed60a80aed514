// A credit note by e-mail: the output choice's "Email" opens Form88b. It
// checks and saves the credit note as the print dialog Form73 does, prints
// it to a PDF file and, once that print is complete, saves it again and
// opens the user's mail program with the prepared message
// (document_mail.h). "Skriv ut Kopia" does the same for a credit note that
// is already printed. There is no stock question and no layout choice: the
// page follows the settings and the giro mark the output choice set.
//
// Errors: a failure while saving or printing repairs the editor's lines,
// closes the window and shows FormMsgF5; no mail opens. A print that does
// not complete shows the window again.
#pragma once

#include "invoicing/output/mail_window.h"

namespace zk::invoicing {

// "Skriv Ut Kreditfaktura och Skicka per email"
class Form88b : public DocumentMailWindow {
public:
    explicit Form88b(forms::Application& app);

    forms::Label Label17{*this, "Label17"};            // "7. ..."
    forms::CommandButton Command1{*this, "Command1"};  // "Spara och Skriv ut Kreditfaktura"
    forms::CommandButton Command2{*this, "Command2"};  // "Skriv ut Kopia"

private:
    void Command1_Click();
    void Command2_Click();
};

} // namespace zk::invoicing
