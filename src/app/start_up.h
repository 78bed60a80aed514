// What a start does on the drive before anything else: it finishes what a
// run of the program that was cut off (killed, or the machine stopped) left
// unfinished, and removes the half-made files such runs left behind, so
// that no moment of the user's data is mixed with another and nothing is
// stored of what did not happen:
//
// - a restore that had begun to put the backup's files in place is
//   finished: every data file is the backup's (backup_files.h);
// - a batch whose records were stored with its print job, but whose PDF had
//   not yet taken its name, gives the file its name; a print cut off
//   before it completed stored nothing, and its part-written file goes
//   (printing::finishInterruptedJobs);
// - a run whose invoices were stored, but not yet their customers, has
//   them registered from the stored invoices (customers::finishOwedCustomers);
// - a member run by e-mail cut off as it opened a member's message has the
//   member and the invoice named, since that message may have gone out
//   (members::finishInterruptedMailRuns);
// - copies, working files and journals of runs that ended before they were
//   done are removed (sys::removeLeftovers).
//
// Work of another program still running on the same drive is left alone.
#pragma once

#include <string>
#include <vector>

namespace zk::app {

// Runs on the drive in force; returns what the user must be told, one
// Swedish text each.
std::vector<std::string> finishInterruptedWork();

} // namespace zk::app
