// Copies and checks of whole database files, taken while the program may
// hold them open.
//
// backupFile copies a database file as it stood at one moment. A plain file
// copy of a file that is being written can catch half a write; this copy
// holds a read lock on the source through a connection of its own while it
// copies the file's bytes, so it holds exactly the committed content at the
// time of the copy (a change that is not yet committed is not in it), at the
// speed of a plain copy.
//
// checkDatabase tells a database file of this program from anything else
// before it is copied over a live file or into a backup: it must be there,
// be an SQLite database, and pass SQLite's integrity check.
//
// Errors of backupFile: RuntimeError, as the file copy of the system layer
// raises: FileNotFound for a missing source, PathNotFound for a missing
// folder of the source or the target, FileAccess for a source or target that
// is a folder, DatabaseOpen for a source that is not a database or cannot be
// read, DiskFull and PermissionDenied for a target that cannot be written.
// The target is written to a temporary file beside it, flushed to the disk
// and renamed over it only when complete, so a failed copy leaves an
// existing target as it was and no temporary file behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zk::data {

// When the caller copies many files, it may leave the wait for the disk to
// the end: with Flush::Later the copy is handed to the disk but not waited
// for, and the caller flushes it (flushFiles) before it relies on it.
enum class Flush { Now, Later };
void backupFile(const std::filesystem::path& from, const std::filesystem::path& to, Flush flush = Flush::Now);
// Waits until the files are on the disk; raises like backupFile.
void flushFiles(const std::vector<std::filesystem::path>& files);

enum class FileFault {
    None,
    Missing,        // no such file
    NotADatabase,   // empty, or not an SQLite database
    Damaged,        // an SQLite database that fails its integrity check or cannot be read
};

struct FileCheck {
    FileFault fault = FileFault::None;
    std::vector<std::string> tables;   // the file's tables, when it is sound
    // The file held the bytes of a copy that had passed the check, and was
    // not checked again (backupCheckedFile with an earlier copy).
    bool checkedBefore = false;
    bool ok() const { return fault == FileFault::None; }
};

// Reads the file over a read-only connection of its own; never raises.
FileCheck checkDatabase(const std::filesystem::path& file);

// A copy as backupFile makes it, and the check of what was copied, made
// side by side: the check of the source (as checkDatabase checks) runs in
// the read transaction that holds the source as it is while its bytes are
// copied (and flushed, with Flush::Now), and the copy is then compared
// with the source byte for byte. A
// copy that holds the same bytes as a file that passed its check is as
// sound as that file; a copy that differs raises DeviceIO. The copy takes
// its name only when it is whole and the same, whatever the check says;
// the caller decides by the check. An empty file, and a file in
// write-ahead-log mode (copied page by page), have their copy checked
// instead. Raises like backupFile.
//
// A copy whose check passed is marked as checked (an extended attribute
// naming its size, time of change and file number, which any later write
// or another file in its place no longer matches). Given `earlier`, such a
// copy from an earlier run, a source of the same size and SQLite change
// counter is compared byte for byte with it as well, in the same reading
// as the comparison with the new copy; only a source proven to hold the
// earlier copy's bytes skips the check (checkedBefore). Any other source,
// an earlier copy that is missing, unmarked or changed since its check,
// and a disk that keeps no marks, have the check made as above.
FileCheck backupCheckedFile(const std::filesystem::path& from, const std::filesystem::path& to,
                            Flush flush = Flush::Now, const std::filesystem::path& earlier = {});

// Flushes a folder's entries (names made, renamed or removed) to the disk.
void syncFolder(const std::filesystem::path& folder);

} // namespace zk::data
