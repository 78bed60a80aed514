#include "platform/data/jet_reader.h"

#include "platform/system/errors.h"

#include <sqlite3.h>

#include <sys/stat.h>

// libmdb's header includes glib's inside extern "C"; glib's own C++ parts
// must come first.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <memory>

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

MdbColumn* columnAt(MdbTableDef* table, unsigned i)
{
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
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
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        damaged(file, {}, "catalog unreadable");

    std::vector<std::string> tables;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            tables.emplace_back(entry->object_name);
    }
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

    for (const std::string& name : tables) {
        const std::string where = "tabellen " + name;
        auto* entry = mdb_get_catalogentry_by_name(mdb.get(), name.c_str());
        std::unique_ptr<MdbTableDef, TableFreer> table(entry ? mdb_read_table(entry) : nullptr);
        if (!table || !mdb_read_columns(table.get()))
            damaged(file, where, "table " + name + " unreadable");
        std::vector<Column> columns;
        for (unsigned c = 0; c < table->num_cols; ++c) {
            MdbColumn* col = columnAt(table.get(), c);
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
                const int start = col->cur_value_start;
                const int length = col->cur_value_len;
                if (start < 0 || length < 0 || static_cast<off_t>(start) + length > pageSize)
                    damaged(file, where + ", fältet " + columns[c].name + ", rad " + std::to_string(rows),
                            "field outside its page");
                stored.assign(mdb->pg_buf + start, mdb->pg_buf + start + length);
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

std::string declaration(const FieldInfo& f)
{
    switch (f.type) {
    case FieldType::Text:
        return "TEXT(" + std::to_string(f.size) + ") NOT NULL DEFAULT '' COLLATE SWEDISH";
    case FieldType::Memo:
        return "MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH";
    case FieldType::Date:
        return "DATE TEXT NOT NULL DEFAULT '' COLLATE SWEDISH";
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Byte:
        return "BYTE";
    case FieldType::Integer:
        return "INTEGER";
    case FieldType::Long:
        return "LONG";
    case FieldType::Currency:
        return "CURRENCY";
    case FieldType::Single:
        return "SINGLE";
    default:
        return "DOUBLE";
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
    Loader(sqlite3* db, std::vector<UnreadableField>& unreadable) : db_(db), unreadable_(unreadable) {}
    ~Loader() override { sqlite3_finalize(insert_); }

    void beginFile(Version version) override { version_ = version; }

    void beginTable(const std::string& name, const std::vector<Column>& columns) override
    {
        kept_.clear();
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
        }
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        if (kept_.empty())
            return;          // nothing of it can be read: only its fields are listed
        run(db_, "CREATE TABLE " + sqlIdentifier(name) + " (" + create + ")");
        std::string sql = "INSERT INTO " + sqlIdentifier(name) + " (" + names + ") VALUES (" + marks + ")";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert_, nullptr) != SQLITE_OK)
            throw RuntimeError(err::Database, std::string("Cannot hold the Jet file's tables: ") + sqlite3_errmsg(db_));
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
    sqlite3* db_;
    Version version_ = Version::Jet4;
    std::vector<UnreadableField>& unreadable_;
    std::vector<std::size_t> kept_;
    sqlite3_stmt* insert_ = nullptr;
};

} // namespace

Version loadInto(sqlite3* db, const fs::path& file, std::vector<UnreadableField>& unreadable)
{
    Version version = Version::Jet4;
    run(db, "BEGIN");
    try {
        Loader loader(db, unreadable);
        version = readFile(file, loader);
        run(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return version;
}

} // namespace zk::data::jet
