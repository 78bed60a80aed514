// What the module's two lists with a detail panel share, the cost list
// (Form513) and the calculation sheet's product list (Form503).
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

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
// bound to it.
struct NumberField {
    const char* field;
    const forms::TextBox* box;
};
// Wires the data control's Validate so that no write puts a text that is
// no number (letters, nothing) into one of `fields`: the write raises
// RuntimeError(DataTypeConversion) for the field, stores nothing, and the
// window tells it as any write its file refused. A new record is checked
// whole; a record written again only in what the write changes (a box the
// user changed, a cell of the grid), so that a value an older file holds
// stays until the user corrects it.
void refuseNoNumbers(data::DataControl& data, std::vector<NumberField> fields);

} // namespace zk::costing
