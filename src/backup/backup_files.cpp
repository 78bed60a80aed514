// The backup and restore runs (backup_files.h): the checks, the new folder
// of a backup and its swap with the old one, and the restore that puts all
// seventeen files in place or none.
#include "backup/backup_files.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/file_replacement.h"
#include "platform/data/install.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zk::backup {

namespace {

std::string folderName(int folder) { return "Backup " + std::to_string(folder); }

[[noreturn]] void refuse(int number, const std::string& detail, const std::string& message)
{
    throw RuntimeError(number, detail, message);
}

// A name in the folder that nothing else has: ".<name>.<tag>-<program>-<n>",
// removed by a later start when this run is cut off.
fs::path freshName(const fs::path& folder, const std::string& name, const std::string& tag)
{
    return sys::workPath(folder, name, tag);
}

std::string lower(const std::string& s) { return text::lower(s); }

bool isDataFile(const std::string& name)
{
    return std::any_of(kDataFiles.begin(), kDataFiles.end(),
                       [&](const char* f) { return lower(f) == lower(name); });
}

// The number and Swedish text of a failure of the system or the store.
std::pair<int, std::string> failureOf(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return {r->number(), errorText(r->number())};
    return {err::FileAccess, errorText(err::FileAccess)};
}

// ------------------------------------------------------------ backup

// A new backup folder beside the old one; removed with what it holds unless
// it took the old one's place.
class NewBackupFolder {
public:
    NewBackupFolder(const fs::path& slot, int folder)
        : path_(freshName(slot.parent_path(), slot.filename().string(), "ny"))
    {
        removeLeftovers(slot.parent_path(), slot.filename().string());
        std::error_code ec;
        if (!fs::create_directory(path_, ec)) {
            const int number = ec == std::errc::no_space_on_device ? err::DiskFull : err::PermissionDenied;
            path_.clear();
            refuse(number, "Cannot make a folder beside " + slot.string() + ": " + ec.message(),
                   errorText(number) + " (" + folderName(folder) + ")");
        }
    }
    ~NewBackupFolder()
    {
        if (!path_.empty()) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    NewBackupFolder(const NewBackupFolder&) = delete;
    NewBackupFolder& operator=(const NewBackupFolder&) = delete;

    const fs::path& path() const { return path_; }

    // Takes the slot's place in one step; what the slot held lies at this
    // folder's name afterwards and goes with it.
    void swapWith(const fs::path& slot)
    {
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, slot.c_str(), RENAME_EXCHANGE) != 0) {
            if (errno != EINVAL && errno != ENOSYS)
                throw RuntimeError(err::FileAccess, "Cannot swap in the new backup: " + slot.string());
            // No swap in one step on this disk: the old folder steps aside first.
            const fs::path old = freshName(slot.parent_path(), slot.filename().string(), "gammal");
            if (::rename(slot.c_str(), old.c_str()) != 0)
                throw RuntimeError(err::FileAccess, "Cannot move the old backup aside: " + slot.string());
            if (::rename(path_.c_str(), slot.c_str()) != 0) {
                ::rename(old.c_str(), slot.c_str());
                throw RuntimeError(err::FileAccess, "Cannot put the new backup in place: " + slot.string());
            }
            path_ = old;
        }
        data::syncFolder(slot.parent_path());
        keepOtherFiles(slot);
    }

private:
    // Folders of earlier runs that ended before they were done.
    static void removeLeftovers(const fs::path& parent, const std::string& slotName)
    {
        std::error_code ec;
        for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind("." + slotName + ".ny-", 0) == 0 || name.rfind("." + slotName + ".gammal-", 0) == 0) {
                std::error_code ignored;
                fs::remove_all(it->path(), ignored);
            }
        }
    }

    // Whatever else the user kept in the backup folder stays there.
    void keepOtherFiles(const fs::path& slot)
    {
        std::error_code ec;
        for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (isDataFile(name) || fs::exists(slot / name))
                continue;
            std::error_code moved;
            fs::rename(it->path(), slot / name, moved);
            if (moved) {
                path_.clear();   // keep the old folder rather than lose what could not be moved
                return;
            }
        }
    }

    fs::path path_;
};

// ------------------------------------------------------------ restore

