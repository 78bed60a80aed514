// Kills on a file rename: a child program (child_program.h) started with
// ZK_KILL_AT_RENAME set kills itself (SIGKILL) at the n-th rename(2) it
// makes (rename, renameat or renameat2, from any code of the program),
// counted from the moment its test arms the count, the way a power cut
// stops a program between any two steps of putting files in place:
//
//     "4"    just before the 4th rename is made (it is not made)
//     "4+"   just after the 4th rename was made
//
//     test::armRenameKills();        // in the child, before the run
//     ...the run...
//     test::writeRenameCount();      // ZK_CHILD_RENAMES: how many it made
//
// Without ZK_KILL_AT_RENAME a rename costs one test of a flag.
//
// The same for the removals of files by unlink(2) with ZK_KILL_AT_UNLINK,
// counted on their own (ZK_CHILD_UNLINKS: how many it made): a data file
// written in place becomes whole as its journal is removed, so that is
// where a run that renames nothing is killed step by step.
#pragma once

namespace zk::test {

// Renames are counted (and killed at) from here on.
void armRenameKills();
// The renames made since armRenameKills.
int renamesSinceArmed();
// The unlink(2) calls made since armRenameKills.
int unlinksSinceArmed();
// Writes renamesSinceArmed() into the file that ZK_CHILD_RENAMES names, and
// unlinksSinceArmed() into the one ZK_CHILD_UNLINKS names, if they name one.
void writeRenameCount();

} // namespace zk::test
