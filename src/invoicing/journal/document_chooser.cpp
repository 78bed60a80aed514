/*
 * Prints the editor's open document as the kind the user picks, then stores it. Two mutually
 * exclusive check boxes set a caption on the editor, and a button either runs skrivUt with a kind
 * code or passes on to a stock question through handOver. skrivUt takes the layout number from the
 * settings window, prints by one of two routes, and saves and closes unless the print failed. The
 * choices travel as captions on the editor, Label59 and Label30, so the editor must be loaded for
 * a print.
 */
#include "invoicing/journal/document_chooser.h"

#include "common/look.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/interest_calculation.h"
#include "invoicing/output/output_steps.h"
#include "invoicing/print/layout_choice.h"
#include "invoicing/print/per_document.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "pricelist/stock_questions.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

namespace {

// The layout number that prints through the per-document procedures.
constexpr double kPerDocumentLayout = 4;

constexpr const char* kNoPerDocumentPrint =
    "Dokumentet skrevs inte ut, eftersom Faktura layout 4 inte skriver ut denna dokumenttyp.";

} // namespace

Form23::Form23(forms::Application& app) : Form(app, "Form23")
{
    setCaption("Fakturere");
    setClientSize(7740, 2460);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Label2.move(240, 150, 4000, 360);
    Label2.setCaption("Velg alternativ !");
    Label2.setFont(common::arial(12, true));
    Check6.move(240, 720, 255, 255);
    Label3.move(540, 720, 3000, 255);
    Label3.setCaption("Skriv ut på vanlig skriver.");
    Check5.move(3960, 720, 255, 255);
    Label1.move(4260, 720, 3000, 255);
    Label1.setCaption("Skriv ut på pdf skriver.");
    Check6.Click.set([this] { giroChoice(Check6, Check5, ""); });
    Check5.Click.set([this] { giroChoice(Check5, Check6, "Nei"); });

    struct Button {
        forms::CommandButton* button;
        const char* caption;
    };
    const Button rows[2][5] = {
        {{&Command1, "Faktura"}, {&Command3, "Purring"}, {&Command4, "Inkassovarsel"}, {&Command5, "Kvittering"},
         {&Command10, "Kreditnota"}},
        {{&Command7, "Tilbud"}, {&Command8, "Ordrebekreftelse"}, {&Command9, "Arbeidsordre"}, {&Command6, "Pakkseddel"},
         {&Command2, "Tilbake"}},
    };
    int tab = 0;
    Check6.setTabIndex(tab++);
    Check5.setTabIndex(tab++);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 5; ++i) {
            const Button& b = rows[row][i];
            // Buttons are 1440 wide at steps of 1500, which leaves gaps of 60; the fifth starts at
            // 6240 and ends at 7680 of 7740. The order in the table also gives the tab order, from
            // 2 to 11 after the two boxes.
            b.button->move(240 + i * 1500, 1260 + row * 540, 1440, 420);
            b.button->setCaption(b.caption);
            b.button->setTabIndex(tab++);
        }
    }
    Command2.setCancel(true);

    Command1.Click.set([this] { skrivUt("1", &fakturer2); });
    Command3.Click.set([this] { skrivUt("2", &fpurr2); });
    Command4.Click.set([this] { skrivUt("3", &finkasso2); });
    // A null procedure marks a kind that layout 4 cannot print: 7, 8, 9 and 10 then get
    // kNoPerDocumentPrint.
    Command9.Click.set([this] { skrivUt("7", nullptr); });
    Command6.Click.set([this] { skrivUt("8", nullptr); });
    Command10.Click.set([this] { skrivUt("9", nullptr); });
    Command7.Click.set([this] { skrivUt("10", nullptr); });
    Command5.Click.set([this] { handOver<pricelist::Form27>(); });
    Command8.Click.set([this] { handOver<pricelist::Form43>(); });
    Command2.Click.set([this] { unload(); });
}

void Form23::Form_Load() { centre(0); }

// Whichever way the click turned the box, utenGiro takes the box's value.
void Form23::giroChoice(forms::CheckBox& box, forms::CheckBox& other, const char* utenGiro)
{
    // The other box is cleared before the caption is written, so a Click raised by clearing it
    // cannot leave its own value on Label59.
    if (box.value() == 1)
        other.setValue(0);
    if (Form5* editor = loadedEditor(app()))
        editor->Label59.setCaption(utenGiro);
    Command1.setFocus();
}

void Form23::skrivUt(const char* kind, PerDocumentPrint perDocument)
{
    forms::Application& program = app();
    // The chooser prints the editor's open document; with the editor closed
    // there is none, and no editor is loaded hidden to print one.
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    try {
        const double layout = rt::val(program.form<settings::Form6>().Text18.text());
        PrintOutcome outcome = PrintOutcome::Cancelled;
        if (layout == kPerDocumentLayout && perDocument) {
            outcome = perDocument(program);
        } else if (layout == 1 || layout == 2 || layout == 3) {
            // Fakt takes no argument, so the kind has to be on the label before the call.
            editor->Label30.setCaption(kind);
            outcome = editor->Fakt();
        } else {
            program.msgBox(layout == kPerDocumentLayout ? kNoPerDocumentPrint : kNoLayoutMessage);
        }
        // Only Failed stops here. Cancelled goes on to the save, and so does a layout that printed
        // nothing, because outcome keeps its starting value after the message.
        if (outcome == PrintOutcome::Failed)
            return;     // the user was told; nothing is stored
    } catch (const std::exception&) {
        return;
    }
    try {
        // A separate try, so only a failed save is reported through lagringFeilet; the chooser
        // then stays open, as unload is skipped.
        lagreForUtskrift(*editor, SaveForm::Short);
        unload();
    } catch (const std::exception&) {
        editor->lagringFeilet();
    }
}

template <typename Question>
void Form23::handOver()
{
    forms::Application& program = app();
    program.show<Question>();
    unload();
}

void Form23::visRenteberegning()
{
    forms::Application& program = app();
    // The qualifier is needed: the member function of the same name would otherwise hide the free
    // one.
    invoicing::visRenteberegning(program);
    unload();
}

forms::Form* visDokumentvelger(forms::Application& app) { return &app.show<Form23>(); }

ZK_WINDOW(Form23);

} // namespace zk::invoicing
