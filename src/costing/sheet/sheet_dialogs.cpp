/*
 * Lays out the dialogs that work on the open Form502 and wires their controls. Constructors place
 * controls and attach handlers; loading a search dialog then connects its data control to the
 * database. A dialog does not block the sheet, so handlers check at the moment of use that Form502
 * is still loaded instead of keeping a reference to it. Amounts travel as whole ten-thousandths,
 * made from caption text by rt::ccur and then toStored. Lines and goals are handed to the sheet's
 * own methods, while Form514 inserts the kalk row itself and has the sheet copy lines and fixed
 * costs into it.
 */
#include "costing/sheet/sheet_dialogs.h"

#include "app/menu_actions.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "common/text_selection.h"
#include "common/type_ahead.h"
#include "costing/launcher.h"
#include "costing/list_windows.h"
#include "costing/sheet/calculation_sheet.h"
#include "costing/sheet/product_list.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <exception>
#include <functional>

namespace zk::costing {

namespace {

// The open sheet, or null when it is not loaded (nothing to add to).
Form502* sheet(forms::Application& app) { return app.isLoaded<Form502>() ? &app.form<Form502>() : nullptr; }

// A total of the sheet as shown, times 10000; empty counts as 0.
std::int64_t storedTotal(const forms::Label& label)
{
    // A caption of 12 and a half gives 125000. Text that is no number raises, which ok_knapp_Click
    // answers with kSheetCannotStore.
    return label.caption().empty() ? 0 : toStored(rt::ccur(label.caption()));
}

void backToSheet(forms::Form& dialog)
{
    // Taken before the steps run, so that showing the sheet does not depend on the dialog. The
    // sheet is shown first and only if loaded; the unload comes last because the dialog is not to
    // be touched after it.
    forms::Application& program = dialog.app();
    tryEach([&] {
        if (program.isLoaded<Form502>())
            program.show<Form502>();
    },
            [&] { dialog.unload(); });
}

// Cancelling a search: an edit of the record found that its file refuses
// (a price that is no number) is dropped, so that the dialog can close;
// one the file takes is written, as the close would write it. Any other
// failure raises, and the close then tells it.
void dropRefusedEdit(data::DataControl& data)
{
    // With nothing typed into the record there is neither a write to try nor an edit to drop.
    if (!data.hasUnwrittenChanges())
        return;
    try {
        // The write itself is the test: the edit is either stored here or refused with an error
        // number that isRefusedValue knows.
        data.updateRecord();
    } catch (const RuntimeError& e) {
        if (!isRefusedValue(e.number()))
            throw;
        // Puts the record's stored values back into the bound controls, so the refused text is no
        // longer waiting when the dialog unloads.
        data.updateControls();
    }
}

// The search dialogs' keys and buttons: each key released in the search
// field finds the first record not less than its text; Enter or "Lägg
// Till" adds the record found; Esc or "Avbryt" goes back to the sheet.
void wireSearch(forms::Form& dialog, forms::TextBox& search, data::DataControl& data, const std::string& field,
                forms::CommandButton& add, forms::CommandButton& cancel, std::function<void()> addFound)
{
    // Dropping the edit is a step of its own, ahead of the close: a failure there must not keep
    // the user in the dialog. The references stay good because the dialog owns both the data
    // control and the buttons that hold this function.
    auto back = [&dialog, &data] {
        tryEach([&data] { dropRefusedEdit(data); });
        backToSheet(dialog);
    };
    // KeyUp comes after the text box has taken the key, so search.text() already holds the new
    // letter; in KeyPress it would be one letter behind. The field name is captured by value
    // because the callers pass a literal, and the temporary string made from it is gone once
    // wireSearch returns.
    search.KeyUp.set([&search, &data, field](int&, int) {
        tryEach([&] { common::findFrom(data, field, search.text()); });
    });
    search.KeyPress.set([addFound, back](int& key) {
        if (key == common::kEnterKey) {
            // A zero key marks the keystroke as used up, so Enter goes no further into the text
            // box.
            key = 0;
            addFound();
        } else if (key == forms::key::Escape) {
            back();
        }
    });
    // The buttons get the same functions as the keys, so a change to adding or going back reaches
    // both ways in.
    add.Click.set(addFound);
    cancel.Click.set(back);
    cancel.setCancel(true);
}

} // namespace

// ---------------------------------------------------------------- Form514

Form514::Form514(forms::Application& app) : Form(app, "Form514")
{
    messages::lookAsNotice(*this, "Skapa en ny Kalkyl", 5775, 4980);
    messages::placeLabel(Label2, 240, 120, 5295, 375, "Skapa en ny Kalkyl");
    Label2.setFont(common::arial(12, true));
    messages::placeLabel(Label3[3], 240, 600, 5295, 255, "Välj ett namn på den nya kalkylen.");
    Ny_kalkyle.move(240, 900, 3255, 285);
    const std::pair<forms::OptionButton*, const char*> options[] = {
        {&new_button, "Ny"},
        {&copy_button, "Kopiera Produkterna"},
        {&expences_button, "Kopiera de Fasta Kostnaderna"},
        {&copyall_button, "Kopiera allt"}};
    for (int k = 0; k < 4; ++k) {
        options[k].first->move(240, 1320 + 300 * k, 3255, 255);
        options[k].first->setCaption(options[k].second);
    }
    // "Ny" starts chosen, so OK without touching the options makes an empty calculation.
    new_button.setValueSilently(true);
    // Index 3 is left out on purpose: Label3[3] is already the prompt above the name box.
    const std::pair<int, const char*> explanations[] = {
        {0, "För att skapa en ny tom kalkyl, välj Ny."},
        {1, "För att skapa en ny kalkyl och kopiera produkterna, välj Kopiera Produkterna."},
        {2, "För att skapa en ny kalkyl och kopiera de fasta kostnaderna, välj Kopiera de Fasta Kostnaderna."},
        {4, "För att skapa en ny kalkyl och kopiera allt, välj Kopiera allt."}};
    // The four texts land at 2580, 3000, 3420 and 3840; the last ends at 4230, clear of the
    // buttons at 4380. A fifth text would need the buttons and the window moved down.
    int top = 2580;
    for (auto [index, text] : explanations) {
        messages::placeLabel(Label3[index], 240, top, 5295, 390, text);
        Label3[index].setFontSize(8);
        top += 420;
    }
    common::placeButton(ok_knapp, "OK", 1440, 4380, 1215, 375);
    common::placeButton(Command5, "Avbryt", 2880, 4380, 1215, 375);
    Command5.setCancel(true);

    // Bars, quotes and Enter are dropped as they are typed, so they do not get into the name from
    // the keyboard.
    Ny_kalkyle.KeyPress.set([](int& key) {
        if (common::isBarOrQuote(key) || key == common::kEnterKey)
            key = 0;
    });
    ok_knapp.Click.set([this] { ok_knapp_Click(); });
    Command5.Click.set([this] { tryEach([this] { unload(); }); });
}

void Form514::Form_Load() { centre(); }

void Form514::Form_Activate()
{
    tryEach([this] { Ny_kalkyle.setFocus(); });
}

// Everything that can refuse the name or the totals comes first, while the sheet is untouched.
// Then the open calculation is stored, the sheet blanked, the new one written as a unit, and only
// then shown. Each refusal returns with the dialog still open so the user can try again.
void Form514::ok_knapp_Click()
{
    forms::Application& program = app();
    if (!program.isLoaded<Form502>()) {
        // The sheet was closed under the dialog: nothing to make it in.
        tryEach([this] { unload(); });
        return;
    }
    // This local hides the sheet() helper above for the rest of the method.
    auto& sheet = program.form<Form502>();
    const std::string name = Ny_kalkyle.text();
    std::int64_t totcost = 0, totprice = 0;
    try {
        // Both totals are converted before anything is written or blanked, so a caption that
        // cannot be stored stops the whole action, even for an empty calculation.
        totcost = storedTotal(sheet.Label7);
        totprice = storedTotal(sheet.Label10);
    } catch (const std::exception&) {
        program.msgBox(kSheetCannotStore);
        return;
    }
    if (name.empty())
        return;
    // A longer name would be stored cut, and could be another calculation's.
    if (text::length(name) > kNameLength) {
        // The text names 30 characters while the test uses kNameLength; the two have to change
        // together.
        program.msgBox("Kalkylen kan inte upprättas med det valda namnet. För många tecken har använts, det kan ha "
                       "max 30 tecken.");
        tryEach([this] { Ny_kalkyle.setFocus(); });
        return;
    }
    try {
        // Any row returned means the name is taken. A failed read is reported and ends the action
        // too, since the name could not be checked.
        if (!readCalc("SELECT navn FROM kalk WHERE navn = ?", {name}).empty()) {
            program.msgBox("Namnet finns redan. Använd ett annat namn.");
            tryEach([this] { Ny_kalkyle.setFocus(); });
            return;
        }
    } catch (const std::exception& e) {
        reportFailure(program, e);
        return;
    }

    // Has to come before blanke(), because lagre_produkt reads the totals from the sheet's labels.
    // It returns false while an earlier unsaved change still waits or when a failed write keeps
    // the user on the open calculation; then no new one is made.
    if (!sheet.lagre_produkt())
        return;
    // kopiere_prod and kopiere_kost run after this and still read current_prod and the sheet's
    // arrays of lines and fixed costs, so blanking must leave those alone.
    sheet.blanke();
    // "Kopiera Produkterna" gives products only, "Kopiera de Fasta Kostnaderna" fixed only, and
    // "Kopiera allt" both. The last term of each test covers no option being chosen: both come out
    // true, and it works like "Kopiera allt".
    const bool products = copy_button.value() || copyall_button.value() ||
                          !(new_button.value() || expences_button.value());
    const bool fixed = expences_button.value() || copyall_button.value() ||
                       !(new_button.value() || copy_button.value());
    try {
        // The row and its copies share this scope; an exception before commit() leaves none of
        // them stored.
        CalcScope scope;
        const bool empty = new_button.value();
        // An empty calculation starts with totals of 0; a copy starts with the open sheet's
        // totals, whichever parts are copied.
        const auto outcome = mustRun(tmp_query("INSERT INTO kalk VALUES (?, ?, ?)",
                                               {name, empty ? 0 : totcost, empty ? 0 : totprice}));
        // A row passed over raises no error by itself. Raising one here stops the copies from
        // being added to a calculation of the same name that was stored after the check above.
        if (outcome.passedOver > 0)
            throw RuntimeError(err::DuplicateValue, "The calculation was passed over");
        // The sheet gives the product names and quantities, but type, cost and price are read
        // again from the lines stored under current_prod. That must therefore still name the
        // source calculation, and a line no longer stored is left out.
        if (!empty && products)
            sheet.kopiere_prod(name);
        if (!empty && fixed)
            sheet.kopiere_kost(name);
        scope.commit();
    } catch (const std::exception& e) {
        // Nothing was stored: the sheet shows the open calculation again.
        reportFailure(program, e);
        // current_prod has not moved yet, so it still names the calculation that was open before.
        sheet.lesinn_produkt(sheet.current_prod);
        sheet.lesinn_kostnad(sheet.current_prod);
        return;
    }
    // The list is refilled first so that the new name is there to choose. Choosing it can run
    // Produktbox_Click, which moves current_prod; the two reads after it are given the name
    // directly and do not depend on that.
    sheet.lesinn_form();
    tryEach([&] { sheet.Produktbox.setText(name); });
    sheet.lesinn_produkt(name);
    sheet.lesinn_kostnad(name);
    tryEach([this] { unload(); });
}

// ---------------------------------------------------------------- Form524

Form524::Form524(forms::Application& app) : Form(app, "Form524")
{
    messages::lookAsNotice(*this, "Lägg Till Produkt", 5295, 2340);
    const std::pair<forms::OptionButton*, const char*> options[] = {
        {&Option1, "Lägg Till från Produkt Listan - Sök"},
        {&Option2, "Gå till Produkt Listan"},
        {&Option3, "Lägg Till från Produkt Kalkylen - Sök"}};
    for (int k = 0; k < 3; ++k) {
        options[k].first->move(240, 240 + 420 * k, 4815, 315);
        options[k].first->setCaption(options[k].second);
    }
    common::placeButton(Command1, "OK", 1200, 1680, 1215, 375);
    common::placeButton(Command2, "Avbryt", 2640, 1680, 1215, 375);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { tryEach([this] { unload(); }); });
}

