/*
 * Builds the menu of further document kinds and sends the open document on from there. The menu
 * holds no document itself: its handlers reach the editor, where Text17 gives the status that
 * decides whether a reminder or collection notice may follow, and Label30 takes the kind before
 * Fakt prints. A route that goes through closes the menu, while a refused status leaves it open
 * under a notice, so that another kind can be chosen.
 */
#include "invoicing/output/more_print_kinds.h"

#include "common/look.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/order_confirmation.h"
#include "invoicing/output/output_steps.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

namespace zk::invoicing {

Form81::Form81(forms::Application& app) : Form(app, "Form81")
{
    messages::lookAsNotice(*this, "Skriv Ut - Mer", 5880, 2640);
    messages::placeLabel(Label14, 240, 240, 5400, 255, "Välj vad du vill skriva ut:");
    Label14.setFont(common::arial(9.75, true));
    common::placeButton(Command9, "Orderbekräftelse", 480, 720, 2280, 420);
    common::placeButton(Command10, "Arbetsorder", 480, 1260, 2280, 420);
    common::placeButton(Command8, "Följesedel", 480, 1800, 2280, 420);
    common::placeButton(Command2, "Påminnelse", 3120, 720, 2280, 420);
    common::placeButton(Command1, "Inkassovarsel", 3120, 1260, 2280, 420);
    common::placeButton(Command3, "Gå Tillbaka", 3120, 1800, 2280, 420);
    int tab = 0;
    // Tab order differs from the order on screen: Command2 in the right column gets 0 and so comes
    // first, Command3 gets 5 and comes last.
    for (forms::CommandButton* button : {&Command2, &Command1, &Command9, &Command10, &Command8, &Command3})
        button->setTabIndex(tab++);
    Command3.setCancel(true);

    Command10.Click.set([this] { printAs("7"); });
    Command8.Click.set([this] { printAs("8"); });
    // this-> is needed because the constructor's parameter app hides the method of the same name,
    // and the lambda captures only this.
    Command9.Click.set([this] {
        this->app().show<Form3a>();
        unload();
    });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { unload(); });
    MouseMove.set([this](int, int, double, double) {
        if (Form5* editor = loadedEditor(this->app()))
            editor->help.hide();
    });
}

void Form81::Form_Load() { centre(250); }

// "Arbetsorder" and "Följesedel": the document as it stands, on paper.
void Form81::printAs(const char* kind)
{
    // The menu is out of sight while Fakt runs and closes whichever outcome Fakt returns; nothing
    // is saved here. Without a loaded editor it just closes.
    hide();
    if (Form5* editor = loadedEditor(app())) {
        editor->Label30.setCaption(kind);
        editor->Fakt();
    }
    unload();
}

// "Påminnelse": from an invoice or a reminder.
void Form81::Command2_Click()
{
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    const std::string& documentStatus = editor->Text17.text();
    if (documentStatus == status::Invoice || documentStatus == status::Reminder) {
        visPaminnelsesval(app());
        unload();
        return;
    }
    messages::showMsgF55(app(), "Påminnelse kan endast skrivas ut av en Faktura eller Påminnelse",
                         "Dvs. status måste vara F (Faktura) eller P (Påminnelse).");
}

// "Inkassovarsel": from an invoice, a reminder or a collection notice.
void Form81::Command1_Click()
{
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    const std::string& documentStatus = editor->Text17.text();
    // One status more than Command2_Click accepts: a document that is already a collection notice
    // passes here but is refused a reminder.
    if (documentStatus == status::Invoice || documentStatus == status::Reminder ||
        documentStatus == status::CollectionNotice) {
        visInkassovarselval(app());
        unload();
        return;
    }
    messages::showMsgF52(app(), "Inkassovarsel kan endast skrivas ut av en Faktura eller Påminnelse",
                         "Dvs. status måste vara F (Faktura), P (Påminnelse) eller I (Inkassovarsel).");
}

forms::Form* visSkrivUtMer(forms::Application& app) { return &app.show<Form81>(); }

ZK_WINDOW(Form81);

} // namespace zk::invoicing
