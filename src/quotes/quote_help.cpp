// The quote editor's hover help: moving the mouse over a button, a check
// box, a caption or a field named below shows its text in the help box
// Text20, always at the same place, while the company's help texts are on
// (res1 exactly "Ja"). The window background and the quantity and price
// cells hide the box; every other control leaves it as it is.
#include "quotes/quote_editor.h"

namespace zk::quotes {

namespace {

// One place serves both the grouped entries and the single rebate cells registered in wireHelp, so
// a change here moves the box for all of them.
constexpr common::HelpPlace kPlace{3193, 4500, 5500, 1600};

// Each text is a literal cut into pieces that the language joins with nothing between them, so a
// piece ending between two words needs its own trailing blank. Literals last as long as the
// program, so the pointers given to help.add stay valid.
constexpr const char* kNew =
    "Klicka här (Ny Offert) för att skapa en ny offert. Lägg därefter in kundens namn och adress, (eller hämta in "
    "kunden med knappen Hämta in Kund.) Skriv så in önskad produkt eller tjänst, (eller hämta in med Hämta in "
    "Produkt.) Skriv in Antal och Enhetspris. Momssatsen som du har valt som standard på Mitt Företag, hämtas in "
    "automatiskt men kan överstyras.";
constexpr const char* kCopy =
    "Klicka här (Kopiera) för att skapa en ny offert som är en kopia av denna, men med dagens datum. Därefter kan du "
    "redigera antal och pris och lägga till eller ta bort saker från offerten. Om du inte vill ha hjälptexter - "
    "Stäng av dem på Mitt Företag.";
constexpr const char* kInvoice =
    "Klicka här (Skapa Faktura) för att skapa en faktura baserad på denna offert. Om du inte vill ha hjälptexter - "
    "Stäng av dem på Mitt Företag.";
constexpr const char* kFetchCustomer =
    "Klicka här (Hämta in Kund) för att hämta in en kund från Kund Registret. Varje gång du skapar en ny offert så "
    "sparas kunden automatiskt i Kundregistret, så att du nästa gång enkelt kan hämta in honom med knappen Hämta in "
    "Kund. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kAddProduct =
    "Klicka här (Lägg till Produkt) för att lägga till en produkt eller tjänst som du har lagt in i Prislistan. Du "
    "behöver inte lägga in något i Prislistan, men kan skriva allt direkt i offerten om du vill. Om du inte vill ha "
    "hjälptexter - Stäng av dem på Mitt Företag.";
constexpr const char* kGoToCustomer =
    "Klicka här (Gå till Kund) för att gå till denna kund i kundregistret. Om du inte vill ha hjälptexter - Stäng av "
    "dem på Mitt Företag.";
constexpr const char* kPrint =
    "Klicka här (Skriv Ut) för att skriva ut offerten. Om du inte vill ha hjälptexter - Stäng av dem på Mitt "
    "Företag.";
// The search takes a quote number only, which is why the text sends a user without one to the
// customer register.
constexpr const char* kSearch =
    "Klicka här (Sök) för att söka fram en offert på nummer. Om du inte vet numret - Gå först till kunden i "
    "Kundregistret och se offerterna som är skickade till kunden. Om du inte vill ha hjälptexter - Stäng av dem på "
    "Mitt Företag.";
constexpr const char* kAccepted =
    "Klicka här för att markera offerten som accepterad. Om du inte vill ha hjälptexter - Stäng av dem på Mitt "
    "Företag.";
constexpr const char* kDeliveryAddress =
    "Här kan du skriva in leveransadressen om den inte är den samma som postadressen. Om du inte vill ha hjälptexter "
    "- Stäng av dem på Mitt Företag.";
constexpr const char* kDeliveryDate =
    "Här kan du skriva in leveransdatum om det inte är det samma som offert datumet. Om du inte vill ha hjälptexter "
    "- Stäng av dem på Mitt Företag.";
constexpr const char* kMailAddress =
    "Här kan du lägga in mailadressen till kunden för att skicka offerten per mail. Om du inte vill ha hjälptexter - "
    "Stäng av dem på Mitt Företag.";
// Registered for Text5 alone; its caption Label15 has no entry and therefore leaves the box
// unchanged.
constexpr const char* kDocumentRebate =
    "Här kan du ge en samlad rabatt i procent för hela offerten. Om du vill ge rabatt i procent för endast några "
    "produkter eller tjänster - använd Rabatt i % per linje. Om Rabatt inte är vald så skrivs offerten heller inte ut "
    "med rabatt raden eller samlad rabatt texten. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
// Used twice in wireHelp, for the column caption and for each percent cell. The rebate in kronor
// it describes is an ordinary line: quantity -1 at a unit price of 200 counts as -200, with no
// percent involved.
constexpr const char* kLineRebate =
    "Du kan lägga in rabatt på två sätt. Antingen i procent per linje eller som en samlad rabatt för hela offerten. "
    "Om du vill ge rabatt i kronor, lägg då in rabatt som en egen varulinje med texten Rabatt. Skriv därefter in -1 "
    "i fältet Antal och önskad rabatt i kronor i Enhetspris. Om du inte vill ha hjälptexter - Stäng av dem på Mitt "
    "Företag.";
// Shown over the two column captions, not over the text cells g, which have no entry of their own.
constexpr const char* kDeleteLine =
    "Om du dubbelklickar på en produkt / tjänst så kan du ta bort den. Om du inte vill ha hjälptexter - Stäng av dem "
    "på Mitt Företag.";

} // namespace

// Hands the controls to help by address. They are members of the same window as help and Text20,
// and the class declares Text20 before help, so the box exists when help is built on it. A control
// added to the window has no hover text until it is entered here.
void Form3005::wireHelp()
{
    // An entry pairs several controls with one text, so that a check box, its caption and its
    // field all explain the same thing.
    help.add(kPlace, {
        {{&Command1}, kNew},
        {{&Command14}, kCopy},
        {{&Command2}, kInvoice},
        {{&Command4}, kFetchCustomer},
        {{&Command5}, kAddProduct},
        {{&Command6}, kGoToCustomer},
        {{&Command7}, kPrint},
        {{&Command8}, kSearch},
        {{&Check1, &Text9, &Label12}, kAccepted},
        {{&Check2, &Label49, &Label48, &Label46, &Label47, &Label55, &Text19, &Text21, &Text18}, kDeliveryAddress},
        {{&Check3, &Label58, &Text22}, kDeliveryDate},
        {{&Text25}, kMailAddress},
        {{&Text5}, kDocumentRebate},
        {{&Label37}, kLineRebate},
        {{&Label27[0], &Label27[1]}, kDeleteLine},
    });
    // Rows 0 to 17: the percent cell explains itself, while quantity and price clear the box. The
    // text and VAT cells of a row get neither call.
    for (int row = 0; row < kLines; ++row) {
        help.add(b[row], kPlace, kLineRebate);
        help.hideOver(d[row]);
        help.hideOver(c[row]);
    }
    // Without this, the last text would stay up after the mouse left a button for the bare window.
    help.hideOver(*this);
}

} // namespace zk::quotes
