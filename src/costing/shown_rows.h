// Rows of calc.mdb as a window read them to show them, and the statements
// that write them back. A write back goes on only over a row as it was
// read (or as this window last wrote it): when another program changed or
// removed it since, nothing is written and ChangedElsewhere is raised
// (kChangedElsewhereText or kRemovedElsewhereText), as a bound recordset
// raises it, for the window to ask data::askChangedElsewhere.
//
// Whose change it is, is told by the file: every row keeps how far other
// connections' commits had come (SQLite's data_version) and which opening
// of the file it was read or written in. While neither moved, no other
// program has written to the file since, and a row that is not as read
// was changed by this program (another of its windows, a statement of its
// own): no conflict, written over as the program left it. Once another
// connection committed, or the file was opened again (data_version of a
// new connection tells nothing of the old one's), every row is compared
// with the row as read, so that another program's change is caught
// whatever this program did before; a change of this program's that meets
// one of another program's since the read is then asked about too. A
// write that changes nothing of the row as it stands is no conflict.
//
// A value equal to the one read is not written: a window that changed
// nothing writes nothing.
//
//     ShownRows shown;
//     shown.read("Produkt", {"Antall", "Svinn"}, "Produkt = ?", {name});
//     ...
//     shown.write(0, {{"Svinn", toStored(svinn)}});   // raises ChangedElsewhere
#pragma once

#include "platform/data/database.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk::costing {

class ShownRows {
public:
    ShownRows() = default;
    ShownRows(const ShownRows&) = delete;
    ShownRows& operator=(const ShownRows&) = delete;

    // Reads the columns of the rows of `table` that `where` selects (SQL
    // with ? parameters), in stored order: the rows as read from now on.
    // Raises when the read fails; the rows read before are kept then.
    const std::vector<std::vector<data::Value>>& read(const std::string& table, std::vector<std::string> columns,
                                                      const std::string& where,
                                                      const std::vector<data::Value>& args = {});
    // The same for rows the window reads in a statement of its own, with
    // what it shows: each row its rowid, then the columns (a row whose
    // rowid is Null, or that came already, is none). The reading begins
    // before that statement runs.
    struct Reading {
        std::shared_ptr<data::Database> db;
        std::int64_t others = 0;
    };
    static Reading beginReading();
    void take(Reading reading, const std::string& table, std::vector<std::string> columns, const std::string& where,
              const std::vector<data::Value>& args, std::vector<std::vector<data::Value>> rows);
    // No rows as read any more.
    void forget();

    // Whether another program may have written to the file since the rows
    // were read (true when it cannot be told): without it the rows as read
    // are the rows stored, and what is worked out from them stands.
    bool othersWroteSince();

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    // A column of row i as read (or as this window last wrote it).
    const data::Value& value(std::size_t i, const std::string& column) const;
    // The rows whose column, as read, shows the text given, compared as the
    // file compares texts (letter case aside).
    std::vector<std::size_t> rowsWith(const std::string& column, const std::string& text) const;

    using Fields = std::vector<std::pair<std::string, data::Value>>;
    // What a write does over a row another program changed or removed
    // since it was read: raises ChangedElsewhere (the values are the
    // user's, to be asked about), writes none of the rows and returns
    // false (values the window only worked out, the user having changed
    // nothing: they yield to what another program stored), or writes over
    // a change (values worked out, in the caller's scope, from rows as
    // stored now: what the other program stored is in them; a row removed
    // still raises).
    enum class OverOthers { Raise, WriteNothing, WriteOver };
    // Writes into each row given the fields whose values are not the ones
    // read, after the check above, inside the caller's CalcScope or one of
    // its own; the rows written are the rows as read from then on. Returns
    // whether anything was written. Raises ChangedElsewhere (unless told to
    // write nothing instead), writing none of the rows, or the failure of
    // the file or the value.
    bool write(const std::vector<std::size_t>& rows, const Fields& fields, OverOthers over = OverOthers::Raise);
    bool write(std::size_t row, const Fields& fields, OverOthers over = OverOthers::Raise)
    {
        return write(std::vector<std::size_t>{row}, fields, over);
    }
    // Several such writes at once, every row checked before any is
    // written; a row named again takes the later values.
    struct Change {
        std::vector<std::size_t> rows;
        Fields fields;
    };
    bool write(const std::vector<Change>& changes, OverOthers over = OverOthers::Raise);
    // Raises ChangedElsewhere when another program changed or removed one
    // of these rows since it was read: for a write of other rows that
    // belongs with them, checked before either is written.
    void check(const std::vector<std::size_t>& rows);
    // Raises ChangedElsewhere when another program changed or removed one
    // of the rows as read, or added one to those `where` selects: for a
    // write that replaces the rows as a whole. Inside the caller's scope.
    // Told to write nothing over another program's change, it returns false
    // instead (true: the rows stand as read).
    bool checkAll(OverOthers over = OverOthers::Raise);

private:
    // How far the file had come when a row was read or last written here.
    struct Seen {
        std::int64_t others = 0;     // other connections' commits (data_version)
        std::uint64_t opening = 0;   // the file's opening
    };
    Seen seenNow();
    // Whether another program may have written row i since: another
    // connection committed, or the file was opened again, since it was
    // read or last written here.
    bool othersMayHaveWritten(const Seen& now, std::size_t i) const;
    // The rowid and the columns of the rows `where` selects now, or of one row.
    std::vector<std::vector<data::Value>> select(const std::string& condition, const std::vector<data::Value>& args);
    std::vector<data::Value> storedNow(std::int64_t rowid);
    std::size_t columnIndex(const std::string& column) const;
    void release();

    std::shared_ptr<data::Database> db_;
    std::string table_;
    std::vector<std::string> columns_;
    std::string where_;
    std::vector<data::Value> args_;
    std::vector<std::vector<data::Value>> values_;   // each row as read
    std::vector<std::int64_t> rowids_;                // its rowid
    std::vector<Seen> seen_;                          // when it was read or written here
    Seen read_;                                       // when the rows were read
};

} // namespace zk::costing
