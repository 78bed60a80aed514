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

// The whole text selected each time the field gets the focus. A click that
// brings the focus keeps that selection (the front end places no caret
// where the program selected as the focus came).
void selectAllOnFocus(forms::TextBox& box);

// A default the program has just written into a box as the focus comes to
// it (a quantity of 1, today's date): its text is selected, so that what is
// typed replaces it, also after the click that brought the focus.
void selectEntryDefault(forms::TextBox& box);

} // namespace zk::common
