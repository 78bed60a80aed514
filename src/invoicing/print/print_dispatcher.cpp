// The print dispatcher of the editor: Form5::Fakt prints the open document
// as the kind in dokumenttype after the printer dialog, once per copy, and
// then moves its status on; Form5::faktdeskjet prints it once on the current
// printer, for batch runs. Both take the page layout the settings choose
// (layout_choice.h).
//
// A print ends in one of three ways, and the status moves only after the
// first:
//   Printed    every copy went to the printer: the status step runs; what a
//              layout had to leave out is told to the user
//   Cancelled  the printer dialog was cancelled, or no copy was asked for
//   Failed     a copy could not be printed (it was discarded) or the settings
//              choose no layout: the user is told why
// The copy marker kopiStatus is cleared whatever the outcome, so that no
// later print of the document takes it for an invoice copy.
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/print/layout_choice.h"
#include "invoicing/print/print_page.h"

namespace zk::invoicing {

namespace {

bool isOrderStatus(const std::string& status)
{
    return status == "O" || status == "OB" || status == "AO" || status == "FS" || status == "PS";
}

// What a completed print does to the document, by the exact text of its kind.
// A credit note printed as an invoice, a reminder or a collection notice
// (the document chooser's buttons) stays a credit note.
void moveStatusOn(Form5& editor)
{
    const std::string kind = editor.Label30.caption();
    const std::string copyStatus = editor.Label63.caption();
    if (editor.Text17.text() == "KF" && (kind == "1" || kind == "2" || kind == "3"))
        return;
    if (kind == "1") {
        if (copyStatus != "I" && copyStatus != "P")
            editor.Text17.setText("F");
    } else if (kind == "2") {
        editor.Text17.setText("P");
    } else if (kind == "3") {
        editor.Text17.setText("I");
    } else if (kind == "4") {
        editor.Text17.setText("F");
        editor.Text9.setText("Ja");
    } else if (kind == "6" || kind == "7" || kind == "8") {
        if (isOrderStatus(editor.Text17.text()))
            editor.Text17.setText(kind == "6" ? "OB" : kind == "7" ? "AO" : "FS");
    } else if (kind == "9") {
        editor.Text17.setText("KF");
    }
}


} // namespace

PrintOutcome Form5::Fakt()
{
    struct ClearCopyMarker {
        Form5& editor;
        ~ClearCopyMarker() { editor.Label63.setCaption(""); }
    } clearCopyMarker{*this};

    const std::optional<PageLayout> layout = chooseLayout(app(), Label30.caption());
    if (!layout) {
        app().msgBox(kNoLayoutMessage);
        return PrintOutcome::Failed;
    }
    const PrintOutcome outcome = printCopies(app(), *layout);
    if (outcome == PrintOutcome::Printed)
        moveStatusOn(*this);
    return outcome;
}

PrintOutcome Form5::faktdeskjet()
{
    const std::optional<PageLayout> layout = chooseLayout(app(), Label30.caption());
    if (!layout)
        return PrintOutcome::Failed;
    return printOpenDocument(app(), *layout).outcome;
}

} // namespace zk::invoicing
