/*
 * Keeps a date, a number of days and a due date in step across three text boxes. Leaving the date
 * or the days leads on to regne4, which works out the due date, while leaving a typed due date
 * goes the other way and rewrites the days. The boxes hold the only values kept between events.
 */
#include "invoicing/reminders/due_date_fields.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::invoicing {

namespace {

bool isToday(rt::DateSerial date) { return rt::fix(date) == rt::fix(rt::today()); }

} // namespace

int leadingDays(const std::string& text) { return rt::cint(rt::val(text)); }

DueDateFields::DueDateFields(forms::TextBox& date, forms::TextBox& days, forms::TextBox& due,
                             DueDateNotices notices, bool readsDateItself)
    : date_(date), days_(days), due_(due), notices_(std::move(notices)), readsDateItself_(readsDateItself)
{
    // The handlers hold `this`, so the object must stay at its address for as long as the boxes
    // can raise LostFocus.
    date_.LostFocus.set([this] { dateLeft(); });
    days_.LostFocus.set([this] { daysLeft(); });
    due_.LostFocus.set([this] { dueLeft(); });
}

void DueDateFields::preset()
{
    date_.setText(rt::shortDate(rt::today()));
    days_.setText("14");
    due_.setText(rt::shortDate(rt::addDays(rt::today(), 14)));
}

void DueDateFields::regne4()
{
    try {
        rt::DateSerial from = rt::today();
        if (!date_.text().empty()) {
            from = rt::cdate(date_.text());
            // Whole days are compared, so today's date typed with a time also counts and is
            // replaced by the plain date.
            if (isToday(from)) {
                from = rt::today();
                date_.setText(rt::shortDate(from));
            }
        } else {
            date_.setText(rt::shortDate(from));
        }
        due_.setText(rt::shortDate(rt::addDays(from, leadingDays(days_.text()))));
    } catch (const std::exception&) {
        reportDate(notices_.fromRegne4);
    }
}

void DueDateFields::dateLeft()
{
    if (date_.text().empty())
        date_.setText(rt::shortDate(rt::today()));
    if (readsDateItself_ && !rt::isDate(date_.text())) {
        reportDate(notices_.fromRegne4);
        return;
    }
    regne4();
}

void DueDateFields::daysLeft()
{
    if (days_.text().empty())
        days_.setText("14");
    double days = 0;
    try {
        days = rt::cdbl(days_.text());
    } catch (const std::exception&) {
        messages::showMsgF55(date_.app(), notices_.days, notices_.daysText.empty() ? kDaysText : notices_.daysText);
        // regne4 is skipped, so the due date keeps its old text.
        return;
    }
    // Both bounds are exclusive: 9999 stays, 10000 becomes "14".
    if (!(days > -10000 && days < 10000))
        days_.setText("14");
    regne4();
}

void DueDateFields::dueLeft()
{
    if (due_.text().empty()) {
        regne4();
        return;
    }
    if (!rt::isDate(due_.text()) || !rt::isDate(date_.text())) {
        reportDate(notices_.fromDueDate);
        return;
    }
    const std::int64_t days = rt::dayDiff(rt::fix(rt::cdate(date_.text())), rt::fix(rt::cdate(due_.text())));
    // 2030-10-01 to 2030-10-15 gives "14"; an earlier due date gives a negative number.
    days_.setText(std::to_string(days));
}

void DueDateFields::reportDate(const std::string& caption)
{
    messages::reportNoDate(date_.app(), {}, caption);
}

} // namespace zk::invoicing
