#include "backup/backup_files.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace zk::backup {

std::string productFile(const std::string& file) { return "c:\\Tavrino\\" + file; }

std::string backupFolder(int folder) { return "C:\\Tavrino_Backup\\Backup" + std::to_string(folder); }

std::string backupFile(int folder, const std::string& file) { return backupFolder(folder) + "\\" + file; }

void backUp(int folder)
{
    for (const char* file : kDataFiles)
        data::backupFile(sys::DriveC::map(productFile(file)), sys::DriveC::map(backupFile(folder, file)));
}

void restore(int folder)
{
    for (const char* file : kDataFiles) {
        const auto target = sys::DriveC::map(productFile(file));
        data::closeFile(target);
        sys::copyFile(sys::DriveC::map(backupFile(folder, file)), target);
    }
}

} // namespace zk::backup
