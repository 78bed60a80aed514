#include "platform/data/conversion.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/data/recordset.h"
#include "platform/data/sqlite_values.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>

namespace fs = std::filesystem;

namespace zk::data {

namespace {

// A name beside the target that no file has, as the file copy names its
// temporary files.
fs::path temporaryBeside(const fs::path& target)
{
    std::random_device random;
    std::error_code ec;
    fs::path temp;
    do
        temp = target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(random()));
    while (fs::exists(temp, ec));
    return temp;
}

std::string conversionFailed(const fs::path& source)
{
    return "Filen " + source.string() + " kan inte göras om till programmets format: ";
}

// The field a constraint of SQLite named ("UNIQUE constraint failed:
// Kunde.Navn"), or "".
std::string constraintField(const std::string& description)
{
    const std::string marker = "constraint failed: ";
    auto at = description.find(marker);
    if (at == std::string::npos)
        return {};
    std::string named = description.substr(at + marker.size());
    named = named.substr(0, named.find_first_of(", "));
    auto dot = named.rfind('.');
    return dot == std::string::npos ? std::string() : named.substr(dot + 1);
}

// A counter keeps its number: the records of other tables may name it.
Value counterValue(const FieldInfo& f, const Value& v)
{
    if (std::holds_alternative<std::int64_t>(v) || isNull(v))
        return v;
    if (auto d = std::get_if<double>(&v); d && *d == static_cast<double>(static_cast<std::int64_t>(*d)))
        return static_cast<std::int64_t>(*d);
    RuntimeError e(err::DataTypeConversion, "Data type conversion error (field " + f.name + ").");
    e.setField(f.name);
    throw e;
}

RefusedRow refusedRow(const RuntimeError& e, const std::string& table, const std::string& field, int row)
{
    return {table, field, row, e.number(), e.message()};
}

// Whether a value holds nothing but blanks: a Null, an empty text or a text
// of blanks only (as the older versions' Trim saw it).
bool blanksOnly(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
bool onlyBlanks(const Value& v)
{
    if (isNull(v))
        return true;
    const std::string* s = std::get_if<std::string>(&v);
    return s && blanksOnly(*s);
}
bool onlyBlanks(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));   // before its length
        return blanksOnly(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    default:
        return false;
    }
}

// The refusal of a value of blanks only in a field that must hold more: as
// an empty required field's.
RuntimeError blankRefusal(const FieldInfo& f)
{
    RuntimeError e(err::RequiredField, "Field '" + f.name + "' cannot be blank.");
    e.setField(f.name);
    return e;
}

// The name under which the source, when it is a file of this program's
// format, is attached to the new file's connection.
constexpr const char* kSourceSchema = "zk_source";

// Whether a field stores the source's value as it stands: a text that fits
// (in bytes, so in characters too), a whole number in range, a Null the
// field may keep (text fields store it as an empty text: `emptyText`).
bool storedAsItStands(const FieldInfo& to, sqlite3_value* v, bool& emptyText)
{
    const int kind = sqlite3_value_type(v);
    emptyText = false;
    if (kind == SQLITE_NULL && !to.required && to.type != FieldType::Counter) {
        emptyText = to.isText();
        return true;
    }
    switch (to.type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date: {
        if (kind != SQLITE_TEXT)
            return false;
        sqlite3_value_text(v);
        const int bytes = sqlite3_value_bytes(v);
        if (to.type == FieldType::Date)
            return bytes == 0 && !to.required;
        return (!to.required || bytes > 0) && (to.type == FieldType::Memo || bytes <= to.size);
    }
    case FieldType::Counter:
        return kind == SQLITE_INTEGER || kind == SQLITE_NULL;
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Byte:
    case FieldType::Boolean: {
        if (kind != SQLITE_INTEGER)
            return false;
        const sqlite3_int64 n = sqlite3_value_int64(v);
        if (to.type == FieldType::Long)
            return n >= -2147483648LL && n <= 2147483647LL;
        if (to.type == FieldType::Byte)
            return n >= 0 && n <= 255;
        return n >= -32768 && n <= 32767;
    }
    case FieldType::BigInt:
        return kind == SQLITE_INTEGER;
    case FieldType::Double:
        return kind == SQLITE_FLOAT;
    case FieldType::Binary:
        return kind == SQLITE_BLOB;
    case FieldType::Single:
    case FieldType::Currency:
        return false;
    }
    return false;
}

