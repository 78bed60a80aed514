#include "pricelist/product_deletion.h"

#include "common/look.h"
#include "common/register_minimum.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "pricelist/price_list.h"

#include <exception>

namespace zk::pricelist {

namespace {

const common::RegisterMinimum kProducts{
    "Vänligen lägg in fler Produkter / Tjänster",
    "Av tekniska orsaker måste det alltid vara minst 3 Produkter / Tjänster i registret. Vänligen lägg",
    "därför in fler Produkter / Tjänster innan du tar bort denna Produkt / Tjänst."};

} // namespace

FormMsgF59::FormMsgF59(forms::Application& app) : Form(app, "FormMsgF59")
{
    messages::lookAsNotice(*this, "Vill du Ta Bort ?", 5235, 1680);
    messages::placeLabel(Label7, 240, 240, 4755, 375, "Vill du ta bort Produkten / Tjänsten ?");
    Label7.setFont(common::arial(9.75, true));
    Label7.setAlignment(2);
    common::placeButton(Command2, "Ja", 840, 960, 1455, 420);
    common::placeButton(Command1, "Nej", 2880, 960, 1455, 420);
    Command1.setCancel(true);
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void FormMsgF59::Form_Load() { centre(250); }

void FormMsgF59::Command2_Click()
{
    // The question deletes the product current in the open price list; with
    // the list closed meanwhile there is none, and no list is loaded hidden
    // to delete its first product.
    if (!app().isLoaded<Form13>()) {
        unload();
        return;
    }
    // While a new product is being entered no product of the list is
    // current: the question deletes nothing and leaves the new product open.
    if (app().form<Form13>().Command1.visible()) {
        unload();
        return;
    }
    try {
        auto& list = app().form<Form13>();
        list.setPanelVisible(false);
        list.Command3.setVisible(false);
        list.Command1.setVisible(false);
        list.Command6.setVisible(false);
        auto& products = list.Data1.recordset();
        if (!kProducts.removeCurrent(app(), products)) {
            unload();
            return;
        }
        list.tilpassGrid();
    } catch (const std::exception&) {
        // What was done stays done; the question closes all the same.
    }
    unload();
}

ZK_WINDOW(FormMsgF59);

} // namespace zk::pricelist
