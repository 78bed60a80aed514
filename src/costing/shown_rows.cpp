/*
 * Keeps a copy of the rows a window shows and holds it against the file before edits are written
 * back. read(), or beginReading() and then take(), fills values_, rowids_ and seen_, which share
 * one index and must stay the same length. read_ marks how far the file had come at the reading as
 * a whole, while seen_ has a mark for each row, which write() moves on. Where a mark has not
 * moved, a stored row that differs from the copy is no conflict.
 */
#include "costing/shown_rows.h"

#include "costing/store.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>
#include <unordered_set>

namespace zk::costing {

namespace {

[[noreturn]] void changedElsewhere(bool removed)
{
    if (removed)
        throw RuntimeError(err::ChangedElsewhere, "Record was deleted by another program.", kRemovedElsewhereText);
    throw RuntimeError(err::ChangedElsewhere, "Record was changed by another program.", kChangedElsewhereText);
}

} // namespace

// Leaves db_, the condition and read_ alone, as take() sets them right after. forget() drops db_
// too, and without it othersWroteSince() and checkAll() both answer true.
void ShownRows::release()
{
    values_.clear();
    rowids_.clear();
    seen_.clear();
}

void ShownRows::forget()
{
    release();
    db_.reset();
}

ShownRows::Seen ShownRows::seenNow() { return {db_->othersNow(), db_->generationKnown()}; }

bool ShownRows::othersMayHaveWritten(const Seen& now, std::size_t i) const
{
    const Seen& then = seen_.at(i);
    return now.others != then.others || now.opening != then.opening;
}

namespace {

// For table T with columns A and B this gives SELECT rowid, A, B FROM T WHERE ... ORDER BY rowid,
// so column c of the caller stands at place c + 1 of a result row. The condition goes in as it
// stands; values belong in its ? parameters.
std::string selectSql(const std::string& table, const std::vector<std::string>& columns, const std::string& condition)
{
    std::string sql = "SELECT rowid";
    for (const std::string& column : columns)
        sql += ", " + data::sqlIdentifier(column);
    return sql + " FROM " + data::sqlIdentifier(table) + " WHERE " + condition + " ORDER BY rowid";
}

} // namespace

std::vector<std::vector<data::Value>> ShownRows::select(const std::string& condition,
                                                        const std::vector<data::Value>& args)
{
    return db_->query(selectSql(table_, columns_, condition), args);
}

// An empty result means that no row has this rowid any more. This needs at least one name in
// columns_, since the rowid is taken off and a stored row would otherwise come out empty as well.
std::vector<data::Value> ShownRows::storedNow(std::int64_t rowid)
{
    auto rows = select("rowid = ?", {rowid});
    if (rows.empty())
        return {};
    rows.front().erase(rows.front().begin());
    return std::move(rows.front());
}

const std::vector<std::vector<data::Value>>& ShownRows::read(const std::string& table,
                                                             std::vector<std::string> columns,
                                                             const std::string& where,
                                                             const std::vector<data::Value>& args)
{
    auto db = calcDatabase();
    const std::string condition = "(" + where + ")";
    // Taken before the statement runs. If the count is 4 here and another program commits during
    // the query, the rows carry 4 while the file stands at 5, and the next check compares them; a
    // count taken afterwards could hide that commit.
    const std::int64_t others = db->othersNow();
    // One statement on one table in rowid order: every row once, each with
    // its rowid. The rows read before keep their storage for these.
    const data::Rows rows = db->queryRows(selectSql(table, columns, condition), args);
    db_ = std::move(db);
    read_ = {others, db_->generationKnown()};
    table_ = table;
    columns_ = std::move(columns);
    where_ = condition;
    args_ = args;
    const std::size_t count = rows.size(), width = columns_.size();
    values_.resize(count);
    rowids_.resize(count);
    seen_.assign(count, read_);
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<data::Value>& row = values_[i];
        row.resize(width);
        for (std::size_t c = 0; c < width; ++c)
            row[c] = rows.value(i, c + 1);
        rowids_[i] = rows.wholeNumber(i, 0);
    }
    return values_;
}

ShownRows::Reading ShownRows::beginReading()
{
    auto db = calcDatabase();
    const std::int64_t others = db->othersNow();
    return {std::move(db), others};
}

