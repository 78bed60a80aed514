/*
 * Fills line slots in the open editor and picks the wording of the three lines the reminder
 * windows add. Slots are scanned upward, so successive calls fill free slots in order.
 */
#include "invoicing/reminders/reminder_lines.h"

#include "invoicing/editor/invoice_editor.h"
#include "settings/company_settings.h"

namespace zk::invoicing {

bool addLine(Form5& editor, const std::string& text, const std::string& quantity, const std::string* price,
             const std::string& vat)
{
    for (int j = 0; j < kLines; ++j) {
        if (!editor.g[j].text().empty())
            continue;
        editor.g[j].setText(text);
        editor.d[j].setText(quantity);
        editor.a[j].setText(vat);
        // With a null price the slot's c cell is not written and keeps what it holds; addLines
        // passes null when the basis is neither "0" nor "1".
        if (price)
            editor.c[j].setText(*price);
        return true;
    }
    return false;
}

std::string feeLineText(forms::Application& app)
{
    return settings::englishTexts(app) ? "Reminderfee" : "Påminnelseavgift";
}

std::string interestLineText(forms::Application& app)
{
    return settings::englishTexts(app) ? "Interest" : "Ränta";
}

std::string partPaymentLineText(forms::Application& app)
{
    return settings::englishTexts(app) ? "Less paid" : "Minus delbetalat";
}

} // namespace zk::invoicing
