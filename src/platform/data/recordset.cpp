// Recordsets: a list of row ids fixed when the recordset opens or requeries,
// walked in that order, with the current row's fields read from the file
// when they are first asked for after a move. Edits collect in a pending
// buffer and are checked against the schema, as the Jet engine checked
// them, when Update writes them.
#include "platform/data/recordset.h"

#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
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

bool sameName(std::string_view a, std::string_view b) { return a.size() == b.size() && upperAscii(a) == upperAscii(b); }

std::string sqlName(const std::string& identifier)
{
    std::string out = "\"";
    for (char c : identifier) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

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
            throw RuntimeError(err::DataTypeConversion, "Data type conversion error (field " + f.name + ").");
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

// As checkedValue; a refusal names the field it concerns.
Value storedValue(const FieldInfo& f, const Value& raw)
{
    try {
        return checkedValue(f, raw);
    } catch (RuntimeError& e) {
        e.setField(f.name);
        throw;
    }
}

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

// ------------------------------------------------------------------ Criteria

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

struct Recordset::Impl {
    Recordset* self = nullptr;
    std::shared_ptr<Database> db;
    std::string table;              // the table written to; "" when read-only
    std::string orderBy;
    std::string rowsSql;            // the row ids, in the recordset's order
    std::string readSql;            // one row's fields by row id
    std::vector<Value> params;
    bool snapshot = false;          // a read-only query: rows kept whole
    std::vector<std::vector<Value>> snapRows;
    std::vector<std::string> snapNames;
    bool allFields = true;          // fields are the table's (not a query's list)
    std::vector<FieldInfo> fields;

    std::vector<std::int64_t> rows;
    int pos = -1;                   // -1 BOF, rows.size() EOF
    bool deleted = false;           // the current record was deleted
    int posBeforeAdd = -1;
    bool deletedBeforeAdd = false;
    std::map<std::size_t, Value> pending;

    // The current row's fields, read once after each move.
    bool loaded = false;
    std::vector<Value> values;
    // One further row, for grids that read a row field by field.
    std::int64_t otherRow = 0;
    bool otherLoaded = false;
    std::vector<Value> otherValues;

    std::uint64_t generation = 0;
    RecordsetObserver* observer = nullptr;
    int quiet = 0;

    struct Quiet {
        Impl& d;
        explicit Quiet(Impl& impl) : d(impl) { ++d.quiet; }
        ~Quiet() { --d.quiet; }
    };
    bool notifying() const { return observer && quiet == 0; }

    int size() const { return static_cast<int>(rows.size()); }
    bool onRow() const { return !deleted && pos >= 0 && pos < size(); }

    std::size_t fieldIndex(const std::string& name) const
    {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (sameName(fields[i].name, name))
                return i;
        throw RuntimeError(err::ObjectNotFound, "Item not found in this collection: " + name);
    }

    void loadRows()
    {
        if (snapshot) {
            snapRows = db->query(rowsSql, params, &snapNames);
            rows.clear();
            for (std::size_t i = 0; i < snapRows.size(); ++i)
                rows.push_back(static_cast<std::int64_t>(i));
        } else {
            if (allFields)
                fields = db->fields(table);
            rows.clear();
            for (const auto& r : db->query(rowsSql, params))
                rows.push_back(std::get<std::int64_t>(r.front()));
        }
        generation = db->generation();
        loaded = false;
        otherLoaded = false;
    }

    // The file was closed (and perhaps replaced) since the rows were read:
    // read them again, staying on the current row when it is still there.
    void sync()
    {
        if (snapshot || db->generation() == generation)
            return;
        bool had = onRow();
        std::int64_t current = had ? rows[static_cast<std::size_t>(pos)] : 0;
        loadRows();
        auto it = had ? std::find(rows.begin(), rows.end(), current) : rows.end();
        pos = it != rows.end() ? static_cast<int>(it - rows.begin()) : (rows.empty() ? -1 : 0);
        deleted = false;
    }

    std::vector<Value> readRow(std::int64_t rowid)
    {
        if (snapshot)
            return snapRows.at(static_cast<std::size_t>(rowid));
        auto r = db->query(readSql, {rowid});
        if (r.empty())
            throw RuntimeError(err::NoCurrentRecord, "Record is deleted.");
        return std::move(r.front());
    }

    const std::vector<Value>& current()
    {
        if (!onRow())
            noCurrentRecord();
        if (!loaded) {
            values = readRow(rows[static_cast<std::size_t>(pos)]);
            loaded = true;
        }
        return values;
    }

    void requireUpdatable() const
    {
        if (snapshot)
            throw RuntimeError(err::Database, "Cannot update. Database or object is read-only.");
    }

    // Drops what is pending, as a move does (after the observer had its
    // chance to write it). A dropped AddNew returns to the record before it.
    void dropPending()
    {
        if (self->mode_ == EditMode::AddNew) {
            pos = posBeforeAdd;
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
        loaded = false;
        if (notifying())
            observer->recordChanged(*self);
    }

    // The row ids that meet the criteria (or, for a kept query, the rows).
    std::unordered_set<std::int64_t> matching(const Criteria& c)
    {
        std::unordered_set<std::int64_t> hits;
        std::vector<std::size_t> indexes;
        for (const auto& cond : c.conditions) {
            if (!isComparison(cond.op))
                throw RuntimeError(err::Database, "Unknown comparison '" + cond.op + "'");
            indexes.push_back(fieldIndex(cond.field));
        }
        if (snapshot) {
            for (std::size_t r = 0; r < snapRows.size(); ++r) {
                bool all = true, any = false;
                for (std::size_t k = 0; k < indexes.size(); ++k) {
                    bool holds = conditionHolds(snapRows[r][indexes[k]], c.conditions[k]);
                    all = all && holds;
                    any = any || holds;
                }
                if (c.anyOf ? any : all)
                    hits.insert(static_cast<std::int64_t>(r));
            }
            return hits;
        }
        std::string where;
        std::vector<Value> args;
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            const FieldInfo& f = fields[indexes[k]];
            const Condition& cond = c.conditions[k];
            std::string term;
            if (f.isText()) {
                // Never-written fields read as empty, so '' finds them too.
                term = "COALESCE(" + sqlName(f.name) + ", '') " + cond.op + " ? COLLATE SWEDISH";
                args.push_back(displayText(cond.value));
            } else if (f.isNumeric()) {
                if (isNull(cond.value)) {
                    term = cond.op == "=" ? sqlName(f.name) + " IS NULL"
                                          : (cond.op == "<>" ? sqlName(f.name) + " IS NOT NULL" : "0");
                } else {
                    Value v = cond.value;
                    if (auto s = std::get_if<std::string>(&v))
                        v = numberFromText(*s, f.name, FieldType::Double);
                    else if (std::holds_alternative<Blob>(v))
                        throw RuntimeError(err::DataTypeConversion, "Data type mismatch in criterion.");
                    term = sqlName(f.name) + " " + cond.op + " ?";
                    args.push_back(v);
                }
            } else {
                throw RuntimeError(err::DataTypeConversion, "Data type mismatch in criterion.");
            }
            if (!where.empty())
                where += c.anyOf ? " OR " : " AND ";
            where += "(" + term + ")";
        }
        if (where.empty())
            where = "1";
        for (const auto& r : db->query("SELECT rowid FROM " + sqlName(table) + " WHERE " + where, args))
            hits.insert(std::get<std::int64_t>(r.front()));
        return hits;
    }

    enum class Direction { First, Next, Last, Previous };

    void find(const Criteria& c, Direction dir)
    {
        sync();
        leave(action::Find);
        auto hits = matching(c);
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
        self->noMatch_ = true;
        for (int i = from; i >= 0 && i < size(); i += step) {
            if (hits.count(rows[static_cast<std::size_t>(i)])) {
                pos = i;
                deleted = false;
                self->noMatch_ = false;
                break;
            }
        }
        moved();
    }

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
            db->execute(sql, args);
            rows.push_back(db->lastInsertRowid());
            pos = size() - 1;
            deleted = false;
        } else if (!out.empty()) {
            std::string sets;
            for (auto& [index, v] : out) {
                sets += (sets.empty() ? "" : ", ") + sqlName(fields[index].name) + " = ?";
                args.push_back(std::move(v));
            }
            args.push_back(rows[static_cast<std::size_t>(pos)]);
            db->execute("UPDATE " + sqlName(table) + " SET " + sets + " WHERE rowid = ?", args);
            if (db->changes() == 0)
                throw RuntimeError(err::NoCurrentRecord, "Record is deleted.");
        }
        self->mode_ = EditMode::None;
        pending.clear();
        loaded = false;
        otherLoaded = false;
    }
};

