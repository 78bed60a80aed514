// The rows of a recordset. A table read as it is used keeps what it has
// learnt as spans of ids: within a span every row of the list is known, so
// the row after or before one in it is found there, or by reading on from
// the span's end. The first span starts at the lowest possible id and the
// last ends at the highest; the ids above the highest at opening are all
// known from the start (only the list's own adds are among them). A
// position is known for rows of the first and of the last span; spans that
// meet are joined, and once one span holds everything the list is the
// table as read whole.
#include "platform/data/row_list.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

namespace zk::data {

namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
// A span grows by at least this many ids at a time, and by as many as it
// holds up to the most, so that walking a table reads its ids in a few
// dozen statements.
constexpr int kFewestIds = 64;
constexpr int kMostIds = 4096;
// A position this near a known one is reached by reading on; one farther
// in reads every id at once.
constexpr int kNear = 4096;

std::int64_t wholeOf(const Value& v)
{
    auto n = std::get_if<std::int64_t>(&v);
    return n ? *n : 0;
}

} // namespace

RowList::~RowList() { stopWatching(); }

void RowList::stopWatching()
{
    if (watching_ && db_)
        db_->unwatchRows(this);
    watching_ = false;
}

// ---------------------------------------------------------------- opening

void RowList::assign(std::vector<std::int64_t> ids)
{
    stopWatching();
    table_ = false;
    db_.reset();
    spans_.clear();
    ghosts_.clear();
    strangers_.clear();
    known_ = 0;
    count_ = 0;
    counted_ = true;
    untold_ = false;
    rows_ = std::move(ids);
    ordered_ = std::adjacent_find(rows_.begin(), rows_.end(), std::greater_equal<>()) == rows_.end();
    positions_.clear();
    positionsBuilt_ = false;
}

void RowList::openTable(std::shared_ptr<Database> db, const std::string& table)
{
    assign({});
    db_ = std::move(db);
    tableSql_ = sqlIdentifier(table);
    table_ = true;
    // In one statement, so that the two agree. The rows are counted when
    // the count is first needed.
    const auto row =
        db_->query("SELECT (SELECT min(rowid) FROM " + tableSql_ + "), (SELECT max(rowid) FROM " + tableSql_ + ")")
            .at(0);
    if (isNull(row[0])) {
        spans_ = {Span{kLowest, kHighest, {}}};
        return;
    }
    const std::int64_t lowest = wholeOf(row[0]), highest = wholeOf(row[1]);
    bound_ = highest;
    if (lowest == kLowest || highest == kHighest) {
        // Ids at the very ends of the range leave no room for the spans'
        // limits: read them all.
        spans_ = {Span{kLowest, kHighest, db_->wholeNumbers("SELECT rowid FROM " + tableSql_ + " ORDER BY rowid")}};
        known_ = spans_.front().ids.size();
        settle();
        return;
    }
    counted_ = false;
    if (lowest == highest) {
        spans_ = {Span{kLowest, kHighest, {lowest}}};
        known_ = 1;
        settle();
        return;
    }
    spans_ = {Span{kLowest, lowest, {lowest}}, Span{highest, kHighest, {highest}}};
    known_ = 2;
    if (lowest + 1 == highest)
        joinNext(0);
    settle();
    if (spans_.size() > 1) {
        db_->watchRows(table, this);
        watching_ = true;
    }
}

// ---------------------------------------------------------------- spans

int RowList::spanOf(std::int64_t id) const
{
    auto it = std::upper_bound(spans_.begin(), spans_.end(), id,
                               [](std::int64_t v, const Span& s) { return v < s.lo; });
    if (it == spans_.begin())
        return -1;
    --it;
    return id <= it->hi ? static_cast<int>(it - spans_.begin()) : -1;
}

// The rows of the list among ids the table holds now between lo and hi:
// without those added elsewhere since the opening, with those deleted
// elsewhere since. What was told of the range is then known by the span
// that takes it in.
std::vector<std::int64_t> RowList::members(std::vector<std::int64_t> found, std::int64_t lo, std::int64_t hi)
{
    if (!strangers_.empty()) {
        std::erase_if(found, [&](std::int64_t id) { return strangers_.count(id) > 0; });
        std::erase_if(strangers_, [&](std::int64_t id) { return id >= lo && id <= hi; });
    }
    auto from = ghosts_.lower_bound(lo), to = ghosts_.upper_bound(hi);
    if (from != to) {
        std::vector<std::int64_t> merged;
        merged.reserve(found.size() + static_cast<std::size_t>(std::distance(from, to)));
        std::merge(found.begin(), found.end(), from, to, std::back_inserter(merged));
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        ghosts_.erase(from, to);
        found = std::move(merged);
    }
    return found;
}

