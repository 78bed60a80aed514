// What the runs of the register synchronisation tell when they did not
// reach the end of their source: a run a failure ended, with how far it
// got, in the window's language.
#pragma once

#include "followup/name_matched_walk.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace zk::followup {

// The words of one kind of run; {n} stands for a number of records, {name}
// for the name of the record the run ended on, {reason} for the failure's
// own text.
struct RunWords {
    const char* failedCaption;
    const char* failedAt;         // "... avbröts vid {name}: {reason}"
    const char* failedAtStart;    // no record reached: "... kunde inte göras: {reason}"
    const char* doneBefore;       // "{n} företag gicks igenom före det ..."
    const char* lost;             // the run's writes could not be stored: "{reason}"
    const char* nothingChanged;
};

extern const RunWords kSwedishFetch;         // "Hämta in" into the customer register
extern const RunWords kSwedishUpdateRegister; // the customer register from the cards
extern const RunWords kSwedishUpdateCards;   // the cards from the customer register
extern const RunWords kNorwegianUpdate;      // the older register from the older cards

// Tells a run that stopped on a failure (FormMsgF54), and
// answers true; a run that reached the end of its source tells nothing
// here (false): the window shows its own notice of a finished run.
bool tellUnfinished(forms::Application& app, const StoredWalk& run, const RunWords& words);

// The text with each mark ("{n}", "{file}") replaced by its value, in one
// pass: a value holding a mark is taken as it stands.
std::string filled(const std::string& text, std::initializer_list<std::pair<const char*, std::string>> values);

// The failure's text as the user reads it.
std::string reasonOf(const std::exception_ptr& failure);

// After a failed action: the record being added or edited is given up and
// the bound controls show the record as stored, so that nothing half-done
// is written when the window closes.
void dropUnwritten(data::DataControl& target);

} // namespace zk::followup
