// The marks a run keeps in a documents file of what it still owes for the
// documents it stored (a customer to register, a message under way): a
// table of the run's own, with the program's id and the document's number
// in each mark, made with the first mark and dropped with the last, so that
// a file without marks holds the delivered tables only.
#pragma once

#include "platform/data/database.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk::common {

// Removes the marks given, (program, document number), from the table of
// marks, and the table with its last mark, in one transaction (part of the
// one under way, if any). Nothing is done without the table.
void removeRunMarks(data::Database& documents, const char* table,
                    const std::vector<std::pair<std::string, std::int64_t>>& marks);

} // namespace zk::common
