#include "app/followup_entry.h"

#include "platform/system/runtime.h"

#include <cmath>

namespace zk::app {

namespace {

bool isToday(const forms::TextBox& date)
{
    return rt::isDate(date.text()) && std::floor(rt::cdate(date.text())) == std::floor(rt::today());
}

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
    constexpr int kMaxSteps = 30000;
    if (list.recordset().recordCount() == 0)
        return false;
    list.moveFirst();
    if (isToday(date))
        return true;
    for (int step = 0; step <= kMaxSteps; ++step) {
        list.moveNext();
        if (list.recordset().eof()) {
            list.moveLast();
            return false;
        }
        if (isToday(date))
            return true;
    }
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
