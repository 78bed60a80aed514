// The windows of the calculation module that its launcher Form510 and the
// product calculation Form515 open but that other parts of the module
// build: the calculation sheet and its product list, the simulations, the
// budget, the labour cost and the takeover of older calculation data. Each
// is opened through one function here, which the part that builds the
// window fills in; until then the function opens nothing.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::costing {

// Form510 "Kalkyl": the calculation sheet Form502 shown, its list of
// calculations refilled, the first one opened when there is one.
void visKalkyl(forms::Application& app);
// Form510 "Produkt Lista": the product list Form503 shown with its
// "Tillbaka" and without its "Add", its grid fitted to its records.
void visProduktLista(forms::Application& app);
// Form510 "Simulering": the simulation Form530 shown, its list refilled,
// nothing to store yet, the first simulation opened when there is one.
void visSimulering(forms::Application& app);
// Form510 "Budget": the budget window Form533.
void visBudget(forms::Application& app);
// Form510 "Arbets Kalkyl": the labour-cost calculation Form542.
void visArbetsKalkyl(forms::Application& app);
// Form510 "Uppgradering": the choice of older calculation data to take
// over, Form543.
void visUppgradering(forms::Application& app);
// Form515 "Simulera": the simulation of the open product calculation,
// Form531, which reads it from Form515.
void visProduktSimulering(forms::Application& app);
// Before Form515 opens another product calculation: the simulation open
// (Form531) is stored under the calculation it was opened on, and closed.
// When it cannot be stored the user is told and it stays open on that
// calculation. Nothing happens while no simulation is open.
void lagreProduktSimulering(forms::Application& app);
// After Form515 deleted a product calculation with its simulation: the
// simulation open on that calculation is closed without storing.
void stangProduktSimulering(forms::Application& app, const std::string& kalkyle);
// Form515 "Budget": the budget window Form533 with its "Uppgradera"
// (Command5) hidden.
void visBudgetFranProduktKalkyl(forms::Application& app);

} // namespace zk::costing
