// The registration of the open document's customer in the customer register
// (customers/document_registration.h): the customer is found by the exact
// name, or added with the document's name, addresses, payment days and
// e-mail, and the document's number goes into the first free place of the
// customer's list a0 ... a99, unless it is there already. An existing
// customer's fields are never changed by a save.
//
// A list that already holds 100 other numbers takes no more: the document
// is saved all the same, and the user is told that its number is not in the
// customer's list.
#include "invoicing/editor/invoice_editor.h"

#include "customers/document_registration.h"
#include "messages/message_windows.h"

namespace zk::invoicing {

void Form5::lagreKunde()
{
    if (customers::registerDocument(app(), customers::documentCustomer(target()), Text8.text()) ==
        customers::Registration::ListFull)
        messages::showMsgF55(app(), "Kundens lista över fakturanummer är full",
                             "Kunden har redan 100 fakturanummer. Fakturan är sparad, men numret läggs inte till i "
                             "kundens lista.");
}

} // namespace zk::invoicing