// The tables the delivered schema gives the live file (data/schema), which a
// start of the program makes in a file that lacks them.
const std::set<std::string>& deliveredTables(const fs::path& live)
{
    static std::map<fs::path, std::set<std::string>> cache;
    const fs::path scripts = data::schemaDir();
    const fs::path relative = live.lexically_relative(sys::DriveC::root());
    const std::string wanted = lower((relative.parent_path() / (relative.filename().string() + ".sql")).string());
    auto [it, isNew] = cache.try_emplace(scripts / relative);
    if (!isNew)
        return it->second;
    std::error_code ec;
    for (fs::recursive_directory_iterator entry(scripts, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (lower(entry->path().lexically_relative(scripts).string()) != wanted)
            continue;
        const fs::path built = freshName(fs::temp_directory_path(), "zk-schema", "mdb");
        try {
            std::ifstream in(entry->path(), std::ios::binary);
            std::string script((std::istreambuf_iterator<char>(in)), {});
            data::createFromScript(built, script);
            for (const std::string& t : data::checkDatabase(built).tables)
                it->second.insert(lower(t));
        } catch (const std::exception&) {
        }
        std::error_code removed;
        fs::remove(built, removed);
        break;
    }
    return it->second;
}

struct RestoreItem {
    std::string name;
    fs::path from;     // in the backup folder
    fs::path live;     // in the product folder (or its edition folder)
    fs::path staged;   // the copy beside the live file, until it takes its name
    bool damaged = false;
};

// A live file that is no sound database: damaged, or no database at all.
// An empty file is an empty database, as the data layer takes it, and
// holds nothing to keep.
bool isDamaged(const data::FileCheck& check, const fs::path& live)
{
    if (check.fault == data::FileFault::Damaged)
        return true;
    std::error_code ec;
    return check.fault == data::FileFault::NotADatabase && fs::file_size(live, ec) != 0;
}

// The replacements of a restore, and of the other runs that put data files
// in place as it does: their journal's name and kill points.
constexpr const char* kRestore = "aterstallning";
// The label of a replacement other than a restore: this, then what the user
// calls the run ("Uppgraderingen av tidlistor m.m."); a restore's label is
// the number of its backup folder.
constexpr const char* kOtherRun = "körning:";

// A file that is to take a live file's place must hold what the live file
// holds, or be another file.
void checkTables(const fs::path& file, const fs::path& live, const std::vector<std::string>& liveTables,
                 const std::vector<std::string>& tables, const std::string& where)
{
    std::set<std::string> inFile;
    for (const std::string& t : tables)
        inFile.insert(lower(t));
    const std::set<std::string>& delivered = deliveredTables(live);
    std::set<std::string> belonging = delivered;
    for (const std::string& t : liveTables) {
        belonging.insert(lower(t));
        if (!inFile.count(lower(t)) && !delivered.count(lower(t)))
            refuse(err::ObjectNotFound, "Table " + t + " missing in " + file.string(), where + " saknar tabellen " + t + ".");
    }
    const bool shared = std::any_of(inFile.begin(), inFile.end(), [&](const std::string& t) {
        return belonging.count(t) != 0;
    });
    if (!inFile.empty() && !belonging.empty() && !shared)
        refuse(err::ObjectNotFound, "No table of " + live.filename().string() + " in " + file.string(),
               where + " hör till en annan del av programmet.");
}

// The check of checkReplacement, with the live file's own check made.
void checkAgainst(const fs::path& file, const fs::path& live, const data::FileCheck& liveCheck,
                  const std::string& where)
{
    const data::FileCheck check = data::checkDatabase(file);
    switch (check.fault) {
    case data::FileFault::Missing:
        refuse(err::FileNotFound, "Missing: " + file.string(), where + " saknas.");
    case data::FileFault::NotADatabase:
        refuse(err::DatabaseOpen, "Not a database: " + file.string(), where + " är tom eller ingen databas för programmet.");
    case data::FileFault::Damaged:
        refuse(err::DatabaseOpen, "Damaged: " + file.string(), where + " är skadad.");
    case data::FileFault::None:
        break;
    }
    checkTables(file, live, liveCheck.tables, check.tables, where);
}

} // namespace

std::string productFile(const std::string& file) { return "c:\\Tavrino\\" + file; }

