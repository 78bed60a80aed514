// Connections to the SQLite files that stand in for the original database
// files. Every window, recordset and query in the process shares one
// Database object per file; each statement runs in autocommit mode, so a
// write is on disk when the call returns.
#include "platform/data/database.h"
#include "platform/data/sqlite_values.h"

#include "platform/data/jet_reader.h"
#include "platform/forms/application.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

// The preupdate hook (this program's own writes of the rows recordsets
// hold) is built into the system's SQLite; its header declares it only when
// asked to.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zk::data {

namespace {

// The SWEDISH collation: case-insensitive, å ä ö after z (text.h).
int swedishCollation(void*, int n1, const void* p1, int n2, const void* p2)
{
    return text::compareSwedish(std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)),
                                std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
}

// The SQL function iso_date(x): 1 when x is a day written as the program
// writes dates ("2026-03-10": four digits, a dash, two digits, a dash, two
// digits and nothing more), 0 for any other value, NULL for NULL. It tells
// the dates SQL can compare as text from those the program reads itself,
// as a GLOB pattern of digits and dashes would, at a small part of its cost.
void isoDateForm(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* t = sqlite3_value_text(args[0]);
    bool form = t && sqlite3_value_bytes(args[0]) == 10;
    for (int i = 0; form && i < 10; ++i)
        form = i == 4 || i == 7 ? t[i] == '-' : t[i] >= '0' && t[i] <= '9';
    sqlite3_result_int(context, form ? 1 : 0);
}

// What every connection of the program's own knows: the SWEDISH collation
// and iso_date.
int addProgramFunctions(sqlite3* db)
{
    int rc = sqlite3_create_collation_v2(db, "SWEDISH", SQLITE_UTF8, nullptr, swedishCollation, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "iso_date", 1,
                                        SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                        isoDateForm, nullptr, nullptr, nullptr);
    return rc;
}

std::string upperAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Whether a table name SQLite gives (of a row a statement changed) is the
// name kept in capitals, compared without making a string: the update hook
// asks it for every row written.
bool isTableNamed(const char* table, const std::string& upper)
{
    std::size_t i = 0;
    for (; table[i] != '\0'; ++i)
        if (i >= upper.size() || static_cast<char>(std::toupper(static_cast<unsigned char>(table[i]))) != upper[i])
            return false;
    return i == upper.size();
}

// The Jet file each in-memory connection holds what it read of, so that
// its failures name the file as a file of this program's format is named.
struct JetConnections {
    std::mutex lock;
    std::map<const sqlite3*, std::string> files;
};
JetConnections& jetConnections()
{
    static auto* c = new JetConnections;   // connections close as the program ends
    return *c;
}

// The file a connection is to, as the user is told of it; "" for none.
std::string fileOf(sqlite3* db)
{
    if (!db)
        return {};
    if (const char* name = sqlite3_db_filename(db, "main"); name && *name)
        return name;
    JetConnections& jet = jetConnections();
    std::lock_guard guard(jet.lock);
    auto it = jet.files.find(db);
    return it == jet.files.end() ? std::string() : it->second;
}

// A table the file lacks. An empty file (what a full disk or a copy cut
// short leaves in a data file's place) holds none of the program's tables:
// it is told as a damaged file, which a backup can replace. Any other file
// is named with the table it lacks.
[[noreturn]] void raiseMissingTable(const std::string& file, const std::string& table, const std::string& description)
{
    if (file.empty())
        throw RuntimeError(err::ObjectNotFound, description);
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec)
        throw RuntimeError(err::DatabaseOpen, description, damagedText(file));
    throw RuntimeError(err::ObjectNotFound, description, missingTableText(file, table));
}

// Maps a failed SQLite call to the run-time error the Jet engine raised for
// the same kind of failure.
[[noreturn]] void raiseFrom(sqlite3* db, int rc, const std::string& what)
{
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    std::string description = what.empty() ? msg : what + ": " + msg;
    // The file the user is told of, where the failure concerns the file.
    const std::string file = fileOf(db);
    switch (ext) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        throw RuntimeError(err::DuplicateValue, description);
    case SQLITE_CONSTRAINT_NOTNULL:
    case SQLITE_CONSTRAINT_CHECK:     // schemas use CHECK only for REQUIRED
        throw RuntimeError(err::RequiredField, description);
    default:
        break;
    }
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw RuntimeError(err::DatabaseOpen, description, file.empty() ? std::string() : damagedText(file));
    case SQLITE_FULL:
        throw RuntimeError(err::DiskFull, description);
    // On an open file, a journal that cannot be made beside it is a folder
    // that cannot be written.
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        throw RuntimeError(err::PermissionDenied, description);
    case SQLITE_IOERR:
        // A write the disk refused (a file made unchangeable, a failing
        // disk) is told as one, and a read as one, naming the file.
        if (file.empty())
            throw RuntimeError(err::DeviceIO, description);
        switch (ext) {
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_FSYNC:
        case SQLITE_IOERR_DIR_FSYNC:
        case SQLITE_IOERR_TRUNCATE:
        case SQLITE_IOERR_DELETE:
            throw RuntimeError(err::DeviceIO, description, cannotWriteText(file));
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ:
            throw RuntimeError(err::DeviceIO, description, cannotReadText(file));
        default:
            throw RuntimeError(err::DeviceIO, description);
        }
    case SQLITE_BUSY:
        throw RuntimeError(err::Locked, description);
    default:
        break;
    }
    if (constexpr std::string_view noTable = "no such table: "; msg.rfind(noTable, 0) == 0) {
        std::string table = msg.substr(noTable.size());
        if (table.rfind("main.", 0) == 0)
            table.erase(0, 5);
        raiseMissingTable(file, table, description);
    }
    if (msg.rfind("no such table", 0) == 0 || msg.rfind("no such column", 0) == 0)
        throw RuntimeError(err::ObjectNotFound, description);
    throw RuntimeError(err::Database, description);
}

