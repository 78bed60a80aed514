// The rows a recordset holds, by row id, in the recordset's order.
//
// A list is one of two kinds:
//
// - Read whole: every id from the start, in any order (a declared order, a
//   query's rows). Its places are known by their position.
// - A whole table in stored order, read as it is used: opening asks SQLite
//   for the table's first and last row ids, and the ids in between are read
//   a block at a time from either end, or around a row found by its id, as
//   moves and finds reach them. The rows are counted when someone first
//   asks for their number or for a position counted from the end (counting
//   reads the whole of the table's smallest index, which a first open of
//   the file pays for in reads from the disk). Opening a table of any size
//   costs a few lookups; a position in the middle of the table is counted
//   (by reading every id once) only when someone asks for it. Its places
//   are known by their id.
//
// Either kind holds the rows the table held when it opened, whatever is
// written meanwhile, apart from the list's own adds and deletes: a row
// added elsewhere since is not among them, a row deleted elsewhere stays
// among them (reading it says it is deleted). For a table read as it is
// used, this program's own connection tells the list of the rows added and
// deleted elsewhere (Database::watchRows). Other programs' adds and
// deletes among rows not yet reached cannot be told, nor the rows of a
// table emptied at once: the rows not yet reached are then the ones the
// table holds when they are reached (or counted), and the count follows the
// table once the list has read every id.
#pragma once

#include "platform/data/database.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zk::data {

// A row of a list: its id and, in a list read whole, its position. A place
// whose row the list deleted ("gone") keeps both: it stands where the row
// stood, before the row that followed it.
struct Place {
    std::int64_t id = 0;
    int rank = -1;
    bool gone = false;
};

class RowList : private RowWatcher {
public:
    RowList() = default;
    ~RowList() override;
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    // Every id at once, in the order given.
    void assign(std::vector<std::int64_t> ids);
    // A whole table in stored order, read as it is used.
    void openTable(std::shared_ptr<Database> db, const std::string& table);

    // Whether ids rise with the position: places are then told apart by id.
    bool ordered() const { return table_ || ordered_; }
    // The number of rows; a table read as it is used counts them when first
    // asked.
    int size();
    // Known without counting while the list holds a row it has read.
    bool empty() { return table_ && known_ > 0 ? false : size() == 0; }

    std::optional<Place> first();
    std::optional<Place> last();
    // The row after or before a place (gone or not).
    std::optional<Place> next(const Place& p);
    std::optional<Place> previous(const Place& p);
    std::optional<Place> at(int rank);
    // The place of a row of the list, or none. inFile says the row is known
    // to be in the file now, which spares a look.
    std::optional<Place> find(std::int64_t id, bool inFile = false);
    // The position of a place; for a gone place, of the row after it.
    int rank(const Place& p);
    bool same(const Place& a, const Place& b) const;
    // How many rows b stands after a, when that is known without reading.
    std::optional<int> distance(const Place& a, const Place& b);

    // The ids of up to n rows from p (included) on, forward or backward
    // (step 1 or -1); last is set to the place of the last one.
    std::vector<std::int64_t> idsFrom(const Place& p, int n, int step, Place& last);
    // A list read whole: the id at a position.
    std::int64_t idAt(int rank) const { return rows_[static_cast<std::size_t>(rank)]; }

    // The list's own writes. While writing, adds and deletes the connection
    // reports are the list's own.
    void setWriting(bool writing) { writing_ = writing; }
    // Deletes the row of a place; returns the gone place.
    Place erase(const Place& p);
    // Adds a row at the end; returns its place. A row whose id does not
    // follow the last one's makes a table read as it is used a list read
    // whole that is no longer ordered.
    Place append(std::int64_t id);

private:
    // Among the ids lo..hi, every row of the list is known: ids.
    struct Span {
        std::int64_t lo = 0, hi = 0;
        std::vector<std::int64_t> ids;
    };

    void rowAdded(std::int64_t rowid) override;
    void rowDeleted(std::int64_t rowid) override;
    void rowsUntold() override;
    void stopWatching();

    int listedRank(const Place& p);
    int spanOf(std::int64_t id) const;
    int cover(const Place& p);
    void extendForward(std::size_t s, int want);
    void extendBackward(std::size_t s, int want);
    std::vector<std::int64_t> members(std::vector<std::int64_t> found, std::int64_t lo, std::int64_t hi);
    void joinNext(std::size_t s);
    void readAll();
    void countRows();
    void settle();
    void becomeListed();
    std::optional<std::int64_t> after(std::int64_t id, bool inclusive);
    std::optional<std::int64_t> before(std::int64_t id, bool inclusive);
    std::int64_t hinted(std::size_t span, std::ptrdiff_t index);
    std::optional<std::int64_t> stepFromHint(std::int64_t id, int step);

    // Read whole.
    std::vector<std::int64_t> rows_;
    bool ordered_ = true;
    std::unordered_map<std::int64_t, int> positions_;   // unordered lists: built when needed
    bool positionsBuilt_ = false;

    // A table read as it is used.
    bool table_ = false;
    std::shared_ptr<Database> db_;
    std::string tableSql_;          // the table's name quoted for SQL
    std::vector<Span> spans_;       // by id, apart; the first from the lowest id, the last to the highest
    int count_ = 0;
    bool counted_ = true;           // count_ holds the number of rows
    std::size_t known_ = 0;         // ids held in spans
    std::int64_t bound_ = 0;        // the highest id when opened
    std::set<std::int64_t> ghosts_;                  // deleted elsewhere since, not yet reached
    std::unordered_set<std::int64_t> strangers_;     // added elsewhere since, at or below the bound
    bool watching_ = false;
    bool untold_ = false;           // rows changed untold: the rows not reached are as the table holds them
    bool writing_ = false;
    std::size_t hintSpan_ = 0;      // where after() or before() found its last row
    std::size_t hintIndex_ = 0;
};

} // namespace zk::data
