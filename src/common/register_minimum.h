// The minimum size of a register: deleting a customer, member, product,
// stock item, activity, follow-up entry or to-do entry is refused while
// three records or fewer remain, so that the windows that browse and walk
// the register always find records. The refusal is the two-line notice
// FormMsgF54 with the register's own caption and lines, which begin "Av
// tekniska orsaker måste det alltid"; nothing is deleted.
//
//     const common::RegisterMinimum kItems{
//         "Vänligen lägg in fler varor",
//         "Av tekniska orsaker måste det alltid vara minst 3 varor i registret. Vänligen lägg",
//         "därför in fler varor innan du tar bort denna vara."};
//     if (!kItems.removeCurrent(app, Data1.recordset())) {
//         unload();        // the question closes; nothing is deleted
//         return;
//     }
#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/application.h"

#include <string>

namespace zk::common {

inline constexpr int kRegisterMinimum = 3;

struct RegisterMinimum {
    std::string caption;
    std::string line1;     // FormMsgF54.Label7
    std::string line2;     // FormMsgF54.Label1
    // Deletion is refused while the register holds this many records or
    // fewer (the demonstration invoices use 6).
    int atMost = kRegisterMinimum;

    // True when a register of `count` records may lose one. Otherwise shows
    // FormMsgF54 (shown first, then caption, Label7, Label1) and returns false.
    bool allowsDeletion(forms::Application& app, int count) const;
    // Deletes the current record of `records` when the register may lose
    // one, and moves to the record after it (the last, when it was the
    // last); returns false, having shown the refusal, when it may not.
    // A failure of the deletion or the move raises.
    bool removeCurrent(forms::Application& app, data::Recordset& records) const;
};

} // namespace zk::common
