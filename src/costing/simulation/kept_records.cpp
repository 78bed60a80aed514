/*
 * Deletes the current record or begins a new one for a window's data control, turning failures
 * into a message instead of passing them on.
 */
#include "costing/simulation/kept_records.h"

#include "costing/store.h"
#include "messages/storage_failure.h"
#include "platform/data/statements.h"

#include <exception>

namespace zk::costing {

bool deleteKeepingTwo(forms::Application& app, data::DataControl& data, const KeptRecords& texts)
{
    try {
        data::Recordset& rs = data.recordset();
        if (rs.recordCount() < 3) {
            app.msgBox(texts.tooFew);
            return false;
        }
        if (rs.editMode() == data::EditMode::AddNew) {
            app.msgBox(texts.notStored);
            return false;
        }
        // Opened before the deletion and committed after the move, so a failed move does not leave
        // the record deleted.
        data::Transaction deletion(rs.database());
        rs.remove();
        rs.moveNext();
        // Past the end after removing the last record; at least two remain, so there is one to
        // land on.
        if (rs.eof())
            rs.moveLast();
        deletion.commit();
        return true;
    } catch (const std::exception& e) {
        reportFailure(app, e);
        return false;
    }
}

void beginNewRecord(forms::Application& app, data::DataControl& data, forms::Control& first, const char* notSaved)
{
    try {
        data.refresh();
        data.recordset().addNew();
        first.setFocus();
    } catch (const std::exception&) {
        if (!messages::reportSaveFailure(app))
            app.msgBox(notSaved);
    }
}

} // namespace zk::costing
