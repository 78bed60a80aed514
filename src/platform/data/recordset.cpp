// Recordsets: the rows held when the recordset opens or requeries (a
// RowList: a whole table in stored order learns its row ids as moves and
// finds reach them), walked in that order. Rows are read from the file a block at a time (more
// at once while moves go on in one direction) and kept for as long as the
// file's change count says nothing changed it; the current row's fields are
// taken when first asked for after a move. Finds ask SQLite for the next
// matches from the current row on and remember them while finds go on with
// the same criterion. Edits collect in a pending buffer and are checked
// against the schema, as the Jet engine checked them, when Update writes
// them.
#include "platform/data/recordset.h"

#include "platform/data/row_list.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace zk::data {

namespace {

std::string upperAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::uint64_t newFieldsVersion()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Field names compare and hash without regard to ASCII letter case.
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct FieldNameHash {
    std::size_t operator()(const std::string& s) const
    {
        std::size_t h = 14695981039346656037ull;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(asciiUpper(c))) * 1099511628211ull;
        return h;
    }
};

struct FieldNameEqual {
    bool operator()(const std::string& a, const std::string& b) const
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (asciiUpper(a[i]) != asciiUpper(b[i]))
                return false;
        return true;
    }
};

std::string sqlName(const std::string& identifier) { return sqlIdentifier(identifier); }

std::string trimmed(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

[[noreturn]] void noCurrentRecord() { throw RuntimeError(err::NoCurrentRecord, "No current record."); }

bool isComparison(const std::string& op)
{
    return op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// A number typed as text, read as the regional reader reads it; anything
// else is the engine's conversion error.
double numberFromText(const std::string& s, const std::string& field, FieldType type)
{
    try {
        if (type == FieldType::Currency)
            return rt::ccur(s).toDouble();
        return rt::cdbl(s);
    } catch (const RuntimeError& e) {
        if (e.number() == err::Overflow)
            throw;
        throw RuntimeError(err::DataTypeConversion, "Data type conversion error (field " + field + ").");
    }
}

// The value a field stores for what was put into it, or the refusal the
// Jet engine gave.
Value checkedValue(const FieldInfo& f, const Value& raw)
{
    auto required = [&] { throw RuntimeError(err::RequiredField, "Field '" + f.name + "' cannot be empty."); };
    if (f.type == FieldType::Counter)
        throw RuntimeError(err::Database, "Field '" + f.name + "' cannot be updated.");
    if (f.isText()) {
        if (std::holds_alternative<Blob>(raw))
            throw RuntimeError(err::DataTypeConversion, "Data type conversion error (field " + f.name + ").");
        std::string s = displayText(raw);
        if (f.type == FieldType::Text && text::length(s) > f.size)
            throw RuntimeError(err::FieldTooSmall,
                               "The field is too small to accept the amount of data you attempted to add (field " +
                                   f.name + ", " + std::to_string(f.size) + " characters).");
        if (f.type == FieldType::Date && !s.empty() && !rt::isDate(s))
            throw RuntimeError(err::DataTypeConversion, "Data type conversion error (field " + f.name + ", no date).",
                               kNoDateText);
        if (f.required && s.empty())
            required();
        return s;
    }
    if (f.type == FieldType::Binary) {
        if (auto s = std::get_if<std::string>(&raw))
            return Blob(s->begin(), s->end());
        if (std::holds_alternative<std::int64_t>(raw) || std::holds_alternative<double>(raw))
            throw RuntimeError(err::DataTypeConversion, "Data type conversion error (field " + f.name + ").");
        if (f.required && isNull(raw))
            required();
        return raw;
    }
    // Number fields.
    if (isNull(raw)) {
        if (f.required)
            required();
        return raw;
    }
    if (std::holds_alternative<Blob>(raw))
        throw RuntimeError(err::DataTypeConversion, "Data type conversion error (field " + f.name + ").");
    auto overflow = [&] { throw RuntimeError(err::Overflow, "Overflow (field " + f.name + ")."); };
    if (f.type == FieldType::BigInt) {
        // Kept exact: whole numbers beyond a double's 53 bits (amounts in
        // ten-thousandths) never pass through a double.
        if (auto n = std::get_if<std::int64_t>(&raw))
            return *n;
        if (auto s = std::get_if<std::string>(&raw)) {
            std::string trimmed = text::trim(*s);
            std::string_view digits = trimmed;
            if (!digits.empty() && digits.front() == '+')
                digits.remove_prefix(1);
            std::int64_t whole = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
            if (!digits.empty() && end == digits.data() + digits.size()) {
                if (ec == std::errc::result_out_of_range)
                    overflow();
                if (ec == std::errc())
                    return whole;
            }
        }
    }
    double v;
    if (auto s = std::get_if<std::string>(&raw))
        v = numberFromText(*s, f.name, f.type);
    else if (auto n = std::get_if<std::int64_t>(&raw))
        v = static_cast<double>(*n);
    else
        v = std::get<double>(raw);
    switch (f.type) {
    case FieldType::Currency:
        return rt::Currency::fromDouble(v).toDouble();
    case FieldType::Double:
        return v;
    case FieldType::Single:
        if (std::fabs(v) > 3.402823466e38)
            overflow();
        return static_cast<double>(static_cast<float>(v));
    default: {
        double whole = std::nearbyint(v);          // ties to even, as the engine rounded
        double lo = -2147483648.0, hi = 2147483647.0;
        if (f.type == FieldType::Integer || f.type == FieldType::Boolean) {
            lo = -32768;
            hi = 32767;
        } else if (f.type == FieldType::Byte) {
            lo = 0;
            hi = 255;
        } else if (f.type == FieldType::BigInt) {
            lo = -9223372036854775808.0;
            hi = std::nextafter(9223372036854775808.0, 0.0);
        }
        if (!(whole >= lo && whole <= hi))
            overflow();
        return static_cast<std::int64_t>(whole);
    }
    }
}

} // namespace

Value storedValue(const FieldInfo& f, const Value& raw)
{
    try {
        return checkedValue(f, raw);
    } catch (RuntimeError& e) {
        e.setField(f.name);
        throw;
    }
}

namespace {

// Comparison of a stored value with a condition's value, for recordsets
// whose rows are kept whole: text through the SWEDISH order, numbers as
// numbers.
bool conditionHolds(const Value& stored, const Condition& c)
{
    int cmp;
    bool numeric = (std::holds_alternative<std::int64_t>(stored) || std::holds_alternative<double>(stored)) &&
                   (std::holds_alternative<std::int64_t>(c.value) || std::holds_alternative<double>(c.value));
    if (numeric) {
        auto asDouble = [](const Value& v) {
            if (auto n = std::get_if<std::int64_t>(&v))
                return static_cast<double>(*n);
            return std::get<double>(v);
        };
        double a = asDouble(stored), b = asDouble(c.value);
        cmp = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        cmp = text::compareSwedish(displayText(stored), displayText(c.value));
    }
    if (c.op == "=")
        return cmp == 0;
    if (c.op == "<>")
        return cmp != 0;
    if (c.op == "<")
        return cmp < 0;
    if (c.op == "<=")
        return cmp <= 0;
    if (c.op == ">")
        return cmp > 0;
    return cmp >= 0;
}

} // namespace

// One condition as SQL over a field, its value a bound argument appended to
// args; text compares as the store compares text, with a never-written
// field read as empty.
static std::string conditionSql(const FieldInfo& f, const Condition& cond, std::vector<Value>& args)
{
    if (f.isText()) {
        // Never-written fields read as empty, so '' finds them too. A field
        // declared NOT NULL is never Null: compared as it stands, its index
        // can answer.
        args.push_back(displayText(cond.value));
        return (f.notNull ? sqlName(f.name) : "COALESCE(" + sqlName(f.name) + ", '')") + " " + cond.op +
               " ? COLLATE SWEDISH";
    }
    if (f.isNumeric()) {
        if (isNull(cond.value))
            return cond.op == "=" ? sqlName(f.name) + " IS NULL"
                                  : (cond.op == "<>" ? sqlName(f.name) + " IS NOT NULL" : "0");
        Value v = cond.value;
        if (auto text = std::get_if<std::string>(&v))
            v = numberFromText(*text, f.name, FieldType::Double);
        else if (std::holds_alternative<Blob>(v))
            throw RuntimeError(err::DataTypeConversion, "Data type mismatch in criterion.");
        args.push_back(v);
        return sqlName(f.name) + " " + cond.op + " ?";
    }
    throw RuntimeError(err::DataTypeConversion, "Data type mismatch in criterion.");
}

// ------------------------------------------------------------------ Criteria

SqlCondition sqlCondition(Database& db, const std::string& table, const Criteria& c)
{
    SqlCondition out;
    const std::vector<FieldInfo>& fields = db.fields(table);
    for (const Condition& cond : c.conditions) {
        if (!isComparison(cond.op))
            throw RuntimeError(err::Database, "Unknown comparison '" + cond.op + "'");
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& info) {
            return text::compareSwedish(info.name, cond.field) == 0;
        });
        if (f == fields.end())
            throw RuntimeError(err::ObjectNotFound, "Item not found in this collection: " + cond.field);
        if (!out.where.empty())
            out.where += c.anyOf ? " OR " : " AND ";
        out.where += "(" + conditionSql(*f, cond, out.args) + ")";
    }
    if (out.where.empty())
        out.where = "1";
    return out;
}

