// The online backup of SQLite, from a read-only connection on the source
// into a new file beside the target, renamed over the target at the end.
#include "platform/data/backup_copy.h"

#include "platform/system/errors.h"

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zk::data {

namespace {

// A lock held by another program is waited for this many times, 100 ms each.
constexpr int kBusyRetries = 50;

[[noreturn]] void fail(int number, const std::string& what, const fs::path& p)
{
    throw RuntimeError(number, what + ": " + p.string());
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

// Creates an empty file of a name no other file has, beside the target.
fs::path createTemporary(const fs::path& to)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = folderOf(to) / ("." + to.filename().string() + ".tmp" + std::to_string(random()));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return temp;
        }
        if (errno != EEXIST)
            break;
    }
    fail(err::FileAccess, "Path/File access error", to);
}

// The connections and the temporary file of one copy; whatever is left
// open or unrenamed when the copy ends is closed and removed.
class Copy {
public:
    Copy(const fs::path& from, const fs::path& to) : from_(from), to_(to), temp_(createTemporary(to)) {}
    ~Copy()
    {
        sqlite3_close_v2(target_);
        sqlite3_close_v2(source_);
        if (!temp_.empty()) {
            std::error_code ec;
            fs::remove(temp_, ec);
            fs::remove(fs::path(temp_.string() + "-journal"), ec);
        }
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    void run()
    {
        if (sqlite3_open_v2(from_.c_str(), &source_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            fail(err::DatabaseOpen, "Cannot open database", from_);
        if (sqlite3_open_v2(temp_.c_str(), &target_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail(err::FileAccess, "Path/File access error", to_);
        // The temporary file is a fresh copy: nothing to roll back into.
        sqlite3_exec(target_, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);

        sqlite3_backup* backup = sqlite3_backup_init(target_, "main", source_, "main");
        if (!backup)
            fail(err::FileAccess, std::string("Cannot copy (") + sqlite3_errmsg(target_) + ")", to_);
        // All pages in one step, so the copy is one moment of the source.
        int rc = sqlite3_backup_step(backup, -1);
        for (int retry = 0; (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && retry < kBusyRetries; ++retry) {
            sqlite3_sleep(100);
            rc = sqlite3_backup_step(backup, -1);
        }
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            const std::string reason = sqlite3_errstr(rc);
            if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
                fail(err::DatabaseOpen, "Cannot open database (" + reason + ")", from_);
            fail(err::FileAccess, "Cannot copy (" + reason + ")", to_);
        }

        const int closed = sqlite3_close(target_);
        target_ = nullptr;
        if (closed != SQLITE_OK || !synced() || ::rename(temp_.c_str(), to_.c_str()) != 0)
            fail(err::FileAccess, "Path/File access error", to_);
        temp_.clear();
    }

private:
    // The copy is on the disk before it takes the target's name.
    bool synced() const
    {
        const int fd = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = ::fsync(fd) == 0;
        return (::close(fd) == 0) && ok;
    }

    fs::path from_, to_, temp_;
    sqlite3* source_ = nullptr;
    sqlite3* target_ = nullptr;
};

} // namespace

void backupFile(const fs::path& from, const fs::path& to)
{
    checkSource(from);
    checkTarget(to);
    Copy copy(from, to);
    copy.run();
}

} // namespace zk::data