// ------------------------------------------------------------------ Recordset

Recordset::Recordset() : d(std::make_unique<Impl>()) { d->self = this; }

Recordset::Recordset(std::shared_ptr<Database> db, const std::string& table, const std::string& orderBy)
    : Recordset()
{
    db_ = std::move(db);
    d->db = db_;
    table_ = db_->tableName(table);
    d->table = table_;
    d->fields = db_->fields(table_);
    std::string order = " ORDER BY rowid";
    if (!orderBy.empty()) {
        std::string field = d->fields[d->fieldIndex(orderBy)].name;
        order = " ORDER BY " + sqlName(field) + " COLLATE SWEDISH, rowid";
    }
    d->rowsSql = "SELECT rowid FROM " + sqlName(table_) + order;
    d->readSql = "SELECT * FROM " + sqlName(table_) + " WHERE rowid = ?";
    d->loadRows();
    d->pos = d->rows.empty() ? -1 : 0;
}

namespace {

// Where the keyword stands in the SQL text outside quotes and brackets, or
// npos. The keyword must stand alone (blanks or brackets around it).
std::size_t findKeyword(const std::string& upper, const std::string& keyword, std::size_t from = 0)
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
        if (upper.compare(i, keyword.size(), keyword) != 0)
            continue;
        bool startOk = i == 0 || !std::isalnum(static_cast<unsigned char>(upper[i - 1]));
        std::size_t end = i + keyword.size();
        bool endOk = end >= upper.size() || !std::isalnum(static_cast<unsigned char>(upper[end]));
        if (startOk && endOk)
            return i;
    }
    return std::string::npos;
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

    std::string text = trimmed(sql);
    while (!text.empty() && text.back() == ';')
        text = trimmed(text.substr(0, text.size() - 1));
    std::string upper = upperAscii(text);
    std::string list, fromClause;
    std::string table;
    bool single = false;
    std::size_t from = findKeyword(upper, "FROM");
    if (upper.rfind("SELECT", 0) == 0 && from != std::string::npos) {
        list = trimmed(text.substr(6, from - 6));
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
        fromClause = text.substr(from + 4);
        // The table: the first name after FROM; the query is updatable when
        // it reads that table alone, row by row.
        std::string rest = trimmed(fromClause);
        std::size_t end = 0;
        if (!rest.empty() && (rest[0] == '[' || rest[0] == '"')) {
            char close = rest[0] == '[' ? ']' : '"';
            end = rest.find(close, 1);
            if (end != std::string::npos) {
                table = rest.substr(1, end - 1);
                ++end;
            }
        } else {
            while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
                ++end;
            table = rest.substr(0, end);
        }
        std::string after = end == std::string::npos ? "" : upperAscii(trimmed(rest.substr(end)));
        std::string lu = upperAscii(list);
        bool plainList = lu.find('(') == std::string::npos && findKeyword(lu, "DISTINCT") == std::string::npos;
        bool oneTable = (after.empty() || after.rfind("WHERE", 0) == 0 || after.rfind("ORDER", 0) == 0 ||
                         after.rfind("LIMIT", 0) == 0) &&
                        findKeyword(after, "JOIN") == std::string::npos &&
                        findKeyword(after, "GROUP") == std::string::npos &&
                        findKeyword(after, "UNION") == std::string::npos;
        single = !table.empty() && plainList && oneTable && db->hasTable(table);
    }

    if (single) {
        rs->table_ = db->tableName(table);
        d.table = rs->table_;
        d.rowsSql = "SELECT rowid FROM" + fromClause;
        d.allFields = trimmed(list) == "*";
        d.readSql = "SELECT " + list + " FROM " + sqlName(rs->table_) + " WHERE rowid = ?";
        const auto& tableFields = db->fields(rs->table_);
        if (d.allFields) {
            d.fields = tableFields;
        } else {
            std::vector<std::string> names;
            db->query(d.readSql, {std::int64_t{0}}, &names);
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
        d.rowsSql = text;
    }
    d.loadRows();
    for (const auto& name : d.snapNames) {
        FieldInfo f;
        f.name = name;
        d.fields.push_back(f);
    }
    d.pos = d.rows.empty() ? -1 : 0;
    return rs;
}

