/*
 * Switches the invoice editor to another document, stopping at the first step that fails.
 */
#include "invoicing/journal/open_document.h"

#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"

#include <string>

namespace zk::invoicing {

bool visDokument(forms::Application& app, std::int32_t number)
{
    auto& editor = app.show<Form5>();
    // Runs before the lookup, so a refusal returns without the not-found message: the number was
    // never tried.
    if (!editor.Data1.writeBeforeLeaving())
        return false;   // the editor shows the field its document cannot keep
    if (editor.hentDokument(number))
        return true;
    messages::showMsgF52(app, "Fakturanumret finns inte",
                         "Det finns ingen faktura eller order med nummer " + std::to_string(number) + ".");
    return false;
}

} // namespace zk::invoicing
