// Database files replaced by new ones, all of them or none, also when the
// program is cut off (killed, the machine stopped) in the middle: the
// restore of a backup and the takeovers of older data put their files in
// place this way.
//
// The caller has written each new file whole and on the disk beside the file
// it replaces (a work file, sys::workPath). replaceFiles then
//
//   1. holds the live files against other programs' writes, waiting for a
//      write under way as every write waits (data::BusyWait); when the user
//      gives up, nothing is replaced. A live file that is no readable
//      database (not a database, damaged) is held by a lock of its own on
//      the bytes the database engine locks, which keeps other programs out
//      as the engine's own lock does, and is replaced like the others; its
//      content is never removed (below);
//   2. writes a journal in the program's folder (sys::DriveC::programFolder),
//      on the disk, naming which new file replaces which live file and where
//      each live file's content is kept meanwhile;
//   3. puts the files in place one by one (a rename each); a failure on the
//      way puts every live file back as it was;
//   4. removes the journal, and closes the program's connections to the
//      files, so that data controls open the new ones at their next use.
//
// A start that finds the journal of a program no longer running finishes
// the replacement (every new file was whole before the journal was written)
// or, when that cannot be done, puts every file back
// (finishInterruptedReplacements).
//
// A live file's previous content is removed once all are in place, or kept
// under a name of the caller's choosing (`keep`, normally keptName), as the
// takeovers keep the files they replace. A live file that was no readable
// database is kept in any case: under keptName(live) where the caller chose
// no name, so that what may still be saved from it stays.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zk::data {

struct Replacement {
    std::filesystem::path live;      // the file replaced (it need not exist)
    std::filesystem::path staged;    // the new file, whole on the disk, in the same folder
    std::filesystem::path keep;      // where the previous content stays, or empty
};

// `what` names the kind of replacement: its journal (".<what>.journal-...")
// and the kill points of the tests ("<what>-journal", "<what>-flyttad",
// "<what>-klar"). `label` is a line the journal carries for the finisher.
// Raises RuntimeError whose message() tells the user what failed; nothing
// is replaced then, and the staged files stay for the caller to remove.
// Returns, file by file, where the live file's previous content stays:
// empty where it went or there was none.
std::vector<std::filesystem::path> replaceFiles(const std::vector<Replacement>& files, const std::string& what,
                                                const std::string& label);

// A name beside a live file under which its content is kept, from the time
// of the run, that no file has yet: "LAGER.MDB.2026-03-10_143015.bak", with
// "-2", "-3", ... when that name is taken.
std::filesystem::path keptName(const std::filesystem::path& live);

// A replacement a program cut off, found by a later start.
struct InterruptedReplacement {
    std::string label;       // as given to replaceFiles
    bool finished = false;   // every file is the new one; false: every file is as before
    // Finished: the live files whose previous content stays, each with
    // where (keep).
    std::vector<Replacement> kept;
};

// Finishes (or undoes) the replacements of kind `what` left by programs
// that no longer run on the drive, as a start does before anything else.
// The journal and the work files go; the kept files stay (or go with the
// undo, the live file being the kept content again).
std::vector<InterruptedReplacement> finishInterruptedReplacements(const std::string& what);

} // namespace zk::data