// The fields a statement takes the source's values into, for the SQL
// function zk_taken(position, value): the value as the field stores it
// (as it stands where it can, else through the same check and conversion
// as a Jet file's values), or the statement stopped with the refusal kept.
struct TakenFields {
    const std::vector<FieldInfo>& toFields;
    const std::vector<std::size_t>& taken;
    const std::vector<bool>& nonBlank;   // per field of toFields: must hold more than blanks
    bool refused = false;

    static void call(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        auto* self = static_cast<TakenFields*>(sqlite3_user_data(ctx));
        const std::size_t t = self->taken[static_cast<std::size_t>(sqlite3_value_int64(argv[0]))];
        const FieldInfo& to = self->toFields[t];
        if (self->nonBlank[t] && onlyBlanks(argv[1])) {
            // Refused as the row-by-row path refuses it, which names it.
            self->refused = true;
            sqlite3_result_error(ctx, blankRefusal(to).what(), -1);
            return;
        }
        bool emptyText = false;
        if (storedAsItStands(to, argv[1], emptyText)) {
            if (emptyText)
                sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
            else
                sqlite3_result_value(ctx, argv[1]);
            return;
        }
        try {
            const Value v = valueOf(argv[1]);
            giveResult(ctx, to.type == FieldType::Counter ? counterValue(to, v) : storedValue(to, v));
        } catch (const RuntimeError& e) {
            // Refused as the row-by-row path refuses it, which names it.
            self->refused = true;
            sqlite3_result_error(ctx, e.what(), -1);
        } catch (const std::exception& e) {
            sqlite3_result_error(ctx, e.what(), -1);
        }
    }

    // zk_stand(value, ...), the row's value of each taken field in turn:
    // 1 where every field stores its value as it stands (storedAsItStands,
    // a Null that becomes an empty text aside), else the statement stopped
    // (`notStanding`), to be run again value by value.
    bool notStanding = false;
    static void stand(sqlite3_context* ctx, int argc, sqlite3_value** argv)
    {
        auto* self = static_cast<TakenFields*>(sqlite3_user_data(ctx));
        bool emptyText = false;
        for (int i = 0; i < argc; ++i) {
            const std::size_t t = self->taken[static_cast<std::size_t>(i)];
            if (!storedAsItStands(self->toFields[t], argv[i], emptyText) || emptyText ||
                (self->nonBlank[t] && onlyBlanks(argv[i]))) {
                self->notStanding = true;
                sqlite3_result_error(ctx, "a value does not stand as it is", -1);
                return;
            }
        }
        sqlite3_result_int(ctx, 1);
    }
};

