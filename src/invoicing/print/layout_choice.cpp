/*
 * Turns the layout number in the settings, and for number 4 also the document kind, into the page
 * function to print with. An empty result means that no layout is chosen, and the caller has to
 * handle it.
 */
#include "invoicing/print/layout_choice.h"

#include "invoicing/print/arial_page.h"
#include "invoicing/print/per_document.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing {

const char* const kNoLayoutMessage =
    "Dokumentet skrevs inte ut, eftersom ingen fakturalayout är vald. Välj Faktura layout i Mitt Företag.";

std::optional<PageLayout> perDocumentLayout(double kind)
{
    // The order is that of the kinds 1 to 5: kind 2 takes entry 1, Fpurr2. A kind such as 2.5
    // equals no k and gets nothing.
    static const PerDocument kTwins[] = {PerDocument::Fakturer2, PerDocument::Fpurr2, PerDocument::Finkasso2,
                                         PerDocument::Fkontant2, PerDocument::Foppkrav2};
    for (int k = 1; k <= 5; ++k)
        if (kind == k)
            return perDocumentPage(kTwins[k - 1]);
    return std::nullopt;
}

std::optional<PageLayout> chooseLayout(forms::Application& app, const std::string& kind)
{
    const double layout = rt::val(app.form<settings::Form6>().Text18.text());
    if (layout == 4) {
        // A kind without its own page, such as 6, falls through to the Arial choice below.
        if (auto own = perDocumentLayout(rt::val(kind)))
            return own;
    } else if (layout != 1 && layout != 2 && layout != 3) {
        return std::nullopt;
    }
    return settings::holePunchLayout(app) ? PageLayout(FaktArialSEm) : PageLayout(FaktArialSEo);
}

} // namespace zk::invoicing
