// Opening a document of fakt in the invoice editor by its number: the
// journal, the unpaid list and the go-to-invoice window all lead into the
// editor this way.
//
//     if (invoicing::visDokument(app(), number))
//         unload();        // the caller closes once the document is open
//
// The editor is shown first (loaded when it is not), then brought to the
// document, in editing, with its sums recomputed; nothing is saved. A
// number that no document carries is told to the user in FormMsgF52, and
// the editor stays on the document it showed. A document open in the
// editor whose changes its file refuses is not left: the editor shows the
// field with its notice, and false is returned.
#pragma once

#include "platform/forms/application.h"

#include <cstdint>

namespace zk::invoicing {

// Returns whether the document was found and opened. Raises when the
// editor cannot read its table or write the document it leaves.
bool visDokument(forms::Application& app, std::int32_t number);

} // namespace zk::invoicing
