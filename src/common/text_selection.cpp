/*
 * Sets selections in text boxes, at once or from the focus event.
 */
#include "common/text_selection.h"

#include "platform/system/text.h"

namespace zk::common {

void selectFrom(forms::TextBox& box, int start)
{
    box.setSelStart(start);
    // The whole length reaches past the end when `start` is above 0; the selection stops at the
    // last character.
    box.setSelLength(text::length(box.text()));
}

void selectAllOnFocus(forms::TextBox& box)
{
    box.GotFocus.set([&box] { selectAll(box); });
}

void selectEntryDefault(forms::TextBox& box) { selectAll(box); }

} // namespace zk::common
