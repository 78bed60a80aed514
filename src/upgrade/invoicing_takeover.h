// The takeover of an older invoicing version's data (Olvenor 4.89 in
// C:\dovozezo\Olvenor\, 4.67 in C:\MORVIK\OLVENOR\): its invoices, customers
// and products are added to the product folder's files, and its company data
// written over the first company's settings.
//
// - Invoices (fakt of FAKT.MDB), customers (Kunde of KUNDER.MDB) and
//   products (Produkter of FAKT.MDB) are walked in stored order, every one
//   of them; a record whose key (invoice number, customer name, product
//   name; names compared as the register compares them, letter case aside)
//   the present table already holds, or an earlier record of the same walk
//   added, is passed over and the present record stays as it is. A record
//   without its key (an invoice without a number, a customer or product
//   without a name) is passed over too. The run reports, per table, how
//   many were added, which keys were passed over and which records had
//   none. A customer's document numbers a0 to a99 keep their slots, empty
//   ones staying empty.
// - The first record of egne becomes the first vardat record's company data
//   (settingsFromOldRecord below); the other fields and companies stay.
//
// Nothing is put at risk: the old files are only read (a Jet file as the
// platform reads it, or an older file of this program's format). A missing
// folder or file, or a file that is no database or lacks the old version's
// tables, stops the run before anything is changed. An old record with a
// value its present field cannot take (a name too long, a text in a number
// field) is not added and is reported with the field and value; the others
// are added. The records
// are added to copies of the present fakt.mdb, kunder.mdb and Varedata.mdb,
// which then take the files' places all or none, as a restore's files do;
// the previous files stay beside them under a name of their own.
#pragma once

#include "platform/data/database.h"

#include <map>
#include <string>
#include <vector>

namespace zk::upgrade {

struct OlderInvoicingVersion {
    const char* number;    // "4.89"
    const char* folder;    // "C:\dovozezo\Olvenor"
    bool oreFromOld;       // 4.89 keeps its öre rounding; 4.67 has none, and gets "Ja"
};
inline constexpr OlderInvoicingVersion kInvoicingVersion489{"4.89", "C:\\dovozezo\\Olvenor", true};
inline constexpr OlderInvoicingVersion kInvoicingVersion467{"4.67", "C:\\MORVIK\\OLVENOR", false};

// What a walk over one old table did.
struct TableTakeover {
    int added = 0;
    std::vector<std::string> passedOver;   // the keys found, "1", "Berg & Söner HB"
    std::vector<int> withoutKey;           // old records (1 for the first) without a number or name
    std::vector<std::string> refused;      // old records a present field cannot take, with the field and value
};

struct InvoicingTakeover {
    enum class Result {
        Done,      // everything read was added or reported passed over
        Refused,   // the old data could not be taken over: nothing changed
        Failed,    // the files could not be put in place: nothing changed
    };
    Result result = Result::Failed;
    TableTakeover invoices, customers, products;
    bool settingsTakenOver = false;   // false: the settings stay, for the reason below
    std::string settingsKeptBecause;  // egne held no record, or a value a settings field cannot take
    std::vector<std::string> kept;    // where the previous files stay
    std::string reason;               // why nothing changed, in Swedish
};

// Takes the version's data over; never raises.
InvoicingTakeover takeOverInvoicing(const OlderInvoicingVersion& version);

// The first company's settings from the old egne record (its fields by
// name, as their texts; a check box's field "0" or empty when clear), as
// the vardat fields to write and their values.
std::map<std::string, std::string> settingsFromOldRecord(const std::map<std::string, std::string>& egne,
                                                        bool oreFromOld);

// An added invoice's "Rabatt inkl" from the present settings' mvainst:
// "0", "1", or "" for a text of neither list.
std::string discountInclFromPricesInclVat(const std::string& mvainst);

// What the user is told of a run.
std::string takeoverReport(const InvoicingTakeover& takeover, const OlderInvoicingVersion& version);

} // namespace zk::upgrade