void Form524::Form_Load() { centre(); }

// The next window is shown before this one unloads, so if showing fails the dialog stays open for
// another choice. With no option chosen it simply closes.
void Form524::Command1_Click()
{
    forms::Application& program = app();
    try {
        if (Option1.value()) {
            program.show<Form523>();
        } else if (Option2.value()) {
            auto& list = program.show<Form503>();
            // This way into the list turns on Command5, where visProduktLista turns on Command7
            // and hides Command3. As there, tilpassGrid comes after the buttons are set.
            list.Command5.setVisible(true);
            list.tilpassGrid();
        } else if (Option3.value()) {
            program.show<Form525>();
        }
        unload();
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- Form523

const char* const kListProductNotWritten =
    "Ändringar kan inte sparas. Detta pga. något av de följande: Namnet på produkten måste vara unikt. Dvs. om exakt "
    "samma namn redan har använts så kan du inte lägga in en ny produkt med samma namn. Fältet produkt kan ha "
    "maximalt 30 tecken. Fältet information 50 tecken. Övriga fält maximalt 14 tecken. Endast Fältet produkt och "
    "information kan innehålla bokstäver. Alla andra fält endast siffror. Vänligen korrigera detta. OBS! Mellanslag "
    "är också ett tecken.";

// The name label and the three boxes are bound to Data1, so moving to another record refills them
// and typing in a box edits that record. The name is a label and cannot be edited here.
Form523::Form523(forms::Application& app) : Form(app, "Form523")
{
    messages::lookAsNotice(*this, "Lägg Till från Produkt Listan", 5415, 3420);
    messages::placeLabel(Label3, 240, 120, 4935, 615,
                         "Skriv in de första bokstäverna i produkten som du vill finna. Tryck Enter eller  \"Lägg "
                         "Till\" för att lägga till produkten i kalkylen.");
    const char* captions[] = {"Sök:", "Produkt:", "Kostnad:", "Pris:", "Information:"};
    for (int k = 0; k < 5; ++k)
        messages::placeLabel(Label1[k], 240, 870 + 360 * k, 1215, 255, captions[k]);
    Text1.move(1560, 840, 2535, 285);
    messages::placeLabel(Label2[0], 1560, 1230, 2535, 255, "");
    Label2[0].setFontBold(true);
    Label2[0].bind(Data1, "produkt");
    forms::TextBox* boxes[] = {&Text2, &Text3, &Text4};
    const char* fields[] = {"innpris", "utpris", "infor"};
    for (int k = 0; k < 3; ++k) {
        boxes[k]->move(1560, 1560 + 360 * k, k == 2 ? 3255 : 1245, 285);
        boxes[k]->bind(Data1, fields[k]);
    }
    Data1.move(240, 2880, 2775, 330);
    Data1.setCaption(" Sök - Nästa");
    common::placeButton(command1, "Lägg Till", 3120, 2880, 1095, 330);
    common::placeButton(command2, "Avbryt", 4260, 2880, 1035, 330);

    common::selectAllOnFocus(Text1);
    wireSearch(*this, Text1, Data1, "produkt", command1, command2, [this] { leggTil(); });
    // One text answers every error of the data control, whatever its number, so it lists all the
    // field limits at once.
    Data1.Error.set([this](int, int&) { this->app().msgBox(kListProductNotWritten); });
    // Only cost and price are held to numbers; infor takes free text.
    refuseNoNumbers(Data1, {{"innpris", &Text2, true}, {"utpris", &Text3, true}});
}

void Form523::Form_Load()
{
    // The database name is kept by the launcher, Form510, and is read when the dialog loads.
    Data1.setDatabaseName(app().form<Form510>().databasenavn);
    Data1.setRecordSource("produktliste");
    // In name order: the search finds the first name not less than the typed text.
    Data1.setOrderBy("produkt");
    centre();
}

void Form523::leggTil()
{
    forms::Application& program = app();
    try {
        Form502* open = sheet(program);
        if (!open || open->current_prod.empty()) {
            program.msgBox("Du måste skapa en kalkyl innan du lägger in produkter i den.");
            return;
        }
        // Without a product found there is nothing to add.
        if (Label2[0].caption().empty())
            return;
        // Cost and price come from the boxes as they stand, including an edit not yet written to
        // the list. An empty result means no usable prices, and no line is added. oppdatere_prod
        // uses the same function for "p" lines.
        const auto prices = listProductPrices(program, Label2[0].caption(), Text2.text(), Text3.text());
        // 10000 is a quantity of 1 in ten-thousandths. The type "p" makes oppdatere_prod look the
        // product up in produktliste later.
        if (prices)
            open->leggTilLinje(Label2[0].caption(),
                               {std::int64_t{10000}, std::string("p"), prices->cost, prices->price});
    } catch (const std::exception&) {
        // Any other failure ends it silently, as the search's handlers do.
    }
}

// ---------------------------------------------------------------- Form525

Form525::Form525(forms::Application& app) : Form(app, "Form525")
{
    messages::lookAsNotice(*this, "Lägg Till från Produkt Kalkyl", 5415, 3420);
    messages::placeLabel(Label3, 240, 120, 4935, 615,
                         "Skriv in de första bokstaverna i produkten som du vill finna. Tryck Enter eller  \"Lägg "
                         "Till\" för att lägga till produkten i kalkylen.");
    const char* captions[] = {"Sök:", "Produkt:", "Kostnad:", "Pris:", "Antal:"};
    for (int k = 0; k < 5; ++k)
        messages::placeLabel(Label1[k], 240, 870 + 360 * k, 1215, 255, captions[k]);
    Text1.move(1560, 840, 2535, 285);
    for (int k = 0; k < 4; ++k) {
        messages::placeLabel(Label2[k], 1560, 1230 + 360 * k, 2535, 255, "");
        if (k > 0)
            Label2[k].setAlignment(0);
    }
    Label2[0].setFontBold(true);
    Label2[0].bind(Data1, "Produkt");
    // These labels carry the stored values of the current record for visVerdier; the loop maps 4
    // to Antall, 5 to Salgxmva and 6 to Prstk.
    const char* hidden[] = {"Antall", "Salgxmva", "Prstk"};
    for (int k = 4; k < 7; ++k) {
        messages::placeLabel(Label2[k], 0, 0, 100, 100, "");
        Label2[k].setVisible(false);
        Label2[k].bind(Data1, hidden[k - 4]);
    }
    Data1.move(240, 2880, 2775, 330);
    Data1.setCaption("Sök - Nästa");
    common::placeButton(command1, "Lägg Till", 3120, 2880, 1095, 330);
    common::placeButton(command2, "Avbryt", 4260, 2880, 1035, 330);

    wireSearch(*this, Text1, Data1, "Produkt", command1, command2, [this] { leggTil(); });
    // Attached last, so that placing the labels does not run it. visVerdier sets labels 1 to 3
    // itself and can be called again by their Change; that pass works from the same hidden values
    // and gives the same captions.
    for (int k = 0; k < 7; ++k)
        Label2[k].Change.set([this] { visVerdier(); });
}

void Form525::Form_Load()
{
    Data1.setDatabaseName(app().form<Form510>().databasenavn);
    Data1.setRecordSource("Produkt");
    // In name order: the search finds the first name not less than the typed text.
    Data1.setOrderBy("Produkt");
    centre();
}

// The found product calculation's cost, price and quantity, read from
// their stored forms, to two decimals.
void Form525::visVerdier()
{
    // Cost comes from Prstk, price from Salgxmva and quantity from Antall. A stored 125000 stands
    // for 12.5 and is shown with two decimals; 5000 stands for a half and shows no leading zero,
    // because the # places print none.
    const std::pair<int, int> shownFrom[] = {{1, 6}, {2, 5}, {3, 4}};
    for (auto [shown, stored] : shownFrom) {
        const std::string& value = Label2[stored].caption();
        if (value.empty())
            continue;
        // Each value is a step of its own, so one that cannot be read does not hold back the
        // others.
        tryEach([&] { Label2[shown].setCaption(rt::format(fromStored(data::Value(value)), "#####.00")); });
    }
}

void Form525::leggTil()
{
    forms::Application& program = app();
    try {
        // The amounts are read from the captions as shown, so they carry two decimals: a stored
        // 123456 shows as 12.35 and is added as 123500. All three are converted before the sheet
        // is looked up, so a bad one ends the method without a message.
        const std::int64_t cost = toStored(rt::ccur(Label2[1].caption()));
        const std::int64_t price = toStored(rt::ccur(Label2[2].caption()));
        const std::int64_t quantity = toStored(rt::ccur(Label2[3].caption()));
        Form502* open = sheet(program);
        if (!open || open->current_prod.empty()) {
            program.msgBox("Du måste skapa en kalkyl innan du kan lägga in produkter i den.");
            return;
        }
        // The quantity is the product calculation's own, not 1 as in Form523. The type "o" makes
        // oppdatere_prod read Prstk and Salgxmva from Produkt later.
        open->leggTilLinje(Label2[0].caption(), {quantity, std::string("o"), cost, price});
    } catch (const std::exception&) {
        // A value that is no number: nothing is added.
    }
}

// ---------------------------------------------------------------- Form506 and the goals

Form506::Form506(forms::Application& app) : Form(app, "Form506")
{
    messages::lookAsNotice(*this, "Beräkna", 7215, 4500);
    messages::placeLabel(
        Label1[0], 240, 120, 6735, 1815,
        "Du kan här göra följande beräkningar:\r\n"
        "Beräkna nya försäljningspriser med ny tb procent:  - Kalkyl beräknar nytt försäljningspris på varje produkt "
        "med den nya tb procenten.\r\n"
        "Beräkna nytt antal: - Uppge hur mycket förtjänst du vill ha och Kalkyl beräknar hur mycket du behöver sälja "
        "av varje produkt.  ( Både Kostnaden och Försäljningspriset förblir oförändrade. )\r\n"
        "Beräkna nytt försäljningspris: - Uppge hur mycket förtjänst du vill ha och Kalkyl beräknar vilket pris du "
        "behöver sätta på varje produkt.  ( Antal och Kostnad förblir oförändrat. )");
    Label1[0].setFontSize(8);
    messages::placeLabel(Label1[1], 240, 2100, 6735, 255, "Välj vad du vill beräkna:");
    Label1[1].setFontBold(true);
    const std::pair<forms::OptionButton*, const char*> options[] = {
        {&Option1, "Beräkna nytt försäljningspris."},
        {&Option3, "Beräkna nya försäljningspriser med ny täckningsbidrags procent."},
        {&Option4, "Beräkna nytt antal."}};
    for (int k = 0; k < 3; ++k) {
        options[k].first->move(240, 2460 + 360 * k, 6735, 315);
        options[k].first->setCaption(options[k].second);
    }
    Option3.setValueSilently(true);
    common::placeButton(Command1, "OK", 2160, 3780, 1215, 375);
    common::placeButton(Command2, "Avbryt", 3600, 3780, 1215, 375);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { tryEach([this] { unload(); }); });
}

void Form506::Form_Load() { centre(); }

// Option1 leads to Form505, Option3 to Form511 and Option4 to Form528. With none chosen the dialog
// stays open, unlike Form524, and it also stays if the goal dialog cannot be shown.
void Form506::Command1_Click()
{
    forms::Application& program = app();
    try {
        if (Option1.value())
            program.show<Form505>();
        else if (Option3.value())
            program.show<Form511>();
        else if (Option4.value())
            program.show<Form528>();
        else
            return;
        unload();
    } catch (const std::exception&) {
    }
}

namespace {

// A goal dialog's look: its labels, the goal box, "Beräkna" running the
// sheet's procedure (while the sheet is open) and "Avbryt".
struct GoalLabel {
    // Points to a label the dialog owns; the list is needed only while designGoal runs.
    forms::Label* label;
    const char* text;
};
// The first label in the list becomes the short caption beside the goal box, and the rest become
// full-width texts below it, so list order matters and not the label's index. The sheet's
// procedure comes as a member pointer, which lets three dialogs share this code.
void designGoal(forms::Form& dialog, const char* caption, std::initializer_list<GoalLabel> labels,
                forms::TextBox& goal, forms::CommandButton& run, forms::CommandButton& cancel,
                void (Form502::*procedure)())
{
    messages::lookAsNotice(dialog, caption, 5295, 2700);
    int top = 240;
    bool first = true;
    for (const GoalLabel& l : labels) {
        messages::placeLabel(*l.label, 240, top, first ? 1500 : 4815, first ? 255 : 435, l.text);
        if (first) {
            goal.move(1800, top - 30, 1455, 285);
            // With the three labels of Form511 the tops are 240, 660 and 1110, and top ends at
            // 1560. The buttons then stand at 1680 and the window is made 2295 high, replacing the
            // 2700 given at the start.
            top += 420;
        } else {
            l.label->setFontSize(8);
            top += 450;
        }
        first = false;
    }
    // The buttons under the last text, the window ending under them.
    common::placeButton(run, "Beräkna", 1200, top + 120, 1215, 375);
    common::placeButton(cancel, "Avbryt", 2640, top + 120, 1215, 375);
    dialog.setClientSize(5295, top + 120 + 375 + 240);
    cancel.setCancel(true);
    // The sheet is looked up at each click, because it may have been closed while this dialog
    // stayed open; the click then does nothing.
    run.Click.set([&dialog, procedure] {
        forms::Application& program = dialog.app();
        if (program.isLoaded<Form502>())
            (program.form<Form502>().*procedure)();
    });
    cancel.Click.set([&dialog] { tryEach([&dialog] { dialog.unload(); }); });
}

} // namespace

Form505::Form505(forms::Application& app) : GoalDialog(app, "Form505")
{
    designGoal(*this, "Beräkna nytt försäljningspris",
               {{&Label1[0], "Välj förtjänst:"},
                {&Label1[1], "Kalkyl beräknar nya priser med den önskade förtjänsten."},
                {&Label2[0], "Kalkylen blir avrundad till närmast möjliga tal."},
                {&Label1[3], "Antal och kostnad kan inte vara \"0\" när du gör denna beräkning."}},
               Text1, Command1, Command2, &Form502::beregne_pris2);
    // The base class makes four Label1 controls for each goal dialog; those not in the list above
    // have no place or text and are hidden.
    Label1[2].setVisible(false);
}

Form511::Form511(forms::Application& app) : GoalDialog(app, "Form511")
{
    // The caption beside the goal is Label1[1] here, not Label1[0], and Command3 is the button
    // that runs.
    designGoal(*this, "Beräkna nya priser med ny tb %",
               {{&Label1[1], "Ny tb i %:"},
                {&Label1[0], "Kalkyl beräknar nya priser med den nya täckningsbidragsprocenten."},
                {&Label2[0], "Kalkylen blir avrundad till närmaste möjliga tal."}},
               Text1, Command3, Command2, &Form502::beregne_db);
    Label1[2].setVisible(false);
    Label1[3].setVisible(false);
}

Form528::Form528(forms::Application& app) : GoalDialog(app, "Form528")
{
    // The buttons are the other way round from Form511: Command2 runs the calculation and Command3
    // cancels.
    designGoal(*this, "Nytt Antal",
               {{&Label1[1], "Välj förtjänst:"},
                {&Label2[0],
                 "Förtjänsten kommer att bli avrundad till närmaste möjliga förtjänst utan att använda decimaler i "
                 "antal."}},
               Text1, Command2, Command3, &Form502::beregne_antal);
    Label1[0].setVisible(false);
    Label1[2].setVisible(false);
    Label1[3].setVisible(false);
}

// One entry for each window class defined above. GoalDialog has none, being only the shared base
// of the last three.
ZK_WINDOW(Form514);
ZK_WINDOW(Form524);
ZK_WINDOW(Form523);
ZK_WINDOW(Form525);
ZK_WINDOW(Form506);
ZK_WINDOW(Form505);
ZK_WINDOW(Form511);
ZK_WINDOW(Form528);

} // namespace zk::costing
