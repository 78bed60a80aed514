/*
 * Walks a recordset with a visit count fixed at the start, and builds the editing walk on the
 * plain one by wrapping its visit.
 */
#include "common/record_walk.h"

namespace zk::common {

void walkRecords(data::Recordset& records, const std::function<void()>& visit)
{
    records.moveFirst();
    const int held = records.recordCount();
    visit();
    for (int visited = 1; visited < held; ++visited) {
        records.moveNext();
        if (records.eof()) {
            records.moveLast();
            return;
        }
        visit();
    }
}

void walkEditing(data::Recordset& records, const std::function<void()>& visit)
{
    walkRecords(records, [&] {
        records.edit();
        visit();
    });
    // Needed when the last visit ended the editing, or when moveLast has just made the record
    // current again.
    records.edit();
}

} // namespace zk::common
