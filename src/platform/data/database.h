// SQLite files standing in for the original database files. One connection
// per file in the process, shared by every data control and query on it;
// every write is committed at once, unless a Transaction holds the writes
// made meanwhile together (statements.h). Text compares through the SWEDISH
// collation (case-insensitive, å ä ö after z), registered on each connection.
//
// A second, read-only kind of file opens the same way: a Jet database file
// of the older versions (`.mdb`), read whole when it opens, its tables in
// their stored order, so that data controls, recordsets and queries read it
// like any other (see fileKind and open below).
//
// Other programs on the same drive use the same files:
// - A statement that finds its file held by another program's write waits
//   for it (BusyWait): the program shows that it waits, and after a few
//   seconds names the file and lets the user wait on or give up, which
//   raises RuntimeError(err::Locked).
// - A file another program replaced (a restore) is noticed within a few
//   milliseconds of the next use: the connection opens the new file, and
//   recordsets read their rows again from it (generation()).
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zk::data {

// A field value: Null, whole number, floating number, text or bytes.
using Blob = std::vector<unsigned char>;
using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
bool isNull(const Value& v);
// Text of a value as a bound control shows it: Null "", numbers in the
// regional plain form ("2,5", "10001").
std::string displayText(const Value& v);

enum class FieldType { Text, Memo, Long, Integer, Byte, Double, Single, Currency, Date, Boolean, Binary, Counter,
                       BigInt };

// A column as the schema declares it (data/schema/README.md): TEXT(50),
// MEMO TEXT, DATE TEXT, LONG, BIGINT (64 bits), INTEGER, BYTE, DOUBLE, SINGLE, CURRENCY,
// BOOLEAN, BINARY/BLOB, INTEGER PRIMARY KEY (counter). The word REQUIRED
// before the type means the field may not be left empty; a UNIQUE
// constraint (compared with the SWEDISH collation) makes it a unique key.
struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 255;              // characters, for text
    bool required = false;
    bool unique = false;
    bool notNull = false;        // declared NOT NULL: never Null, so '' is stored empty
    bool isNumeric() const;
    bool isText() const;         // text, memo or date: kept as text
};

// A value as a bound control shows the field: as displayText, and a
// currency field in its exact four-decimal form.
std::string displayText(const Value& v, const FieldInfo& field);

// A field as a bound control shows it, for a reader of the number the text
// shows: a stored number whose text rt::cdbl reads as a number known
// without the text comes as that number, and no text; anything else as its
// text.
struct ShownField {
    std::string_view text;
    std::optional<double> number;
};

// Rows read by one statement, held compactly: numbers as they are, texts
// and bytes in one buffer; a Value is made only when one is asked for.
class Rows {
public:
    std::size_t width() const { return width_; }
    std::size_t size() const { return width_ ? cells_.size() / width_ : 0; }
    Value value(std::size_t row, std::size_t column) const;
    // The cell as a bound control shows its field (displayText): a text
    // as it stands in the rows, a number written into scratch. The view
    // lasts while the rows and scratch stay as they are.
    std::string_view displayText(std::size_t row, std::size_t column, const FieldInfo& field,
                                 std::string& scratch) const;
    // The same as a ShownField: a number's text is not written where its
    // number is known.
    ShownField shown(std::size_t row, std::size_t column, const FieldInfo& field, std::string& scratch) const;
    // A whole-number column (a row id); 0 for anything else.
    std::int64_t wholeNumber(std::size_t row, std::size_t column) const;
    void append(const std::vector<Value>& row);
    // The rows in the opposite order.
    void reverse();

private:
    friend class Database;
    struct Cell {
        enum Kind : std::uint8_t { Null, Whole, Real, Text, Bytes };
        Kind kind = Null;
        std::uint32_t size = 0;                 // of a text or bytes
        union {
            std::int64_t whole;
            double real;
            std::size_t at;                     // where a text or bytes start in buffer_
        };
        Cell() : whole(0) {}
    };
    void appendText(Cell::Kind kind, const void* data, std::size_t size);
    std::size_t width_ = 0;
    std::vector<Cell> cells_;
    std::string buffer_;
};

