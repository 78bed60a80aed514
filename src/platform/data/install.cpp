// The delivered installation, laid out and kept up to date at every start.
//
// A start whose scripts did not change costs one script read and one
// header read per database file; only a file whose fingerprint differs from
// its script's is compared table by table, inside one transaction.
#include "platform/data/install.h"

#include "platform/data/database.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/kill_points.h"
#include "platform/system/work_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zk::data {

namespace {

// The folders of drive C the program expects, whether or not a database
// file of the delivery lives in them.
const char* const kFolders[] = {
    "Tavrino",
    "ZK_Lager",
    "ZK_Kalk",
    "ZK_Time",
    "Tavrino_Backup/Backup1",
    "Tavrino_Backup/Backup2",
    "Tavrino_Backup/Backup3",
    "Tavrino_Backup/Backup4",
    "Tavrino_Backup/Backup5",
};

std::optional<fs::path>& schemaOverride()
{
    static std::optional<fs::path> dir;
    return dir;
}

std::string cannotWrite(const fs::path& folder)
{
    return "Mappen " + folder.string() +
           " kan inte skapas eller skrivas. Kontrollera att disken inte är full och att du har rätt att skriva i "
           "mappen.";
}

std::string cannotCreate(const fs::path& file)
{
    return "Databasfilen " + file.string() + " kunde inte skapas. Installera programmet på nytt.";
}

std::string cannotUpdate(const fs::path& file)
{
    return "Databasfilen " + file.string() +
           " kunde inte uppdateras till den här versionen av programmet. Filen är oförändrad.";
}

void logDetail(const fs::path& what, const std::string& detail)
{
    std::fprintf(stderr, "ZKLagerInventering: %s: %s\n", what.c_str(), detail.c_str());
}

// A delivered script and the database file it stands for.
struct Script {
    fs::path relative;      // ZK_Lager/LAGER.MDB
    std::string text;
    int stamp = 0;
    fs::path dataDir;       // the delivery's data folder, for delivered_csv
};

// FNV-1a over the script's bytes, folded into a positive 31-bit number that
// is never 0 (a file made before fingerprints existed carries 0).
int fingerprint(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    auto folded = static_cast<std::uint32_t>(h ^ (h >> 31)) & 0x7fffffffu;
    return folded == 0 ? 1 : static_cast<int>(folded);
}

std::vector<Script> readScripts(const fs::path& scripts)
{
    std::vector<Script> found;
    for (const auto& entry : fs::recursive_directory_iterator(scripts)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".sql")
            continue;
        Script s;
        int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        bool read = fd >= 0 && ::fstat(fd, &st) == 0;
        if (read) {
            s.text.resize(static_cast<std::size_t>(st.st_size));
            read = ::read(fd, s.text.data(), s.text.size()) == static_cast<ssize_t>(s.text.size());
        }
        if (fd >= 0)
            ::close(fd);
        if (!read)
            throw RuntimeError(err::FileNotFound, "Cannot read " + entry.path().string());
        fs::path relative = entry.path().lexically_relative(scripts);
        s.relative = relative.parent_path() / relative.stem();
        s.stamp = fingerprint(s.text);
        s.dataDir = scripts.parent_path();
        found.push_back(std::move(s));
    }
    std::sort(found.begin(), found.end(), [](const Script& a, const Script& b) { return a.relative < b.relative; });
    return found;
}

// A failed SQLite call, with its result code to tell a full or read-only
// disk from a file that cannot take the new schema.
class SqlFailure : public std::runtime_error {
public:
    SqlFailure(int rc, const std::string& what) : std::runtime_error(what), rc_(rc) {}
    bool isWriteFailure() const
    {
        switch (rc_ & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
        }
    }

private:
    int rc_;
};

// A connection of the install's own, closed at the end of its scope.
class Connection {
public:
    Connection(const fs::path& file, int flags)
    {
        int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, "open");
        addSwedishCollation(db_);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[noreturn]] void fail(int rc, const std::string& what)
    {
        throw SqlFailure(rc, what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    }

    // Runs a statement with text parameters; returns the rows' columns as text.
    std::vector<std::vector<std::string>> run(const std::string& sql, const std::vector<std::string>& params = {})
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, sql);
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st, static_cast<int>(i) + 1, params[i].c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::vector<std::string>> rows;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                auto text = sqlite3_column_text(st, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            fail(rc, sql);
        return rows;
    }

    int userVersion() { return std::stoi(run("PRAGMA main.user_version").at(0).at(0)); }

