/*
 * Computes line sums, document totals and the amount to pay on the raw integer counts of Currency,
 * without floating point. Products are formed in 128 bits and pass through one rounding division,
 * so each result is rounded once and checked for overflow. Line sums keep four decimals; the
 * totals round each line to öre, gather the lines by VAT rate, work out each rate's basis and VAT,
 * and add those up. The amount to pay then splits a total into kronor and öre.
 */
#include "common/document_amounts.h"

#include "platform/system/errors.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zk::common {

namespace {

// Raw counts in one whole unit: 1.00 is held as 10000.
constexpr std::int64_t kScale = 10000;
const rt::Currency kHundred = rt::Currency::fromInt(100);

} // namespace

namespace {

// numerator / denominator rounded to a whole number: ties to the even
// number, or away from zero.
enum class Tie { ToEven, AwayFromZero };
// Truncates toward zero, then goes one step away from zero if the remainder calls for it. For 25 /
// 10 the quotient is 2 and the remainder 5, a tie: ToEven keeps 2, AwayFromZero gives 3. For 35 /
// 10 both give 4, and -25 / 10 gives -2 or -3.
std::int64_t roundedQuotient(__int128 numerator, __int128 denominator, Tie tie)
{
    if (denominator == 0)
        throw RuntimeError(err::DivisionByZero, "Division by zero");
    // With the denominator positive, the numerator alone carries the sign, which the choice of
    // away and the comparisons with twice depend on.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    const __int128 remainder = numerator % denominator;
    if (remainder != 0) {
        const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
        const int away = numerator < 0 ? -1 : 1;
        const bool up = tie == Tie::AwayFromZero ? twice >= denominator
                                                 : twice > denominator || (twice == denominator && quotient % 2 != 0);
        if (up)
            quotient += away;
    }
    // Checked while still in 128 bits, because the cast below would silently drop the high bits.
    if (quotient > std::numeric_limits<std::int64_t>::max() || quotient < std::numeric_limits<std::int64_t>::min())
        throw RuntimeError(err::Overflow, "Overflow");
    return static_cast<std::int64_t>(quotient);
}

constexpr std::int64_t kOre = kScale / 100;   // raw counts of one öre

// Raises Overflow where a plain signed addition would be undefined behaviour.
rt::Currency checkedSum(rt::Currency a, rt::Currency b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.raw(), b.raw(), &sum))
        throw RuntimeError(err::Overflow, "Overflow");
    return rt::Currency::fromRaw(sum);
}

} // namespace

rt::Currency mulDiv(rt::Currency a, rt::Currency b, rt::Currency divisor)
{
    // Raw counts are ten-thousandths: (a × b) / divisor in ten-thousandths
    // is a.raw × b.raw / divisor.raw, rounded once.
    return rt::Currency::fromRaw(
        roundedQuotient(static_cast<__int128>(a.raw()) * b.raw(), divisor.raw(), Tie::ToEven));
}

rt::Currency mulDivToOre(rt::Currency a, rt::Currency b, rt::Currency divisor)
{
    // The extra factor kOre in the denominator yields whole öre in one rounding. Rounding to four
    // decimals first could tip a value: 0.00496 would become 0.0050 and then 0.01, while a single
    // rounding gives 0.00.
    const std::int64_t ore = roundedQuotient(static_cast<__int128>(a.raw()) * b.raw(),
                                             static_cast<__int128>(divisor.raw()) * kOre, Tie::AwayFromZero);
    // The count of öre fits 64 bits, but the raw count is a hundred times larger and may not.
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(ore, kOre, &raw))
        throw RuntimeError(err::Overflow, "Overflow");
    return rt::Currency::fromRaw(raw);
}

