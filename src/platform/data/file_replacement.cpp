// The replacement of a set of database files, all or none (file_replacement.h):
// the journal, the files put in place, and the finish a later start gives a
// replacement that a program cut off.
#include "platform/data/file_replacement.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zk::data {

namespace {

constexpr const char* kJournalTag = "journal";
constexpr const char* kJournalEnd = "slut";

struct Item {
    fs::path live;
    fs::path staged;
    fs::path previous;     // the live file's content while the files are put in place
    bool hadLive = false;
    bool kept = false;     // previous is the caller's kept file, and stays
    bool placed = false;
    bool unreadable = false;   // the live file is no readable database
};

void writeJournal(const fs::path& journal, const std::string& label, const std::vector<Item>& items)
{
    std::string text = label + "\n";
    for (const Item& item : items)
        text += item.live.string() + "\t" + item.staged.string() + "\t" + item.previous.string() + "\t" +
                (item.hadLive ? "1" : "0") + "\t" + (item.kept ? "1" : "0") + "\n";
    text += std::string(kJournalEnd) + "\n";
    const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0;
    const int reason = ok ? 0 : errno;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(journal.c_str());
        const int number = errorOfErrno(reason);
        throw RuntimeError(number, "Cannot write the journal: " + journal.string(), errorText(number));
    }
    syncFolder(journal.parent_path());
}

// A journal read back: the label and the items, or nothing when it is not
// whole (the run was cut off before it placed any file).
std::optional<std::pair<std::string, std::vector<Item>>> readJournal(const fs::path& journal)
{
    std::ifstream in(journal);
    std::string label;
    if (!std::getline(in, label))
        return std::nullopt;
    std::vector<Item> items;
    for (std::string line; std::getline(in, line);) {
        if (line == kJournalEnd)
            return std::make_pair(label, items);
        const std::vector<std::string> parts = text::split(line, "\t");
        if (parts.size() != 4 && parts.size() != 5)
            return std::nullopt;
        Item item;
        item.live = parts[0];
        item.staged = parts[1];
        item.previous = parts[2];
        item.hadLive = parts[3] == "1";
        item.kept = parts.size() == 5 && parts[4] == "1";
        items.push_back(item);
    }
    return std::nullopt;
}

