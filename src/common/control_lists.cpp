#include "common/control_lists.h"

namespace zk::common {

int setTabOrder(std::initializer_list<forms::Control*> controls, int first)
{
    for (forms::Control* control : controls)
        control->setTabIndex(first++);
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
