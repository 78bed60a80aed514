/*
 * Takes an order confirmation from the choice of paper or e-mail to the finished output. Both
 * roads write the giro mark into the editor's Label59 and then open a stock question, directly for
 * paper and by way of the mail window for e-mail. The printing is left to the questions; what this
 * code adds to the mailed one is the step after the print, where the mail goes out before the
 * stock is touched.
 */
#include "invoicing/output/order_confirmation.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::invoicing {

// ------------------------------------------------------------ Form3a

Form3a::Form3a(forms::Application& app)
    : OutputChoice(app, "Form3a", "Skriv Ut - Orderbekräftelse", "Orderbekräftelsen skrivs ut från")
{
    choice(Command1, [this] { Command1_Click(); });
    choice(Command3, [this] { Command3_Click(); });
}

// The mark is set before the question opens, so that it is in place when the answer prints. An
// exception is swallowed, and the choice closes either way.
void Form3a::Command1_Click()
{
    try {
        app().form<Form5>().Label59.setCaption("");
        app().show<pricelist::Form43>();
    } catch (const std::exception&) {
    }
    unload();
}

void Form3a::Command3_Click()
{
    forms::Application& program = app();
    program.form<Form5>().Label59.setCaption("Nei");
    program.show<Form88a>();
    // These windows give way only once Form88a is shown; Form88a itself must stay out of the list.
    closeWindows(program, {"Form88", "Form88b", "Form83a", "Form85a", "Form2002", "Form3008"});
    unload();
}

// ------------------------------------------------------------ Form88a

Form88a::Form88a(forms::Application& app)
    : DocumentMailWindow(app, "Form88a",
                         {"Skriv ut Orderbekräftelse och Skicka per email", 7560, &kOrderConfirmationMail, "ordern",
                          "För att skicka Orderbekräftelse per email", "1. Välj Skriv ut Orderbekräftelse.",
                          "4. Spara Pdf filen på valfri plats.",
                          "*Av naturliga orsaker fungerar detta inte med webbaserad mail. Följ då steg 1-4 och gör "
                          "därefter 5-7 i er webmail."})
{
    // Top 6540 plus height 240 ends at 6780, inside the client height of 7560 given above.
    messages::placeLabel(Label17, kStepsLeft, kStepSevenTop, kStepWidth, kStepHeight,
                         "7. Kontrollera att ni är nöjd med texten och Skicka.");
    common::placeButton(Command1, "Skriv ut Orderbekräftelse", 8100, 5400, 3360, 420);
    common::placeButton(Command3, "Gå Tillbaka", 8100, 6000, 3360, 420);
    Command1.Click.set([this] { Command1_Click(); });
}

// "Skriv ut Orderbekräftelse": printed without the giro form after the
// stock question, which also mails it.
void Form88a::Command1_Click()
{
    try {
        app().form<Form5>().Label59.setCaption("Nei");
        app().show<Form43a>();
    } catch (const std::exception&) {
        // Only a failure closes the window here: after success it must stay loaded, since Form43a
        // finds it through mailWindow().
        unload();
    }
}

// ------------------------------------------------------------ Form43a

Form43a::Form43a(forms::Application& app)
    : MailStockQuestion(app, "Form43a", "Orderbekräftelse - Lagerstyrning",
                        "Vill du minska lagret med det antal som är uppgett i fakturan ?")
{
}

DocumentMailWindow* Form43a::mailWindow() { return app().isLoaded<Form88a>() ? &app().form<Form88a>() : nullptr; }

// If handOver raises, the stock is left as it was. The flag is named reduce here so that it does
// not hide the inherited method reduceStock.
void Form43a::afterPrint(Form5&, DocumentMailWindow& window, bool reduce, const pricelist::StateBeforePrint&)
{
    window.mail.handOver();
    if (reduce)
        reduceStock();
}

ZK_WINDOW(Form3a);
ZK_WINDOW(Form88a);
ZK_WINDOW(Form43a);

} // namespace zk::invoicing
