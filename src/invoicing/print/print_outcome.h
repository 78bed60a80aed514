// How a print of the open document ended. Every print path knows it, so
// that what follows a print (the status step, the paid flag, fee and
// interest lines, the stock reduction, the mail hand-over) runs only after a
// completed print, and a failure is reported to the user.
#pragma once

namespace zk::invoicing {

enum class PrintOutcome {
    Printed,     // every copy asked for was printed
    Cancelled,   // the user cancelled the printer dialog: nothing printed
    Failed,      // a layout failed; its unfinished document was discarded
};

} // namespace zk::invoicing