void bindAll(sqlite3* db, sqlite3_stmt* st, const std::vector<Value>& params)
{
    int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
        throw RuntimeError(err::Database, "Wrong number of parameters: " + std::to_string(params.size()) +
                                              " given, " + std::to_string(expected) + " expected");
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(v))
            rc = sqlite3_bind_null(st, i + 1);
        else if (auto n = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(st, i + 1, *n);
        else if (auto d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(st, i + 1, *d);
        else if (auto s = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text(st, i + 1, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else {
            const Blob& b = std::get<Blob>(v);
            rc = sqlite3_bind_blob(st, i + 1, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            raiseFrom(db, rc, "bind");
    }
}

Value columnValue(sqlite3_stmt* st, int col)
{
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, col);
    case SQLITE_TEXT: {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
    }
    case SQLITE_BLOB: {
        auto p = static_cast<const unsigned char*>(sqlite3_column_blob(st, col));
        return Blob(p, p + sqlite3_column_bytes(st, col));
    }
    default:
        return std::monostate{};
    }
}

// The Jet meaning of a declared column type (data/schema/README.md).
FieldInfo meaningOf(const std::string& name, const std::string& declared, bool primaryKey)
{
    FieldInfo f;
    f.name = name;
    std::string up = upperAscii(declared);
    std::vector<std::string> words;
    std::string word;
    int size = -1;
    for (std::size_t i = 0; i <= up.size(); ++i) {
        char c = i < up.size() ? up[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
            continue;
        }
        if (!word.empty()) {
            bool digits = std::isdigit(static_cast<unsigned char>(word[0])) != 0;
            if (digits && size < 0)
                size = std::stoi(word);
            else if (!digits)
                words.push_back(word);
            word.clear();
        }
    }
    auto has = [&](std::initializer_list<const char*> names) {
        for (const auto& w : words)
            for (const char* n : names)
                if (w == n)
                    return true;
        return false;
    };
    f.required = has({"REQUIRED"});
    if (primaryKey && has({"INTEGER"}))
        f.type = FieldType::Counter;
    else if (has({"MEMO", "LONGTEXT"}))
        f.type = FieldType::Memo;
    else if (has({"DATE", "DATETIME"}))
        f.type = FieldType::Date;
    else if (has({"TEXT", "CHAR", "VARCHAR"}))
        f.type = FieldType::Text;
    else if (has({"BIGINT", "LONGLONG"}))
        f.type = FieldType::BigInt;
    else if (has({"LONG"}))
        f.type = FieldType::Long;
    else if (has({"INTEGER", "INT", "SHORT"}))
        f.type = FieldType::Integer;
    else if (has({"BYTE"}))
        f.type = FieldType::Byte;
    else if (has({"DOUBLE", "FLOAT", "REAL"}))
        f.type = FieldType::Double;
    else if (has({"SINGLE"}))
        f.type = FieldType::Single;
    else if (has({"CURRENCY", "MONEY"}))
        f.type = FieldType::Currency;
    else if (has({"BOOLEAN", "BIT", "YESNO"}))
        f.type = FieldType::Boolean;
    else if (has({"BINARY", "BLOB", "LONGBINARY"}))
        f.type = FieldType::Binary;
    if (f.type == FieldType::Text)
        f.size = size > 0 ? size : 255;
    else if (f.type == FieldType::Memo)
        f.size = 65535;
    else
        f.size = 0;
    return f;
}

// The same for a field: a file declares its columns with a few types,
// each worked out once.
FieldInfo fieldFromDeclaration(const std::string& name, const std::string& declared, bool primaryKey)
{
    static std::mutex lock;
    static std::map<std::pair<std::string, bool>, FieldInfo> meanings;
    std::lock_guard guard(lock);
    if (meanings.size() > 4096)      // more than files declare
        meanings.clear();
    auto [it, added] = meanings.try_emplace({declared, primaryKey});
    if (added)
        it->second = meaningOf({}, declared, primaryKey);
    FieldInfo f = it->second;
    f.name = name;
    return f;
}

// The registry: one Database per file in the process.
struct Registry {
    std::mutex lock;
    std::map<fs::path, std::shared_ptr<Database>> open;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The registry's name of a file: its path with the links followed. Kept
// for a path while the path names the same file, which one look tells;
// following the links looks at every folder of the path.
fs::path keyOf(const fs::path& file)
{
    struct Known {
        fs::path key;
        dev_t device;
        ino_t inode;
    };
    static std::mutex lock;
    static std::map<std::string, Known> known;
    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists) {
        std::lock_guard guard(lock);
        auto it = known.find(file.string());
        if (it != known.end() && it->second.device == st.st_dev && it->second.inode == st.st_ino)
            return it->second.key;
    }
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(file), ec);
    if (ec)
        return fs::absolute(file).lexically_normal();
    if (exists) {
        std::lock_guard guard(lock);
        known[file.string()] = Known{p, st.st_dev, st.st_ino};
    }
    return p;
}

} // namespace

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string openFailureText(int sqliteResult, const std::string& file)
{
    const int primary = sqliteResult & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? damagedText(file) : cannotOpenText(file);
}

bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

std::string sqlIdentifier(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

namespace {

// A whole number's digits written into scratch, which keeps its buffer: a
// bound window shows a record's numbers this way on every move.
std::string_view wholeText(std::int64_t n, std::string& scratch)
{
    constexpr std::size_t kDigits = 24;
    if (scratch.size() < kDigits)
        scratch.resize(kDigits);
    const char* end = std::to_chars(scratch.data(), scratch.data() + kDigits, n).ptr;
    return {scratch.data(), static_cast<std::size_t>(end - scratch.data())};
}

std::string numberText(double d)
{
    // A whole number below the runtime's fifteen digits shows its digits
    // (the quick way, as every row of a list or walk shows its numbers).
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<std::int64_t>(d));
    return rt::cstr(d);
}

std::string amountText(double d)
{
    // An amount that is a whole number of ten-thousandths (below 2^52 of
    // them, where the product is exact to half a unit) is that many: the
    // quick way to the same money value.
    double units = d * 10000;
    if (units == std::trunc(units) && std::fabs(units) < 4503599627370496.0)
        return rt::cstr(rt::Currency::fromRaw(static_cast<std::int64_t>(units)));
    return rt::cstr(rt::Currency::fromDouble(d));
}

} // namespace

std::string displayText(const Value& v)
{
    if (auto n = std::get_if<std::int64_t>(&v))
        return std::to_string(*n);
    if (auto d = std::get_if<double>(&v))
        return numberText(*d);
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    return {};
}

std::string displayText(const Value& v, const FieldInfo& field)
{
    if (field.type == FieldType::Currency) {
        if (auto d = std::get_if<double>(&v))
            return amountText(*d);
    }
    return displayText(v);
}

bool FieldInfo::isNumeric() const
{
    switch (type) {
    case FieldType::Long:
    case FieldType::BigInt:
    case FieldType::Integer:
    case FieldType::Byte:
    case FieldType::Double:
    case FieldType::Single:
    case FieldType::Currency:
    case FieldType::Boolean:
    case FieldType::Counter:
        return true;
    default:
        return false;
    }
}

bool FieldInfo::isText() const
{
    return type == FieldType::Text || type == FieldType::Memo || type == FieldType::Date;
}

// Prepared statements are kept per SQL text (recordsets run the same few
// statements on every move); the schema of each table is read once.
struct Database::Cache {
    struct Table {
        std::string name;                 // as stored
        std::vector<FieldInfo> fields;
        bool loaded = false;
    };
    std::map<std::string, sqlite3_stmt*> statements;
    // Table names as stored, by upper-case name, as found on this connection.
    std::map<std::string, std::string> tableNames;
    // Keyed by upper-case name; entries are never erased, so references
    // handed out by fields() stay valid across close() and reopen.
    std::map<std::string, std::unique_ptr<Table>> tables;
    // The reads together begun on the connection, and the declaration of
    // the table whose name was last looked up in the schema, with the
    // read it belongs to: good for as long as that read lasts.
    std::uint64_t readsTogether = 0;
    struct Declaration {
        std::string table;
        std::string sql;
        std::uint64_t read = 0;
    } lastDeclaration;
};