// Told of every row this program's connection adds to or deletes from one
// table, while the statement that does it runs. Not told: other programs'
// writes, and the rows of a table emptied at once (DELETE without WHERE),
// after which every watcher is told that rows changed untold.
class RowWatcher {
public:
    virtual ~RowWatcher() = default;
    virtual void rowAdded(std::int64_t rowid) = 0;
    virtual void rowDeleted(std::int64_t rowid) = 0;
    virtual void rowsUntold() = 0;
};

// What a file holds, by its first bytes.
enum class FileKind {
    Missing,   // no such file
    Sqlite,    // a database file of this program's format (an empty file is an empty one)
    Jet,       // a Jet database file of the older versions (Jet 3 or Jet 4)
    Neither,   // anything else
};
// Never raises; a file that cannot be read is Missing (no such file) or
// Neither.
FileKind fileKind(const std::filesystem::path& file);

// A field of a Jet table whose kind this program does not read (a
// Replication ID, an OLE object, ...): the table keeps its other fields.
struct UnreadableField {
    std::string table;
    std::string field;
    std::string kind;        // as the old program named it: "Replikerings-ID"
};

class Database {
public:
    ~Database();
    const std::filesystem::path& path() const { return path_; }
    sqlite3* handle();

    // Sqlite or Jet. A Jet file is read-only: every write (an AddNew, Edit
    // or Delete of a recordset, a writing statement) raises
    // RuntimeError(ReadOnlyDatabase) naming the file.
    FileKind kind() const { return kind_; }
    bool readOnly() const { return kind_ == FileKind::Jet; }
    [[noreturn]] void refuseWrite() const;
    // A Jet file's fields that are not read; reading one by name raises
    // RuntimeError(ObjectNotFound) naming table, field and kind.
    const std::vector<UnreadableField>& unreadableFields() const { return unreadable_; }
    const UnreadableField* unreadableField(const std::string& table, const std::string& field) const;
    // What the user is told of such a field: its table, its name, the file
    // and its kind.
    std::string unreadableText(const UnreadableField& field) const;
    // The file's tables, in the order they were made.
    std::vector<std::string> tables();

    // Statements with bound ? parameters; values are never pasted into SQL.
    void execute(const std::string& sql, const std::vector<Value>& params = {});
    std::vector<std::vector<Value>> query(const std::string& sql, const std::vector<Value>& params = {},
                                          std::vector<std::string>* columnNames = nullptr);
    // The names of the columns a query gives, without running it.
    std::vector<std::string> columnNames(const std::string& sql);
    // The same, held compactly. expectedRows only reserves room.
    Rows queryRows(const std::string& sql, const std::vector<Value>& params, std::size_t expectedRows = 0);
    // The first column of every row, read as whole numbers (row ids).
    std::vector<std::int64_t> wholeNumbers(const std::string& sql, const std::vector<Value>& params = {});
    std::int64_t lastInsertRowid();
    int changes();               // rows changed by the last statement

    // Tables and views. A table the connection knows from the file's schema
    // as it last read it is found without a statement.
    bool hasTable(const std::string& table);
    // Fields in their physical order; names match case-insensitively.
    const std::vector<FieldInfo>& fields(const std::string& table);
    // The table's name as stored, found case-insensitively.
    std::string tableName(const std::string& table);

    // While one lives, the connection's reads share one read of the file:
    // SQLite takes the file's shared lock once, at the first, and the reads
    // see the file as it was then, as one statement does. For a few reads
    // that belong together (a recordset's opening), never around anything
    // that waits for the user. A write through execute() (a transaction
    // too) ends it first; inside a transaction it does nothing.
    class ReadTogether {
    public:
        explicit ReadTogether(Database& db);
        ~ReadTogether();
        ReadTogether(const ReadTogether&) = delete;
        ReadTogether& operator=(const ReadTogether&) = delete;

    private:
        Database& db_;
        bool began_ = false;
    };

