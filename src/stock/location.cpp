#include "stock/location.h"

#include "platform/forms/window_registry.h"
#include "stock/inventory_dialogs.h"
#include "stock/inventory_window.h"
#include "stock/transfer_windows.h"

namespace zk::stock {

Form4001::Form4001(forms::Application& app) : Form(app, "Form4001")
{
    setClientSize(1500, 600);
    Label1.move(120, 120, 1200, 255);
    Label1.setCaption("Label1");
}

int locationNumber(const std::string& valgtLager)
{
    for (int n = 1; n <= kLocationCount; ++n) {
        if (valgtLager == std::to_string(n))
            return n;
    }
    return 0;
}

std::string locationTable(int location) { return "Lager" + std::to_string(location); }

std::string chosenLocationText(forms::Application& app)
{
    // A closed holder is not loaded for the reading: it would give its
    // initial text, and a hidden holder nobody closes keeps the program
    // from ending.
    if (!app.isLoaded<Form4001>())
        return "Label1";
    return app.form<Form4001>().Label1.caption();
}

void openLocation(forms::Application& app, int location)
{
    Form4001& holder = app.form<Form4001>();
    const std::string before = holder.Label1.caption();
    holder.Label1.setCaption(std::to_string(location));
    if (app.isLoaded<Form4013>() && app.form<Form4013>().location() != location) {
        if (!closeInventory(app)) {
            // The typing kept in the open location: it stays on it.
            holder.Label1.setCaption(before);
            return;
        }
        closeQuestions(app);
    }
    if (app.isLoaded<Form4038>())
        app.form<Form4038>().bindTarget();
    if (app.isLoaded<Form4037>())
        app.form<Form4037>().bindTarget();
    app.show<Form4013>();
}


ZK_WINDOW(Form4001);

} // namespace zk::stock
