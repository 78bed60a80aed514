// The reminder and collection-notice choices of "Skriv Ut - Mer" until the
// reminders module opens its windows Form3b and Form3c here.
#include "invoicing/output/more_print_kinds.h"

namespace zk::invoicing {

forms::Form* visPaminnelsesval(forms::Application&) { return nullptr; }

forms::Form* visInkassovarselval(forms::Application&) { return nullptr; }

} // namespace zk::invoicing
