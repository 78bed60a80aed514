// Interest for late payment over a period: simple interest on the actual
// number of days, every year counted as 365 days.
//
//   interest = days x amount x rate / 36500
//
// worked out in double precision as (rate / 36500) x amount x days, kept to
// four decimals as a currency value (ties to even) and shown with two
// ("######.00", halves away from zero): 9 kronor at 8,5 % for 31 days is
// 0,0649726... , kept as 0,0650 and shown as ,07.
//
// The reminder windows show the interest in a field of its own and work it
// out again whenever the user leaves the amount, the rate or one of the two
// dates (InterestFields); the line they add bills the field as it stands.
#pragma once

#include "platform/forms/control.h"
#include "platform/system/runtime.h"

#include <string>

namespace zk::invoicing {

// The interest on `amount` at `ratePercent` a year from `from` to `to` (to
// minus from, in whole days). A period of no days, or one whose `to` lies
// before `from` (nothing is overdue yet), gives no interest. Raises
// RuntimeError(Overflow) for a period beyond -32768 to 32767 days or an
// interest beyond the currency range.
rt::Currency interestForPeriod(rt::DateSerial from, rt::DateSerial to, rt::Currency amount, rt::Currency ratePercent);

// The same from the texts of the fields: the dates in the short date
// format, amount and rate as regional numbers (an empty amount or rate is
// 0; blanks are no number). Raises RuntimeError when one cannot be read.
std::string interestText(const std::string& from, const std::string& to, const std::string& amount,
                         const std::string& ratePercent);

// The five interest fields of a reminder window: amount (Text2), rate
// (Text3), from date (Text6), to date (Text4) and the interest (Text5).
// Leaving any of the first four works the interest out again (regneRente);
// what cannot be read is reported in FormMsgF54 and the interest keeps its
// text.
class InterestFields {
public:
    InterestFields(forms::TextBox& amount, forms::TextBox& rate, forms::TextBox& from, forms::TextBox& to,
                   forms::TextBox& interest);

    void regneRente();
    // The same without a report, for the window's load: false when the
    // fields cannot be read (the interest is then left as it is).
    bool computeQuietly();

    static constexpr const char* kCaption = "Datum, belopp eller procent är inte lagt in på rätt sätt";
    static constexpr const char* kLine1 =
        "Datum, belopp eller procent är inte lagt in på rätt sätt. Använd samma datumformat som på PCen.";
    static constexpr const char* kLine2 = "Normalt YYYY-MM-DD (t.ex. 2030-10-10), och samma talformat som på PCen.";

private:
    forms::TextBox& amount_;
    forms::TextBox& rate_;
    forms::TextBox& from_;
    forms::TextBox& to_;
    forms::TextBox& interest_;
};

} // namespace zk::invoicing
