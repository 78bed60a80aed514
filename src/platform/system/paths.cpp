// Drive C mapped onto a folder of ours.
#include "platform/system/paths.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <QStandardPaths>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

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

// The entry of `dir` whose name equals `name` in any letter case; when
// several do, the exact spelling wins, then the first in name order.
std::optional<std::string> findEntry(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return name;
    const std::string wanted = text::lower(name);
    std::optional<std::string> best;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (text::lower(entry) == wanted && (!best || entry < *best)) best = entry;
    }
    return best;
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
