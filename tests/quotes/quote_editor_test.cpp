// The quote editor as a window: opened from the main menu on the last quote,
// its customer-number field, its place on the screen, its check boxes and
// its hover help.
#include "quotes_fixture.h"

#include "app/main_menu.h"
#include "app/main_menu_entry.h"
#include "invoicing/editor/invoice_editor.h"

namespace zk::test {
namespace {

using quotes::Form3005;

TEST_F(QuoteTest, OffertOpensTheEditorOnTheLastQuoteRecalculated)
{
    // Form5 is loaded beforehand so that the test can show the menu button unloading it on the way
    // to the quote editor.
    app.dispatch([&] {
        app::openMainMenu(app);
        app.show<invoicing::Form5>();
    });
    user.click(app.form<app::Form9>().Command14);
    Form3005& e = editor();
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(e.caption(), "Offert");
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
    EXPECT_EQ(e.Text8.text(), "10002");
    EXPECT_EQ(e.Text1.text(), "Café Solrosen");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::Edit);
    // The lines as the recalculation shows them: the zeros of the stored
    // lines gone, the sums computed.
    EXPECT_EQ(e.e[0].caption(), "5200,00");
    EXPECT_EQ(e.f[1].caption(), "900,00");
    EXPECT_EQ(e.b[1].text(), "20");
    EXPECT_EQ(e.d[2].text(), "");
    EXPECT_EQ(e.Label26.caption(), "7400,00");
    EXPECT_EQ(e.Label31.caption(), "7400");
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Check1.value(), 0);
}

// Upper and lower case count the same and a single "j" is enough. The "j" inside "Nej" does not
// count, and an empty setting hides the field like a no.
TEST_F(QuoteTest, TheCustomerNumberIsShownOnlyWhenCustomerNumbersAreUsed)
{
    const struct {
        const char* knr;
        bool shown;
    } cases[] = {{"Ja", true}, {"j", true}, {"JA", true}, {"y", false}, {"Nej", false}, {"Nei", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knr);
        // The setting is changed while the editor is unloaded, and the unload at the end of the
        // round makes the next case load a new one.
        app.dispatch([&] { settings().Text5.setText(c.knr); });
        Form3005& e = editor();
        EXPECT_EQ(e.Text16.visible(), c.shown);
        EXPECT_EQ(e.Label36.visible(), c.shown);
        app.dispatch([&] { app.unload<Form3005>(); });
    }
}

// The limit is exclusive: a width of 11000 keeps the designed position and 11001 centres the
// window. Both sides of the limit are tested.
TEST_F(QuoteTest, TheWindowIsCentredAboveTheMiddleOnlyOnAWideScreen)
{
    app.screen().width = 11000;
    Form3005& narrow = editor();
    // Copied as numbers, because the reference to the window is no longer valid after the unload
    // and the values are needed at the end.
    const int designLeft = narrow.left(), designTop = narrow.top();
    app.dispatch([&] { app.unload<Form3005>(); });

    app.screen().width = 11001;
    Form3005& wide = editor();
    EXPECT_EQ(wide.left(), (11001 - wide.width()) / 2);
    // Vertically the window sits 250 units above the true middle; across it is exactly centred,
    // apart from the rounding of the integer division.
    EXPECT_EQ(wide.top(), (app.screen().height - wide.height()) / 2 - 250);
    app.dispatch([&] { app.unload<Form3005>(); });
    // Back on the narrow screen the designed position returns, so the centring of the load before
    // has not stuck.
    app.screen().width = 11000;
    EXPECT_EQ(editor().left(), designLeft);
    EXPECT_EQ(editor().top(), designTop);
}

// The flag is a locked text that the box writes: "Ja" in black, colour 0, and "Nej" in light red,
// colour 12. Since the user cannot type in it, the box and the text cannot be made to disagree by
// hand.
TEST_F(QuoteTest, TheAcceptedBoxWritesTheFlagInItsColour)
{
    Form3005& e = openEditor();
    user.click(e.Check1);
    EXPECT_EQ(e.Text9.text(), "Ja");
    EXPECT_EQ(e.Text9.foreColor(), forms::qbColor(0));
    user.click(e.Check1);
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Text9.foreColor(), forms::qbColor(12));
    EXPECT_TRUE(e.Text9.locked());
}

TEST_F(QuoteTest, TheSameAddressBoxCopiesThePostalAddressWithoutTheSecondLine)
{
    Form3005& e = openEditor();
    // Gives the postal address a second line, so that there is something to leave out. The
    // delivery address then receives the street, post code and town.
    app.dispatch([&] { e.Text3.setText("Box 7"); });
    user.click(e.Check2);
    EXPECT_EQ(e.Text19.text(), "Torget 3");
    EXPECT_EQ(e.Text21.text(), "753 20");
    EXPECT_EQ(e.Text18.text(), "Uppsala");

    // A changed street shows that removing the tick neither copies the postal address again nor
    // clears the delivery address.
    app.dispatch([&] { e.Text19.setText("Lagret"); });
    user.click(e.Check2);   // the tick goes: nothing changes
    EXPECT_EQ(e.Text19.text(), "Lagret");
}

