/*
 * Works out late-payment interest from typed texts and writes it into a box. Leaving an input box
 * runs regneRente, which calls computeQuietly and shows a notice when that returns false. The
 * figures pass through interestText to interestForPeriod; both raise on bad input, and
 * computeQuietly turns that into false.
 */
#include "invoicing/reminders/interest.h"

#include "messages/message_windows.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::invoicing {

namespace {

rt::Currency amountOrZero(const std::string& text) { return text.empty() ? rt::Currency{} : rt::ccur(text); }

} // namespace

rt::Currency interestForPeriod(rt::DateSerial from, rt::DateSerial to, rt::Currency amount, rt::Currency ratePercent)
{
    const std::int64_t days = rt::dayDiff(from, to);
    // Tested before the sign, so a period of -40000 days raises instead of giving zero.
    if (days < -32768 || days > 32767)
        throw RuntimeError(err::Overflow, "The interest period is too long.");
    // A payment not yet overdue (a reminder made before the due date) owes
    // no interest: never a negative amount that would lower the debt.
    if (days <= 0)
        return {};
    // 1000 at 8,5 % for 30 days: 8,5 / 36500 * 1000 * 30 = 6,9863.
    const double product = ratePercent.toDouble() / 36500.0 * amount.toDouble() * static_cast<double>(days);
    return rt::Currency::fromDouble(product);
}

std::string interestText(const std::string& from, const std::string& to, const std::string& amount,
                         const std::string& ratePercent)
{
    const rt::DateSerial toDate = rt::cdate(to);
    const rt::DateSerial fromDate = rt::cdate(from);
    const rt::Currency rate = amountOrZero(ratePercent);
    const rt::Currency principal = amountOrZero(amount);
    return rt::format(interestForPeriod(fromDate, toDate, principal, rate), "######.00");
}

InterestFields::InterestFields(forms::TextBox& amount, forms::TextBox& rate, forms::TextBox& from,
                               forms::TextBox& to, forms::TextBox& interest)
    : amount_(amount), rate_(rate), from_(from), to_(to), interest_(interest)
{
    // The interest box is left out, so a figure typed there stays until an input box is left.
    for (forms::TextBox* box : {&amount_, &rate_, &from_, &to_})
        box->LostFocus.set([this] { regneRente(); });
}

bool InterestFields::computeQuietly()
{
    try {
        // The text is complete before setText runs, so a failure leaves the old interest.
        interest_.setText(interestText(from_.text(), to_.text(), amount_.text(), rate_.text()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void InterestFields::regneRente()
{
    if (!computeQuietly())
        messages::showMsgF54(interest_.app(), kCaption, kLine1, kLine2);
}

} // namespace zk::invoicing
