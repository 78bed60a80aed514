// The printed time list "TID LISTA": the open list of the editor Form105 as
// its boxes show it (changes not yet saved included), under the letterhead
// of the time settings Form106, one page per copy chosen in the printer
// dialog, each copy a document of its own. Nothing is saved, computed or
// changed. A cancelled dialog prints nothing and says nothing; a printout
// that failed is discarded and told.
#pragma once

#include "platform/forms/application.h"

namespace zk::timereg {

void tidlisteUtskrift(forms::Application& app);

} // namespace zk::timereg
