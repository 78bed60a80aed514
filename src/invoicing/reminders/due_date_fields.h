// The date, payment days and due date of a reminder, a collection notice or
// a batch run: three text boxes of one window (Text14, Text12 and Text1 in
// each of them) that are kept in step when one of them is left.
//
//   regne4        due date := date + days; an empty date, or one that reads
//                 as today, is written anew as today first
//   leaving date  an empty date becomes today, then regne4
//   leaving days  an empty or out-of-range number of days (10000 or more
//                 either way) becomes "14", then regne4; a text that is no
//                 number is reported and left as typed
//   leaving due   an empty due date is worked out again by regne4; a typed
//                 due date turns into the days from the date to it
//
// The days count by the number their text begins with, so "14 dagar" is
// 14 days and "1,5" one day; the leave of the days field has already told
// the user about both. Nothing here touches the open document: the windows
// copy the date and the due date into it when they print.
//
// A date that cannot be read is reported in the date notice (FormMsgF53
// with the date texts and no field code), the days in FormMsgF55; the
// fields keep what they hold and the focus goes where the user sent it.
#pragma once

#include "platform/forms/control.h"

#include <string>

namespace zk::invoicing {

// The captions of the notices, which the windows word apart.
struct DueDateNotices {
    std::string fromRegne4;     // date notice when regne4 fails
    std::string fromDueDate;    // date notice when leaving the due date fails
    std::string days;           // days notice
    std::string daysText = {};  // its text; empty: DueDateFields::kDaysText
};

class DueDateFields {
public:
    // Wires the LostFocus events of the three boxes. With readsDateItself
    // (the batch window), leaving the date reads it first and reports a
    // date it cannot read instead of running regne4.
    DueDateFields(forms::TextBox& date, forms::TextBox& days, forms::TextBox& due, DueDateNotices notices,
                  bool readsDateItself = false);

    // The presets of the windows: today, "14" and today + 14 days.
    void preset();
    // The due date from the date and the days; a failure is reported.
    void regne4();

    // The texts of the two notices.
    static constexpr const char* kDaysText = "Endast tal kan användas i fältet antal dagar. Vänligen korrigera detta.";

private:
    void dateLeft();
    void daysLeft();
    void dueLeft();
    void reportDate(const std::string& caption);

    forms::TextBox& date_;
    forms::TextBox& days_;
    forms::TextBox& due_;
    DueDateNotices notices_;
    bool readsDateItself_;
};

// The number of days a text of payment days gives: the number its text
// begins with, rounded half to even. Raises RuntimeError beyond -32768 to
// 32767.
int leadingDays(const std::string& text);

} // namespace zk::invoicing
