// The stored forms of a document of fakt (fakt.mdb, and the quotes of
// Tilbud.mdb), as the editors write them and every module that reads
// documents parses them (docs/architecture.md, "The stored document").
//
// Totals ("Pris eks", "Pris inkl", "Moms", and a quote's rebate amounts) are
// text in the editors' amount pattern "######.00", with the regional decimal
// comma: "1625,00", ",50" below one krona, "-,05". Every reader of a stored
// total reads it here, never with the leading-number reader (rt::val stops
// at the comma and reads ",50" as 0):
//
//     const rt::Currency total = common::storedTotal(row.including);
#pragma once

#include "platform/system/runtime.h"

#include <string_view>

namespace zk::common {

// A stored total: an empty text (a document never recalculated) reads 0;
// a text that is no amount raises RuntimeError(TypeMismatch).
rt::Currency storedTotal(std::string_view text);
// The same without raising: true and the value for an amount; false for an
// empty text or one that is no amount.
bool readStoredTotal(std::string_view text, rt::Currency& value);

} // namespace zk::common
