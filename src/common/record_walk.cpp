#include "common/record_walk.h"

namespace zk::common {

void walkEditing(data::Recordset& records, const std::function<void()>& visit)
{
    records.moveFirst();
    records.edit();
    visit();
    for (int step = 0; step <= kWalkSteps; ++step) {
        records.moveNext();
        if (records.eof()) {
            records.moveLast();
            records.edit();
            return;
        }
        records.edit();
        visit();
    }
}

} // namespace zk::common
