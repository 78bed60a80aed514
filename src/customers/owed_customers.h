// Customers a run still owes the customer register. A run that stores its
// invoices in fakt.mdb and then registers their customers in kunder.mdb
// writes two files one after the other; once the invoices are stored (and
// printed, and the PDF named) the run cannot be undone, so what it owes the
// second file is written into the first, in the invoices' own transaction:
//
//     customers::markOwedCustomers(documents.database(), numbers, "Medlemsfaktureringen");
//     job.finish(documents);               // the invoices and the mark stored together
//     customerRegister.commit();           // the customers
//     customers::clearOwedCustomers(documents.database(), numbers);
//
// A start that finds the marks of a program no longer running registers
// those invoices' customers from the stored invoices, as the run would have
// (a customer registered already, with the number listed, is left as it
// is), removes the marks and tells the user of the customers it registered
// itself (none when the run was cut off after its registrations). A registration that fails
// keeps the marks for the next start, and says so.
//
// The invoice and quote editors' saves mark the one document they store
// before registering its customer in kunder.mdb, and the time-list
// editor's save the list it stores in time.mdb before registering its
// customer in the time registration's kunde2.mdb.
#pragma once

#include "platform/data/database.h"

#include <string>
#include <vector>

namespace zk::customers {

// Marks, in the documents' file (fakt.mdb, Tilbud.mdb for quotes, time.mdb
// for time lists), the documents (by number) whose customers the run named
// `run` ("Medlemsfaktureringen") owes the customer register.
// Writes into the transaction under way, if any. Raises on a failed write.
void markOwedCustomers(data::Database& documents, const std::vector<std::string>& numbers, const std::string& run);

// Removes this program's marks of those documents once their customers are
// stored. Raises on a failed write (the next start then registers them
// again, which changes nothing).
void clearOwedCustomers(data::Database& documents, const std::vector<std::string>& numbers);

// What a start does: the owed customers of programs no longer running on the
// drive in force registered from fakt.mdb, and from Tilbud.mdb (the quotes,
// whose table fakt has the same fields), into kunder.mdb, and from the time
// lists of time.mdb into kunde2.mdb; one Swedish text per run, for the user.
std::vector<std::string> finishOwedCustomers();

} // namespace zk::customers
