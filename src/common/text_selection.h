// Selecting what a field holds, so that what the user types next replaces
// it: the windows do so when they send the user back to a field, and some
// fields whenever they get the focus.
#pragma once

#include "platform/forms/control.h"

namespace zk::common {

// Selects the text of `box` from character `start` (0 the first) to its
// end; a start past the end stands at the end and selects nothing.
void selectFrom(forms::TextBox& box, int start);
inline void selectAll(forms::TextBox& box) { box.selectAll(); }

// The whole text selected each time the field gets the focus.
void selectAllOnFocus(forms::TextBox& box);

} // namespace zk::common
