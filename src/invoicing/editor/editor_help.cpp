// The editor's hover help: moving the mouse over a button, a check box, a
// caption or a field of the table below shows its text in the help box
// Text20, always at the same place, while the company's help texts are on
// (res1 exactly "Ja"). The window background, the quantity and price cells
// and the line sums excluding VAT hide the box; every other control leaves
// it as it is. The print button and the percent column choose their text by
// their caption at the moment of the move.
#include "invoicing/editor/invoice_editor.h"

namespace zk::invoicing {

namespace {

// One place shared by the table and by the two handlers that choose their text late, so the box
// does not jump when the mouse goes from one control to another. It has static storage, which lets
// the handlers use it without capturing it.
constexpr common::HelpPlace kPlace{3193, 4500, 5500, 1600};

// The VAT rate promised here is not filled in by "Ny" alone: regne puts the text of Form6's Text4
// on a complete line that has no rate, so a rate the user typed stays.
constexpr const char* kNew =
    "Klicka här (Ny) för att skapa en ny faktura. Lägg därefter in kundens namn och adress, (eller hämta in kunden "
    "med Hämta in Kund.) Skriv så in önskad produkt eller tjänst, (eller hämta in med Hämta in Produkt.) Skriv in "
    "Antal och Enhetspris. Momssatsen som du har valt som standard på Mitt Företag, hämtas automatiskt in men kan "
    "överstyras.";
// The promise that changes are saved rests on bla, which runs lagreFaktura before it moves. With a
// blank customer name bla shows a notice instead and neither saves nor moves.
constexpr const char* kBrowse =
    "Klicka här (Bläddra mellan fakturor) för att bläddra mellan dina fakturor. <<- tar dig till första fakturan. "
    "->> tar dig till sista fakturan. <- bläddrar en faktura bakåt. -> bläddrar en faktura framåt. Ändringar som du "
    "har gjort i fakturan blir automatiskt sparade. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kCopy =
    "Klicka här (Kopiera) för att skapa en ny faktura som är en kopia av denna, men med dagens datum. Därefter kan "
    "du redigera antal och pris och också lägga till eller ta bort i fakturan. Detta är en bra funktion om du "
    "fakturerar samma kund ungefär samma sak, t.ex. varje månad. Om du inte vill ha hjälptexter - Stäng av dem på "
    "Mitt Företag.";
constexpr const char* kCreditNote =
    "Klicka här (Kreditfaktura) för att skapa en Kreditfaktura, eller för att skriva ut en Kreditfaktura, eller för "
    "att skriva ut en kopia av en Kreditfaktura. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kPrintMore =
    "Klicka här (Skriv Ut - Mer) för att skriva ut Påminnelse, Inkassovarsel, Orderbekräftelse, Arbetsorder eller "
    "Följesedel. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
// The automatic registration described here is lagreKunde, reached through lagreFaktura with
// WithCustomer and a name that is not blank. The save made by "Sök" uses WithoutCustomer and
// registers nobody.
constexpr const char* kFetchCustomer =
    "Klicka här (Hämta in Kund) för att hämta in en kund som du har fakturerat förut. Varje gång du sparar en ny "
    "faktura så sparas kunden automatiskt i Kundregistret, så att du nästa gång lätt kan hämta in den med Hämta in "
    "Kund knappen. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kAddProduct =
    "Klicka här (Lägg till Produkt) för att lägga till en produkt eller tjänst som du har lagt in i Prislistan. Du "
    "behöver inte lägga in något i Prislistan, men kan skriva allt direkt i fakturan om du vill. Om du inte vill ha "
    "hjälptexter - Stäng av dem på Mitt Företag.";
// The register is searched for the first name at or after the document's. With "Berg" not
// registered and "Bergman" next in order, the click lands on "Bergman".
constexpr const char* kGoToCustomer =
    "Klicka här (Gå till Kund) för att gå till denna kund i Kundregistret. Om du inte vill ha hjälptexter - Stäng "
    "av dem på Mitt Företag.";
constexpr const char* kPrint =
    "Klicka här (Skriv Ut - Faktura) för att skriva ut fakturan. Klicka också här om du vill skriva ut en kopia av "
    "fakturan. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kMemberPrint =
    "Klicka här (Medlems Fakturering) för att skriva ut flera fakturor på samma gång. Medlemsupplysningarna hämtas "
    "in från Medlemsregisteret. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
// The click leads to the number box Text10 once the document is printed and its save has gone
// through; before printing, Form76 opens instead.
constexpr const char* kSearch =
    "Klicka här (Sök) för att söka fram en faktura på fakturanummer. Om du inte vet fakturanumret - Gå först till "
    "kunden i Kundregistret och se fakturorna som är skickade till kunden. I Kundregistret kan du dubbelklicka på "
    "fakturan så kommer du direkt till den. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
// Shared by the check box and the field Text9, because regne makes Check1 follow the flag in
// Text9: to the user they are one setting.
constexpr const char* kPaid =
    "Klicka här för att markera fakturan som betalad. Om du inte vill ha hjälptexter - Stäng av dem på Mitt "
    "Företag.";
constexpr const char* kDeliveryAddress =
    "Här kan du skriva in leveransadress om den inte är samma som faktura adressen. Om du inte vill ha hjälptexter "
    "- Stäng av dem på Mitt Företag.";
constexpr const char* kDeliveryDate =
    "Här kan du skriva in leveransdatum om det inte är samma som faktura datumet. Om du inte vill ha hjälptexter - "
    "Stäng av dem på Mitt Företag.";
constexpr const char* kReminder =
    "Här kan du se vilket datum som den sista påminnelsen blev skickad. Påminnelsesdatum och förfall väljer du när "
    "du skriver ut en påminnelse, och det fylls då i automatiskt. Om du inte vill ha hjälptexter - Stäng av dem på "
    "Mitt Företag.";
// This is the rebate of Text5, which regne hands to showTotals after the lines are summed; it is
// separate from the percentages on the lines.
constexpr const char* kDocumentRebate =
    "Här kan du ge en samlad rabatt i procent för hela fakturan. Om du vill ge rabatt i procent för endast några "
    "produkter eller tjänster - använd Rabatt i % per linje. Om rabatt inte är vald så skrivs fakturan heller inte "
    "ut med rabatt raden eller samlad rabatt. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kDeleteLine =
    "Om du dubbelklickar på en produkt / tjänst så får du möjlighet att ta bort den. Om du inte vill ha hjälptexter "
    "- Stäng av dem på Mitt Företag.";
constexpr const char* kMarkup =
    "Om du använder påslag så lägger du här in den procent som du vill lägga på. Om du inte använder påslag så "
    "lämnar du denna blank. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
// The krona rebate is an ordinary line with a negative quantity: for 200 kronor off, the user
// enters -1 as quantity and 200 as unit price, and the line comes to -200.
constexpr const char* kRebate =
    "Du kan lägga in rabatt på 2 sätt. Antingen i procent per linje, eller som en samlad rabatt för hela fakturan. "
    "Om du vill ge rabatt i kronor, lägg då in rabatt som en egen varulinje med texten Rabatt. Skriv därefter -1 i "
    "fältet Antal och önskad rabatt i kronor i Enhetspris. Om du inte vill ha hjälptexter - Stäng av dem på Mitt "
    "Företag.";
constexpr const char* kEmail =
    "Här kan du lägga in email adressen till kunden för att skicka fakturan per email. Om du inte vill ha "
    "hjälptexter - Stäng av dem på Mitt Företag.";

} // namespace

// Connects the help box to the mouse in three steps: controls with a fixed text go into one table,
// those whose text depends on a caption get handlers of their own, and the last calls name where
// the box is hidden. A control added to the editor leaves the box unchanged until it is entered in
// one of the three.
void Form5::wireHelp()
{
    // Controls listed together share one text, so a field and its caption explain the same thing.
    // Command7, Label37 and the b cells are absent because an entry here holds a single fixed
    // text.
    help.add(kPlace, {
        {{&Command1}, kNew},
        {{&Command10, &Command11, &Command12, &Command13}, kBrowse},
        {{&Command14}, kCopy},
        {{&Command15}, kCreditNote},
        {{&Command2}, kPrintMore},
        {{&Command4}, kFetchCustomer},
        {{&Command5}, kAddProduct},
        {{&Command6}, kGoToCustomer},
        {{&Command8}, kSearch},
        {{&Check1, &Text9}, kPaid},
        {{&Check2, &Label49, &Label48, &Label46, &Label47, &Label55, &Text19, &Text21, &Text18}, kDeliveryAddress},
        {{&Check3, &Label58, &Label56, &Text22}, kDeliveryDate},
        {{&Label35, &Label60, &Text14, &Text23}, kReminder},
        {{&Label15, &Text5}, kDocumentRebate},
        {{&Label27[0], &Label27[1]}, kDeleteLine},
        {{&Text25}, kEmail},
    });

    // Texts chosen by a caption when the mouse moves.
    Command7.MouseMove.set([this](int, int, double, double) {
        // Compares with the same kMemberMode as Command7_Click, so the help describes the window
        // that a click would open at that moment.
        help.show(kPlace, Command7.caption() == kMemberMode ? kMemberPrint : kPrint);
    });
    // Captures the form and no local variable, since it runs long after wireHelp has returned.
    auto percentHelp = [this](int, int, double, double) {
        // The literal must match, letter for letter, the caption TextPaaslag writes; if one is
        // changed alone, a markup column gets the rebate text. Any other caption, an empty one
        // included, counts as rebate.
        help.show(kPlace, Label37.caption() == "Påslag %" ? kMarkup : kRebate);
    };
    // The caption and the cells take the same handler, so they cannot disagree about the mode.
    Label37.MouseMove.set(percentHelp);
    for (int row = 0; row < kLines; ++row)
        b[row].MouseMove.set(percentHelp);

    // The form itself stands for the window background. Without this, the last text would stay up
    // after the mouse had left a button for an empty area.
    help.hideOver(*this);
    // Without these rows, moving from a b cell to one of them would leave the percent text
    // standing over a cell it does not describe.
    for (int row = 0; row < kLines; ++row) {
        help.hideOver(c[row]);
        help.hideOver(d[row]);
        help.hideOver(e[row]);
    }
}

} // namespace zk::invoicing
