/*
 * Applies a window's lists of controls in one pass, counting tab indexes up from a start value
 * that is returned for chaining, or binding controls to one data source.
 */
#include "common/control_lists.h"

namespace zk::common {

int setTabOrder(std::initializer_list<forms::Control*> controls, int first)
{
    for (forms::Control* control : controls)
        control->setTabIndex(first++);
    return first;
}

int setRowsTabOrder(std::initializer_list<forms::ControlArray<forms::TextBox>*> columns, int first)
{
    // Without columns there is no first array to take the row bounds from.
    if (columns.size() == 0)
        return first;
    // The first column's bounds serve for all, so each other column needs the same row indexes.
    // Two columns with rows 0 to 2 and first 10 give row 0 the indexes 10 and 11, and 16 is
    // returned.
    const forms::ControlArray<forms::TextBox>& rows = **columns.begin();
    for (int row = rows.lbound(); row <= rows.ubound(); ++row)
        for (forms::ControlArray<forms::TextBox>* column : columns)
            (*column)[row].setTabIndex(first++);
    return first;
}

void bindFields(forms::DataSource& source, std::initializer_list<BoundField> fields)
{
    for (const BoundField& f : fields)
        f.control->bind(source, f.field);
}

void bindHiddenFields(forms::DataSource& source, std::initializer_list<BoundField> fields)
{
    for (const BoundField& f : fields) {
        f.control->bind(source, f.field);
        f.control->setVisible(false);
        f.control->setTabStop(false);
    }
}

} // namespace zk::common