namespace {

// Resets a cached statement however its use ends.
struct StatementUse {
    sqlite3_stmt* st;
    ~StatementUse()
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

} // namespace

namespace {

// How often changeCount looks for other connections' writes: asking the
// file takes its lock, which costs as much as reading a record.
constexpr std::int64_t kLookInterval = std::chrono::nanoseconds(std::chrono::milliseconds(1)).count();

// Nanoseconds on a monotonic clock; a coarse one (a few milliseconds'
// steps) where the system has it, as it is read on every move.
std::int64_t monotonicNow()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec t{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
#endif
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

// ------------------------------------------------------------ waiting for another program

namespace {

BusyTimes& busyTimes()
{
    static BusyTimes times;
    return times;
}

// The program's own wait: the hourglass and the question in the
// application in force; without one, half a minute. A "Nej" gives up what
// the user action it was asked in does with the file: every later wait of
// that action for the file gives up at once, unasked, and step() refuses
// its later writes to the file.
class ProgramBusyWait : public BusyWait {
public:
    void started(const fs::path&) override
    {
        if (auto* app = forms::Application::currentOrNull()) {
            pointerBefore_ = app->screen().mousePointer;
            app->setMousePointer(forms::kPointerHourglass);
        }
        asked_ = 0;
    }
    bool keepWaiting(const fs::path& file) override
    {
        auto* app = forms::Application::currentOrNull();
        if (!app) {
            const auto waited = busyTimes().askAfter * ++asked_;
            return waited < std::chrono::seconds(30);
        }
        if (givenUp(file))
            return false;
        const std::string prompt = "Filen " + file.filename().string() +
                                   " används just nu av ett annat program.\n\nVill du vänta tills filen är ledig? "
                                   "Svarar du Nej avbryts det du höll på med, och ingenting av det ändras.";
        if (app->msgBox(prompt, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2) == forms::mb::Yes)
            return true;
        givenUp_ = {app, app->actionUnderWay(), file};
        return false;
    }
    bool givenUp(const fs::path& file) override
    {
        const auto* app = forms::Application::currentOrNull();
        return app && app == givenUp_.app && givenUp_.action != 0 && app->actionUnderWay() == givenUp_.action &&
               file == givenUp_.file;
    }
    void ended() override
    {
        if (auto* app = forms::Application::currentOrNull())
            app->setMousePointer(pointerBefore_);
    }

private:
    int pointerBefore_ = forms::kPointerDefault;
    int asked_ = 0;
    struct {
        const forms::Application* app = nullptr;
        std::uint64_t action = 0;
        fs::path file;
    } givenUp_;   // the action a "Nej" gave up, and the file asked for
};

std::shared_ptr<BusyWait>& busyWaitInForce()
{
    static std::shared_ptr<BusyWait> wait;
    return wait;
}

} // namespace

BusyWait& busyWait()
{
    static ProgramBusyWait program;
    if (auto& set = busyWaitInForce())
        return *set;
    return program;
}

void setBusyWait(std::shared_ptr<BusyWait> wait) { busyWaitInForce() = std::move(wait); }

void setBusyTimes(BusyTimes times) { busyTimes() = times; }

BusyTimes busyTimesSet() { return busyTimes(); }

// Called by SQLite while a lock another program holds keeps a statement
// waiting: short sleeps, the wait shown after a moment, and after a few
// seconds 0, so that the statement returns SQLITE_BUSY and step() asks.
int Database::busyHandler(void* self, int count)
{
    auto* d = static_cast<Database*>(self);
    const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (count == 0)
        d->waiting_.roundStart = now;
    const auto waited = std::chrono::nanoseconds(now - d->waiting_.roundStart);
    if (!d->waiting_.shown && waited >= busyTimes().showAfter) {
        d->waiting_.shown = true;
        busyWait().started(d->path_);
    }
    if (waited >= busyTimes().askAfter)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 10 ? 2 : 10));
    return 1;
}

int Database::step(sqlite3_stmt* st, bool rowsBefore)
{
    if (!rowsBefore && !sqlite3_stmt_readonly(st) && busyWait().givenUp(path_))
        throw RuntimeError(err::Locked, "Given up waiting for " + path_.string(),
                           "Filen " + path_.filename().string() + " används av ett annat program.");
    for (;;) {
        const int rc = sqlite3_step(st);
        if ((rc & 0xff) != SQLITE_BUSY || rowsBefore) {
            if (waiting_.shown) {
                waiting_.shown = false;
                busyWait().ended();
            }
            return rc;
        }
        sqlite3_reset(st);
        waitOnOrGiveUp();
    }
}

void Database::waitOnOrGiveUp()
{
    if (!waiting_.shown) {
        waiting_.shown = true;
        busyWait().started(path_);
    }
    if (!busyWait().keepWaiting(path_)) {
        waiting_.shown = false;
        busyWait().ended();
        throw RuntimeError(err::Locked, "Locked by another program: " + path_.string(),
                           "Filen " + path_.filename().string() + " används av ett annat program.");
    }
}

int Database::readOpening(sqlite3* db, std::int64_t& othersVersion)
{
    // Reading the schema tells a database from any other file; the same
    // read tells how far other connections' writes have come. A file
    // another program holds keeps this first reading waiting as it keeps
    // any statement: the user is asked whether to wait on.
    for (;;) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(
            db, "SELECT (SELECT count(*) FROM sqlite_master), (SELECT data_version FROM pragma_data_version)", -1, &st,
            nullptr);
        try {
            if (rc == SQLITE_OK) {
                rc = step(st, false);
                if (rc == SQLITE_ROW) {
                    othersVersion = sqlite3_column_int64(st, 1);
                    rc = SQLITE_OK;
                }
            }
        } catch (...) {
            sqlite3_finalize(st);
            throw;
        }
        sqlite3_finalize(st);
        if ((rc & 0xff) != SQLITE_BUSY)
            return rc;
        // The schema could not be read before the statement was made.
        waitOnOrGiveUp();
    }
}

// ------------------------------------------------------------ the connection

// The preupdate hook of every connection of the program's own files.
struct HeldRowsHook {
    static void call(void* self, sqlite3*, int op, const char* database, const char* table, sqlite3_int64 rowid,
                     sqlite3_int64 newRowid)
    {
        auto* d = static_cast<Database*>(self);
        if (!d->held_.empty() && std::strcmp(database, "main") == 0)
            d->heldRowWritten(op, table, rowid, newRowid);
    }
};


Database::Database(fs::path path) : path_(std::move(path)), cache_(std::make_unique<Cache>()) {}

Database::~Database() { close(); }

FileKind fileKind(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Neither;
    struct stat st {};
    unsigned char header[0x18] = {};
    ssize_t got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        got = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    // An empty file is an empty database, as SQLite takes it (a file built
    // from a script without tables stays empty).
    if ((got >= 16 && std::memcmp(header, "SQLite format 3", 16) == 0) || (got == 0 && st.st_size == 0 &&
                                                                            S_ISREG(st.st_mode)))
        return FileKind::Sqlite;
    // A Jet file's first page starts with its type (0) and names the engine;
    // the version follows: 0 for Jet 3, 1 for Jet 4.
    if (got == static_cast<ssize_t>(sizeof header) && header[0] == 0 && header[1] == 1 &&
        std::memcmp(header + 4, "Standard Jet DB", 16) == 0 && header[0x14] <= 1)
        return FileKind::Jet;
    return FileKind::Neither;
}

namespace {

// Size and time of the last change, to tell a Jet file that was replaced
// or written since it was read.
std::pair<std::int64_t, std::int64_t> fileStamp(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {-1, 0};
    return {static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

void Database::refuseWrite() const
{
    throw RuntimeError(err::ReadOnlyDatabase, "Cannot update. Database '" + path_.string() + "' is read-only.",
                       "Filen " + path_.string() + " är en äldre versions databas och kan bara läsas, inte ändras.");
}

const UnreadableField* Database::unreadableField(const std::string& table, const std::string& field) const
{
    for (const auto& u : unreadable_)
        if (sameName(u.table, table) && sameName(u.field, field))
            return &u;
    return nullptr;
}

std::string Database::unreadableText(const UnreadableField& u) const
{
    return "Fältet " + u.field + " i tabellen " + u.table + " i filen " + path_.string() + " är av typen " + u.kind +
           ", som programmet inte kan läsa.";
}

std::vector<std::string> Database::tables()
{
    std::vector<std::string> out;
    for (const auto& row :
         query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
               "ORDER BY rowid"))
        out.push_back(std::get<std::string>(row[0]));
    return out;
}

bool Database::jetFileChanged() const
{
    return fileStamp(path_) != std::make_pair(jetSize_, jetModified_);
}

void Database::openJet()
{
    const auto stamp = fileStamp(path_);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = addProgramFunctions(db);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw RuntimeError(err::Database, "Cannot hold the Jet file " + path_.string() + ": " + msg);
    }
    std::vector<UnreadableField> unreadable;
    std::vector<jet::TableFields> tables;
    try {
        jet::loadInto(db, path_, tables, unreadable);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    // The fields are known from the file, sizes and all.
    for (auto& table : tables) {
        auto& slot = cache_->tables[upperAscii(table.name)];
        if (!slot)
            slot = std::make_unique<Cache::Table>();
        slot->name = table.name;
        slot->fields = std::move(table.fields);
        slot->loaded = true;
    }
    // What was read stays as it was read.
    sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    {
        JetConnections& jet = jetConnections();
        std::lock_guard guard(jet.lock);
        jet.files[db] = path_.string();
    }
    db_ = db;
    unreadable_ = std::move(unreadable);
    jetSize_ = stamp.first;
    jetModified_ = stamp.second;
}

void Database::ensureOpen()
{
    if (db_)
        return;
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec))
        throw RuntimeError(err::DatabaseOpen, "Could not find file '" + path_.string() + "'",
                           cannotOpenText(path_.string()));
    const FileKind kind = fileKind(path_);
    if (kind == FileKind::Neither)
        throw RuntimeError(err::DatabaseOpen, "Not a database: '" + path_.string() + "'", notADatabaseText(path_.string()));
    if (kind == FileKind::Jet) {
        openJet();
        kind_ = FileKind::Jet;
        for (const auto& function : functions_)
            registerFunction(*function);
        ++generation_;
        ++changeCount_;
        ownChanges_ = sqlite3_total_changes64(db_);
        othersVersion_ = othersVersionNow();
        lastLook_ = monotonicNow();
        return;
    }
    kind_ = FileKind::Sqlite;
    unreadable_.clear();
    sqlite3* db = nullptr;
    // The program uses each connection from one thread only, so SQLite need
    // not lock the connection around every call.
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = addProgramFunctions(db);
    std::int64_t othersVersion = 0;
    if (rc == SQLITE_OK) {
        sqlite3_busy_handler(db, &Database::busyHandler, this);
        try {
            rc = readOpening(db, othersVersion);
        } catch (...) {
            sqlite3_close_v2(db);
            throw;
        }
    }
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw RuntimeError(err::DatabaseOpen, "Cannot open database '" + path_.string() + "': " + msg,
                           openFailureText(rc, path_.string()));
    }
    db_ = db;
    for (const auto& function : functions_)
        registerFunction(*function);
    sqlite3_update_hook(
        db_,
        [](void* self, int op, const char*, const char* table, sqlite3_int64 rowid) {
            auto* d = static_cast<Database*>(self);
            ++d->rowsTold_;
            if (op == SQLITE_INSERT || op == SQLITE_DELETE)
                d->tellWatchers(op == SQLITE_INSERT, table, rowid);
        },
        this);
    // Every row this connection writes, before it is written.
    sqlite3_preupdate_hook(db_, &HeldRowsHook::call, this);
    ++generation_;
    ++changeCount_;
    ownChanges_ = sqlite3_total_changes64(db_);
    othersVersion_ = othersVersion;
    lastLook_ = monotonicNow();
    lastReplacementLook_ = lastLook_;
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        fileId_[0] = static_cast<std::uint64_t>(st.st_dev);
        fileId_[1] = static_cast<std::uint64_t>(st.st_ino);
    }
}