Criteria Criteria::parse(const std::string& text)
{
    auto bad = [&]() -> Criteria { throw RuntimeError(err::Database, "Syntax error in criterion: " + text); };
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    std::string field;
    if (i < text.size() && text[i] == '[') {
        std::size_t end = text.find(']', i);
        if (end == std::string::npos)
            return bad();
        field = text.substr(i + 1, end - i - 1);
        i = end + 1;
    } else {
        while (i < text.size() && text[i] != '=' && text[i] != '<' && text[i] != '>')
            field += text[i++];
        field = trimmed(field);
    }
    if (field.empty())
        return bad();
    skipBlanks();
    std::string op;
    while (i < text.size() && (text[i] == '=' || text[i] == '<' || text[i] == '>'))
        op += text[i++];
    if (!isComparison(op))
        return bad();
    skipBlanks();
    Value value;
    if (i < text.size() && text[i] == '\'') {
        std::string s;
        ++i;
        bool closed = false;
        while (i < text.size()) {
            if (text[i] == '\'') {
                if (i + 1 < text.size() && text[i + 1] == '\'') {
                    s += '\'';
                    i += 2;
                    continue;
                }
                ++i;
                closed = true;
                break;
            }
            s += text[i++];
        }
        if (!closed)
            return bad();
        value = s;
    } else {
        std::size_t start = i;
        if (i < text.size() && text[i] == '-')
            ++i;
        std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == digits)
            return bad();
        bool fraction = i < text.size() && text[i] == '.';
        if (fraction) {
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
        }
        std::string number = text.substr(start, i - start);
        if (fraction)
            value = std::stod(number);
        else
            value = static_cast<std::int64_t>(std::stoll(number));
    }
    skipBlanks();
    if (i != text.size())
        return bad();
    return Criteria(field, op, value);
}

// ------------------------------------------------------------------ Impl

namespace {

// Rows read in one statement, by rising row id, with their ids; a row's
// fields start at column first (after the row id the statement read).
struct Block {
    Rows data;
    std::size_t first = 1;
    std::vector<std::int64_t> ids;
    std::uint64_t epoch = 0;        // of the recordset's kept rows it belongs to
    std::uint64_t serial = 0;       // counts the blocks read
    bool fewFields = false;         // holds only a walk's few fields (FewFields), not whole rows
    // The row of an id, or -1.
    std::ptrdiff_t find(std::int64_t id) const
    {
        if (ids.empty() || id < ids.front() || id > ids.back())
            return -1;
        auto it = std::lower_bound(ids.begin(), ids.end(), id);
        return it != ids.end() && *it == id ? it - ids.begin() : -1;
    }
};
using BlockPtr = std::shared_ptr<const Block>;

// A row read, by its block, which lives as long as someone holds the row.
struct RowRef {
    BlockPtr block;
    std::size_t index = 0;
    explicit operator bool() const { return static_cast<bool>(block); }
    std::size_t fieldCount() const { return block->data.width() - block->first; }
    Value field(std::size_t i) const { return block->data.value(index, block->first + i); }
    std::string_view fieldText(std::size_t i, const FieldInfo& info, std::string& scratch) const
    {
        return block->data.displayText(index, block->first + i, info, scratch);
    }
    ShownField fieldShown(std::size_t i, const FieldInfo& info, std::string& scratch) const
    {
        return block->data.shown(index, block->first + i, info, scratch);
    }
    std::vector<Value> fields() const
    {
        std::vector<Value> out;
        out.reserve(fieldCount());
        for (std::size_t i = 0; i < fieldCount(); ++i)
            out.push_back(field(i));
        return out;
    }
};

// A block of what a statement read, its row ids in its first column, in
// rising or (descending) falling order.
std::shared_ptr<Block> makeBlock(Rows&& data, bool descending)
{
    auto b = std::make_shared<Block>();
    b->data = std::move(data);
    if (descending)
        b->data.reverse();
    b->ids.reserve(b->data.size());
    for (std::size_t i = 0; i < b->data.size(); ++i)
        b->ids.push_back(b->data.wholeNumber(i, 0));
    return b;
}

// Moves that go on in one direction, row by row or a few rows at a time as
// finds go, read the rows ahead: the first read after a jump takes one row,
// each further read twice as many, up to this.
constexpr int kMaxReadAhead = 256;
// The rows read around a row a grid asks for.
constexpr int kGridBlock = 64;
// Rows and blocks kept at most; beyond this the oldest are dropped and read
// again as needed.
constexpr std::size_t kMaxKeptRows = 4096;
constexpr std::size_t kMaxKeptBlocks = 64;
// A find asks for its first match alone; when finds go on the same way, for
// this many, then eight times as many each time, up to the last.
constexpr int kFirstFindAhead = 64;
constexpr int kMaxFindAhead = 2048;

} // namespace

struct Recordset::Impl {
    Recordset* self = nullptr;
    std::shared_ptr<Database> db;
    std::string table;              // the table written to; "" when read-only
    std::string rowsSql;            // the row ids, in the recordset's order
    std::string declaredOrder;      // " ORDER BY <field> COLLATE SWEDISH, rowid", or "" for table order
    std::uint64_t orderRead = 0;    // the file's change count when the rows were read in that order
    std::string selectHead;         // "SELECT rowid, <fields> FROM <table> "
    std::vector<Value> params;
    bool snapshot = false;          // a read-only query: rows kept whole
    BlockPtr snapRows;              // its rows, each led by its index
    std::vector<std::string> snapNames;
    bool allFields = true;          // fields are the table's (not a query's list)
    std::vector<FieldInfo> fields;
    mutable std::unordered_map<std::string, std::size_t, FieldNameHash, FieldNameEqual> fieldPositions;
    // Names this list of fields apart from every other, in any recordset:
    // a new number whenever the list may have changed.
    std::uint64_t fieldsVersion = newFieldsVersion();

    // The rows held (a whole table in stored order is read as it is used).
    RowList rows;
    // Where the recordset stands: before the first row (BOF), on a row, or
    // after the last (EOF). After Delete it stays on the deleted row's place
    // (deleted) until the next move.
    enum class At { Start, Row, End };
    At at = At::Start;
    Place here;
    bool deleted = false;
    At atBeforeAdd = At::Start;
    Place hereBeforeAdd;
    bool deletedBeforeAdd = false;
    std::map<std::size_t, Value> pending;

    // The current row's fields, taken once after each move.
    bool loaded = false;
    RowRef currentRow;

    // While a walk reads a few fields of each record (FewFields): the
    // statement that reads them, where each field stands in what it reads
    // (by field index; 0 for a field it does not read, else its column
    // after the row id, plus one), and the current row's few fields, taken
    // once after each move.
    struct Few {
        std::uint64_t fieldsVersion = 0;
        std::string selectHead;         // "SELECT rowid, <the fields> FROM <table> "
        std::vector<std::size_t> columnOf;
        bool loaded = false;
        RowRef row;
    };
    std::optional<Few> few;

    // The current row's fields are to be taken anew.
    void unload()
    {
        loaded = false;
        if (few)
            few->loaded = false;
    }

    // Rows read, kept for as long as the file's change count stays the one
    // they were read at (version). The recordset's own writes keep them,
    // apart from the rows written: a row written is taken only from blocks
    // read after the write (staleBefore: the first block serial to trust).
    std::uint64_t version = 0;
    // A whole table in stored order knows which rows it holds for as long as
    // the file's change count stays the one its rows were opened at
    // (rowsVersion), its own adds and deletes apart. A requery then keeps
    // what it learnt of them instead of opening the table again.
    bool wholeTable = false;
    std::uint64_t rowsVersion = 0;
    std::vector<BlockPtr> kept;                   // the newest last
    std::size_t keptRows = 0;
    std::uint64_t epoch = 0;                      // counts the times all were dropped
    std::uint64_t nextSerial = 0;
    std::unordered_map<std::int64_t, std::uint64_t> staleBefore;
    // The last row a read took going forward, and going backward: a read
    // just beyond it goes on in that direction.
    std::optional<Place> aheadNext;
    std::optional<Place> aheadPrevious;
    int aheadCount = 0;
    std::int64_t rewritten = -1;    // a row just written, read again alone

    // What the finds with one criterion learnt: among lo..hi, the rows that
    // meet it. In table order (ids rising with the position) lo and hi are
    // row ids, in other orders positions. Rows this recordset wrote since
    // are asked about again when a find reaches them.
    struct Hits {
        bool valid = false;
        std::uint64_t search = 0;                  // the search they answer
        std::int64_t lo = 0, hi = -1;
        std::vector<std::int64_t> ids;              // rising
        std::unordered_set<std::int64_t> unknown;
        int limit = 0;
        bool has(std::int64_t id) const { return std::binary_search(ids.begin(), ids.end(), id); }
        void set(std::int64_t id, bool hit)
        {
            auto it = std::lower_bound(ids.begin(), ids.end(), id);
            bool there = it != ids.end() && *it == id;
            if (hit && !there)
                ids.insert(it, id);
            else if (!hit && there)
                ids.erase(it);
        }
    } hits;

    std::uint64_t generation = 0;
    RecordsetObserver* observer = nullptr;
    int quiet = 0;

    // The current record as it was read when it became current, or as this
    // recordset last wrote it, with how far other connections' commits had
    // come then (othersSeen) and the file's opening: what a write back must
    // find stored. Edit keeps it (the window shows what it read at the
    // move), also where the file was opened again without the record; a
    // move, a cancelled edit or a requery reads the record anew.
    struct ReadRecord {
        bool valid = false;
        std::int64_t id = 0;
        RowRef row;
        std::int64_t others = 0;
        std::uint64_t generation = 0;
        Database::HeldRecord held;      // this program's own writes of the row since
        bool holding = false;
    } read;

    ~Impl()
    {
        if (read.holding && db)
            db->releaseRecord(&read.held);
    }

    void setRead(std::int64_t id, const RowRef& row, std::int64_t others)
    {
        if (!read.holding) {
            read.held.table = upperAscii(table);
            db->holdRecord(&read.held);
            read.holding = true;
        }
        read.valid = true;
        read.id = id;
        read.row = row;
        read.others = others;
        read.generation = db->generationKnown();
        db->readHeldAnew(&read.held, id);
    }

    void forgetRead()
    {
        read.valid = false;
        read.row = {};
    }

