#include "upgrade/calculation_upgrade.h"

#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "platform/data/data_control.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

namespace zk::upgrade {

namespace {

// What an older file must hold: the cost list, the currency table, the
// labour-cost table; and the names its records are found by (the costs,
// the calculations, the products, the simulations, the budget periods, the
// labour-cost calculations), none of which the module keeps empty.
OlderFile calculationFile()
{
    return {"calc.mdb",
            "c:\\Tavrino\\calc.mdb",
            {{"Kostndb", {"Kostnad"}}},
            {{"Kostndb", "Kostnad"},
             {"Produkt", "Produkt"},
             {"Samenligne_produkt", "navn"},
             {"budget", "Period"},
             {"Samenligne_kalk", "Produkt"},
             {"kalk", "navn"},
             {"produktliste", "produkt"}}};
}
OlderFile currencyFile() { return {"val.mdb", "c:\\Tavrino\\val.mdb", {{"Valuta", {}}}}; }
OlderFile labourCostFile() { return {"arbeid.mdb", "c:\\Tavrino\\arbeid.mdb", {{"arbe", {}}}, {{"arbe", "Navn"}}}; }

} // namespace

const OlderCalculationVersion& calculationVersion789()
{
    static const OlderCalculationVersion version{"7.89",
                                                 "c:\\dovozezo\\tessimar",
                                                 {calculationFile(), currencyFile(), labourCostFile()}};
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

Form543::Form543(forms::Application& app)
    : UpgradeChooser(app, "Form543", "Uppgradering av er data", "Uppgradera från version 7.89",
                     "Uppgradera från version 7.67")
{
    Command1.setCancel(true);   // Esc is its Tillbaka
}

void Form543::showNewer() { app().show<Form544b>(); }
void Form543::showOlder() { app().show<Form544c>(); }

// ---------------------------------------------------------------- confirmations

CalculationUpgradeConfirmation::CalculationUpgradeConfirmation(forms::Application& app, std::string name,
                                                               const OlderCalculationVersion& version)
    : UpgradeConfirmation(app, std::move(name), "Uppgradera från Version " + std::string(version.number),
                          "Alla data ersätts nu med era data från Version " + std::string(version.number) + ".",
                          closedWindows())
{
}

const std::vector<std::string>& CalculationUpgradeConfirmation::closedWindows()
{
    static const std::vector<std::string> names = {"Form510", "Form502", "Form515", "Form530", "Form72",
                                                   "FormMsgF53"};
    return names;
}

// ---------------------------------------------------------------- start windows

CalculationUpgradeStart::CalculationUpgradeStart(forms::Application& app, std::string name,
                                                 const OlderCalculationVersion& version, const char* backCaption)
    : UpgradeStart(app, std::move(name), "Överföring av data från Version " + std::string(version.number),
                   "Tavrino kommer nu att överföra era kalkyler m.m. från Tessimar Version " +
                       std::string(version.number) + ".",
                   backCaption),
      version_(version)
{
}

// "Starta Överföring": the version's files taken over, the launcher shown
// again, and the user told what was done.
void CalculationUpgradeStart::start()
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

void CalculationUpgradeStart::back()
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
