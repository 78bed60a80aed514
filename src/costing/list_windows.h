// What the module's two lists with a detail panel share, the cost list
// (Form513) and the calculation sheet's product list (Form503).
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <string>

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

} // namespace zk::costing
