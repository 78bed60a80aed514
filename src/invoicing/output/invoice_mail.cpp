/*
 * Sets up the e-mail window of an invoice and the stock question that prints from it. Form88 adds
 * the layout choice, the company's name and two print buttons to what DocumentMailWindow supplies.
 * A new invoice is checked and saved by Command2_Click, printed by the answer that Form12a
 * inherits, and stored and mailed by afterPrint. A copy asks no question and goes through the
 * inherited printAndMail instead. Both ways print from the one loaded Form5, and both hand the
 * message over last, after the print and the save that follows it.
 */
#include "invoicing/output/invoice_mail.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "settings/company_settings.h"

#include <exception>

namespace zk::invoicing {

using messages::placeLabel;

// ------------------------------------------------------------ Form88

Form88::Form88(forms::Application& app)
    : DocumentMailWindow(app, "Form88",
                         {"Skriv Ut Faktura och Skicka per email", 9480, &kInvoiceMail, "fakturan",
                          "För att skicka faktura per email", "1. Välj Spara och Skriv Ut eller Skriv ut Kopia.",
                          "4. Spara Pdf filen på valfri plats, t.ex. i Dokumenter.",
                          "*Av naturliga orsaker fungerar inte detta med webbaserad mail. Följ då steg 1-4 och gör "
                          "därefter 5-7 i er webmail."})
{
    placeLabel(Label23, kStepsLeft, kStepSevenTop, kStepWidth, kStepHeight,
               "7. Kontrollera att du är nöjd med texten och Skicka.");
    const std::pair<forms::Label*, const char*> hints[] = {
        {&Label21, "Ge Pdf filen ett namn, t.ex. Faktura 10001 och välj Spara."},
        {&Label19, "Om du använder Outlook så görs detta t.ex. genom att välja"},
        {&Label20, "Infoga och därefter Bifoga fil. Välj därefter Pdf filen, t.ex."},
        {&Label22, "Faktura 10001. Om den inte visas i listan så finner du"},
        {&Label17, "den där du sparade den, markerar den och väljer Infoga."},
    };
    // The naming hint is followed by a gap of 340 and the others by 240, so the five lines start
    // at 8000, 8340, 8580, 8820 and 9060, within the client height of 9480 given to the base
    // above.
    int top = 8000;
    for (const auto& [label, text] : hints) {
        placeLabel(*label, kStepsLeft, top, 11280, kStepHeight, text);
        top += label == &Label21 ? 340 : 240;
    }

    placeLabel(Label24, 6700, 120, 4800, 240, "Fakturan skrivs ut från:");
    Label24.setFont(common::arial(8.25, true));
    Text5.move(6700, 360, 4800, 315);

    placeLabel(Label14, 6600, 5100, 2000, 255, "Välj faktura layout");
    Label14.setFont(common::arial(9.75, true));
    Picture1.move(8700, 4800, 2800, 960);
    Picture1.setBackColor(forms::kButtonFace);
    // Each option goes into Picture1 before it is moved, so its place counts from the picture's
    // corner: the rows start at 30, 330 and 630, and the last ends at 930 inside the height of
    // 960.
    int y = 30;
    for (auto [option, caption] : {std::pair{&Option7, "Standard"}, {&Option6, "Bankgiro"}, {&Option5, "Plusgiro"}}) {
        option->setContainer(&Picture1);
        option->move(60, y, 2600, 300);
        option->setCaption(caption);
        y += 300;
    }
    // A starting value only, set without acting as a click, so that building the window does not
    // choose a layout for the user. Form3 selects the layout from the settings before it shows the
    // window.
    Option7.setValueSilently(true);

    // The rows stay clear of the step-7 line, which stays in the compact
    // arrangement where the labels move left.
    placeLabel(Label2, 6600, 6180, 2900, 255, "Spara och Skriv ut Faktura");
    common::placeButton(Command2, "Spara och Skriv Ut", 9600, 6120, 1900, 420);
    placeLabel(Label1, 6600, 6900, 2900, 255, "Skriv ut kopia av Fakturan");
    common::placeButton(Command1, "Skriv ut Kopia", 9600, 6840, 1900, 420);
    placeLabel(Label3, 6600, 7440, 2900, 255, "Gå tillbaka till fakturan");
    common::placeButton(Command3, "Gå Tillbaka", 9600, 7380, 1900, 420);
    placeLabel(Label4, 6600, 7860, 2900, 120, "");
    for (forms::Label* title : {&Label2, &Label1, &Label3})
        title->setFont(common::arial(9.75, true));

    // A click passes the layout on at once, without waiting for a print. The handlers write
    // this->app() because a plain app here would name the constructor's parameter, which they do
    // not capture.
    Option7.Click.set([this] { chooseInvoiceLayout(this->app(), InvoiceLayout::Standard); });
    Option6.Click.set([this] { chooseInvoiceLayout(this->app(), InvoiceLayout::Bankgiro); });
    Option5.Click.set([this] { chooseInvoiceLayout(this->app(), InvoiceLayout::Plusgiro); });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { Command1_Click(); });

