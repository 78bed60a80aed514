/*
 * Lets the user enter costs, other expenses and a wished profit for a period, and works out from
 * them two sums and the percent needed to cover them. The boxes are bound to a data control, which
 * loads and saves the period, while regn() reads the typed amounts from the boxes and puts the
 * results back into others. Leaving a box, pressing Enter in an amount box and activating the
 * window all lead to regn(). The small confirmation window has no data of its own and works on the
 * data control of the budget window.
 */
#include "costing/simulation/budget.h"

#include "common/key_filters.h"
#include "common/look.h"
#include "costing/launcher.h"
#include "costing/simulation/kept_records.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::costing {

namespace {

// Serves both ways a save can fail: the error event of Data1 and the start of a new period in
// Command1_Click().
constexpr const char* kNotSaved =
    "Ändringar kan inte sparas. Kontrollera att Fältet Period inte är tomt. Kontrollera också att samma namn inte "
    "redan har använts. Kontrollera också att inte för många tecken har använts. Period kan ha 50 tecken, övriga 14. "
    "Bokstäver kan endast användas i period.";

constexpr KeptRecords kPeriods{
    .tooFew = "Minst 2 budget perioder måste finnas i datasystemet. Du kan inte ta bort de 2 sista budget perioderna. "
              "Om du vill ta bort denna period, lägg då till en ny först, och ta därefter bort denna.",
    .notStored = "Den nya perioden är inte sparad och kan inte tas bort. Gå till en sparad period med pilknapparna "
                 "först."};

constexpr const char* kDescription =
    "Totala kostnader är alla kostnader du har haft i perioden som i Produkt Kalkylen är täckt in under "
    "\"Produktionskostnad\". Dvs. material, emballage, arbete osv.\n"
    "Andra utgifter är alla utgifter som inte är täckt in i dessa poster. Till exempel hyra, ström, marknadsföring "
    "osv. Dessa måste täckas in av tb-procenten.\n"
    "Förväntat förtjänst är den reella förtjänsten du önskar att ha.\n"
    "Summa visar dig dina totala utgifter, allt inkluderad. Totalt är vad du behöver få in under denna perioden för "
    "att både täcka in utgifterna och uppnå önskad förtjänst.\n"
    "Tb i % är den procent som du behöver använda i Produkt Kalkylen för att nå ditt mål.\n"
    "Använd pilknapparna för att spara budget beräkningen.";

// An amount of a box, read in the regional format as it is stored; an
// empty box counts 0. Raises for a text that is no number.
rt::Currency amount(const forms::TextBox& box)
{
    if (box.text().empty())
        return {};
    return rt::ccur(box.text());
}

} // namespace

Form533::Form533(forms::Application& app) : Form(app, "Form533")
{
    setCaption("Budget");
    setClientSize(8520, 6000);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;

    messages::placeLabel(Label1, 240, 120, 3000, 495, "Budget");
    Label1.setFont(common::arial(20, true));
    Label1.setForeColor(common::kDarkRed);
    messages::placeLabel(Label8, 240, 720, 6000, 255,
                         "Se vilken tb i % du behöver för att täcka alla dina utgifter.");
    messages::placeLabel(Label9, 240, 975, 6000, 255, "(Används i Produkt Kalkylen).");
    Label9.setFontBold(true);

    common::placeButton(Command1, "Ny", 240, 1440, 1095, 375);
    common::placeButton(Command3, "Ta Bort", 1440, 1440, 1095, 375);
    common::placeButton(Command4, "Beskrivelse", 2640, 1440, 1095, 375);
    common::placeButton(Command2, "Tillbaka", 3840, 1440, 1095, 375);
    common::placeButton(Command5, "Uppgradera", 5040, 1440, 1095, 375);
    Command5.setVisible(false);

    struct Field {
        forms::TextBox* box;
        const char* caption;
        const char* field;
    };
    // The array follows the order on screen, which is also the tab order: Text6 is fourth, so k =
    // 3 puts it at 2040 + 420 * 3 = 3300. Label2 has seven elements, so another field needs that
    // size and the loop's bound changed too.
    const Field fields[] = {{&Text1, "Period:", "Period"},           {&Text2, "Totala kostnader:", "Cost"},
                            {&Text3, "Andra utgifter:", "Expenses"},   {&Text6, "Summa:", "Sum"},
                            {&Text4, "Förväntad förtjänst:", "Profit"}, {&Text7, "Totalt:", "Tot"},
                            {&Text5, "Du behöver använda - Tb %:", "profpr"}};
    for (int k = 0; k < 7; ++k) {
        const int top = 2040 + 420 * k;
        common::placeFieldCaption(Label2[k], 240, top, 2400, fields[k].caption);
        Label2[k].setAlignment(1);
        common::placeField(*fields[k].box, 2760, top, k == 0 ? 2055 : 1335);
        // Only the field name is fixed here; Data1 gets its file and table later, in Form_Load().
        fields[k].box->bind(Data1, fields[k].field);
        fields[k].box->setTabIndex(k);
        if (k > 0)
            fields[k].box->setAlignment(1);
    }
    Label2[6].setFontBold(true);
    Text5.setFontBold(true);
    Data1.move(240, 5130, 4575, 375);
    Data1.setCaption(" Bläddra / Spara");

    messages::placeLabel(Label10, 5160, 1980, 3120, 3360, kDescription);
    Label10.setWordWrap(true);
    Label10.setFontSize(7.5);
    Label10.setVisible(false);
    common::placeButton(Command6, "Stäng", 5160, 5400, 1095, 375);
    Command6.setVisible(false);

    // Enter moves on and recomputes; leaving a number box fills an empty
    // one with 0. Nothing else is filtered: the table refuses letters.
    Text1.KeyPress.set([this](int& key) {
        if (key == common::kEnterKey) {
            key = 0;
            Text2.setFocus();
        }
    });
    // Enter passes over Text6 and Text7, which hold results, and goes from Text4 back to the
    // period. Text5 has no successor: Enter there keeps the focus and lets regn() replace a typed
    // percent with the computed one.
    const std::pair<forms::TextBox*, forms::TextBox*> chain[] = {
        {&Text2, &Text3}, {&Text3, &Text4}, {&Text4, &Text1}, {&Text5, nullptr}};
    for (const auto& [box, next] : chain) {
        // The handler outlives this constructor, while `next` refers into the local array, so the
        // pointer is copied. The boxes it points to are members and live as long as the form.
        forms::TextBox* to = next;
        box->KeyPress.set([this, to](int& key) {
            if (key != common::kEnterKey)
                return;
            key = 0;
            if (to)
                to->setFocus();
            // Reads an empty box as 0, so the result is the same whether or not LostFocus has
            // already filled the box left behind.
            regn();
        });
    }
    for (forms::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) {
        // Text6 and Text7 are only filled when empty; a number typed there stays until the next
        // regn() overwrites it.
        const bool recomputes = box != &Text6 && box != &Text7;
        box->LostFocus.set([this, box, recomputes] {
            if (box->text().empty())
                box->setText("0");
            if (recomputes)
                regn();
        });
    }

    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { tryEach([this] { this->app().show<Form529>(); }); });
    Command4.Click.set([this] {
        Label10.setVisible(true);
        Command6.setVisible(true);
    });
    Command6.Click.set([this] {
        Label10.setVisible(false);
        Command6.setVisible(false);
    });
    Command2.Click.set([this] { unload(); });
    Data1.Error.set([this](int number, int&) {
        // reportSaveFailure() is asked first, and the general text appears only when it returns
        // false, so that a failure it has reported does not bring up a second message here.
        if (!messages::reportSaveFailure(this->app(), number))
            this->app().msgBox(kNotSaved);
    });
}