    // Closes the connection (a file copy is about to replace the file); the
    // next use reopens it.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Counts the openings of the file (opening it if closed, and again when
    // another program replaced it). A recordset that sees it change knows
    // the file may have been replaced and reads its rows again.
    std::uint64_t generation()
    {
        if (!db_)
            ensureOpen();
        else
            lookForReplacement();
        return generation_;
    }
    // The openings counted so far, without looking at the file: a reader
    // that looked once (generation()) and reads on tells by it that nothing
    // it did meanwhile closed or reopened the file.
    std::uint64_t generationKnown() const { return generation_; }
    // A number that grows whenever what the file holds may have changed: a
    // write through this connection, a write by another connection (looked
    // for at most once a millisecond, unless lookOutside is false), the file
    // reopened. Cheap enough to ask on every move: recordsets keep the rows
    // they read for as long as it stays the same.
    std::uint64_t changeCount(bool lookOutside = true);
    // The same, looking for other connections' writes now: for reading a
    // table again, which must see what was written a moment ago.
    std::uint64_t changeCountNow();

    // Told by a transaction (statements.h) that what it wrote was undone:
    // the rows read since may not be what the file holds, and the watchers
    // are told that rows changed untold. rowsUndone: the transaction had
    // written rows. undoneFrom: undoMark() as the transaction began; what
    // this program's writes since did to the held records is taken out.
    void rolledBack(bool rowsUndone, std::size_t undoneFrom);
    // Where the record of this program's own writes of held rows stands
    // (see HeldRecord), for a transaction to undo back to.
    std::size_t undoMark() const { return undo_.size(); }

    // A function of the program that the statements of this connection
    // call by name, while the returned holder lives: a rule the program
    // keeps, applied by one statement to many rows. It gets its arguments'
    // values; what it raises stops the statement, and execute() raises it
    // again as it was. It is defined again on each opening of the file.
    //
    //     auto rule = db.defineFunction("changed_price", 1, [&](std::span<const Value> v) -> Value {...});
    //     db.execute("UPDATE Kostndb SET Pris = changed_price(Pris) WHERE Faktor = ?", {factor});
    using Function = std::function<Value(std::span<const Value>)>;
    class FunctionUse {
    public:
        FunctionUse(Database& db, std::string name) : db_(&db), name_(std::move(name)) {}
        FunctionUse(FunctionUse&& other) noexcept : db_(std::exchange(other.db_, nullptr)), name_(other.name_) {}
        FunctionUse(const FunctionUse&) = delete;
        FunctionUse& operator=(const FunctionUse&) = delete;
        FunctionUse& operator=(FunctionUse&&) = delete;
        ~FunctionUse();

    private:
        Database* db_;
        std::string name_;
    };
    [[nodiscard]] FunctionUse defineFunction(const std::string& name, int arguments, Function function);

    // A watcher of a table's adds and deletes, until unwatched. A watcher
    // must not use the connection while it is told.
    void watchRows(const std::string& table, RowWatcher* watcher);
    void unwatchRows(RowWatcher* watcher);

