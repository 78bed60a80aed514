// First-start installation from the delivered schema scripts.
#include "platform/data/install.h"

#include "platform/data/database.h"
#include "platform/system/errors.h"

#include <fstream>
#include <optional>
#include <random>
#include <sstream>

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

std::string readScript(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RuntimeError(err::FileNotFound, "Cannot read " + file.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void build(const fs::path& target, const fs::path& scripts)
{
    for (const char* folder : kFolders)
        fs::create_directories(target / folder);
    if (!fs::is_directory(scripts))
        throw RuntimeError(err::PathNotFound, "No schema folder " + scripts.string());
    for (const auto& entry : fs::recursive_directory_iterator(scripts)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".sql")
            continue;
        // ZK_Lager/LAGER.MDB.sql -> ZK_Lager/LAGER.MDB
        fs::path relative = fs::relative(entry.path(), scripts);
        fs::path file = target / relative.parent_path() / relative.stem();
        fs::create_directories(file.parent_path());
        createFromScript(file, readScript(entry.path()));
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

bool installIfMissing(const fs::path& root) { return installIfMissing(root, schemaDir()); }

bool installIfMissing(const fs::path& root, const fs::path& scripts)
{
    std::error_code ec;
    if (fs::exists(root, ec) || fs::is_symlink(root, ec))
        return false;
    fs::path parent = root.has_parent_path() ? root.parent_path() : fs::current_path();
    fs::create_directories(parent);
    std::random_device rd;
    fs::path work = parent / ("." + root.filename().string() + ".install-" + std::to_string(rd()));
    try {
        build(work, scripts);
        fs::rename(work, root);
    } catch (const fs::filesystem_error& e) {
        fs::remove_all(work, ec);
        throw RuntimeError(err::FileAccess, std::string("Installation failed: ") + e.what());
    } catch (...) {
        fs::remove_all(work, ec);
        throw;
    }
    return true;
}

} // namespace zk::data
