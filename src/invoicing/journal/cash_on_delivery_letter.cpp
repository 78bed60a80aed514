#include "invoicing/journal/cash_on_delivery_letter.h"

#include "invoicing/editor/editor_commands.h"
#include "invoicing/output/output_steps.h"
#include "invoicing/print/cash_on_delivery.h"
#include "invoicing/print/print_page.h"
#include "platform/forms/window_registry.h"
#include "pricelist/stock_questions.h"

#include <exception>

namespace zk::invoicing {

Form24::Form24(forms::Application& app) : Form(app, "Form24")
{
    setCaption("Brevoppkrav");
    setClientSize(5100, 1560);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Label1.move(240, 330, 1000, 255);
    Label1.setCaption("Referanse:");
    Text1.move(1300, 300, 3560, 315);
    Text1.setTabIndex(0);
    Command4.move(240, 900, 1440, 420);
    Command4.setCaption("Oppkrav");
    Command4.setTabIndex(1);
    Command4.Click.set([this] { Command4_Click(); });
    Command5.move(1830, 900, 1440, 420);
    Command5.setCaption("Faktura");
    Command5.setTabIndex(2);
    Command5.Click.set([this] { Command5_Click(); });
    Command2.move(3420, 900, 1440, 420);
    Command2.setCaption("Tilbake");
    Command2.setCancel(true);
    Command2.setTabIndex(3);
    Command2.Click.set([this] { unload(); });
}

void Form24::Form_Load() { centre(0); }

// One letter per copy chosen; the document is neither changed nor stored.
void Form24::Command4_Click()
{
    // The letter is of the editor's open document; with the editor closed
    // there is none, and no editor is loaded hidden to print one.
    if (!loadedEditor(app())) {
        unload();
        return;
    }
    try {
        printCopies(app(), OppkravLA(Text1.text()));
    } catch (const std::exception&) {
        // Told by the print where it was not cancelled; the window stays.
    }
}

void Form24::Command5_Click()
{
    forms::Application& program = app();
    program.show<pricelist::Form26>();
    unload();
}

forms::Form* visBrevoppkrav(forms::Application& app) { return &app.show<Form24>(); }

ZK_WINDOW(Form24);

} // namespace zk::invoicing