// Each row must start with its rowid, followed by the values in the order of `columns`; the width
// is not checked. The table, condition and arguments have to describe these same rows, because
// write() and checkAll() build their statements from them.
void ShownRows::take(Reading reading, const std::string& table, std::vector<std::string> columns,
                     const std::string& where, const std::vector<data::Value>& args,
                     std::vector<std::vector<data::Value>> rows)
{
    release();
    db_ = std::move(reading.db);
    read_ = {reading.others, db_->generationKnown()};
    table_ = table;
    columns_ = std::move(columns);
    where_ = "(" + where + ")";
    args_ = args;
    values_.reserve(rows.size());
    rowids_.reserve(rows.size());
    // Rows in rowid order, as read() reads them, need no search for one
    // that came already; the rowids are gathered only once one is out of
    // order.
    std::unordered_set<std::int64_t> seen;
    bool ordered = true;
    for (auto& r : rows) {
        if (!std::holds_alternative<std::int64_t>(r.front()))
            continue;
        const std::int64_t rowid = std::get<std::int64_t>(r.front());
        // With rowids 3, 5, 4, 5 the first two are appended without a set, 4 breaks the order and
        // puts 3 and 5 into it, and the second 5 is refused. The comparison is strict, so an
        // immediate repeat is caught too.
        if (ordered && (rowids_.empty() || rowid > rowids_.back())) {
            // After every row kept so far.
        } else {
            if (ordered) {
                ordered = false;
                seen.insert(rowids_.begin(), rowids_.end());
            }
            if (!seen.insert(rowid).second)
                continue;
        }
        r.erase(r.begin());
        values_.push_back(std::move(r));
        rowids_.push_back(rowid);
    }
    seen_.assign(values_.size(), read_);
}

// Compares with read_ and not with the rows' own marks: a write() may bring one row up to commit 5
// while the others still date from the reading at 4.
bool ShownRows::othersWroteSince()
{
    if (!db_)
        return true;
    const Seen now = seenNow();
    return now.others != read_.others || now.opening != read_.opening;
}

std::size_t ShownRows::columnIndex(const std::string& column) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == column)
            return i;
    throw RuntimeError(err::ObjectNotFound, "Item not found in this collection: " + column);
}

const data::Value& ShownRows::value(std::size_t i, const std::string& column) const
{
    return values_.at(i).at(columnIndex(column));
}

std::vector<std::size_t> ShownRows::rowsWith(const std::string& column, const std::string& text) const
{
    const std::size_t c = columnIndex(column);
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (text::compareSwedish(data::displayText(values_[i][c]), text) == 0)
            out.push_back(i);
    return out;
}

bool ShownRows::write(const std::vector<std::size_t>& rows, const Fields& fields, OverOthers over)
{
    return write(std::vector<Change>{{rows, fields}}, over);
}

