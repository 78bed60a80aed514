#include "app/followup_entry.h"

#include "platform/system/runtime.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace zk::app {

namespace {

const TodaysNotice kBoth = {
    "Uppföljning och Att göra",
    "Det finns saker för Uppföljning och på Att Göra listan i dag.",
    "Klicka på önskad knapp nedanför för att gå till en av dem.",
    true, -1, true, -1, -1};
const TodaysNotice kFollowUpOnly = {
    "Det finns saker för Uppföljning i dag",
    "Det finns saker på Uppföljnings listan för uppföljning i dag.",
    "Klicka på knappen nedanför för att gå till den.",
    false, -1, true, 500, 3000};
const TodaysNotice kToDoOnly = {
    "Det är saker Att göra i dag",
    "Det är saker på Att Göra listan för i dag. Klicka på",
    "knappen nedanför för att gå till den.",
    true, 600, false, -1, 3000};

} // namespace

bool findFirstDue(data::DataControl& list, const forms::TextBox& date)
{
    data::Recordset& rs = list.recordset();
    const int count = rs.recordCount();
    if (count == 0)
        return false;
    const std::string& name = date.binding() ? date.binding()->field : std::string();
    const double today = std::floor(rt::today());
    // SQL picks the dates written as the program writes them that are
    // today's, and every date written in another form, which is read here;
    // the entry found is made current once, by its key.
    if (rs.hasField(name) && rt::readsIsoDates()) {
        const std::string field = data::sqlIdentifier(name) + " COLLATE BINARY";
        std::optional<data::Recordset::Bookmark> found;
        const bool searched =
            rs.visitWhere(name, field + " = ? OR NOT iso_date(" + data::sqlIdentifier(name) + ")", {rt::isoDate(today)},
                          [&](data::Recordset::Bookmark id, const std::string& text) {
                              if (rt::isDate(text) && std::floor(rt::cdate(text)) == today)
                                  found = id;
                              return !found;
                          });
        if (searched) {
            if (!found) {
                list.moveLast();
                return false;
            }
            rs.setBookmark(*found);
            return true;
        }
    }
    // Each row's date as it stands, without making every entry current;
    // the walk's end is made current as a walk would leave it.
    std::size_t field = 0;
    while (field < rs.fields().size() && rs.fields()[field].name != name)
        ++field;
    for (int row = 0; row < count; ++row) {
        const std::string text = data::displayText(rs.rowValues(row).at(field));
        if (rt::isDate(text) && std::floor(rt::cdate(text)) == today) {
            rs.moveTo(row);
            return true;
        }
    }
    list.moveLast();
    return false;
}

const TodaysNotice* todaysNotice(bool followUpDue, bool toDoDue)
{
    if (followUpDue && toDoDue)
        return &kBoth;
    if (followUpDue)
        return &kFollowUpOnly;
    if (toDoDue)
        return &kToDoOnly;
    return nullptr;
}

} // namespace zk::app