bool Database::replaced()
{
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0)
        return false;     // gone: the connection keeps what it has
    return static_cast<std::uint64_t>(st.st_dev) != fileId_[0] || static_cast<std::uint64_t>(st.st_ino) != fileId_[1];
}

void Database::lookForReplacement(bool now)
{
    if (!db_ || kind_ != FileKind::Sqlite || !sqlite3_get_autocommit(db_))
        return;
    const std::int64_t time = monotonicNow();
    if (!now && time - lastReplacementLook_ < kLookInterval)
        return;
    lastReplacementLook_ = time;
    // Opened while the disk could not be written, the connection can only
    // read; once the file can be written again it is opened anew.
    const bool readOnlyHere = sqlite3_db_readonly(db_, "main") == 1 && ::access(path_.c_str(), W_OK) == 0;
    if (!readOnlyHere && !replaced())
        return;
    close();
    ensureOpen();
}



sqlite3* Database::handle()
{
    ensureOpen();
    return db_;
}


std::int64_t Database::othersVersionNow()
{
    auto rows = query("PRAGMA data_version");
    return rows.empty() ? 0 : std::get<std::int64_t>(rows.front().front());
}

std::uint64_t Database::changeCount(bool lookOutside)
{
    ensureOpen();
    std::int64_t own = sqlite3_total_changes64(db_);
    if (own != ownChanges_) {
        ownChanges_ = own;
        ++changeCount_;
    }
    if (lookOutside) {
        std::int64_t now = monotonicNow();
        if (now - lastLook_ >= kLookInterval) {
            lastLook_ = now;
            lookForReplacement(true);
            std::int64_t others = othersVersionNow();
            if (others != othersVersion_) {
                othersVersion_ = others;
                ++changeCount_;
            }
        }
    }
    return changeCount_;
}

std::uint64_t Database::changeCountNow()
{
    ensureOpen();
    lastLook_ = monotonicNow() - kLookInterval;
    return changeCount(true);
}

void Database::rolledBack(bool, std::size_t undoneFrom)
{
    ++changeCount_;
    undoTo(undoneFrom);
    if (db_ && sqlite3_get_autocommit(db_))
        undo_.clear();
    for (const auto& [table, watcher] : std::vector(watchers_))
        watcher->rowsUntold();
}

void Database::watchRows(const std::string& table, RowWatcher* watcher)
{
    unwatchRows(watcher);
    watchers_.emplace_back(upperAscii(table), watcher);
}

void Database::unwatchRows(RowWatcher* watcher)
{
    std::erase_if(watchers_, [&](const auto& w) { return w.second == watcher; });
}

bool Database::inTransaction() { return !sqlite3_get_autocommit(handle()); }

void Database::holdRecord(HeldRecord* record)
{
    if (std::find(held_.begin(), held_.end(), record) == held_.end())
        held_.push_back(record);
}

void Database::releaseRecord(HeldRecord* record)
{
    std::erase(held_, record);
    for (UndoEntry& e : undo_)
        if (e.record == record)
            e.record = nullptr;
}

void Database::readHeldAnew(HeldRecord* record, std::int64_t rowid)
{
    // Only a record with writes that may still be undone needs to know where
    // its read anew stands among them.
    if (std::any_of(undo_.begin(), undo_.end(), [&](const UndoEntry& e) { return e.record == record; }))
        undo_.push_back({record, record->rowid, record->own, std::nullopt, true});
    record->rowid = rowid;
    record->own = {};
}

namespace {

// The fields in which two states of a row differ, every field where one of
// them is no row.
void addDifferences(std::vector<std::size_t>& into, const std::optional<std::vector<Value>>& a,
                    const std::optional<std::vector<Value>>& b)
{
    if (!a && !b)
        return;
    const std::size_t n = std::max(a ? a->size() : 0, b ? b->size() : 0);
    for (std::size_t i = 0; i < n; ++i) {
        const bool same = a && b && i < a->size() && i < b->size() && (*a)[i] == (*b)[i];
        if (!same && std::find(into.begin(), into.end(), i) == into.end())
            into.push_back(i);
    }
}

} // namespace

void Database::heldRowWritten(int op, const char* table, std::int64_t rowid, std::int64_t newRowid)
{
    // The row before and after the write, read once for all its holders.
    bool imaged = false;
    std::optional<std::vector<Value>> before, after;
    auto image = [&](int (*read)(sqlite3*, int, sqlite3_value**)) {
        std::vector<Value> row;
        const int n = sqlite3_preupdate_count(db_);
        row.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            sqlite3_value* v = nullptr;
            row.push_back(read(db_, i, &v) == SQLITE_OK && v ? valueOf(v) : Value{});
        }
        return row;
    };
    for (HeldRecord* record : held_) {
        // What the write does to the row this record holds: an update that
        // gives the row another id takes it from one id to the other.
        const bool from = op != SQLITE_INSERT && record->rowid == rowid;
        const bool to = op != SQLITE_DELETE && record->rowid == newRowid;
        if ((!from && !to) || !isTableNamed(table, record->table))
            continue;
        if (!imaged) {
            imaged = true;
            if (op != SQLITE_INSERT)
                before = image(sqlite3_preupdate_old);
            if (op != SQLITE_DELETE)
                after = image(sqlite3_preupdate_new);
        }
        ownWrite(*record, from ? before : std::nullopt, to ? after : std::nullopt);
    }
}

void Database::ownWrite(HeldRecord& record, const std::optional<std::vector<Value>>& found,
                        const std::optional<std::vector<Value>>& left)
{
    undo_.push_back({&record, record.rowid, record.own, found, false});
    HeldRecord::OwnWrites& own = record.own;
    if (!own.any) {
        own.any = true;
        own.found = found;
    } else {
        addDifferences(own.changedBetween, own.left, found);
    }
    own.left = left;
}

void Database::undoTo(std::size_t mark)
{
    if (mark >= undo_.size())
        return;
    // Latest first, each record's own writes put back as they were before
    // the earliest write undone. A record read anew among them keeps what it
    // read: where its row had been written here before, the row is now what
    // the earliest of those writes found, and that is its own write since
    // the read.
    struct Renewed {
        HeldRecord* record;
        std::optional<std::vector<Value>> asRead;       // the row when it was read anew
        std::optional<std::optional<std::vector<Value>>> nowStored;
        bool collecting = true;
    };
    std::vector<Renewed> renewed;
    for (std::size_t i = undo_.size(); i-- > mark;) {
        UndoEntry& e = undo_[i];
        if (!e.record)
            continue;
        auto r = std::find_if(renewed.begin(), renewed.end(), [&](const Renewed& n) { return n.record == e.record; });
        if (e.readAnew) {
            if (r == renewed.end()) {
                // Its own writes before the read anew were of its row as read.
                const bool sameRow = e.rowid == e.record->rowid && e.before.any;
                renewed.push_back({e.record, sameRow ? e.before.left : std::nullopt, std::nullopt, sameRow});
            } else {
                r->collecting = false;
            }
            continue;
        }
        if (r == renewed.end())
            e.record->own = e.before;
        else if (r->collecting && e.rowid == e.record->rowid)
            r->nowStored = e.found;
    }
    for (Renewed& n : renewed) {
        if (!n.nowStored)
            continue;
        n.record->own = {};
        n.record->own.any = true;
        n.record->own.found = std::move(n.asRead);
        n.record->own.left = std::move(*n.nowStored);
    }
    undo_.resize(mark);
}

