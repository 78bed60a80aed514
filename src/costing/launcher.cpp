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

const std::array<const char*, 27> kAvslutaWindows = {
    "Form510",  "Form515",     "Form106",     "Form105",     "Form108",  "Form100",  "Form109",
    "Form6",    "Form5",       "Form8",       "Form10",      "Form72",   "FormMsgF53", "FormMsgF53a",
    "FormMsgF53b", "FormMsgF52", "Form1012",  "Form1007",    "Form1009", "Form1001", "Form1005",
    "Form1019", "Form1020",    "Form1022",    "Form2000",    "Form61",   "Form62"};

namespace {

constexpr int kButtonWidth = 2150;
constexpr int kButtonHeight = 800;

} // namespace

Form510::Form510(forms::Application& app) : Form(app, "Form510")
{
    setCaption("ZK Kalkylering");
    setClientSize(9480, 6435);
    setFont(common::arial());
    setBackColor(common::kLightBlue);
    borderStyle = 3;
    maxButton = false;

    Picture1.move(0, 0, 9480, 6435);
    Picture1.setBackColor(common::kLightBlue);
    Picture1.setPicture(common::backgroundPicture());
    Picture1.setTabStop(false);

    Label1.move(0, 0, 9465, 1215);
    Label1.setCaption("ZK Kalkylering");
    Label1.setFont(common::arial(36, true));
    Label1.setForeColor(common::kDarkRed);
    Label1.setAlignment(2);
    Label1.setContainer(&Picture1);

    struct Button {
        forms::CommandButton* button;
        const char* caption;
        int left;
        int top;
    };
    const Button buttons[] = {{&Command1, "Kalkyl", 240, 1980},         {&Command8, "Produkt Kalkyl", 2520, 1980},
                              {&Command9, "Simulering", 4800, 1980},    {&Command2, "Produkt Lista", 7080, 1980},
                              {&Command7, "Kostnads Lista", 240, 3240}, {&Command3, "Budget", 2520, 3240},
                              {&Command10, "Arbets Kalkyl", 4800, 3240}, {&Command6, "Avsluta", 7080, 3240}};
    int tab = 0;
    for (const Button& b : buttons) {
        common::placeButton(*b.button, b.caption, b.left, b.top, kButtonWidth, kButtonHeight);
        b.button->setFont(common::arial(12, true));
        b.button->setContainer(&Picture1);
        b.button->setTabIndex(tab++);
    }
    common::placeButton(Command11, "Uppgradering", 4110, 4350, 2150, 400);
    Command11.setContainer(&Picture1);
    Command11.setVisible(false);

    Label16.move(7950, 6060, 1400, 270);
    Label16.setCaption("Version 15");
    Label16.setForeColor(forms::rgb(0, 0, 255));
    Label16.setContainer(&Picture1);

    Text41.setContainer(&Picture1);
    Text41.setTabStop(false);
    Text41.setLocked(true);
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
    help.hideOver(*this);
    help.hideOver(Picture1);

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
        auto& calculation = program.show<Form515>();
        calculation.lesinn_form();
        program.load<Form541>();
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
        list.Command7.setVisible(true);
        list.Add.setVisible(false);
        list.tilpassGrid();
    } catch (const std::exception&) {
    }
}

void Form510::Command6_Click()
{
    app::closeWindows(app(), std::vector<std::string>(kAvslutaWindows.begin(), kAvslutaWindows.end()));
}

void Form510::Command11_Click()
{
    forms::Application& program = app();
    tryEach([this] { unload(); }, [&program] { program.unload<Form515>(); });
    visUppgradering(program);
}

ZK_WINDOW(Form510);

} // namespace zk::costing
