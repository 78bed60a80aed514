// Unique document numbers. Each table of numbered documents (the invoices
// and orders of fakt.mdb, the quotes of Tilbud.mdb, the time lists of
// time.mdb) numbers a new document by its own rule (the last record's
// number + 1, a start number, 10001); when that candidate is already carried
// by a document of the table, the new document gets the next number above
// the highest in the table, so that no two documents share a number and a
// document is always found again by its number.
//
//     std::int64_t number = common::freeDocumentNumber(db, "fakt", "Fakturanr", candidate);
#pragma once

#include "platform/data/database.h"

#include <cstdint>
#include <string>

namespace zk::common {

// The candidate when no record of the table carries it in the field;
// otherwise the highest number of the field + 1. Raises RuntimeError when
// the table cannot be read.
std::int64_t freeDocumentNumber(data::Database& db, const std::string& table, const std::string& field,
                                std::int64_t candidate);

} // namespace zk::common