TEST_F(QuoteTest, TheDeliveryDateBoxAlternatesWhateverItsTick)
{
    Form3005& e = openEditor();
    // The empty state of this date is one blank, not an empty text, and the box returns to the
    // same blank.
    ASSERT_EQ(e.Text22.text(), " ");
    // Three clicks give date, blank, date. The middle one meets a typed date that the box did not
    // put there and blanks it all the same.
    user.click(e.Check3);
    EXPECT_EQ(e.Text22.text(), "2026-03-06");
    // A typed date is blanked by the next click, even one that ticks the box.
    app.dispatch([&] { e.Text22.setText("2026-05-01"); });
    user.click(e.Check3);
    EXPECT_EQ(e.Text22.text(), " ");
    user.click(e.Check3);
    EXPECT_EQ(e.Text22.text(), "2026-03-06");
}

TEST_F(QuoteTest, HoverHelpExplainsTheButtonsAndFieldsWhileHelpTextsAreOn)
{
    Form3005& e = openEditor();
    app.dispatch([&] { settings().Text34.setText("Ja"); });
    // Just the start of each text is listed, as the comparison looks for it at position 0. A
    // label, its field and its box can share one text, as Check1, Text9 and Label12 do for the
    // accepted flag.
    const struct {
        forms::Control* control;
        const char* starts;
    } cases[] = {
        {&e.Command1, "Klicka här (Ny Offert) för att skapa en ny offert."},
        {&e.Command14, "Klicka här (Kopiera) för att skapa en ny offert som är en kopia av denna"},
        {&e.Command2, "Klicka här (Skapa Faktura) för att skapa en faktura baserad på denna offert."},
        {&e.Command4, "Klicka här (Hämta in Kund) för att hämta in en kund från Kund Registret."},
        {&e.Command5, "Klicka här (Lägg till Produkt) för att lägga till en produkt"},
        {&e.Command6, "Klicka här (Gå till Kund) för att gå till denna kund i kundregistret."},
        {&e.Command7, "Klicka här (Skriv Ut) för att skriva ut offerten."},
        {&e.Command8, "Klicka här (Sök) för att söka fram en offert på nummer."},
        {&e.Check1, "Klicka här för att markera offerten som accepterad."},
        {&e.Text9, "Klicka här för att markera offerten som accepterad."},
        {&e.Label12, "Klicka här för att markera offerten som accepterad."},
        {&e.Label48, "Här kan du skriva in leveransadressen"},
        {&e.Text21, "Här kan du skriva in leveransadressen"},
        {&e.Check3, "Här kan du skriva in leveransdatum om det inte är det samma som offert datumet."},
        {&e.Text22, "Här kan du skriva in leveransdatum"},
        {&e.Text25, "Här kan du lägga in mailadressen till kunden"},
        {&e.Text5, "Här kan du ge en samlad rabatt i procent för hela offerten."},
        {&e.Label37, "Du kan lägga in rabatt på två sätt."},
        {&e.b[6], "Du kan lägga in rabatt på två sätt."},
        {&e.Label27[0], "Om du dubbelklickar på en produkt / tjänst så kan du ta bort den."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        user.mouseMove(*c.control);
        // Stops the test if the box is hidden, since the text left from the control before could
        // otherwise be compared.
        ASSERT_TRUE(e.Text20.visible());
        EXPECT_EQ(e.Text20.text().rfind(c.starts, 0), 0u) << e.Text20.text();
        // Place and size are the same for all the controls listed; the box does not follow the
        // mouse.
        EXPECT_EQ(e.Text20.left(), 3193);
        EXPECT_EQ(e.Text20.top(), 4500);
        EXPECT_EQ(e.Text20.width(), 5500);
        EXPECT_EQ(e.Text20.height(), 1600);
    }
    // Compares the tail of the last text shown, the one for Label27[0], with the hint. The text
    // must be at least as long as the hint: a shorter one would make the unsigned subtraction wrap
    // round and substr throw.
    EXPECT_EQ(e.Text20.text().substr(e.Text20.text().size() - std::string(common::kHelpOffHint).size()),
              common::kHelpOffHint);

    // The text goes when the mouse leaves its control, also for one without
    // help; the background and the quantity and price cells hide it too.
    user.mouseMove(e.Command1);
    EXPECT_TRUE(e.Text20.visible());
    user.mouseMove(e.Text1);
    EXPECT_FALSE(e.Text20.visible());
    for (forms::Control* hides : {&e.d[2], &e.c[9]}) {
        // The help is shown again first, so that there is something for the cell to hide.
        user.mouseMove(e.Command1);
        user.mouseMove(*hides);
        EXPECT_FALSE(e.Text20.visible()) << hides->fullName();
    }
    user.mouseMove(e.Command1);
    user.mouseMove(e);
    EXPECT_FALSE(e.Text20.visible());

    // Only exactly "Ja" shows help.
    app.dispatch([&] { settings().Text34.setText("JA"); });
    // The comparison is exact here, unlike the customer-number setting, where "JA" counts as yes.
    user.mouseMove(e.Command1);
    EXPECT_FALSE(e.Text20.visible());
}

} // namespace
} // namespace zk::test
