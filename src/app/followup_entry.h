// The way from the main menu into the customer follow-up: after the card
// window opens, the follow-up list and the to-do list are searched for an
// entry dated today, and a notice names the list (or both) that holds one,
// with a button that opens that list on the entry.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

namespace zk::app {

// Walks a list's data control from its first record for the first entry
// whose date field (the text box bound to it) reads as today; a time of day
// in the text plays no part, and an entry whose date cannot be read is
// passed over. The found entry stays current. Without one the walk ends at
// the end of the table, on its last record; an empty table holds nothing
// due.
// Errors: a failing move raises, and the walk stops there.
bool findFirstDue(data::DataControl& list, const forms::TextBox& date);

// What the notice of today's entries shows for the two findings. Places are
// the buttons' left edges in twips; -1 keeps the designed place.
struct TodaysNotice {
    const char* caption;
    const char* line1;       // Label1
    const char* line2;       // Label2; the to-do sentence runs on from line 1
    bool toDoButton;         // Command1 "Att Göra" visible
    int toDoLeft;
    bool listButton;         // Command3 "Uppföljningslistan" visible
    int listLeft;
    int backLeft;            // Command2 "Tillbaka"
};

// The notice for the findings, or null when nothing is due (no notice).
const TodaysNotice* todaysNotice(bool followUpDue, bool toDoDue);

} // namespace zk::app
