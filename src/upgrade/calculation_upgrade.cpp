#include "upgrade/calculation_upgrade.h"

#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "platform/data/data_control.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "upgrade/upgrade_flow.h"
#include "upgrade/upgrade_look.h"

namespace zk::upgrade {

namespace {

// What an older file must hold: the cost list, the currency table, the
// labour-cost table.
OlderFile calculationFile() { return {"calc.mdb", "c:\\Tavrino\\calc.mdb", {{"Kostndb", {"Kostnad"}}}}; }
OlderFile currencyFile() { return {"val.mdb", "c:\\Tavrino\\val.mdb", {{"Valuta", {}}}}; }

} // namespace

const OlderCalculationVersion& calculationVersion789()
{
    static const OlderCalculationVersion version{"7.89",
                                                 "c:\\dovozezo\\tessimar",
                                                 {calculationFile(), currencyFile(),
                                                  {"arbeid.mdb", "c:\\Tavrino\\arbeid.mdb", {{"arbe", {}}}}}};
    return version;
}

const OlderCalculationVersion& calculationVersion767()
{
    static const OlderCalculationVersion version{"7.67", "c:\\morvik\\tessimar", {calculationFile(), currencyFile()}};
    return version;
}

OlderFilesTakeover upgradeCalculationData(const OlderCalculationVersion& version)
{
    return takeOverOlderFiles(version.folder, version.files, "Uppgraderingen av kalkyler m.m.");
}

// ---------------------------------------------------------------- Form543

Form543::Form543(forms::Application& app) : Form(app, "Form543")
{
    messages::lookAsNotice(*this, "Uppgradering av er data", 9180, 2580);
    placeText(Label1, 240, 240, 8700, 675,
              "Detta ska endast göras om du har använt en tidigare version som du önskar att ta över data från. "
              "Om du inte har använt en tidigare version - Välj Tillbaka.");
    placeText(Label2, 240, 960, 8700, 315, "PS! Ta gärna Backup innan du uppgraderar.");
    placeText(Label3, 240, 1380, 8700, 315, "Välj den version som du vill uppgradera från.");
    placeButton(Command2, "Uppgradera från version 7.89", 240, 1920, 2820);
    placeButton(Command3, "Uppgradera från version 7.67", 3180, 1920, 2820);
    placeButton(Command1, "Tillbaka", 6120, 1920, 2820);
    Command1.setCancel(true);
    Command2.Click.set([this] {
        this->app().show<Form544b>();
        unload();
    });
    Command3.Click.set([this] {
        this->app().show<Form544c>();
        unload();
    });
    Command1.Click.set([this] { unload(); });
}

void Form543::Form_Load() { centre(); }

// ---------------------------------------------------------------- confirmations

CalculationUpgradeConfirmation::CalculationUpgradeConfirmation(forms::Application& app, std::string name,
                                                               const OlderCalculationVersion& version)
    : Form(app, std::move(name))
{
    const std::string number = version.number;
    messages::lookAsNotice(*this, "Uppgradera från Version " + number, 5655, 1500);
    placeText(Label1, 240, 240, 5175, 495, "Alla data ersätts nu med era data från Version " + number + ".");
    placeButton(Command1, "Fortsätt", 960, 900, 1575);
    placeButton(Command3, "Tillbaka", 3120, 900, 1575);
    // Esc does nothing here: neither button is the cancel button.
    Command1.Click.set([this] { continueUpgrade(*this, closedWindows(), [this] { showStart(); }); });
    Command3.Click.set([this] { unload(); });
}

const std::vector<std::string>& CalculationUpgradeConfirmation::closedWindows()
{
    static const std::vector<std::string> names = {"Form510", "Form502", "Form515", "Form530", "Form72",
                                                   "FormMsgF53"};
    return names;
}

void CalculationUpgradeConfirmation::Form_Load() { centre(); }

// ---------------------------------------------------------------- start windows

CalculationUpgradeStart::CalculationUpgradeStart(forms::Application& app, std::string name,
                                                 const OlderCalculationVersion& version, const char* backCaption)
    : Form(app, std::move(name)), version_(version)
{
    const std::string number = version.number;
    messages::lookAsNotice(*this, "Överföring av data från Version " + number, 6735, 2100);
    placeText(Label1, 240, 240, 6255, 315,
              "Tavrino kommer nu att överföra era kalkyler m.m. från Tessimar Version " + number + ".");
    placeText(Label2, 240, 600, 6255, 315, "Detta gör du endast en gång.");
    placeText(Label3, 240, 960, 6255, 315, "Välj Starta Överföring för att starta överföringen.");
    placeButton(Command3, "Starta Överföring", 1200, 1500, 2055);
    placeButton(Command2, backCaption, 3480, 1500, 2055);
    Command3.Click.set([this] { Command3_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
}

void CalculationUpgradeStart::Form_Load() { centre(); }

// "Starta Överföring": the version's files taken over, the launcher shown
// again, and the user told what was done.
void CalculationUpgradeStart::Command3_Click()
{
    forms::Application& program = app();
    const OlderCalculationVersion& version = version_;
    program.setMousePointer(forms::kPointerHourglass);
    const OlderFilesTakeover takeover = upgradeCalculationData(version);
    // Windows still open over the replaced files read them anew.
    if (takeover.result == OlderFilesTakeover::Result::Done)
        tryEach([&] { data::rereadAll(program); });
    tryEach([&] { program.show<costing::Form510>(); }, [this] { unload(); });
    program.setMousePointer(forms::kPointerDefault);
    tryEach([&] {
        reportOlderFiles(program, takeover, "Kalkyler m.m.", "Tessimar Version " + std::string(version.number),
                         version.folder, "kalkyler, valutor eller arbetskalkyler");
    });
}

void CalculationUpgradeStart::Command2_Click()
{
    forms::Application& program = app();
    unload();
    program.show<costing::Form510>();
}

ZK_WINDOW(Form543, forms::Reach::Registry);   // the launcher's button that opens it is hidden
ZK_WINDOW(Form544b);
ZK_WINDOW(Form544c);
ZK_WINDOW(Form545b);
ZK_WINDOW(Form545c);

} // namespace zk::upgrade

namespace zk::costing {

void visUppgradering(forms::Application& app) { app.show<upgrade::Form543>(); }

} // namespace zk::costing
