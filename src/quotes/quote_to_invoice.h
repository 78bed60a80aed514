// "Skapa Faktura": the dialog that makes a new document of the invoice
// editor Form5 out of the quote open in the quote editor.
//
// Its "Skapa Faktura" saves the quote, writes the invoice editor's last
// document and adds a new one after it, numbered by the invoice series as
// the invoice editor numbers its own, and fills it with the quote's
// customer, delivery data, our reference, rebate percent and 18 lines,
// status "O" and the company's payment days. The quote's percent is a
// rebate, so the new document is in rebate mode whatever the company's
// mark-up setting. The quote's customer is registered with the quote's
// number; the quote editor and the customer register close, and the invoice
// editor shows the new document, not yet written: the user edits it and the
// invoice editor's saves store it. "Gå Tillbaka" only closes the dialog.
//
// The document open in the invoice editor is written first, as other
// windows' code writes it before it takes the editor elsewhere: another
// program's change is told by the editor's own question over the editor,
// the step going on once the document is read anew or stored as new; a
// value its file refuses brings the user to its box. Either way kept, the
// dialog stays and nothing else is done.
// A last document of the invoices without a customer name refuses the
// whole operation with a notice, before anything else is written. A failed save
// of the quote repairs its lines and shows FormMsgF5; nothing of the
// invoices has been touched then. A failure after that stops where it is,
// keeping what was done, and shows FormMsgF5.
#pragma once

#include "platform/forms/application.h"

namespace zk::quotes {

class Form3002 : public forms::Form {
public:
    explicit Form3002(forms::Application& app);

    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};   // "Skapa Faktura"
    forms::Label Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

} // namespace zk::quotes
