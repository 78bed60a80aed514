// The number keys of the calculation module's number fields and amount
// cells: Enter, ",", backspace and the digits pass; any other key (the
// point and the minus too) shows "Använd endast siffror!" and is
// swallowed, so that what the field holds stays the figure typed. Enter
// passes on to the field's own handler.
//
//     common::checkPastes(cell, costing::numberKeys(app()));   // a paste as typed
//     cell.KeyPress.set([this, rule = costing::numberKeys(app())](int& key) {
//         common::filterKey(rule, key);
//         if (key == common::kEnterKey) { ... }
//     });
#pragma once

#include "common/key_filters.h"
#include "platform/forms/application.h"

namespace zk::costing {

inline common::KeyRule numberKeys(forms::Application& app)
{
    return {.dropBarAndQuote = false,
            .accepts = common::Accepts::DigitsAndComma,
            .enter = common::Enter::Pass,
            .refused = [&app] { app.msgBox("Använd endast siffror!"); },
            .swallowRefused = true};
}

} // namespace zk::costing
