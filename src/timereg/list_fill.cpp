#include "timereg/list_fill.h"

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "common/work_tables.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_main_window.h"
#include "timereg/time_settings.h"

#include <exception>
#include <string>

namespace zk::timereg {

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
    Form109& holder = app.form<Form109>();
    holder.Data4.refresh();
    holder.Data4.findFirst(selection.criteria);
    if (holder.Data4.recordset().noMatch()) {
        messages::showMsgF55(app, selection.noneCaption, selection.noneText);
        return std::nullopt;
    }

    data::Recordset& rows = holder.Data5.recordset();
    common::WorkTableFill fill(rows);
    ListTotals totals;
    try {
        do {
            rows.addNew();
            holder.Label19.setCaption(holder.Label28.caption());
            holder.Label20.setCaption(holder.Label29.caption());
            holder.Label21.setCaption(holder.Label25.caption());
            holder.Label22.setCaption(holder.Label27.caption());
            holder.Label23.setCaption(holder.Label26.caption());
            holder.Label24.setCaption(holder.Label30.caption());
            rows.update();
            ++totals.lists;
            if (!holder.Label31.caption().empty())
                totals.hours += rt::ccur(holder.Label31.caption());
            if (!holder.Label32.caption().empty())
                totals.amount += rt::ccur(holder.Label32.caption());
            holder.Data4.findNext(selection.criteria);
        } while (!holder.Data4.recordset().noMatch());
    } catch (...) {
        // A row left half written is dropped, so that the next fill can start.
        try {
            rows.cancelUpdate();
        } catch (const std::exception&) {
        }
        throw;
    }
    fill.removeKeptRows();
    holder.Data5.refresh();
    return totals;
}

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
