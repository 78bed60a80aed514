/*
 * Lays out the five windows that lead to a credit note and wires their buttons. A button that
 * moves on shows the next window and unloads its own, so the chain holds no state of its own; what
 * is passed along is the open document in the editor, Form5, which the last steps read and change.
 * Form72 turns that document into a credit note through KreditfakturaKopier, while Form74 stores
 * it and starts an empty one through skapaKreditfaktura. visKreditfakturameny is the way in.
 */
#include "invoicing/credit/credit_note_dialogs.h"

#include "common/look.h"
#include "invoicing/credit/credit_note_output.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::invoicing {

namespace {

// The distance between rows, and also what lookAsCreditWindow counts the window height by. Rows
// start at 240, so three rows stand at 240, 840 and 1440 in a window 2040 high, and the last
// button, 420 high, ends at 1860.
constexpr int kRowHeight = 600;
constexpr int kButtonWidth = 2400;

// A row of a credit-note window: its text at the left, its button (when it
// has one) at the right.
void row(forms::Form& window, forms::Label& text, const std::string& caption, int top,
         forms::CommandButton* button = nullptr, const std::string& buttonCaption = {})
{
    // The button keeps 240 free at the right edge, and the text ends 120 before the button. With a
    // scale width of 7200 the button starts at 4560 and the text runs from 240 for 4200, to 4440.
    const int buttonLeft = window.scaleWidth() - kButtonWidth - 240;
    // The text is set 90 below the row's top so that its 255 stand about midway beside a button
    // 420 high. Without a button it takes the whole width less 240 on each side.
    messages::placeLabel(text, 240, top + 90, button ? buttonLeft - 360 : window.scaleWidth() - 480, 255, caption);
    if (button)
        common::placeButton(*button, buttonCaption, buttonLeft, top, kButtonWidth, 420);
}

// The look of the credit-note windows: a fixed dialog, its rows in bold.
void lookAsCreditWindow(forms::Form& window, const std::string& caption, int width, int rows)
{
    messages::lookAsNotice(window, caption, width, 240 + rows * kRowHeight);
}

} // namespace

// ------------------------------------------------------------ Form69

Form69::Form69(forms::Application& app) : Form(app, "Form69")
{
    // The width must be set before the first row is placed, since row works out the button's place
    // from scaleWidth().
    lookAsCreditWindow(*this, "Kreditfaktura", 7200, 3);
    row(*this, Label1, "Skapa en ny Kreditfaktura", 240, &Command1, "Skapa Kreditfaktura");
    row(*this, Label2, "Skriv ut en existerande Kreditfaktura", 240 + kRowHeight, &Command2, "Skriv ut Kreditfaktura");
    row(*this, Label3, "Gå tillbaka till fakturan", 240 + 2 * kRowHeight, &Command3, "Gå Tillbaka");
    Command3.setCancel(true);
    Command1.Click.set([this] {
        this->app().show<Form70>();
        unload();
    });
    Command2.Click.set([this] {
        this->app().show<Form3d>();
        unload();
    });
    Command3.Click.set([this] { unload(); });
}

void Form69::Form_Load() { centre(250); }

// ------------------------------------------------------------ Form70

Form70::Form70(forms::Application& app) : Form(app, "Form70")
{
    // Wider than Form69 because its texts are longer: at a scale width of 9600 each text gets
    // 6600.
    lookAsCreditWindow(*this, "Kreditfaktura", 9600, 3);
    row(*this, Label1, "Skapa Kreditfaktura med utgångspunkt i fakturan som ska krediteras", 240, &Command1,
        "Skapa Kreditfaktura");
    row(*this, Label2, "Skapa Kreditfaktura utan utgångspunkt i någon faktura", 240 + kRowHeight, &Command2,
        "Kreditfaktura från Start");
    row(*this, Label3, "Gå tillbaka till fakturan", 240 + 2 * kRowHeight, &Command3, "Gå Tillbaka");
    Command3.setCancel(true);
    Command1.Click.set([this] {
        this->app().show<Form71>();
        unload();
    });
    Command2.Click.set([this] {
        this->app().show<Form74>();
        unload();
    });
    Command3.Click.set([this] { unload(); });
}

void Form70::Form_Load() { centre(250); }

// ------------------------------------------------------------ Form71

