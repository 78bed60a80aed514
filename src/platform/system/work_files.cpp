#include "platform/system/work_files.h"

#include "platform/system/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

namespace fs = std::filesystem;

namespace zk::sys {

namespace {

constexpr const char* kClaimPrefix = ".zk-program-";
constexpr std::size_t kIdLength = 16;

// This program's claim on one drive: the claim file it holds locked (-1
// while the drive's root does not exist yet). The program has one id on
// every drive.
struct Claim {
    std::string id;
    int fd = -1;
};

struct Claims {
    std::mutex lock;
    std::map<fs::path, Claim> byRoot;
    unsigned long long made = 0;
};

Claims& claims()
{
    static Claims c;
    return c;
}

const std::string& ownId()
{
    static const std::string id = [] {
        std::random_device random;
        const unsigned long long value = (static_cast<unsigned long long>(random()) << 32) ^ random();
        char text[kIdLength + 1];
        std::snprintf(text, sizeof text, "%016llx", value);
        return std::string(text);
    }();
    return id;
}

fs::path claimFile(const fs::path& root, const std::string& id) { return root / (kClaimPrefix + id); }

// Makes the claim file, locked, under its name; a start that looks at it
// meanwhile sees it locked or not at all.
int makeClaimFile(const fs::path& root, const std::string& id)
{
    const fs::path made = root / (kClaimPrefix + id + ".new");
    ::unlink(made.c_str());
    const int fd = ::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(made.c_str(), claimFile(root, id).c_str()) != 0) {
        ::close(fd);
        ::unlink(made.c_str());
        return -1;
    }
    return fd;
}

// The claim of the drive in force, made when the drive's root exists.
Claim& claimOfDrive()
{
    Claims& all = claims();
    const fs::path root = DriveC::root();
    auto [it, isNew] = all.byRoot.try_emplace(root);
    Claim& claim = it->second;
    if (isNew) {
        claim.id = ownId();
        // Drives of earlier tests that are gone keep no claim open.
        for (auto other = all.byRoot.begin(); other != all.byRoot.end();) {
            std::error_code ec;
            if (other->first != root && !fs::is_directory(other->first, ec)) {
                if (other->second.fd >= 0)
                    ::close(other->second.fd);
                other = all.byRoot.erase(other);
            } else {
                ++other;
            }
        }
    }
    if (claim.fd < 0) {
        std::error_code ec;
        if (fs::is_directory(root, ec))
            claim.fd = makeClaimFile(root, claim.id);
    }
    return claim;
}

void appendLine(Claim& claim, const fs::path& path, const std::string& note)
{
    if (claim.fd < 0)
        return;
    const std::string p = path.string();
    if (p.find_first_of("\t\n") != std::string::npos || note.find('\n') != std::string::npos)
        return;
    const std::string line = p + "\t" + note + "\n";
    const char* at = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(claim.fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

bool isHex(const std::string& s)
{
    if (s.size() != kIdLength)
        return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool allDigits(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A work name of earlier versions of the program, which carried no id:
// ".<name>.tmp<digits>", ".<name>.<tag>-<digits>" for the tags they used.
bool isOlderWorkName(const std::string& name)
{
    if (name.size() < 3 || name[0] != '.')
        return false;
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp != std::string::npos && tmp > 1 && allDigits(std::string_view(name).substr(tmp + 4)))
        return true;
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos || !allDigits(std::string_view(name).substr(dash + 1)))
        return false;
    for (const char* tag : {".ny", ".forra", ".gammal", ".install"}) {
        const std::string t = tag;
        if (dash > t.size() && name.compare(dash - t.size(), t.size(), t) == 0)
            return true;
    }
    return false;
}

void removeWithJournals(const fs::path& p, std::vector<fs::path>& removed)
{
    std::error_code ec;
    if (fs::symlink_status(p, ec).type() != fs::file_type::not_found) {
        fs::remove_all(p, ec);
        if (!ec)
            removed.push_back(p);
    }
    for (const char* beside : {"-journal", "-wal", "-shm"}) {
        fs::path j = p;
        j += beside;
        fs::remove(j, ec);
    }
}

struct EndedClaim {
    fs::path file;
    std::vector<WorkEntry> entries;
};

// Claims on the drive whose programs no longer run, with what they noted
// (the latest note of each path).
std::vector<EndedClaim> endedClaims()
{
    std::vector<EndedClaim> out;
    const fs::path root = DriveC::root();
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kClaimPrefix, 0) != 0)
            continue;
        std::string id = name.substr(std::string(kClaimPrefix).size());
        const bool unfinished = id.size() > 4 && id.compare(id.size() - 4, 4, ".new") == 0;
        if (unfinished)
            id.resize(id.size() - 4);
        if (!isHex(id) || (!unfinished && programRuns(id)))
            continue;
        if (unfinished) {
            // A claim being made by a start that is under way is locked.
            const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
            ::close(fd);
            if (!free)
                continue;
        }
        EndedClaim claim{it->path(), {}};
        std::map<fs::path, std::string> notes;
        std::vector<fs::path> order;
        std::ifstream in(it->path());
        for (std::string line; std::getline(in, line);) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos)
                continue;
            fs::path p = line.substr(0, tab);
            if (!notes.count(p))
                order.push_back(p);
            notes[p] = line.substr(tab + 1);
        }
        for (const fs::path& p : order)
            claim.entries.push_back({p, notes[p]});
        out.push_back(std::move(claim));
    }
    return out;
}

} // namespace

