// The arithmetic of a document's recalculation, apart from the window: the
// net unit price after a line's rebate or mark-up, the line sums excluding
// and including VAT, the document rebate, and the amount to pay with its
// öre rounding. The recalculations of the invoice editor (regne) and of the
// quote editor (regne2) read the cells, call these and write the results.
//
// Amounts are rt::Currency (four decimals). Every product or quotient that
// the rules name (the net unit price, a line's net and gross, the rebated
// totals) is computed exactly and rounded once to four decimals, a tie
// going to the even digit; sums and differences are exact. Errors: a result
// beyond the Currency range raises RuntimeError(Overflow), a division by
// zero (a VAT of -100 % on prices including VAT) RuntimeError(DivisionByZero).
#pragma once

#include "platform/system/runtime.h"

#include <cstdint>
#include <string>

namespace zk::common {

// (a × b) / divisor, exact, rounded once to four decimals (ties to even).
rt::Currency mulDiv(rt::Currency a, rt::Currency b, rt::Currency divisor);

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

// The document rebate R on the sums of the lines: X = Sx × (100 − R) / 100,
// I = Si × (100 − R) / 100; the rebate amounts are Sx − X and Si − I.
struct RebatedTotals {
    rt::Currency excl;          // X
    rt::Currency incl;          // I
    rt::Currency rebateExcl;    // Sx − X
    rt::Currency rebateIncl;    // Si − I
};
RebatedTotals rebatedTotals(rt::Currency sumExcl, rt::Currency sumIncl, rt::Currency rebatePercent);

// An amount as a two-decimal text shows it: rounded to whole öre, a half
// away from zero.
rt::Currency roundedToOre(rt::Currency amount);

// The amount to pay from the total T shown with two decimals. K is the whole
// kronor of T (toward zero), Ö the öre (-99 to 99, negative for a negative
// T). The rounding difference D is (100 − Ö) / 100 when Ö ≥ 50, else −Ö /
// 100; with öre rounding on, Ö ≥ 50 adds one krona to K. A negative total
// therefore always rounds toward zero.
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