// The source's rows written into the new file by one statement, from the
// source attached as kSourceSchema, each value as the row-by-row path
// would store it. False, and nothing written, where a value or a row is
// refused: the row-by-row path then leaves out each refused row.
//
// A table whose every value stands as it is (the usual older file of this
// program's format) goes over as it is read, each row asked once of
// zk_stand; where a value does not, the statement is undone and run again
// with each value through zk_taken.
bool copiedInOneStatement(Database& dst, const std::string& table, const std::string& from,
                          const std::vector<FieldInfo>& toFields, const std::vector<std::size_t>& taken,
                          const std::vector<bool>& nonBlank, const std::string& columns,
                          const std::vector<std::string>& fromColumns, int& rows)
{
    std::string select, asRead;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        select += (i ? ", zk_taken(" : "zk_taken(") + std::to_string(i) + ", " + fromColumns[i] + ")";
        asRead += (i ? ", " : "") + fromColumns[i];
    }
    TakenFields fields{toFields, taken, nonBlank};
    sqlite3* db = dst.handle();
    if (sqlite3_create_function_v2(db, "zk_taken", 2, SQLITE_UTF8, &fields, &TakenFields::call, nullptr, nullptr,
                                   nullptr) != SQLITE_OK)
        return false;
    const bool standing = static_cast<int>(taken.size()) <= sqlite3_limit(db, SQLITE_LIMIT_FUNCTION_ARG, -1) &&
                          sqlite3_create_function_v2(db, "zk_stand", -1, SQLITE_UTF8, &fields, &TakenFields::stand,
                                                     nullptr, nullptr, nullptr) == SQLITE_OK;
    struct Dropped {
        sqlite3* db;
        ~Dropped()
        {
            sqlite3_create_function_v2(db, "zk_taken", 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
            sqlite3_create_function_v2(db, "zk_stand", -1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
        }
    } dropped{db};
    const std::string into = "INSERT INTO " + sqlIdentifier(table) + " (" + columns + ") SELECT ";
    const std::string source = " FROM " + std::string(kSourceSchema) + "." + sqlIdentifier(from);
    dst.execute("SAVEPOINT zk_table");
    try {
        bool copied = false;
        if (standing) {
            try {
                dst.execute(into + asRead + source + " WHERE zk_stand(" + asRead + ") ORDER BY rowid");
                copied = true;
            } catch (const RuntimeError&) {
                if (!fields.notStanding)
                    throw;
                dst.execute("ROLLBACK TO zk_table");
            }
        }
        if (!copied)
            dst.execute(into + select + source + " ORDER BY rowid");
        rows = dst.changes();
        dst.execute("RELEASE zk_table");
        return true;
    } catch (const RuntimeError& e) {
        dst.execute("ROLLBACK TO zk_table");
        dst.execute("RELEASE zk_table");
        if (!fields.refused && !isRefusedValue(e.number()))
            throw;
        return false;
    }
}

void convertTable(Database& src, Database& dst, const fs::path& source, const std::string& table,
                  const std::vector<FieldName>& nonBlankFields, TableConversion& out,
                  std::vector<RefusedRow>& refusedRows, bool attached)
{
    const std::string from = src.tableName(table);
    const std::vector<FieldInfo> toFields = dst.fields(table);
    std::vector<bool> nonBlank(toFields.size(), false);
    for (std::size_t t = 0; t < toFields.size(); ++t)
        for (const FieldName& n : nonBlankFields)
            if (sameName(n.table, table) && sameName(n.field, toFields[t].name))
                nonBlank[t] = true;
    const std::vector<FieldInfo> fromFields = src.fields(from);
    std::vector<std::size_t> taken;           // positions in toFields that come from the source
    std::string select, columns, marks;
    std::vector<std::string> fromColumns;
    std::vector<bool> used(fromFields.size(), false);
    for (std::size_t t = 0; t < toFields.size(); ++t) {
        const FieldInfo& to = toFields[t];
        std::size_t f = 0;
        while (f < fromFields.size() && !sameName(fromFields[f].name, to.name))
            ++f;
        if (f == fromFields.size()) {
            if (const UnreadableField* u = src.unreadableField(from, to.name))
                throw ConversionError(err::ObjectNotFound,
                                      "Field " + from + "." + to.name + " of kind " + u->kind + " is not read",
                                      conversionFailed(source) + "fältet " + u->field + " i tabellen " + u->table +
                                          " är av typen " + u->kind + ", som programmet inte kan läsa.",
                                      table, to.name, 0);
            out.defaulted.push_back(to.name);
            continue;
        }
        used[f] = true;
        taken.push_back(t);
        if (!select.empty()) {
            select += ", ";
            columns += ", ";
            marks += ", ";
        }
        select += sqlIdentifier(fromFields[f].name);
        fromColumns.push_back(sqlIdentifier(fromFields[f].name));
        columns += sqlIdentifier(to.name);
        marks += "?";
    }
    for (std::size_t f = 0; f < fromFields.size(); ++f)
        if (!used[f])
            out.leftBehind.push_back(fromFields[f].name);
    for (const UnreadableField& u : src.unreadableFields())
        if (sameName(u.table, from)) {
            bool inSchema = false;
            for (const FieldInfo& to : toFields)
                inSchema = inSchema || sameName(to.name, u.field);
            if (!inSchema)
                out.leftBehind.push_back(u.field);
        }

    // The delivered records give way to the source's.
    dst.execute("DELETE FROM " + sqlIdentifier(table));
    if (attached && !taken.empty() &&
        copiedInOneStatement(dst, table, from, toFields, taken, nonBlank, columns, fromColumns, out.rows))
        return;
    const std::string insert = taken.empty() ? "INSERT INTO " + sqlIdentifier(table) + " DEFAULT VALUES"
                                             : "INSERT INTO " + sqlIdentifier(table) + " (" + columns +
                                                   ") VALUES (" + marks + ")";
    const Rows rows = src.queryRows("SELECT " + (select.empty() ? std::string("1") : select) + " FROM " +
                                        sqlIdentifier(from) + " ORDER BY rowid",
                                    {});
    std::vector<Value> params(taken.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        bool accepted = true;
        for (std::size_t i = 0; i < taken.size() && accepted; ++i) {
            const FieldInfo& to = toFields[taken[i]];
            try {
                const Value v = rows.value(r, i);
                if (nonBlank[taken[i]] && onlyBlanks(v))
                    throw blankRefusal(to);
                params[i] = to.type == FieldType::Counter ? counterValue(to, v) : storedValue(to, v);
            } catch (const RuntimeError& e) {
                refusedRows.push_back(refusedRow(e, table, to.name, row));
                accepted = false;
            }
        }
        if (!accepted)
            continue;
        try {
            // A refused insert ends only its own statement: the rows
            // written before it stay in the transaction.
            dst.execute(insert, params);
        } catch (const RuntimeError& e) {
            if (!isRefusedValue(e.number()))
                throw;
            refusedRows.push_back(refusedRow(e, table, constraintField(e.what()), row));
            continue;
        }
        ++out.rows;
    }
}

} // namespace

