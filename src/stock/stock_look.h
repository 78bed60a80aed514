// The look of the stock windows' buttons: light blue with Arial text, like
// most buttons of the suite.
#pragma once

#include "common/look.h"
#include "platform/forms/control.h"

#include <string>

namespace zk::stock {

inline void placeButton(forms::CommandButton& b, const std::string& caption, int left, int top, int width,
                        int height)
{
    b.move(left, top, width, height);
    b.setCaption(caption);
    b.setFont(common::arial());
    b.setBackColor(common::kLightBlue);
}

} // namespace zk::stock
