// What a program did before another program changed the record a window
// of it holds, for the tables of two programs on one record: a write of the
// record by the program's own connection (another of its windows, a
// statement), its table emptied and filled again by it, an earlier conflict
// answered each way, or its files closed and opened again (a backup, the
// program's reopening). Whatever came before, the window's check must hold.
#pragma once

#include "platform/data/database.h"

#include <string>
#include <vector>

namespace zk::test {

// Every record of a table deleted and added again as it was, under its id,
// by this program's own connection (as a transfer between registers may),
// the table emptied at once.
inline void deleteAndAddAgain(data::Database& db, const std::string& table)
{
    std::string fields;
    for (const data::FieldInfo& f : db.fields(table))
        fields += ", " + data::sqlIdentifier(f.name);
    db.execute("CREATE TEMP TABLE Kept AS SELECT rowid AS KeptId" + fields + " FROM " + data::sqlIdentifier(table));
    db.execute("DELETE FROM " + data::sqlIdentifier(table));
    db.execute("INSERT INTO " + data::sqlIdentifier(table) + " (rowid" + fields + ") SELECT KeptId" + fields +
               " FROM temp.Kept");
    db.execute("DROP TABLE temp.Kept");
}

// What the program did before the other program's step, with the window
// open on its record and the typing in it: a write of the record by this
// program's own connection (another of its windows, a statement), the
// table emptied and filled again by it, an earlier conflict at the
// window's save answered each way, or the files closed and opened again (a
// backup, the program's reopening).
enum class Before { OwnWrite, OwnDeleteAndAdd, Kept, ReadAnew, StoredAsNew, Reopened };
enum class Histories { OwnWrites, EarlierConflicts };

inline const char* nameOf(Before b)
{
    switch (b) {
    case Before::OwnWrite:
        return "this program wrote the record";
    case Before::OwnDeleteAndAdd:
        return "this program deleted and added the records again";
    case Before::Kept:
        return "an earlier conflict, the typing kept";
    case Before::ReadAnew:
        return "an earlier conflict, read anew";
    case Before::StoredAsNew:
        return "an earlier conflict, the typing stored as new";
    case Before::Reopened:
        return "the files were closed and opened again";
    }
    return "";
}

// The histories of each kind, in turn.
inline std::vector<std::vector<Before>> historiesOf(Histories which)
{
    using B = Before;
    if (which == Histories::OwnWrites)
        return {{B::OwnWrite}, {B::OwnDeleteAndAdd}, {B::Reopened}};
    return {{B::Kept},
            {B::ReadAnew},
            {B::StoredAsNew},
            {B::Kept, B::OwnDeleteAndAdd},
            {B::ReadAnew, B::OwnDeleteAndAdd},
            {B::StoredAsNew, B::OwnDeleteAndAdd},
            {B::Kept, B::Reopened}};
}

inline std::string nameOf(const std::vector<Before>& history)
{
    std::string what;
    for (Before b : history)
        what += (what.empty() ? "after " : ", then ") + std::string(nameOf(b));
    return what;
}

} // namespace zk::test
