/*
 * Guards deletions by a register's size, counted before the record goes.
 */
#include "common/register_minimum.h"

#include "messages/message_windows.h"

namespace zk::common {

bool RegisterMinimum::allowsDeletion(forms::Application& app, int count) const
{
    // With `atMost` 3, a register of 4 may shrink to 3, while one of 3 is refused.
    if (count > atMost)
        return true;
    messages::showMsgF54(app, caption, line1, line2);
    return false;
}

bool RegisterMinimum::removeCurrent(forms::Application& app, data::Recordset& records) const
{
    if (!allowsDeletion(app, records.recordCount()))
        return false;
    records.remove();
    records.moveNext();
    // Reached after removing the last record; an `atMost` of 1 or more leaves a record for
    // moveLast to stand on.
    if (records.eof())
        records.moveLast();
    return true;
}

} // namespace zk::common
