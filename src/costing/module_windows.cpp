#include "costing/module_windows.h"

namespace zk::costing {

void visSimulering(forms::Application&) {}
void visBudget(forms::Application&) {}
void visArbetsKalkyl(forms::Application&) {}
void visProduktSimulering(forms::Application&) {}
void visBudgetFranProduktKalkyl(forms::Application&) {}

} // namespace zk::costing
