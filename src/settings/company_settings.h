// The yes/no switches of the current company, read from the settings window
// Form6 (loaded hidden when it is not loaded). The record stores "Ja" and
// "Nei", but older data and other windows leave other spellings, and every
// switch has always been read with its own list of spellings; each reader
// here keeps its own list, exactly, with letter case counting and nothing
// trimmed. An empty value is read as its list says.
//
//     if (settings::customerNumbersUsed(app)) ...    // knr, Form6.Text5
//
// Values that are not switches are read directly: app.form<Form6>().Text7.
#pragma once

#include "platform/forms/application.h"

namespace zk::settings {

// mvainst (Text8): prices are entered including VAT.
// Yes: "Ja", "JA", "ja", "Y", "y", "j", "J".
bool pricesIncludeVat(forms::Application& app);
// mvainst (Text8) read the other way: prices are entered excluding VAT.
// Yes: "NEI", "Nei", "nei", "n", "N" and empty. A value in neither list
// reads false from both.
bool pricesExcludeVat(forms::Application& app);
// betbet (Text20): new documents take the standard payment days.
// No: "NO", "no", "No", "NEI", "Nei", "nei", "n", "N"; anything else, empty
// included, is yes.
bool standardPaymentDaysUsed(forms::Application& app);
// skriver (Text18): documents are printed only while the layout is "1", "2"
// or "3".
bool pageLayoutPrintable(forms::Application& app);
// giro (Text19): the Bankgiro variant of the giro layout, with the giro
// payment form. Yes only for exactly "Ja"; anything else is Plusgiro.
bool bankgiroLayout(forms::Application& app);
// ore (Text27): öre rounding of totals. Yes only for exactly "Ja".
bool oreRounding(forms::Application& app);
// Freg (Text38): print "Godkänd för F-Skatt". No: empty, "NO", "no", "No",
// "NEI", "Nei", "nei", "n", "N"; anything else is yes.
bool fTaxApproved(forms::Application& app);
// emfa (Text32): the e-mail address beside the telephone number, rather than
// the telefax number. Yes: "Ja", "JA", "ja", "j", "J".
bool emailOnDocuments(forms::Application& app);
// res6 (Text45): the line percent is a mark-up, not a discount. Yes only for
// exactly "Ja".
bool markupInsteadOfDiscount(forms::Application& app);
// knr (Text5): customer numbers are used. Yes: "Ja", "JA", "ja", "j", "J".
bool customerNumbersUsed(forms::Application& app);
// knr (Text5) as the customer register's search reads it: the search by
// customer number is offered for "ja", "j", "Ja", "J" (not "JA").
bool customerNumberSearchOffered(forms::Application& app);
// res8 (Text47): the payment block shows the Plusgiro account. Yes only for
// exactly "Nei".
bool plusgiroAccount(forms::Application& app);
// res1 (Text34) exactly "Nei": the invoice and quote e-mail windows hide
// their step-by-step instructions. (Help texts are on only for exactly "Ja":
// helpTextsOn in settings_window.h; an empty value is neither.)
bool stepInstructionsHidden(forms::Application& app);
// res9 (Text48): collection notices are headed "INKASSOVARSEL" rather than
// "SISTA PÅMINNELSE". Yes only for exactly "Ja".
bool collectionNoticeHeading(forms::Application& app);
// eng (Text28): English printouts. Yes only for exactly "Ja".
bool englishTexts(forms::Application& app);
// res10 (Text49): print the logo. Left out only for exactly "Nei".
bool logoPrinted(forms::Application& app);
// hadr3 (Text33): the layout for hole-punched paper. Full width only for
// exactly "Nei".
bool holePunchLayout(forms::Application& app);
// hadr2 (Text50): the logo starts at the far left of the page. Yes only for
// exactly "Ja".
bool logoFarLeft(forms::Application& app);
// giro (Text19) as the English Times page reads it: the giro part is
// printed unless the value is "NO", "no", "No", "NEI", "Nei", "nei", "n" or
// "N"; anything else, empty included, prints it.
bool giroPaymentPart(forms::Application& app);
// knr (Text5) as the older Norwegian page reads it: the customer number is
// printed for "ja", "j", "Ja", "J" (not "JA").
bool customerNumberOnOlderPage(forms::Application& app);
// skriadrhk (Text39): print the head-office block. Yes: "Ja", "JA", "ja",
// "j", "J".
bool headOfficeBlock(forms::Application& app);

} // namespace zk::settings