private:
    sqlite3* db_ = nullptr;
};

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The column definitions of a CREATE TABLE statement, each as written
// ("Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH") with the column's
// name; table constraints (PRIMARY KEY (...), UNIQUE (...), ...) are left out.
std::vector<std::pair<std::string, std::string>> columnDefinitions(const std::string& sql)
{
    std::vector<std::string> parts;
    std::string current;
    std::size_t i = sql.find('(');
    int depth = 1;
    for (++i; i < sql.size(); ++i) {
        char c = sql[i];
        char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            char close = c == '[' ? ']' : c;
            current += c;
            for (++i; i < sql.size(); ++i) {
                current += sql[i];
                if (sql[i] != close)
                    continue;
                if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
                    current += sql[++i];      // a doubled quote inside
                    continue;
                }
                break;
            }
            continue;
        }
        if (c == '-' && next == '-') {
            while (i < sql.size() && sql[i] != '\n')
                ++i;
            current += ' ';
            continue;
        }
        if (c == '/' && next == '*') {
            std::size_t end = sql.find("*/", i + 2);
            i = end == std::string::npos ? sql.size() : end + 1;
            current += ' ';
            continue;
        }
        if (c == '(')
            ++depth;
        if (c == ')' && --depth == 0) {
            parts.push_back(current);
            break;
        }
        if (c == ',' && depth == 1) {
            parts.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }

    std::vector<std::pair<std::string, std::string>> columns;
    for (std::string part : parts) {
        auto first = part.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            continue;
        part = part.substr(first, part.find_last_not_of(" \t\r\n") - first + 1);
        std::string name;
        char q = part[0];
        if (q == '"' || q == '`' || q == '[') {
            char close = q == '[' ? ']' : q;
            for (std::size_t k = 1; k < part.size(); ++k) {
                if (part[k] == close) {
                    if (close != ']' && k + 1 < part.size() && part[k + 1] == close) {
                        name += close;
                        ++k;
                        continue;
                    }
                    break;
                }
                name += part[k];
            }
        } else {
            std::size_t k = 0;
            while (k < part.size() && (std::isalnum(static_cast<unsigned char>(part[k])) || part[k] == '_' ||
                                       static_cast<unsigned char>(part[k]) >= 0x80))
                ++k;
            name = part.substr(0, k);
            static const std::set<std::string> constraints = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
            if (constraints.count(upper(name)))
                continue;
        }
        columns.emplace_back(name, part);
    }
    return columns;
}

// Folders and files the start could not make.
struct Outcome {
    InstallReport report;
    std::set<fs::path> failedFolders;
    std::set<fs::path> madeFolders;       // there, or made by this start

    void folderFailed(const fs::path& folder, const std::string& detail)
    {
        logDetail(folder, detail);
        report.complete = false;
        if (failedFolders.insert(folder).second)
            report.problems.push_back(cannotWrite(folder));
    }
};

bool makeFolder(Outcome& out, const fs::path& folder)
{
    if (out.madeFolders.count(folder))
        return true;
    if (out.failedFolders.count(folder))
        return false;
    std::error_code ec;
    struct stat st {};
    bool there = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!there) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder, ec)) {
            out.folderFailed(folder, ec ? ec.message() : "not a folder");
            return false;
        }
    }
    out.madeFolders.insert(folder);
    return true;
}

fs::path tempPath(const fs::path& folder, const std::string& name)
{
    return sys::workPath(folder, name, "install");
}

struct Header {
    bool missing = false;
    int stamp = -1;
    bool damaged = false;   // the header's page size, or the file's size against its pages, is wrong
};

std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// Whether a database file at rest is plainly damaged, from its header and
// its size alone: a page size SQLite does not know, or a file shorter than
// the pages its header counts (a file cut short). A damaged page inside a
// file of the right size is not seen here.
bool plainlyDamaged(const unsigned char* h, off_t size)
{
    const std::uint32_t stored = (std::uint32_t{h[16]} << 8) | h[17];
    const std::uint32_t pageSize = stored == 1 ? 65536 : stored;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return true;
    // The page count is the header's only while the header says it is
    // current (its change counter and the version that wrote the count
    // agree), as SQLite itself takes it.
    const std::uint32_t pages = bigEndian32(h + 28);
    if (pages == 0 || bigEndian32(h + 24) != bigEndian32(h + 92))
        return false;
    return static_cast<std::uint64_t>(size) < std::uint64_t{pages} * pageSize;
}

