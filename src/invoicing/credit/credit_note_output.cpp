/*
 * Holds the refusals shared by the print dialog and the e-mail window, the choice between those
 * two, and the print dialog itself. Form3d opens Form73 or Form88b and closes. Both then work on
 * the document open in Form5 in the same order: refuse, store with lagreForUtskrift, print. A
 * refusal that answers true has already shown its notice, so the caller has only to return.
 */
#include "invoicing/credit/credit_note_output.h"

#include "common/look.h"
#include "invoicing/credit/credit_note_mail.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::invoicing {

// ------------------------------------------------------------ refusals

bool refuseCreditNoteStatus(forms::Form& window)
{
    forms::Application& app = window.app();
    if (statusIn(app.form<Form5>().Text17.text(), kCreditNoteStatuses))
        return false;
    messages::showMsgF52(app, "Endast en Kreditfaktura Order kan skrivas ut som Kreditfaktura",
                         "Dvs. status måste vara KO (Kreditfaktura Order) och beloppet negativt. Vänligen korrigera "
                         "detta.");
    return true;
}

bool refusePositiveTotal(forms::Form& window, const std::string& caption)
{
    // The application is fetched before the window unloads, because the notice is shown after
    // that. Callers must not go on using the window once this returns true.
    forms::Application& app = window.app();
    // A total of -100 or exactly 0 passes; 0.01 is refused.
    if (totalInklMoms(app.form<Form5>()) <= rt::Currency{})
        return false;
    window.unload();
    messages::showMsgF52(app, caption,
                         "Totalsumman måste vara negativ på en Kreditfaktura. Vänligen korrigera detta genom att "
                         "sätta antal i minus.");
    return true;
}

void refuseCreditNoteCopy(forms::Application& app, const std::string& text)
{
    // Tests nothing itself: each caller compares the status first and passes its own text, since
    // the button the text points to is named differently in Form73 and Form88b.
    messages::showMsgF52(app, "Kopia kan endast skrivas ut av en Kreditfaktura", text);
}

// ------------------------------------------------------------ Form3d

Form3d::Form3d(forms::Application& app)
    : OutputChoice(app, "Form3d", "Skriv Ut - Kreditfaktura", "Kreditfakturan skrivs ut från")
{
    // Command1 and Command3 belong to OutputChoice; only their handlers are given here.
    choice(Command1, [this] { Command1_Click(); });
    choice(Command3, [this] { Command3_Click(); });
    hideEditorHelpOnMouseMove();
}

void Form3d::Command1_Click()
{
    app().show<Form73>();
    utenGiroFromGiro(app());
    unload();
}

void Form3d::Command3_Click()
{
    forms::Application& program = app();
    program.show<Form88b>();
    utenGiroFromGiro(program);
    // Form88b, just shown, must stay out of this list, or the window the user chose would close at
    // once.
    closeWindows(program, {"Form88a", "Form83a", "Form85a", "Form88", "Form2002", "Form3008"});
    unload();
}

// ------------------------------------------------------------ Form73

Form73::Form73(forms::Application& app) : Form(app, "Form73")
{
    messages::lookAsNotice(*this, "Skriv Ut Kreditfaktura", 7500, 1980);
    // The numbers do not follow the rows: Label2 and Command2 make the first row, Label1 and
    // Command1 the second. Each button starts 80 above its text to stand level with it.
    messages::placeLabel(Label2, 240, 300, 4200, 255, "Spara och Skriv Ut Kreditfaktura");
    common::placeButton(Command2, "Spara och Skriv Ut", 4800, 220, 2460, 420);
    messages::placeLabel(Label1, 240, 900, 4200, 255, "Skriv ut kopia av en Kreditfaktura");
    common::placeButton(Command1, "Skriv Ut Kopia", 4800, 820, 2460, 420);
    messages::placeLabel(Label3, 240, 1500, 4200, 255, "Gå tillbaka till kreditfakturan");
    common::placeButton(Command3, "Gå Tillbaka", 4800, 1420, 2460, 420);
    for (forms::Label* title : {&Label2, &Label1, &Label3})
        title->setFont(common::arial(9.75, true));
    Command3.setCancel(true);
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { unload(); });
}

void Form73::Form_Load() { centre(250); }

// "Spara och Skriv Ut": checked, saved with the customer, printed, saved.
void Form73::Command2_Click()
{
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    // Both tests leave the document unchanged and come before the store, so a refused credit note
    // is not saved by this button.
    if (refuseBlankName(*this) || refuseCreditNoteStatus(*this))
        return;
    try {
        if (refusePositiveTotal(*this, "Beloppet måste vara negativt på en Kreditfaktura"))
            return;
        lagreForUtskrift(*editor, SaveForm::Whole);
        printAndSave(*editor, "9");
        unload();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

// "Skriv Ut Kopia": a printed credit note once more.
void Form73::Command1_Click()
{
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    // An order credit note is turned away here and pointed to the other button, which makes the
    // full set of tests.
    if (editor->Text17.text() != status::CreditNotePrinted) {
        refuseCreditNoteCopy(app(), "Dvs. status måste vara KF (Kreditfaktura). Om status är KO (Kreditfaktura "
                                      "Order), välj Spara och Skriv Ut.");
        return;
    }
    try {
        // Hidden rather than unloaded while it stores and prints, since the catch below still
        // hands this window to utskriftFeilet.
        hide();
        lagreForUtskrift(*editor, SaveForm::Short);
        printAndSave(*editor, "9");
        unload();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

ZK_WINDOW(Form3d);
ZK_WINDOW(Form73);

} // namespace zk::invoicing
