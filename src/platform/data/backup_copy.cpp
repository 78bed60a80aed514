// Whole-file copies under a read lock of the source, and the check of a
// database file over a read-only connection.
//
// Copy: a connection of the copy's own opens the source read-only and starts
// a read transaction, which holds SQLite's shared lock: no other connection,
// in this process or another, can commit into the file until it ends. The
// file's bytes are then copied by the kernel (copy_file_range) into a new
// file beside the target, flushed, and renamed over the target. A file in
// write-ahead-log mode keeps committed pages outside its own file; it is
// copied page by page through SQLite's online backup instead.
#include "platform/data/backup_copy.h"

#include "platform/data/database.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"

#include <sqlite3.h>

#include <cerrno>
#include <future>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zk::data {

namespace {

// A lock held by another program is waited for this long.
constexpr int kBusyMilliseconds = 5000;
constexpr char kHeader[] = "SQLite format 3";   // and its terminating zero: 16 bytes

[[noreturn]] void fail(int number, const std::string& what, const fs::path& p)
{
    throw RuntimeError(number, what + ": " + p.string());
}

// The run-time error of a target that cannot be written, by the system's
// reason.
[[noreturn]] void failWrite(int errnoValue, const fs::path& p)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
        fail(err::DiskFull, "Disk full", p);
    case EACCES:
    case EPERM:
    case EROFS:
        fail(err::PermissionDenied, "Permission denied", p);
    default:
        fail(err::FileAccess, std::string("Path/File access error (") + std::strerror(errnoValue) + ")", p);
    }
}

bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

fs::path folderOf(const fs::path& p)
{
    const fs::path parent = p.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

void checkSource(const fs::path& from)
{
    std::error_code ec;
    if (isFolder(from))
        fail(err::FileAccess, "Path/File access error", from);
    if (fs::is_regular_file(from, ec))
        return;
    if (!isFolder(folderOf(from)))
        fail(err::PathNotFound, "Path not found", from);
    fail(err::FileNotFound, "File not found", from);
}

void checkTarget(const fs::path& to)
{
    if (!isFolder(folderOf(to)))
        fail(err::PathNotFound, "Path not found", to);
    if (isFolder(to))
        fail(err::FileAccess, "Path/File access error", to);
}

// The first 100 bytes of a file (the database header); fewer when the file
// is shorter.
std::string headerOf(const fs::path& file)
{
    std::string header(100, '\0');
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::size_t got = 0;
    while (got < header.size()) {
        const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    header.resize(got);
    return header;
}

bool isDatabaseHeader(const std::string& header)
{
    return header.size() == 100 && std::memcmp(header.data(), kHeader, sizeof kHeader) == 0;
}

// Bytes 18 and 19 of the header are 2 in write-ahead-log mode.
bool inWalMode(const std::string& header) { return header.size() > 19 && header[18] == 2; }

// Writes all of [data, data + size) to fd; the errno of a failure, else 0.
int writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Copies the whole of in into out; the errno of a failure, else 0.
int copyBytes(int in, int out)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
        if (n == 0)
            return 0;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return errno;
        break;   // no kernel copy between these files: copy through a buffer
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (const int e = writeAll(out, buffer, static_cast<std::size_t>(n)))
            return e;
    }
}

// Creates an empty file of a name no other file has, beside the target.
fs::path createTemporary(const fs::path& to)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = sys::workPath(folderOf(to), to.filename().string(), "tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return temp;
        }
        if (errno != EEXIST)
            failWrite(errno, to);
    }
    fail(err::FileAccess, "Path/File access error", to);
}

// The text comparison the program's files are indexed by: a check of an
// index over text needs it.
int swedish(void*, int n1, const void* p1, int n2, const void* p2)
{
    return text::compareSwedish(std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)),
                                std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
}