std::string backupFolder(int folder) { return "C:\\Tavrino_Backup\\Backup" + std::to_string(folder); }

std::string backupFile(int folder, const std::string& file) { return backupFolder(folder) + "\\" + file; }

void checkReplacement(const fs::path& file, const fs::path& live, const std::string& where)
{
    checkAgainst(file, live, data::checkDatabase(live), where);
}

std::string damagedFileText(const std::string& name, const fs::path& keptAs, int folder)
{
    return "Datafilen " + name + " var skadad och har ersatts med den från " + folderName(folder) +
           ". Den skadade filen finns kvar som " + keptAs.string() + ".";
}

void replaceAll(std::vector<Replacement>& files, const std::string& run)
{
    std::vector<data::Replacement> replacements;
    for (const Replacement& f : files)
        replacements.push_back({f.live, f.staged, f.keepAs});
    try {
        data::replaceFiles(replacements, kRestore, kOtherRun + run);
    } catch (const RuntimeError& e) {
        for (const Replacement& f : files) {
            std::error_code ec;
            fs::remove(f.staged, ec);
        }
        refuse(e.number(), e.what(), e.message());
    }
}

void backUp(int folder)
{
    const fs::path slot = sys::DriveC::map(backupFolder(folder));
    std::error_code ec;
    if (!fs::is_directory(slot, ec))
        throw RuntimeError(err::PathNotFound, "Path not found: " + slot.string());

    NewBackupFolder fresh(slot, folder);
    // Each file is copied and checked (backupCheckedFile: the file checked
    // while it is copied, the copy flushed to the disk and compared with it
    // meanwhile) on a thread of its own, the files side by side. A file
    // that holds the very bytes of its copy in the backup folder, checked
    // when that backup was made and unchanged since, is not checked again:
    // it is compared with that copy instead (backupCheckedFile). The
    // outcomes are taken in the files' order, copies first, then checks,
    // and the new backup takes the old one's place only when every copy is
    // whole, on the disk, and the same as a file that passed its check.
    struct Outcome {
        std::exception_ptr copyFailure;
        data::FileCheck check;
    };
    std::vector<std::future<Outcome>> runs;
    for (const char* name : kDataFiles) {
        runs.push_back(std::async(std::launch::async,
                                  [live = sys::DriveC::map(productFile(name)), copy = fresh.path() / name,
                                   earlier = slot / name] {
                                      Outcome outcome;
                                      try {
                                          outcome.check =
                                              data::backupCheckedFile(live, copy, data::Flush::Now, earlier);
                                      } catch (...) {
                                          outcome.copyFailure = std::current_exception();
                                      }
                                      return outcome;
                                  }));
    }
    std::vector<Outcome> outcomes;
    for (auto& run : runs)
        outcomes.push_back(run.get());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].copyFailure)
            continue;
        const std::string name = kDataFiles[i];
        try {
            std::rethrow_exception(outcomes[i].copyFailure);
        } catch (const RuntimeError& e) {
            if (e.number() == err::FileNotFound || e.number() == err::PathNotFound)
                refuse(e.number(), e.what(), "Datafilen " + name + " saknas.");
            if (e.number() == err::DatabaseOpen)
                refuse(e.number(), e.what(), "Datafilen " + name + " är skadad och kan inte sparas i backupen.");
            refuse(e.number(), e.what(), failureOf(e).second);
        }
    }
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const data::FileCheck& check = outcomes[i].check;
        const std::string name = kDataFiles[i];
        if (!check.ok())
            refuse(err::DatabaseOpen, "Live file fails its check: " + sys::DriveC::map(productFile(name)).string(),
                   "Datafilen " + name +
                       (check.fault == data::FileFault::Damaged ? " är skadad" : " är tom eller ingen databas") +
                       " och kan inte sparas i backupen.");
    }
    data::syncFolder(fresh.path());
    fresh.swapWith(slot);
}

