/*
 * Answers yes/no questions about the current company by comparing the text of a settings control
 * with fixed spellings. Nothing is cached, so a text changed in the settings window counts from
 * the next call. Some readers look for a yes and treat unknown text as no; others look for a no
 * and treat unknown text as yes. Which way a reader leans therefore decides what empty or
 * unexpected text means.
 */
#include "settings/company_settings.h"

#include "settings/settings_window.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zk::settings {

namespace {

using Spellings = std::initializer_list<std::string_view>;

// Compares whole strings, so "Ja " with a trailing space does not match "Ja", and empty text
// matches only a list that contains "".
bool isOneOf(const std::string& value, Spellings spellings)
{
    return std::find(spellings.begin(), spellings.end(), value) != spellings.end();
}

Form6& form6(forms::Application& app) { return app.form<Form6>(); }

} // namespace

bool pricesIncludeVat(forms::Application& app)
{
    return isOneOf(form6(app).Text8.text(), {"Ja", "JA", "ja", "Y", "y", "j", "J"});
}

// Not the negation of pricesIncludeVat: "NO" is in neither list, so both return false and the
// quote's linePriceBasis yields no basis.
bool pricesExcludeVat(forms::Application& app)
{
    return isOneOf(form6(app).Text8.text(), {"NEI", "Nei", "nei", "n", "N", ""});
}

bool standardPaymentDaysUsed(forms::Application& app)
{
    return !isOneOf(form6(app).Text20.text(), {"NO", "no", "No", "NEI", "Nei", "nei", "n", "N"});
}

bool pageLayoutPrintable(forms::Application& app) { return isOneOf(form6(app).Text18.text(), {"1", "2", "3"}); }

bool bankgiroLayout(forms::Application& app) { return form6(app).Text19.text() == "Ja"; }

// Shares Text19 with bankgiroLayout but leans the other way: "ja" gives true here and false there.
bool giroPaymentPart(forms::Application& app)
{
    return !isOneOf(form6(app).Text19.text(), {"NO", "no", "No", "NEI", "Nei", "nei", "n", "N"});
}

bool customerNumberOnOlderPage(forms::Application& app)
{
    return isOneOf(form6(app).Text5.text(), {"ja", "j", "Ja", "J"});
}

// Stricter than the quote recalculation's own function of this name, which also accepts "ja" or
// "Y".
bool oreRounding(forms::Application& app) { return form6(app).Text27.text() == "Ja"; }

bool fTaxApproved(forms::Application& app)
{
    return !isOneOf(form6(app).Text38.text(), {"", "NO", "no", "No", "NEI", "Nei", "nei", "n", "N"});
}

bool emailOnDocuments(forms::Application& app)
{
    return isOneOf(form6(app).Text32.text(), {"Ja", "JA", "ja", "j", "J"});
}

bool markupInsteadOfDiscount(forms::Application& app) { return form6(app).Text45.text() == "Ja"; }

bool customerNumbersUsed(forms::Application& app)
{
    return isOneOf(form6(app).Text5.text(), {"Ja", "JA", "ja", "j", "J"});
}

bool customerNumberSearchOffered(forms::Application& app)
{
    return isOneOf(form6(app).Text5.text(), {"ja", "j", "Ja", "J"});
}

bool plusgiroAccount(forms::Application& app) { return form6(app).Text47.text() == "Nei"; }

bool stepInstructionsHidden(forms::Application& app) { return form6(app).Text34.text() == "Nei"; }

bool collectionNoticeHeading(forms::Application& app) { return form6(app).Text48.text() == "Ja"; }

bool englishTexts(forms::Application& app) { return form6(app).Text28.text() == "Ja"; }

bool logoPrinted(forms::Application& app) { return form6(app).Text49.text() != "Nei"; }

bool holePunchLayout(forms::Application& app) { return form6(app).Text33.text() != "Nei"; }

bool logoFarLeft(forms::Application& app) { return form6(app).Text50.text() == "Ja"; }

bool headOfficeBlock(forms::Application& app)
{
    return isOneOf(form6(app).Text39.text(), {"Ja", "JA", "ja", "j", "J"});
}

} // namespace zk::settings
