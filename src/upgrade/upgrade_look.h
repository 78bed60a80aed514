// The look of the upgrade windows (choosers, confirmations, transfer
// windows): notices of fixed labels and a row of buttons, in Arial 9.
#pragma once

#include "common/look.h"
#include "messages/notice_look.h"
#include "platform/forms/control.h"

#include <string>

namespace zk::upgrade {

inline void placeButton(forms::CommandButton& b, const std::string& caption, int left, int top, int width)
{
    common::placeButton(b, caption, left, top, width, 420);
    b.setFont(common::arial(9));
}

inline void placeText(forms::Label& label, int left, int top, int width, int height, const std::string& caption)
{
    messages::placeLabel(label, left, top, width, height, caption);
    label.setFont(common::arial(9));
}

} // namespace zk::upgrade
