// The registration of the open document's customer in the customer
// register. Until the register exists there is nowhere to register it, and
// the save goes on without.
#include "invoicing/editor/invoice_editor.h"

namespace zk::invoicing {

void Form5::lagreKunde() {}

} // namespace zk::invoicing
