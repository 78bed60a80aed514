// The takeover of an older version's stock file: the file replaces the
// stock database that the inventory opens, c:\ZK_Lager\LAGER.MDB (which is
// also the product folder's lager.mdb of the backup set).
//
// The user's data are never put at risk (backup/older_data.h): the source
// must be a stock database this program can open, with the ten location
// tables and the location names; an older version's Jet file is converted
// into this program's format with the delivered stock schema, a file of
// this program's format is brought up to that schema; the previous file is
// kept beside the new one, under a name of its own for every takeover, so
// no kept file is ever replaced; and the new file takes the stock
// database's place in one step, which a start finishes when the program
// was cut off. Open data controls on the file read the new one at their
// next operation.
#pragma once

#include <string>

namespace zk::stock {

enum class TakeoverResult {
    Done,           // the stock database is now the older version's file
    MissingSource,  // no file at the source path; nothing changed
    NotStockData,   // the source is no stock database we can open; nothing changed
    CopyFailed,     // the copy could not be made; nothing changed
};

struct Takeover {
    TakeoverResult result = TakeoverResult::CopyFailed;
    // The name under which the previous stock database is kept beside it,
    // "LAGER.MDB.2026-03-10_143015.bak" (the date and time of the takeover,
    // with "-2", "-3", ... when that name is taken); empty when nothing was
    // kept.
    std::string keptFile;
    // Done: the older records this version refused and left out, told as
    // backup::leftOutReport tells them; "" for none.
    std::string leftOut;
};

// Copies the stock file at sourceWindowsPath ("c:\dovozezo\sornel\lager.mdb")
// over the stock database, keeping the previous one.
Takeover takeOverStockFile(const std::string& sourceWindowsPath);

} // namespace zk::stock