void RowList::extendForward(std::size_t s, int want)
{
    const std::int64_t from = spans_[s].hi + 1, to = spans_[s + 1].lo - 1;
    const int n = std::max(want, std::clamp(static_cast<int>(spans_[s].ids.size()), kFewestIds, kMostIds));
    auto found = db_->wholeNumbers("SELECT rowid FROM " + tableSql_ +
                                       " WHERE rowid >= ? AND rowid <= ? ORDER BY rowid LIMIT ?",
                                   {from, to, std::int64_t{n}});
    const std::int64_t reached = static_cast<int>(found.size()) < n ? to : found.back();
    auto more = members(std::move(found), from, reached);
    known_ += more.size();
    Span& span = spans_[s];
    span.ids.insert(span.ids.end(), more.begin(), more.end());
    span.hi = reached;
    if (reached == to)
        joinNext(s);
    settle();
}

void RowList::extendBackward(std::size_t s, int want)
{
    const std::int64_t from = spans_[s].lo - 1, to = spans_[s - 1].hi + 1;
    const int n = std::max(want, std::clamp(static_cast<int>(spans_[s].ids.size()), kFewestIds, kMostIds));
    auto found = db_->wholeNumbers("SELECT rowid FROM " + tableSql_ +
                                       " WHERE rowid <= ? AND rowid >= ? ORDER BY rowid DESC LIMIT ?",
                                   {from, to, std::int64_t{n}});
    const std::int64_t reached = static_cast<int>(found.size()) < n ? to : found.back();
    std::reverse(found.begin(), found.end());
    auto more = members(std::move(found), reached, from);
    known_ += more.size();
    Span& span = spans_[s];
    span.ids.insert(span.ids.begin(), more.begin(), more.end());
    span.lo = reached;
    if (reached == to)
        joinNext(s - 1);
    settle();
}

// Joins span s with the one after it, which starts where s ends.
void RowList::joinNext(std::size_t s)
{
    Span& a = spans_[s];
    Span& b = spans_[s + 1];
    a.ids.insert(a.ids.end(), b.ids.begin(), b.ids.end());
    a.hi = b.hi;
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(s) + 1);
}

// A span that takes in the id of a place, made for it when none does. A
// place that is not gone is a row of the list.
int RowList::cover(const Place& p)
{
    const std::int64_t id = p.id;
    int s = spanOf(id);
    if (s >= 0)
        return s;
    const bool member = !p.gone;
    ghosts_.erase(id);
    strangers_.erase(id);
    auto it = std::upper_bound(spans_.begin(), spans_.end(), id,
                               [](std::int64_t v, const Span& span) { return v < span.lo; });
    auto at = static_cast<std::size_t>(it - spans_.begin());
    spans_.insert(it, Span{id, id, member ? std::vector<std::int64_t>{id} : std::vector<std::int64_t>{}});
    known_ += member ? 1 : 0;
    if (at + 1 < spans_.size() && spans_[at].hi + 1 == spans_[at + 1].lo)
        joinNext(at);
    if (at > 0 && spans_[at - 1].hi + 1 == spans_[at].lo)
        joinNext(at - 1);
    settle();
    return spanOf(id);
}

// Once one span holds every id, the count is what the table gave (it
// differs from the count at opening only when another program added or
// deleted rows the list had not reached). More ids known than counted
// means the same: every id is then read at once.
void RowList::settle()
{
    if (spans_.size() == 1) {
        count_ = static_cast<int>(spans_.front().ids.size());
        counted_ = true;
        known_ = spans_.front().ids.size();
        ghosts_.clear();
        strangers_.clear();
        stopWatching();
    } else if (counted_ && known_ > static_cast<std::size_t>(count_)) {
        readAll();
    }
}

int RowList::size()
{
    if (!table_)
        return static_cast<int>(rows_.size());
    if (!counted_)
        countRows();
    return count_;
}

