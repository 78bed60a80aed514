// The launcher's "Kalkyl" and "Produkt Lista".
#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "costing/sheet/calculation_sheet.h"
#include "costing/sheet/product_list.h"

#include <exception>

namespace zk::costing {

// The sheet shown, its list refilled and its first calculation opened (the
// one open before, if another, stored first); a step that fails ends it.
void visKalkyl(forms::Application& app)
{
    try {
        auto& sheet = app.show<Form502>();
        sheet.lesinn_form();
        if (sheet.har_produkt)
            sheet.Produktbox.setListIndex(0);
    } catch (const std::exception&) {
    }
}

void visProduktLista(forms::Application& app)
{
    try {
        auto& list = app.show<Form503>();
        list.Command7.setVisible(true);
        list.Command3.setVisible(false);
        list.tilpassGrid();
    } catch (const std::exception&) {
    }
}

} // namespace zk::costing
