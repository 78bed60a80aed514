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

// A default the program has just written into a box as the focus comes to
// it (a quantity of 1, today's date): its text is selected, so that what is
// typed replaces it. A click that brought the focus leaves a caret where it
// fell after that, so the box's next Click selects the text again when the
// user selected nothing himself; typing (UserChange) ends it. For a box
// whose Click and UserChange the window leaves alone.
void selectEntryDefault(forms::TextBox& box);

} // namespace zk::common
