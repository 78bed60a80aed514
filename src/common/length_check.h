// The field-length check run when the focus leaves a text field: a text
// longer than the field's limit (in characters; a text of exactly the limit
// passes) opens the field-too-long notice FormMsgF53 with the field's name
// and limit, the count of characters used and the field's feltkode, by which
// the notice's "Tillbaka" later selects the excess. The text is neither cut
// nor refused; every leave reports it again until the user shortens it.
//
// The limit stated here must be the one the field-code table gives for the
// code. The tests hold the table to the field rules written out on their
// own (tests/messages/field_code_table_test.cpp) and each window's checks to
// the table (for the settings window, tests/messages/settings_codes_test.cpp);
// a window that gains length checks adds its own such test.
//
//     Text14.LostFocus.set([this] {
//         common::checkLength(Text14, {50, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "6-14"});
//     });
//
// or, for a field with nothing more to do on leaving:
//
//     common::lengthOnLeave(Text14, {50, messages::tooLongText("Namn", 50), "6-14"});
//
// A paste over the limit is refused with the same notice (checkPastedLength,
// which lengthOnLeave sets; a window with a LostFocus of its own sets it).
#pragma once

#include "platform/forms/control.h"

#include <string>

namespace zk::common {

struct FieldLimit {
    int limit = 0;
    std::string notice;   // Label7 of the notice: "Fältet Namn kan ha 50 tecken inkl. mellanslag."
    std::string code;     // the feltkode: "6-14"
};

// True when the box's text is longer than the limit; the notice is then open
// with the box's texts. False, and nothing happens, otherwise.
bool checkLength(const forms::TextBox& box, const FieldLimit& field);
// Sets the box's LostFocus to checkLength, and checkPastedLength.
void lengthOnLeave(forms::TextBox& box, FieldLimit field);

// A paste that would leave the text longer than the limit is refused whole
// and the notice opened with the count the text would have had. A window
// that calls checkLength from a LostFocus of its own gives each such box
// this check where it wires the box.
inline constexpr int kPasteLength = 1;   // the slot of TextBox::setPasteCheck
void checkPastedLength(forms::TextBox& box, FieldLimit field);

} // namespace zk::common