std::string RefusedRow::told() const
{
    std::string where = "tabellen " + table;
    if (!field.empty())
        where += ", fältet " + field;
    return where + ", rad " + std::to_string(row) + ". " + why;
}

int ConversionReport::fieldsLeftBehind() const
{
    int n = 0;
    for (const auto& t : tables)
        n += static_cast<int>(t.leftBehind.size());
    return n;
}

const TableConversion* ConversionReport::table(const std::string& name) const
{
    for (const auto& t : tables)
        if (sameName(t.table, name))
            return &t;
    return nullptr;
}

ConversionError::ConversionError(int number, const std::string& description, const std::string& message,
                                 std::string table, std::string fieldName, int row)
    : RuntimeError(number, description, message), table_(std::move(table)), fieldName_(std::move(fieldName)),
      row_(row)
{
    setField(fieldName_);
}

ConvertedFile::ConvertedFile(fs::path file, fs::path target, ConversionReport report)
    : file_(std::move(file)), target_(std::move(target)), report_(std::move(report))
{
}

ConvertedFile::ConvertedFile(ConvertedFile&& other) noexcept
    : file_(std::move(other.file_)), target_(std::move(other.target_)), report_(std::move(other.report_)),
      swapped_(other.swapped_)
{
    other.file_.clear();
}

ConvertedFile::~ConvertedFile()
{
    if (swapped_ || file_.empty())
        return;
    std::error_code ec;
    fs::remove(file_, ec);
}

