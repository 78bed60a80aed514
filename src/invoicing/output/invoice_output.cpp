/*
 * Leads an invoice from the choice between paper and e-mail to the print. Form3 opens either the
 * print dialog Form80 or the e-mail window Form88, selects the layout held by the settings, fills
 * in the company's name and closes itself. Form80 then checks and saves the invoice in the loaded
 * Form5 and passes it to the stock question Form12, or prints a copy directly. Failures in the
 * saving and printing steps of Form80 meet in utskriftFeilet.
 */
#include "invoicing/output/invoice_output.h"

#include "common/look.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/invoice_mail.h"
#include "invoicing/output/output_steps.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "pricelist/stock_questions.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

using messages::placeLabel;

namespace {

// Selects the layout option the settings hold; an option not yet selected
// acts as the user's click on it.
void presetLayout(forms::Application& app, forms::OptionButton& standard, forms::OptionButton& bankgiro,
                  forms::OptionButton& plusgiro)
{
    // There is no default case: a value outside the three leaves the selection as it stands.
    switch (presetInvoiceLayout(app)) {
    case InvoiceLayout::Standard: standard.setValue(true); break;
    case InvoiceLayout::Bankgiro: bankgiro.setValue(true); break;
    case InvoiceLayout::Plusgiro: plusgiro.setValue(true); break;
    }
}

} // namespace

// ------------------------------------------------------------ Form3

Form3::Form3(forms::Application& app) : OutputChoice(app, "Form3", " Skriv Ut - Faktura", {})
{
    choice(Command1, [this] { Command1_Click(); });
    choice(Command3, [this] { Command3_Click(); });
    hideEditorHelpOnMouseMove();
}

void Form3::Command1_Click()
{
    // Taken before the window closes, so that the steps work on the application and not on this
    // window. The unload comes last, and nothing touches the window after it.
    forms::Application& program = app();
    auto& dialog = program.show<Form80>();
    presetLayout(program, dialog.Option7, dialog.Option6, dialog.Option5);
    dialog.Text1.setText(program.form<settings::Form6>().Text14.text());
    unload();
}

void Form3::Command3_Click()
{
    forms::Application& program = app();
    // Fetched without being shown, so that the layout is already selected when showForm brings the
    // window up.
    auto& mail = program.form<Form88>();
    presetLayout(program, mail.Option7, mail.Option6, mail.Option5);
    program.showForm(mail);
    mail.Text5.setText(program.form<settings::Form6>().Text14.text());
    // These windows are closed by name, so that they do not stay open beside the e-mail window
    // just shown.
    closeWindows(program, {"Form88a", "Form88b", "Form83a", "Form85a", "Form2000", "Form3000"});
    unload();
}

// ------------------------------------------------------------ Form80

Form80::Form80(forms::Application& app) : Form(app, "Form80")
{
    messages::lookAsNotice(*this, "Skriv Ut Faktura på vanlig skrivare", 7500, 4080);

    placeLabel(Label14, 240, 240, 3000, 255, "Välj faktura layout");
    Label14.setFont(common::arial(9.75, true));
    Picture1.move(240, 540, 4200, 375);
    Picture1.setBackColor(forms::kButtonFace);
    // Three options of 1400 each start at 0, 1400 and 2800 and fill the width of 4200 exactly; a
    // wider option or a fourth one needs a wider Picture1.
    int x = 0;
    for (auto [option, caption] : {std::pair{&Option7, "Standard"}, {&Option6, "Bankgiro"}, {&Option5, "Plusgiro"}}) {
        option->setContainer(&Picture1);
        option->move(x, 0, 1400, 375);
        option->setCaption(caption);
        x += 1400;
    }
    placeLabel(Label5, 240, 1080, 3120, 255, "Skriv ut som Kontantfaktura ?");
    Picture2.move(3480, 1020, 1920, 375);
    Picture2.setBackColor(forms::kButtonFace);
    // "Ja" and "Nej" have a picture of their own, which keeps them a group apart: choosing one of
    // them does not clear the chosen layout.
    Option1.setContainer(&Picture2);
    Option1.move(0, 0, 900, 375);
    Option1.setCaption("Ja");
    Option2.setContainer(&Picture2);
    Option2.move(960, 0, 900, 375);
    Option2.setCaption("Nej");
    // One option in each group is selected from the start, without acting as a click, so that
    // neither question stands unanswered when a print button is pressed.
    Option7.setValueSilently(true);
    Option2.setValueSilently(true);
    placeLabel(Label15, 240, 1620, 2400, 255, "Fakturan skrivs ut från");
    Text1.move(2760, 1575, 4500, 315);

    placeLabel(Label2, 240, 2280, 4200, 255, "Spara och Skriv Ut fakturan");
    common::placeButton(Command2, "Spara och Skriv Ut", 4800, 2200, 2460, 420);
    placeLabel(Label1, 240, 2880, 4200, 255, "Skriv ut kopia av fakturan");
    common::placeButton(Command1, "Skriv ut Kopia", 4800, 2800, 2460, 420);
    placeLabel(Label3, 240, 3480, 4200, 255, "Gå tillbaka till fakturan");
    common::placeButton(Command3, "Gå Tillbaka", 4800, 3400, 2460, 420);
    for (forms::Label* title : {&Label2, &Label1, &Label3})
        title->setFont(common::arial(9.75, true));
    Command3.setCancel(true);

    // Only the layout options have click handlers, since a layout is passed on at once. The cash
    // answer is read from Option1 at the moment of printing and is lost with the dialog.
    Option7.Click.set([this] { chooseInvoiceLayout(this->app(), InvoiceLayout::Standard); });
    Option6.Click.set([this] { chooseInvoiceLayout(this->app(), InvoiceLayout::Bankgiro); });
    Option5.Click.set([this] { chooseInvoiceLayout(this->app(), InvoiceLayout::Plusgiro); });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { unload(); });

    const common::HelpPlace place{1000, 2500, 4000, 1100};
    const char* layoutHelp = "Välj om du vill använda Standard, Bankgiro eller Plusgiro layout. Tänk på att Standard "
                             "layouten fungerar lika bra både för Pdf och vanligt papper.";
    for (forms::Control* control : std::initializer_list<forms::Control*>{&Label14, &Option7, &Option6, &Option5})
        help.add(*control, place, layoutHelp);
    help.hideOver(*this);
}

