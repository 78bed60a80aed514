/*
 * Prints the open quote or hands it over to the e-mail window. Printing reaches into the loaded
 * quote editor and uses its own page routine for each copy, and the outcome passed back decides
 * whether the choice window closes. The e-mail path only opens and closes windows, so its order of
 * calls matters.
 */
#include "quotes/quote_print_choice.h"

#include "common/look.h"
#include "invoicing/print/print_page.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "invoicing/output/output_steps.h"
#include "quotes/quote_editor.h"
#include "quotes/quote_mail.h"

#include <exception>

namespace zk::quotes {

invoicing::PrintOutcome skrivUtTilbud(forms::Application& app)
{
    // Asking for the form loads it when it is not loaded, so without this check a freshly loaded
    // editor would be printed instead of the user's quote.
    if (!app.isLoaded<Form3005>())
        return invoicing::PrintOutcome::Failed;
    Form3005& editor = app.form<Form3005>();
    return invoicing::printEachCopy(app, [&editor] { return editor.TilbudArialSE(); });
}

Form3000::Form3000(forms::Application& app) : Form(app, "Form3000")
{
    messages::lookAsNotice(*this, "Skriv Ut Offert", 5610, 1290);
    setFont(common::arial(9));
    messages::placeLabel(Label1, 120, 120, 5412, 492, "Vill du skriva ut på vanlig skrivare eller skicka per email ?");
    Label1.setFont(common::arial(9));
    Label1.setForeColor(forms::kBlack);
    common::placeButton(Command1, "Vanlig", 600, 600, 1500, 420);
    common::placeButton(Command3, "Email", 3400, 600, 1500, 420);
    Command1.setTabIndex(0);
    Command3.setTabIndex(1);

    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { Command3_Click(); });
    // Moving over the choice hides the quote editor's help box.
    MouseMove.set([this](int, int, double, double) {
        forms::Application& program = this->app();
        if (program.isLoaded<Form3005>())
            program.form<Form3005>().help.hide();
    });
}

void Form3000::Form_Load() { centre(); }

void Form3000::Command1_Click()
{
    if (skrivUtTilbud(app()) == invoicing::PrintOutcome::Printed)
        unload();
}

void Form3000::Command3_Click()
{
    // The e-mail window opens first: if that raises, the closing steps are skipped and this choice
    // stays on screen.
    try {
        forms::Application& program = app();
        program.show<Form3008>();
        invoicing::closeWindows(program, {"Form88a", "Form83a", "Form85a", "Form88", "Form2002"});
        unload();
    } catch (const std::exception&) {
    }
}

ZK_WINDOW(Form3000);

} // namespace zk::quotes
