// The recalculation of the open quote (regne2) and the zeros written before
// a save (NollAut2).
//
// regne2 works on the controls only: it reads the cells, the rebate, the
// quote date and the accepted flag, and three settings of the current
// company at every run (default VAT, prices including VAT, öre rounding);
// it writes the tidied cells, the line sums, the totals, the quote date,
// the accepted box and the total to pay. It opens no window, shows nothing,
// and stops at its first failure keeping what it wrote: a cell that is no
// number leaves the lines after it and the totals as they were.
#include "quotes/quote_editor.h"

#include "common/document_amounts.h"
#include "common/document_editor.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace zk::quotes {

namespace {

bool isOneOf(const std::string& value, std::initializer_list<std::string_view> spellings)
{
    return std::find(spellings.begin(), spellings.end(), value) != spellings.end();
}

// Öre rounding of a quote's total to pay, as the quote reads the setting.
bool oreRounding(forms::Application& app)
{
    return isOneOf(app.form<settings::Form6>().Text27.text(), {"Ja", "JA", "ja", "Y", "y", "j", "J"});
}

} // namespace

std::optional<common::PriceBasis> Form3005::linePriceBasis()
{
    if (settings::pricesExcludeVat(app()))
        return common::PriceBasis::ExcludingVat;
    if (settings::pricesIncludeVat(app()))
        return common::PriceBasis::IncludingVat;
    return std::nullopt;
}

void Form3005::regne2()
{
    try {
        settings::Form6& settings = app().form<settings::Form6>();
        const common::DocumentLines quoteLines = lines();

        common::removeSavedZeros(quoteLines);
        common::fillDefaultVat(quoteLines, settings.Text4.text());

        // Whether prices include VAT is read afresh; a setting in neither
        // list computes no line.
        const common::LineTotals sums = common::sumLines(quoteLines, linePriceBasis(), common::PercentMode::Rebate);

        // Totals, with the rebate on the whole quote.
        const rt::Currency total =
            common::showTotals({Label19, Label22, Label17, Label26, Label11}, sums, Text5.text());

        if (Text6.text().empty())
            Text6.setText(rt::shortDate(rt::today()));

        common::clearIdleLines(quoteLines);

        // The accepted box follows the flag (its click handling runs).
        common::followYesFlag(Check1, Text9);

        // The total to pay in kronor and öre, from the total as shown.
        common::showAmountToPay({Label31, Label33, Label44}, total, oreRounding(app()));
        tooLarge_.passed();
    } catch (const common::AmountTooLarge& e) {
        // No totals that do not belong to the lines; a save is refused
        // until the line is put right (bindFields).
        tooLarge_.met({Label19, Label22, Label17, Label26, Label11}, {Label31, Label33, Label44}, e);
    } catch (const std::exception&) {
        // Stops where it failed; what was written stays.
    }
}

void Form3005::NollAut2() { common::zeroEmptyCells(lines(), &Data1.recordset()); }

} // namespace zk::quotes