void Form80::Form_Load() { centre(250); }

// "Spara och Skriv Ut": checked, saved with the customer, then printed by
// the stock question.
void Form80::Command2_Click()
{
    forms::Application& program = app();
    // Without a loaded editor the pointer is null and nothing is checked or saved.
    Form5* loaded = editorOrClose(*this);
    if (!loaded)
        return;
    Form5& editor = *loaded;
    if (refuseBlankName(*this))
        return;
    // A refused status leaves the dialog open and the invoice unsaved.
    if (!statusIn(editor.Text17.text(), kInvoiceStatuses)) {
        program.show<messages::FormMsgF54>();
        return;
    }
    try {
        // Only a total below zero is refused; zero passes. The dialog closes before the message
        // appears, which is why the message is shown through program, fetched at the start.
        if (totalInklMoms(editor) < rt::Currency{}) {
            unload();
            messages::showMsgF54(program, "Beloppet måste vara positivt på en Faktura",
                                 "Totalsumman måste vara positiv på en Faktura. Vänligen korrigera detta genom att "
                                 "sätta antal i plus.",
                                 "Om du vill skriva ut med negativ totalsumma, välj Kreditfaktura.");
            return;
        }
        lagreForUtskrift(editor, SaveForm::Whole);
        // Form12 must know whether this is a cash invoice before it is shown, as it does the
        // printing. Option1 is read while this dialog is still loaded, and the dialog closes only
        // when the question is up, so a failure on the way still finds it for utskriftFeilet.
        auto& question = program.form<pricelist::Form12>();
        question.setCashInvoice(Option1.value());
        program.showForm(question);
        unload();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

// "Skriv ut Kopia": a copy of an invoice, reminder or collection notice.
void Form80::Command1_Click()
{
    forms::Application& program = app();
    Form5* loaded = editorOrClose(*this);
    if (!loaded)
        return;
    Form5& editor = *loaded;
    // Kept from before the save, so that the caption below follows the status that was checked.
    const std::string documentStatus = editor.Text17.text();
    if (!statusIn(documentStatus, kInvoiceCopyStatuses)) {
        refuseInvoiceCopy(program, "Fakturakopia kan endast skrivas ut av en Faktura, Påminnelse eller Inkassovarsel.");
        return;
    }
    try {
        lagreForUtskrift(editor, SaveForm::Short);
        if (documentStatus == status::Reminder || documentStatus == status::CollectionNotice)
            editor.Label63.setCaption(documentStatus);
        // Hidden, not unloaded, while the print runs: Option1 is still read in the next statement,
        // and utskriftFeilet still needs the window after a failure.
        hide();
        // "4" prints the copy as a cash invoice, "1" as an ordinary one. The outcome is not looked
        // at here, so a cancelled print closes the dialog too, unlike Form88, which is shown
        // again.
        printAndSave(editor, Option1.value() ? "4" : "1");
        unload();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

// The result is the address of a window that has just been shown, so it is not null; the caller
// does not own it.
forms::Form* visUtskriftsval(forms::Application& app) { return &app.show<Form3>(); }

ZK_WINDOW(Form3);
ZK_WINDOW(Form80);

} // namespace zk::invoicing
