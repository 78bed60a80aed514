// What a program did before another program changed the record a window
// of it holds, for the tables of two programs on one record: a write of the
// record by the program's own connection (another of its windows, a
// statement), its table emptied and filled again by it, an earlier conflict
// answered each way, or its files closed and opened again (a backup, the
// program's reopening). Whatever came before, the window's check must hold.
#pragma once

#include "platform/data/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// The histories of a kind for a window that stores no record as new: those
// with no earlier conflict whose typing was stored as new.
inline std::vector<std::vector<Before>> historiesStoringNothingAsNew(Histories which)
{
    std::vector<std::vector<Before>> histories = historiesOf(which);
    std::erase_if(histories, [](const std::vector<Before>& h) {
        return std::find(h.begin(), h.end(), Before::StoredAsNew) != h.end();
    });
    return histories;
}

inline std::string nameOf(const std::vector<Before>& history)
{
    std::string what;
    for (Before b : history)
        what += (what.empty() ? "after " : ", then ") + std::string(nameOf(b));
    return what;
}

// Takes a history's steps in turn: this program's own write of the record
// and an earlier conflict (given the way it is answered) are the window's
// own; the table emptied and filled again by this program's connection and
// the files closed and opened again are the same for every window. False
// once a step failed fatally.
inline bool takeHistory(const std::vector<Before>& history, data::Database& own, const std::string& table,
                        const std::function<void()>& ownWrite, const std::function<void(Before)>& earlierConflict)
{
    for (Before before : history) {
        switch (before) {
        case Before::OwnWrite:
            ownWrite();
            break;
        case Before::OwnDeleteAndAdd:
            deleteAndAddAgain(own, table);
            break;
        case Before::Reopened:
            data::closeAll();
            break;
        case Before::Kept:
        case Before::ReadAnew:
        case Before::StoredAsNew:
            earlierConflict(before);
            break;
        }
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    return true;
}

} // namespace zk::test