fs::path workPath(const fs::path& folder, const std::string& name, const std::string& tag, const std::string& note)
{
    Claims& all = claims();
    std::lock_guard guard(all.lock);
    Claim& claim = claimOfDrive();
    const fs::path p = folder / ("." + name + "." + tag + "-" + claim.id + "-" + std::to_string(++all.made));
    appendLine(claim, p, note);
    return p;
}

void noteWork(const fs::path& path, const std::string& note)
{
    Claims& all = claims();
    std::lock_guard guard(all.lock);
    appendLine(claimOfDrive(), path, note);
}

// A run takes the id to mark what it owes in a data file: the claim is made
// then, so that another program's start knows the marks for those of a
// program that runs, before this one has made a work file.
std::string programId()
{
    claimOfDrive();
    return ownId();
}

bool programRuns(const std::string& id)
{
    if (id.empty())
        return false;
    if (id == ownId())
        return true;
    const int fd = ::open(claimFile(DriveC::root(), id).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

std::string workOwner(const fs::path& path)
{
    const std::string name = path.filename().string();
    if (name.empty() || name[0] != '.')
        return {};
    const std::size_t last = name.rfind('-');
    if (last == std::string::npos || last < kIdLength + 1 || !allDigits(std::string_view(name).substr(last + 1)))
        return {};
    const std::size_t start = last - kIdLength;
    if (name[start - 1] != '-')
        return {};
    const std::string id = name.substr(start, kIdLength);
    return isHex(id) ? id : std::string();
}

bool isClaimOfRunningProgram(const fs::path& path)
{
    const std::string name = path.filename().string();
    if (path.parent_path() != DriveC::root() || name.rfind(kClaimPrefix, 0) != 0)
        return false;
    const std::string id = name.substr(std::string(kClaimPrefix).size());
    return isHex(id) && programRuns(id);
}

std::vector<WorkEntry> workOfEndedPrograms()
{
    std::vector<WorkEntry> out;
    for (EndedClaim& claim : endedClaims())
        for (WorkEntry& e : claim.entries)
            out.push_back(std::move(e));
    return out;
}

std::vector<fs::path> removeLeftovers()
{
    std::vector<fs::path> removed;
    for (const EndedClaim& claim : endedClaims()) {
        for (const WorkEntry& e : claim.entries)
            removeWithJournals(e.path, removed);
        std::error_code ec;
        fs::remove(claim.file, ec);
    }
    // Work files in the drive's folders, down to the backup folders.
    const fs::path root = DriveC::root();
    std::vector<fs::path> folders{root};
    std::error_code ec;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::size_t depth = std::distance(root.begin(), root.end());
        const std::size_t here = std::distance(folders[i].begin(), folders[i].end());
        std::vector<fs::path> found;
        for (fs::directory_iterator it(folders[i], ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(kClaimPrefix, 0) == 0)
                continue;
            // A journal SQLite left beside a work file goes with it, and so
            // does the super-journal of a transaction over two files
            // ("<file>-mj" and nine hexadecimal digits).
            std::string base = name;
            for (const char* beside : {"-journal", "-wal", "-shm"}) {
                const std::string b = beside;
                if (base.size() > b.size() && base.compare(base.size() - b.size(), b.size(), b) == 0)
                    base.resize(base.size() - b.size());
            }
            if (const std::size_t mj = base.rfind("-mj");
                mj != std::string::npos && mj > 0 && base.size() == mj + 3 + 9 &&
                base.find_first_not_of("0123456789ABCDEF", mj + 3) == std::string::npos)
                base.resize(mj);
            const std::string owner = workOwner(base);
            if ((!owner.empty() && !programRuns(owner)) || (owner.empty() && isOlderWorkName(base))) {
                found.push_back(it->path());
                continue;
            }
            std::error_code dirError;
            if (name[0] != '.' && here - depth < 2 && it->is_directory(dirError))
                folders.push_back(it->path());
        }
        ec.clear();
        for (const fs::path& p : found)
            removeWithJournals(p, removed);
    }
    return removed;
}

} // namespace zk::sys
