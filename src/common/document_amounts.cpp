#include "common/document_amounts.h"

#include "platform/system/errors.h"

#include <limits>

namespace zk::common {

namespace {

constexpr std::int64_t kScale = 10000;
const rt::Currency kHundred = rt::Currency::fromInt(100);

} // namespace

rt::Currency mulDiv(rt::Currency a, rt::Currency b, rt::Currency divisor)
{
    if (divisor.raw() == 0)
        throw RuntimeError(err::DivisionByZero, "Division by zero");
    // Raw counts are ten-thousandths: (a × b) / divisor in ten-thousandths
    // is a.raw × b.raw / divisor.raw, rounded once.
    __int128 numerator = static_cast<__int128>(a.raw()) * b.raw();
    __int128 denominator = divisor.raw();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;
    if (remainder != 0) {
        const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
        const int away = numerator < 0 ? -1 : 1;
        if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
            quotient += away;
    }
    if (quotient > std::numeric_limits<std::int64_t>::max() || quotient < std::numeric_limits<std::int64_t>::min())
        throw RuntimeError(err::Overflow, "Overflow");
    return rt::Currency::fromRaw(static_cast<std::int64_t>(quotient));
}

LineSums lineSums(rt::Currency quantity, rt::Currency price, rt::Currency percent, rt::Currency vat,
                  PriceBasis basis, PercentMode mode)
{
    const rt::Currency factor = mode == PercentMode::Markup ? kHundred + percent : kHundred - percent;
    const rt::Currency unit = mulDiv(price, factor, kHundred);
    const rt::Currency one = rt::Currency::fromInt(1);
    LineSums sums;
    if (basis == PriceBasis::ExcludingVat) {
        sums.net = mulDiv(unit, quantity, one);
        sums.gross = mulDiv(sums.net, kHundred + vat, kHundred);
    } else {
        sums.gross = mulDiv(unit, quantity, one);
        sums.net = mulDiv(sums.gross, kHundred, kHundred + vat);
    }
    return sums;
}

RebatedTotals rebatedTotals(rt::Currency sumExcl, rt::Currency sumIncl, rt::Currency rebatePercent)
{
    RebatedTotals t;
    t.excl = mulDiv(sumExcl, kHundred - rebatePercent, kHundred);
    t.incl = mulDiv(sumIncl, kHundred - rebatePercent, kHundred);
    t.rebateExcl = sumExcl - t.excl;
    t.rebateIncl = sumIncl - t.incl;
    return t;
}

rt::Currency roundedToOre(rt::Currency amount)
{
    constexpr std::int64_t step = kScale / 100;
    std::int64_t raw = amount.raw();
    std::int64_t whole = raw / step;          // toward zero
    std::int64_t rest = raw % step;
    if (rest * 2 >= step)
        ++whole;
    else if (rest * 2 <= -step)
        --whole;
    return rt::Currency::fromRaw(whole * step);
}

AmountToPay amountToPay(rt::Currency total, bool oreRounding)
{
    const std::int64_t ore = roundedToOre(total).raw() / (kScale / 100);   // whole öre of T
    AmountToPay pay;
    pay.kronor = ore / 100;
    pay.ore = static_cast<int>(ore % 100);
    const int away = pay.ore >= 50 ? 100 - pay.ore : -pay.ore;
    pay.difference = rt::Currency::fromRaw(static_cast<std::int64_t>(away) * (kScale / 100));
    if (oreRounding) {
        if (pay.ore >= 50)
            ++pay.kronor;
        pay.ore = 0;
    }
    return pay;
}

std::string oreText(const AmountToPay& pay, bool oreRounding)
{
    if (oreRounding)
        return "00";
    if (pay.ore >= 0 && pay.ore <= 9)
        return "0" + std::to_string(pay.ore);
    return rt::format(static_cast<double>(pay.ore), "######");
}

} // namespace zk::common