Form71::Form71(forms::Application& app) : Form(app, "Form71")
{
    // Six rows give a height of 3840. The tops below are set by hand, not by kRowHeight, because
    // plain labels stand between the rows with buttons; the lowest button ends at 3420.
    lookAsCreditWindow(*this, "Kreditfaktura med utgångspunkt i fakturan som ska krediteras", 9000, 6);
    messages::placeLabel(Label1, 240, 240, 8520, 300, "Kreditfaktura med utgångspunkt i fakturan som ska krediteras");
    Label1.setFont(common::arial(12, true));
    messages::placeLabel(Label2, 240, 720, 8520, 255, "1 - Sök fram fakturan som ska krediteras:");
    Label2.setFont(common::arial(9.75, true));
    Label2.setForeColor(forms::rgb(255, 0, 0));
    row(*this, Label3, "Om du redan är på fakturan som ska krediteras - Klicka Nästa", 1080, &Command1, "Nästa");
    // The width of 5880 ends the text at 6120, clear of the button column, which starts at 6360
    // when the scale width is 9000.
    messages::placeLabel(Label4, 240, 1800, 5880, 255, "Om du inte är på fakturan som ska krediteras");
    row(*this, Label5, "Klicka Sök Faktura", 1980, &Command2, "Sök Faktura");
    messages::placeLabel(Label6, 240, 2460, 5880, 255, "Eller gå Tillbaka och sök fram fakturan.");
    row(*this, Label7, "När du är på fakturan som ska krediteras - Klicka Nästa.", 3000, &Command3, "Tillbaka");
    Command3.setCancel(true);

    Command1.Click.set([this] {
        // The reference to Form72 is taken before this window unloads and used after it.
        // showStepTwo is called although the constructor of Form72 does so too: a Form72 that is
        // already built, and left at steps 3 and 4, would otherwise come up with those steps still
        // showing.
        auto& next = this->app().show<Form72>();
        unload();
        next.showStepTwo();
    });
    Command2.Click.set([this] { Command2_Click(); });
    Command3.Click.set([this] { unload(); });
}

void Form71::Form_Load() { centre(250); }

// "Sök Faktura": the editor's search, narrowed to its choice whether to
// save first; this window stays open beneath it.
void Form71::Command2_Click()
{
    // The search window is changed after it is shown, through the reference show returns: first
    // the narrower width, then its place anew for that width. Command4 is hidden for this use only
    // here, not in Form84 itself.
    auto& search = app().show<Form84>();
    search.setWidth(Form84::kNarrowWidth);
    search.placeAgain();
    search.Command4.setVisible(false);
}

// ------------------------------------------------------------ Form72

Form72::Form72(forms::Application& app) : Form(app, "Form72")
{
    // The name "Form72" must stay the same as the one KreditfakturaKopier gives to unloadByName
    // when the customer name is blank.
    lookAsCreditWindow(*this, "Kreditfaktura med utgångspunkt i fakturan som skall krediteras", 9000, 5);
    row(*this, Label1, "2 - Skapa Kreditnota:", 240, &Command1, "Skapa Kreditfaktura");
    Label1.setFont(common::arial(9.75, true));
    messages::placeLabel(Label2, 240, 840, 8520, 255,
                         "Kreditfakturan skapas som en kopia av fakturan, men med dagens datum.");
    messages::placeLabel(Label3, 240, 1380, 8520, 255,
                         "3 - Om du vill ändra något i Kreditfakturan - Gå Tillbaka - redigera - Skriv ut "
                         "Kreditfaktura.");
    // An empty label 15 high with a border shows as a thin line across the window.
    messages::placeLabel(Label4, 240, 1800, 8520, 15, "");
    Label4.setBorderStyle(1);
    messages::placeLabel(Label5, 240, 1980, 8520, 255, "4 - För att Spara och Skriva Ut  - Välj Skriv Ut.");
    for (forms::Label* step : {&Label3, &Label5})
        step->setFont(common::arial(9.75, true));
    // Placed without row, which can only put a button at the right: this one goes to the left
    // edge, and "Tillbaka" into the same right-hand column that row uses.
    common::placeButton(Command2, "Skriv Ut", 240, 2580, kButtonWidth, 420);
    common::placeButton(Command3, "Tillbaka", scaleWidth() - kButtonWidth - 240, 2580, kButtonWidth, 420);
    Command3.setCancel(true);
    showStepTwo();

    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] {
        this->app().show<Form3d>();
        unload();
    });
    Command3.Click.set([this] { unload(); });
}

void Form72::Form_Load() { centre(250); }

