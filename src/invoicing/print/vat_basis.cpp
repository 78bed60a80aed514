/*
 * Turns a printed document's texts into VAT bases by rate. A document passes through vatSums,
 * which picks the filled and readable lines, hands them with the price basis and the rebate to
 * common::documentTotals, and spreads the resulting groups over the rates asked for. vatBasesOf is
 * a fixed four-rate call of it, normally given the rate that standardVatRate derives from the
 * settings.
 */
#include "invoicing/print/vat_basis.h"

#include "common/document_amounts.h"
#include "invoicing/print/page_blocks.h"

#include <optional>

namespace zk::invoicing {

double standardVatRate(const std::string& defaultVat)
{
    // The match is on the exact text: "12" gives 25, while "12.0" goes on to rt::val.
    if (defaultVat == "12" || defaultVat == "0" || defaultVat == "6")
        return 25;
    return rt::val(defaultVat);
}

std::vector<rt::Currency> vatSums(const DocumentTexts& document, std::span<const rt::Currency> rates,
                                  std::vector<int>& unreadable)
{
    std::vector<common::SummedLine> summed;
    for (int j = 0; j < kDocumentLines; ++j) {
        const DocumentLine& line = document.lines[static_cast<std::size_t>(j)];
        if (line.text.empty() || line.quantity.empty() || line.price.empty() || line.vat.empty())
            continue;
        // An empty line sum is 0, as the line's row prints it.
        rt::Currency vat, net, gross;
        if (!readAmount(line.vat, vat) || !(line.net.empty() || readAmount(line.net, net)) ||
            !(line.gross.empty() || readAmount(line.gross, gross))) {
            // Indexes are appended and the vector is not cleared first, so a caller that reuses it
            // keeps the earlier ones.
            unreadable.push_back(j);
            continue;
        }
        summed.push_back({vat, {net, gross}});
    }
    rt::Currency rebate;
    const std::optional<rt::Currency> percent =
        readAmount(document.rebate, rebate) ? std::optional<rt::Currency>(rebate) : std::nullopt;
    // Any text but "1", an empty one included, means prices excluding VAT.
    const common::PriceBasis basis =
        document.priceBasis == "1" ? common::PriceBasis::IncludingVat : common::PriceBasis::ExcludingVat;
    const common::DocumentTotals totals = common::documentTotals(summed, basis, percent);

    // Each rate's basis goes to the first of the rates asked for that
    // equals it; a rate none equals is in no sum.
    std::vector<rt::Currency> sums(rates.size());
    for (const common::VatGroup& group : totals.groups) {
        for (std::size_t r = 0; r < rates.size(); ++r) {
            // With rates 25, 0, 12, 6 a group at 12 adds its base to sums[2].
            if (group.rate == rates[r]) {
                sums[r] += group.base;
                break;
            }
        }
    }
    return sums;
}

VatBases vatBasesOf(const DocumentTexts& document, double standardRate)
{
    VatBases bases;
    // The order fixes which index each field reads below. With a standard rate of 6, sums[0] takes
    // the 6 % group and six stays zero.
    const rt::Currency rates[] = {rt::Currency::fromDouble(standardRate), rt::Currency::fromInt(0),
                                  rt::Currency::fromInt(12), rt::Currency::fromInt(6)};
    const std::vector<rt::Currency> sums = vatSums(document, rates, bases.unreadable);
    bases.standard = sums[0];
    bases.zero = sums[1];
    bases.twelve = sums[2];
    bases.six = sums[3];
    return bases;
}

} // namespace zk::invoicing
