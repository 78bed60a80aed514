#include "costing/shown_rows.h"

#include "costing/store.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>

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

void ShownRows::release()
{
    if (db_ && hold_)
        for (const auto& row : rows_)
            db_->releaseRecord(&row->held);
    rows_.clear();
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

std::vector<std::vector<data::Value>> ShownRows::read(const std::string& table, std::vector<std::string> columns,
                                                      const std::string& where, const std::vector<data::Value>& args)
{
    auto db = calcDatabase();
    const std::string condition = "(" + where + ")";
    const std::int64_t others = db->othersNow();
    auto rows = db->query(selectSql(table, columns, condition), args);
    release();
    db_ = std::move(db);
    others_ = others;
    opening_ = db_->generationKnown();
    table_ = table;
    columns_ = std::move(columns);
    where_ = condition;
    args_ = args;
    std::vector<std::vector<data::Value>> out;
    for (auto& r : rows) {
        auto row = std::make_unique<Row>();
        row->held.table = capitals(table_);
        row->held.rowid = std::get<std::int64_t>(r.front());
        row->values.assign(r.begin() + 1, r.end());
        if (hold_)
            db_->holdRecord(&row->held);
        out.push_back(row->values);
        rows_.push_back(std::move(row));
    }
    return out;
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
    return rows_.at(i)->values.at(columnIndex(column));
}

std::vector<std::size_t> ShownRows::rowsWith(const std::string& column, const std::string& text) const
{
    const std::size_t c = columnIndex(column);
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (text::compareSwedish(data::displayText(rows_[i]->values[c]), text) == 0)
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
        Row* row;
        std::vector<std::pair<std::size_t, data::Value>> fields;
        std::vector<data::Value> after;
    };
    std::vector<Write> writes;
    for (const Change& change : changes) {
        for (std::size_t i : change.rows) {
            Row* row = rows_.at(i).get();
            auto it = std::find_if(writes.begin(), writes.end(), [&](const Write& w) { return w.row == row; });
            if (it == writes.end())
                it = writes.insert(writes.end(), Write{row, {}, {}});
            for (const auto& [column, v] : change.fields) {
                const std::size_t c = columnIndex(column);
                std::erase_if(it->fields, [&](const auto& f) { return f.first == c; });
                if (row->values[c] != v)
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
        const std::vector<data::Value> now = storedNow(w.row->held.rowid);
        if (now.empty()) {
            // Removed by this program: nothing to write back.
            if (!w.row->held.writtenHere)
                changedElsewhere(true);
            w.after = w.row->values;
            toWrite.push_back(false);
            continue;
        }
        const bool asStoredNow = std::all_of(w.fields.begin(), w.fields.end(),
                                             [&](const auto& f) { return now[f.first] == f.second; });
        if (!w.row->held.writtenHere && now != w.row->values && !asStoredNow)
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
        params.emplace_back(w.row->held.rowid);
        mustWrite(tmp_query(sql, params));
        w.after = storedNow(w.row->held.rowid);
        wrote = true;
    }
    scope.commit();
    for (Write& w : writes) {
        w.row->values = std::move(w.after);
        w.row->held.writtenHere = false;
    }
    return wrote;
}

void ShownRows::check(const std::vector<std::size_t>& rows)
{
    for (std::size_t i : rows) {
        Row* row = rows_.at(i).get();
        const std::vector<data::Value> now = storedNow(row->held.rowid);
        if (row->held.writtenHere)
            continue;
        if (now.empty())
            changedElsewhere(true);
        if (now != row->values)
            changedElsewhere(false);
    }
}

void ShownRows::checkAll()
{
    if (!db_)
        return;
    const auto now = select(where_, args_);
    std::size_t seen = 0;
    for (const auto& r : now) {
        const std::int64_t rowid = std::get<std::int64_t>(r.front());
        auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row->held.rowid == rowid; });
        if (it == rows_.end())
            changedElsewhere(false);
        ++seen;
        if (!(*it)->held.writtenHere && !std::equal(r.begin() + 1, r.end(), (*it)->values.begin(), (*it)->values.end()))
            changedElsewhere(false);
    }
    if (seen < rows_.size())
        for (const auto& row : rows_)
            if (!row->held.writtenHere &&
                std::none_of(now.begin(), now.end(), [&](const auto& r) { return std::get<std::int64_t>(r.front()) == row->held.rowid; }))
                changedElsewhere(true);
}

} // namespace zk::costing
