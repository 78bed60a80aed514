// Setting up a window's controls from lists written once in its design:
// the tab order, and the fields its text boxes and labels show.
//
//     index = common::setTabOrder({&Text1, &Text2, &Command1}, index);
//     common::bindFields(Data1, {{&Text8, "Fakturanr"}, {&Label17, "Pris eks"}});
#pragma once

#include "platform/forms/control.h"

#include <initializer_list>

namespace zk::common {

// Gives the controls tab indexes in the order listed, from `first` on;
// returns the next free index.
int setTabOrder(std::initializer_list<forms::Control*> controls, int first = 0);
// The same for a table of cells, one array a column: row by row, across each
// row in the order the columns are listed, so that Tab goes along a line and
// then to the next one; returns the next free index.
int setRowsTabOrder(std::initializer_list<forms::ControlArray<forms::TextBox>*> columns, int first);

struct BoundField {
    forms::Control* control;
    const char* field;
};
// Binds each control to its field of `source`.
void bindFields(forms::DataSource& source, std::initializer_list<BoundField> fields);
// The same for fields that only hold the current record for the window's
// code: each control hidden and out of the tab order.
void bindHiddenFields(forms::DataSource& source, std::initializer_list<BoundField> fields);

} // namespace zk::common