    // The current row just read: what the window read of it, unless it
    // read this record already. A record in editing keeps the record read:
    // where the file was opened again without it (sync), the edits are of
    // that record, not of the row now stood on.
    void noteRead()
    {
        if (snapshot || table.empty() || !currentRow || (read.valid && read.id == here.id))
            return;
        if (read.valid && self->mode_ == EditMode::Edit)
            return;
        setRead(here.id, currentRow, db->othersSeen());
    }

    // Inside the write's transaction, before a record read is written back:
    // the row as stored now must be the row read, apart from what this
    // program wrote of it meanwhile (its own windows and statements share
    // records). Raises ChangedElsewhere, and nothing is written, when
    // another program changed or deleted it since, before, between or after
    // this program's own writes. Returns what other connections had
    // committed.
    std::int64_t checkRead(std::int64_t id, const std::vector<std::pair<std::size_t, Value>>& out)
    {
        const std::int64_t others = db->othersNow();
        if (!read.valid)
            return others;      // nothing read: nothing to hold the write against
        // The record read is no longer the one written: the file was opened
        // again without it (put in its place by another program).
        if (read.id != id)
            throw RuntimeError(err::ChangedElsewhere, "Record was deleted by another program.",
                               kRemovedElsewhereText);
        // No other connection committed anything since the read: nothing
        // but this program changed the row. A count of another opening of
        // the file (closed and opened again, or another file put in its
        // place) says nothing of the one read.
        if (others == read.others && read.generation == db->generationKnown())
            return others;
        const Database::HeldRecord::OwnWrites& own = read.held.own;
        // The fields the window read, by name: a field another program
        // added to the table since is no change of the record.
        const std::size_t count = std::min(read.row.fieldCount(), fields.size());
        std::string head = selectHead;
        if (allFields) {
            head = "SELECT rowid";
            for (std::size_t i = 0; i < count; ++i)
                head += ", " + sqlName(fields[i].name);
            head += " FROM " + sqlName(table) + " ";
        }
        Rows now = db->queryRows(head + "WHERE rowid = ?", {id}, 1);
        if (now.size() == 0) {
            // This program deleted the row itself: nothing is left to write to.
            if (own.any && !own.left)
                return others;
            throw RuntimeError(err::ChangedElsewhere, "Record was deleted by another program.",
                               kRemovedElsewhereText);
        }
        // This program's first write found no row: it was gone already.
        if (own.any && !own.found)
            throw RuntimeError(err::ChangedElsewhere, "Record was deleted by another program.",
                               kRemovedElsewhereText);
        bool same = now.width() >= count + 1 && (!own.any || own.left);
        if (!own.any) {
            for (std::size_t i = 0; same && i < count; ++i)
                same = now.value(0, i + 1) == read.row.field(i);
        } else {
            // Written here since: the first write found the record read, no
            // other program changed a field read between two writes, and the
            // row stands as the last write left it.
            const std::vector<FieldInfo>& tableFields = db->fields(table);
            for (std::size_t i = 0; same && i < count; ++i) {
                std::size_t column = i;
                if (!allFields) {
                    column = tableFields.size();
                    for (std::size_t c = 0; c < tableFields.size(); ++c)
                        if (sameName(tableFields[c].name, fields[i].name))
                            column = c;
                }
                const bool between = std::find(own.changedBetween.begin(), own.changedBetween.end(), column) !=
                                     own.changedBetween.end();
                same = !between && column < own.found->size() && column < own.left->size() &&
                       (*own.found)[column] == read.row.field(i) && (*own.left)[column] == now.value(0, i + 1);
            }
        }
        // A write that changes nothing of the row as it stands loses
        // nobody's change: both programs came to the same values.
        bool changesNothing = now.width() >= count + 1;
        for (std::size_t k = 0; changesNothing && k < out.size(); ++k)
            changesNothing = out[k].first < count && now.value(0, out[k].first + 1) == out[k].second;
        if (!same && !changesNothing)
            throw RuntimeError(err::ChangedElsewhere, "Record was changed by another program.",
                               kChangedElsewhereText);
        return others;
    }

    // After this recordset wrote a row, inside the write's transaction: the
    // row as stored is the record read from now on.
    void readBack(std::int64_t id, std::int64_t others)
    {
        auto b = makeBlock(db->queryRows(selectHead + "WHERE rowid = ?", {id}, 1), false);
        if (b->ids.empty()) {
            forgetRead();
            return;
        }
        setRead(id, RowRef{b, 0}, others);
    }

    struct Quiet {
        Impl& d;
        explicit Quiet(Impl& impl) : d(impl) { ++d.quiet; }
        ~Quiet() { --d.quiet; }
    };
    bool notifying() const { return observer && quiet == 0; }

    // The recordset's own write: the adds and deletes the connection reports
    // meanwhile are not another's.
    struct OwnWrite {
        RowList& rows;
        explicit OwnWrite(RowList& r) : rows(r) { rows.setWriting(true); }
        ~OwnWrite() { rows.setWriting(false); }
    };

    int size() { return rows.size(); }
    bool onRow() const { return !deleted && at == At::Row; }

    // Onto a place, or to BOF/EOF (otherwise) when there is none.
    void stepTo(const std::optional<Place>& p, At otherwise)
    {
        if (p) {
            here = *p;
            at = At::Row;
        } else {
            at = otherwise;
        }
        deleted = false;
    }

    void toFirst() { stepTo(rows.first(), At::Start); }

    std::size_t fieldIndex(const std::string& name) const
    {
        int i = findField(name);
        if (i < 0) {
            // A field of an older version's file that is of a kind not read.
            if (const UnreadableField* u = db ? db->unreadableField(table, name) : nullptr)
                throw RuntimeError(err::ObjectNotFound,
                                   "Field " + u->table + "." + u->field + " of kind " + u->kind + " is not read",
                                   db->unreadableText(*u));
            throw RuntimeError(err::ObjectNotFound, "Item not found in this collection: " + name);
        }
        return static_cast<std::size_t>(i);
    }

    // The index of a field by its name, letter case aside, or -1. Bound
    // controls ask for their field on every move (a window may bind a
    // hundred), so the names are kept in a map; an entry is checked against
    // the field list on each use and the map built again when the list
    // changed.
    int findField(const std::string& name) const
    {
        auto lookUp = [&]() -> int {
            auto it = fieldPositions.find(name);
            if (it == fieldPositions.end() || it->second >= fields.size() || fields[it->second].name != it->first)
                return -1;
            return static_cast<int>(it->second);
        };
        int i = lookUp();
        if (i >= 0)
            return i;
        fieldPositions.clear();
        for (std::size_t k = 0; k < fields.size(); ++k)
            fieldPositions.emplace(fields[k].name, k);
        return lookUp();
    }

    void loadRows()
    {
        if (snapshot) {
            auto result = db->query(rowsSql, params, &snapNames);
            auto b = std::make_shared<Block>();
            b->first = 0;
            std::vector<std::int64_t> ids;
            for (std::size_t i = 0; i < result.size(); ++i) {
                b->data.append(result[i]);
                b->ids.push_back(static_cast<std::int64_t>(i));
                ids.push_back(static_cast<std::int64_t>(i));
            }
            snapRows = std::move(b);
            rows.assign(std::move(ids));
        } else {
            if (allFields) {
                fields = db->fields(table);
                fieldsVersion = newFieldsVersion();
            }
            // The change count from before the read: a write that comes
            // while the rows are read makes them older than the count.
            const std::uint64_t before = db->changeCountNow();
            if (wholeTable)
                rows.openTable(db, table);
            else
                rows.assign(db->wholeNumbers(rowsSql, params));
            orderRead = before;
        }
        lastSearch.reset();
        generation = db->generation();
        forget();
        rowsVersion = version;
    }

    // Whether the rows are still the ones the table held, as this recordset
    // changed them; lookNow asks the file for other connections' writes at
    // once.
    bool rowsCurrent(bool lookNow = false)
    {
        if (!wholeTable || db->generation() != generation)
            return false;
        return (lookNow ? db->changeCountNow() : db->changeCount()) == rowsVersion;
    }

    // A table in a declared order whose file nobody wrote to since its rows
    // were read in that order (this recordset's own writes included): read
    // again, they would be the same rows in the same order.
    bool orderCurrent()
    {
        if (snapshot || wholeTable || declaredOrder.empty() || db->generation() != generation)
            return false;
        return db->changeCountNow() == orderRead;
    }

    // After an add or delete of this recordset, applied to its rows.
    void adoptOwnRows(bool fresh)
    {
        if (fresh)
            rowsVersion = db->changeCount(false);
    }

    // Drops every row read and what the finds learnt.
    void forget()
    {
        dropKept();
        restart();
        version = snapshot ? 0 : db->changeCount();
    }

    // Starts again on the rows held: what the finds learnt and the current
    // row's fields are asked for anew, while the rows read stay for as long
    // as the file's change count says they are as stored (freshen).
    void restart()
    {
        hits.valid = false;
        unload();
        currentRow = {};
        if (few)
            few->row = {};
        aheadNext.reset();
        aheadPrevious.reset();
        aheadCount = 0;
        rewritten = -1;
    }

    // What was read stays only while nothing changed the file.
    void freshen()
    {
        if (snapshot)
            return;
        std::uint64_t now = db->changeCount();
        if (now != version) {
            dropKept();
            hits.valid = false;
            version = now;
        }
    }

    // After a write of this recordset: what was read before it stays, when
    // nothing else changed the file in between.
    void adoptOwnWrite(bool fresh)
    {
        if (fresh)
            version = db->changeCount(false);
    }

    // The file was closed (and perhaps replaced) since the rows were read:
    // read them again, staying on the current row when it is still there.
    void sync()
    {
        if (snapshot || db->generation() == generation)
            return;
        bool had = onRow();
        std::int64_t stoodOn = here.id;
        loadRows();
        std::optional<Place> again = had ? rows.find(stoodOn) : std::nullopt;
        if (again)
            stepTo(again, At::Start);
        else
            toFirst();
    }

