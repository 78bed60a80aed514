// The entry rules a window writes once as a table for its text boxes, as
// the settings windows do: Enter moves the focus along a fixed chain and
// "|" and "'" are refused (key_filters.h); leaving a box checks its length
// (length_check.h), as a paste does, and then puts a default into it when it
// is empty.
//
//     const auto limits = common::wireEntryRules({
//         {&Text14, &Text13, "Namn", 50, "6-14", nullptr},
//         {&Text4, &Text21, "Standard moms", 10, "6-4", "0"},   // empty becomes "0"
//         {&Text6, &Text8, nullptr, 0, nullptr, "1"},           // no length check
//     });
#pragma once

#include "common/length_check.h"
#include "platform/forms/control.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace zk::common {

struct EntryRule {
    forms::TextBox* box;
    forms::Control* next;       // where Enter moves the focus; null: the box has no key rule
    const char* name;           // the field's name in the notice; null: no length check
    int limit;
    const char* code;           // the feltkode
    const char* emptyBecomes;   // written into an empty box on leaving; null: none
};

// Wires every rule; the limits of the boxes that check their length, in
// the order of the rules.
std::vector<std::pair<forms::TextBox*, FieldLimit>> wireEntryRules(std::initializer_list<EntryRule> rules);

} // namespace zk::common
