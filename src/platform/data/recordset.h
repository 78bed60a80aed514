// A recordset over one table (or a query), in the table's stored order
// (insertion order), never sorted by key unless an order is declared; a
// query without ORDER BY keeps the stored order too. The rows it holds are
// fixed when it opens or requeries; a row's fields are the ones stored when
// it becomes current, whoever wrote them.
#pragma once

#include "platform/data/database.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zk::data {

// One condition of a find: field, "=" / ">=" / "<" / "<=" / ">" / "<>", value.
// Text compares with the SWEDISH collation; an empty text matches empty
// fields.
struct Condition {
    std::string field;
    std::string op = "=";
    Value value;
};
// Conditions joined by AND (or by OR when anyOf).
struct Criteria {
    std::vector<Condition> conditions;
    bool anyOf = false;
    Criteria() = default;
    Criteria(std::string field, std::string op, Value value)
    {
        conditions.push_back({std::move(field), std::move(op), std::move(value)});
    }
    // Reads the original's criterion strings: "Navn >= 'O''Hara'",
    // "Fakturanr =10001", "Betalt = 'Nej'". Raises on anything else.
    static Criteria parse(const std::string& text);
};

// The value a field stores for what is put into it, checked as every
// recordset write is: a text too long, a non-number in a number field, a
// whole number out of range, an empty required field and a date that is
// none raise RuntimeError naming the field (RuntimeError::field).
Value storedValue(const FieldInfo& field, const Value& v);

// A criterion as an SQL condition on a table's fields, for a statement that
// acts on every matching row at once: the same comparisons as the finds
// (text as the store compares it, letter case aside), every value a bound
// argument. Raises like a find for an unknown field or comparison.
struct SqlCondition {
    std::string where;             // "(Fakturert = ? COLLATE SWEDISH)"
    std::vector<Value> args;
};
SqlCondition sqlCondition(Database& db, const std::string& table, const Criteria& c);


enum class EditMode { None, Edit, AddNew };

// Why the current record is about to be left or written, as the data
// control's Validate event reports it.
namespace action {
inline constexpr int Cancel = 0;
inline constexpr int MoveFirst = 1;
inline constexpr int MovePrevious = 2;
inline constexpr int MoveNext = 3;
inline constexpr int MoveLast = 4;
inline constexpr int AddNew = 5;
inline constexpr int Update = 6;
inline constexpr int Delete = 7;
inline constexpr int Find = 8;
inline constexpr int Bookmark = 9;
inline constexpr int Close = 10;      // Refresh, requery
inline constexpr int Unload = 11;
} // namespace action

class Recordset;

// What a recordset tells the data control that owns it, so that program
// code working on the control's recordset gets the control's behaviour
// (Validate, writing the changed bound fields, refilling them). Calls made
// on the recordset from inside these hooks do not call them again.
class RecordsetObserver {
public:
    virtual ~RecordsetObserver() = default;
    // Before a move, find, AddNew or requery leaves the current record:
    // Validate, then write the changed bound fields. Raising stops the
    // operation before it moves.
    virtual void leavingRecord(Recordset& rs, int action) = 0;
    // Before Update writes the record: Validate, then put the changed bound
    // fields into it.
    virtual void updating(Recordset& rs) = 0;
    // After Update wrote the record.
    virtual void updated(Recordset& rs) = 0;
    // Before Delete: Validate; the changes go with the record.
    virtual void deleting(Recordset& rs) = 0;
    // After the current record changed (moved, re-read, added, cancelled).
    virtual void recordChanged(Recordset& rs) = 0;
    // Whether updating() and the write that follows are one step against
    // other programs (one transaction).
    virtual bool validatesWithWrite() const { return false; }
    // Whether updating() will put changed values into the record.
    virtual bool hasChanges() const { return true; }
};

class Recordset {
    struct Impl;

public:
    // Whole table, stored order; orderBy names a field to present the rows
    // in ascending collated order instead.
    Recordset(std::shared_ptr<Database> db, const std::string& table, const std::string& orderBy = {});
    // SQL with ? parameters. Updatable when it selects from one table.
    static std::unique_ptr<Recordset> fromQuery(std::shared_ptr<Database> db, const std::string& sql,
                                                const std::vector<Value>& params = {});
    ~Recordset();

    Database& database() { return *db_; }
    const std::string& table() const { return table_; }
    const std::vector<FieldInfo>& fields() const;
    bool hasField(const std::string& name) const;
    // Where a field stands, found by its name once and known from then on
    // for as long as the recordset's fields stay the same: a bound control
    // keeps it to show its field on every move. The calls that take one are
    // the calls above and below without it, found through the place.
    struct FieldPlace {
        std::uint64_t fields = 0;   // which list of fields; 0 for none yet
        std::size_t index = 0;
    };
    bool hasField(const std::string& name, FieldPlace& place) const;

    bool bof() const;
    bool eof() const;
    bool hasCurrent() const;
    int recordCount() const;
    // 0-based row of the current record, -1 none. In a whole table in
    // stored order, a row found in the middle is counted by reading every
    // row id once.
    int position() const;

    // Moves. Past the end: EOF; past the start: BOF; moving further raises.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void moveTo(int row);

    // Finds in the recordset's order; no match leaves the current record and
    // sets noMatch.
    void findFirst(const Criteria& c);
    void findNext(const Criteria& c);
    void findLast(const Criteria& c);
    void findPrevious(const Criteria& c);
    bool noMatch() const { return noMatch_; }