    // sync() for a reader that synced a moment ago and reads on: the rows
    // are read again only when the file was closed or reopened since,
    // without looking at the disk for a replacement once more.
    void syncOpened()
    {
        if (snapshot || (db->isOpen() && db->generationKnown() == generation))
            return;
        sync();
    }

    void dropKept()
    {
        ++epoch;
        kept.clear();
        keptRows = 0;
        staleBefore.clear();
    }

    // Keeps what one statement read; the oldest blocks make room.
    void keep(Rows&& data, bool descending = false, bool fewFields = false)
    {
        auto b = makeBlock(std::move(data), descending);
        b->fewFields = fewFields;
        b->epoch = epoch;
        b->serial = nextSerial++;
        std::size_t drop = 0;
        while (drop < kept.size() &&
               (keptRows + b->ids.size() > kMaxKeptRows || kept.size() - drop >= kMaxKeptBlocks))
            keptRows -= kept[drop++]->ids.size();
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(drop));
        keptRows += b->ids.size();
        kept.push_back(std::move(b));
    }

    // Whether a block's copy of a row is still the row.
    bool current(const Block& b, std::int64_t id) const
    {
        if (b.epoch != epoch)
            return false;
        if (staleBefore.empty())
            return true;
        auto it = staleBefore.find(id);
        return it == staleBefore.end() || b.serial >= it->second;
    }

    // A row this recordset wrote: copies read before are no longer the row.
    void written(std::int64_t id) { staleBefore[id] = nextSerial; }

    // Points r at the kept row of an id (read whole, or with a walk's few
    // fields); false when it is not kept.
    bool findKept(std::int64_t id, RowRef& r, bool fewFields = false) const
    {
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            if ((*it)->fewFields != fewFields)
                continue;
            std::ptrdiff_t at = (*it)->find(id);
            if (at >= 0) {
                if (!current(**it, id))
                    return false;
                if (r.block != *it)
                    r.block = *it;
                r.index = static_cast<std::size_t>(at);
                return true;
            }
        }
        return false;
    }

    // Reads the rows of some ids in one statement: the rows between the
    // lowest and the highest when the ids lie close together (a stretch of
    // table order), else the ids named. With fewFields, only a walk's few
    // fields (FewFields).
    void readIds(const std::vector<std::int64_t>& ids, bool fewFields = false)
    {
        if (ids.empty())
            return;
        const std::string& selectHead = fewFields ? few->selectHead : this->selectHead;
        auto [lo, hi] = std::minmax_element(ids.begin(), ids.end());
        const std::size_t wanted = ids.size();
        if (static_cast<std::uint64_t>(*hi - *lo) < 4 * wanted) {
            keep(db->queryRows(selectHead + "WHERE rowid >= ? AND rowid <= ? ORDER BY rowid", {*lo, *hi}, wanted),
                 false, fewFields);
            return;
        }
        // Padded to a power of two, so that few statements are prepared.
        std::size_t n = 1;
        while (n < wanted)
            n *= 2;
        std::string sql = selectHead + "WHERE rowid IN (?";
        std::vector<Value> args{ids.front()};
        for (std::size_t i = 1; i < n; ++i) {
            sql += ", ?";
            args.emplace_back(ids[std::min(i, wanted - 1)]);
        }
        keep(db->queryRows(sql + ") ORDER BY rowid", args, wanted), false, fewFields);
    }

    // Points r at the row of a place, reading it when it is not kept; a
    // grid's row (at position gridRow) is read with its neighbours. A row
    // deleted elsewhere raises NoCurrentRecord. With fewFields, r is a row
    // of a walk's few fields (FewFields), read as a whole row is.
    void place(RowRef& r, const Place& p, int gridRow = -1, bool fewFields = false)
    {
        if (snapshot) {
            if (r.block != snapRows)
                r.block = snapRows;
            r.index = static_cast<std::size_t>(p.id);
            return;
        }
        freshen();
        const std::int64_t id = p.id;
        // The same row again, or a move to the next or previous row of the
        // same block.
        if (r.block && current(*r.block, id)) {
            const auto& ids = r.block->ids;
            if (r.index < ids.size() && ids[r.index] == id)
                return;
            if (r.index + 1 < ids.size() && ids[r.index + 1] == id) {
                ++r.index;
                return;
            }
            if (r.index > 0 && r.index - 1 < ids.size() && ids[r.index - 1] == id) {
                --r.index;
                return;
            }
        }
        if (findKept(id, r, fewFields))
            return;
        Place last = p;
        // How far beyond the last row read ahead forward (backward) p lies.
        auto beyond = [&](const std::optional<Place>& ahead, int step) {
            std::optional<int> d = ahead ? rows.distance(*ahead, p) : std::nullopt;
            return d && *d * step >= 1 && *d * step <= kGridBlock;
        };
        if (gridRow >= 0) {
            if (auto from = rows.at(gridRow - gridRow % kGridBlock))
                readIds(rows.idsFrom(*from, kGridBlock, 1, last), fewFields);
        } else if (id == rewritten) {
            readIds({id}, fewFields);
        } else if (beyond(aheadNext, 1)) {
            aheadCount = std::min(aheadCount * 2, kMaxReadAhead);
            readIds(rows.idsFrom(p, aheadCount, 1, last), fewFields);
            aheadNext = last;
            aheadPrevious.reset();
        } else if (beyond(aheadPrevious, -1)) {
            aheadCount = std::min(aheadCount * 2, kMaxReadAhead);
            readIds(rows.idsFrom(p, aheadCount, -1, last), fewFields);
            aheadPrevious = last;
            aheadNext.reset();
        } else {
            readIds({id}, fewFields);
            aheadNext = p;
            aheadPrevious = p;
            aheadCount = 1;
        }
        rewritten = -1;
        if (!findKept(id, r, fewFields)) {
            r = {};
            throw RuntimeError(err::NoCurrentRecord, "Record is deleted.");
        }
    }

    // The current record's field, pending edits included.
    Value valueAt(std::size_t i)
    {
        auto p = pending.find(i);
        if (p != pending.end()) {
            try {
                return storedValue(fields[i], p->second);
            } catch (const RuntimeError&) {
                return p->second;   // shown as typed until Update refuses it
            }
        }
        if (self->mode_ == EditMode::AddNew)
            return std::monostate{};
        return current().field(i);
    }

    // Reads the last row, unless kept: a window often moves to it as it
    // opens (a journal, the last document), and read together with the
    // first it costs the move no read of the file of its own.
    void readLast()
    {
        const std::optional<Place> last = rows.last();
        RowRef r;
        if (last && !last->gone && !findKept(last->id, r))
            readIds({last->id});
    }

    const RowRef& current()
    {
        if (!onRow())
            noCurrentRecord();
        if (!loaded) {
            place(currentRow, here);
            loaded = true;
            noteRead();
        }
        return currentRow;
    }

    // The current row as it holds field i for a walk that reads a few
    // fields (FewFields), and the column it stands in there; the whole row
    // when it is read already, or when the walk does not read the field.
    const RowRef& currentFor(std::size_t i, std::size_t& column)
    {
        column = i;
        if (loaded || !few || few->fieldsVersion != fieldsVersion || i >= few->columnOf.size() ||
            few->columnOf[i] == 0)
            return current();
        if (!onRow())
            noCurrentRecord();
        if (!few->loaded) {
            place(few->row, here, -1, true);
            few->loaded = true;
        }
        column = few->columnOf[i] - 1;
        return few->row;
    }

    // The row a shown field is read from, and the field's index and its
    // column there, its place found anew when the fields changed; none
    // where the field shows a value set and not yet written (valueAt).
    const RowRef* storedRowOf(const std::string& field, Recordset::FieldPlace& place, std::size_t& i,
                              std::size_t& column)
    {
        syncOpened();
        if (place.fields != fieldsVersion)
            place = {fieldsVersion, fieldIndex(field)};
        i = place.index;
        if (!pending.empty() || self->mode_ == EditMode::AddNew)
            return nullptr;
        return &currentFor(i, column);
    }

    void requireUpdatable() const
    {
        if (db && db->readOnly())
            db->refuseWrite();
        if (snapshot)
            throw RuntimeError(err::Database, "Cannot update. Database or object is read-only.");
    }

    // Drops what is pending, as a move does (after the observer had its
    // chance to write it). A dropped AddNew returns to the record before it.
    void dropPending()
    {
        if (self->mode_ == EditMode::AddNew) {
            at = atBeforeAdd;
            here = hereBeforeAdd;
            deleted = deletedBeforeAdd;
        }
        self->mode_ = EditMode::None;
        pending.clear();
    }

    void leave(int action)
    {
        if (notifying()) {
            Quiet q(*this);
            observer->leavingRecord(*self, action);
        }
        dropPending();
    }

    void moved()
    {
        unload();
        forgetRead();
        if (notifying())
            observer->recordChanged(*self);
    }

    // ---------------------------------------------------------------- finds

    // A criterion as SQL terms over the table (or, for a kept query, the
    // fields it names).
    struct Search {
        std::uint64_t serial = 0;   // tells searches apart
        Criteria criteria;
        std::vector<std::size_t> indexes;
        std::string where;
        std::vector<Value> args;
    };
    // The last criterion's search: finds that go on with one criterion build
    // it once.
    std::optional<Search> lastSearch;
    std::uint64_t searches = 0;

    static bool sameCriteria(const Criteria& a, const Criteria& b)
    {
        if (a.anyOf != b.anyOf || a.conditions.size() != b.conditions.size())
            return false;
        for (std::size_t i = 0; i < a.conditions.size(); ++i) {
            const Condition &x = a.conditions[i], &y = b.conditions[i];
            if (x.field != y.field || x.op != y.op || x.value != y.value)
                return false;
        }
        return true;
    }

    const Search& searchFor(const Criteria& c)
    {
        if (!lastSearch || !sameCriteria(lastSearch->criteria, c)) {
            lastSearch.reset();
            lastSearch = buildSearch(c);
            lastSearch->serial = ++searches;
        }
        return *lastSearch;
    }

    Search buildSearch(const Criteria& c) const
    {
        Search s;
        s.criteria = c;
        for (const auto& cond : c.conditions) {
            if (!isComparison(cond.op))
                throw RuntimeError(err::Database, "Unknown comparison '" + cond.op + "'");
            s.indexes.push_back(fieldIndex(cond.field));
        }
        if (snapshot)
            return s;
        for (std::size_t k = 0; k < s.indexes.size(); ++k) {
            if (!s.where.empty())
                s.where += c.anyOf ? " OR " : " AND ";
            s.where += "(" + conditionSql(fields[s.indexes[k]], c.conditions[k], s.args) + ")";
        }
        if (s.where.empty())
            s.where = "1";
        return s;
    }

    bool sameSearch(const Search& s) const { return hits.valid && hits.search == s.serial; }

    bool meets(const RowRef& r, const Search& s) const
    {
        bool all = true, any = false;
        for (std::size_t k = 0; k < s.indexes.size(); ++k) {
            bool holds = conditionHolds(r.field(s.indexes[k]), s.criteria.conditions[k]);
            all = all && holds;
            any = any || holds;
        }
        return s.criteria.anyOf ? any : all;
    }

    // Asks again about the rows written since the matches were learnt.
    void recheck(const Search& s)
    {
        for (std::int64_t id : hits.unknown) {
            std::vector<Value> args{id};
            args.insert(args.end(), s.args.begin(), s.args.end());
            hits.set(id, !db->wholeNumbers("SELECT rowid FROM " + sqlName(table) + " WHERE rowid = ? AND (" +
                                               s.where + ")",
                                           args)
                               .empty());
        }
        hits.unknown.clear();
    }

    // ---- in table order, by row id

    // The first row of the recordset from id `from` on, in the direction of
    // step, among the learnt matches; none when the learnt ones hold none.
    std::optional<Place> learntHit(std::int64_t from, int step)
    {
        if (step > 0) {
            for (auto it = std::lower_bound(hits.ids.begin(), hits.ids.end(), from);
                 it != hits.ids.end() && *it <= hits.hi; ++it)
                if (auto q = rows.find(*it, true))
                    return q;
        } else {
            for (auto it = std::upper_bound(hits.ids.begin(), hits.ids.end(), from); it != hits.ids.begin();) {
                --it;
                if (*it < hits.lo)
                    break;
                if (auto q = rows.find(*it, true))
                    return q;
            }
        }
        return std::nullopt;
    }

    // Asks the file for the matches from id `from` on in the direction of
    // step (among the ids first..last of the recordset), so that the learnt
    // ids take in `from`. The statement stops at the first match, and asks
    // for more each time finds go on the same way.
    void learn(const Search& s, std::int64_t from, int step, std::int64_t first, std::int64_t last)
    {
        bool goesOn = sameSearch(s) && (step > 0 ? from == hits.hi + 1 : from == hits.lo - 1);
        if (!goesOn) {
            hits.valid = true;
            hits.search = s.serial;
            hits.ids.clear();
            hits.unknown.clear();
            hits.lo = step > 0 ? from : from + 1;
            hits.hi = hits.lo - 1;
            hits.limit = 0;
        }
        int limit = goesOn ? std::min(std::max(hits.limit * 8, kFirstFindAhead), kMaxFindAhead) : 1;
        std::vector<Value> args;
        std::string sql;
        if (step > 0) {
            args = {from, last};
            sql = selectHead + "WHERE rowid >= ? AND rowid <= ? AND (" + s.where + ") ORDER BY rowid LIMIT ?";
        } else {
            args = {from, first};
            sql = selectHead + "WHERE rowid <= ? AND rowid >= ? AND (" + s.where + ") ORDER BY rowid DESC LIMIT ?";
        }
        args.insert(args.end(), s.args.begin(), s.args.end());
        args.emplace_back(std::int64_t{limit});
        Rows result = db->queryRows(sql, args, static_cast<std::size_t>(limit));
        int found = static_cast<int>(result.size());
        std::int64_t reached = found ? result.wholeNumber(result.size() - 1, 0) : 0;
        std::vector<std::int64_t> more;
        more.reserve(result.size());
        for (std::size_t i = 0; i < result.size(); ++i)
            more.push_back(result.wholeNumber(i, 0));
        if (step > 0) {
            hits.ids.insert(hits.ids.end(), more.begin(), more.end());
        } else {
            std::reverse(more.begin(), more.end());
            hits.ids.insert(hits.ids.begin(), more.begin(), more.end());
        }
        keep(std::move(result), step < 0);
        bool toTheEnd = found < limit;
        if (step > 0)
            hits.hi = toTheEnd ? last : reached;
        else
            hits.lo = toTheEnd ? first : reached;
        hits.limit = limit;
    }

    // The first row from id `from` on, in the direction of step, that meets
    // the criterion, among the ids first..last of the recordset.
    std::optional<Place> searchIds(const Search& s, std::int64_t from, int step, std::int64_t first,
                                   std::int64_t last)
    {
        freshen();
        while (step > 0 ? from <= last : from >= first) {
            if (sameSearch(s) && from >= hits.lo && from <= hits.hi) {
                if (!hits.unknown.empty())
                    recheck(s);
                if (auto q = learntHit(from, step))
                    return q;
                if (step > 0 ? hits.hi >= last : hits.lo <= first)
                    break;
                from = step > 0 ? hits.hi + 1 : hits.lo - 1;
                continue;
            }
            learn(s, from, step, first, last);
        }
        return std::nullopt;
    }

    enum class Direction { First, Next, Last, Previous };

    std::optional<Place> findById(const Search& s, Direction dir)
    {
        const std::optional<Place> first = rows.first(), last = rows.last();
        if (!first || !last)
            return std::nullopt;
        std::int64_t from = 0;
        int step = 1;
        switch (dir) {
        case Direction::First:
            from = first->id;
            break;
        case Direction::Last:
            from = last->id;
            step = -1;
            break;
        case Direction::Next:
            if (at == At::End || (at == At::Row && here.id >= last->id))
                return std::nullopt;
            from = at == At::Start ? first->id : here.id + 1;
            break;
        case Direction::Previous:
            if (at == At::Start || (at == At::Row && here.id <= first->id))
                return std::nullopt;
            from = at == At::End ? last->id : here.id - 1;
            step = -1;
            break;
        }
        return searchIds(s, from, step, first->id, last->id);
    }

    // ---- in other orders (and kept queries), by position

    // The first position from p on in the direction of step, among the
    // learnt positions, whose row meets the criterion; -1 when none does.
    int learntHitAt(int p, int step)
    {
        for (auto end = step > 0 ? hits.hi + 1 : hits.lo - 1; p != end; p += step)
            if (hits.has(rows.idAt(p)))
                return p;
        return -1;
    }

    // Takes every match at once: the order is not the file's.
    void learnAll(const Search& s)
    {
        hits.valid = true;
        hits.search = s.serial;
        hits.ids = db->wholeNumbers("SELECT rowid FROM " + sqlName(table) + " WHERE " + s.where, s.args);
        std::sort(hits.ids.begin(), hits.ids.end());
        hits.unknown.clear();
        hits.lo = 0;
        hits.hi = size() - 1;
        hits.limit = 0;
    }

    static constexpr int kUnknown = -2;

    // In a declared order the first match is one statement away: the first
    // row in that order that meets the criterion is the first position that
    // does, as long as nothing was written since the rows were read in that
    // order (a write may have moved a row's value away from its place, or
    // added a row at the end). Returns its position, -1 when no row meets
    // the criterion, kUnknown when the statement cannot tell.
    int firstInDeclaredOrder(const Search& s)
    {
        if (rows.ordered() || declaredOrder.empty() || db->changeCount() != orderRead)
            return kUnknown;
        auto ids = db->wholeNumbers("SELECT rowid FROM " + sqlName(table) + " WHERE " + s.where + declaredOrder +
                                        " LIMIT 1",
                                    s.args);
        if (ids.empty())
            return -1;
        auto q = rows.find(ids.front());
        return q ? q->rank : kUnknown;
    }

    // The first position from p on, in the direction of step, whose row
    // meets the criterion; -1 when none does.
    int searchRanks(const Search& s, int p, int step)
    {
        if (snapshot) {
            for (; p >= 0 && p < size(); p += step)
                if (meets(RowRef{snapRows, static_cast<std::size_t>(p)}, s))
                    return p;
            return -1;
        }
        freshen();
        if (p == 0 && step > 0) {
            int q = firstInDeclaredOrder(s);
            if (q != kUnknown)
                return q;
        }
        while (p >= 0 && p < size()) {
            if (sameSearch(s) && p >= hits.lo && p <= hits.hi) {
                if (!hits.unknown.empty())
                    recheck(s);
                int q = learntHitAt(p, step);
                if (q >= 0)
                    return q;
                p = static_cast<int>(step > 0 ? hits.hi + 1 : hits.lo - 1);
                continue;
            }
            learnAll(s);
        }
        return -1;
    }

    std::optional<Place> findByRank(const Search& s, Direction dir)
    {
        const int pos = at == At::Start ? -1 : (at == At::End ? size() : rows.rank(here));
        int from, step;
        switch (dir) {
        case Direction::First: from = 0; step = 1; break;
        case Direction::Last: from = size() - 1; step = -1; break;
        case Direction::Next: from = deleted ? pos : pos + 1; step = 1; break;
        default: from = pos - 1; step = -1; break;
        }
        if (dir == Direction::Next && from < 0)
            from = 0;
        if (dir == Direction::Previous && from >= size())
            from = size() - 1;
        int found = searchRanks(s, from, step);
        return found >= 0 ? rows.at(found) : std::nullopt;
    }

    void find(const Criteria& c, Direction dir)
    {
        sync();
        leave(action::Find);
        const Search& s = searchFor(c);
        self->noMatch_ = true;
        std::optional<Place> found = snapshot || !rows.ordered() ? findByRank(s, dir) : findById(s, dir);
        if (found) {
            stepTo(found, At::Start);
            self->noMatch_ = false;
        }
        moved();
    }

    // ---------------------------------------------------------------- writes

    // Checks the pending values against the schema and writes them.
    void write()
    {
        std::vector<std::pair<std::size_t, Value>> out;
        for (const auto& [index, raw] : pending)
            out.emplace_back(index, storedValue(fields[index], raw));
        if (self->mode_ == EditMode::AddNew) {
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (fields[i].required && !pending.count(i))
                    storedValue(fields[i], std::monostate{});
        }
        std::string sql;
        std::vector<Value> args;
        // The check of the record read, the write and the read back hold
        // the file together against other programs' writes.
        std::optional<Transaction> lock;
        if ((self->mode_ == EditMode::AddNew || !out.empty()) && !db->inTransaction())
            lock.emplace(*db);
        if (self->mode_ == EditMode::AddNew) {
            if (out.empty()) {
                sql = "INSERT INTO " + sqlName(table) + " DEFAULT VALUES";
            } else {
                std::string names, marks;
                for (auto& [index, v] : out) {
                    names += (names.empty() ? "" : ", ") + sqlName(fields[index].name);
                    marks += marks.empty() ? "?" : ", ?";
                    args.push_back(std::move(v));
                }
                sql = "INSERT INTO " + sqlName(table) + " (" + names + ") VALUES (" + marks + ")";
            }
            bool fresh = db->changeCount() == version;
            bool rowsFresh = rowsCurrent();
            // In table order the matches learnt up to the last row take in
            // the new one, to be asked about.
            std::optional<std::int64_t> lastBefore;
            if (hits.valid && rows.ordered())
                if (auto l = rows.last())
                    lastBefore = l->id;
            // Where the new row stands: known from the last id in table
            // order; only a list read whole is counted (which costs nothing).
            const int before = rows.ordered() ? -1 : size();
            const std::int64_t others = db->othersNow();
            {
                OwnWrite own(rows);
                db->execute(sql, args);
            }
            std::int64_t id = db->lastInsertRowid();
            readBack(id, others);
            if (lock)
                lock->commit();
            written(id);
            const bool wasOrdered = rows.ordered();
            stepTo(rows.append(id), At::Start);
            adoptOwnWrite(fresh);
            adoptOwnRows(rowsFresh);
            if (rows.ordered() != wasOrdered) {
                hits.valid = false;
                aheadNext.reset();
                aheadPrevious.reset();
            } else if (fresh && hits.valid) {
                if (rows.ordered() ? lastBefore && hits.hi == *lastBefore : hits.hi == before - 1) {
                    hits.hi = rows.ordered() ? id : before;
                    hits.unknown.insert(id);
                }
            }
        } else if (!out.empty()) {
            std::string sets;
            for (const auto& [index, v] : out) {
                sets += (sets.empty() ? "" : ", ") + sqlName(fields[index].name) + " = ?";
                args.push_back(v);      // kept in out for the check of the record read
            }
            std::int64_t id = here.id;
            args.emplace_back(id);
            bool fresh = db->changeCount() == version;
            bool rowsFresh = rowsCurrent();
            std::int64_t others = 0;
            try {
                others = checkRead(id, out);
            } catch (const RuntimeError&) {
                if (lock)
                    lock->commit();     // nothing written: nothing to undo
                throw;
            }
            {
                OwnWrite own(rows);
                db->execute("UPDATE " + sqlName(table) + " SET " + sets + " WHERE rowid = ?", args);
            }
            if (db->changes() == 0)
                throw RuntimeError(err::NoCurrentRecord, "Record is deleted.");
            readBack(id, others);
            if (lock)
                lock->commit();
            adoptOwnWrite(fresh);
            adoptOwnRows(rowsFresh);
            written(id);
            rewritten = id;
            if (hits.valid)
                hits.unknown.insert(id);
        }
        self->mode_ = EditMode::None;
        pending.clear();
        unload();
    }

    // Deletes the current row.
    void removeCurrent()
    {
        std::int64_t id = here.id;
        bool fresh = db->changeCount() == version;
        bool rowsFresh = rowsCurrent();
        {
            OwnWrite own(rows);
            db->execute("DELETE FROM " + sqlName(table) + " WHERE rowid = ?", {id});
        }
        forgetRead();
        adoptOwnWrite(fresh);
        adoptOwnRows(rowsFresh);
        const int pos = rows.ordered() ? 0 : rows.rank(here);
        here = rows.erase(here);
        written(id);
        if (hits.valid) {
            hits.set(id, false);
            hits.unknown.erase(id);
            if (!rows.ordered()) {
                if (pos < hits.lo) {
                    --hits.lo;
                    --hits.hi;
                } else if (pos <= hits.hi) {
                    --hits.hi;
                }
            }
        }
        aheadNext.reset();
        aheadPrevious.reset();
        deleted = true;
        unload();
    }
};
// ------------------------------------------------------------------ Recordset

