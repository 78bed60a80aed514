// The feltkodetabell: every feltkode that the field-too-long notice
// FormMsgF53 understands, with the window and control it names, the limit of
// the field and what "Tillbaka" does there.
//
// A feltkode is, as a rule, the number in the window's name, a hyphen and the
// number of the box ("6-14" names Form6.Text14); the invoice editor uses the
// bare box number ("1" to "25"), a capital letter names a line array ("G",
// "3005-G", "105-C"), and a second code of the same box ends in "a"
// ("3005-8a"). The table binds, not the rule. Codes compare exactly, every
// character and its case; "" and "Other" are no codes.
//
// Entries reach their window by name and only while it is loaded: the table
// needs no header of the windows it names, and a code whose window is closed
// selects nothing and loads nothing.
//
//     if (const messages::FieldCode* entry = messages::findFieldCode("6-14"))
//         messages::actOnField(app, *entry);   // selects Form6.Text14 from 50 on
#pragma once

#include "platform/forms/application.h"

#include <string_view>
#include <vector>

namespace zk::messages {

enum class FieldAction {
    Excess,      // select from the limit to the end, then focus
    WholeText,   // select the whole text, then focus
    FocusOnly,   // focus, nothing selected (a text box or a calendar)
    LineArray,   // walk elements 0 to 17, act on the first that fails the test
};

// The test of a line-array entry.
enum class LineTest {
    None,
    TooLong,     // longer than the limit: the excess is selected
    NotDate,     // not a date or time (empty included): the whole text is selected
    NotNumber,   // not a number (empty included): the whole text is selected
};

struct FieldCode {
    const char* code;
    const char* window;      // "Form6"
    const char* control;     // "Text14", "g", "MonthView1"
    int limit;               // characters the field keeps; 0 where it has none
    FieldAction action = FieldAction::Excess;
    LineTest test = LineTest::None;
    // A twin window whose like-named box reports the same code (the
    // Norwegian time settings Form106a beside Form106): the code acts on the
    // one of the two that stands in front.
    const char* twin = nullptr;
};

// The codes of the two mail texts whose wording is this program's own.
inline constexpr const char* kQuoteMailCode = "3008-1";
inline constexpr const char* kMemberMailCode = "2002-23";

// The whole table, in the order of comparison.
const std::vector<FieldCode>& fieldCodeTable();
// The entry of an exact code, or null ("", "Other", "g" for "G", "6-14 ").
const FieldCode* findFieldCode(std::string_view code);

// Acts on the entry's control when its window is loaded (or its twin's,
// when the twin is in front); otherwise does nothing. Raises RuntimeError when the control cannot take the focus (its
// window hidden, the control hidden or disabled) or does not exist; a
// selection made before the failure stays.
void actOnField(forms::Application& app, const FieldCode& entry);

} // namespace zk::messages
