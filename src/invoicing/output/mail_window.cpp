/*
 * Holds what the e-mail windows share: the message boxes, the numbered steps, the help texts and
 * the two ways to print and mail. A window refills its message from the loaded Form5 whenever it
 * becomes active. printAndMail prints and mails in one go, while MailStockQuestion prints after a
 * stock answer and leaves the saving and mailing to afterPrint of the derived question. Both hide
 * the window, set the document kind in the editor, suggest a PDF name and only then call Fakt; the
 * order matters.
 */
#include "invoicing/output/mail_window.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/system/errors.h"
#include "pricelist/stock_receipt.h"

#include <exception>

namespace zk::invoicing {

using messages::placeLabel;

namespace {

constexpr common::HelpPlace kHelpPlace{6700, 760, 4800, 1100};
constexpr int kFieldLeft = 240;
constexpr int kFieldWidth = 6200;

} // namespace

// The design is read only during construction and may be a temporary, as the one from Form88 is.
// The MailKind it points to is kept by reference in mail and must outlive the window. Among the
// boxes, Text4 is the flag, Text2 the address and Text3 the subject.
DocumentMailWindow::DocumentMailWindow(forms::Application& app, std::string name, const Design& design)
    : Form(app, std::move(name)), mail(*design.kind, Data1, Text1, Text4, Text2, Text3)
{
    messages::lookAsNotice(*this, design.caption, 11760, design.clientHeight);

    placeLabel(Label12, kFieldLeft, 120, kFieldWidth, 240, "Email att skicka till");
    Text2.move(kFieldLeft, 360, kFieldWidth, 315);
    placeLabel(Label15, kFieldLeft, 780, kFieldWidth, 240, "Ämne");
    Text3.move(kFieldLeft, 1020, kFieldWidth, 315);
    placeLabel(Label13, kFieldLeft, 1440, kFieldWidth, 240, "Text i emailen");
    Text1.move(kFieldLeft, 1680, kFieldWidth, 2880);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    // These three are never meant to be seen: Text4 holds the flag, Label18 the marker that holds
    // back the help, and Data1 the connection to the mail table.
    Text4.setVisible(false);
    Label18.setVisible(false);
    Data1.setVisible(false);
    for (forms::Label* title : {&Label12, &Label15, &Label13})
        title->setFont(common::arial(8.25, true));

    placeLabel(Label5, kStepsLeft, 4800, kStepWidth, kStepHeight, design.heading);
    Label5.setFont(common::arial(9.75, true));
    const std::pair<forms::Label*, std::string> steps[] = {
        {&Label11, design.stepOne},
        {&Label6, "2. Välj Microsoft Print to Pdf eller er Pdf lösning."},
        {&Label7, "3. Välj Skriv Ut."},
        {&Label8, design.stepFour},
        {&Label9, "5. Mailen till kunden öppnas automatiskt.*"},
        {&Label10, "6. Bifoga Pdfen i mailen."},
    };
    // The six lines run from 5100 to 6300 in steps of 240. Step 7 is not among them: Form88 places
    // its own at kStepSevenTop, and the remark below starts 300 further down to leave room for it.
    int top = 5100;
    for (const auto& [label, text] : steps) {
        placeLabel(*label, kStepsLeft, top, kStepWidth, kStepHeight, text);
        top += 240;
    }
    placeLabel(Label16, kStepsLeft, kStepSevenTop + 300, kStepWidth, 480, design.remark);

    Command3.setCancel(true);
    Command3.Click.set([this] { unload(); });

    wireMailHelp({*this, Text1, Label18, Label13, Label12, Text2, Label15, Text3}, mail, help,
                 "Emailen kommer att skickas till denna mailadress. Den hämtas från " + design.document +
                     ". Om du inte har lagt in mailadressen i " + design.document +
                     ", så är det bara att lägga in den här.");
}

void wireMailHelp(const MailBoxes& boxes, DocumentMail& mail, common::HoverHelp& help,
                  const std::string& addressHelp)
{
    // The message: a key takes it over for the user; a click marks it, so
    // that its help no longer covers it.
    forms::Label& marker = boxes.marker;
    // The handlers keep references to mail, marker and help, so these must live as long as the
    // boxes; here all of them belong to the same window.
    boxes.text.KeyPress.set([&mail, &marker, &help](int&) {
        mail.takeOver();
        marker.setCaption("1");
        help.hide();
    });
    boxes.text.MouseDown.set([&marker, &help](int, int, double, double) {
        marker.setCaption("1");
        help.hide();
    });
    const std::string textHelp = "Här kan du redigera texten som du vill använda i mailen. Den sparas så att du kan "
                                 "använda den som standard varje gång.";
    // The help text is captured by value because the local string is gone when this function
    // returns. A marker of "1" stops the help from coming back with each mouse move while the user
    // writes.
    boxes.text.MouseMove.set([&marker, &help, textHelp](int, int, double, double) {
        if (marker.caption() != "1")
            help.show(kHelpPlace, textHelp);
    });
    help.add(boxes.textTitle, kHelpPlace, textHelp);
    help.add(boxes.addressTitle, kHelpPlace, addressHelp);
    help.add(boxes.address, kHelpPlace, addressHelp);
    const std::string subjectHelp = std::string("Om du vill ändra ämnet så gör du det här. ") + common::kHelpOffHint;
    help.add(boxes.subjectTitle, kHelpPlace, subjectHelp);
    help.add(boxes.subject, kHelpPlace, subjectHelp);
    // Moving onto the bare window clears the marker, so the next move over the message shows its
    // help again.
    boxes.window.MouseMove.set([&marker, &help](int, int, double, double) {
        help.hide();
        marker.setCaption("");
    });
}

void DocumentMailWindow::Form_Load() { centre(250); }

void DocumentMailWindow::Form_Activate()
{
    // Without an editor the boxes stay as they are. With one, each activation writes the subject
    // and the address anew, over anything typed there.
    if (Form5* e = editor())
        mail.prepare(e->Text8.text(), e->Text25.text());
}

Form5* DocumentMailWindow::editor() { return loadedEditor(app()); }

void DocumentMailWindow::showAgain()
{
    // The window may have been closed while the print ran; it is then left closed.
    if (loaded())
        show();
}

void DocumentMailWindow::printAndMail(Form5& e, const char* kind)
{
    hide();
    e.Label30.setCaption(kind);
    // A named object, because a temporary would end with this statement and withdraw the
    // suggestion before Fakt opens the printer dialog.
    PdfSuggestion pdf(mail.suggestedPdfFile());
    if (e.Fakt() != PrintOutcome::Printed) {
        showAgain();
        return;
    }
    // Saved before the mail opens. An exception from the save passes to the caller, and the
    // message is then not handed over.
    lagreForUtskrift(e, SaveForm::Short);
    mail.handOver();
    unload();
}

// ------------------------------------------------------------ the stock question

MailStockQuestion::MailStockQuestion(forms::Application& app, std::string name, const std::string& caption,
                                     const std::string& question)
    : StockQuestion(app, std::move(name), caption, question, "Nej",
                    {.hides = true, .setsStatus = false, .setsPaid = false, .saves = false})
{
    // Both answers print the document; they differ only in whether the stock is reduced.
    Command1.Click.set([this] { answer(true); });
    Command2.Click.set([this] { answer(false); });
}

void MailStockQuestion::reduceStock() { pricelist::reduceStockAndTell(app()); }

void MailStockQuestion::answer(bool reduce)
{
    forms::Application& program = app();
    DocumentMailWindow* window = mailWindow();
    // Both the editor and the e-mail window are needed. If either is gone, the question closes and
    // nothing is printed.
    if (!program.isLoaded<Form5>() || !window) {
        unload();
        return;
    }
    Form5& editor = program.form<Form5>();
    try {
        // The e-mail window first, so that it does not become the active
        // window again, which would fill in its subject and address anew.
        window->hide();
        hide();
        editor.Label30.setCaption(documentKind());
        // Taken before Fakt, since afterPrint needs to know how the document stood before the
        // print.
        const pricelist::StateBeforePrint before = pricelist::stateBeforePrint(editor);
        PdfSuggestion pdf(window->mail.suggestedPdfFile());
        // After a print that did not complete, only the question closes; the e-mail window
        // returns, so the user can try again.
        if (editor.Fakt() != PrintOutcome::Printed) {
            unload();
            window->showAgain();
            return;
        }
        afterPrint(editor, *window, reduce, before);
    } catch (const std::exception& e) {
        // What was done stays done.
        messages::showMsgF54(program, "Dokumentet är utskrivet", userMessage(e), "Allt har inte kunnat göras.");
    }
    // The windows close even when the disk refuses what they write as they
    // close (the failure of the save has been told).
    tryEach(
        [&] {
            // Form11 is closed only after a "Ja". Each step runs even if an earlier one throws,
            // and the question unloads itself last, when the other steps no longer need it.
            if (reduce)
                program.unload<pricelist::Form11>();
        },
        [&] { window->unload(); }, [&] { unload(); });
}

} // namespace zk::invoicing