Recordset::Recordset() : d(std::make_unique<Impl>()) { d->self = this; }

Recordset::Recordset(std::shared_ptr<Database> db, const std::string& table, const std::string& orderBy)
    : Recordset()
{
    db_ = std::move(db);
    d->db = db_;
    Database::ReadTogether opening(*db_);
    table_ = db_->tableName(table);
    d->table = table_;
    d->fields = db_->fields(table_);
    std::string order = " ORDER BY rowid";
    if (!orderBy.empty()) {
        std::string field = d->fields[d->fieldIndex(orderBy)].name;
        order = " ORDER BY " + sqlName(field) + " COLLATE SWEDISH, rowid";
        d->declaredOrder = order;
    }
    d->rowsSql = "SELECT rowid FROM " + sqlName(table_) + order;
    d->selectHead = "SELECT rowid, * FROM " + sqlName(table_) + " ";
    d->wholeTable = orderBy.empty();
    d->loadRows();
    d->toFirst();
}

namespace {

// Where the keyword stands in the SQL text outside quotes and brackets, or
// npos. The keyword must stand alone (blanks or brackets around it).
std::size_t findKeyword(std::string_view upper, std::string_view keyword, std::size_t from = 0)
{
    char quote = 0;
    for (std::size_t i = from; i < upper.size(); ++i) {
        char c = upper[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '[') {
            quote = ']';
            continue;
        }
        if (c != keyword[0] || upper.compare(i, keyword.size(), keyword) != 0)
            continue;
        bool startOk = i == 0 || !std::isalnum(static_cast<unsigned char>(upper[i - 1]));
        std::size_t end = i + keyword.size();
        bool endOk = end >= upper.size() || !std::isalnum(static_cast<unsigned char>(upper[end]));
        if (startOk && endOk)
            return i;
    }
    return std::string::npos;
}

// Where a keyword stands outside quotes, brackets and parentheses, or npos.
std::size_t findTopLevel(std::string_view upper, std::string_view keyword)
{
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char c = upper[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"')
            quote = c;
        else if (c == '[')
            quote = ']';
        else if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && c == keyword[0] && upper.compare(i, keyword.size(), keyword) == 0) {
            std::size_t end = i + keyword.size();
            bool startOk = i == 0 || !std::isalnum(static_cast<unsigned char>(upper[i - 1]));
            bool endOk = end >= upper.size() || !std::isalnum(static_cast<unsigned char>(upper[end]));
            if (startOk && endOk)
                return i;
        }
    }
    return std::string::npos;
}

