// Drive C mapped onto a folder of ours.
#include "platform/system/paths.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <QStandardPaths>

#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include <linux/magic.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zk::sys {

namespace {

std::optional<fs::path>& rootSlot()
{
    static std::optional<fs::path> root;
    return root;
}

// Files that both the product folder and an edition folder name: one file,
// kept in the edition folder. Matched on the whole path, any letter case.
struct Alias {
    const char* from;
    const char* to;
};
constexpr Alias kAliases[] = {
    {"tavrino\\lager.mdb", "ZK_Lager\\LAGER.MDB"},
    {"tavrino\\calc.mdb", "ZK_Kalk\\calc.mdb"},
    {"tavrino\\val.mdb", "ZK_Kalk\\val.mdb"},
    {"tavrino\\time.mdb", "ZK_Time\\time.mdb"},
    {"tavrino\\varedata2.mdb", "ZK_Time\\Varedata2.mdb"},
};

// The components of a drive-C path below the root. "." is dropped and ".."
// climbs, but never above the root, so no path can leave drive C.
std::vector<std::string> componentsOf(std::string_view windowsPath)
{
    std::string_view s = windowsPath;
    if (s.size() >= 2 && s[1] == ':') {
        if (s[0] != 'c' && s[0] != 'C')
            throw RuntimeError(err::PathNotFound, "Path not found: " + std::string(windowsPath));
        s.remove_prefix(2);
    }
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : s) {
        if (c == '\\' || c == '/') flush();
        else part += c;
    }
    flush();
    return parts;
}

std::vector<std::string> applyAlias(std::vector<std::string> parts)
{
    std::string key;
    for (const auto& p : parts) {
        if (!key.empty()) key += '\\';
        key += p;
    }
    key = text::lower(key);
    for (const auto& a : kAliases) {
        if (key == a.from) return componentsOf(a.to);
    }
    return parts;
}

// A folder's entries, kept while the folder is unchanged: making, removing
// or renaming an entry sets the folder's time of last change to the time of
// the change. File systems stamp that time in steps (the kernel's clock
// tick on the usual local ones, up to two seconds on others), so a listing
// is kept only when the time lies more than a step before it was taken: a
// folder changed a moment ago is looked into each time.
struct Listing {
    struct stat seen {};
    std::set<std::string> names;                    // as spelt
    std::map<std::string, std::string> byLower;     // lower case: the first in name order
};

std::int64_t nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

bool unchanged(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && nanoseconds(a.st_mtim) == nanoseconds(b.st_mtim) &&
           nanoseconds(a.st_ctim) == nanoseconds(b.st_ctim);
}

// The step in which the folder's file system stamps times, with room to spare.
std::int64_t stampStep(const fs::path& dir)
{
    struct statfs system {};
    if (::statfs(dir.c_str(), &system) == 0) {
        switch (static_cast<unsigned long>(system.f_type)) {
        case EXT4_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case F2FS_SUPER_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:
            return 50000000;
        default:
            break;
        }
    }
    return 3000000000;
}

std::mutex& listingsLock()
{
    static std::mutex lock;
    return lock;
}

std::map<std::string, Listing>& listings()
{
    static std::map<std::string, Listing> kept;
    return kept;
}

std::optional<std::string> entryOf(const Listing& listing, const std::string& name)
{
    if (listing.names.count(name)) return name;
    auto it = listing.byLower.find(text::lower(name));
    return it == listing.byLower.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// The entry of `dir` whose name equals `name` in any letter case; when
// several do, the exact spelling wins, then the first in name order.
std::optional<std::string> findEntry(const fs::path& dir, const std::string& name)
{
    const std::string key = dir.string();
    struct stat seen {};
    bool haveSeen = false;
    {
        std::lock_guard guard(listingsLock());
        auto it = listings().find(key);
        if (it != listings().end()) {
            haveSeen = ::stat(dir.c_str(), &seen) == 0;
            if (haveSeen && unchanged(it->second.seen, seen)) return entryOf(it->second, name);
            listings().erase(it);
        }
    }
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return name;
    if (!haveSeen && ::stat(dir.c_str(), &seen) != 0) return std::nullopt;
    Listing listing;
    listing.seen = seen;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        listing.names.insert(entry);
        auto [slot, added] = listing.byLower.try_emplace(text::lower(entry), entry);
        if (!added && entry < slot->second) slot->second = std::move(entry);
    }
    auto found = entryOf(listing, name);
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (!ec && nanoseconds(seen.st_mtim) + stampStep(dir) < nanoseconds(now)) {
        std::lock_guard guard(listingsLock());
        listings()[key] = std::move(listing);
    }
    return found;
}

} // namespace

const fs::path& DriveC::root()
{
    auto& r = rootSlot();
    if (!r) r = defaultRoot();
    return *r;
}

void DriveC::setRoot(const fs::path& root) { rootSlot() = root; }

fs::path DriveC::defaultRoot()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : "/";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return base / "tavrino" / "c";
}

fs::path DriveC::map(std::string_view windowsPath)
{
    fs::path p = root();
    bool resolving = true;   // stops at the first component that does not exist
    for (const auto& part : applyAlias(componentsOf(windowsPath))) {
        if (resolving) {
            if (auto found = findEntry(p, part)) {
                p /= *found;
                continue;
            }
            resolving = false;
        }
        p /= part;
    }
    return p;
}

fs::path DriveC::programFolder() { return map(programFolderWindows()); }

std::string DriveC::shown(std::string_view windowsPath) { return map(windowsPath).lexically_normal().string(); }

namespace {

std::optional<fs::path>& installSlot()
{
    static std::optional<fs::path> folder;
    return folder;
}

} // namespace

fs::path installFolder()
{
    auto& folder = installSlot();
    if (!folder) {
        std::error_code ec;
        fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        folder = !ec && executable.has_parent_path() ? executable.parent_path() : fs::current_path();
    }
    return *folder;
}

void setInstallFolder(const fs::path& folder)
{
    if (folder.empty())
        installSlot().reset();
    else
        installSlot() = folder;
}

namespace {

std::optional<fs::path>& documentsSlot()
{
    static std::optional<fs::path> folder;
    return folder;
}

} // namespace

fs::path documentsFolder()
{
    if (const auto& chosen = documentsSlot())
        return *chosen;
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
}

void setDocumentsFolder(const fs::path& folder)
{
    if (folder.empty())
        documentsSlot().reset();
    else
        documentsSlot() = folder;
}

} // namespace zk::sys