Header readHeader(const fs::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT, -1};
    unsigned char h[100];
    ssize_t n = ::pread(fd, h, sizeof h, 0);
    struct stat st {};
    const bool sized = ::fstat(fd, &st) == 0;
    ::close(fd);
    static const char kMagic[] = "SQLite format 3";      // with its closing NUL: 16 bytes
    if (n != static_cast<ssize_t>(sizeof h) || std::memcmp(h, kMagic, sizeof kMagic) != 0)
        return {};
    const off_t size = st.st_size;
    for (const char* beside : {"-journal", "-wal"})
        if (::stat((file.string() + beside).c_str(), &st) == 0)
            return {};
    return {false, static_cast<int>(bigEndian32(h + 60)), sized && plainlyDamaged(h, size)};
}

// The text a file is built from: its script, then its fingerprint.
std::string buildText(const Script& script)
{
    return script.text + "\n;\nPRAGMA user_version = " + std::to_string(script.stamp) + ";\n";
}

// The file of the delivered folder that was built ahead from this very
// script and data, or none: the delivered folder is made from the scripts
// of the source tree, and a file of it counts only while it carries the
// fingerprint of the script as it stands now.
std::optional<fs::path> builtAhead(const Script& script)
{
    const fs::path delivered = deliveredDir();
    if (delivered.empty() || script.dataDir != fs::path(ZK_SCHEMA_DIR).parent_path())
        return std::nullopt;
    fs::path file = delivered / script.relative;
    const Header header = readHeader(file);
    if (header.missing || header.stamp != script.stamp)
        return std::nullopt;
    return file;
}

// Makes a missing database file from its script. The file is built under a
// temporary name and moved into place only when whole, never over a file
// that appeared meanwhile. Returns false when another start made it first.
// Files built from the same script are the same file: a file the build made
// ahead from the script (deliveredDir) is copied; otherwise a script is
// built once per process and later files of the same script are copies
// (the seven post-code books share one script; tests lay out many drives).
class BuiltFiles {
public:
    ~BuiltFiles()
    {
        std::error_code ec;
        if (!dir_.empty())
            fs::remove_all(dir_, ec);
    }
    // Builds `temp` from the script, or copies the file built before.
    void make(const fs::path& temp, const Script& script)
    {
        std::lock_guard<std::mutex> hold(lock_);
        auto key = std::make_pair(script.stamp, script.dataDir.string());
        auto it = built_.find(key);
        std::error_code ec;
        std::optional<fs::path> copyOf;
        if (it != built_.end())
            copyOf = it->second;
        else
            copyOf = builtAhead(script);
        if (copyOf) {
            if (fs::copy_file(*copyOf, temp, ec))
                return;
            fs::remove(temp, ec);       // a copy cut short (a full disk) leaves nothing
        }
        createFromScript(temp, buildText(script), script.dataDir);
        if (dir_.empty()) {
            dir_ = tempPath(fs::temp_directory_path(), "zk-built");
            if (!fs::create_directory(dir_, ec)) {
                dir_.clear();
                return;
            }
        }
        fs::path kept = dir_ / std::to_string(built_.size());
        if (fs::copy_file(temp, kept, ec))
            built_[key] = kept;
        else
            fs::remove(kept, ec);
    }

private:
    std::mutex lock_;
    fs::path dir_;
    std::map<std::pair<int, std::string>, fs::path> built_;
};

BuiltFiles& builtFiles()
{
    static BuiltFiles files;
    return files;
}

bool createFile(const fs::path& file, const Script& script)
{
    fs::path temp = tempPath(file.parent_path(), file.filename().string());
    builtFiles().make(temp, script);
    sys::killPoint("installation-fil");
    int rc = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without no-replace renames: a hard link fails
        // likewise when the name is taken.
        rc = ::link(temp.c_str(), file.c_str());
    }
    int error = errno;
    std::error_code ec;
    fs::remove(temp, ec);
    if (rc == 0)
        return true;
    if (error == EEXIST)
        return false;
    throw SqlFailure(SQLITE_CANTOPEN, std::string("cannot move the new file into place: ") + std::strerror(error));
}