// A query without an order of its own gives its rows in the table's stored
// order, whatever index SQLite would otherwise walk.
std::string inStoredOrder(const std::string& sql)
{
    std::string upper = upperAscii(sql);
    if (findTopLevel(upper, "ORDER") != std::string::npos)
        return sql;
    std::size_t limit = findTopLevel(upper, "LIMIT");
    if (limit == std::string::npos)
        return sql + " ORDER BY rowid";
    return sql.substr(0, limit) + "ORDER BY rowid " + sql.substr(limit);
}

// Whether a select list sums up rows (count, sum, ...), so that its one row
// has no place in the table.
bool summarises(const std::string& upperList)
{
    for (std::string_view name : {"COUNT", "SUM", "AVG", "MIN", "MAX", "TOTAL", "GROUP_CONCAT"}) {
        for (std::size_t at = findKeyword(upperList, name); at != std::string::npos;
             at = findKeyword(upperList, name, at + 1)) {
            std::size_t i = at + name.size();
            while (i < upperList.size() && upperList[i] == ' ')
                ++i;
            if (i < upperList.size() && upperList[i] == '(')
                return true;
        }
    }
    return false;
}

} // namespace

namespace {

// What the text of a query says of its rows, apart from the file: worked
// out once per text, as windows open the same queries again and again.
struct QueryShape {
    std::string text;               // without the closing ";", TOP n made LIMIT n
    std::string list, fromClause, table;
    bool oneTableRows = false;      // each row is one row of `table`, if the file has that table
    bool plainList = false;         // fields, no expressions
    bool everyRow = false;          // every row of the table, in stored order
    std::string rowIdsInStoredOrder;    // SELECT rowid FROM ... in the table's order
    std::string textInStoredOrder;
};

QueryShape shapeOf(const std::string& sql)
{
    QueryShape q;
    std::string text = trimmed(sql);
    while (!text.empty() && text.back() == ';')
        text = trimmed(text.substr(0, text.size() - 1));
    std::string upper = upperAscii(text);
    std::size_t from = findKeyword(upper, "FROM");
    if (upper.rfind("SELECT", 0) == 0 && from != std::string::npos) {
        std::string list = trimmed(text.substr(6, from - 6));
        // The original dialect's "SELECT TOP n" is SQLite's "LIMIT n".
        std::string listUpper = upperAscii(list);
        if (listUpper.rfind("TOP ", 0) == 0) {
            std::size_t i = 4;
            while (i < list.size() && list[i] == ' ')
                ++i;
            std::size_t digits = i;
            while (i < list.size() && std::isdigit(static_cast<unsigned char>(list[i])))
                ++i;
            std::string n = list.substr(digits, i - digits);
            list = trimmed(list.substr(i));
            text = "SELECT " + list + " " + text.substr(from) + " LIMIT " + n;
            upper = upperAscii(text);
            from = findKeyword(upper, "FROM");
        }
        q.list = list;
        q.fromClause = text.substr(from + 4);
        // The table: the first name after FROM; the query is updatable when
        // it reads that table alone, row by row.
        std::string rest = trimmed(q.fromClause);
        std::size_t end = 0;
        if (!rest.empty() && (rest[0] == '[' || rest[0] == '"')) {
            char close = rest[0] == '[' ? ']' : '"';
            end = rest.find(close, 1);
            if (end != std::string::npos) {
                q.table = rest.substr(1, end - 1);
                ++end;
            }
        } else {
            while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
                ++end;
            q.table = rest.substr(0, end);
        }
        std::string after = end == std::string::npos ? "" : upperAscii(trimmed(rest.substr(end)));
        std::string lu = upperAscii(list);
        q.plainList = lu.find('(') == std::string::npos && findKeyword(lu, "DISTINCT") == std::string::npos;
        bool oneTable = (after.empty() || after.rfind("WHERE", 0) == 0 || after.rfind("ORDER", 0) == 0 ||
                         after.rfind("LIMIT", 0) == 0) &&
                        findKeyword(after, "JOIN") == std::string::npos &&
                        findKeyword(after, "GROUP") == std::string::npos &&
                        findKeyword(after, "UNION") == std::string::npos;
        q.oneTableRows = !q.table.empty() && oneTable && findKeyword(lu, "DISTINCT") == std::string::npos &&
                         !summarises(lu);
        q.everyRow = after.empty();
        q.rowIdsInStoredOrder = inStoredOrder("SELECT rowid FROM" + q.fromClause);
        q.textInStoredOrder = inStoredOrder(text);
    }
    q.text = std::move(text);
    return q;
}

std::shared_ptr<const QueryShape> shapeKept(const std::string& sql)
{
    static std::mutex lock;
    static std::unordered_map<std::string, std::shared_ptr<const QueryShape>> kept;
    {
        std::lock_guard guard(lock);
        auto it = kept.find(sql);
        if (it != kept.end())
            return it->second;
    }
    auto shape = std::make_shared<const QueryShape>(shapeOf(sql));
    std::lock_guard guard(lock);
    if (kept.size() >= 1024)      // texts of one-off queries
        kept.clear();
    kept.emplace(sql, shape);
    return shape;
}

} // namespace

