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
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <set>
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

// The live files held against other programs' writes while the new ones
// are put in place; let go as the program closes them.
void holdLiveFiles(const std::vector<Item>& items)
{
    for (const Item& item : items) {
        std::error_code ec;
        if (!fs::exists(item.live, ec))
            continue;
        try {
            open(item.live)->execute("BEGIN EXCLUSIVE");
        } catch (...) {
            for (const Item& held : items)
                closeFile(held.live);
            throw;
        }
    }
}

} // namespace

void replaceFiles(const std::vector<Replacement>& files, const std::string& what, const std::string& label)
{
    if (files.empty())
        return;
    std::vector<Item> items;
    for (const Replacement& r : files)
        items.push_back({r.live, r.staged, r.keep, false, !r.keep.empty(), false});

    // The new files' names are on the disk before anything names them.
    syncFolders(items);
    // Other programs' writes are waited for, and kept out until every file
    // is in place.
    try {
        holdLiveFiles(items);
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
        told.push_back({label, finished});
    }
    return told;
}

} // namespace zk::data