// The count reading every id would give: the ids the spans hold, and the
// rows between the spans as the table holds them now. Rows told added or
// deleted among those make the ids read at once.
void RowList::countRows()
{
    if (untold_ || !ghosts_.empty() || !strangers_.empty()) {
        readAll();
        return;
    }
    std::string sql = "SELECT (SELECT count(*) FROM " + tableSql_ + ")";
    std::vector<Value> bounds;
    for (const Span& span : spans_) {
        sql += " - (SELECT count(*) FROM " + tableSql_ + " WHERE rowid >= ? AND rowid <= ?)";
        bounds.emplace_back(span.lo);
        bounds.emplace_back(span.hi);
    }
    const auto between = db_->wholeNumbers(sql, bounds);
    const std::int64_t count = (between.empty() ? 0 : between.front()) + static_cast<std::int64_t>(known_);
    if (count > std::numeric_limits<int>::max()) {
        readAll();
        return;
    }
    count_ = static_cast<int>(count);
    counted_ = true;
}

// Reads every id of the table at once: the rows of the spans as they know
// them, the others as the table holds them now (as members() takes them).
void RowList::readAll()
{
    auto all = db_->wholeNumbers("SELECT rowid FROM " + tableSql_ + " WHERE rowid <= ? ORDER BY rowid", {bound_});
    std::vector<std::int64_t> ids;
    ids.reserve(all.size() + known_ + ghosts_.size());
    auto in = all.begin();
    for (const Span& span : spans_) {
        for (; in != all.end() && *in < span.lo; ++in)
            if (!strangers_.count(*in))
                ids.push_back(*in);
        while (in != all.end() && *in <= span.hi)
            ++in;
        ids.insert(ids.end(), span.ids.begin(), span.ids.end());
    }
    if (!ghosts_.empty()) {
        auto middle = static_cast<std::ptrdiff_t>(ids.size());
        ids.insert(ids.end(), ghosts_.begin(), ghosts_.end());
        std::inplace_merge(ids.begin(), ids.begin() + middle, ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    spans_ = {Span{kLowest, kHighest, std::move(ids)}};
    settle();
}

void RowList::becomeListed()
{
    readAll();
    std::vector<std::int64_t> ids = std::move(spans_.front().ids);
    assign(std::move(ids));
}

// The row given last by after() or before() is remembered by its span and
// index, so that a walk steps on from it without searching. The hint
// checks itself: ids are unique across the spans, so a hint whose place
// still holds the id is right whatever changed the spans since.
std::int64_t RowList::hinted(std::size_t span, std::ptrdiff_t index)
{
    hintSpan_ = span;
    hintIndex_ = static_cast<std::size_t>(index);
    return spans_[span].ids[hintIndex_];
}

std::optional<std::int64_t> RowList::stepFromHint(std::int64_t id, int step)
{
    if (hintSpan_ >= spans_.size())
        return std::nullopt;
    const auto& ids = spans_[hintSpan_].ids;
    if (hintIndex_ >= ids.size() || ids[hintIndex_] != id)
        return std::nullopt;
    if (step > 0 ? hintIndex_ + 1 >= ids.size() : hintIndex_ == 0)
        return std::nullopt;
    return hinted(hintSpan_, static_cast<std::ptrdiff_t>(hintIndex_) + step);
}

// The first row of the list after an id that a span takes in (or at it,
// inclusive), reading on as needed; before() the last one before it.
std::optional<std::int64_t> RowList::after(std::int64_t id, bool inclusive)
{
    if (!inclusive)
        if (auto q = stepFromHint(id, 1))
            return q;
    for (;;) {
        const auto s = static_cast<std::size_t>(spanOf(id));
        const auto& ids = spans_[s].ids;
        auto it = inclusive ? std::lower_bound(ids.begin(), ids.end(), id)
                            : std::upper_bound(ids.begin(), ids.end(), id);
        if (it != ids.end())
            return hinted(s, it - ids.begin());
        if (spans_[s].hi == kHighest)
            return std::nullopt;
        extendForward(s, 1);
    }
}

std::optional<std::int64_t> RowList::before(std::int64_t id, bool inclusive)
{
    if (!inclusive)
        if (auto q = stepFromHint(id, -1))
            return q;
    for (;;) {
        const auto s = static_cast<std::size_t>(spanOf(id));
        const auto& ids = spans_[s].ids;
        auto it = inclusive ? std::upper_bound(ids.begin(), ids.end(), id)
                            : std::lower_bound(ids.begin(), ids.end(), id);
        if (it != ids.begin())
            return hinted(s, std::prev(it) - ids.begin());
        if (spans_[s].lo == kLowest)
            return std::nullopt;
        extendBackward(s, 1);
    }
}

// ---------------------------------------------------------------- places

int RowList::listedRank(const Place& p)
{
    if (p.rank >= 0)
        return p.rank;
    if (ordered_)
        return static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), p.id) - rows_.begin());
    if (!positionsBuilt_) {
        positions_.clear();
        for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i)
            positions_[rows_[static_cast<std::size_t>(i)]] = i;
        positionsBuilt_ = true;
    }
    auto it = positions_.find(p.id);
    return it == positions_.end() ? static_cast<int>(rows_.size()) : it->second;
}

