#include "costing/module_windows.h"

#include "costing/product/product_calculation.h"
#include "costing/simulation/budget.h"
#include "costing/simulation/labour_cost.h"
#include "costing/simulation/product_simulation.h"
#include "costing/simulation/simulation_window.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

// A simulation window already open is only shown: what it holds and has
// not stored yet stays.
void visSimulering(forms::Application& app)
{
    try {
        const bool open = app.isLoaded<Form530>();
        auto& simulation = app.show<Form530>();
        if (open)
            return;
        simulation.lesinn_form();
        simulation.skal_lagre = false;
        if (simulation.har_produkt)
            simulation.Produktbox.setListIndex(0);
    } catch (const std::exception&) {
    }
}

void visBudget(forms::Application& app)
{
    tryEach([&app] { app.show<Form533>(); });
}

void visArbetsKalkyl(forms::Application& app)
{
    tryEach([&app] { app.show<Form542>(); });
}

// The simulation of the calculation the product calculation shows: one
// of another calculation is stored and closed first; when it cannot be
// stored, the failure is told and it stays open, its caption naming its
// calculation.
void visProduktSimulering(forms::Application& app)
{
    if (app.isLoaded<Form531>() && app.form<Form531>().kalkyle() != app.form<Form515>().Produktbox.text() &&
        !app.form<Form531>().lagreOgStang()) {
        tryEach([&app] { app.show<Form531>(); });
        return;
    }
    tryEach([&app] { app.show<Form531>(); });
}

void lagreProduktSimulering(forms::Application& app)
{
    if (app.isLoaded<Form531>())
        app.form<Form531>().lagreOgStang();
}

void stangProduktSimulering(forms::Application& app, const std::string& kalkyle)
{
    if (app.isLoaded<Form531>() && app.form<Form531>().kalkyle() == kalkyle)
        app.unload<Form531>();
}

void visBudgetFranProduktKalkyl(forms::Application& app)
{
    tryEach([&app] {
        app.show<Form533>();
        app.form<Form533>().Command5.setVisible(false);
    });
}

} // namespace zk::costing
