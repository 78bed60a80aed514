// How the user of this edition reaches the suite's main menu: the stock
// window's menu entry calls this.
#pragma once

#include "platform/forms/application.h"

namespace zk::app {

void openMainMenu(forms::Application& app);

} // namespace zk::app
