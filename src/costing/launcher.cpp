/*
 * Builds the module's start window and leads each button to the part it opens. The constructor
 * hands its controls to layOutLauncher, adds the help texts and wires the clicks: some go straight
 * to the module's vis functions, the others to handlers here that set up Form515 or Form513 or
 * close windows. Form_Load then centres the window and sets the two database names, which are
 * empty until it has run. A failure while Form515 or Form513 is set up is swallowed, and what the
 * earlier steps did stays.
 */
#include "costing/launcher.h"

#include "app/menu_actions.h"
#include "common/look.h"
#include "costing/module_windows.h"
#include "costing/product/cost_list.h"
#include "costing/product/currency_table.h"
#include "costing/product/product_calculation.h"
#include "costing/store.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

#include <exception>
#include <vector>

namespace zk::costing {

// The count is part of the type here and in the header. With fewer than 27 names the rest would be
// null pointers, from which Command6_Click cannot build its strings.
const std::array<const char*, 27> kAvslutaWindows = {
    "Form510",  "Form515",     "Form106",     "Form105",     "Form108",  "Form100",  "Form109",
    "Form6",    "Form5",       "Form8",       "Form10",      "Form72",   "FormMsgF53", "FormMsgF53a",
    "FormMsgF53b", "FormMsgF52", "Form1012",  "Form1007",    "Form1009", "Form1001", "Form1005",
    "Form1019", "Form1020",    "Form1022",    "Form2000",    "Form61",   "Form62"};

void layOutLauncher(forms::Form& w, const LauncherFace& face)
{
    w.setCaption(face.caption);
    w.setClientSize(9480, 6435);
    w.setFont(common::arial());
    w.setBackColor(common::kLightBlue);
    w.borderStyle = 3;
    w.maxButton = false;

    // The picture fills the client area from 0, 0, so a position in the picture equals the same
    // position in the window, and the controls below can be placed before they are put into it.
    face.picture.move(0, 0, 9480, 6435);
    face.picture.setBackColor(common::kLightBlue);
    face.picture.setPicture(common::backgroundPicture());
    face.picture.setTabStop(false);

    face.title.move(0, 0, 9465, 1215);
    face.title.setCaption(face.caption);
    face.title.setFont(face.titleFont);
    face.title.setForeColor(common::kDarkRed);
    face.title.setAlignment(2);
    face.title.setContainer(&face.picture);

    // Four columns 2280 apart in two rows: k = 5 gives column 1 of the second row, left 240 + 2280
    // = 2520, top 3240. The last column ends at 7080 + 2150 = 9230, inside the width of 9480.
    for (int k = 0; k < 8; ++k) {
        forms::CommandButton& b = *face.buttons[static_cast<std::size_t>(k)];
        common::placeButton(b, face.captions[static_cast<std::size_t>(k)], 240 + 2280 * (k % 4), k < 4 ? 1980 : 3240,
                            2150, 800);
        b.setFont(face.buttonFont);
        b.setContainer(&face.picture);
        b.setTabIndex(k);
    }
    common::placeButton(face.upgrade, face.upgradeCaption, face.upgradeLeft, face.upgradeTop, 2150, 400);
    face.upgrade.setContainer(&face.picture);
    face.upgrade.setVisible(false);

    face.version.move(7950, 6060, 1400, 270);
    face.version.setCaption(face.versionCaption);
    face.version.setForeColor(forms::rgb(0, 0, 255));
    face.version.setContainer(&face.picture);

    face.help.setContainer(&face.picture);
    face.help.setTabStop(false);
    face.help.setLocked(true);
}

Form510::Form510(forms::Application& app) : Form(app, "Form510")
{
    // buttons and captions pair by index, and the index also sets place and tab order, so both
    // lists must change together: the third of each, Command9 and "Simulering", lands at left
    // 4800, top 1980.
    layOutLauncher(*this, {.caption = "ZK Kalkylering",
                           .picture = Picture1,
                           .title = Label1,
                           .titleFont = common::arial(36, true),
                           .buttons = {&Command1, &Command8, &Command9, &Command2, &Command7, &Command3, &Command10,
                                       &Command6},
                           .captions = {"Kalkyl", "Produkt Kalkyl", "Simulering", "Produkt Lista", "Kostnads Lista",
                                        "Budget", "Arbets Kalkyl", "Avsluta"},
                           .buttonFont = common::arial(12, true),
                           .upgrade = Command11,
                           .upgradeCaption = "Uppgradering",
                           .upgradeLeft = 4110,
                           .upgradeTop = 4350,
                           .version = Label16,
                           .versionCaption = "Version 15",
                           .help = Text41});
    help.add({4120, 5450, 5300, 930},
             {{{&Command1},
               "Här skapar du större kalkyler, som driftskalkyler och kalkyler som består av flera under-kalkyler "
               "(Produktkalkyler)."},
              {{&Command8},
               "Här skapar du detaljerade kalkyler, som produktkalkyler eller kalkyler på ett jobb du ska göra."},
              {{&Command9},
               "Här simulerar du hur mycket mer du behöver sälja om du sänker priset, eller hur mycket mindre du kan "
               "sälja med ett högre pris."},
              {{&Command2}, "Här lägger du in produkter och andra saker som du vill använda i Kalkyler."},
              {{&Command7}, "Här lägger du in produkter och andra saker som du vill använda i Produktkalkyler."},
              {{&Command3}, "Här skapar du en enkel budget som visar vilket täckningsbidrag som du behöver använda."},
              {{&Command10}, "Här skapar du en enkel kalkyl på arbetskostnad."}});
    // The picture covers the whole window, so a mouse that leaves a button is usually over
    // Picture1 and not over the form itself; both are named.
    help.hideOver(*this);
    help.hideOver(Picture1);

    // app is the constructor's parameter here, held by reference, so the application must outlive
    // these handlers.
    Command1.Click.set([&app] { visKalkyl(app); });
    Command8.Click.set([this] { Command8_Click(); });
    Command9.Click.set([&app] { visSimulering(app); });
    Command2.Click.set([&app] { visProduktLista(app); });
    Command7.Click.set([this] { Command7_Click(); });
    Command3.Click.set([&app] { visBudget(app); });
    Command10.Click.set([&app] { visArbetsKalkyl(app); });
    Command6.Click.set([this] { Command6_Click(); });
    Command11.Click.set([this] { Command11_Click(); });
}

void Form510::faa_navn()
{
    databasenavn = kCalcDatabase;
    databasenavn2 = kCurrencyDatabase;
}

void Form510::Form_Load()
{
    centre();
    faa_navn();
}

// "Produkt Kalkyl": the product calculation on the first product
// calculation of its list, with the currency rows loaded; a step that fails
// ends it.
void Form510::Command8_Click()
{
    forms::Application& program = app();
    try {
        // Unlike visSimulering, this runs lesinn_form and selects the first calculation even when
        // Form515 was already open.
        auto& calculation = program.show<Form515>();
        calculation.lesinn_form();
        // Form541 is loaded, not shown.
        program.load<Form541>();
        // Index 0 exists only when the list has an entry.
        if (calculation.har_produkt)
            calculation.Produktbox.setListIndex(0);
        calculation.Text2.setFocus();
    } catch (const std::exception&) {
    }
}

// "Kostnads Lista": the cost list for keeping it.
void Form510::Command7_Click()
{
    forms::Application& program = app();
    try {
        auto& list = program.show<Form513>();
        // This is Form513's own Command7, not the button of that name in this window.
        list.Command7.setVisible(true);
        list.Add.setVisible(false);
        list.tilpassGrid();
    } catch (const std::exception&) {
    }
}

void Form510::Command6_Click()
{
    // Form510 stands first in the list, so this window is itself closed by the call; nothing after
    // it may use the members.
    app::closeWindows(app(), std::vector<std::string>(kAvslutaWindows.begin(), kAvslutaWindows.end()));
}

void Form510::Command11_Click()
{
    // Fetched before unload, so that the steps after it do not go through this window again. The
    // two windows are separate steps for tryEach, and both are dealt with before the takeover
    // opens.
    forms::Application& program = app();
    tryEach([this] { unload(); }, [&program] { program.unload<Form515>(); });
    visUppgradering(program);
}

ZK_WINDOW(Form510);

} // namespace zk::costing