void Form533::Form_Load()
{
    tryEach([this] {
        Data1.setDatabaseName(app().form<Form510>().databasenavn);
        Data1.setRecordSource("budget");
    });
    centre();
}

// With costs 6000, other expenses 2000 and profit 2000, Summa becomes 8000, Totalt 10000 and the
// percent 100 * (10000 - 6000) / 10000 = 40, shown with one decimal. The two sums are shown as
// whole numbers, but the percent is worked out from the unrounded amounts. The result boxes are
// bound too, so they belong to the record just as the typed amounts do.
void Form533::regn()
{
    try {
        const rt::Currency cost = amount(Text2);
        const rt::Currency expenses = amount(Text3);
        const rt::Currency sum = cost + expenses;
        Text6.setText(rt::format(sum, "#####0"));
        // Text4 is read only after Summa has been set: a text there that is no number leaves the
        // new Summa beside the earlier Totalt and percent, while one in Text2 or Text3 leaves all
        // three results alone.
        const rt::Currency tot = sum + amount(Text4);
        Text7.setText(rt::format(tot, "#####0"));
        // Nothing to come in: no percent to need (what the box itself
        // makes of an empty Tb %).
        if (tot == rt::Currency{}) {
            Text5.setText("0");
            return;
        }
        // A total of zero has already returned above, so the divisor is never zero here; a
        // negative total is still worked out.
        const rt::Currency profpr = rt::Currency::fromInt(100) * (tot - cost) / tot;
        Text5.setText(rt::format(profpr, "#####.0"));
    } catch (const RuntimeError&) {
        // A box that holds no number: the figures after it stay as they were.
    }
}

// "Ny": the period on screen written, the periods read again and a new one
// begun; a period that cannot be written keeps the window on it.
void Form533::Command1_Click()
{
    beginNewRecord(app(), Data1, Text1, kNotSaved);
}

// ---------------------------------------------------------------- Form529

Form529::Form529(forms::Application& app) : Form(app, "Form529")
{
    setCaption("Ta Bort");
    setClientSize(4920, 1560);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    messages::placeLabel(Label1, 240, 180, 4440, 480, "Är du säker på att du vill ta bort denna budget period ?");
    Label1.setWordWrap(true);
    Label1.setAlignment(2);
    common::placeButton(Command1, "Ja", 1080, 960, 1095, 375);
    common::placeButton(Command2, "Nej", 2760, 960, 1095, 375);
    Command1.Click.set([this] {
        forms::Application& program = this->app();
        // The budget window is looked up at the moment of the answer, and if it is no longer
        // loaded nothing is deleted. The figures are worked out again only when deleteKeepingTwo()
        // returns true; this window closes after a refusal as well.
        if (program.isLoaded<Form533>()) {
            auto& budget = program.form<Form533>();
            if (deleteKeepingTwo(program, budget.Data1, kPeriods))
                budget.regn();
        }
        unload();
    });
    Command2.Click.set([this] { unload(); });
}

ZK_WINDOW(Form533);
ZK_WINDOW(Form529);

} // namespace zk::costing