std::vector<DamagedFile> restore(int folder)
{
    const fs::path source = sys::DriveC::map(backupFolder(folder));
    std::error_code ec;
    if (!fs::is_directory(source, ec))
        throw RuntimeError(err::PathNotFound, "Path not found: " + source.string());

    std::vector<RestoreItem> items;
    for (const char* name : kDataFiles)
        items.push_back({name, sys::DriveC::map(backupFile(folder, name)), sys::DriveC::map(productFile(name)), {}});
    if (std::none_of(items.begin(), items.end(), [](const RestoreItem& i) { return fs::exists(i.from); }))
        refuse(err::FileNotFound, "No backup in " + source.string(),
               "Det finns ingen backup i " + folderName(folder) + ".");

    // Every file is checked before anything is replaced.
    for (RestoreItem& item : items) {
        if (!fs::exists(item.from))
            refuse(err::FileNotFound, "Missing: " + item.from.string(),
                   "Filen " + item.name + " saknas i " + folderName(folder) + ".");
        const data::FileCheck live = data::checkDatabase(item.live);
        item.damaged = isDamaged(live, item.live);
        checkAgainst(item.from, item.live, live, "Filen " + item.name + " i " + folderName(folder));
    }

    // Copies beside the live files, then all in place or none.
    struct RemoveStaged {
        std::vector<RestoreItem>& items;
        ~RemoveStaged()
        {
            for (const RestoreItem& item : items) {
                std::error_code ec;
                if (!item.staged.empty())
                    fs::remove(item.staged, ec);
            }
        }
    } cleanUp{items};
    std::vector<fs::path> staged;
    try {
        for (RestoreItem& item : items) {
            item.staged = freshName(item.live.parent_path(), item.live.filename().string(), "ny");
            data::backupFile(item.from, item.staged, data::Flush::Later);
            staged.push_back(item.staged);
            sys::killPoint("aterstallning-kopierad");
        }
        data::flushFiles(staged);
    } catch (const std::exception& e) {
        const auto [number, text] = failureOf(e);
        refuse(number, e.what(), text);
    }
    // A damaged live file is replaced like the others and kept beside them,
    // for what may still be saved from it.
    std::vector<data::Replacement> replacements;
    for (const RestoreItem& item : items)
        replacements.push_back({item.live, item.staged, item.damaged ? data::keptName(item.live) : fs::path()});
    std::vector<fs::path> kept;
    try {
        kept = data::replaceFiles(replacements, kRestore, std::to_string(folder));
    } catch (const RuntimeError& e) {
        refuse(e.number(), e.what(), e.message());
    }
    std::vector<DamagedFile> damaged;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!kept.at(i).empty())
            damaged.push_back({items[i].name, kept[i]});

    // A backup older than the program lacks what later starts added.
    data::install(sys::DriveC::root());
    return damaged;
}

std::vector<std::string> finishInterruptedRestore()
{
    std::vector<std::string> told;
    for (const data::InterruptedReplacement& r : data::finishInterruptedReplacements(kRestore)) {
        if (r.label.rfind(kOtherRun, 0) == 0) {
            const std::string run = r.label.substr(std::string(kOtherRun).size());
            told.push_back(r.finished ? run + " avbröts medan datafilerna lades på plats. Den har nu slutförts."
                                      : run + " avbröts medan datafilerna lades på plats, och kunde inte "
                                              "slutföras. Den har tagits tillbaka: datafilerna är som före.");
            continue;
        }
        const std::string restored = "Backup " + r.label;
        std::string text = r.finished ? "Återupprättningen från " + restored +
                                            " avbröts medan datafilerna lades tillbaka. Den har nu slutförts: alla "
                                            "sjutton datafiler är de från backupen."
                                      : "Återupprättningen från " + restored +
                                            " avbröts medan datafilerna lades tillbaka, och kunde inte slutföras. Den "
                                            "har tagits tillbaka: datafilerna är som före återupprättningen.";
        // A restore keeps only the files it found damaged.
        for (const data::Replacement& k : r.kept)
            text += "\n\n" + damagedFileText(k.live.filename().string(), k.keep, std::atoi(r.label.c_str()));
        told.push_back(text);
    }
    return told;
}

std::optional<RuntimeError> copyRun(forms::Application& app, const std::function<void()>& run)
{
    std::optional<RuntimeError> failure;
    app.setMousePointer(forms::kPointerHourglass);
    try {
        run();
    } catch (const RuntimeError& e) {
        failure = e;
    } catch (const std::exception& e) {
        failure = RuntimeError(err::FileAccess, e.what());
    }
    app.setMousePointer(forms::kPointerDefault);
    return failure;
}

} // namespace zk::backup