void Form72::showStepTwo()
{
    // The same four controls as in showStepsThreeAndFour; a control added to one list must go into
    // the other, or it stays shown or hidden for good. Label1, Label2, Command1 and Command3 are
    // in neither list and remain visible throughout.
    for (forms::Control* later : std::initializer_list<forms::Control*>{&Label3, &Label4, &Label5, &Command2})
        later->setVisible(false);
}

void Form72::showStepsThreeAndFour()
{
    for (forms::Control* later : std::initializer_list<forms::Control*>{&Label3, &Label4, &Label5, &Command2})
        later->setVisible(true);
}

// "Skapa Kreditfaktura": the credit note of the printed invoice open in
// the editor.
void Form72::Command1_Click()
{
    forms::Application& program = app();
    // Without an editor the handler ends here, before the editor's boxes are read.
    if (!editorOrClose(*this))
        return;
    Form5& editor = program.form<Form5>();
    const std::string& documentStatus = editor.Text17.text();
    // The status is tested before the copy, because KreditfakturaKopier writes CreditNoteNew into
    // this same Text17. Command1 stays visible at steps 3 and 4, so a second press finds that
    // status and gets the notice instead of crediting the credit note.
    if (documentStatus != status::Invoice && documentStatus != status::Reminder &&
        documentStatus != status::CollectionNotice) {
        messages::showMsgF54(program, "Utgångspunkt kan endast tas i en Faktura som är utskriven",
                             "Utgångspunkt kan endast tas i en Faktura som är utskriven - dvs. en med status F "
                             "(Faktura),",
                             "P (Påminnelse) eller I (Inkassovarsel).");
        return;
    }
    // No try is needed around this call as in Form74: KreditfakturaKopier catches std::exception
    // itself and ends in lagringFeilet. It may also unload this window while the handler is still
    // running, so loaded() is asked before any control is touched.
    editor.KreditfakturaKopier();
    // A blank customer name has closed this window.
    if (loaded())
        showStepsThreeAndFour();
}

// ------------------------------------------------------------ Form74

Form74::Form74(forms::Application& app) : Form(app, "Form74")
{
    // Unlike Form72 this window has a single stage: its instructions are read before "Nästa", and
    // the window closes once the empty credit note is made.
    lookAsCreditWindow(*this, "Skapa Kreditfaktura utan utgångspunkt i någon faktura", 9000, 5);
    row(*this, Label1, "Skapa Kreditfaktura utan utgångspunkt i någon faktura", 240, &Command1, "Nästa");
    Label1.setFont(common::arial(9.75, true));
    messages::placeLabel(Label2, 240, 900, 8520, 255, "Klicka - Nästa - Skapa Kreditfaktura - och lägg därefter in:");
    messages::placeLabel(Label3, 240, 1200, 8520, 255,
                         "Kund och önskad text, antal och pris. Sätt antal som minus. (-1, -2 osv.)");
    messages::placeLabel(Label4, 240, 1500, 8520, 255, "Väj därefter Kreditfaktura - Skriv ut Kreditfaktura");
    row(*this, Label5, "Gå tillbaka till fakturan", 2100, &Command2, "Gå Tillbaka");
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form74::Form_Load() { centre(250); }

// "Nästa": a new credit note, at once when the open document is printed.
void Form74::Command1_Click()
{
    forms::Application& program = app();
    if (!editorOrClose(*this))
        return;
    Form5& editor = program.form<Form5>();
    // A document not yet printed is left untouched here; Form82 takes over with its question, and
    // this window is done.
    if (!editor.erUtskrevet()) {
        program.show<Form82>();
        unload();
        return;
    }
    // The open document could not be written: the editor's own error path
    // says so (another program's change, the one question); this window
    // stays open unless it was stored as a new document.
    if (!editor.skrivForSteg(Form5::Told::ByNotice))
        return;
    // unload is reached only when skapaKreditfaktura returns normally. When it throws, the window
    // stays open and the editor's lagringFeilet handles the failure.
    try {
        skapaKreditfaktura(editor);
        unload();
    } catch (const std::exception&) {
        editor.lagringFeilet();
    }
}

// Hands back the shown menu as a plain Form, so the caller needs no knowledge of Form69. The
// pointer comes from a reference and is never null.
forms::Form* visKreditfakturameny(forms::Application& app) { return &app.show<Form69>(); }

ZK_WINDOW(Form69);
ZK_WINDOW(Form70);
ZK_WINDOW(Form71);
ZK_WINDOW(Form72);
ZK_WINDOW(Form74);

} // namespace zk::invoicing
