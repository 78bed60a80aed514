// The takeover of an older version's data files: files from another folder
// (the older product's) take the places of live data files, all of them or
// none, and the files they replace are kept beside them.
//
// Nothing changes until every file has passed:
//
//   1. each source is there and is a database of this program's format or a
//      Jet file of the older versions, holding the tables and fields the
//      caller names (letter case aside), and every page of a file of this
//      program's format passes SQLite's integrity check (run beside steps
//      2 and 3, and waited for before step 4);
//   2. each is made ready beside its live file: converted, a Jet file and
//      a file of this program's format alike, into a file with the live
//      file's delivered schema (data::convertFile: the records go into the
//      tables as this version defines them, with their required fields,
//      unique keys and limits; a record this version refuses, or whose
//      name is only blanks, is left out and named in TakenOver::leftOut,
//      the older file staying as it is;
//      what the schema lacks is left behind, so a caller reads such a field
//      from the older file itself);
//   3. work a caller does in a file made ready (`beforeSwap`, the follow-up
//      takeover's e-mail merge) is done there, written in the transaction
//      that makes the file, so that it takes its place with the file, in
//      the same step;
//   4. then all are put in place at once as the restore puts its files
//      (backup::replaceAll, data::replaceFiles): a journal lets a start
//      finish a takeover cut off, and each live file's content stays under
//      a kept name (data::keptName).
//
//     const backup::TakenOver t = backup::takeOverFiles(
//         {{older / "Kunde.mdb", "c:\\Tavrino\\Kunde.mdb", {{"kund", {"Navn", "Email"}}}, "Filen Kunde.mdb i ..."},
//          {older / "Husk.mdb", "c:\\Tavrino\\Husk.mdb", {{"Huske", {"Dato", "text1", "Text2", "Text3"}}}, ...}},
//         "Uppgraderingen av Kund Uppföljning");
//     if (t.result != backup::TakenOver::Result::Done) tell(t.reason);   // nothing changed
//     else tell("Klart." + backup::leftOutReport(t));                     // with the records left out
#pragma once

#include "platform/data/conversion.h"
#include "platform/data/database.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zk::backup {

// A table a source must hold, with the fields that must be in it.
struct RequiredTable {
    std::string table;
    std::vector<std::string> fields;
};

struct OlderFile {
    std::filesystem::path source;          // the older file, on the disk
    std::string live;                      // the live file's Windows path, "c:\\Tavrino\\Kunde.mdb"
    std::vector<RequiredTable> required;
    std::string where;                     // the source as the user is told of it: "Filen Kunde.mdb i C:\\..."
    // Run on the file being made ready, named by its Windows path beside
    // the live file, once its records are in it and before any file takes
    // its place; what it writes through the file's connection is written
    // in the transaction that makes the file, and put in place with it. It
    // raises to stop the takeover, nothing changed.
    std::function<void(const std::string& readyWindowsPath)> beforeSwap = nullptr;
    // The fields that hold the names of the records (a register keeps no
    // record without a name): an older record whose name is empty or only
    // blanks is left out and named in TakenOver::leftOut, as one without
    // a name; a name with text and blanks around it goes over as it is.
    std::vector<data::FieldName> names = {};
};

struct TakenOver {
    enum class Result {
        Done,         // every live file is now the older data
        Missing,      // a source is not there; nothing changed
        NotTheData,   // a source is no database, is damaged or lacks a table or field; nothing changed
        Failed,       // the files could not be made ready or put in place; nothing changed
    };
    Result result = Result::Failed;
    std::string reason;                           // in Swedish, naming the file (not for Done)
    std::vector<std::filesystem::path> kept;      // per file, where its live file's content stays; empty: there was none
    // Done: the older records this version refused, left out, each with
    // the file's `where`.
    struct LeftOut {
        std::string where;
        data::RefusedRow row;
    };
    std::vector<LeftOut> leftOut;
};

// The records a takeover left out, told to the user after its result, "" for
// none: "\n\nDessa poster tar den här versionen inte emot; de har inte förts
// över men finns kvar i de gamla filerna (2):\nFilen Kunde.mdb i C:\...:
// tabellen kund, fältet Navn, rad 6. Fältet får inte vara tomt.\n..." (the
// first 40, and how many more).
std::string leftOutReport(const std::vector<TakenOver::LeftOut>& leftOut);
inline std::string leftOutReport(const TakenOver& t) { return leftOutReport(t.leftOut); }

// What of a table and its fields the database lacks: nothing (all there),
// "" (the table), or the first field missing. Names match letter case aside.
std::optional<std::string> lacking(data::Database& db, const std::string& table, std::span<const std::string> fields);

// `run` is what the user calls the takeover, told by a start that finishes
// one cut off ("Uppgraderingen av Kund Uppföljning avbröts medan ...").
TakenOver takeOverFiles(const std::vector<OlderFile>& files, const std::string& run);

} // namespace zk::backup
