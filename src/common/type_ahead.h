// Type-ahead search of a register: the first record, in the order in which
// the data control holds the table, whose key is not less than the typed
// text ("Navn >= ", "Produkt >= ", "Vare >= "), compared as the store
// compares text (letter case ignored, å ä ö after z). The typed text is a
// bound value of the criterion, so no quote character in it can end or
// change the criterion. When nothing matches, the current record stays and
// nothing is reported.
//
//     common::searchField(Text9, Data1, "Vare");          // on every change and on Enter
//
// or, inside a handler that does more:
//
//     if (common::findFrom(Data1, "Navn", Text16.text())) { ...put it into editing... }
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

#include <functional>
#include <string>

namespace zk::common {

// Makes current the first record whose `field` is not less than `typed`.
// Returns whether one was found. Raises RuntimeError when the find fails
// (the record left cannot be written, the table cannot be read). A record
// being added in a window's own mode for it is finished by the window first
// (DataControl::setFinishNewRecord); when it stays open nothing is found.
bool findFrom(data::DataControl& data, const std::string& field, const std::string& typed);
// The same with "=" and a value (a document number, a customer number).
bool findEqual(data::DataControl& data, const std::string& field, const data::Value& value);

// A search field: every change of its text, and Enter (swallowed), runs
// findFrom with the box's text; then `afterFind` with whether a record was
// found. A picker's field takes the record Enter found (`takeOnEnter`, as
// its button that takes the record does). Any failure ends the search
// silently. Other keys, "|" and "'" included, are typed as usual. Owns the
// box's Change and KeyPress events.
// `mayLeave`, when given, runs before each find, for a window that writes
// the record shown itself before it is left: false keeps the record (the
// window told the user why) and nothing is found. While the typing the user
// kept at another program's change stands (DataControl::keptTypingStands),
// a change of the text finds nothing and asks nothing; Enter searches.
void searchField(forms::TextBox& box, data::DataControl& data, std::string field,
                 std::function<void(bool found)> afterFind = {}, std::function<bool()> mayLeave = {},
                 std::function<void()> takeOnEnter = {});

} // namespace zk::common
