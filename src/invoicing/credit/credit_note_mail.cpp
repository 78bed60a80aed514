/*
 * Lays out the e-mail window for a credit note and runs its two print buttons. Each button fetches
 * the editor, tests the open document, stores it with lagreForUtskrift and passes it to
 * printAndMail; the storing must come first. Neither handler unloads the window after
 * printAndMail, unlike those of Form73.
 */
#include "invoicing/credit/credit_note_mail.h"

#include "common/look.h"
#include "invoicing/credit/credit_note_output.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::invoicing {

// The texts reach the base window by position alone, so two of them swapped would still compile
// and show in the wrong places.
Form88b::Form88b(forms::Application& app)
    : DocumentMailWindow(app, "Form88b",
                         {"Skriv Ut Kreditfaktura och Skicka per email", 7560, &kCreditNoteMail, "kreditfakturan",
                          "För att skicka Kreditfaktura per email",
                          "1. Välj Spara och Skriv ut Kreditfaktura eller Skriv ut Kopia.",
                          "4. Spara Pdf filen på valfri plats.",
                          "*Av naturliga orsaker fungerar detta inte med webbaserad mail. Följ då steg 1-4 och gör "
                          "därefter 5-7 i er webmail."})
{
    messages::placeLabel(Label17, kStepsLeft, kStepSevenTop, kStepWidth, kStepHeight,
                         "7. Kontrollera att du är nöjd med texten och Skicka.");
    common::placeButton(Command1, "Spara och Skriv ut Kreditfaktura", 8100, 5100, 3360, 420);
    common::placeButton(Command2, "Skriv ut Kopia", 8100, 5700, 3360, 420);
    // Command3 is not declared in Form88b but comes from the base window; it is only placed here,
    // and no Click is set for it.
    common::placeButton(Command3, "Gå Tillbaka", 8100, 6300, 3360, 420);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
}

// "Spara och Skriv ut Kreditfaktura"
void Form88b::Command1_Click()
{
    Form5* e = editor();
    if (!e) {
        unload();
        return;
    }
    // The tests stop at the first refusal, so one press gives one notice. The total is tested
    // inside the try, so an error raised while it is worked out ends in utskriftFeilet too.
    if (refuseBlankName(*this) || refuseCreditNoteStatus(*this))
        return;
    try {
        if (refusePositiveTotal(*this, "Beloppet måsta vara negativt på en Kreditfaktura"))
            return;
        lagreForUtskrift(*e, SaveForm::Whole);
        printAndMail(*e, "9");
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

// "Skriv ut Kopia": a printed credit note once more.
void Form88b::Command2_Click()
{
    Form5* e = editor();
    if (!e) {
        unload();
        return;
    }
    // Only CreditNotePrinted passes, so the name and total are not tested again, and the document
    // is stored with SaveForm::Short instead of Whole.
    if (e->Text17.text() != status::CreditNotePrinted) {
        refuseCreditNoteCopy(app(), "Dvs. status måste vare KF (Kreditfaktura). Om status är KO (Kreditfaktura "
                                    "Order), välj Spara och Skriv Ut Kreditfaktura.");
        return;
    }
    try {
        lagreForUtskrift(*e, SaveForm::Short);
        printAndMail(*e, "9");
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

ZK_WINDOW(Form88b);

} // namespace zk::invoicing