// Gathers the differing values, compares each row with the file, updates, and commits. values_ and
// seen_ change only after the commit, so a raise before that leaves the copy as it was.
bool ShownRows::write(const std::vector<Change>& changes, OverOthers over)
{
    // Each row's fields whose values are not the ones read; a row given
    // twice takes the later values.
    struct Write {
        std::size_t row;
        std::vector<std::pair<std::size_t, data::Value>> fields;
        std::vector<data::Value> after;
        bool gone = false;
    };
    std::vector<Write> writes;
    for (const Change& change : changes) {
        for (std::size_t i : change.rows) {
            const std::vector<data::Value>& read = values_.at(i);
            auto it = std::find_if(writes.begin(), writes.end(), [&](const Write& w) { return w.row == i; });
            if (it == writes.end())
                it = writes.insert(writes.end(), Write{i, {}, {}});
            for (const auto& [column, v] : change.fields) {
                const std::size_t c = columnIndex(column);
                // The earlier value goes even when the later one is not kept: with 10 read, a
                // change to 12 and then back to 10 leaves no field, and the row drops out below.
                std::erase_if(it->fields, [&](const auto& f) { return f.first == c; });
                if (read[c] != v)
                    it->fields.emplace_back(c, v);
            }
        }
    }
    std::erase_if(writes, [](const Write& w) { return w.fields.empty(); });
    if (writes.empty())
        return false;

    CalcScope scope;
    // Every row is checked before any is written: a refusal writes none.
    // No other connection can commit while the scope holds the file.
    const Seen now = seenNow();
    std::vector<bool> toWrite;
    for (Write& w : writes) {
        const std::vector<data::Value> stored = storedNow(rowids_[w.row]);
        const bool others = othersMayHaveWritten(now, w.row);
        if (stored.empty()) {
            // Removed by this program: nothing to write back.
            if (others) {
                // WriteOver covers changed rows only; for a removed one it raises as Raise does.
                if (over == OverOthers::WriteNothing)
                    return false;
                changedElsewhere(true);
            }
            w.after = values_[w.row];
            w.gone = true;
            toWrite.push_back(false);
            continue;
        }
        // If 10 was read, another program stored 12 and the window writes 12 as well, there is
        // neither a conflict nor an update, and the copy simply takes over the 12.
        const bool asStoredNow = std::all_of(w.fields.begin(), w.fields.end(),
                                             [&](const auto& f) { return stored[f.first] == f.second; });
        // All columns read are compared, not just those to be written: with {10, 2} read and {10,
        // 3} stored by another program, writing 11 into the first column is still a conflict.
        if (others && stored != values_[w.row] && !asStoredNow && over != OverOthers::WriteOver) {
            if (over == OverOthers::WriteNothing)
                return false;
            changedElsewhere(false);
        }
        w.after = stored;
        toWrite.push_back(!asStoredNow);
    }
    bool wrote = false;
    for (std::size_t k = 0; k < writes.size(); ++k) {
        if (!toWrite[k])
            continue;
        Write& w = writes[k];
        std::string sql = "UPDATE " + data::sqlIdentifier(table_) + " SET ";
        std::vector<data::Value> params;
        // Only the differing columns are named, so what this program stored meanwhile in the
        // others stays. The parameters follow the order of the SET list, with the rowid last.
        for (const auto& [c, v] : w.fields) {
            sql += (params.empty() ? "" : ", ") + data::sqlIdentifier(columns_[c]) + " = ?";
            params.push_back(v);
        }
        sql += " WHERE rowid = ?";
        params.emplace_back(rowids_[w.row]);
        mustWrite(tmp_query(sql, params));
        // Read back because SQLite may store a value in another type than the one bound, by the
        // column's affinity; later comparisons need the stored form.
        w.after = storedNow(rowids_[w.row]);
        wrote = true;
    }
    scope.commit();
    // The rows as this program left them, and how far the file had come
    // then: another program's later change is compared with these.
    for (Write& w : writes) {
        values_[w.row] = std::move(w.after);
        // The mark taken before the updates still holds, since SQLite's data_version does not move
        // for commits on the same connection.
        if (!w.gone)
            seen_[w.row] = now;
    }
    return wrote;
}

// Rows whose mark has not moved cost no query. The marks themselves are left alone, so rows that
// pass are compared again next time.
void ShownRows::check(const std::vector<std::size_t>& rows)
{
    const Seen now = seenNow();
    for (std::size_t i : rows) {
        if (!othersMayHaveWritten(now, i))
            continue;
        const std::vector<data::Value> stored = storedNow(rowids_.at(i));
        if (stored.empty())
            changedElsewhere(true);
        if (stored != values_[i])
            changedElsewhere(false);
    }
}

bool ShownRows::checkAll(OverOthers over)
{
    if (!db_)
        return true;
    const Seen now = seenNow();
    if (now.others == read_.others && now.opening == read_.opening)
        return true;   // no other program wrote since the rows were read
    // Either returns false or raises; WriteOver raises here as well.
    auto elsewhere = [over](bool removed) {
        if (over == OverOthers::WriteNothing)
            return false;
        changedElsewhere(removed);
    };
    const auto stored = select(where_, args_);
    std::vector<bool> found(rowids_.size(), false);
    for (const auto& r : stored) {
        const std::int64_t rowid = std::get<std::int64_t>(r.front());
        auto it = std::find(rowids_.begin(), rowids_.end(), rowid);
        // A stored row that was not in the reading has no mark to tell who added it, so it counts
        // as another program's change.
        if (it == rowids_.end())
            return elsewhere(false);
        const auto i = static_cast<std::size_t>(it - rowids_.begin());
        found[i] = true;
        if (othersMayHaveWritten(now, i) && !std::equal(r.begin() + 1, r.end(), values_[i].begin(), values_[i].end()))
            return elsewhere(false);
    }
    // A row can be missing because it was deleted or because it no longer meets the condition;
    // both are reported as removed. One written here since the last outside commit is passed over.
    for (std::size_t i = 0; i < rowids_.size(); ++i)
        if (!found[i] && othersMayHaveWritten(now, i))
            return elsewhere(true);
    return true;
}

} // namespace zk::costing