    // A record a recordset read and may write back, held until released.
    // The connection follows what this program writes of its row from the
    // read on (through any recordset or statement, SQLite's preupdate
    // hook), so that the check of the write back tells this program's own
    // writes from another program's: this program's write is no conflict,
    // but what another program committed before, between or after this
    // program's writes still is. Writes undone (a transaction rolled back,
    // a statement that failed) are taken back out.
    struct HeldRecord {
        std::string table;          // in capitals
        std::int64_t rowid = 0;
        // This program's writes of the row since it was read: the row as
        // the first of them found it and as the last left it, every field
        // of the table in its order (none: there was no row, or the write
        // deleted it), and the fields in which a write found the row other
        // than the write before it had left it (another program's change
        // between the two).
        struct OwnWrites {
            bool any = false;
            std::optional<std::vector<Value>> found;
            std::optional<std::vector<Value>> left;
            std::vector<std::size_t> changedBetween;
        } own;
    };
    void holdRecord(HeldRecord* record);
    void releaseRecord(HeldRecord* record);
    // The holder read its record anew (another row, or its row as it stands
    // now): its own writes are counted from here on.
    void readHeldAnew(HeldRecord* record, std::int64_t rowid);
    // What other connections committed to the file (SQLite's data_version):
    // as last seen by changeCount, without a statement, and asked now.
    std::int64_t othersSeen() const { return othersVersion_; }
    std::int64_t othersNow() { return othersVersionNow(); }
    // Whether a transaction is open on the connection.
    bool inTransaction();

private:
    friend std::shared_ptr<Database> open(const std::filesystem::path&);
    explicit Database(std::filesystem::path path);
    void ensureOpen();
    void endReadTogether();
    int runKept(const char* sql);
    bool readingTogether_ = false;
    void openJet();
    // Whether the Jet file read is still the file at the path.
    bool jetFileChanged() const;
    // Steps a statement, waiting for a file another program holds
    // (BusyWait); rowsBefore tells whether the statement gave rows already,
    // after which it cannot start again.
    int step(sqlite3_stmt* st, bool rowsBefore);
    // After SQLITE_BUSY: the wait shown and the user asked; raises Locked
    // when the wait is given up.
    void waitOnOrGiveUp();
    // The opening's first read, on the new connection: SQLITE_OK, or the
    // failure; raises Locked when a wait for another program is given up.
    int readOpening(sqlite3* db, std::int64_t& othersVersion);
    // False, and nothing done, when the file was replaced under the
    // connection, or (unless retried) the connection can only read.
    bool executeOnce(const std::string& sql, const std::vector<Value>& params, bool retried);
    // Opens the file anew when another program put another file in its
    // place; looked for at most once a millisecond, never in a transaction.
    void lookForReplacement(bool now = false);
    bool replaced();
    std::uint64_t fileId_[2] = {0, 0};       // device and inode of the file opened
    std::int64_t lastReplacementLook_ = 0;
    struct Waiting {
        std::int64_t roundStart = 0;          // steady clock, ns
        bool shown = false;
    } waiting_;
    static int busyHandler(void* self, int count);
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    FileKind kind_ = FileKind::Sqlite;
    std::vector<UnreadableField> unreadable_;
    std::int64_t jetSize_ = -1;               // the Jet file as it was read: size
    std::int64_t jetModified_ = 0;            // and time of its last change (ns)
    std::uint64_t generation_ = 0;
    std::uint64_t changeCount_ = 0;
    std::int64_t ownChanges_ = 0;            // of this connection, as last seen
    std::int64_t othersVersion_ = 0;         // what other connections wrote, as last seen
    std::int64_t lastLook_ = 0;              // when others' writes were looked for (steady clock, ns)
    std::int64_t othersVersionNow();
    void tellWatchers(bool added, const char* table, std::int64_t rowid);
    std::vector<std::pair<std::string, RowWatcher*>> watchers_;
    std::vector<HeldRecord*> held_;
    // What this program's writes did to held records in the transaction and
    // the statement under way, for undoing them: each entry the record's own
    // writes as they were before, and the row the write found. An entry
    // whose record was released names none.
    struct UndoEntry {
        HeldRecord* record;
        std::int64_t rowid;
        HeldRecord::OwnWrites before;
        std::optional<std::vector<Value>> found;
        bool readAnew = false;      // the holder read its record anew here
    };
    std::vector<UndoEntry> undo_;
    // From the preupdate hook, for a row of the file's own tables: op is
    // SQLite's (insert, update, delete); newRowid the row's id after it.
    friend struct HeldRowsHook;
    void heldRowWritten(int op, const char* table, std::int64_t rowid, std::int64_t newRowid);
    // One write of this program's of a held record's row: the row it found
    // and the row it left (none: no row).
    void ownWrite(HeldRecord& record, const std::optional<std::vector<Value>>& found,
                  const std::optional<std::vector<Value>>& left);
    // A table emptied at once: the held rows as they stood before, and
    // those it took as deleted here.
    static bool emptiesATable(const std::string& sql);
    std::vector<std::pair<HeldRecord*, std::vector<Value>>> heldRows();
    void heldRowsEmptied(const std::vector<std::pair<HeldRecord*, std::vector<Value>>>& before);
    void undoTo(std::size_t mark);
    // After a statement: its writes stay, until the transaction's end; a
    // statement that failed is undone, and one that took the transaction
    // with it undoes all.
    void statementEnded(std::size_t mark, bool failed);
    struct StatementUndo;
    std::uint64_t rowsTold_ = 0;             // rows the connection reported changed
    struct Cache;
    std::unique_ptr<Cache> cache_;
    struct DefinedFunction;
    std::vector<std::unique_ptr<DefinedFunction>> functions_;
    std::exception_ptr functionFailure_;     // what a function raised in the statement under way
    void registerFunction(DefinedFunction& function);
    void dropFunction(const std::string& name);
};

