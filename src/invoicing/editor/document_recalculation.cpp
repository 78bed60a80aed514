// The recalculation of the open document (regne), the dates alone (regne2),
// the caption of the percent column (TextPaaslag), and the three fields that
// drive the dates: payment days Text12, invoice date Text6, due date Text7.
//
// regne works on the controls only: it reads the cells, the settings in
// Form6 and the document's two flags, and writes the cells it tidies, the
// line sums, the totals, the dates, the paid box and the amount to pay. It
// opens no window, shows nothing, and stops at its first failure keeping
// what it wrote (a summed cell that is no number leaves the totals as they
// were). Figures beyond the money range are the one failure it tells: the
// totals are emptied and FormMsgF53c names the line (common::TooLargeFigures).
#include "invoicing/editor/invoice_editor.h"

#include "common/document_editor.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <exception>
#include <optional>

namespace zk::invoicing {

namespace {

// Payment days as regne and regne2 count them: the leading number, rounded
// half to even; beyond the 16-bit range the date step fails.
int paymentDays(const std::string& text) { return rt::cint(rt::val(text)); }

bool isToday(rt::DateSerial date) { return rt::fix(date) == rt::fix(rt::today()); }

// The due date `days` after the invoice date. An invoice date of today, or
// none, is written as today's date again, with its due date; one that is no
// date raises.
void setDates(forms::TextBox& invoiceDate, forms::TextBox& dueDate, int days)
{
    if (!invoiceDate.text().empty()) {
        const rt::DateSerial invoiced = rt::cdate(invoiceDate.text());
        if (!isToday(invoiced)) {
            dueDate.setText(rt::shortDate(rt::addDays(invoiced, days)));
            return;
        }
    }
    invoiceDate.setText(rt::shortDate(rt::today()));
    dueDate.setText(rt::shortDate(rt::addDays(rt::today(), days)));
}

} // namespace

void Form5::regne()
{
    try {
        settings::Form6& settings = app().form<settings::Form6>();

        // 1. Zero cells: the zeros a save writes into empty cells go again.
        const common::DocumentLines documentLines = lines();
        common::removeSavedZeros(documentLines);

        // 2. Default VAT on a complete line without one.
        common::fillDefaultVat(documentLines, settings.Text4.text());

        // 3. and 4. The document's two flags, taken once from the settings.
        if (Label64.caption().empty()) {
            if (settings::pricesExcludeVat(app()))
                Label64.setCaption("0");
            else if (settings::pricesIncludeVat(app()))
                Label64.setCaption("1");
        }
        if (Label67.caption().empty()) {
            const std::string& markup = settings.Text45.text();
            if (Text17.text() != status::Order || markup == "Nei" || markup.empty())
                Label67.setCaption("0");
            else if (markup == "Ja")
                Label67.setCaption("1");
        }

        // 5. The lines, by the document's two flags.
        const common::LineTotals sums = common::sumLines(documentLines, linePriceBasis(), linePercentMode());

        // 6. Totals, with the document rebate.
        const rt::Currency total =
            common::showTotals({Label19, Label22, Label17, Label26, Label11}, sums, Text5.text());

        // 7. Dates: an existing due date stays.
        const int days = paymentDays(Text12.text());
        if (Text6.text().empty() || Text7.text().empty())
            setDates(Text6, Text7, days);

        // 8. Rows without text and quantity lose price, VAT and sums.
        common::clearIdleLines(documentLines);

        // 9. The paid box follows the paid flag (its click handling runs).
        common::followYesFlag(Check1, Text9);

        // 10. The amount to pay, in kronor and öre, from the total as shown.
        const common::AmountToPay pay =
            common::showAmountToPay({Label31, Label33, Label44}, total, settings::oreRounding(app()));
        Label66.setCaption(rt::format(pay.difference, "#####0.00"));
        tooLarge_.passed();
    } catch (const common::AmountTooLarge& e) {
        // No totals that do not belong to the lines: they are emptied, the
        // user is told which line, and a save is refused until it is put
        // right (bindFields).
        tooLarge_.met({Label19, Label22, Label17, Label26, Label11}, {Label31, Label33, Label44}, e);
        Label66.setCaption("");
    } catch (const std::exception&) {
        // Stops where it failed; what was written stays.
    }
}

std::optional<common::PriceBasis> Form5::linePriceBasis() const
{
    if (Label64.caption() == "0")
        return common::PriceBasis::ExcludingVat;
    if (Label64.caption() == "1")
        return common::PriceBasis::IncludingVat;
    return std::nullopt;
}

common::PercentMode Form5::linePercentMode() const
{
    return Label67.caption() == "1" ? common::PercentMode::Markup : common::PercentMode::Rebate;
}

void Form5::regne2()
{
    try {
        setDates(Text6, Text7, paymentDays(Text12.text()));
    } catch (const std::exception&) {
    }
}

void Form5::TextPaaslag()
{
    const std::string& mode = Label67.caption();
    if (mode == "1")
        Label37.setCaption("Påslag %");
    else if (!mode.empty())
        Label37.setCaption("Rabatt %");
    else if (Text17.text() == status::Order)
        Label37.setCaption(settings::markupInsteadOfDiscount(app()) ? "Påslag %" : "Rabatt %");
}

} // namespace zk::invoicing