void ConvertedFile::swapIn()
{
    if (swapped_)
        return;
    // Nothing holds the old file open across the swap.
    closeFile(target_);
    if (std::rename(file_.c_str(), target_.c_str()) != 0) {
        const int reason = errno;
        int number = err::FileAccess;
        if (reason == EACCES || reason == EPERM || reason == EROFS)
            number = err::PermissionDenied;
        else if (reason == ENOSPC || reason == EDQUOT)
            number = err::DiskFull;
        else if (reason == ENOENT || reason == ENOTDIR)
            number = err::PathNotFound;
        throw RuntimeError(number, "Cannot rename " + file_.string() + " to " + target_.string());
    }
    swapped_ = true;
    syncFolder(target_.parent_path());
}

ConvertedFile convertFile(const fs::path& source, const fs::path& script, const fs::path& target,
                          const std::function<void(const fs::path& file)>& within,
                          const std::vector<FieldName>& nonBlank)
{
    if (fileKind(source) == FileKind::Missing)
        throw RuntimeError(err::DatabaseOpen, "Could not find file '" + source.string() + "'",
                           "Filen " + source.string() + " finns inte.");
    std::shared_ptr<Database> src = open(source);
    std::error_code ec;
    if (!fs::is_directory(target.parent_path(), ec))
        throw RuntimeError(err::PathNotFound, "No folder for " + target.string());

    const fs::path temp = temporaryBeside(target);
    struct Removed {
        const fs::path& file;
        bool keep = false;
        ~Removed()
        {
            if (keep)
                return;
            closeFile(file);
            std::error_code ignored;
            fs::remove(file, ignored);
        }
    } removed{temp};

    buildDeliveredFile(temp, script, Flush::Later);
    ConversionReport report;
    {
        std::shared_ptr<Database> dst = open(temp);
        // Nothing names the file before it is whole: its commit does not
        // wait for the disk, the file is flushed once at the end, and what
        // undoes a table's statement or the whole stays in memory.
        dst->execute("PRAGMA synchronous = OFF");
        dst->query("PRAGMA journal_mode = MEMORY");
        const std::vector<std::string> schemaTables = dst->tables();
        // A source of this program's format is read by the new file's own
        // statements.
        const bool attached = src->kind() == FileKind::Sqlite;
        if (attached)
            dst->execute("ATTACH ? AS " + std::string(kSourceSchema), {source.string()});
        dst->execute("BEGIN");
        try {
            for (const std::string& table : schemaTables) {
                if (!src->hasTable(table)) {
                    report.delivered.push_back(table);
                    continue;
                }
                TableConversion converted;
                converted.table = table;
                convertTable(*src, *dst, source, table, nonBlank, converted, report.refused, attached);
                report.tables.push_back(std::move(converted));
            }
            if (within)
                within(temp);
            dst->execute("COMMIT");
        } catch (...) {
            try {
                dst->execute("ROLLBACK");
            } catch (const std::exception&) {
            }
            if (attached)
                tryEach([&] { dst->execute("DETACH " + std::string(kSourceSchema)); });
            throw;
        }
        if (attached)
            dst->execute("DETACH " + std::string(kSourceSchema));
        for (const std::string& table : src->tables()) {
            bool inSchema = false;
            for (const std::string& t : schemaTables)
                inSchema = inSchema || sameName(t, table);
            if (!inSchema)
                report.tablesLeftBehind.push_back(table);
        }
        for (const UnreadableField& u : src->unreadableFields()) {
            // A table none of whose fields is read is not among its tables.
            bool listed = src->hasTable(u.table);
            for (const std::string& t : report.tablesLeftBehind)
                listed = listed || sameName(t, u.table);
            if (!listed)
                report.tablesLeftBehind.push_back(u.table);
        }
        closeFile(temp);
    }
    flushFiles({temp});

    // The file is not read again for a check of its pages: this program
    // made it from the delivered schema and wrote it in one transaction,
    // whose writes and flush raised any write the disk could not take. (A source of
    // this program's format is itself checked by the takeover that reads
    // it, a Jet file as it is read.)
    removed.keep = true;
    return ConvertedFile(temp, target, std::move(report));
}

} // namespace zk::data