// What the program does while a statement waits for a file another program
// holds. started() once the wait lasts more than a moment, keepWaiting()
// after a few seconds and then every few seconds (true: wait on; false:
// give up), ended() when the statement goes on or gave up. givenUp(file)
// tells whether a wait for the file was given up in the user action under
// way: what that action does with the file is over, and no statement of it
// writes the file any more.
class BusyWait {
public:
    virtual ~BusyWait() = default;
    virtual void started(const std::filesystem::path& file) = 0;
    virtual bool keepWaiting(const std::filesystem::path& file) = 0;
    virtual void ended() = 0;
    virtual bool givenUp(const std::filesystem::path&) { return false; }
};
// The wait in force: the one set, or else the program's own, which shows
// the hourglass in the application in force and asks there whether to wait
// on for the file it names ("Filen fakt.mdb används av ett annat program"),
// and without an application waits half a minute before it gives up. Its
// "Nej" gives up what the user action under way (one click, one key) does
// with that file: a later wait of the action for the file gives up
// unasked, and a later write of it to the file is refused, also when the
// file is free again by then. What the action stores in other files (a run
// recording what it printed) is not refused.
BusyWait& busyWait();
void setBusyWait(std::shared_ptr<BusyWait> wait);
// How long a wait runs before started() and before each keepWaiting().
struct BusyTimes {
    std::chrono::milliseconds showAfter{300};
    std::chrono::milliseconds askAfter{3000};
};
void setBusyTimes(BusyTimes times);
// The times in force, for a wait of another kind that waits as these do.
BusyTimes busyTimesSet();

// A table or field name quoted for SQL text ("Pris inkl" -> "\"Pris inkl\"").
std::string sqlIdentifier(const std::string& name);
// True when two table or field names are the same name, letter case aside
// ("Kundnr" and "KUNDNR"), as the engine finds tables and fields.
bool sameName(std::string_view a, std::string_view b);
// What the user is told of a database file SQLite failed to open with the
// result code given: that it is damaged (SQLITE_CORRUPT, SQLITE_NOTADB), or
// that it cannot be opened.
std::string openFailureText(int sqliteResult, const std::string& file);

// Opens (or returns the open connection to) a database file. A missing file
// raises RuntimeError(DatabaseOpen); the file is never created here. The
// kind of file is taken from its first bytes: a Jet file opens read-only
// (and is read again when it changed since), and a file that is neither
// raises RuntimeError(DatabaseOpen) with a Swedish message naming it.
std::shared_ptr<Database> open(const std::filesystem::path& file);
// Opens by the original's Windows path through the drive mapping.
std::shared_ptr<Database> openWindowsPath(const std::string& windowsPath);
// Closes every connection to a file (before it is replaced).
void closeFile(const std::filesystem::path& file);
void closeAll();

// The journals SQLite left beside the database files of the drive's folders
// (root and two levels below) when a program was cut off in a write: one
// whose changes must be undone is undone, as SQLite does when the file is
// read; one that is stale (its changes never reached the file) is removed.
// The journal of a write under way in another program stays.
void settleJournals(const std::filesystem::path& root);

// Runs a schema script (CREATE TABLE ... with the delivered INSERTs) into a
// new database file.
//
// Records delivered in a file of their own (the post codes, thousands of
// rows) are read with the SQL function delivered_csv(name): the lines of the
// comma-separated file dataDir/name after its header line, as a JSON array
// of arrays of texts, which json_each turns into rows:
//
//     INSERT INTO Postnrba (Postnr, Sted)
//         SELECT value ->> 0, value ->> 1 FROM json_each(delivered_csv('postcodes/se.csv'));
//
// The name is relative to dataDir and stays inside it; a file that cannot
// be read fails the script. Unflushed (flushed false), its commit does not
// wait for the disk: for a file nothing names until the caller has flushed
// it (flushFiles).
void createFromScript(const std::filesystem::path& file, const std::string& script,
                      const std::filesystem::path& dataDir = {}, bool flushed = true);
// Makes the SWEDISH collation known to a connection opened outside this
// registry (the install's own connections).
void addSwedishCollation(sqlite3* db);

} // namespace zk::data
