// The list fill: the time lists that meet a criterion, gathered into the
// work table Forfallet of time.mdb and shown in the list window Form141 with
// their total hours and amount. The main window's "Aktiva Listor /
// Ofakturerade Listor" and "Visa Intern Tid listor" and the search by field
// Form231 run it, each with its own criterion, notice and caption:
//
//     timereg::visUrval(app, {data::Criteria("Utforer", "=", Text12.text()),
//                             "Kan inte finna något med denna text",
//                             "Det finns inte något registrerat med denna söktext.",
//                             "Tidlistor, Utförare: " + Text12.text()});
//
// The fill reads timer as it is now, with the time settings loaded first.
// Each found list, in the table's order, gets one row of Listenr, Utforer,
// Oppdrag, Tottimer, Totsum and Navn, copied unchanged, all in one
// statement; its Tottimer and Totsum are added to the totals where they are
// not empty. The criterion's value is bound, so a text with an apostrophe
// is searched like any other. Every row an earlier use left in Forfallet
// goes once the new rows stand (common::refillWorkTable), so the list window
// shows exactly the lists found, also when it was open.
//
// When no list meets the criterion, FormMsgF55 shows the selection's own
// caption and text, and Forfallet and the list window are left as they are.
#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <optional>
#include <string>

namespace zk::timereg {

struct ListSelection {
    data::Criteria criteria;   // on timer
    std::string noneCaption;   // FormMsgF55 when no list meets it
    std::string noneText;
    std::string caption;       // of the list window
};

struct ListTotals {
    int lists = 0;
    rt::Currency hours;
    rt::Currency amount;
};

// The lists not yet invoiced, and the internal-time lists, as the main
// window's two buttons gather them.
ListSelection uninvoicedLists();
ListSelection internalLists();

// Fills Forfallet with the lists of the selection and returns their count
// and totals; nothing, having shown the selection's notice, when no list
// meets it. Raises RuntimeError when the lists cannot be read or the rows
// cannot be written, or when a found list's Tottimer or Totsum is no number;
// Forfallet is then left as it was.
std::optional<ListTotals> fillListTable(forms::Application& app, const ListSelection& selection);

// The fill, then the list window with the selection's caption and the
// totals (visListor, time_list_windows.h). True when the window shows the
// lists. A failure ends it without a message, except a failure of the disk
// or the file, which is told as what it is.
bool visUrval(forms::Application& app, const ListSelection& selection);

} // namespace zk::timereg