    // Editing. Values set with setValue or setText are checked against the
    // schema on update: text too long, non-number into a number field, a
    // whole number out of range (Overflow), empty required field and
    // duplicates raise RuntimeError and keep the record in its edit mode
    // with its values. Setting a value needs Edit or AddNew first
    // (UpdateWithoutEdit); a move drops what was not updated (a data
    // control writes its changed bound fields first); Edit during
    // AddNew keeps the new record.
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void remove();              // Delete: no current record until the next move
    EditMode editMode() const { return mode_; }
    // Values set since Edit or AddNew and not yet written.
    bool hasPendingValues() const;
    // Those values, each with its field's name, as they were set.
    std::vector<std::pair<std::string, Value>> pendingValues() const;
    // Whether the current record stands in the file as it was read: the file
    // not reopened, no other program's commit since, no write of the row by
    // this program through another recordset or statement.
    bool currentAsRead() const;
    // Whether the rows are the ones the table holds: a whole table in stored
    // order whose file nothing changed since its rows were read (a requery
    // keeps them) but this recordset's own adds and deletes. A write of the
    // file by this program through another recordset or a statement, or
    // another program's commit once looked for, makes it false until the
    // next requery.
    bool rowsAsRead() const;

    // The current record's field (pending edits included).
    Value value(const std::string& field) const;
    std::string text(const std::string& field) const;     // display text
    // The same for the controls bound to the recordset, each through the
    // place it keeps, read one after another after syncWithFile(): the file
    // is looked at once for the whole record, not once per field. The text
    // stands in the rows read or in scratch, and lasts until the next read
    // or move.
    std::string_view text(const std::string& field, FieldPlace& place, std::string& scratch) const;
    // The same for a reader of the number the text shows (ShownField).
    ShownField shown(const std::string& field, FieldPlace& place, std::string& scratch) const;
    // Reads the rows again when the file was reopened or replaced since they
    // were read, staying on the current record (as every move does first).
    void syncWithFile();
    // For a walk that reads a few fields of every record it moves to and
    // writes none: while one lives, the records moved to are read with
    // these fields alone, in blocks as a whole row is read (the other
    // fields, or a record with values set, are read whole when asked for).
    // When it ends, the record stood on is read whole, as a move reads it:
    // what the window shows of it then, and what a write of it is checked
    // against. A query's rows are read whole all the same.
    class FewFields {
    public:
        FewFields(Recordset& records, const std::vector<std::string>& fields);
        ~FewFields();
        FewFields(const FewFields&) = delete;
        FewFields& operator=(const FewFields&) = delete;

    private:
        Recordset& records_;
        const Impl* owner_ = nullptr;   // the rows it reads the fields of; none when read whole
    };
    double number(const std::string& field) const;        // Null and "" read 0
    void setValue(const std::string& field, const Value& v);
    // Text as a bound control writes it: numeric fields are read with the
    // regional reader (error when not a number), text kept as it stands.
    void setText(const std::string& field, const std::string& text);

    using Bookmark = std::int64_t;   // the row id
    Bookmark bookmark() const;
    void setBookmark(Bookmark b);
    // The bookmark of a row (0-based, in the recordset's order) and the row
    // a bookmark stands at, without moving; -1 when the recordset holds the
    // record no more.
    Bookmark bookmarkAt(int row) const;
    int rowOf(Bookmark b) const;

    // Re-reads which rows the recordset holds; the first becomes current.
    void requery();
    // Reads the current record's fields now, as showing them would, and
    // the last record's; a record that cannot be read raises when it is
    // shown, not here.
    void readCurrent();

    // One field of up to count rows from row on (0-based, in the
    // recordset's order), as text() gives it, read in one statement without
    // moving: for a walk of program code that compares that field of every
    // record and reads or moves to a record only to act on it. A row no
    // longer in the file holds nothing. Empty past the end, and for a
    // recordset that cannot be read this way (a query's rows, a record
    // being added): the walk reads each record itself then.
    std::vector<std::optional<std::string>> texts(const std::string& field, int row, int count);
    // The rows held whose stored fields meet an SQL condition on the table
    // (where, every value in it a bound argument from args), in the
    // recordset's order, each handed to visit as its bookmark and one
    // field's text as texts() gives it, until visit returns false; read
    // without moving: for a search whose condition SQL answers for most rows
    // and program code judges the few it passes. Returns false, visiting
    // nothing, for a recordset that cannot be read this way (as texts()):
    // the search walks the records itself then.
    bool visitWhere(const std::string& field, const std::string& where, const std::vector<Value>& args,
                    const std::function<bool(Bookmark, const std::string&)>& visit);
    // A row's stored fields in the recordset's order (what a grid shows);
    // the current row with its pending edits.
    std::vector<Value> rowValues(int row) const;
    // False for a query over several tables or with computed rows.
    bool updatable() const;

    void setObserver(RecordsetObserver* o);
    // Becomes the recordset other was (rows, position, source, observer).
    // The data control's Refresh keeps its recordset object this way, so
    // that references to it stay valid.
    void takeOver(Recordset&& other);

private:
    std::unique_ptr<Impl> d;
    std::shared_ptr<Database> db_;
    std::string table_;
    EditMode mode_ = EditMode::None;
    bool noMatch_ = false;
    Recordset();
};

} // namespace zk::data
