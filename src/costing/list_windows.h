// What the module's two lists with a detail panel share, the cost list
// (Form513) and the calculation sheet's product list (Form503).
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <exception>
#include <string>
#include <vector>

namespace zk::costing {

// Asks `question` (Yes, No); on Yes the current record is deleted and the
// list moves to the next one, or to the last when it was the last. A
// failure ends it silently.
void askAndRemove(forms::Application& app, data::DataControl& data, const std::string& question);
// The search field, when it gets the focus, selects from its start as many
// characters as the current record's name in `name` has (at most its own).
void selectNameLengthOnFocus(forms::TextBox& search, const forms::TextBox& name);
// The record of the panel written (a new one, or the current one as the
// panel shows it) and the list read again. Raises when the file refuses it.
void writePanelRecord(data::DataControl& data);

// A field that holds a number typed as text (a cost, a price), and the box
// bound to it. `stored`: the number is copied into the calculation sheet's
// lines, so it must also have their stored form (toStored: at most
// 92,233,720,368.5477 in size).
struct NumberField {
    const char* field;
    const forms::TextBox* box;
    bool stored = false;
};
// Wires the data control's Validate so that no write puts a text that is
// no number (letters, nothing) into one of `fields`: the write raises
// RuntimeError(DataTypeConversion) for the field, stores nothing, and the
// window tells it as any write its file refused. A number past a `stored`
// field's limit raises RuntimeError(Overflow) with kSheetCannotStore for
// its message. A new record is checked whole; a record written again only
// in what the write changes (a box the user changed, a cell of the grid),
// so that a value an older file holds stays until the user corrects it.
void refuseNoNumbers(data::DataControl& data, std::vector<NumberField> fields);
// What a window of such a list tells for a write that `failure` stopped,
// called in the block that catches it: a storage failure as what it is
// (messages::reportSaveFailure), a number past the sheet's limit with
// kSheetCannotStore, anything else with `otherwise` (the list's rules).
void tellRefusedWrite(forms::Application& app, const std::exception& failure, const std::string& otherwise);

} // namespace zk::costing
