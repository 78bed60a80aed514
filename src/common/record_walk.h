// Walking a register record by record, as the list printouts and the
// whole-register commands do: from the first record on, one move at a time,
// never more than kWalkSteps moves, so that a register that keeps growing
// under the walk cannot hold it forever.
#pragma once

#include "platform/data/recordset.h"

#include <functional>

namespace zk::common {

inline constexpr int kWalkSteps = 30000;

// Visits the records from the first on, each put into editing first, so
// that the window's bound fields show it and the visit may change it.
// Past the last record the last is current, and in editing, again. Raises
// when a move fails; `visit` may raise too, which ends the walk where it is.
void walkEditing(data::Recordset& records, const std::function<void()>& visit);

} // namespace zk::common
