#include "invoicing/print/vat_basis.h"

#include "common/document_amounts.h"
#include "invoicing/print/page_blocks.h"

namespace zk::invoicing {

double standardVatRate(const std::string& defaultVat)
{
    if (defaultVat == "12" || defaultVat == "0" || defaultVat == "6")
        return 25;
    return rt::val(defaultVat);
}

VatBases vatBasesOf(const DocumentTexts& document, double standardRate)
{
    VatBases bases;
    const rt::Currency rates[] = {rt::Currency::fromDouble(standardRate), rt::Currency::fromInt(0),
                                  rt::Currency::fromInt(12), rt::Currency::fromInt(6)};
    rt::Currency* sums[] = {&bases.standard, &bases.zero, &bases.twelve, &bases.six};
    for (int j = 0; j < kDocumentLines; ++j) {
        const DocumentLine& line = document.lines[static_cast<std::size_t>(j)];
        if (line.text.empty() || line.quantity.empty() || line.price.empty() || line.vat.empty())
            continue;
        rt::Currency vat, net;
        if (!readAmount(line.vat, vat) || !readAmount(line.net, net)) {
            bases.unreadable.push_back(j);
            continue;
        }
        for (int r = 0; r < 4; ++r) {
            if (vat == rates[r]) {
                *sums[r] += net;
                break;
            }
        }
    }
    rt::Currency rebate;
    if (readAmount(document.rebate, rebate))
        for (rt::Currency* sum : sums)
            *sum = common::rebatedTotals(*sum, *sum, rebate).excl;
    return bases;
}

} // namespace zk::invoicing
