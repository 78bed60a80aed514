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

ShownRows::~ShownRows() { release(); }

void ShownRows::releaseHeld()
{
    if (db_ && hold_)
        for (auto& held : held_)
            db_->releaseRecord(&held);
    held_.clear();
}

void ShownRows::release()
{
    releaseHeld();
    values_.clear();
}

void ShownRows::forget()
{
    release();
    db_.reset();
}

namespace {

// Table names are held in capitals, as the connection tells its writes.
std::string capitals(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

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
    const std::int64_t others = db->othersNow();
    // One statement on one table in rowid order: every row once, each with
    // its rowid. The rows read before keep their storage for these.
    const data::Rows rows = db->queryRows(selectSql(table, columns, condition), args);
    releaseHeld();
    db_ = std::move(db);
    others_ = others;
    opening_ = db_->generationKnown();
    table_ = table;
    columns_ = std::move(columns);
    where_ = condition;
    args_ = args;
    const std::size_t count = rows.size(), width = columns_.size();
    values_.resize(count);
    const std::string held = capitals(table_);
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<data::Value>& row = values_[i];
        row.resize(width);
        for (std::size_t c = 0; c < width; ++c)
            row[c] = rows.value(i, c + 1);
        held_.push_back({held, rows.wholeNumber(i, 0), {}});
        if (hold_)
            db_->holdRecord(&held_.back());
    }
    return values_;
}

ShownRows::Reading ShownRows::beginReading()
{
    auto db = calcDatabase();
    const std::int64_t others = db->othersNow();
    return {std::move(db), others};
}

void ShownRows::take(Reading reading, const std::string& table, std::vector<std::string> columns,
                     const std::string& where, const std::vector<data::Value>& args,
                     std::vector<std::vector<data::Value>> rows)
{
    release();
    db_ = std::move(reading.db);
    others_ = reading.others;
    opening_ = db_->generationKnown();
    table_ = table;
    columns_ = std::move(columns);
    where_ = "(" + where + ")";
    args_ = args;
    values_.reserve(rows.size());
    const std::string held = capitals(table_);
    // Rows in rowid order, as read() reads them, need no search for one
    // that came already; the rowids are gathered only once one is out of
    // order.
    std::unordered_set<std::int64_t> seen;
    bool ordered = true;
    for (auto& r : rows) {
        if (!std::holds_alternative<std::int64_t>(r.front()))
            continue;
        const std::int64_t rowid = std::get<std::int64_t>(r.front());
        if (ordered && (held_.empty() || rowid > held_.back().rowid)) {
            // After every row kept so far.
        } else {
            if (ordered) {
                ordered = false;
                for (const auto& h : held_)
                    seen.insert(h.rowid);
            }
            if (!seen.insert(rowid).second)
                continue;
        }
        r.erase(r.begin());
        values_.push_back(std::move(r));
        held_.push_back({held, rowid, {}});
        if (hold_)
            db_->holdRecord(&held_.back());
    }
}

bool ShownRows::othersWroteSince()
{
    if (!db_)
        return true;
    const std::int64_t now = db_->othersNow();
    return now != others_ || db_->generationKnown() != opening_;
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

bool ShownRows::write(const std::vector<std::size_t>& rows, const Fields& fields)
{
    return write(std::vector<Change>{{rows, fields}});
}

bool ShownRows::write(const std::vector<Change>& changes)
{
    // Each row's fields whose values are not the ones read; a row given
    // twice takes the later values.
    struct Write {
        std::size_t row;
        std::vector<std::pair<std::size_t, data::Value>> fields;
        std::vector<data::Value> after;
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
    std::vector<bool> toWrite;
    for (Write& w : writes) {
        const data::Database::HeldRecord& held = held_[w.row];
        const std::vector<data::Value> now = storedNow(held.rowid);
        if (now.empty()) {
            // Removed by this program: nothing to write back.
            if (!held.own.any)
                changedElsewhere(true);
            w.after = values_[w.row];
            toWrite.push_back(false);
            continue;
        }
        const bool asStoredNow = std::all_of(w.fields.begin(), w.fields.end(),
                                             [&](const auto& f) { return now[f.first] == f.second; });
        if (!held.own.any && now != values_[w.row] && !asStoredNow)
            changedElsewhere(false);
        w.after = now;
        toWrite.push_back(!asStoredNow);
    }
    bool wrote = false;
    for (std::size_t k = 0; k < writes.size(); ++k) {
        if (!toWrite[k])
            continue;
        Write& w = writes[k];
        std::string sql = "UPDATE " + data::sqlIdentifier(table_) + " SET ";
        std::vector<data::Value> params;
        for (const auto& [c, v] : w.fields) {
            sql += (params.empty() ? "" : ", ") + data::sqlIdentifier(columns_[c]) + " = ?";
            params.push_back(v);
        }
        sql += " WHERE rowid = ?";
        params.emplace_back(held_[w.row].rowid);
        mustWrite(tmp_query(sql, params));
        w.after = storedNow(held_[w.row].rowid);
        wrote = true;
    }
    scope.commit();
    for (Write& w : writes) {
        values_[w.row] = std::move(w.after);
        if (hold_)
            db_->readHeldAnew(&held_[w.row], held_[w.row].rowid);
    }
    return wrote;
}

void ShownRows::check(const std::vector<std::size_t>& rows)
{
    for (std::size_t i : rows) {
        const data::Database::HeldRecord& held = held_.at(i);
        const std::vector<data::Value> now = storedNow(held.rowid);
        if (held.own.any)
            continue;
        if (now.empty())
            changedElsewhere(true);
        if (now != values_[i])
            changedElsewhere(false);
    }
}

void ShownRows::checkAll()
{
    if (!db_)
        return;
    const auto now = select(where_, args_);
    std::vector<bool> found(held_.size(), false);
    for (const auto& r : now) {
        const std::int64_t rowid = std::get<std::int64_t>(r.front());
        auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.rowid == rowid; });
        if (it == held_.end())
            changedElsewhere(false);
        const auto i = static_cast<std::size_t>(it - held_.begin());
        found[i] = true;
        if (!it->own.any && !std::equal(r.begin() + 1, r.end(), values_[i].begin(), values_[i].end()))
            changedElsewhere(false);
    }
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (!found[i] && !held_[i].own.any)
            changedElsewhere(true);
}

} // namespace zk::costing