// A read-only connection of its own, closed at the end of its scope.
class Reader {
public:
    explicit Reader(const fs::path& file)
    {
        rc_ = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (rc_ == SQLITE_OK) {
            sqlite3_busy_timeout(db_, kBusyMilliseconds);
            sqlite3_create_collation_v2(db_, "SWEDISH", SQLITE_UTF8, nullptr, swedish, nullptr);
        }
    }
    ~Reader() { sqlite3_close_v2(db_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    int rc() const { return rc_; }
    sqlite3* db() const { return db_; }
    // Runs a statement to its end; each row's first column goes to rows.
    int run(const char* sql, std::vector<std::string>* rows = nullptr)
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (rows) {
                auto text = sqlite3_column_text(st, 0);
                rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_OK;
};

[[noreturn]] void failSource(int rc, const fs::path& from)
{
    const std::string reason = sqlite3_errstr(rc);
    if ((rc & 0xff) == SQLITE_BUSY)
        fail(err::FileAccess, "The file is locked (" + reason + ")", from);
    throw RuntimeError(err::DatabaseOpen, "Cannot open database (" + reason + "): " + from.string(),
                       openFailureText(rc, from.string()));
}

// Page by page through SQLite's online backup, for a file whose committed
// pages may lie in its write-ahead log.
void copyPages(Reader& source, const fs::path& from, const fs::path& temp, const fs::path& to)
{
    sqlite3* target = nullptr;
    struct Close {
        sqlite3*& db;
        ~Close() { sqlite3_close_v2(db); }
    } closeTarget{target};
    if (sqlite3_open_v2(temp.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(err::FileAccess, "Path/File access error", to);
    sqlite3_exec(target, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source.db(), "main");
    if (!backup)
        fail(err::FileAccess, std::string("Cannot copy (") + sqlite3_errmsg(target) + ")", to);
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            failSource(rc, from);
        if (rc == SQLITE_FULL)
            fail(err::DiskFull, "Disk full", to);
        fail(err::FileAccess, std::string("Cannot copy (") + sqlite3_errstr(rc) + ")", to);
    }
}

// The temporary file of one copy; removed unless it took the target's name.
class Temporary {
public:
    explicit Temporary(const fs::path& to) : path_(createTemporary(to)) {}
    ~Temporary()
    {
        if (!path_.empty()) {
            std::error_code ec;
            fs::remove(path_, ec);
            fs::remove(fs::path(path_.string() + "-journal"), ec);
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    const fs::path& path() const { return path_; }
    void renameTo(const fs::path& to)
    {
        if (::rename(path_.c_str(), to.c_str()) != 0)
            failWrite(errno, to);
        path_.clear();
    }

private:
    fs::path path_;
};

// A file opened for reading, closed at the end of its scope. Closing any
// descriptor of a file drops every lock this process holds on it, SQLite's
// read locks included: a file read inside a read transaction keeps one
// descriptor open until the transaction has ended.
class ReadFile {
public:
    explicit ReadFile(const fs::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (fd_ < 0)
            fail(err::DatabaseOpen, std::string("Cannot read (") + std::strerror(errno) + ")", file);
    }
    ~ReadFile() { ::close(fd_); }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Copies the bytes of in, from its start, into temp and flushes them to
// the disk, or only starts writing them out.
void copyFile(const ReadFile& in, const fs::path& temp, const fs::path& to, Flush flush)
{
    const int out = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0)
        failWrite(errno, to);
    int e = ::lseek(in.fd(), 0, SEEK_SET) == 0 ? copyBytes(in.fd(), out) : errno;
    if (e == 0 && flush == Flush::Now && ::fdatasync(out) != 0)
        e = errno;
    if (e == 0 && flush == Flush::Later)
        ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(out) != 0 && e == 0)
        e = errno;
    if (e != 0)
        failWrite(e, to);
}

// The source's header, once source and target are found fit for a copy.
std::string headerForCopy(const fs::path& from, const fs::path& to)
{
    checkSource(from);
    checkTarget(to);
    std::string header = headerOf(from);
    if (!header.empty() && !isDatabaseHeader(header))
        throw RuntimeError(err::DatabaseOpen, "Cannot open database (not a database): " + from.string(),
                           cannotOpenText(from.string()));
    return header;
}

// Starts the read transaction whose shared lock keeps every writer from
// committing until it ends.
void beginReading(Reader& source, const fs::path& from)
{
    if (source.rc() != SQLITE_OK)
        failSource(source.rc(), from);
    if (const int rc = source.run("BEGIN"); rc != SQLITE_OK)
        failSource(rc, from);
    if (const int rc = source.run("SELECT count(*) FROM sqlite_master"); rc != SQLITE_OK)
        failSource(rc, from);
}

} // namespace

void backupFile(const fs::path& from, const fs::path& to, Flush flush)
{
    const std::string header = headerForCopy(from, to);
    Temporary temp(to);
    const ReadFile in(from);
    Reader source(from);
    // Held until the copy is whole.
    beginReading(source, from);
    if (inWalMode(header))
        copyPages(source, from, temp.path(), to);
    else
        copyFile(in, temp.path(), to, flush);
    source.run("COMMIT");
    temp.renameTo(to);
}

namespace {

// The check of checkDatabase over an open connection (in its transaction,
// when one is open).
FileCheck checkOver(Reader& reader)
{
    FileCheck check;
    std::vector<std::string> result;
    int rc = reader.rc();
    if (rc == SQLITE_OK)
        rc = reader.run("PRAGMA integrity_check", &result);
    if (rc == SQLITE_OK)
        rc = reader.run("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                        "ESCAPE '\\' ORDER BY name",
                        &check.tables);
    if ((rc & 0xff) == SQLITE_NOTADB)
        check.fault = FileFault::NotADatabase;
    else if (rc != SQLITE_OK || result != std::vector<std::string>{"ok"})
        check.fault = FileFault::Damaged;
    if (!check.ok())
        check.tables.clear();
    return check;
}

// Reads up to size bytes at `at`; the count read, or -1.
ssize_t readAt(int fd, char* data, std::size_t size, off_t at)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, data + got, size - got, at + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// Whether the file open as a holds the same bytes as b, and (with c
// given) as c, read once for both; false for a file that cannot be read.
struct Sameness {
    bool b = false;
    bool c = false;
};
Sameness sameBytes(const ReadFile& a, const fs::path& b, const fs::path& c = {})
{
    const int fa = a.fd();
    const int fb = ::open(b.c_str(), O_RDONLY | O_CLOEXEC);
    const int fc = c.empty() ? -1 : ::open(c.c_str(), O_RDONLY | O_CLOEXEC);
    Sameness same{fb >= 0, fc >= 0};
    std::vector<char> bufferA(std::size_t{1} << 20), bufferB(bufferA.size()), bufferC(fc >= 0 ? bufferA.size() : 0);
    for (off_t at = 0; same.b || same.c;) {
        const ssize_t na = readAt(fa, bufferA.data(), bufferA.size(), at);
        if (na < 0)
            return {};
        for (auto [fd, buffer, flag] : {std::tuple{fb, &bufferB, &same.b}, std::tuple{fc, &bufferC, &same.c}}) {
            if (!*flag)
                continue;
            const ssize_t n = readAt(fd, buffer->data(), bufferA.size(), at);
            if (n != na || std::memcmp(bufferA.data(), buffer->data(), static_cast<std::size_t>(na)) != 0)
                *flag = false;
        }
        if (na == 0)
            break;
        at += na;
    }
    if (fb >= 0)
        ::close(fb);
    if (fc >= 0)
        ::close(fc);
    return same;
}

// The mark of a copy whose check passed: its size, time of change and
// file number as they stood when it was marked. A write changes the time,
// another file in its place has another number.
constexpr const char* kCheckedMark = "user.zk.kontrollerad";

std::string markOf(const struct stat& st)
{
    return std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
           std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ino);
}

// Marks the file as checked; a disk that keeps no marks keeps none.
void markChecked(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return;
    const std::string mark = markOf(st);
    ::setxattr(file.c_str(), kCheckedMark, mark.data(), mark.size(), 0);
}

// Whether the file is a checked copy as it stood when it was marked.
bool isMarkedChecked(const fs::path& file, const struct stat& st)
{
    char mark[128];
    const ssize_t n = ::getxattr(file.c_str(), kCheckedMark, mark, sizeof mark);
    return n > 0 && std::string(mark, static_cast<std::size_t>(n)) == markOf(st);
}

// Bytes 24 to 27 of the header: SQLite's file change counter.
std::string changeCounter(const std::string& header) { return header.size() >= 28 ? header.substr(24, 4) : ""; }

// Whether `earlier` is a checked copy that the source, as its read
// transaction holds it, may be the same as: the same size and change
// counter.
bool mayBeSameAsChecked(const ReadFile& source, const fs::path& earlier)
{
    if (earlier.empty())
        return false;
    struct stat mine {}, theirs {};
    if (::fstat(source.fd(), &mine) != 0 || ::stat(earlier.c_str(), &theirs) != 0 ||
        !S_ISREG(theirs.st_mode) || mine.st_size != theirs.st_size || !isMarkedChecked(earlier, theirs))
        return false;
    std::string header(100, '\0');
    if (readAt(source.fd(), header.data(), header.size(), 0) != 100)
        return false;
    const std::string counter = changeCounter(header);
    return !counter.empty() && counter == changeCounter(headerOf(earlier));
}

} // namespace

FileCheck checkDatabase(const fs::path& file)
{
    FileCheck check;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        check.fault = FileFault::Missing;
        return check;
    }
    if (!isDatabaseHeader(headerOf(file))) {
        check.fault = FileFault::NotADatabase;
        return check;
    }
    Reader reader(file);
    return checkOver(reader);
}

FileCheck backupCheckedFile(const fs::path& from, const fs::path& to, Flush flush, const fs::path& earlier)
{
    const std::string header = headerForCopy(from, to);
    // An empty file, and a file in write-ahead-log mode (copied page by
    // page), have their copy checked.
    if (header.empty() || inWalMode(header)) {
        backupFile(from, to, flush);
        return checkDatabase(to);
    }

    Temporary temp(to);
    // Opened before the transaction and closed after it (ReadFile).
    const ReadFile in(from);
    Reader source(from);
    // Held until the copy is whole and compared; the check reads the file
    // in the same transaction, so both see the same bytes.
    beginReading(source, from);
    // A source that may hold the bytes of a checked copy is compared with
    // it first, and checked only when it does not.
    const fs::path checked = mayBeSameAsChecked(in, earlier) ? earlier : fs::path();
    std::future<FileCheck> checking;
    if (checked.empty())
        checking = std::async(std::launch::async, [&source] { return checkOver(source); });
    Sameness same;
    try {
        copyFile(in, temp.path(), to, flush);
        same = sameBytes(in, temp.path(), checked);
    } catch (...) {
        if (checking.valid())
            checking.wait();
        throw;
    }
    FileCheck check;
    if (checking.valid())
        check = checking.get();
    else if (same.b && same.c) {
        check.checkedBefore = true;
        if (source.run("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                       "ESCAPE '\\' ORDER BY name",
                       &check.tables) != SQLITE_OK)
            check = checkOver(source);
    } else if (same.b)
        check = checkOver(source);
    source.run("COMMIT");
    if (!same.b)
        fail(err::DeviceIO, "The copy differs from the file it was copied from", to);
    if (check.ok())
        markChecked(temp.path());
    temp.renameTo(to);
    return check;
}

void flushFiles(const std::vector<fs::path>& files)
{
    for (const fs::path& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            failWrite(errno, file);
        const int e = ::fdatasync(fd) == 0 ? 0 : errno;
        ::close(fd);
        if (e != 0)
            failWrite(e, file);
    }
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace zk::data
