/*
 * Selects rows of timer by one criterion, sums their hours and amounts, copies them into Forfallet
 * and opens the list window on the result. visUrval runs fillListTable and hands its totals to
 * visListor; an empty optional means that the notice has already been shown and no window is to
 * open. The summing and the copying share one SqlCondition, so both work from the same WHERE text
 * and the same bound arguments.
 */
#include "timereg/list_fill.h"

#include "common/work_tables.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/database.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_settings.h"

#include <exception>
#include <string>

namespace zk::timereg {

namespace {

constexpr const char* kTimeFile = "c:\\Tavrino\\time.mdb";

} // namespace

ListSelection uninvoicedLists()
{
    return {data::Criteria("Fakturert", "=", std::string("Nej")), "Inga Ofakturerade listor",
            "Det finns inga Ofakturerade listor.", "Aktiva / Ofakturerade Listor"};
}

ListSelection internalLists()
{
    return {data::Criteria("Interntid", "=", std::string("Ja")), "Inga Intern Tid listor",
            "Det finns inga Intern Tid listor.", "Intern Tid Listor"};
}

std::optional<ListTotals> fillListTable(forms::Application& app, const ListSelection& selection)
{
    app.load<Form106>();
    auto db = data::openWindowsPath(kTimeFile);
    const data::SqlCondition found = data::sqlCondition(*db, "timer", selection.criteria);

    // The totals first: a list whose hours or amount is no number stops the
    // fill before anything is written.
    ListTotals totals;
    for (const auto& row : db->query("SELECT Tottimer, Totsum FROM timer WHERE " + found.where + " ORDER BY rowid",
                                     found.args)) {
        ++totals.lists;
        const std::string hours = data::displayText(row[0]);
        const std::string amount = data::displayText(row[1]);
        // An empty value adds nothing, but its list still counts: hours of "7", "" and "2" give
        // three lists and 9 hours.
        if (!hours.empty())
            totals.hours += rt::ccur(hours);
        if (!amount.empty())
            totals.amount += rt::ccur(amount);
    }
    // The count decides, not the sums, since lists that were found may well add up to zero.
    if (totals.lists == 0) {
        messages::showMsgF55(app, selection.noneCaption, selection.noneText);
        return std::nullopt;
    }
    common::refillWorkTable(*db, "Forfallet",
                            "INSERT INTO Forfallet (Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn) "
                            "SELECT Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn FROM timer WHERE " +
                                found.where + " ORDER BY rowid",
                            found.args);
    return totals;
}

// False stands for an empty selection as well as for a failure, so a caller cannot tell the two
// apart by the result.
bool visUrval(forms::Application& app, const ListSelection& selection)
{
    try {
        std::optional<ListTotals> totals = fillListTable(app, selection);
        if (!totals)
            return false;
        visListor(app, selection.caption, totals->hours, totals->amount);
        return true;
    } catch (const std::exception& e) {
        messages::reportStorageFailure(app, e, "Listan kan inte visas",
                                       "Försök igen när felet är åtgärdat.");
        return false;
    }
}

} // namespace zk::timereg
