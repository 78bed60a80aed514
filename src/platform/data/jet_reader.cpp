#include "platform/data/jet_reader.h"

#include "platform/system/errors.h"

#include <sqlite3.h>

#include <sys/stat.h>

// libmdb's header includes glib's inside extern "C"; glib's own C++ parts
// must come first.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <cstdio>
#include <memory>
#include <span>

namespace fs = std::filesystem;

namespace zk::data::jet {

namespace {

[[noreturn]] void damaged(const fs::path& file, const std::string& where, const std::string& description)
{
    std::string message = "Filen " + file.string() + " är skadad";
    message += where.empty() ? " och kan inte läsas." : ": " + where + " kan inte läsas.";
    throw RuntimeError(err::DatabaseOpen, "Damaged Jet file " + file.string() + ": " + description, message);
}

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

// Whether libmdb can walk the table's rows: a damaged file can leave its
// map of pages missing or cut short, which libmdb would read beyond.
bool walkable(const MdbTableDef* table)
{
    return table->usage_map && table->map_sz >= 5;
}

MdbColumn* columnAt(MdbTableDef* table, unsigned i)
{
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
}

// The value of a field of the row libmdb stands on, as its bytes.
std::span<const unsigned char> fieldBytes(MdbHandle* mdb, MdbColumn* col)
{
    const int start = col->cur_value_start;
    const int length = col->cur_value_len;
    if (start < 0 || length < 0 || start + length > static_cast<int>(mdb->fmt->pg_size))
        return {};
    return {mdb->pg_buf + start, static_cast<std::size_t>(length)};
}

// What a damaged list of objects is named as to the user.
constexpr const char* kObjectList = "förteckningen över filens tabeller";

// The kinds of object the engine and the old program's database tool list:
// tables, the database, containers, linked tables, queries, relations, and
// the tool's forms, macros, reports, modules, users, documents and pages.
bool isObjectType(std::int64_t type)
{
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case -32768: case -32766: case -32764: case -32761: case -32758: case -32757: case -32756:
        return true;
    default:
        return false;
    }
}

// The user tables, in the order the file lists its objects, read from its
// own list of objects (MSysObjects, always on page 2) without the objects'
// properties, which are not needed and which a damaged file can make
// endless to read.
std::vector<MdbCatalogEntry> userTables(const fs::path& file, MdbHandle* mdb, Version version)
{
    MdbCatalogEntry objects{};
    objects.mdb = mdb;
    objects.object_type = MDB_TABLE;
    objects.table_pg = 2;
    std::snprintf(objects.object_name, sizeof objects.object_name, "MSysObjects");
    std::unique_ptr<MdbTableDef, TableFreer> list(mdb_read_table(&objects));
    if (!list || !walkable(list.get()) || !mdb_read_columns(list.get()))
        damaged(file, kObjectList, "list of objects unreadable");
    MdbColumn* id = nullptr;
    MdbColumn* name = nullptr;
    MdbColumn* type = nullptr;
    MdbColumn* flags = nullptr;
    for (unsigned c = 0; c < list->num_cols; ++c) {
        MdbColumn* col = columnAt(list.get(), c);
        const std::string n = col->name;
        if (n == "Id" && col->col_type == MDB_LONGINT)
            id = col;
        else if (n == "Name" && col->col_type == MDB_TEXT)
            name = col;
        else if (n == "Type" && col->col_type == MDB_INT)
            type = col;
        else if (n == "Flags" && col->col_type == MDB_LONGINT)
            flags = col;
    }
    if (!id || !name || !type || !flags)
        damaged(file, kObjectList, "list of objects without its fields");
    auto whole = [&](MdbColumn* col) -> std::int64_t {
        const auto bytes = fieldBytes(mdb, col);
        if (bytes.size() == 2)
            return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
        if (bytes.size() == 4)
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (bytes[1] << 8) |
                                             (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24));
        return -1;
    };
    std::vector<MdbCatalogEntry> out;
    mdb_rewind_table(list.get());
    unsigned rows = 0;
    while (mdb_fetch_row(list.get())) {
        ++rows;
        // Every object has its type and flags, and the type is one the engine
        // makes: otherwise it could be a table left out without a word.
        if (fieldBytes(mdb, type).size() != 2 || fieldBytes(mdb, flags).size() != 4)
            damaged(file, kObjectList, "object " + std::to_string(rows) + " without its type or flags");
        if (!isObjectType(whole(type)))
            damaged(file, kObjectList, "object " + std::to_string(rows) + " of type " + std::to_string(whole(type)));
        // A table (type 1) that is neither a system table nor hidden.
        if ((whole(type) & 0x7F) != MDB_TABLE || (whole(flags) & 0x80000002) != 0)
            continue;
        const std::string text = decodeText(fieldBytes(mdb, name), version);
        MdbCatalogEntry entry{};
        entry.mdb = mdb;
        entry.object_type = MDB_TABLE;
        entry.table_pg = static_cast<unsigned long>(whole(id) & 0x00FFFFFF);
        if (text.empty() || text.size() > MDB_MAX_OBJ_NAME)
            damaged(file, kObjectList, "a table without a name");
        std::snprintf(entry.object_name, sizeof entry.object_name, "%s", text.c_str());
        out.push_back(entry);
    }
    // The list's own count of its rows tells a list whose pages are
    // missing, which would leave tables out without a word.
    if (rows != list->num_rows)
        damaged(file, kObjectList, std::to_string(rows) + " objects read of " + std::to_string(list->num_rows));
    return out;
}

} // namespace

