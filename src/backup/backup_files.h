// The seventeen main data files of the product folder c:\Tavrino\ and the
// copy runs between it and the five backup folders
// c:\Tavrino_Backup\Backup1\ to Backup5\.
//
// A run copies the files one by one in the order of kDataFiles. The first
// copy that fails, for whatever reason (a missing folder, a missing source
// file, a file that cannot be read or replaced), ends the run and raises
// its RuntimeError; every file copied before it stays copied. Nothing is
// tested before a run and no folder is ever created: the backup folders are
// laid out by the first-start installation.
//
// A backup reads each file as one consistent moment, also while windows
// hold it open. A restore first closes every connection of the program to
// the file it replaces; data controls open the restored file on their next
// operation.
#pragma once

#include <array>
#include <string>

namespace zk::backup {

inline constexpr int kBackupFolderCount = 5;

// File names as they stand in the product folder and in every backup folder.
inline constexpr std::array<const char*, 17> kDataFiles = {
    "fakt.mdb",  "kunder.mdb",   "Varedata.mdb", "Kunde.mdb",     "Husk.mdb", "Folgopp.mdb",
    "Mailut.mdb", "Medlem.mdb",  "Mailut2.mdb",  "Tilbud.mdb",    "time.mdb", "kunde2.mdb",
    "Varedata2.mdb", "calc.mdb", "val.mdb",      "arbeid.mdb",    "lager.mdb"};

// "c:\Tavrino\fakt.mdb"
std::string productFile(const std::string& file);
// "C:\Tavrino_Backup\Backup1", as the backup window shows it.
std::string backupFolder(int folder);
// "C:\Tavrino_Backup\Backup1\fakt.mdb"
std::string backupFile(int folder, const std::string& file);

// Copies the files from the product folder into backup folder 1 to 5.
void backUp(int folder);
// Copies the files of backup folder 1 to 5 over those of the product folder.
void restore(int folder);

} // namespace zk::backup
