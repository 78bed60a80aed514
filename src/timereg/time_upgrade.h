// The upgrade of an older time registration's data: its three database
// files (time lists and activities in time.mdb, customers in kunde2.mdb,
// settings in Varedata2.mdb), taken from the older version's folder in
// place of the present ones.
//
// Nothing is put at risk: every file present in the old folder is checked
// before any is replaced. An older file of this program's format is checked
// as a restore checks a backup file; an older version's Jet file is
// converted into this program's format first, written and checked beside
// the file it replaces. A file that is neither, one that fails its check or
// conversion, one that holds none of the tables of the file it would
// replace, or a folder that holds none of the three, changes nothing.
// Then the files found take their places all or none (as a restore's), the
// previous ones kept beside them under a name of their own for each
// upgrade; a file the old folder lacks stays as it was. Open windows read
// the new files at their next use.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zk::timereg {

// The time registration's files, as the older versions named them too.
inline constexpr std::array<const char*, 3> kTimeFiles = {"time.mdb", "kunde2.mdb", "Varedata2.mdb"};

struct TimeUpgrade {
    enum class Result {
        Done,          // the files found replaced the present ones
        NothingFound,  // the old folder holds none of the files: nothing changed
        Refused,       // a file could not be taken over: nothing changed
        Failed,        // the files could not be put in place: nothing changed
    };
    Result result = Result::Failed;
    std::vector<std::string> takenOver;   // the files replaced, "time.mdb"
    std::vector<std::string> missing;     // the files the old folder lacks, unchanged
    std::vector<std::string> kept;        // where the previous files stay, "C:\ZK_Time\time.mdb.2026-03-10_143015.bak"
    std::string reason;                   // why nothing changed, in Swedish
};

// Takes the files of the older version's folder ("c:\varevivu14\olvenor")
// over; never raises.
TimeUpgrade upgradeTimeData(const std::string& oldFolder);

} // namespace zk::timereg
