// The four browse buttons of the register windows, "<<-", "<-", "->" and
// "->>": to the first record, the previous one (back to the first before
// it), the next one (back to the last past it) and the last. The record
// left is written first, as every move of a data control writes it; a
// refusal raises RuntimeError and the window reports it its own way. Each
// window then puts the record reached into editing.
//
//     try {
//         common::moveByButton(Data1, data::DataControl::Arrow::Next);
//         Data1.recordset().edit();
//     } catch (const std::exception&) {
//         app().show<messages::FormMsgF6>();
//     }
#pragma once

#include "platform/data/data_control.h"

namespace zk::common {

void moveByButton(data::DataControl& data, data::DataControl::Arrow arrow);

} // namespace zk::common
