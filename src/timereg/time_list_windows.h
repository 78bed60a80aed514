// The time-list editor Form105 and the windows over the time lists, as the
// time registration's other windows open them: each through one function
// here (the editor's in time_list_commands.cpp, the others beside their
// windows in time_list_overview.cpp).
//
// Every window that opens the editor calls `visTidlista` and repeats none of
// its steps: the editor shown, the list it shows written first (a value its
// file refuses keeps the editor on that list, with the notice of its field),
// Data1 moved to the list, the list put into editing, the hours cells and
// the work-type sums emptied (nullstillTimer) and Form105.regne5 run.
//
//     // Form116 "OK": the list of the typed number, then the dialog closes.
//     if (timereg::visTidlista(app, timereg::WhichList::number(n)))
//         unload();
//
//     // Form108, a double click on one of the customer's list numbers.
//     if (timereg::visTidlista(app, timereg::WhichList::customersNumber(n, Text1.text())))
//         unload();
//
// A number that no list carries, and in a customer's list a number whose
// list carries another customer's name, is told to the user in FormMsgF55
// ("Hittar inte", "Det finns ingen tidlista med detta nummer."); the editor
// then stays on the list it showed, and the function returns false.
#pragma once

#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <cstdint>
#include <string>

namespace zk::timereg {

// Which list the editor opens on.
struct WhichList {
    enum class Kind {
        Last,              // the last list of timer ("Tidlistor" of the main window)
        Number,            // the list of a number (Form116, the overview, the list window)
        CustomersNumber,   // a number of a customer's list, only a list of that customer's name
    };
    Kind kind = Kind::Last;
    std::int32_t listNumber = 0;
    std::string customerName;

    static WhichList last() { return {}; }
    static WhichList number(std::int32_t n) { return {Kind::Number, n, {}}; }
    static WhichList customersNumber(std::int32_t n, std::string name)
    {
        return {Kind::CustomersNumber, n, std::move(name)};
    }
};

// Opens the time-list editor Form105 on the list, by the steps above. True
// when the editor stands on that list, in editing and recalculated; false
// when the list was not found (told in FormMsgF55) or the list the editor
// showed could not be written (told by the editor). Raises nothing.
bool visTidlista(forms::Application& app, const WhichList& list);

// "Tidlista Översikt": the overview of all lists Form129 shown, its grid
// fitted to the number of lists (up to 28 rows, 30 + 240 twips a row;
// none or more: its design height and a vertical scroll bar).
void visTidlistaOversikt(forms::Application& app);

// "Visa Olika Listor": the lists by field Form231 shown.
void visOlikaListor(forms::Application& app);

// The list window Form141 of a list fill, over the work table Forfallet of
// time.mdb as the fill left it (timereg/list_fill.h): shown (a window that
// was open reads the table again, so that it shows exactly the lists of
// this fill), its caption set, the total amount written into Label4 and the
// total hours into Label2, each formatted "###,###,###.00", and its grid
// fitted to its rows (up to 27 rows, as the overview's).
void visListor(forms::Application& app, const std::string& caption, rt::Currency hours, rt::Currency amount);

} // namespace zk::timereg
