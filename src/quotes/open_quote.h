// Opening a quote of Tilbud.mdb in the quote editor by its number, for the
// windows that list a customer's quotes (the follow-up card):
//
//     if (quotes::visTilbud(app(), number))
//         unload();        // the caller closes once the quote is open
//
// The editor is shown first (loaded when it is not), the quote it showed is
// written, and then the quote is brought in, in editing, recalculated. A
// number that no quote carries is told in FormMsgF52 ("Offertnumret finns
// inte") and the editor stays on the quote it showed. A quote open in the
// editor whose changes its file refuses is not left: the editor shows the
// field with its notice, and false is returned.
#pragma once

#include "platform/forms/application.h"

#include <cstdint>

namespace zk::quotes {

// Returns whether the quote was found and opened. Raises when the editor
// cannot read its table or write the quote it leaves.
bool visTilbud(forms::Application& app, std::int32_t number);

} // namespace zk::quotes