// The live file's content under its previous name: a second name of the
// same file, or the file itself moved there where the disk has no second
// names. Never over a file that has the name.
bool keepPrevious(const Item& item)
{
    if (::link(item.live.c_str(), item.previous.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    return ::rename(item.live.c_str(), item.previous.c_str()) == 0;
}

// Every live file back as it was before the run.
void putBack(const std::vector<Item>& items, bool stagedGone)
{
    for (const Item& item : items) {
        std::error_code ec;
        if (item.hadLive && fs::exists(item.previous, ec))
            fs::rename(item.previous, item.live, ec);
        else if (!item.hadLive && (stagedGone ? !fs::exists(item.staged, ec) : item.placed))
            fs::remove(item.live, ec);
    }
}

// Puts the staged files in place one by one; a failure puts every live file
// back as it was and raises.
void placeAll(std::vector<Item>& items, const std::string& what)
{
    try {
        for (Item& item : items) {
            if (item.hadLive && !keepPrevious(item))
                throw RuntimeError(err::FileAccess, "Cannot keep " + item.live.string());
            if (::rename(item.staged.c_str(), item.live.c_str()) != 0)
                throw RuntimeError(err::FileAccess, "Cannot replace " + item.live.string());
            item.placed = true;
            sys::killPoint((what + "-flyttad").c_str());
        }
    } catch (...) {
        putBack(items, false);
        throw;
    }
}

void syncFolders(const std::vector<Item>& items)
{
    std::set<fs::path> folders;
    for (const Item& item : items)
        folders.insert(item.live.parent_path());
    for (const fs::path& f : folders)
        syncFolder(f);
}

// The bytes the database engine locks in a file of this program's format:
// the pending and reserved bytes and the range of the readers' locks, one
// gigabyte into the file. Whoever holds all of them for writing keeps every
// other program's reads and writes waiting, as the engine's exclusive lock
// does.
constexpr off_t kEngineLocksAt = 0x40000000;
constexpr off_t kEngineLocksLength = 2 + 510;

// A live file that is no readable database, held by a lock of its own on
// the bytes the engine locks: the engine of another program waits for it
// as for a write under way, and another program's replacement of the same
// file waits here. A lock already held elsewhere is waited for as a busy
// database is (BusyWait); when the user gives up, RuntimeError(Locked).
// The lock belongs to this open file alone, so that letting it go touches
// no other lock of the program.
class PlainHold {
public:
    explicit PlainHold(const fs::path& file)
    {
        const BusyTimes times = busyTimesSet();
        auto roundStart = std::chrono::steady_clock::now();
        bool shown = false;
        auto endWait = [&] {
            if (shown)
                busyWait().ended();
            shown = false;
        };
        for (;;) {
            fd_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
            if (fd_ < 0) {
                const int number = errorOfErrno(errno);
                endWait();
                throw RuntimeError(number, "Cannot open " + file.string(), errorText(number));
            }
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = kEngineLocksAt;
            lock.l_len = kEngineLocksLength;
            if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0) {
                // Held, unless another program put another file in its
                // place meanwhile: then that file is the one to hold.
                struct stat held {}, named {};
                if (::fstat(fd_, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                    held.st_ino == named.st_ino)
                    break;
                ::close(fd_);
                continue;
            }
            const int reason = errno;
            ::close(fd_);
            fd_ = -1;
            if (reason != EAGAIN && reason != EACCES) {
                endWait();
                throw RuntimeError(err::FileAccess, "Cannot lock " + file.string(), errorText(err::FileAccess));
            }
            const auto waited = std::chrono::steady_clock::now() - roundStart;
            if (!shown && waited >= times.showAfter) {
                busyWait().started(file);
                shown = true;
            }
            if (waited >= times.askAfter) {
                if (!busyWait().keepWaiting(file)) {
                    endWait();
                    throw RuntimeError(err::Locked, "Locked by another program: " + file.string(),
                                       "Filen " + file.filename().string() + " används av ett annat program.");
                }
                roundStart = std::chrono::steady_clock::now();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        endWait();
    }
    ~PlainHold()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PlainHold(const PlainHold&) = delete;
    PlainHold& operator=(const PlainHold&) = delete;

private:
    int fd_ = -1;
};

using PlainHolds = std::vector<std::unique_ptr<PlainHold>>;

// The live files held against other programs' writes while the new ones
// are put in place: each through the program's own connection to it, let
// go as the program closes it, or, a file that is no readable database, by
// a PlainHold.
void holdLiveFiles(std::vector<Item>& items, PlainHolds& plain)
{
    try {
        for (Item& item : items) {
            std::error_code ec;
            if (!fs::exists(item.live, ec))
                continue;
            try {
                open(item.live)->execute("BEGIN EXCLUSIVE");
            } catch (const RuntimeError& e) {
                if (e.number() != err::DatabaseOpen)
                    throw;
                closeFile(item.live);
                plain.push_back(std::make_unique<PlainHold>(item.live));
                item.unreadable = true;
            }
        }
    } catch (...) {
        for (const Item& held : items)
            closeFile(held.live);
        plain.clear();
        throw;
    }
}

} // namespace

std::vector<fs::path> replaceFiles(const std::vector<Replacement>& files, const std::string& what,
                                   const std::string& label)
{
    if (files.empty())
        return {};
    std::vector<Item> items;
    for (const Replacement& r : files)
        items.push_back({r.live, r.staged, r.keep, false, !r.keep.empty(), false});

    // The new files' names are on the disk before anything names them.
    syncFolders(items);
    // Other programs' writes are waited for, and kept out until every file
    // is in place.
    PlainHolds plainHolds;
    try {
        holdLiveFiles(items, plainHolds);
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.number(), e.what(), e.message());
    } catch (const std::exception& e) {
        throw RuntimeError(err::FileAccess, e.what(), errorText(err::FileAccess));
    }
    const fs::path journal = sys::workPath(sys::DriveC::programFolder(), what, kJournalTag);
    try {
        for (Item& item : items) {
            std::error_code ec;
            item.hadLive = fs::exists(item.live, ec);
            // What may still be saved from a damaged file stays beside it.
            if (item.hadLive && !item.kept && item.unreadable) {
                item.previous = keptName(item.live);
                item.kept = true;
            }
            if (item.hadLive && !item.kept)
                item.previous = sys::workPath(item.live.parent_path(), item.live.filename().string(), "forra");
        }
        writeJournal(journal, label, items);
        sys::killPoint((what + "-journal").c_str());
        placeAll(items, what);
    } catch (const std::exception& e) {
        std::error_code ec;
        fs::remove(journal, ec);
        for (const Item& item : items)
            closeFile(item.live);
        const int number = dynamic_cast<const RuntimeError*>(&e) ? static_cast<const RuntimeError&>(e).number()
                                                                  : err::FileAccess;
        throw RuntimeError(number, e.what(), errorText(number));
    }
    syncFolders(items);
    sys::killPoint((what + "-klar").c_str());
    std::error_code ec;
    fs::remove(journal, ec);
    for (const Item& item : items)
        if (!item.kept && !item.previous.empty())
            fs::remove(item.previous, ec);
    // The program's own connections held the files replaced: they open the
    // new ones at their next use.
    for (const Item& item : items)
        closeFile(item.live);
    std::vector<fs::path> kept;
    for (const Item& item : items)
        kept.push_back(item.hadLive && item.kept ? item.previous : fs::path());
    return kept;
}

fs::path keptName(const fs::path& live)
{
    const std::string stamp = live.filename().string() + "." + rt::formatDate(rt::now(), "yyyy-mm-dd_hhnnss");
    fs::path name = live.parent_path() / (stamp + ".bak");
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n)
        name = live.parent_path() / (stamp + "-" + std::to_string(n) + ".bak");
    return name;
}

std::vector<InterruptedReplacement> finishInterruptedReplacements(const std::string& what)
{
    const fs::path folder = sys::DriveC::programFolder();
    std::vector<InterruptedReplacement> told;
    std::error_code ec;
    std::vector<fs::path> journals;
    const std::string prefix = "." + what + "." + kJournalTag + "-";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && !sys::programRuns(sys::workOwner(it->path())))
            journals.push_back(it->path());
    }
    for (const fs::path& journal : journals) {
        const auto read = readJournal(journal);
        if (!read) {
            fs::remove(journal, ec);     // cut off before any file was put in place
            continue;
        }
        auto [label, items] = *read;
        // Every new file was whole on the disk before the first took its
        // place: the replacement is finished. Should that fail, it is undone.
        bool finished = true;
        for (Item& item : items) {
            if (!fs::exists(item.staged, ec))
                continue;
            if (item.hadLive && !fs::exists(item.previous, ec) && !keepPrevious(item))
                finished = false;
            if (finished && ::rename(item.staged.c_str(), item.live.c_str()) != 0)
                finished = false;
            if (!finished)
                break;
        }
        if (!finished)
            putBack(items, true);
        syncFolders(items);
        for (const Item& item : items) {
            fs::remove(item.staged, ec);
            if (!item.kept && !item.previous.empty())
                fs::remove(item.previous, ec);
        }
        fs::remove(journal, ec);
        syncFolder(journal.parent_path());
        InterruptedReplacement r{label, finished, {}};
        if (finished)
            for (const Item& item : items)
                if (item.hadLive && item.kept)
                    r.kept.push_back({item.live, {}, item.previous});
        told.push_back(r);
    }
    return told;
}

} // namespace zk::data
