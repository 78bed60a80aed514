// Files a run makes on its way and removes again when it ends: a copy not
// yet in its place, a file written under a working name until it is whole,
// a journal of the run, a folder of temporary files. A run cut off (the
// program killed, the machine stopped) leaves them behind; the next start
// of the program removes them, and never those of a program still running
// on the same drive.
//
// Each program running on a drive holds a claim there: a file of its own in
// the drive's root (".zk-program-<id>"), locked for as long as the program
// runs, which lists the work files it made outside the drive's folders. A
// work file is named for its program:
//
//     ".<name>.<tag>-<id>-<n>"       (".fakt.mdb.ny-3f9a0c2e41b7d855-4")
//
// so that a start knows whose it is; one whose program no longer runs is a
// leftover.
//
//     const fs::path staged = sys::workPath(folder, "fakt.mdb", "ny");
//     ...copy into staged, then rename it over the live file...
//
// A note given with a work file tells the start what the file is for, so
// that a run's own recovery finds it among the leftovers before they are
// removed (a PDF file complete under its working name, a restore's journal).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zk::sys {

// A new work path in folder for this program on the drive in force,
// noted in its claim with the note given. Nothing is made at the path.
std::filesystem::path workPath(const std::filesystem::path& folder, const std::string& name, const std::string& tag,
                               const std::string& note = {});
// Notes (again) a work path, with a note that replaces the earlier one.
void noteWork(const std::filesystem::path& path, const std::string& note);

// The id of this program's claim on the drive in force.
std::string programId();
// Whether a program with this id runs on the drive in force.
bool programRuns(const std::string& id);
// The program id in a work path's name, "" for a name that is none.
std::string workOwner(const std::filesystem::path& path);

// Whether the path is the claim of a program that runs on the drive in
// force (its own file in the drive's root, no half-made one).
bool isClaimOfRunningProgram(const std::filesystem::path& path);

// What a program that no longer runs left noted in its claim.
struct WorkEntry {
    std::filesystem::path path;
    std::string note;
};
std::vector<WorkEntry> workOfEndedPrograms();

// Removes the work files of programs that no longer run on the drive in
// force, inside the drive's folders and wherever their claims name, and
// those claims; returns the paths removed. Work files with their SQLite
// journals beside them go together; a program's live files are never
// touched.
std::vector<std::filesystem::path> removeLeftovers();

} // namespace zk::sys
