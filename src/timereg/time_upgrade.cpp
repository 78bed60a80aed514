#include "timereg/time_upgrade.h"

#include "backup/backup_files.h"
#include "platform/data/backup_copy.h"
#include "platform/data/conversion.h"
#include "platform/data/database.h"
#include "platform/data/file_replacement.h"
#include "platform/data/install.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/work_files.h"

#include <filesystem>
#include <optional>

namespace zk::timereg {

namespace fs = std::filesystem;

namespace {

// "C:\ZK_Time\time.mdb.2026-03-10_143015.bak": a path on drive C as the
// windows write it.
std::string onDriveC(const fs::path& p)
{
    std::string relative = p.lexically_relative(sys::DriveC::root()).string();
    for (char& c : relative)
        if (c == '/')
            c = '\\';
    return "C:\\" + relative;
}

// A staged copy that goes again unless it took its live file's place.
struct StagedCopy {
    fs::path path;
    ~StagedCopy()
    {
        std::error_code ec;
        if (!path.empty())
            fs::remove(path, ec);
    }
};

} // namespace

TimeUpgrade upgradeTimeData(const std::string& oldFolder)
{
    TimeUpgrade out;
    std::vector<backup::Replacement> files;
    std::vector<data::ConvertedFile> converted;
    std::vector<StagedCopy> copies;
    copies.reserve(kTimeFiles.size());
    try {
        // Every file of the old folder is checked, and made ready beside
        // the file it replaces, before anything is replaced.
        for (const char* name : kTimeFiles) {
            const fs::path source = sys::DriveC::map(oldFolder + "\\" + name);
            const std::string liveName = "c:\\Tavrino\\" + std::string(name);
            const fs::path live = sys::DriveC::map(liveName);
            const std::string where = "Filen " + std::string(name) + " i " + oldFolder;
            switch (data::fileKind(source)) {
            case data::FileKind::Missing:
                out.missing.push_back(name);
                continue;
            case data::FileKind::Neither:
                out.result = TimeUpgrade::Result::Refused;
                out.reason = where + " kan inte läsas: den är ingen databas som programmet känner.";
                return out;
            case data::FileKind::Jet:
                converted.push_back(data::convertFile(source, data::deliveredScript(liveName), live));
                // A file with none of the tables of the file it is to
                // replace holds other data.
                if (converted.back().report().tables.empty()) {
                    out.result = TimeUpgrade::Result::Refused;
                    out.reason = where + " hör till en annan del av programmet.";
                    out.takenOver.clear();
                    return out;
                }
                files.push_back({converted.back().file(), live, {}});
                break;
            case data::FileKind::Sqlite:
                backup::checkReplacement(source, live, where);
                copies.push_back({sys::workPath(live.parent_path(), live.filename().string(), "ny")});
                data::backupFile(source, copies.back().path);
                files.push_back({copies.back().path, live, {}});
                break;
            }
            out.takenOver.push_back(name);
        }
    } catch (const std::exception& e) {
        out.result = TimeUpgrade::Result::Refused;
        out.reason = userMessage(e);
        out.takenOver.clear();
        return out;
    }
    if (files.empty()) {
        out.result = TimeUpgrade::Result::NothingFound;
        return out;
    }

    try {
        for (backup::Replacement& f : files) {
            if (fs::exists(f.live))
                f.keepAs = data::keptName(f.live);
        }
        backup::replaceAll(files, "Uppgraderingen av tidlistor m.m.");
    } catch (const std::exception& e) {
        out.result = TimeUpgrade::Result::Failed;
        out.reason = userMessage(e);
        out.takenOver.clear();
        return out;
    }
    for (const backup::Replacement& f : files) {
        if (!f.keepAs.empty())
            out.kept.push_back(onDriveC(f.keepAs));
    }
    // An older file lacks what later versions add.
    try {
        data::install(sys::DriveC::root());
    } catch (const std::exception&) {
        // The next start brings the files up to date.
    }
    out.result = TimeUpgrade::Result::Done;
    return out;
}

} // namespace zk::timereg
