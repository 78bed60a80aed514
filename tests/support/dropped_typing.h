// Ends a case of a test over typing in a window: what its data control
// holds typed and not written is dropped, so that closing the window writes
// nothing and asks nothing.
#pragma once

#include "platform/data/data_control.h"
#include "platform/data/recordset.h"

namespace zk::test {

inline void dropTyping(data::DataControl& data)
{
    if (data.recordset().editMode() != data::EditMode::None)
        data.recordset().cancelUpdate();
    data.updateControls();
}

} // namespace zk::test