    const common::HelpPlace place{6700, 760, 4800, 1100};
    const char* layoutHelp = "Välj om du vill använda Standard, Bankgiro eller Plusgiro layout som standard. Tänk på "
                             "att Standard layouten fungerar lika bra både för Pdf och vanligt papper.";
    for (forms::OptionButton* option : {&Option7, &Option6, &Option5})
        help.add(*option, place, layoutHelp);
}

void Form88::Form_Activate()
{
    // The base fills in the message first. A flag box that holds anything but "0", also an empty
    // one, counts as the user's own text here. The test runs on every activation, so a text taken
    // over while the window is open brings the compact arrangement the next time the window
    // becomes active.
    DocumentMailWindow::Form_Activate();
    if (settings::stepInstructionsHidden(app()) && Text4.text() != "0")
        arrangeCompactly();
}

// Help texts off and the user's own text stored: the steps are left out.
void Form88::arrangeCompactly()
{
    for (forms::Label* step : {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label16, &Label17, &Label11})
        step->setVisible(false);
    // Fixed places rather than shifts, so a second activation changes nothing more. Nothing in
    // this class moves the controls back while the window lives.
    for (forms::Label* label : {&Label14, &Label2, &Label4, &Label1, &Label3})
        label->setLeft(kCompactLabelLeft);
    for (forms::CommandButton* button : {&Command2, &Command1, &Command3})
        button->setLeft(kCompactButtonLeft);
}

// "Spara och Skriv Ut": checked and saved with the customer; the stock
// question prints and mails it.
void Form88::Command2_Click()
{
    // The editor can be gone while this window still stands; there is then nothing to print, and
    // the window closes.
    Form5* e = editor();
    if (!e) {
        unload();
        return;
    }
    if (refuseBlankName(*this))
        return;
    // The checks come before the save, so that a refused invoice is not stored. This refusal
    // leaves the window open, whereas the one for a negative total closes it.
    if (!statusIn(e->Text17.text(), kInvoiceStatuses)) {
        app().show<messages::FormMsgF54>();
        return;
    }
    try {
        // A total of exactly zero passes; -0.01 is refused. The sum is worked out inside the try,
        // so a failure there also ends in utskriftFeilet.
        if (totalInklMoms(*e) < rt::Currency{}) {
            unload();
            messages::showMsgF54(app(), "Beloppet måste vara positiv på en Faktura",
                                 "Totalsumman måste vara positiv på en Faktura. Vänligen korrigera detta genom att "
                                 "sätta antal i plus.",
                                 "Om du vill skriva ut med negativ totalsumma, välj Kreditfaktura.");
            return;
        }
        // The invoice is saved before the question appears, because the question prints straight
        // from the editor. This window must stay loaded: Form12a finds it through mailWindow and
        // closes it after the answer.
        lagreForUtskrift(*e, SaveForm::Whole);
        app().show<Form12a>();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

// "Skriv ut Kopia": a copy of an invoice, reminder or collection notice,
// printed and mailed at once.
void Form88::Command1_Click()
{
    Form5* e = editor();
    if (!e) {
        unload();
        return;
    }
    // Copied before the save, so that the caption set after it rests on the same status that was
    // checked here.
    const std::string documentStatus = e->Text17.text();
    if (!statusIn(documentStatus, kInvoiceCopyStatuses)) {
        refuseInvoiceCopy(app(), "Fakturakopia kan endast skrivas ut av en Faktura, Påminnelse eller Inkassovarsel");
        return;
    }
    try {
        lagreForUtskrift(*e, SaveForm::Short);
        // With any other status that passed the check, the label keeps the caption it has.
        if (documentStatus == status::Reminder || documentStatus == status::CollectionNotice)
            e->Label63.setCaption(documentStatus);
        // The same kind that Form12a gives as its documentKind, so a copy and a new invoice are
        // printed as one kind.
        printAndMail(*e, "1");
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

// ------------------------------------------------------------ Form12a

Form12a::Form12a(forms::Application& app)
    : MailStockQuestion(app, "Form12a", "Faktura - Lagerstyrning",
                        "Vill du minska lagret med det antal som är uppgett i fakturan?")
{
}

// Null when the e-mail window is no longer loaded; the answer then closes the question without
// printing.
DocumentMailWindow* Form12a::mailWindow() { return app().isLoaded<Form88>() ? &app().form<Form88>() : nullptr; }

// The printed invoice saved first: a save that fails is told, and then
// neither the mail nor the stock follows the print.
void Form12a::afterPrint(Form5& editor, DocumentMailWindow& window, bool reduce,
                         const pricelist::StateBeforePrint& before)
{
    // Handed on as a function, so that the pricelist helper runs the save at its own point instead
    // of finding it already done.
    const auto save = [&] { lagreForUtskrift(editor, SaveForm::Short); };
    // The text can promise an unopened mail because handOver is the last step and is skipped when
    // either helper returns false.
    const std::string unchanged = "Status och lager är oförändrade och mailen har inte öppnats.";
    // The invoice and the stock it reduces are stored together.
    if (reduce ? !pricelist::savePrintedAndReduceStock(editor, before, save, unchanged)
               : !pricelist::savePrinted(editor, before, save, unchanged))
        return;
    // Neither window is closed here: the calling answer unloads both once this returns, after a
    // refused save as well.
    window.mail.handOver();
}

ZK_WINDOW(Form88);
ZK_WINDOW(Form12a);

} // namespace zk::invoicing
