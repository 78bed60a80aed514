// The seventeen main data files of the product folder c:\Tavrino\ and the
// copy runs between it and the five backup folders
// c:\Tavrino_Backup\Backup1\ to Backup5\.
//
// Neither run ever leaves data half copied:
//
// - A backup reads each live file as one consistent moment, also while
//   windows hold it open, into a new folder beside the backup folder, and
//   checks every copy. Only when all seventeen are copied and sound does the
//   new folder take the backup folder's place, in one step; the backup it
//   replaces is removed then. Any failure leaves the backup folder as it was.
// - A restore first checks every file of the backup folder: each must be
//   there, be a database of this program, pass the integrity check and hold
//   the tables its live file holds (tables that a start of the program makes
//   again need not be there: an older backup lacks the tables of a module
//   that came later). Then it copies all seventeen beside their live files,
//   on the disk, holds the live files against other programs' writes
//   (waiting for a write under way; refused when the user gives up
//   waiting), and puts them in place one by one; a failure on the way puts
//   every live file back as it was. A journal written before the first file
//   is put in place lets a start finish a swap that was cut off (the
//   program killed, the machine stopped), so the files never stay from two
//   moments (finishInterruptedRestore). Once done, the restored files are
//   brought up to date with the delivered schema, as a start does.
//   A live file that is damaged or no database (the restore is the way out
//   of such a file) is replaced like the others and kept beside them under
//   a dated name; an empty live file is an empty database, replaced as any.
//
// A refused or failed run raises RuntimeError: PathNotFound for a backup
// folder that does not exist (nothing is tested or created then), any other
// number with message() saying in Swedish what went wrong and which file.
//
// The backup folders themselves are laid out by the installation; no run
// creates or empties one.
#pragma once

#include "platform/forms/application.h"
#include "platform/system/errors.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
// A damaged live file that a restore replaced, and where it stays.
struct DamagedFile {
    std::string name;                  // "fakt.mdb"
    std::filesystem::path keptAs;      // beside the restored file: "fakt.mdb.2026-03-10_143015.bak"
};
// Copies the files of backup folder 1 to 5 over those of the product
// folder; returns the damaged live files it replaced and kept.
std::vector<DamagedFile> restore(int folder);
// What the user is told of a damaged file a restore from `folder` replaced.
std::string damagedFileText(const std::string& name, const std::filesystem::path& keptAs, int folder);
// Finishes the swap of a restore that a program cut off while it put the
// files in place, as a start does before anything else; a swap that cannot
// be finished is undone. One Swedish text for the user per swap finished.
std::vector<std::string> finishInterruptedRestore();

// What the restore does to each file, for other runs that replace data
// files with files from elsewhere (the upgrades of older data):
//
// The check of a database file of this program that is to take a live
// file's place: it must be a database, pass the integrity check and hold
// the tables the live file holds (tables that a start makes again need not
// be there), and belong to no other part of the program. Raises
// RuntimeError whose message() names the file as `where` ("Filen time.mdb i
// Backup 1").
void checkReplacement(const std::filesystem::path& file, const std::filesystem::path& live,
                      const std::string& where);

// A checked file beside a live data file (a copy or a converted file), to
// take its place.
struct Replacement {
    std::filesystem::path staged;
    std::filesystem::path live;
    std::filesystem::path keepAs;   // where the live file's former content stays; empty: it goes
};
// Puts every staged file in place of its live file, all or none, as the
// restore puts its files (data::replaceFiles; a keepAs from data::keptName): other programs' writes are waited for and kept
// out, a journal on the disk lets a start finish a swap cut off (told as
// `run` did: "Uppgraderingen av tidlistor m.m."), and a failure on the way
// puts every live file back as it was, removes the staged files and raises
// RuntimeError with a Swedish message(). Once all are in place the former
// contents go, or stay under their keepAs names; the program's connections
// open the new files at their next use.
void replaceAll(std::vector<Replacement>& files, const std::string& run);

// Runs a backup or restore with the hourglass shown; the failure it raised,
// or nothing when it was done.
std::optional<RuntimeError> copyRun(forms::Application& app, const std::function<void()>& run);

} // namespace zk::backup
