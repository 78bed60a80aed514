// Work tables (arbeidstabell: Forfallet, Statistikk, Folgupp) are refilled
// for each use and always keep one record: the data controls and grids bound
// to them need a record to stand on. A fill appends its rows behind the row
// kept from the last use and then removes the kept rows; the window that
// shows the table removes every row but the first when it closes, and that
// row is kept for the next fill.
//
//     common::WorkTableFill fill(Data1.recordset());   // counts the kept rows
//     for (...) { rs.addNew(); ...; rs.update(); }     // the new rows
//     fill.removeKeptRows();                           // the old rows go
//     Data1.refresh();
//
//     // closing the list window:
//     common::keepFirstRow(Data1.recordset());
//
// Removal never empties the table: a fill that added no row keeps the old
// ones, and a table that was empty before the fill loses nothing.
//
// A fill of many rows is one statement instead (INSERT ... SELECT), which
// refillWorkTable runs with the same rule:
//
//     common::refillWorkTable(*db, "Forfallet",
//         "INSERT INTO Forfallet (...) SELECT ... FROM timer WHERE ... ORDER BY rowid", args);
#pragma once

#include "platform/data/database.h"
#include "platform/data/recordset.h"

#include <string>
#include <vector>

namespace zk::common {

class WorkTableFill {
public:
    // Remembers which rows the table holds before the fill.
    explicit WorkTableFill(data::Recordset& rs);

    int keptRows() const { return static_cast<int>(kept_.size()); }
    // Deletes the rows held before the fill, when the fill added at least
    // one row, all in one change of the file; re-reads the recordset.
    // Raises RuntimeError on a failed delete, which deletes none of them.
    void removeKeptRows();

private:
    data::Recordset& rs_;
    std::vector<data::Recordset::Bookmark> kept_;
};

// Runs the insert (bound arguments), then deletes the rows the table held
// before it when it added at least one. Returns the rows added. Raises
// RuntimeError when a statement fails; the rows held before stay then.
int refillWorkTable(data::Database& db, const std::string& table, const std::string& insertSql,
                    const std::vector<data::Value>& args);

// Deletes every row but the first, in one change of the file (none when a
// delete fails, which raises RuntimeError); re-reads the recordset. An empty
// table stays empty.
void keepFirstRow(data::Recordset& rs);

} // namespace zk::common
