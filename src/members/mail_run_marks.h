// The members whose message a member run by e-mail was opening when it was
// cut off. Each member's invoice is stored, and its PDF file named, before
// its message is handed to the mail program; the invoice carries a mark,
// written in its own transaction, that stays until the member's unit is
// done. A start that finds the mark of a program no longer running cannot
// tell whether the message was opened (and sent), so it names the member
// and the invoice, for the user to look in the mail program:
//
//     members::markMailUnderWay(documents, "10003", "Cilla Dahl", "cilla@example.se");
//     ...the invoice stored with it, its PDF named, the message handed over...
//     members::clearMailUnderWay(documents, "10003");
#pragma once

#include "platform/data/database.h"

#include <string>
#include <vector>

namespace zk::members {

// Marks, in fakt.mdb, the invoice whose member's message this program is
// about to open. Writes into the transaction under way, if any. Raises on a
// failed write.
void markMailUnderWay(data::Database& documents, const std::string& number, const std::string& member,
                      const std::string& address);

// Removes this program's mark of the invoice. Raises on a failed write (the
// next start then names the member, whose message may have gone out).
void clearMailUnderWay(data::Database& documents, const std::string& number);

// What a start does: one Swedish text per member whose message a program no
// longer running may or may not have opened, and their marks removed.
std::vector<std::string> finishInterruptedMailRuns();

} // namespace zk::members
