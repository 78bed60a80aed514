#include "app/main_menu_entry.h"

namespace zk::app {

void openMainMenu(forms::Application&) {}

} // namespace zk::app
