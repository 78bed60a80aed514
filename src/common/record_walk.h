// Walking a register record by record, as the list printouts and the
// whole-register commands do: from the first record on, one move at a time,
// to the end. A walk visits the records the register held when it began,
// each once: a register that grows under it (the walk's own adds) cannot
// hold it forever.
#pragma once

#include "platform/data/recordset.h"

#include <functional>

namespace zk::common {

// Visits the records from the first on; past the last record the last is
// current again. Raises when a move fails; `visit` may raise too, which
// ends the walk where it is.
void walkRecords(data::Recordset& records, const std::function<void()>& visit);

// The same, each record put into editing first, so that the window's bound
// fields show it and the visit may change it; at the end the last record
// is in editing again.
void walkEditing(data::Recordset& records, const std::function<void()>& visit);

} // namespace zk::common
