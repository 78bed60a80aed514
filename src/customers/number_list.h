// The list of a customer's document or time-list numbers, a0 … a99, shown
// twelve at a time beside a scroll bar in the customer register Form8 and
// the time registration's register Form108, and the rules both apply to it.
//
//     VScroll1.Change.set([this] { customers::showNumberSlots(a, VScroll1.value(), {5640, 3360}); });
//     customers::removeListedNumber(reg.Data1, reg.a, Text1.text());     // Form17, Form117
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

#include <string>

namespace zk::customers {

inline constexpr int kNumberSlots = 12;     // places shown at a time
inline constexpr int kNumberSlotStep = 210;

// Where the first of the twelve places stands, in twips.
struct SlotsAt {
    int left;
    int top;
};

// The view for a scroll value v (0 to 99): the twelve places from v (from 88
// for v of 89 and more) in the twelve rows, every other place hidden. The
// numbers themselves do not change.
void showNumberSlots(forms::ControlArray<forms::Label>& places, int v, SlotsAt at);

// Every place that holds exactly `number` (every character, letter case
// counting) is emptied; then one pass from the front moves each number that
// follows an empty place up by one, so one gap closes. Each place that
// changes goes into the shown record as it changes (an emptied place as no
// number at all); the record is written when its data control next writes
// it.
void removeListedNumber(data::DataControl& data, forms::ControlArray<forms::Label>& places,
                        const std::string& number);

// "Finn 1:a lediga nr": the first number that no customer holds, counting
// up by one from the number of the first customer in the register's order
// that has one (1 when none has), written into the shown customer's empty
// number box. The walk writes the shown customer when it leaves it; the
// shown customer is found again by its name. Does nothing when the shown
// customer has a number. Raises when a move or find fails.
void giveFirstFreeNumber(data::DataControl& data, forms::TextBox& number, std::string name);

} // namespace zk::customers