std::unique_ptr<Recordset> Recordset::fromQuery(std::shared_ptr<Database> db, const std::string& sql,
                                                const std::vector<Value>& params)
{
    std::unique_ptr<Recordset> rs(new Recordset());
    Impl& d = *rs->d;
    rs->db_ = db;
    d.db = db;
    d.params = params;
    Database::ReadTogether opening(*db);

    const auto shape = shapeKept(sql);
    const QueryShape& q = *shape;
    const std::string& list = q.list;
    const std::string& table = q.table;
    const bool rowsOfOneTable = q.oneTableRows && db->hasTable(table);
    const bool single = rowsOfOneTable && q.plainList;
    if (single) {
        rs->table_ = db->tableName(table);
        d.table = rs->table_;
        d.rowsSql = q.rowIdsInStoredOrder;
        // Some fields of every row in stored order: the rows are read as
        // they are used, as for the whole table.
        d.wholeTable = q.everyRow;
        d.allFields = trimmed(list) == "*";
        d.selectHead = "SELECT rowid, " + list + " FROM " + sqlName(rs->table_) + " ";
        const auto& tableFields = db->fields(rs->table_);
        if (d.allFields) {
            d.fields = tableFields;
        } else {
            // The statement that reads the rows, prepared here once.
            std::vector<std::string> names =
                db->columnNames(d.selectHead + "WHERE rowid >= ? AND rowid <= ? ORDER BY rowid");
            names.erase(names.begin());
            for (const auto& name : names) {
                FieldInfo f;
                f.name = name;
                for (const auto& t : tableFields)
                    if (sameName(t.name, name))
                        f = t;
                d.fields.push_back(f);
            }
        }
    } else {
        d.snapshot = true;
        d.rowsSql = rowsOfOneTable ? q.textInStoredOrder : q.text;
    }
    d.loadRows();
    for (const auto& name : d.snapNames) {
        FieldInfo f;
        f.name = name;
        d.fields.push_back(f);
    }
    d.toFirst();
    return rs;
}

Recordset::~Recordset() = default;

void Recordset::readCurrent()
{
    try {
        d->sync();
        if (d->onRow() && !d->snapshot) {
            d->current();
            d->readLast();
        }
    } catch (const RuntimeError&) {
    }
}

const std::vector<FieldInfo>& Recordset::fields() const { return d->fields; }

bool Recordset::hasField(const std::string& name) const
{
    return d->findField(name) >= 0;
}

bool Recordset::hasField(const std::string& name, FieldPlace& place) const
{
    if (place.fields == d->fieldsVersion)
        return true;
    int i = d->findField(name);
    if (i < 0)
        return false;
    place = {d->fieldsVersion, static_cast<std::size_t>(i)};
    return true;
}

bool Recordset::bof() const { return d->rows.empty() || (!d->deleted && d->at == Impl::At::Start); }

bool Recordset::eof() const
{
    return d->rows.empty() || d->at == Impl::At::End || (d->deleted && !d->rows.next(d->here));
}

bool Recordset::hasCurrent() const { return mode_ == EditMode::AddNew || d->onRow(); }

int Recordset::recordCount() const { return d->size(); }

int Recordset::position() const { return mode_ != EditMode::AddNew && d->onRow() ? d->rows.rank(d->here) : -1; }

bool Recordset::updatable() const { return !d->snapshot; }

bool Recordset::hasPendingValues() const { return mode_ != EditMode::None && !d->pending.empty(); }

std::vector<std::pair<std::string, Value>> Recordset::pendingValues() const
{
    std::vector<std::pair<std::string, Value>> values;
    if (mode_ == EditMode::None)
        return values;
    for (const auto& [i, v] : d->pending)
        values.emplace_back(d->fields[i].name, v);
    return values;
}

bool Recordset::currentAsRead() const
{
    const Impl::ReadRecord& r = d->read;
    return mode_ != EditMode::AddNew && d->onRow() && r.valid && r.id == d->here.id && !r.held.own.any &&
           r.generation == db_->generationKnown() && r.others == db_->othersNow();
}

bool Recordset::rowsAsRead() const { return d->rowsCurrent(); }

void Recordset::setObserver(RecordsetObserver* o) { d->observer = o; }

void Recordset::takeOver(Recordset&& other)
{
    d = std::move(other.d);
    d->self = this;
    db_ = std::move(other.db_);
    table_ = std::move(other.table_);
    mode_ = other.mode_;
    noMatch_ = other.noMatch_;
    other.d = std::make_unique<Impl>();
    other.d->self = &other;
    other.mode_ = EditMode::None;
}

void Recordset::moveFirst()
{
    d->sync();
    d->leave(action::MoveFirst);
    auto first = d->rows.first();
    if (!first)
        noCurrentRecord();
    d->stepTo(first, Impl::At::Start);
    d->moved();
}

void Recordset::moveLast()
{
    d->sync();
    d->leave(action::MoveLast);
    auto last = d->rows.last();
    if (!last)
        noCurrentRecord();
    d->stepTo(last, Impl::At::End);
    d->moved();
}

void Recordset::moveNext()
{
    d->sync();
    d->leave(action::MoveNext);
    if (d->deleted) {
        d->stepTo(d->rows.next(d->here), Impl::At::End);    // the row after the deleted one
    } else {
        if (eof())
            noCurrentRecord();
        d->stepTo(d->at == Impl::At::Start ? d->rows.first() : d->rows.next(d->here), Impl::At::End);
    }
    d->moved();
}

void Recordset::movePrevious()
{
    d->sync();
    d->leave(action::MovePrevious);
    if (d->deleted) {
        d->stepTo(d->rows.previous(d->here), Impl::At::Start);
    } else {
        if (bof())
            noCurrentRecord();
        d->stepTo(d->at == Impl::At::End ? d->rows.last() : d->rows.previous(d->here), Impl::At::Start);
    }
    d->moved();
}

void Recordset::moveTo(int row)
{
    d->sync();
    d->leave(action::Bookmark);
    auto p = d->rows.at(row);
    if (!p)
        noCurrentRecord();
    d->stepTo(p, Impl::At::Start);
    d->moved();
}

void Recordset::findFirst(const Criteria& c) { d->find(c, Impl::Direction::First); }
void Recordset::findNext(const Criteria& c) { d->find(c, Impl::Direction::Next); }
void Recordset::findLast(const Criteria& c) { d->find(c, Impl::Direction::Last); }
void Recordset::findPrevious(const Criteria& c) { d->find(c, Impl::Direction::Previous); }

void Recordset::addNew()
{
    d->sync();
    d->requireUpdatable();
    d->leave(action::AddNew);
    d->atBeforeAdd = d->at;
    d->hereBeforeAdd = d->here;
    d->deletedBeforeAdd = d->deleted;
    mode_ = EditMode::AddNew;
    d->pending.clear();
    d->moved();
}

void Recordset::edit()
{
    d->sync();
    d->requireUpdatable();
    if (mode_ == EditMode::AddNew)
        return;                 // the new record stays in add mode
    if (!d->onRow())
        noCurrentRecord();
    if (mode_ == EditMode::None)
        d->pending.clear();
    mode_ = EditMode::Edit;
    d->unload();                // edit works on the record as stored now
}