LineSums lineSums(rt::Currency quantity, rt::Currency price, rt::Currency percent, rt::Currency vat,
                  PriceBasis basis, PercentMode mode)
{
    // Quantity 3, price 100, rebate 25 and VAT 25 give factor 75 and unit price 75. Excluding VAT
    // that makes net 225 and gross 281.25; including VAT it makes gross 225 and net 180.
    const rt::Currency factor = mode == PercentMode::Markup ? kHundred + percent : kHundred - percent;
    const rt::Currency unit = mulDiv(price, factor, kHundred);
    // Dividing by one makes mulDiv a plain product that keeps its rounding and range check.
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

rt::Currency roundedToOre(rt::Currency amount)
{
    return mulDivToOre(amount, rt::Currency::fromInt(1), rt::Currency::fromInt(1));
}

namespace {

// One VAT rate's basis and VAT from the sum of its lines (net sums with
// prices excluding VAT, gross sums with prices including it), after the
// document rebate.
VatGroup vatGroup(rt::Currency rate, rt::Currency sum, PriceBasis basis, std::optional<rt::Currency> rebatePercent)
{
    // The rebate comes off the rate's whole sum, so it is rounded once per rate and not once per
    // line.
    const rt::Currency quoted = rebatePercent ? mulDivToOre(sum, kHundred - *rebatePercent, kHundred) : sum;
    VatGroup g{rate, {}, {}};
    if (basis == PriceBasis::ExcludingVat) {
        g.base = quoted;
        g.vat = mulDivToOre(quoted, rate, kHundred);
    } else {
        // Takes out the VAT contained in the amount: 125 at 25 % gives 125 × 25 / 125 = 25. The
        // basis is the remainder, 100, without a rounding of its own, so basis and VAT add up to
        // the quoted amount exactly.
        g.vat = mulDivToOre(quoted, rate, kHundred + rate);
        g.base = quoted - g.vat;
    }
    return g;
}

struct Sums {
    rt::Currency excl, vat;
};

Sums totalsOf(const std::vector<VatGroup>& groups)
{
    Sums s;
    for (const VatGroup& g : groups) {
        s.excl = checkedSum(s.excl, g.base);
        s.vat = checkedSum(s.vat, g.vat);
    }
    return s;
}

} // namespace

DocumentTotals documentTotals(std::span<const SummedLine> lines, PriceBasis basis,
                              std::optional<rt::Currency> rebatePercent)
{
    // The sums by rate, each rate in the order of its first line.
    std::vector<std::pair<rt::Currency, rt::Currency>> sums;
    for (const SummedLine& line : lines) {
        const rt::Currency amount = basis == PriceBasis::ExcludingVat ? line.sums.net : line.sums.gross;
        // Searching a vector keeps the rates in the order of their first lines, which a sorted map
        // would lose.
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == line.vat; });
        if (it == sums.end())
            sums.emplace_back(line.vat, roundedToOre(amount));
        else
            it->second = checkedSum(it->second, roundedToOre(amount));
    }
    DocumentTotals t;
    // The same groups without the rebate, so that the rebate amounts are differences between
    // finished totals and agree with them to the öre.
    std::vector<VatGroup> before;
    for (const auto& [rate, sum] : sums) {
        t.groups.push_back(vatGroup(rate, sum, basis, rebatePercent));
        if (rebatePercent)
            before.push_back(vatGroup(rate, sum, basis, std::nullopt));
    }
    const Sums after = totalsOf(t.groups);
    t.excl = after.excl;
    t.vat = after.vat;
    t.incl = checkedSum(after.excl, after.vat);
    if (rebatePercent) {
        const Sums full = totalsOf(before);
        // A net sum of 200 at 25 % VAT with 10 % rebate gives 180 + 45 = 225 after and 200 + 50 =
        // 250 before, so the rebate is 20 excluding and 25 including VAT.
        t.rebateExcl = full.excl - t.excl;
        t.rebateIncl = checkedSum(full.excl, full.vat) - t.incl;
    }
    return t;
}

AmountToPay amountToPay(rt::Currency total, bool oreRounding)
{
    const std::int64_t ore = roundedToOre(total).raw() / kOre;   // whole öre of T
    AmountToPay pay;
    pay.kronor = ore / 100;
    // The remainder takes the sign of the total: -987.76 gives kronor -987 and öre -76.
    pay.ore = static_cast<int>(ore % 100);
    // The nearest krona, a half away from zero, on either side of zero.
    const int step = pay.ore >= 50 ? 1 : pay.ore <= -50 ? -1 : 0;
    // Worked out before pay.ore is cleared below. For öre -76 the step is -1, and -100 + 76 leaves
    // -24 öre, a difference of -0.24.
    pay.difference = rt::Currency::fromRaw(static_cast<std::int64_t>(step * 100 - pay.ore) * kOre);
    if (oreRounding) {
        pay.kronor += step;
        pay.ore = 0;
    }
    return pay;
}

std::string oreText(const AmountToPay& pay, bool oreRounding)
{
    if (oreRounding)
        return "00";
    // Single digits are padded here, zero included; the format below has only # places, which add
    // no leading zeros.
    if (pay.ore >= 0 && pay.ore <= 9)
        return "0" + std::to_string(pay.ore);
    return rt::format(static_cast<double>(pay.ore), "######");
}

} // namespace zk::common