Recordset::~Recordset() = default;

const std::vector<FieldInfo>& Recordset::fields() const { return d->fields; }

bool Recordset::hasField(const std::string& name) const
{
    return std::any_of(d->fields.begin(), d->fields.end(), [&](const FieldInfo& f) { return sameName(f.name, name); });
}

bool Recordset::bof() const { return d->rows.empty() || (!d->deleted && d->pos < 0); }

bool Recordset::eof() const { return d->rows.empty() || d->pos >= d->size(); }

bool Recordset::hasCurrent() const { return mode_ == EditMode::AddNew || d->onRow(); }

int Recordset::recordCount() const { return d->size(); }

int Recordset::position() const { return mode_ != EditMode::AddNew && d->onRow() ? d->pos : -1; }

bool Recordset::updatable() const { return !d->snapshot; }

bool Recordset::hasPendingValues() const { return mode_ != EditMode::None && !d->pending.empty(); }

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
    if (d->rows.empty())
        noCurrentRecord();
    d->pos = 0;
    d->deleted = false;
    d->moved();
}

void Recordset::moveLast()
{
    d->sync();
    d->leave(action::MoveLast);
    if (d->rows.empty())
        noCurrentRecord();
    d->pos = d->size() - 1;
    d->deleted = false;
    d->moved();
}

