/*
 * Works out what an invoice looked like before a reminder added its fees, and prints a page on
 * that picture. printDocumentOrCopy decides by isReminderCopy; for a copy, reminderCopyOf empties
 * the fee lines and sums the rest again, and the blocks run on a second PrintPage over the result.
 * The document passed in is left unchanged.
 */
#include "invoicing/print/invoice_copy.h"

#include "common/document_amounts.h"
#include "invoicing/print/page_blocks.h"
#include "settings/company_settings.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zk::invoicing {

namespace {

std::string amountText(rt::Currency v) { return rt::format(v, "######.00"); }

// A cell the recalculation reads as 0 when it is empty.
bool readCell(const std::string& text, rt::Currency& value)
{
    value = {};
    return text.empty() || readAmount(text, value);
}

} // namespace

bool isReminderCopy(const DocumentTexts& document)
{
    return document.kind == "1" && (document.copyStatus == "I" || document.copyStatus == "P");
}

DocumentTexts reminderCopyOf(const DocumentTexts& document, const FeeTexts& fees, bool oreRounding)
{
    // Starts as a full copy, so a text that is not set again below prints as the document holds
    // it.
    DocumentTexts copy = document;
    const common::PriceBasis basis =
        document.priceBasis == "1" ? common::PriceBasis::IncludingVat : common::PriceBasis::ExcludingVat;
    const common::PercentMode mode =
        document.percentMode == "1" ? common::PercentMode::Markup : common::PercentMode::Rebate;
    // With any other price basis no line is summed, and the totals come from an empty list. Fee
    // lines are still emptied.
    const bool summed = document.priceBasis == "0" || document.priceBasis == "1";
    std::vector<common::SummedLine> lines;
    for (DocumentLine& line : copy.lines) {
        if (std::find(fees.begin(), fees.end(), line.text) != fees.end()) {
            // The slot is emptied, not removed, so the lines after it keep their places on the
            // page. The texts must match exactly; a fee line the user has edited stays and is
            // counted.
            line = {};
            continue;
        }
        if (!summed || line.text.empty() || line.quantity.empty() || line.price.empty())
            continue;
        rt::Currency quantity, price, percent, vat;
        if (!readAmount(line.quantity, quantity) || !readAmount(line.price, price) || !readCell(line.percent, percent) ||
            !readCell(line.vat, vat))
            continue;
        const common::LineSums sums = common::lineSums(quantity, price, percent, vat, basis, mode);
        // Each line is rounded before the summing, so the total matches the printed line sums: two
        // nets of 10.004 count as 10.00 each and give 20.00, not 20.01.
        lines.push_back({vat, {common::roundedToOre(sums.net), common::roundedToOre(sums.gross)}});
    }

    rt::Currency rebate;
    // When the rebate cannot be read, the totals are made without one and the two rebate amounts
    // keep the document's texts.
    const bool rebated = readAmount(document.rebate, rebate);
    const common::DocumentTotals t =
        common::documentTotals(lines, basis, rebated ? std::optional<rt::Currency>(rebate) : std::nullopt);
    if (rebated) {
        copy.rebateExVat = amountText(t.rebateExcl);
        copy.rebateIncVat = amountText(t.rebateIncl);
    }
    copy.totalExVat = amountText(t.excl);
    copy.totalIncVat = amountText(t.incl);
    copy.vat = amountText(t.vat);
    const common::AmountToPay pay = common::amountToPay(t.incl, oreRounding);
    copy.rounding = rt::format(pay.difference, "#####0.00");
    copy.roundingWhenOn = oreRounding ? copy.rounding : "";
    copy.toPayKronor = rt::format(static_cast<double>(pay.kronor), "#####0");
    copy.toPayOre = common::oreText(pay, oreRounding);
    return copy;
}

void printDocumentOrCopy(PrintPage& page, const FeeTexts& fees, const PageLayout& blocks)
{
    if (!isReminderCopy(page.document())) {
        blocks(page);
        return;
    }
    const DocumentTexts copy = reminderCopyOf(page.document(), fees, settings::oreRounding(page.app()));
    PrintPage copyPage(page.app(), page.printer(), copy, page.work());
    blocks(copyPage);
    // The blocks note what they leave out on copyPage, which ends here; without this the caller's
    // page would not know of it.
    for (const std::string& left : copyPage.skipped())
        page.skip(left);
}

} // namespace zk::invoicing
