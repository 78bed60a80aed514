// The takeover of the database files an older version's folder holds,
// whole, in place of the present files of the same names: the time
// registration's upgrade (time.mdb, kunde2.mdb, Varedata2.mdb) and the
// calculation upgrade (calc.mdb, val.mdb, arbeid.mdb) take their files
// over this way.
//
// The files the old folder holds go to backup::takeOverFiles together:
// each is checked for the tables and fields it must hold, converted (a Jet
// file) or brought up to the delivered schema (a file of this program's
// format) beside the file it replaces, and only then are all put in place
// at once, the previous ones kept. Any file that fails changes nothing. A
// record this version refuses, or whose name is only blanks, is left out
// and named in the report. A
// file the old folder lacks is passed over and stays as it was; a folder
// that holds none of them changes nothing. Open windows read the new files
// at their next use.
#pragma once

#include "backup/older_data.h"
#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::upgrade {

struct OlderFile {
    std::string name;                                // in the old folder: "calc.mdb"
    std::string live;                                // the file it replaces: "c:\Tavrino\calc.mdb"
    std::vector<backup::RequiredTable> required;     // what the older file must hold
    std::vector<data::FieldName> names = {};         // the records' names (backup::OlderFile::names)
};

struct OlderFilesTakeover {
    enum class Result {
        Done,          // the files found replaced the present ones
        NothingFound,  // the old folder holds none of the files: nothing changed
        Refused,       // a file could not be taken over: nothing changed
        Failed,        // the files could not be put in place: nothing changed
    };
    Result result = Result::Failed;
    std::vector<std::string> takenOver;   // the files replaced, "time.mdb"
    std::vector<std::string> missing;     // the files the old folder lacks, unchanged
    std::vector<std::string> kept;        // where the previous files stay, the real folder named
    std::vector<backup::TakenOver::LeftOut> leftOut;   // Done: the older records this version refused
    std::string reason;                   // why nothing changed, in Swedish
};

// Takes the files of the older version's folder ("c:\varevivu14\olvenor")
// over; `run` names the run for a start that finishes a swap cut off
// ("Uppgraderingen av tidlistor m.m."). Never raises.
OlderFilesTakeover takeOverOlderFiles(const std::string& oldFolder, const std::vector<OlderFile>& files,
                                      const std::string& run);

// "a, b, c"
std::string listed(const std::vector<std::string>& items);

// What the takeover did, told to the user; a failure never looks like a
// success. `what` begins the sentence of a run done ("Tidlistor m.m.",
// "Kalkyler m.m."), `version` names it ("Version 14"), followed by the
// real folder that stands for the old folder; `nothingFound` what the old
// folder lacked ("tidlistor, kunder eller inställningar").
void reportOlderFiles(forms::Application& app, const OlderFilesTakeover& takeover, const std::string& what,
                      const std::string& version, const std::string& oldFolder,
                      const std::string& nothingFound);

} // namespace zk::upgrade
