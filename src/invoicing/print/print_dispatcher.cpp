// The print dispatcher of the editor: Form5::Fakt and Form5::faktdeskjet.
// Until the page layouts exist nothing can be printed, so both report a
// failed print and change nothing.
#include "invoicing/editor/invoice_editor.h"

namespace zk::invoicing {

PrintOutcome Form5::Fakt() { return PrintOutcome::Failed; }

PrintOutcome Form5::faktdeskjet() { return PrintOutcome::Failed; }

} // namespace zk::invoicing
