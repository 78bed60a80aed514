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
    box.LostFocus.set([&box, field = std::move(field)] { checkLength(box, field); });
}

} // namespace zk::common
