#include "app/followup_entry.h"

#include "platform/system/runtime.h"

#include <algorithm>
#include <cmath>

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
    // The dates are read as each row stands, without making every entry
    // current; the walk's end is made current as a walk would leave it.
    std::size_t field = 0;
    const std::string& name = date.binding() ? date.binding()->field : std::string();
    while (field < rs.fields().size() && rs.fields()[field].name != name)
        ++field;
    const int rows = count;
    const double today = std::floor(rt::today());
    // The dates a block at a time, only that field (a recordset that cannot
    // read them so gives each row whole).
    constexpr int kBlock = 4096;
    std::vector<std::optional<std::string>> block;
    int blockFrom = 0;
    for (int row = 0; row < rows; ++row) {
        if (row == 0 || row >= blockFrom + static_cast<int>(block.size())) {
            block = field < rs.fields().size() ? rs.texts(name, row, std::min(kBlock, rows - row))
                                               : std::vector<std::optional<std::string>>{};
            blockFrom = row;
        }
        const std::size_t inBlock = static_cast<std::size_t>(row - blockFrom);
        const std::string text = inBlock < block.size() && block[inBlock]
                                     ? *block[inBlock]
                                     : data::displayText(rs.rowValues(row).at(field));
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
