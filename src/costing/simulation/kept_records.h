// Deleting a record of a register that always keeps two, the budget periods
// and the labour-cost calculations: refused with the register's message
// while fewer than three records are stored; otherwise the record on
// screen is deleted and the next one shown (the last, when it was the
// last), all or nothing. A record not yet written cannot be deleted, and a
// failure of the file is told; nothing is then changed. "Ny" in such a
// register begins a new record the same way in both windows.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/control.h"

namespace zk::costing {

struct KeptRecords {
    const char* tooFew;      // the register's message when two would not remain
    const char* notStored;   // the record on screen was never written
};

// True when the record was deleted.
bool deleteKeepingTwo(forms::Application& app, data::DataControl& data, const KeptRecords& texts);

// "Ny": the record on screen written, the records read again and a new one
// begun with the focus in its first box. A record that cannot be written
// keeps the window on it, told as the storage failure it was or else with
// the register's notSaved.
void beginNewRecord(forms::Application& app, data::DataControl& data, forms::Control& first, const char* notSaved);

} // namespace zk::costing
