// The buttons of the backup and support windows: light blue with Arial text
// of the window's own size, placed in their tab order.
#pragma once

#include "common/look.h"
#include "platform/forms/control.h"

#include <string>

namespace zk::backup {

struct ButtonPlace {
    int left, top, width, height;
};

inline void placeButton(forms::CommandButton& button, const std::string& caption, ButtonPlace place,
                        double fontSize, int tabIndex)
{
    button.move(place.left, place.top, place.width, place.height);
    button.setCaption(caption);
    button.setFont(common::arial(fontSize));
    button.setBackColor(common::kLightBlue);
    button.setTabIndex(tabIndex);
}

} // namespace zk::backup
