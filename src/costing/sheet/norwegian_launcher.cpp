/*
 * Lays out the Norwegian start window and wires its buttons. The seven module buttons share one
 * action, showing the launcher Form510, so this window opens no calculation window itself. The
 * list of other windows serves two ways out: "Avslutt" closes the whole list together with the
 * launchers and the product calculation, while Form_Unload leaves out Form109 and the window
 * itself. The two database paths are filled in when the window loads.
 */
#include "costing/sheet/norwegian_launcher.h"

#include "app/menu_actions.h"
#include "backup/support_window.h"
#include "common/look.h"
#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "costing/product/product_calculation.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

#include <vector>

namespace zk::costing {

namespace {

// The windows "Avslutt" closes after the two launchers and the product
// calculation, in this order; closing the window closes them too, all but
// the time registration's main window Form109.
const char* const kOtherWindows[] = {"Form106",     "Form105",     "Form108",  "Form100",  "Form109",  "Form6",
                                     "Form5",       "Form8",       "Form10",   "Form72",   "FormMsgF53",
                                     "FormMsgF53a", "FormMsgF53b", "FormMsgF52", "Form1012", "Form1007",
                                     "Form1009",    "Form1001",    "Form1005", "Form1019", "Form1020",
                                     "Form1022",    "Form2000",    "Form61",   "Form62"};

} // namespace

Form510a::Form510a(forms::Application& app) : Form(app, "Form510a")
{
    forms::Font title = common::arial(48, true);
    title.italic = true;
    layOutLauncher(*this, {.caption = "ZK Kalkulering",
                           .picture = Picture1,
                           .title = Label1,
                           .titleFont = title,
                           .buttons = {&Command1, &Command8, &Command9, &Command2, &Command7, &Command3, &Command10,
                                       &Command6},
                           .captions = {"Kalkyle", "Produkt Kalkyle", "Simulering", "Produkt Liste", "Kostnads Liste",
                                        "Budsjett", "Arbeidskalkyle", "Avslutt"},
                           .buttonFont = common::arial(11.25),
                           .upgrade = Command11,
                           .upgradeCaption = "Oppgradering",
                           .upgradeLeft = 7320,
                           .upgradeTop = 4890,
                           .version = Label16,
                           .versionCaption = "Versjon 15",
                           .help = Text41});
    // "Support" is not among the buttons handed to layOutLauncher, so its place, container and tab
    // index are set here. It has the upgrade button's left edge, 7320, and sits 630 lower (5520
    // against 4890).
    common::placeButton(Command21, "Support", 7320, 5520, 1215, 375);
    Command21.setContainer(&Picture1);
    Command21.setTabIndex(8);
    // Set after layOutLauncher, which is given the same box as its help, so that 9.75 is the size
    // that stays.
    Text41.setFont(common::arial(9.75));
    help.add({240, 4500, 5300, 930},
             {{{&Command1},
               "Her lager du større kalkyler, slik som driftskalkyler og kalkyler som består av flere under-kalkyler "
               "(Produktkalkyler)."},
              {{&Command8},
               "Her lager du detaljerte kalkyler, slik som produktkalkyler eller kalkyler på en jobb du skal gjøre."},
              {{&Command9},
               "Her simulerer du hvor mye mer du trenger å selge hvis du senker prisen, eller hvor mye mindre du kan "
               "selge med en høyere pris."},
              {{&Command2}, "Her legger du inn produkter og andre ting som du ønsker å bruke i Kalkyler."},
              {{&Command7}, "Her legger du inn produkter og andre ting som du ønsker å bruke i Produktkalkyler."},
              {{&Command3}, "Her lager du en enkel budsjett som viser hvilket dekningsbidrag som du trenger å bruke."},
              {{&Command10}, "Her lager du en enkel kalkyle på arbeidskostnad."}});
    // Both surfaces are registered, since a pointer over the picture is not over the window
    // itself.
    help.hideOver(*this);
    help.hideOver(Picture1);

    for (forms::CommandButton* b : {&Command1, &Command8, &Command9, &Command2, &Command7, &Command3, &Command10})
        b->Click.set([this] { tryEach([this] { this->app().show<Form510>(); }); });
    // The constructor's parameter app hides the member function app(), hence this->app() in the
    // handlers; app::closeWindows still finds the namespace, because a name before :: is never
    // taken for a variable. The list is 28 names long, the three put first and the 25 of
    // kOtherWindows, and here Form109 is among them.
    Command6.Click.set([this] {
        std::vector<std::string> names{"Form510", "Form515", "Form510a"};
        names.insert(names.end(), std::begin(kOtherWindows), std::end(kOtherWindows));
        app::closeWindows(this->app(), names);
    });
    Command11.Click.set([this] {
        forms::Application& program = this->app();
        tryEach([&program] { program.unload<Form510>(); }, [&program] { program.unload<Form515>(); });
        visUppgradering(program);
    });
    Command21.Click.set([this] { tryEach([this] { this->app().show<backup::FormMsgF10>(); }); });
}

// Each doubled backslash is one in the stored path. The product list does not use these paths: it
// takes its database name from Form510.
void Form510a::faa_navn()
{
    databasenavn = "c:\\ZKKalk\\calc.mdb";
    databasenavn2 = "c:\\ZKKalk\\val.mdb";
}

void Form510a::Form_Load()
{
    centre();
    faa_navn();
}

void Form510a::Form_Unload()
{
    // Form510a is not named, as it is already closing. The comparison goes through std::string
    // because two const char* would be compared by address, not by text.
    std::vector<std::string> names{"Form510", "Form515"};
    for (const char* name : kOtherWindows)
        if (std::string(name) != "Form109")
            names.push_back(name);
    app::closeWindows(app(), names);
}

ZK_WINDOW(Form510a, forms::Reach::Registry);

} // namespace zk::costing