void Recordset::moveNext()
{
    d->sync();
    d->leave(action::MoveNext);
    if (d->deleted) {
        d->deleted = false;     // the row after the deleted one is at pos already
    } else {
        if (eof())
            noCurrentRecord();
        ++d->pos;
    }
    d->moved();
}

void Recordset::movePrevious()
{
    d->sync();
    d->leave(action::MovePrevious);
    if (d->deleted) {
        d->deleted = false;
    } else if (bof()) {
        noCurrentRecord();
    }
    --d->pos;
    if (d->pos < -1)
        d->pos = -1;
    d->moved();
}

void Recordset::moveTo(int row)
{
    d->sync();
    d->leave(action::Bookmark);
    if (row < 0 || row >= d->size())
        noCurrentRecord();
    d->pos = row;
    d->deleted = false;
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
    d->posBeforeAdd = d->pos;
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
    d->loaded = false;          // edit works on the record as stored now
}

void Recordset::update()
{
    d->sync();
    d->requireUpdatable();
    if (mode_ == EditMode::None)
        throw RuntimeError(err::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    if (d->notifying()) {
        Impl::Quiet q(*d);
        d->observer->updating(*this);
    }
    d->write();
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
    std::size_t at = static_cast<std::size_t>(d->pos);
    d->db->execute("DELETE FROM " + sqlName(table_) + " WHERE rowid = ?", {d->rows[at]});
    d->rows.erase(d->rows.begin() + static_cast<std::ptrdiff_t>(at));
    d->deleted = true;
    d->loaded = false;
    d->otherLoaded = false;
}

Value Recordset::value(const std::string& field) const
{
    d->sync();
    std::size_t i = d->fieldIndex(field);
    auto p = d->pending.find(i);
    if (p != d->pending.end()) {
        try {
            return storedValue(d->fields[i], p->second);
        } catch (const RuntimeError&) {
            return p->second;   // shown as typed until Update refuses it
        }
    }
    if (mode_ == EditMode::AddNew)
        return std::monostate{};
    return d->current()[i];
}

std::string Recordset::text(const std::string& field) const
{
    return displayText(value(field), d->fields[d->fieldIndex(field)]);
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
    return d->rows[static_cast<std::size_t>(d->pos)];
}

void Recordset::setBookmark(Bookmark b)
{
    d->sync();
    d->leave(action::Bookmark);
    auto it = std::find(d->rows.begin(), d->rows.end(), b);
    if (it == d->rows.end())
        throw RuntimeError(err::Database, "Not a valid bookmark.");
    d->pos = static_cast<int>(it - d->rows.begin());
    d->deleted = false;
    d->moved();
}

void Recordset::requery()
{
    d->sync();
    d->leave(action::Close);
    d->loadRows();
    d->pos = d->rows.empty() ? -1 : 0;
    d->deleted = false;
    d->moved();
}

std::vector<Value> Recordset::rowValues(int row) const
{
    d->sync();
    if (row < 0 || row >= d->size())
        noCurrentRecord();
    std::vector<Value> out;
    if (row == d->pos && d->onRow()) {
        out = d->current();
        if (mode_ == EditMode::Edit)
            for (const auto& [i, raw] : d->pending)
                out[i] = value(d->fields[i].name);
        return out;
    }
    std::int64_t rowid = d->rows[static_cast<std::size_t>(row)];
    if (!d->otherLoaded || d->otherRow != rowid) {
        d->otherValues = d->readRow(rowid);
        d->otherRow = rowid;
        d->otherLoaded = true;
    }
    return d->otherValues;
}

} // namespace zk::data