Version readFile(const fs::path& file, TableReader& reader)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        throw RuntimeError(err::DatabaseOpen, "Could not find file '" + file.string() + "'",
                           "Filen " + file.string() + " finns inte.");
    std::unique_ptr<MdbHandle, HandleCloser> mdb(mdb_open(file.c_str(), MDB_NOFLAGS));
    if (!mdb)
        damaged(file, {}, "cannot be opened");
    const guint32 jet = mdb->f->jet_version;
    if (jet != MDB_VER_JET3 && jet != MDB_VER_JET4)
        damaged(file, {}, "Jet version " + std::to_string(jet));
    const Version version = jet == MDB_VER_JET3 ? Version::Jet3 : Version::Jet4;
    reader.beginFile(version);
    // Every page is whole in a file that was not cut short.
    const auto pageSize = static_cast<off_t>(mdb->fmt->pg_size);
    if (st.st_size < 3 * pageSize || st.st_size % pageSize != 0)
        damaged(file, {}, "size " + std::to_string(st.st_size) + " is no whole number of pages");
    std::vector<MdbCatalogEntry> tables = userTables(file, mdb.get(), version);
    const LongValueRows longRows = [&](std::uint32_t pageRow, std::vector<unsigned char>& row) {
        void* page = nullptr;
        int offset = 0;
        size_t length = 0;
        if (mdb_find_pg_row(mdb.get(), static_cast<int>(pageRow), &page, &offset, &length) != 0 || offset < 0 ||
            static_cast<off_t>(offset) + static_cast<off_t>(length) > pageSize)
            return false;
        auto* bytes = static_cast<const unsigned char*>(page) + offset;
        row.assign(bytes, bytes + length);
        return true;
    };

    for (MdbCatalogEntry& entry : tables) {
        const std::string name = entry.object_name;
        const std::string where = "tabellen " + name;
        std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(&entry));
        if (!table || !walkable(table.get()) || !mdb_read_columns(table.get()))
            damaged(file, where, "table " + name + " unreadable");
        // A table has fields, each of a kind the engine knows: a table
        // definition that says otherwise is damaged, and its table would
        // be left out without a word.
        if (table->num_cols == 0)
            damaged(file, where, "table " + name + " without fields");
        std::vector<Column> columns;
        for (unsigned c = 0; c < table->num_cols; ++c) {
            MdbColumn* col = columnAt(table.get(), c);
            if (!isKnownKind(col->col_type))
                damaged(file, col->name[0] ? where + ", fältet " + col->name : where,
                        "field of kind " + std::to_string(col->col_type));
            columns.push_back({col->name, col->col_type, col->col_size});
        }
        reader.beginTable(name, columns);
        mdb_rewind_table(table.get());
        std::vector<Value> values(columns.size());
        std::vector<unsigned char> stored;
        unsigned rows = 0;
        while (mdb_fetch_row(table.get())) {
            ++rows;
            for (unsigned c = 0; c < columns.size(); ++c) {
                MdbColumn* col = columnAt(table.get(), c);
                const int kind = columns[c].kind;
                if (!isReadable(kind)) {
                    values[c] = std::monostate{};
                    continue;
                }
                // A Yes/No field is the row's null bit: set is yes.
                if (kind == kind::Boolean) {
                    values[c] = std::int64_t{col->cur_value_len == 0 ? -1 : 0};
                    continue;
                }
                if (col->cur_value_len > 0 && fieldBytes(mdb.get(), col).empty())
                    damaged(file, where + ", fältet " + columns[c].name + ", rad " + std::to_string(rows),
                            "field outside its page");
                const auto bytes = fieldBytes(mdb.get(), col);
                stored.assign(bytes.begin(), bytes.end());
                try {
                    values[c] = decode(kind, stored, version, longRows);
                } catch (const RuntimeError& e) {
                    damaged(file, where + ", fältet " + columns[c].name + ", rad " + std::to_string(rows), e.what());
                }
            }
            reader.row(values);
        }
        // The table's own count of its rows tells a table whose pages are
        // missing.
        if (rows != table->num_rows)
            damaged(file, where,
                    std::to_string(rows) + " rows read of " + std::to_string(table->num_rows) + " in " + name);
        reader.endTable();
    }
    return version;
}

