// A copy of a database file as it stood at one moment, taken while the
// program may hold the file open. A plain file copy of a file that is being
// written can catch half a write; this copy reads the source through
// SQLite's online backup on a connection of its own, so it holds exactly
// the committed content at the time of the copy (a change that is not yet
// committed is not in it).
//
// Errors: raises RuntimeError, as the file copy of the system layer does:
// FileNotFound for a missing source, PathNotFound for a missing folder of
// the source or the target, FileAccess for a source or target that is a
// folder or a target that cannot be written, DatabaseOpen for a source that
// is not a database or cannot be read. The target is written to a temporary
// file beside it and renamed over it only when complete, so a failed copy
// leaves an existing target as it was and no temporary file behind.
#pragma once

#include <filesystem>

namespace zk::data {

void backupFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zk::data