void Recordset::update()
{
    d->sync();
    d->requireUpdatable();
    if (mode_ == EditMode::None)
        throw RuntimeError(err::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    // An edited record with nothing changed is not written: no transaction
    // holds the file against other programs for it.
    std::optional<Transaction> together;
    if (d->notifying() && d->observer->validatesWithWrite() &&
        (mode_ == EditMode::AddNew || !d->pending.empty() || d->observer->hasChanges()))
        together.emplace(*db_);
    if (d->notifying()) {
        Impl::Quiet q(*d);
        d->observer->updating(*this);
    }
    d->write();
    if (together)
        together->commit();
    if (d->notifying())
        d->observer->updated(*this);
}

void Recordset::cancelUpdate()
{
    if (mode_ == EditMode::None)
        throw RuntimeError(err::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    d->dropPending();
    d->moved();
}

void Recordset::remove()
{
    d->sync();
    d->requireUpdatable();
    if (mode_ == EditMode::AddNew || !d->onRow())
        noCurrentRecord();
    if (d->notifying()) {
        Impl::Quiet q(*d);
        d->observer->deleting(*this);
    }
    mode_ = EditMode::None;
    d->pending.clear();
    d->removeCurrent();
}

Value Recordset::value(const std::string& field) const
{
    d->sync();
    return d->valueAt(d->fieldIndex(field));
}

std::string Recordset::text(const std::string& field) const
{
    d->sync();
    std::size_t i = d->fieldIndex(field);
    return displayText(d->valueAt(i), d->fields[i]);
}

std::vector<std::optional<std::string>> Recordset::texts(const std::string& field, int row, int count)
{
    d->sync();
    std::vector<std::optional<std::string>> out;
    if (d->snapshot || mode_ == EditMode::AddNew || table_.empty() || count <= 0 || row < 0)
        return out;
    const std::size_t i = d->fieldIndex(field);
    const std::optional<Place> from = d->rows.at(row);
    if (!from)
        return out;
    Place last = *from;
    const std::vector<std::int64_t> ids = d->rows.idsFrom(*from, count, 1, last);
    if (ids.empty())
        return out;
    const std::string head = "SELECT rowid, " + sqlName(d->fields[i].name) + " FROM " + sqlName(table_) + " ";
    Rows rows;
    if (d->rows.ordered()) {
        rows = d->db->queryRows(head + "WHERE rowid >= ? AND rowid <= ?", {ids.front(), ids.back()}, ids.size());
    } else {
        std::string sql = head + "WHERE rowid IN (?";
        std::vector<Value> args{ids.front()};
        for (std::size_t k = 1; k < ids.size(); ++k) {
            sql += ", ?";
            args.emplace_back(ids[k]);
        }
        rows = d->db->queryRows(sql + ")", args, ids.size());
    }
    std::unordered_map<std::int64_t, std::size_t> found;
    found.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        found.emplace(std::get<std::int64_t>(rows.value(r, 0)), r);
    out.reserve(ids.size());
    for (std::int64_t id : ids) {
        auto at = found.find(id);
        if (at == found.end())
            out.emplace_back();
        else
            out.emplace_back(displayText(rows.value(at->second, 1), d->fields[i]));
    }
    return out;
}

bool Recordset::visitWhere(const std::string& field, const std::string& where, const std::vector<Value>& args,
                           const std::function<bool(Bookmark, const std::string&)>& visit)
{
    d->sync();
    if (d->snapshot || mode_ == EditMode::AddNew || table_.empty())
        return false;
    const std::size_t i = d->fieldIndex(field);
    const std::string head = "SELECT rowid, " + sqlName(d->fields[i].name) + " FROM " + sqlName(table_) + " WHERE ";
    if (d->rows.ordered()) {
        // In row id order a block at a time, so that a search that stops
        // early reads no further than it looked.
        constexpr std::size_t kBlock = 256;
        const std::string sql = head + "rowid > ? AND (" + where + ") ORDER BY rowid LIMIT " + std::to_string(kBlock);
        std::vector<Value> blockArgs{std::int64_t{0}};
        blockArgs.insert(blockArgs.end(), args.begin(), args.end());
        for (std::int64_t after = std::numeric_limits<std::int64_t>::min();;) {
            blockArgs.front() = after;
            const Rows rows = d->db->queryRows(sql, blockArgs, kBlock);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                after = std::get<std::int64_t>(rows.value(r, 0));
                if (d->rows.find(after, true) && !visit(after, displayText(rows.value(r, 1), d->fields[i])))
                    return true;
            }
            if (rows.size() < kBlock)
                return true;
        }
    }
    const Rows rows = d->db->queryRows(head + "(" + where + ")", args);
    std::vector<std::pair<int, std::size_t>> held;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (auto place = d->rows.find(std::get<std::int64_t>(rows.value(r, 0)), true))
            held.emplace_back(d->rows.rank(*place), r);
    std::sort(held.begin(), held.end());
    for (const auto& [rank, r] : held)
        if (!visit(std::get<std::int64_t>(rows.value(r, 0)), displayText(rows.value(r, 1), d->fields[i])))
            break;
    return true;
}

void Recordset::syncWithFile() { d->sync(); }

std::string_view Recordset::text(const std::string& field, FieldPlace& place, std::string& scratch) const
{
    // A stored value is shown straight from the rows read.
    std::size_t i = 0, column = 0;
    if (const RowRef* row = d->storedRowOf(field, place, i, column))
        return row->fieldText(column, d->fields[i], scratch);
    scratch = displayText(d->valueAt(i), d->fields[i]);
    return scratch;
}

ShownField Recordset::shown(const std::string& field, FieldPlace& place, std::string& scratch) const
{
    std::size_t i = 0, column = 0;
    if (const RowRef* row = d->storedRowOf(field, place, i, column))
        return row->fieldShown(column, d->fields[i], scratch);
    scratch = displayText(d->valueAt(i), d->fields[i]);
    return {scratch, std::nullopt};
}

Recordset::FewFields::FewFields(Recordset& records, const std::vector<std::string>& fields) : records_(records)
{
    Impl& d = *records.d;
    if (d.few || d.snapshot || d.table.empty() || !d.allFields)
        return;     // read whole, as an outer walk's or a query's rows are
    Impl::Few few;
    few.fieldsVersion = d.fieldsVersion;
    few.columnOf.assign(d.fields.size(), 0);
    std::string list;
    std::size_t columns = 0;
    for (const std::string& name : fields) {
        const int i = d.findField(name);
        if (i < 0 || few.columnOf[static_cast<std::size_t>(i)] != 0)
            continue;   // a field the table lacks is asked for, and refused, as ever
        few.columnOf[static_cast<std::size_t>(i)] = ++columns;
        list += ", " + sqlName(d.fields[static_cast<std::size_t>(i)].name);
    }
    if (columns == 0)
        return;
    few.selectHead = "SELECT rowid" + list + " FROM " + sqlName(d.table) + " ";
    d.few = std::move(few);
    owner_ = records.d.get();
}

Recordset::FewFields::~FewFields()
{
    Impl& d = *records_.d;
    if (owner_ != &d)
        return;     // the recordset became another since (a Refresh)
    d.few.reset();
    // The record stood on, read whole as a move reads it.
    if (d.onRow() && records_.mode_ != EditMode::AddNew) {
        try {
            d.unload();
            d.current();
        } catch (const RuntimeError&) {
            // Read, and refused, when it is shown.
        }
    }
}

double Recordset::number(const std::string& field) const
{
    Value v = value(field);
    if (auto n = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*n);
    if (auto x = std::get_if<double>(&v))
        return *x;
    if (auto s = std::get_if<std::string>(&v))
        return s->empty() ? 0 : rt::cdbl(*s);
    if (isNull(v))
        return 0;
    throw RuntimeError(err::TypeMismatch, "Type mismatch");
}

void Recordset::setValue(const std::string& field, const Value& v)
{
    d->requireUpdatable();
    std::size_t i = d->fieldIndex(field);
    if (mode_ == EditMode::None)
        throw RuntimeError(err::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    if (d->fields[i].type == FieldType::Counter)
        throw RuntimeError(err::Database, "Field '" + d->fields[i].name + "' cannot be updated.");
    d->pending[i] = v;
}

void Recordset::setText(const std::string& field, const std::string& text) { setValue(field, text); }

Recordset::Bookmark Recordset::bookmark() const
{
    if (mode_ == EditMode::AddNew || !d->onRow())
        noCurrentRecord();
    return d->here.id;
}

void Recordset::setBookmark(Bookmark b)
{
    d->sync();
    d->leave(action::Bookmark);
    auto p = d->rows.find(b);
    if (!p)
        throw RuntimeError(err::Database, "Not a valid bookmark.");
    d->stepTo(p, Impl::At::Start);
    d->moved();
}

Recordset::Bookmark Recordset::bookmarkAt(int row) const
{
    d->sync();
    auto p = d->rows.at(row);
    if (!p)
        noCurrentRecord();
    return p->id;
}

int Recordset::rowOf(Bookmark b) const
{
    d->sync();
    auto p = d->rows.find(b);
    return p && !p->gone ? d->rows.rank(*p) : -1;
}

void Recordset::requery()
{
    d->sync();
    d->leave(action::Close);
    if (d->rowsCurrent(true) || d->orderCurrent())
        d->restart();
    else
        d->loadRows();
    d->toFirst();
    d->moved();
}

std::vector<Value> Recordset::rowValues(int row) const
{
    d->sync();
    auto p = d->rows.at(row);
    if (!p)
        noCurrentRecord();
    if (d->onRow() && d->rows.same(*p, d->here)) {
        std::vector<Value> out = d->current().fields();
        if (mode_ == EditMode::Edit)
            for (const auto& [i, raw] : d->pending)
                out[i] = d->valueAt(i);
        return out;
    }
    RowRef r;
    d->place(r, *p, row);
    return r.fields();
}

} // namespace zk::data