std::optional<Place> RowList::first()
{
    if (!table_)
        return rows_.empty() ? std::nullopt : std::optional<Place>(Place{rows_.front(), 0});
    auto id = after(kLowest, true);
    return id ? std::optional<Place>(Place{*id}) : std::nullopt;
}

std::optional<Place> RowList::last()
{
    if (!table_) {
        if (rows_.empty())
            return std::nullopt;
        return Place{rows_.back(), static_cast<int>(rows_.size()) - 1};
    }
    auto id = before(kHighest, true);
    return id ? std::optional<Place>(Place{*id}) : std::nullopt;
}

std::optional<Place> RowList::next(const Place& p)
{
    if (!table_) {
        int r = listedRank(p) + (p.gone ? 0 : 1);
        return r < static_cast<int>(rows_.size()) ? std::optional<Place>(Place{rows_[static_cast<std::size_t>(r)], r})
                                                  : std::nullopt;
    }
    if (auto q = p.gone ? std::nullopt : stepFromHint(p.id, 1))
        return Place{*q};
    cover(p);
    auto id = after(p.id, false);
    return id ? std::optional<Place>(Place{*id}) : std::nullopt;
}

std::optional<Place> RowList::previous(const Place& p)
{
    if (!table_) {
        int r = listedRank(p) - 1;
        return r >= 0 ? std::optional<Place>(Place{rows_[static_cast<std::size_t>(r)], r}) : std::nullopt;
    }
    if (auto q = p.gone ? std::nullopt : stepFromHint(p.id, -1))
        return Place{*q};
    cover(p);
    auto id = before(p.id, false);
    return id ? std::optional<Place>(Place{*id}) : std::nullopt;
}

std::optional<Place> RowList::at(int rank)
{
    if (rank < 0 || rank >= size())
        return std::nullopt;
    if (!table_)
        return Place{rows_[static_cast<std::size_t>(rank)], rank};
    for (;;) {
        if (rank >= count_)
            return std::nullopt;     // fewer rows than counted, found on the way
        const Span& head = spans_.front();
        const int inHead = static_cast<int>(head.ids.size());
        if (rank < inHead)
            return Place{head.ids[static_cast<std::size_t>(rank)]};
        if (spans_.size() == 1)
            return std::nullopt;
        const Span& tail = spans_.back();
        const int tailStart = count_ - static_cast<int>(tail.ids.size());
        if (rank >= tailStart)
            return Place{tail.ids[static_cast<std::size_t>(rank - tailStart)]};
        if (rank - inHead < kNear)
            extendForward(0, rank - inHead + 1);
        else if (tailStart - rank <= kNear)
            extendBackward(spans_.size() - 1, tailStart - rank);
        else
            readAll();
    }
}

std::optional<Place> RowList::find(std::int64_t id, bool inFile)
{
    if (!table_) {
        if (ordered_) {
            auto it = std::lower_bound(rows_.begin(), rows_.end(), id);
            if (it == rows_.end() || *it != id)
                return std::nullopt;
            return Place{id, static_cast<int>(it - rows_.begin())};
        }
        int r = listedRank(Place{id});
        return r < static_cast<int>(rows_.size()) ? std::optional<Place>(Place{id, r}) : std::nullopt;
    }
    int s = spanOf(id);
    bool member;
    if (s >= 0) {
        const auto& ids = spans_[static_cast<std::size_t>(s)].ids;
        member = std::binary_search(ids.begin(), ids.end(), id);
    } else if (ghosts_.count(id)) {
        member = true;
    } else if (strangers_.count(id)) {
        member = false;
    } else {
        member = inFile ||
                 !db_->wholeNumbers("SELECT rowid FROM " + tableSql_ + " WHERE rowid = ?", {id}).empty();
    }
    return member ? std::optional<Place>(Place{id}) : std::nullopt;
}

