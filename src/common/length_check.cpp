/*
 * Measures a text against its field's limit at two moments, on leaving the box and before a paste
 * goes in, and reports both through the same notice.
 */
#include "common/length_check.h"

#include "messages/field_too_long_notice.h"
#include "platform/system/text.h"

namespace zk::common {

bool checkLength(const forms::TextBox& box, const FieldLimit& field)
{
    const int length = text::length(box.text());
    if (length <= field.limit)
        return false;
    messages::reportTooLong(box.app(), field.notice, length, field.code);
    return true;
}

void lengthOnLeave(forms::TextBox& box, FieldLimit field)
{
    // This call takes its copy first, because the next line moves the strings out of `field`.
    checkPastedLength(box, field);
    box.LostFocus.set([&box, field = std::move(field)] { checkLength(box, field); });
}

void checkPastedLength(forms::TextBox& box, FieldLimit field)
{
    box.setPasteCheck(kPasteLength, [field = std::move(field)](const forms::TextBox& b, std::string& pasted) {
        // The paste replaces the selection: 48 characters with 2 selected and 5 pasted give 48 - 2
        // + 5 = 51, refused at a limit of 50. An empty paste passes even where the text is already
        // too long.
        const int length = text::length(b.text()) - b.selLength() + text::length(pasted);
        if (pasted.empty() || length <= field.limit)
            return true;
        messages::reportTooLong(b.app(), field.notice, length, field.code);
        return false;
    });
}

} // namespace zk::common
