// A step that moves a window's recordset itself ("Ny", a run over the
// records) writes what was typed into the shown record first, as a move of
// the data control does, so that nothing typed is dropped unasked.
#pragma once

#include "platform/data/data_control.h"

#include <exception>
#include <functional>

namespace zk::common {

// What was typed into the shown record, written before a step off it.
// Typing the user keeps at the question of another program's change stays,
// and so does the record read anew: false then. False too when the write
// failed, which `tellFailure` tells as what it is. A record being added in
// a window's own mode for it is finished by the window first
// (DataControl::setFinishNewRecord): false when it stays open.
bool shownRecordWritten(data::DataControl& data, const std::function<void(const std::exception&)>& tellFailure);

} // namespace zk::common
