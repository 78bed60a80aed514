// The follow-up register (kund of Kunde.mdb) and the invoicing customer
// register (Kunde of kunder.mdb) are matched by name only and share ten
// fields. Every window that copies customers between them walks one
// register (the source) from its first record and looks each name up in the
// other (the target), doing one thing when the target holds the name and
// another when it lacks it:
//
//     followup::NameWalk walk{.source = Data2, .target = Data1,
//                             .missing = [&] { addCopy(); }};        // found: nothing
//     followup::WalkResult r = followup::walkByName(walk);   // r.handled records
//
// A name is found as the store compares text (letter case ignored), bound
// as a value, so no character of it can change the find.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

#include <exception>
#include <functional>
#include <span>
#include <string>

namespace zk::followup {

// One field of each register that hold the same thing.
struct FieldPair {
    const char* card;       // of kund
    const char* customer;   // of Kunde
};
// Pair 1 is the name; pairs 2 to 10 are what an update copies.
inline constexpr FieldPair kRegisterPairs[10] = {
    {"Navn", "Navn"},       {"Adresse", "Adr1"}, {"Adresse2", "Adr2"}, {"Postnr", "Postnr"}, {"Sted", "Sted"},
    {"Telefon", "Tlf"},     {"Fax", "Fax"},      {"Mobil", "Mob"},     {"Over", "Email"},    {"Kontakt", "Kontakt"},
};

// A copying window's `over`: the caption of from[k] into to[k], pairs
// `firstPair` to 10 (1 for a record added, 2 for one found by name), every
// value as it stands, an empty one emptying its target.
void copyPairs(std::span<forms::Label* const> from, std::span<forms::Label* const> to, int firstPair);
// The same for a walk that leaves the labels alone (QuietMoves): each value
// read as the label of `from` would show it for its data control's record,
// written into the record of the label of `to`'s data control where that
// label would show another text, as the data control writes a label
// changed.
void copyShownPairs(data::DataControl& fromData, std::span<forms::Label* const> from, data::DataControl& toData,
                    std::span<forms::Label* const> to, int firstPair);

struct NameWalk {
    data::DataControl& source;      // walked from its first record, only read
    data::DataControl& target;      // searched by name
    std::string sourceName = "Navn";
    std::string targetName = "Navn";
    // The target holds the name: it stands on the first record of it.
    // Without this action the target is only asked whether it holds the
    // name, and does not move.
    std::function<void()> found = nullptr;
    // The target lacks the name.
    std::function<void()> missing = nullptr;
    // Whether the actions read the source's record from its bound
    // controls, which are then filled for each record acted on; false for
    // actions that read it from the data control without them.
    bool showsSource = true;
    // An action that failed: true passes over the record and goes on; empty,
    // or false, ends the walk with the failure.
    std::function<bool(const std::exception&)> passOver = nullptr;
};

struct WalkResult {
    int handled = 0;        // source records handled
    bool complete = false;  // every record of the source was handled
};

// Walks the source record by record, every record it held when the walk
// began (a source that grows under the walk cannot hold it forever). A
// failing move or find ends the walk
// with the failure (what was written before stays written); an empty
// source is a complete walk that handled nothing.
WalkResult walkByName(const NameWalk& walk);

// A walk whose writes into the target's file are stored together, in one
// transaction committed however the walk ended: what was written before a
// failure stays, and a run over a large register costs one commit.
struct StoredWalk {
    WalkResult walk;                  // how far it got
    std::exception_ptr failure;       // what ended it early, or null
    std::string failedAt;             // the name of the source record it ended on ("" when unknown)
    // The commit failed: nothing of the run reached the file (failure
    // holds why), and the target was read again.
    bool lost = false;
};
StoredWalk walkAndStore(const NameWalk& walk);

// The same for a walk of its own over the target file `target`: `walk`
// counts in the result as it goes and names the record it ends on
// (failedAt); what it raises ends it. `reread` reads the target's records
// again after a commit that failed.
StoredWalk storeTogether(data::Database& target, const std::function<void(StoredWalk&)>& walk,
                         const std::function<void()>& reread);

} // namespace zk::followup