int RowList::rank(const Place& p)
{
    if (!table_)
        return listedRank(p);
    for (;;) {
        const auto s = static_cast<std::size_t>(cover(p));
        const Span& span = spans_[s];
        const int index = static_cast<int>(std::lower_bound(span.ids.begin(), span.ids.end(), p.id) - span.ids.begin());
        if (span.lo == kLowest)
            return index;
        if (span.hi == kHighest)
            return size() - (static_cast<int>(span.ids.size()) - index);
        readAll();
    }
}

bool RowList::same(const Place& a, const Place& b) const
{
    return ordered() ? a.id == b.id : a.rank == b.rank;
}

std::optional<int> RowList::distance(const Place& a, const Place& b)
{
    if (!table_)
        return listedRank(b) - listedRank(a);
    int s = spanOf(a.id);
    if (s < 0 || s != spanOf(b.id))
        return std::nullopt;
    const auto& ids = spans_[static_cast<std::size_t>(s)].ids;
    return static_cast<int>(std::lower_bound(ids.begin(), ids.end(), b.id) -
                            std::lower_bound(ids.begin(), ids.end(), a.id));
}

std::vector<std::int64_t> RowList::idsFrom(const Place& p, int n, int step, Place& last)
{
    std::vector<std::int64_t> out;
    out.reserve(static_cast<std::size_t>(std::max(n, 0)));
    if (!table_) {
        for (int r = listedRank(p); r >= 0 && r < static_cast<int>(rows_.size()) && static_cast<int>(out.size()) < n;
             r += step) {
            out.push_back(rows_[static_cast<std::size_t>(r)]);
            last = Place{rows_[static_cast<std::size_t>(r)], r};
        }
        return out;
    }
    cover(p);
    std::int64_t id = p.id;
    bool inclusive = true;
    while (static_cast<int>(out.size()) < n) {
        auto q = step > 0 ? after(id, inclusive) : before(id, inclusive);
        if (!q)
            break;
        out.push_back(*q);
        id = *q;
        inclusive = false;
    }
    if (!out.empty())
        last = Place{out.back()};
    return out;
}

// ---------------------------------------------------------------- own writes

Place RowList::erase(const Place& p)
{
    if (!table_) {
        int r = listedRank(p);
        rows_.erase(rows_.begin() + r);
        positionsBuilt_ = false;
        return Place{p.id, r, true};
    }
    Span& span = spans_[static_cast<std::size_t>(cover(p))];
    auto it = std::lower_bound(span.ids.begin(), span.ids.end(), p.id);
    if (it != span.ids.end() && *it == p.id) {
        span.ids.erase(it);
        --known_;
        if (counted_)
            --count_;
    }
    return Place{p.id, -1, true};
}

Place RowList::append(std::int64_t id)
{
    if (table_) {
        // last() leaves the last span holding everything after the last row.
        auto tail = last();
        if (!tail || id > tail->id) {
            spans_.back().ids.push_back(id);
            ++known_;
            if (counted_)
                ++count_;
            return Place{id};
        }
        becomeListed();
    }
    if (!rows_.empty() && id <= rows_.back())
        ordered_ = false;
    rows_.push_back(id);
    if (positionsBuilt_)
        positions_.emplace(id, static_cast<int>(rows_.size()) - 1);
    return Place{id, static_cast<int>(rows_.size()) - 1};
}

// ---------------------------------------------------------------- told by the connection

void RowList::rowAdded(std::int64_t rowid)
{
    if (writing_ || !table_ || untold_ || spanOf(rowid) >= 0 || ghosts_.count(rowid))
        return;
    strangers_.insert(rowid);
}

void RowList::rowDeleted(std::int64_t rowid)
{
    if (writing_ || !table_ || untold_ || spanOf(rowid) >= 0 || strangers_.erase(rowid))
        return;
    ghosts_.insert(rowid);
}

// Which of the rows not yet reached were there at the opening can no longer
// be told: they are taken as the table holds them, as another program's
// writes are. What was told of deleted rows stays true.
void RowList::rowsUntold()
{
    if (writing_ || !table_)
        return;
    untold_ = true;
    strangers_.clear();
}

} // namespace zk::data
