// The four browse buttons of the register windows, "<<-", "<-", "->" and
// "->>": to the first record, the previous one (back to the first before
// it), the next one (back to the last past it) and the last. The record
// left is written first, as every move of a data control writes it; a
// refusal raises RuntimeError and the window reports it its own way. Each
// window then puts the record reached into editing.
//
//     common::placeBrowseButtons({Command13, Command14, Command15, Command12}, {5400, 510, 495, 375, 540},
//                                [this](data::DataControl::Arrow arrow) {
//         try {
//             common::moveAndEdit(Data1, arrow);
//         } catch (const std::exception&) {
//             app().show<messages::FormMsgF6>();
//         }
//     });
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

#include <functional>

namespace zk::common {

void moveByButton(data::DataControl& data, data::DataControl::Arrow arrow);
// moveByButton, then the record reached into editing.
void moveAndEdit(data::DataControl& data, data::DataControl::Arrow arrow);
// The move an arrow makes, as a data::action code (Validate's action).
int moveAction(data::DataControl::Arrow arrow);

// The buttons of the four moves, as each window names them.
struct BrowseButtons {
    forms::CommandButton& first;
    forms::CommandButton& previous;
    forms::CommandButton& next;
    forms::CommandButton& last;
};
// Where they stand, in twips: the first at left/top, each next `step` to
// the right of the one before.
struct BrowseRow {
    int left;
    int top;
    int width;
    int height;
    int step;
};

// Wires each button's click to `browse` with its move.
void wireBrowseButtons(const BrowseButtons& buttons, const std::function<void(data::DataControl::Arrow)>& browse);
// Places the buttons side by side in the suite's button look, captioned
// "<<-", "<-", "->" and "->>", and wires them as wireBrowseButtons does.
void placeBrowseButtons(const BrowseButtons& buttons, const BrowseRow& row,
                        const std::function<void(data::DataControl::Arrow)>& browse);

} // namespace zk::common