void Database::statementEnded(std::size_t mark, bool failed)
{
    if (!db_) {
        undoTo(0);
        return;
    }
    const bool committed = sqlite3_get_autocommit(db_) != 0;
    // A statement that failed wrote nothing; one whose failure took the
    // transaction with it (a full disk) undid the transaction's writes too.
    if (failed)
        undoTo(committed ? 0 : mark);
    if (committed)
        undo_.clear();
}

struct Database::StatementUndo {
    Database& db;
    std::size_t mark;
    bool ended = false;
    explicit StatementUndo(Database& d) : db(d), mark(d.undo_.size()) {}
    ~StatementUndo() { db.statementEnded(mark, !ended); }
    StatementUndo(const StatementUndo&) = delete;
    StatementUndo& operator=(const StatementUndo&) = delete;
};

void Database::tellWatchers(bool added, const char* table, std::int64_t rowid)
{
    for (const auto& [watched, watcher] : watchers_) {
        if (!isTableNamed(table, watched))
            continue;
        if (added)
            watcher->rowAdded(rowid);
        else
            watcher->rowDeleted(rowid);
    }
}

void Database::close()
{
    if (!db_)
        return;
    // A transaction still open is undone with the connection.
    undoTo(0);
    readingTogether_ = false;
    for (auto& [sql, st] : cache_->statements)
        sqlite3_finalize(st);
    cache_->statements.clear();
    cache_->tableNames.clear();
    cache_->lastDeclaration = {};
    for (auto& [key, table] : cache_->tables)
        table->loaded = false;
    {
        JetConnections& jet = jetConnections();
        std::lock_guard guard(jet.lock);
        jet.files.erase(db_);
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

namespace {

sqlite3_stmt* prepareCached(sqlite3* db, std::map<std::string, sqlite3_stmt*>& cache, const std::string& sql)
{
    auto it = cache.find(sql);
    if (it != cache.end())
        return it->second;
    if (cache.size() >= 256) {       // statements of one-off SQL texts
        for (auto& [text, st] : cache)
            sqlite3_finalize(st);
        cache.clear();
    }
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    // Made without the preupdate hook, which SQLite asks for only as the
    // statement runs, apart from one thing: with the hook set as it is made,
    // a DELETE without WHERE deletes row by row instead of emptying its
    // table at once.
    void* const hooked = sqlite3_preupdate_hook(db, nullptr, nullptr);
    int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, &tail);
    if (hooked)
        sqlite3_preupdate_hook(db, &HeldRowsHook::call, hooked);
    if (rc != SQLITE_OK)
        raiseFrom(db, rc, "");
    if (!st)
        throw RuntimeError(err::Database, "Empty statement");
    while (tail && *tail && std::isspace(static_cast<unsigned char>(*tail)))
        ++tail;
    if (tail && *tail && *tail != ';') {
        sqlite3_finalize(st);
        throw RuntimeError(err::Database, "Only one statement at a time: " + sql);
    }
    cache.emplace(sql, st);
    return st;
}

} // namespace

Database::ReadTogether::ReadTogether(Database& db) : db_(db)
{
    sqlite3* handle = db.handle();
    if (db.kind_ != FileKind::Sqlite || db.readingTogether_ || !sqlite3_get_autocommit(handle))
        return;
    // A deferred transaction takes no lock until its first read.
    if (db.runKept("BEGIN") == SQLITE_DONE) {
        db.readingTogether_ = began_ = true;
        ++db.cache_->readsTogether;
    }
}

Database::ReadTogether::~ReadTogether()
{
    if (began_)
        db_.endReadTogether();
}

void Database::endReadTogether()
{
    if (!readingTogether_)
        return;
    readingTogether_ = false;
    // Nothing was written: the end only lets the lock go.
    if (db_ && !sqlite3_get_autocommit(db_) && runKept("COMMIT") != SQLITE_DONE)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// A statement of the connection's own, prepared once.
int Database::runKept(const char* sql)
{
    sqlite3_stmt* st = prepareCached(db_, cache_->statements, sql);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc;
}

void Database::execute(const std::string& sql, const std::vector<Value>& params)
{
    endReadTogether();
    // Another program put another file in this one's place since the last
    // look: the write goes to the file now there. A stat costs little
    // beside a write. A connection that could only read is opened again.
    lookForReplacement(true);
    // A DELETE without WHERE empties its table at once, telling no hook of
    // its rows: the held rows are looked at before and after it.
    std::vector<std::pair<HeldRecord*, std::vector<Value>>> heldBefore;
    if (!held_.empty() && emptiesATable(sql))
        heldBefore = heldRows();
    if (!executeOnce(sql, params, false)) {
        close();
        executeOnce(sql, params, true);
    }
    if (!heldBefore.empty())
        heldRowsEmptied(heldBefore);
}

bool Database::emptiesATable(const std::string& sql)
{
    const std::string upper = upperAscii(sql);
    const std::size_t first = upper.find_first_not_of(" \t\r\n");
    return first != std::string::npos && upper.compare(first, 6, "DELETE") == 0 &&
           upper.find("WHERE") == std::string::npos;
}

std::vector<std::pair<Database::HeldRecord*, std::vector<Value>>> Database::heldRows()
{
    std::vector<std::pair<HeldRecord*, std::vector<Value>>> rows;
    for (HeldRecord* record : held_) {
        try {
            auto found = query("SELECT * FROM " + sqlIdentifier(record->table) + " WHERE rowid = ?", {record->rowid});
            if (!found.empty())
                rows.emplace_back(record, std::move(found.front()));
        } catch (const RuntimeError&) {
            // Its table is gone: no row of it to lose.
        }
    }
    return rows;
}

void Database::heldRowsEmptied(const std::vector<std::pair<HeldRecord*, std::vector<Value>>>& before)
{
    for (const auto& [record, row] : before) {
        // Released meanwhile, or its deletion told already.
        if (std::find(held_.begin(), held_.end(), record) == held_.end() || (record->own.any && !record->own.left))
            continue;
        bool there = true;
        try {
            there = !query("SELECT 1 FROM " + sqlIdentifier(record->table) + " WHERE rowid = ?", {record->rowid}).empty();
        } catch (const RuntimeError&) {
            there = false;   // the table went with its rows
        }
        if (!there)
            ownWrite(*record, row, std::nullopt);
    }
}

bool Database::executeOnce(const std::string& sql, const std::vector<Value>& params, bool retried)
{
    sqlite3* db = handle();
    sqlite3_stmt* st = prepareCached(db, cache_->statements, sql);
    if (kind_ == FileKind::Jet && !sqlite3_stmt_readonly(st))
        refuseWrite();
    StatementUse use{st};
    bindAll(db, st, params);
    StatementUndo undo(*this);
    functionFailure_ = nullptr;
    const std::int64_t changedBefore = sqlite3_total_changes64(db);
    const std::uint64_t toldBefore = rowsTold_;
    int rc;
    bool rows = false;
    while ((rc = step(st, rows)) == SQLITE_ROW)
        rows = true;
    // Opened while the disk could not be written, the connection can only
    // read: opened again, it writes once the disk can take it.
    if (rc != SQLITE_DONE && (rc & 0xff) == SQLITE_READONLY && sqlite3_get_autocommit(db) &&
        ((sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED && replaced()) ||
         (!retried && sqlite3_db_readonly(db, "main") == 1)))
        return false;
    // A table emptied at once (DELETE without WHERE) changes rows without
    // telling of them.
    // (The held rows it took are told by execute().)
    if (!watchers_.empty() &&
        static_cast<std::uint64_t>(sqlite3_total_changes64(db) - changedBefore) > rowsTold_ - toldBefore) {
        for (const auto& [table, watcher] : std::vector(watchers_))
            watcher->rowsUntold();
    }
    undo.ended = rc == SQLITE_DONE;
    if (rc != SQLITE_DONE) {
        // A function of the program stopped the statement: what it raised.
        if (auto failure = std::exchange(functionFailure_, nullptr))
            std::rethrow_exception(failure);
        raiseFrom(db, rc, "");
    }
    return true;
}

// ---------------------------------------------------------------- functions

struct Database::DefinedFunction {
    Database* owner;
    std::string name;
    int arguments;
    Function function;
    std::vector<Value> values;       // the arguments of the call under way
};

Value valueOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return std::string(p, static_cast<std::size_t>(sqlite3_value_bytes(v)));
    }
    case SQLITE_BLOB: {
        auto p = static_cast<const unsigned char*>(sqlite3_value_blob(v));
        return Blob(p, p + sqlite3_value_bytes(v));
    }
    default:
        return std::monostate{};
    }
}

