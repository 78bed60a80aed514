// The yes/no readings of the company switches: each reader takes exactly its
// own spellings, letter case counting, nothing trimmed.
#include "settings/company_settings.h"
#include "settings/settings_window.h"
#include "settings_fixture.h"

#include <functional>

using namespace zk;
using settings::Form6;

namespace {

// Checks the functions that turn the texts of the settings window Form6 into yes or no. A table
// pairs each reader with the text box it depends on and with sample texts for both answers; one
// loop types each text into the box and asks the reader. A second test shows that a reader loads
// the window itself when needed, without showing it.
class CompanySettings : public test::SettingsTest {};

struct Reader {
    const char* name;
    bool (*read)(forms::Application&);
    // A pointer to a member, so one table row can name a box of a window that is fetched only
    // later. It must be the box that the row's reader looks at, or the samples test nothing.
    forms::TextBox Form6::*field;
    std::vector<const char*> yes;
    std::vector<const char*> no;
};

} // namespace

TEST_F(CompanySettings, EachSwitchIsReadWithItsOwnSpellings)
{
    // Readers of the same box are not opposites: "x" is no for both mvainst readers, and a blank
    // Text34 is neither "off" nor "on". Blank also differs between boxes: it means yes for betbet
    // but no for Freg, though both otherwise refuse the same spellings.
    const Reader readers[] = {
        {"mvainst yes", settings::pricesIncludeVat, &Form6::Text8, {"Ja", "JA", "ja", "Y", "y", "j", "J"},
         {"Nei", "", "jA", "Yes", " Ja", "x"}},
        {"mvainst no", settings::pricesExcludeVat, &Form6::Text8, {"NEI", "Nei", "nei", "n", "N", ""},
         {"Ja", "Nej", "NO", "x", " "}},
        {"betbet", settings::standardPaymentDaysUsed, &Form6::Text20, {"Ja", "", "x", "Nej", " Nei"},
         {"NO", "no", "No", "NEI", "Nei", "nei", "n", "N"}},
        {"skriver", settings::pageLayoutPrintable, &Form6::Text18, {"1", "2", "3"}, {"", "0", "4", " 1", "1 "}},
        {"giro", settings::bankgiroLayout, &Form6::Text19, {"Ja"}, {"JA", "ja", "j", "", "Nei"}},
        {"ore", settings::oreRounding, &Form6::Text27, {"Ja"}, {"JA", "ja", "Y", "", "Nei"}},
        {"Freg", settings::fTaxApproved, &Form6::Text38, {"Ja", "x", " ", "Nej"},
         {"", "NO", "no", "No", "NEI", "Nei", "nei", "n", "N"}},
        {"emfa", settings::emailOnDocuments, &Form6::Text32, {"Ja", "JA", "ja", "j", "J"},
         {"Nei", "", "Y", "jA"}},
        {"res6", settings::markupInsteadOfDiscount, &Form6::Text45, {"Ja"}, {"Nei", "", "JA"}},
        {"knr", settings::customerNumbersUsed, &Form6::Text5, {"Ja", "JA", "ja", "j", "J"}, {"Nei", "", "y"}},
        {"res8", settings::plusgiroAccount, &Form6::Text47, {"Nei"}, {"NEI", "nei", "", "Ja"}},
        {"res1 off", settings::stepInstructionsHidden, &Form6::Text34, {"Nei"}, {"", "nei", "Ja"}},
        {"res1 on", settings::helpTextsOn, &Form6::Text34, {"Ja"}, {"", "JA", "ja", " Ja", "Nei"}},
        {"res9", settings::collectionNoticeHeading, &Form6::Text48, {"Ja"}, {"JA", "", "Nei"}},
        {"eng", settings::englishTexts, &Form6::Text28, {"Ja"}, {"JA", "ja", "", "Nei"}},
        {"res10", settings::logoPrinted, &Form6::Text49, {"Ja", "", "NEI", "nei"}, {"Nei"}},
        {"hadr3", settings::holePunchLayout, &Form6::Text33, {"Ja", "", "nei"}, {"Nei"}},
        {"hadr2", settings::logoFarLeft, &Form6::Text50, {"Ja"}, {"JA", "", "Nei"}},
        {"skriadrhk", settings::headOfficeBlock, &Form6::Text39, {"Ja", "JA", "ja", "j", "J"}, {"", "Nei", "Y"}},
    };
    Form6& f = app.form<Form6>();
    for (const Reader& r : readers) {
        for (bool expected : {true, false}) {
            for (const char* value : expected ? r.yes : r.no) {
                SCOPED_TRACE(std::string(r.name) + " '" + value + "'");
                // Changing the box is enough, nothing is saved in between: the readers go by the
                // text now in the window.
                app.dispatch([&] { (f.*r.field).setText(value); });
                EXPECT_EQ(r.read(app), expected);
            }
        }
    }
}

TEST_F(CompanySettings, ReadingLoadsTheSettingsOnTheStandardCompany)
{
    // Has to come before any reader is called; with the window already loaded, the check after the
    // call would prove nothing.
    EXPECT_FALSE(app.isLoaded<Form6>());
    EXPECT_TRUE(settings::bankgiroLayout(app));      // company 1 is delivered with giro "Ja"
    EXPECT_TRUE(app.isLoaded<Form6>());
    EXPECT_FALSE(app.form<Form6>().visible());
}