// Whether a new file of some size can be written into the folder: tells a
// read-only or full disk from a fault of the script itself.
bool folderWritable(const fs::path& folder)
{
    fs::path probe = tempPath(folder, "probe");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::vector<char> block(64 * 1024, ' ');
    bool ok = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ::unlink(probe.c_str());
    return ok;
}

// What a database file's header says, read without opening the database
// (a start reads only this when nothing changed): whether the file is
// there, and the fingerprint it carries (SQLite's user_version, 4 bytes
// big-endian at offset 60), or -1 when the header cannot be trusted to tell
// it: not a database file at rest, or a journal beside it whose changes
// SQLite applies first.
// Adds what the script has and the file lacks, in one transaction: missing
// tables with their delivered records, missing columns with their defaults,
// missing indexes; then the script's fingerprint. With markComplete false a
// file that lacks nothing is left as it is, fingerprint and all.
void update(const fs::path& file, const Script& script, bool markComplete = true)
{
    // The delivered schema, built where it cannot disturb the drive.
    fs::path reference = tempPath(fs::temp_directory_path(), "zk-schema");
    struct Remove {
        fs::path path;
        ~Remove()
        {
            std::error_code ec;
            fs::remove(path, ec);
        }
    } removeReference{reference};
    createFromScript(reference, script.text, script.dataDir);

    Connection c(file, SQLITE_OPEN_READWRITE);
    c.run("ATTACH DATABASE ? AS delivered", {reference.string()});
    c.run("BEGIN IMMEDIATE");
    try {
        if (c.userVersion() == script.stamp) {     // another start did it meanwhile
            c.run("COMMIT");
            return;
        }
        bool added = false;
        auto tables = c.run("SELECT name, sql FROM delivered.sqlite_master WHERE type = 'table' "
                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
        for (const auto& table : tables) {
            const std::string& name = table[0];
            auto existing = c.run("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = ? "
                                  "COLLATE NOCASE",
                                  {name});
            if (existing.empty()) {
                c.run(table[1]);
                c.run("INSERT INTO main." + sqlIdentifier(name) + " SELECT * FROM delivered." + sqlIdentifier(name));
                added = true;
                continue;
            }
            std::set<std::string> present;
            for (const auto& column : c.run("SELECT name FROM pragma_table_info(?, 'main')", {existing[0][0]}))
                present.insert(upper(column[0]));
            for (const auto& [column, definition] : columnDefinitions(table[1])) {
                if (!present.count(upper(column))) {
                    c.run("ALTER TABLE main." + sqlIdentifier(existing[0][0]) + " ADD COLUMN " + definition);
                    added = true;
                }
            }
        }
        auto indexes = c.run("SELECT name, sql FROM delivered.sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                             "ORDER BY rowid");
        for (const auto& index : indexes) {
            if (c.run("SELECT 1 FROM main.sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE", {index[0]})
                    .empty()) {
                c.run(index[1]);
                added = true;
            }
        }
        if (!added && !markComplete) {
            c.run("ROLLBACK");
            return;
        }
        c.run("PRAGMA main.user_version = " + std::to_string(script.stamp));
        sys::killPoint("installation-uppdatering");
        c.run("COMMIT");
    } catch (...) {
        try {
            c.run("ROLLBACK");
        } catch (const std::exception&) {
        }
        throw;
    }
}

void bringUpToDate(Outcome& out, const fs::path& root, const Script& script)
{
    fs::path file = root / script.relative;
    if (!makeFolder(out, file.parent_path()))
        return;
    Header header = readHeader(file);
    if (header.damaged) {
        // Left as it is, for a restore to put a backup in its place.
        out.report.problems.push_back(damagedText(file.string()));
        return;
    }
    if (header.stamp == script.stamp)
        return;
    bool exists = !header.missing;
    try {
        if (!exists && createFile(file, script))
            return;
        update(file, script);
    } catch (const std::exception& e) {
        if (!exists) {
            if (!folderWritable(file.parent_path())) {
                out.folderFailed(file.parent_path(), e.what());
                return;
            }
            logDetail(file, e.what());
            out.report.complete = false;
            out.report.problems.push_back(cannotCreate(file));
            return;
        }
        logDetail(file, e.what());
        // A file that is no database at all is told as what it is, in the
        // words its first reading uses: one notice for it.
        if (fileKind(file) == FileKind::Neither) {
            out.report.problems.push_back(notADatabaseText(file.string()));
            return;
        }
        auto* sql = dynamic_cast<const SqlFailure*>(&e);
        out.report.problems.push_back(sql && sql->isWriteFailure() ? cannotWrite(file.parent_path())
                                                                   : cannotUpdate(file));
    }
}

} // namespace

fs::path schemaDir()
{
    if (schemaOverride())
        return *schemaOverride();
    return fs::path(ZK_SCHEMA_DIR);
}

void setSchemaDir(const fs::path& dir) { schemaOverride() = dir; }

fs::path deliveredDir()
{
#ifdef ZK_DELIVERED_DIR
    return fs::path(ZK_DELIVERED_DIR);
#else
    return {};
#endif
}

void buildDelivered(const fs::path& scripts, const fs::path& folder)
{
    for (const Script& script : readScripts(scripts)) {
        const fs::path file = folder / script.relative;
        fs::create_directories(file.parent_path());
        // Built at build time, for no drive: the name is the build's own.
        const fs::path temp = file.parent_path() / ("." + file.filename().string() + ".bygge");
        fs::remove(temp);
        createFromScript(temp, buildText(script), script.dataDir);
        fs::rename(temp, file);
    }
}

fs::path deliveredScript(const std::string& windowsPath)
{
    const fs::path file = sys::DriveC::map(windowsPath);
    const std::string wanted = upper(file.lexically_relative(sys::DriveC::root()).string() + ".sql");
    std::error_code ec;
    const fs::path scripts = schemaDir();
    for (auto it = fs::recursive_directory_iterator(scripts, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string relative = it->path().lexically_relative(scripts).string();
        if (it->is_regular_file() && upper(relative) == wanted)
            return it->path();
    }
    throw RuntimeError(err::FileNotFound, "No delivered script for " + windowsPath);
}

namespace {

Script scriptAt(const fs::path& script)
{
    Script s;
    std::ifstream in(script, std::ios::binary);
    if (!in)
        throw RuntimeError(err::FileNotFound, "Cannot read " + script.string());
    s.text.assign(std::istreambuf_iterator<char>(in), {});
    s.stamp = fingerprint(s.text);
    s.dataDir = schemaDir().parent_path();
    return s;
}

} // namespace

void buildDeliveredFile(const fs::path& file, const fs::path& script, Flush flush)
{
    const Script s = scriptAt(script);
    createFromScript(file, buildText(s), s.dataDir, flush == Flush::Now);
}

void upgradeFile(const fs::path& file, const fs::path& script)
{
    const Script s = scriptAt(script);
    closeFile(file);
    try {
        update(file, s, false);
    } catch (const SqlFailure& e) {
        logDetail(file, e.what());
        if (e.isWriteFailure())
            throw RuntimeError(err::PermissionDenied, e.what());
        throw RuntimeError(err::Database, e.what());
    }
}

InstallReport install(const fs::path& root) { return install(root, schemaDir()); }

InstallReport install(const fs::path& root, const fs::path& scripts)
{
    Outcome out;
    std::error_code ec;
    out.report.created = !fs::exists(root, ec) && !fs::is_symlink(root, ec);

    std::vector<Script> delivered;
    try {
        delivered = readScripts(scripts);
    } catch (const std::exception& e) {
        logDetail(scripts, e.what());
        out.report.complete = false;
        out.report.problems.push_back("Programmets beskrivning av databasfilerna saknas i " + scripts.string() +
                                      ". Installera programmet på nytt.");
        return out.report;
    }
    if (!makeFolder(out, root))
        return out.report;
    for (const char* folder : kFolders)
        makeFolder(out, root / folder);
    for (const Script& script : delivered)
        bringUpToDate(out, root, script);
    return out.report;
}

bool installIfMissing(const fs::path& root) { return installIfMissing(root, schemaDir()); }

bool installIfMissing(const fs::path& root, const fs::path& scripts)
{
    InstallReport report = install(root, scripts);
    if (!report.ok())
        throw RuntimeError(err::FileAccess, report.problems.front());
    return report.created;
}

} // namespace zk::data