void giveResult(sqlite3_context* context, const Value& v)
{
    if (auto n = std::get_if<std::int64_t>(&v))
        sqlite3_result_int64(context, *n);
    else if (auto d = std::get_if<double>(&v))
        sqlite3_result_double(context, *d);
    else if (auto s = std::get_if<std::string>(&v))
        sqlite3_result_text(context, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (auto b = std::get_if<Blob>(&v))
        sqlite3_result_blob(context, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(context);
}

void Database::registerFunction(DefinedFunction& function)
{
    const auto call = [](sqlite3_context* context, int count, sqlite3_value** args) {
        auto& f = *static_cast<DefinedFunction*>(sqlite3_user_data(context));
        try {
            f.values.clear();
            for (int i = 0; i < count; ++i)
                f.values.push_back(valueOf(args[i]));
            giveResult(context, f.function(f.values));
        } catch (...) {
            f.owner->functionFailure_ = std::current_exception();
            sqlite3_result_error(context, ("raised in " + f.name).c_str(), -1);
        }
    };
    // Only statements call it, never a view or trigger of the file.
    const int rc = sqlite3_create_function_v2(db_, function.name.c_str(), function.arguments,
                                              SQLITE_UTF8 | SQLITE_DIRECTONLY, &function, call, nullptr, nullptr,
                                              nullptr);
    if (rc != SQLITE_OK)
        raiseFrom(db_, rc, "define " + function.name);
}

void Database::dropFunction(const std::string& name)
{
    const auto it = std::find_if(functions_.begin(), functions_.end(), [&](const auto& f) { return f->name == name; });
    if (it == functions_.end())
        return;
    if (db_)
        sqlite3_create_function_v2(db_, name.c_str(), (*it)->arguments, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    functions_.erase(it);
}

Database::FunctionUse Database::defineFunction(const std::string& name, int arguments, Function function)
{
    dropFunction(name);
    functions_.push_back(std::make_unique<DefinedFunction>(DefinedFunction{this, name, arguments, std::move(function), {}}));
    try {
        if (db_)
            registerFunction(*functions_.back());
    } catch (...) {
        functions_.pop_back();
        throw;
    }
    return FunctionUse(*this, name);
}

Database::FunctionUse::~FunctionUse()
{
    if (db_)
        db_->dropFunction(name_);
}

std::vector<std::vector<Value>> Database::query(const std::string& sql, const std::vector<Value>& params,
                                                std::vector<std::string>* columnNames)
{
    sqlite3* db = handle();
    sqlite3_stmt* st = prepareCached(db, cache_->statements, sql);
    if (kind_ == FileKind::Jet && !sqlite3_stmt_readonly(st))
        refuseWrite();
    StatementUse use{st};
    bindAll(db, st, params);
    int columns = sqlite3_column_count(st);
    if (columnNames) {
        columnNames->clear();
        for (int c = 0; c < columns; ++c)
            columnNames->push_back(sqlite3_column_name(st, c));
    }
    std::vector<std::vector<Value>> rows;
    StatementUndo undo(*this);
    int rc;
    while ((rc = step(st, !rows.empty())) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(columnValue(st, c));
        rows.push_back(std::move(row));
    }
    undo.ended = rc == SQLITE_DONE;
    if (rc != SQLITE_DONE)
        raiseFrom(db, rc, "");
    return rows;
}

Rows Database::queryRows(const std::string& sql, const std::vector<Value>& params, std::size_t expectedRows)
{
    sqlite3* db = handle();
    sqlite3_stmt* st = prepareCached(db, cache_->statements, sql);
    if (kind_ == FileKind::Jet && !sqlite3_stmt_readonly(st))
        refuseWrite();
    StatementUse use{st};
    bindAll(db, st, params);
    int columns = sqlite3_column_count(st);
    Rows rows;
    rows.width_ = static_cast<std::size_t>(columns);
    rows.cells_.reserve(expectedRows * rows.width_);
    rows.buffer_.reserve(expectedRows * rows.width_ * 8);
    // Each column is read through its value object, one call less per
    // field: safe, as a connection is used from one thread only.
    StatementUndo undo(*this);
    int rc;
    while ((rc = step(st, !rows.cells_.empty())) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            sqlite3_value* v = sqlite3_column_value(st, c);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER: {
                Rows::Cell& cell = rows.cells_.emplace_back();
                cell.kind = Rows::Cell::Whole;
                cell.whole = sqlite3_value_int64(v);
                break;
            }
            case SQLITE_FLOAT: {
                Rows::Cell& cell = rows.cells_.emplace_back();
                cell.kind = Rows::Cell::Real;
                cell.real = sqlite3_value_double(v);
                break;
            }
            case SQLITE_TEXT: {
                const unsigned char* p = sqlite3_value_text(v);
                rows.appendText(Rows::Cell::Text, p, static_cast<std::size_t>(sqlite3_value_bytes(v)));
                break;
            }
            case SQLITE_BLOB: {
                const void* p = sqlite3_value_blob(v);
                rows.appendText(Rows::Cell::Bytes, p, static_cast<std::size_t>(sqlite3_value_bytes(v)));
                break;
            }
            default:
                rows.cells_.emplace_back();
                break;
            }
        }
    }
    undo.ended = rc == SQLITE_DONE;
    if (rc != SQLITE_DONE)
        raiseFrom(db, rc, "");
    return rows;
}

void Rows::appendText(Cell::Kind kind, const void* data, std::size_t size)
{
    Cell& cell = cells_.emplace_back();
    cell.kind = kind;
    cell.size = static_cast<std::uint32_t>(size);
    cell.at = buffer_.size();
    if (size)
        buffer_.append(static_cast<const char*>(data), size);
}

Value Rows::value(std::size_t row, std::size_t column) const
{
    const Cell& cell = cells_[row * width_ + column];
    switch (cell.kind) {
    case Cell::Whole:
        return cell.whole;
    case Cell::Real:
        return cell.real;
    case Cell::Text:
        return std::string(buffer_, cell.at, cell.size);
    case Cell::Bytes: {
        auto p = reinterpret_cast<const unsigned char*>(buffer_.data()) + cell.at;
        return Blob(p, p + cell.size);
    }
    default:
        return std::monostate{};
    }
}

std::string_view Rows::displayText(std::size_t row, std::size_t column, const FieldInfo& field,
                                   std::string& scratch) const
{
    const Cell& cell = cells_[row * width_ + column];
    switch (cell.kind) {
    case Cell::Text:
        return std::string_view(buffer_).substr(cell.at, cell.size);
    case Cell::Whole:
        return wholeText(cell.whole, scratch);
    case Cell::Real:
        if (field.type != FieldType::Currency && cell.real == std::trunc(cell.real) && std::fabs(cell.real) < 1e15)
            return wholeText(static_cast<std::int64_t>(cell.real), scratch);   // numberText's quick way
        scratch = field.type == FieldType::Currency ? amountText(cell.real) : numberText(cell.real);
        break;
    default:
        scratch = data::displayText(value(row, column), field);
        break;
    }
    return scratch;
}

ShownField Rows::shown(std::size_t row, std::size_t column, const FieldInfo& field, std::string& scratch) const
{
    // The numbers displayText writes as whole digits, of the number or of
    // its ten-thousandths.
    const Cell& cell = cells_[row * width_ + column];
    std::optional<double> number;
    if (cell.kind == Cell::Whole) {
        number = rt::cdblOfDigits(cell.whole);
    } else if (cell.kind == Cell::Real) {
        if (field.type != FieldType::Currency) {
            if (cell.real == std::trunc(cell.real) && std::fabs(cell.real) < 1e15)
                number = rt::cdblOfDigits(static_cast<std::int64_t>(cell.real));
        } else if (const double units = cell.real * 10000;
                   units == std::trunc(units) && std::fabs(units) < 4503599627370496.0) {
            number = rt::cdblOfCstr(rt::Currency::fromRaw(static_cast<std::int64_t>(units)));   // amountText's
        }
    }
    if (number)
        return {{}, number};
    return {displayText(row, column, field, scratch), std::nullopt};
}

std::int64_t Rows::wholeNumber(std::size_t row, std::size_t column) const
{
    const Cell& cell = cells_[row * width_ + column];
    return cell.kind == Cell::Whole ? cell.whole : 0;
}

void Rows::append(const std::vector<Value>& row)
{
    if (cells_.empty())
        width_ = row.size();
    for (const Value& v : row) {
        if (auto n = std::get_if<std::int64_t>(&v)) {
            Cell& cell = cells_.emplace_back();
            cell.kind = Cell::Whole;
            cell.whole = *n;
        } else if (auto d = std::get_if<double>(&v)) {
            Cell& cell = cells_.emplace_back();
            cell.kind = Cell::Real;
            cell.real = *d;
        } else if (auto t = std::get_if<std::string>(&v)) {
            appendText(Cell::Text, t->data(), t->size());
        } else if (auto b = std::get_if<Blob>(&v)) {
            appendText(Cell::Bytes, b->data(), b->size());
        } else {
            cells_.emplace_back();
        }
    }
}

void Rows::reverse()
{
    std::size_t n = size();
    for (std::size_t i = 0, j = n; i + 1 < j; ++i, --j)
        std::swap_ranges(cells_.begin() + static_cast<std::ptrdiff_t>(i * width_),
                         cells_.begin() + static_cast<std::ptrdiff_t>((i + 1) * width_),
                         cells_.begin() + static_cast<std::ptrdiff_t>((j - 1) * width_));
}

std::vector<std::int64_t> Database::wholeNumbers(const std::string& sql, const std::vector<Value>& params)
{
    sqlite3* db = handle();
    sqlite3_stmt* st = prepareCached(db, cache_->statements, sql);
    if (kind_ == FileKind::Jet && !sqlite3_stmt_readonly(st))
        refuseWrite();
    StatementUse use{st};
    bindAll(db, st, params);
    std::vector<std::int64_t> out;
    int rc;
    while ((rc = step(st, !out.empty())) == SQLITE_ROW)
        out.push_back(sqlite3_column_int64(st, 0));
    if (rc != SQLITE_DONE)
        raiseFrom(db, rc, "");
    return out;
}

std::int64_t Database::lastInsertRowid() { return sqlite3_last_insert_rowid(handle()); }

int Database::changes() { return sqlite3_changes(handle()); }

std::vector<std::string> Database::columnNames(const std::string& sql)
{
    sqlite3* db = handle();
    sqlite3_stmt* st = prepareCached(db, cache_->statements, sql);
    std::vector<std::string> names;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        names.emplace_back(sqlite3_column_name(st, c));
    return names;
}

namespace {

// Whether a table (not a view) is in the schema the connection read last:
// SQLite reads the schema again when a statement finds that it changed.
bool inReadSchema(sqlite3* db, const std::string& table)
{
    return sqlite3_table_column_metadata(db, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

// The fields of each table declaration read so far, by its CREATE TABLE
// text (before the unique keys, which are indexes of their own).
struct DeclaredFields {
    std::mutex lock;
    std::map<std::string, std::vector<FieldInfo>, std::less<>> fields;
};

DeclaredFields& declaredFieldsKept()
{
    static DeclaredFields d;
    return d;
}

// The fields kept for a declaration, when they are the columns the
// statement that reads whole rows gives (after its row id); none otherwise.
std::vector<FieldInfo> declaredFields(const std::string& declaration, sqlite3_stmt* every)
{
    DeclaredFields& d = declaredFieldsKept();
    std::lock_guard guard(d.lock);
    auto it = d.fields.find(declaration);
    if (it == d.fields.end() || static_cast<int>(it->second.size()) + 1 != sqlite3_column_count(every))
        return {};
    for (std::size_t c = 0; c < it->second.size(); ++c) {
        const char* column = sqlite3_column_name(every, static_cast<int>(c) + 1);
        if (!column || it->second[c].name != column)
            return {};
    }
    return it->second;
}

void keepDeclaredFields(const std::string& declaration, const std::vector<FieldInfo>& fields)
{
    DeclaredFields& d = declaredFieldsKept();
    std::lock_guard guard(d.lock);
    if (d.fields.size() >= 1024)      // more tables than the program's files declare
        d.fields.clear();
    d.fields[declaration] = fields;
}

} // namespace

std::string Database::tableName(const std::string& table)
{
    const std::string key = upperAscii(table);
    if (auto known = cache_->tableNames.find(key); known != cache_->tableNames.end() && inReadSchema(handle(), table))
        return known->second;
    auto rows = query("SELECT name, sql FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE",
                      {table});
    if (rows.empty())
        raiseMissingTable(path_.string(), table, "The database engine cannot find the table '" + table + "'");
    std::string& name = cache_->tableNames[key] = std::get<std::string>(rows.front().front());
    // Within a read together the schema stays as read: the table's fields,
    // read next, take its declaration from here.
    if (readingTogether_ && std::holds_alternative<std::string>(rows.front()[1]))
        cache_->lastDeclaration = {name, std::get<std::string>(rows.front()[1]), cache_->readsTogether};
    return name;
}

bool Database::hasTable(const std::string& table)
{
    if (inReadSchema(handle(), table))
        return true;
    return !query("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE", {table})
                .empty();
}

const std::vector<FieldInfo>& Database::fields(const std::string& table)
{
    auto& slot = cache_->tables[upperAscii(table)];
    if (!slot)
        slot = std::make_unique<Cache::Table>();
    if (slot->loaded)
        return slot->fields;
    std::string name = tableName(table);
    std::vector<FieldInfo> fields;
    // The columns in their order, as the statement that reads whole rows
    // names them (the one a recordset of the table reads its rows with,
    // so that it is prepared once for both), and their declarations from
    // the schema the connection holds, asked of SQLite column by column
    // once in the process for each table declaration (a window opening on
    // a file for the first time reads the fields of each of its tables).
    // A view's fields are read by a statement.
    sqlite3* db = handle();
    sqlite3_stmt* every = nullptr;
    try {
        if (inReadSchema(db, name))
            every = prepareCached(db, cache_->statements,
                                  "SELECT rowid, * FROM " + sqlIdentifier(name) +
                                      " WHERE rowid >= ? AND rowid <= ? ORDER BY rowid");
    } catch (const RuntimeError&) {
        every = nullptr;     // a table without row ids
    }
    // The declaration as the schema holds it now (as the lookup of the
    // table's name read it in the same read together, or read here): a
    // table declared by the same CREATE TABLE text (an added column is in
    // it) has the same columns, so a file opened again, or another
    // company's file, takes them as read before.
    std::string declaration;
    const auto& last = cache_->lastDeclaration;
    if (every && readingTogether_ && last.read == cache_->readsTogether && last.table == name)
        declaration = last.sql;
    else if (every) {
        sqlite3_stmt* st = prepareCached(db, cache_->statements, "SELECT sql FROM sqlite_master WHERE type = 'table' "
                                                                 "AND name = ?");
        StatementUse use{st};
        sqlite3_bind_text(st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (step(st, false) == SQLITE_ROW)
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                declaration.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    }
    if (!declaration.empty())
        fields = declaredFields(declaration, every);
    const bool known = !fields.empty();
    for (int c = 1; every && !known && c < sqlite3_column_count(every); ++c) {
        const char* column = sqlite3_column_name(every, c);
        const char* declared = nullptr;
        int notNull = 0, primaryKey = 0;
        if (sqlite3_table_column_metadata(db, "main", name.c_str(), column, &declared, nullptr, &notNull, &primaryKey,
                                          nullptr) != SQLITE_OK) {
            fields.clear();
            break;
        }
        fields.push_back(fieldFromDeclaration(column, declared ? declared : "", primaryKey != 0));
        fields.back().notNull = notNull != 0;
        if (c + 1 == sqlite3_column_count(every) && !declaration.empty())
            keepDeclaredFields(declaration, fields);
    }
    if (fields.empty()) {
        // cid, name, type, notnull, dflt_value, pk
        for (const auto& row : query("SELECT name, type, pk, \"notnull\" FROM pragma_table_info(?)", {name})) {
            fields.push_back(fieldFromDeclaration(std::get<std::string>(row[0]), displayText(row[1]),
                                                  std::get<std::int64_t>(row[2]) != 0));
            fields.back().notNull = std::get<std::int64_t>(row[3]) != 0;
        }
    }
    // Single-column unique indexes (UNIQUE constraints and unique keys).
    for (const auto& index : query("PRAGMA index_list(" + sqlIdentifier(name) + ")")) {
        // seq, name, unique, origin, partial
        if (index.size() < 3 || index[2] != Value(std::int64_t{1}))
            continue;
        std::vector<std::string> columns;
        for (const auto& column : query("PRAGMA index_info(" + sqlIdentifier(displayText(index[1])) + ")"))
            columns.push_back(column.size() > 2 ? displayText(column[2]) : std::string());   // seqno, cid, name
        if (columns.size() != 1)
            continue;
        for (auto& f : fields)
            if (sameName(f.name, columns.front()))
                f.unique = true;
    }
    slot->name = name;
    slot->fields = std::move(fields);
    slot->loaded = true;
    return slot->fields;
}

std::shared_ptr<Database> open(const fs::path& file)
{
    // A file copy that replaces a database file closes its connections.
    static const bool hooked = [] {
        sys::setBeforeReplace([](const fs::path& target) { closeFile(target); });
        return true;
    }();
    (void)hooked;
    fs::path key = keyOf(file);
    std::shared_ptr<Database> db;
    {
        Registry& r = registry();
        std::lock_guard guard(r.lock);
        auto it = r.open.find(key);
        if (it != r.open.end())
            db = it->second;
        else {
            db = std::shared_ptr<Database>(new Database(key));
            r.open.emplace(key, db);
        }
    }
    // A Jet file is read when it opens; one that changed since is read again.
    if (db->isOpen() && db->kind() == FileKind::Jet && db->jetFileChanged())
        db->close();
    db->ensureOpen();
    return db;
}

std::shared_ptr<Database> openWindowsPath(const std::string& windowsPath)
{
    return open(sys::DriveC::map(windowsPath));
}

void closeFile(const fs::path& file)
{
    // Any spelling of the name closes the file, as the drive mapping finds
    // files whatever their letter case.
    std::string key = upperAscii(keyOf(file).string());
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (auto& [path, db] : r.open)
        if (upperAscii(path.string()) == key)
            db->close();
}

void closeAll()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    for (auto it = r.open.begin(); it != r.open.end();) {
        it->second->close();
        // Objects still held by recordsets stay registered, so that reopening
        // the file keeps one connection for all of them.
        if (it->second.use_count() == 1)
            it = r.open.erase(it);
        else
            ++it;
    }
}

namespace {

void settleJournal(const fs::path& file, const fs::path& journal)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    // Reading undoes a journal that must be undone; holding the write lock
    // then shows that no program writes now, so what is left is stale.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        std::error_code ec;
        fs::remove(journal, ec);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

} // namespace

void settleJournals(const fs::path& root)
{
    std::vector<fs::path> folders{root};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        std::error_code ec;
        const bool deeper = std::distance(root.begin(), root.end()) + 2 > std::distance(folders[i].begin(),
                                                                                          folders[i].end());
        for (fs::directory_iterator it(folders[i], ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code kind;
            if (deeper && name[0] != '.' && it->is_directory(kind)) {
                folders.push_back(it->path());
                continue;
            }
            if (name[0] == '.' || name.size() <= 8 || !name.ends_with("-journal"))
                continue;
            const fs::path file = it->path().parent_path() / name.substr(0, name.size() - 8);
            if (fs::is_regular_file(file, kind))
                settleJournal(file, it->path());
        }
    }
}

namespace {

// Text fields must keep their text as typed ("007" stays "007"), which needs
// SQLite's text affinity, and compare through the SWEDISH collation.
void checkTextColumns(sqlite3* db, const fs::path& file)
{
    std::vector<std::string> tables;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                           &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const auto& table : tables) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?)", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        std::string problem;
        while (sqlite3_step(st) == SQLITE_ROW && problem.empty()) {
            std::string column = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            auto typeText = sqlite3_column_text(st, 1);
            std::string declared = typeText ? reinterpret_cast<const char*>(typeText) : "";
            FieldInfo f = fieldFromDeclaration(column, declared, sqlite3_column_int(st, 2) != 0);
            if (!f.isText())
                continue;
            std::string up = upperAscii(declared);
            if (up.find("TEXT") == std::string::npos && up.find("CHAR") == std::string::npos)
                problem = table + "." + column + ": a text field's type must contain TEXT";
            const char* collation = nullptr;
            sqlite3_table_column_metadata(db, nullptr, table.c_str(), column.c_str(), nullptr, &collation, nullptr,
                                          nullptr, nullptr);
            if (problem.empty() && (!collation || upperAscii(collation) != "SWEDISH"))
                problem = table + "." + column + ": a text field needs COLLATE SWEDISH";
        }
        sqlite3_finalize(st);
        if (!problem.empty())
            throw RuntimeError(err::Database, file.filename().string() + ": " + problem);
    }
}

// JSON text of a string: quotes, backslashes and control characters
// escaped; everything else (UTF-8 included) as it stands.
void appendJsonString(std::string& out, const std::string& s)
{
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// delivered_csv(name): see createFromScript.
void deliveredCsv(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* dataDir = static_cast<const fs::path*>(sqlite3_user_data(ctx));
    const unsigned char* nameText = argc == 1 ? sqlite3_value_text(argv[0]) : nullptr;
    fs::path name = nameText ? fs::path(reinterpret_cast<const char*>(nameText)) : fs::path();
    bool inside = !name.empty() && name.is_relative();
    for (const auto& part : name)
        inside = inside && part != "..";
    if (!inside) {
        sqlite3_result_error(ctx, "delivered_csv: a file name inside the delivery's data folder is needed", -1);
        return;
    }
    std::ifstream in(*dataDir / name, std::ios::binary);
    if (!in) {
        sqlite3_result_error(ctx, ("delivered_csv: cannot read " + (*dataDir / name).string()).c_str(), -1);
        return;
    }
    std::string json = "[", line;
    bool header = true, first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (header) {
            header = false;
            continue;
        }
        if (line.empty())
            continue;
        json += first ? "[" : ",[";
        first = false;
        std::size_t start = 0;
        for (bool firstField = true;; firstField = false) {
            std::size_t comma = line.find(',', start);
            if (!firstField)
                json += ',';
            appendJsonString(json, line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        json += ']';
    }
    json += ']';
    sqlite3_result_text(ctx, json.c_str(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
}

} // namespace

void addSwedishCollation(sqlite3* db)
{
    sqlite3_create_collation_v2(db, "SWEDISH", SQLITE_UTF8, nullptr, swedishCollation, nullptr);
}

void createFromScript(const fs::path& file, const std::string& script, const fs::path& dataDir, bool flushed)
{
    std::error_code ec;
    if (fs::exists(file, ec))
        throw RuntimeError(err::FileAccess, "File already exists: " + file.string());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string failure;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation_v2(db, "SWEDISH", SQLITE_UTF8, nullptr, swedishCollation, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "delivered_csv", 1, SQLITE_UTF8, const_cast<fs::path*>(&dataDir),
                                        deliveredCsv, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !flushed)
        rc = sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        char* msg = nullptr;
        rc = sqlite3_exec(db, ("BEGIN;\n" + script + "\n;COMMIT;").c_str(), nullptr, nullptr, &msg);
        if (msg) {
            failure = msg;
            sqlite3_free(msg);
        }
    } else {
        failure = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    try {
        if (rc == SQLITE_OK)
            checkTextColumns(db, file);
    } catch (const RuntimeError& e) {
        rc = SQLITE_ERROR;
        failure = e.what();
    }
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) {
        fs::remove(file, ec);
        throw RuntimeError(err::Database, "Cannot build " + file.string() + ": " + failure);
    }
}

} // namespace zk::data
