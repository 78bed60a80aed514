/*
 * Lets a cost from the table Kostndb be put into the product calculation held by Form515, and lets
 * a new calculation be named. Form519 hands over to Form520 or to Form513 and closes. Form520
 * keeps one current record in leggtildata: the search moves it, the bound boxes follow it, and
 * legg_til_kost inserts the name it shows, after which Form515 reads its lines again. Form515 must
 * therefore be loaded with a calculation open before a cost can be added, while Form521 leaves its
 * work to Form515::nyprodukt.
 */
#include "costing/product/cost_dialogs.h"

#include "common/key_filters.h"
#include "common/look.h"
#include "common/text_selection.h"
#include "common/type_ahead.h"
#include "costing/launcher.h"
#include "costing/list_windows.h"
#include "costing/product/cost_list.h"
#include "costing/product/product_calculation.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

// ---------------------------------------------------------------- Form519

Form519::Form519(forms::Application& app) : Form(app, "Form519")
{
    messages::lookAsNotice(*this, "Lägg Till från Kostnads Listan", 5295, 1980);
    Option1.move(240, 240, 4815, 315);
    Option1.setCaption("Lägg Till från Kostnads Listan - Sök.");
    Option2.move(240, 660, 4815, 315);
    Option2.setCaption("Lägg Till från Kostnads Listan - Visa hela Listan.");
    common::placeButton(Command1, "OK", 1200, 1320, 1215, 375);
    common::placeButton(Command2, "Avbryt", 2640, 1320, 1215, 375);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form519::Form_Load() { centre(); }

void Form519::Command1_Click()
{
    forms::Application& program = app();
    try {
        if (Option1.value()) {
            program.show<Form520>();
        } else {
            // Form513 is shown first because its Form_Load names the table that tilpassGrid
            // counts. Command5 starts hidden in that window, so the way back to the calculation
            // exists only when a caller turns it on.
            auto& list = program.show<Form513>();
            list.Command5.setVisible(true);
            list.tilpassGrid();
        }
        // Reached only when the next window came up. An exception from show skips it, and this
        // dialog stays open for another try.
        unload();
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- Form520

const char* const kCostNotWritten =
    "Ändringar kan inte sparas. Detta beror på något av följande: Kostnadens namn måste vara unikt. Dvs. om exakt "
    "samma namn redan används så kan du inte lägga in en ny kostnad med samma namn. Kontrollera också följande: "
    "Fältet Kostnad kan ha max 30 tecken. Informationsfältet 50 tecken. Enhetsfältet 10 tecken. Fältet Faktor 5 "
    "tecken. Övriga fält max 14 tecken. Endast fälten för kostnad, information och enheter kan innehålla bokstäver. "
    "Alla andra fält endast siffror. Vänligen korrigera detta. PS! Mellanslag är också ett tecken.";

Form520::Form520(forms::Application& app) : Form(app, "Form520")
{
    messages::lookAsNotice(*this, "Lägg Till från Kostnads Listan", 5415, 4140);
    messages::placeLabel(Label1, 240, 120, 4935, 615,
                         "Skriv in de första bokstäverna i \"Kostnaden\" som du vill finna. Tryck Enter eller  "
                         "\"Lägg Till\" för att lägga till \"Kostnaden\" i kalkylen.");
    messages::placeLabel(Label2[0], 240, 870, 1215, 255, "Sök:");
    Text1.move(1560, 840, 2535, 285);
    messages::placeLabel(Label2[1], 240, 1290, 1215, 255, "Kostnad:");
    messages::placeLabel(Label2[3], 1560, 1290, 2535, 255, "");
    Label2[3].setFontBold(true);
    // This caption is what legg_til_kost inserts, not the text typed in Text1. Typing a few
    // letters is enough as long as the wanted cost stands here.
    Label2[3].bind(leggtildata, "Kostnad");
    Label2[2].setVisible(false);
    const char* captions[] = {"Information:", "Pris:", "Antal:", "Enhet:", "Rabatt:", "Faktor:"};
    const char* fields[] = {"leverandoer", "Pris", "Antall", "Enhet", "Rabatt", "Faktor"};
    forms::TextBox* boxes[] = {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
    // One row per field, 300 apart: k = 0 puts its box at 1620 and k = 5 at 3120, which leaves
    // room for the buttons at 3540. The three arrays run in step, so a field added to one must be
    // added to all of them.
    for (int k = 0; k < 6; ++k) {
        messages::placeLabel(Label3[k], 240, 1650 + 300 * k, 1215, 255, captions[k]);
        boxes[k]->move(1560, 1620 + 300 * k, k == 0 ? 3255 : 1245, 285);
        boxes[k]->bind(leggtildata, fields[k]);
    }
    leggtildata.move(240, 3540, 2775, 330);
    leggtildata.setCaption("  Sök - Nästa");
    common::placeButton(Add, "Lägg Till", 3120, 3540, 1095, 330);
    common::placeButton(command2, "Avbryt", 4260, 3540, 1035, 330);
    command2.setCancel(true);

    common::selectAllOnFocus(Text1);
    // KeyUp comes after the box has taken the character, so Text1.text() already holds the whole
    // search text. In KeyPress it would be one letter behind.
    Text1.KeyUp.set([this](int&, int) {
        tryEach([this] { common::findFrom(leggtildata, "Kostnad", Text1.text()); });
    });
    Text1.KeyPress.set([this](int& key) {
        if (key == common::kEnterKey) {
            // The key is cleared before the cost is added, so the text box does not handle Enter
            // as well.
            key = 0;
            legg_til_kost();
        } else if (key == forms::key::Escape) {
            tryEach([this] { unload(); });
        }
    });
    for (forms::TextBox* box : {&Text2, &Text5})
        common::applyKeys(*box, {.enter = common::Enter::Pass});
    Add.Click.set([this] { legg_til_kost(); });
    command2.Click.set([this] {
        // The application is fetched while the window still stands. The second step runs after
        // unload and so uses program instead of this.
        forms::Application& program = this->app();
        tryEach([this] { unload(); }, [&program] { program.show<Form515>(); });
    });
    leggtildata.Error.set([this](int, int&) { this->app().msgBox(kCostNotWritten); });
    refuseNoNumbers(leggtildata, {{"Pris", &Text3}, {"Antall", &Text4}, {"Rabatt", &Text6}});
}

void Form520::Form_Load()
{
    leggtildata.setDatabaseName(app().form<Form510>().databasenavn);
    leggtildata.setRecordSource("Kostndb");
    // In name order: the search finds the first name not less than the typed text.
    leggtildata.setOrderBy("Kostnad");
    centre();
}

void Form520::legg_til_kost()
{
    forms::Application& program = app();
    try {
        // The isLoaded test stands first so that current_prod is read only from a loaded Form515.
        // An empty current_prod counts as no open calculation.
        if (!program.isLoaded<Form515>() || program.form<Form515>().current_prod.empty()) {
            program.msgBox(kNoCalculationOpen);
            return;
        }
        auto& calculation = program.form<Form515>();
        if (!calculation.kanLeggeTilLinje())
            return;
        // Both names go in as parameters, so a quote mark in a cost name cannot break the
        // statement.
        reportFailure(program, tmp_query("INSERT INTO Produktsamling VALUES (?, ?, 10000)",
                                         {calculation.Produktbox.text(), Label2[3].caption()}));
        // Reads the calculation again so that Form515 shows the line just inserted.
        calculation.lesinn(calculation.Produktbox.text());
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- Form521

Form521::Form521(forms::Application& app) : Form(app, "Form521")
{
    messages::lookAsNotice(*this, "Ny Produkt Kalkyl", 5415, 3300);
    messages::placeLabel(Label1, 240, 120, 4935, 375, "Skapa en ny Produkt Kalkyl");
    Label1.setFont(common::arial(12, true));
    messages::placeLabel(Label3[3], 240, 600, 4935, 255, "Välj ett namn på den nya Produkt Kalkylen.");
    Ny_kalkyle.move(240, 900, 3255, 285);
    new_button.move(240, 1380, 1215, 255);
    new_button.setCaption("Ny");
    copy_button.move(1560, 1380, 1215, 255);
    copy_button.setCaption("Kopiera");
    // "Ny" is chosen from the start, so "OK" without touching the options means an empty
    // calculation.
    new_button.setValueSilently(true);
    messages::placeLabel(Label3[6], 240, 1770, 4935, 255, "För att skapa en ny tom kalkyl, välj Ny.");
    messages::placeLabel(Label3[4], 240, 2040, 4935, 255,
                         "För att skapa en ny kalkyl och kopiera den gamla, välj Kopiera.");
    Label3[5].setVisible(false);
    common::placeButton(ok_knapp, "OK", 1320, 2640, 1215, 375);
    common::placeButton(Command2, "Avbryt", 2760, 2640, 1215, 375);
    Command2.setCancel(true);

    // A bar, a quote mark or Enter never gets into the name: setting key to 0 drops the character.
    // Only typed keys pass through here.
    Ny_kalkyle.KeyPress.set([](int& key) {
        if (common::isBarOrQuote(key) || key == common::kEnterKey)
            key = 0;
    });
    ok_knapp.Click.set([this] { this->app().form<Form515>().nyprodukt(); });
    Command2.Click.set([this] { tryEach([this] { unload(); }); });
}

void Form521::Form_Load() { centre(); }

void Form521::Form_Activate()
{
    // Runs at each activation, not just at load, so the cursor is back in the name box when the
    // user returns from a message.
    tryEach([this] { Ny_kalkyle.setFocus(); });
}

ZK_WINDOW(Form519);
ZK_WINDOW(Form520);
ZK_WINDOW(Form521);

} // namespace zk::costing
