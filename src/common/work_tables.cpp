#include "common/work_tables.h"

#include "platform/data/statements.h"

#include <algorithm>

namespace zk::common {

namespace {

std::vector<data::Recordset::Bookmark> rowsOf(data::Recordset& rs)
{
    std::vector<data::Recordset::Bookmark> rows;
    if (rs.recordCount() == 0)
        return rows;
    rs.moveFirst();
    while (!rs.eof()) {
        rows.push_back(rs.bookmark());
        rs.moveNext();
    }
    return rows;
}

// The rows go in one change of the file: a list of a thousand rows closes
// at once instead of waiting for the disk a thousand times.
void removeRows(data::Recordset& rs, const std::vector<data::Recordset::Bookmark>& rows)
{
    data::Transaction removal(rs.database());
    for (data::Recordset::Bookmark b : rows) {
        rs.setBookmark(b);
        rs.remove();
    }
    removal.commit();
    rs.requery();
}

} // namespace

WorkTableFill::WorkTableFill(data::Recordset& rs) : rs_(rs)
{
    rs_.requery();
    kept_ = rowsOf(rs_);
}

void WorkTableFill::removeKeptRows()
{
    rs_.requery();
    std::vector<data::Recordset::Bookmark> now = rowsOf(rs_);
    // Only a fill that added rows may take the old ones away: the table is
    // never left empty.
    bool added = std::any_of(now.begin(), now.end(), [this](data::Recordset::Bookmark b) {
        return std::find(kept_.begin(), kept_.end(), b) == kept_.end();
    });
    if (!added)
        return;
    removeRows(rs_, kept_);
    kept_.clear();
}

int refillWorkTable(data::Database& db, const std::string& table, const std::string& insertSql,
                    const std::vector<data::Value>& args)
{
    const std::string name = data::sqlIdentifier(table);
    const std::vector<std::int64_t> last = db.wholeNumbers("SELECT max(rowid) FROM " + name);
    const std::int64_t keptUpTo = last.empty() ? 0 : last.front();
    db.execute(insertSql, args);
    const int added = db.changes();
    // New rows take row ids above every row there was.
    if (added > 0 && keptUpTo > 0)
        db.execute("DELETE FROM " + name + " WHERE rowid <= ?", {keptUpTo});
    return added;
}

void keepFirstRow(data::Recordset& rs)
{
    rs.requery();
    std::vector<data::Recordset::Bookmark> rows = rowsOf(rs);
    if (rows.size() <= 1)
        return;
    rows.erase(rows.begin());
    removeRows(rs, rows);
}

} // namespace zk::common
