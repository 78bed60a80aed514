// The arithmetic of a document's recalculation, apart from the window: the
// net unit price after a line's rebate or mark-up, the line sums excluding
// and including VAT, the document rebate, and the amount to pay with its
// öre rounding. The recalculations of the invoice editor (regne) and of the
// quote editor (regne2) read the cells, call these and write the results.
//
// Amounts are rt::Currency (four decimals). A line's unit price, net and
// gross are computed exactly and rounded once to four decimals, a tie going
// to the even digit; the line shows them in whole öre. The document's
// figures are built from the lines as they show them, in whole öre, so that
// what the document prints adds up (documentTotals). Errors: a result
// beyond the Currency range raises RuntimeError(Overflow), a division by
// zero (a VAT of -100 % on prices including VAT) RuntimeError(DivisionByZero).
#pragma once

#include "platform/system/runtime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zk::common {

// (a × b) / divisor, exact, rounded once to four decimals (ties to even).
rt::Currency mulDiv(rt::Currency a, rt::Currency b, rt::Currency divisor);
// The same rounded once to whole öre, a half away from zero, as a
// two-decimal text shows it.
rt::Currency mulDivToOre(rt::Currency a, rt::Currency b, rt::Currency divisor);

// Rabatt inkl of a document: whether its unit prices include VAT.
enum class PriceBasis { ExcludingVat, IncludingVat };
// Rabatt eks of a document: whether the line percent is a rebate or a mark-up.
enum class PercentMode { Rebate, Markup };

struct LineSums {
    rt::Currency net;     // excluding VAT
    rt::Currency gross;   // including VAT
    bool operator==(const LineSums&) const = default;
};

// One line: quantity q, unit price p, percent r, VAT percent v.
//   u = p × (100 ∓ r) / 100
//   excluding VAT: net = u × q, gross = net × (100 + v) / 100
//   including VAT: gross = u × q, net = gross × 100 / (100 + v)
LineSums lineSums(rt::Currency quantity, rt::Currency price, rt::Currency percent, rt::Currency vat,
                  PriceBasis basis, PercentMode mode);

// An amount as a two-decimal text shows it: rounded to whole öre, a half
// away from zero.
rt::Currency roundedToOre(rt::Currency amount);

// A line of a document as the totals take it: its VAT percent and its sums
// as its row shows them, in whole öre.
struct SummedLine {
    rt::Currency vat;
    LineSums sums;
};

// The figures of one VAT rate: the VAT basis (excluding VAT) and the VAT.
struct VatGroup {
    rt::Currency rate;
    rt::Currency base;
    rt::Currency vat;
};

// The figures of a document, in whole öre, that add up as printed:
//     excl = the sum of the VAT bases
//     excl + vat = incl
//     (before the rebate) − rebate = (after the rebate), for both totals
// The lines are taken by VAT rate, each rate in the order its first line
// stands. What the customer was quoted stays whole: with prices excluding
// VAT a rate's basis is the sum of its lines' net sums, and its VAT that
// basis × rate / 100; with prices including VAT a rate's amount including
// VAT is the sum of its lines' gross sums, its VAT that amount × rate /
// (100 + rate), and its basis the difference. A document rebate R takes
// R % off each rate's sum before that (the sum × (100 − R) / 100). Every
// product and quotient is rounded once to whole öre, a half away from zero.
// Without a rebate (nullopt) the rebate amounts are 0.
struct DocumentTotals {
    std::vector<VatGroup> groups;   // in the order of the lines
    rt::Currency excl, vat, incl;   // after the rebate
    rt::Currency rebateExcl;        // what the rebate takes off excl
    rt::Currency rebateIncl;        // and incl
};
DocumentTotals documentTotals(std::span<const SummedLine> lines, PriceBasis basis,
                              std::optional<rt::Currency> rebatePercent);

// The amount to pay from the total T, in whole öre. K is the whole kronor
// of T (toward zero), Ö the öre (-99 to 99, negative for a negative T).
// With öre rounding on the amount to pay is T rounded to the nearest krona,
// a half krona away from zero (987,50 pays 988, -987,76 pays -988); the
// rounding difference D is the amount to pay less T, the same with
// rounding off (where K and Ö stay as they are), so T + D is always the
// amount rounded.
struct AmountToPay {
    std::int64_t kronor = 0;    // K, after rounding when it is on
    int ore = 0;                // Ö of T (0 after rounding when it is on)
    rt::Currency difference;    // D
};
AmountToPay amountToPay(rt::Currency total, bool oreRounding);

// The öre of the amount to pay as the document shows them: two digits
// ("00" with öre rounding, "07"), a negative amount's öre with their sign.
std::string oreText(const AmountToPay& pay, bool oreRounding);

} // namespace zk::common
