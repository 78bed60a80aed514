/*
 * Deletes the given marks one by one and then drops their table if it is left empty, all before a
 * single commit.
 */
#include "common/run_marks.h"

#include "platform/data/statements.h"

namespace zk::common {

void removeRunMarks(data::Database& documents, const char* table,
                    const std::vector<std::pair<std::string, std::int64_t>>& marks)
{
    if (!documents.hasTable(table))
        return;
    data::Transaction tx(documents);
    // The table name is joined into the SQL because a name cannot be a bound value; program and
    // number are bound. A mark that isn't there deletes nothing.
    for (const auto& [program, number] : marks)
        documents.execute(std::string("DELETE FROM ") + table + " WHERE Program = ? AND Fakturanr = ?",
                          {program, number});
    if (documents.query(std::string("SELECT 1 FROM ") + table + " LIMIT 1").empty())
        documents.execute(std::string("DROP TABLE ") + table);
    tx.commit();
}

} // namespace zk::common