namespace {

// What the connection needs of a field to read it as the program reads its
// own files: the SWEDISH collation for texts, the kind of number for
// numbers. Sizes and the rest are known from the file (TableFields).
const char* declaration(const FieldInfo& f)
{
    if (f.isText())
        return "TEXT COLLATE SWEDISH";
    switch (f.type) {
    case FieldType::Double:
    case FieldType::Single:
    case FieldType::Currency:
        return "REAL";
    default:
        return "INTEGER";
    }
}

void run(sqlite3* db, const std::string& sql)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string text = msg ? msg : "?";
        sqlite3_free(msg);
        throw RuntimeError(err::Database, "Cannot hold the Jet file's tables: " + text);
    }
}

// Puts each table into the connection as it is read.
class Loader : public TableReader {
public:
    Loader(const fs::path& file, sqlite3* db, std::vector<TableFields>& tables,
           std::vector<UnreadableField>& unreadable)
        : file_(file), db_(db), tables_(tables), unreadable_(unreadable) {}
    ~Loader() override { sqlite3_finalize(insert_); }

    void beginFile(Version version) override { version_ = version; }

    void beginTable(const std::string& name, const std::vector<Column>& columns) override
    {
        kept_.clear();
        TableFields table{name, {}};
        std::string create, names, marks;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!isReadable(columns[c].kind)) {
                unreadable_.push_back({name, columns[c].name, kindName(columns[c].kind)});
                continue;
            }
            FieldInfo f = fieldInfo(columns[c].name, columns[c].kind, columns[c].storedSize, version_);
            if (!kept_.empty()) {
                create += ", ";
                names += ", ";
                marks += ", ";
            }
            create += sqlIdentifier(f.name) + " " + declaration(f);
            names += sqlIdentifier(f.name);
            marks += "?";
            kept_.push_back(c);
            table.fields.push_back(std::move(f));
        }
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        if (kept_.empty())
            return;          // nothing of it can be read: only its fields are listed
        // Names that no intact file has (a field twice, a table twice, an
        // empty name) come from a damaged file.
        const std::string where = "tabellen " + name;
        try {
            run(db_, "CREATE TABLE " + sqlIdentifier(name) + " (" + create + ")");
        } catch (const RuntimeError& e) {
            damaged(file_, where, e.what());
        }
        tables_.push_back(std::move(table));
        std::string sql = "INSERT INTO " + sqlIdentifier(name) + " (" + names + ") VALUES (" + marks + ")";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert_, nullptr) != SQLITE_OK)
            damaged(file_, where, sqlite3_errmsg(db_));
    }

    void row(const std::vector<Value>& values) override
    {
        if (!insert_)
            return;
        int i = 1;
        for (std::size_t c : kept_) {
            const Value& v = values[c];
            if (auto n = std::get_if<std::int64_t>(&v))
                sqlite3_bind_int64(insert_, i, *n);
            else if (auto d = std::get_if<double>(&v))
                sqlite3_bind_double(insert_, i, *d);
            else if (auto s = std::get_if<std::string>(&v))
                sqlite3_bind_text(insert_, i, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(insert_, i);
            ++i;
        }
        const int rc = sqlite3_step(insert_);
        sqlite3_reset(insert_);
        if (rc != SQLITE_DONE)
            throw RuntimeError(err::Database, std::string("Cannot hold a Jet row: ") + sqlite3_errmsg(db_));
    }

    void endTable() override {}

private:
    const fs::path& file_;
    sqlite3* db_;
    Version version_ = Version::Jet4;
    std::vector<TableFields>& tables_;
    std::vector<UnreadableField>& unreadable_;
    std::vector<std::size_t> kept_;
    sqlite3_stmt* insert_ = nullptr;
};

} // namespace

Version loadInto(sqlite3* db, const fs::path& file, std::vector<TableFields>& tables,
                 std::vector<UnreadableField>& unreadable)
{
    Version version = Version::Jet4;
    run(db, "BEGIN");
    try {
        Loader loader(file, db, tables, unreadable);
        version = readFile(file, loader);
        run(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return version;
}

} // namespace zk::data::jet
