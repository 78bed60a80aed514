/*
 * Opens the main menu through the application object passed in.
 */
#include "app/main_menu_entry.h"

#include "app/main_menu.h"

namespace zk::app {

void openMainMenu(forms::Application& app) { app.show<Form9>(); }

} // namespace zk::app
