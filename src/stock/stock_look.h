// The look of the stock windows' buttons: light blue with Arial text, like
// most buttons of the suite.
#pragma once

#include "common/look.h"

namespace zk::stock {

using common::placeButton;

} // namespace zk::stock
