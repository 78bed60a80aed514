// The VAT basis of a document: the bases by VAT rate of the document's own
// totals (common::documentTotals, from the line sums as printed and the
// document rebate), so that the bases add up to the total excluding VAT
// that the page prints; the Swedish page shows four, the company's
// standard rate, 0 %, 12 % and 6 %.
#pragma once

#include "invoicing/print/document_texts.h"
#include "platform/system/runtime.h"

#include <span>
#include <string>
#include <vector>

namespace zk::invoicing {

struct VatBases {
    rt::Currency standard, zero, twelve, six;
    // Lines (0-based) that have text, quantity, price and VAT but whose VAT
    // or line sum is no number: they are in no basis.
    std::vector<int> unreadable;
};

// The standard rate of the settings' default VAT (mva): 25 when it is
// exactly "12", "0" or "6" (those are the reduced rates), otherwise its
// numeric value.
double standardVatRate(const std::string& defaultVat);

// A line counts when its text, quantity, price and VAT are all filled; it
// is in the basis of its VAT, which goes to the first rate that equals it,
// in the order standard, 0, 12, 6. A line at any other rate is in no basis.
// The document rebate (as typed, ignored when it is no number) reduces each
// rate as the recalculation does.
VatBases vatBasesOf(const DocumentTexts& document, double standardRate);

// The same for any list of rates: sums[i] holds the lines whose VAT equals
// rates[i] and no rate before it, after the document rebate. unreadable
// gets the lines that are in no sum because their VAT or line sum is no
// number.
std::vector<rt::Currency> vatSums(const DocumentTexts& document, std::span<const rt::Currency> rates,
                                  std::vector<int>& unreadable);

} // namespace zk::invoicing
