/*
 * Makes the user settle the pending edits of the open invoice before an action leaves or replaces
 * it. A shared base lays out three rows from a table of texts and sizes; its subclasses supply
 * that table and wire their saving and dropping actions through choice. Saving actions run in
 * saveThen, which reports failures through the editor, and dropping ones, Form75's apart, in
 * quietly, which swallows them. The dialogs hold no copy of the document: their steps work
 * directly on Form5, its recordset and its fields. Form84 does not use the base, because it stays
 * open after the choice and widens into a number search.
 */
#include "invoicing/editor/save_dialogs.h"

#include "common/look.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

namespace {

using messages::placeLabel;

// Room for the three rows: the last title starts at 2760 and ends at 3135, which leaves 420 below
// it. Form76 has more rows and sets its own height once the base is built.
constexpr int kClientHeight = 3555;
constexpr int kButtonHeight = 420;
constexpr int kHelpTop = 525;
// In each design helpLeft plus this width ends left of buttonLeft, so the help box covers titles
// and notes but not the button it explains. The tightest case is 225 + 3500 = 3725 against buttons
// at 3840; keep this in mind when moving either.
constexpr int kHelpWidth = 3500;
constexpr int kHelpHeight = 2500;

constexpr const char* kSavedNote = "Fakturan du är på sparas och du kan fortsätta att redigera den.";
// The dropNote of every design but Form78's, whose own text adds that the copy is made from the
// invoice as it was before the changes.
constexpr const char* kNotSavedNote = "Ändringar på fakturan du är på sparas inte.";
constexpr const char* kBackTitle = "Gå tillbaka till fakturan";

void placeButton(forms::CommandButton& button, const std::string& caption, int left, int top, int width)
{
    button.move(left, top, width, kButtonHeight);
    button.setCaption(caption);
    button.setBackColor(common::kLightBlue);
}

} // namespace

// ------------------------------------------------------------ the frame

SaveBeforeDialog::SaveBeforeDialog(forms::Application& app, std::string name, const Design& design)
    : Form(app, std::move(name))
{
    setCaption(design.caption);
    setClientSize(design.clientWidth, kClientHeight);
    setFont(common::arial());
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    // Labels start at 120, so taking off 240 leaves a gap of 120 at the far end too. With Form75's
    // buttonLeft of 4560 a title is 4320 wide and ends at 4440, and with its client width of 7710
    // a note ends at 7590.
    const int titleWidth = design.buttonLeft - 240;
    const int noteWidth = design.clientWidth - 240;
    placeButton(Command2, design.saveCaption, design.buttonLeft, 240, design.buttonWidth);
    placeLabel(Label2, 120, 360, titleWidth, 375, design.saveTitle);
    placeLabel(Label4, 120, 840, noteWidth, 375, kSavedNote);
    placeButton(Command1, design.dropCaption, design.buttonLeft, 1440, design.buttonWidth);
    placeLabel(Label1, 120, 1560, titleWidth, 375, design.dropTitle);
    placeLabel(Label5, 120, 2040, noteWidth, 375, design.dropNote);
    placeButton(Command3, "Gå Tillbaka", design.buttonLeft, 2640, design.buttonWidth);
    placeLabel(Label3, 120, 2760, titleWidth, 375, kBackTitle);
    for (forms::Label* title : {&Label2, &Label1, &Label3})
        title->setFont(common::arial(9.75, true));
    Command3.setCancel(true);
    // Wired directly and not through choice: going back needs no editor, so it works in the same
    // way after the editor has closed.
    Command3.Click.set([this] { unload(); });

    help.add(Command1, {design.helpLeft, kHelpTop, kHelpWidth, kHelpHeight}, design.dropHelp);
    help.add(Command2, {design.helpLeft, kHelpTop, kHelpWidth, kHelpHeight}, design.saveHelp);
    help.hideOver(*this);
}

void SaveBeforeDialog::Form_Load() { centre(250); }

// Asking for the form loads an editor that is closed, so call this only from an action that choice
// has let through.
Form5& SaveBeforeDialog::editor() { return app().form<Form5>(); }

void SaveBeforeDialog::choice(forms::CommandButton& button, std::function<void()> action)
{
    // The handler owns the action, which thus outlives the constructor that passed it in.
    // Capturing this is sound because the button is a member of the same dialog.
    button.Click.set([this, action = std::move(action)] {
        // An editor closed while the dialog stayed open is not loaded again
        // to act on its first document.
        if (!editorOrClose(*this))
            return;
        action();
    });
}

// The order matters: the pending changes go first, then the record is put back into editing, and
// the line sums are emptied before regne runs. Nothing is caught here; a throw reaches quietly and
// skips the action that was to follow.
void SaveBeforeDialog::dropChanges()
{
    Form5& e = editor();
    e.forkastEndringer();
    e.Data1.recordset().edit();
    e.tomLinjesummer();
    e.regne();
}

// Call it after dropChanges, so that harNavn judges the stored name and not one the user has just
// typed. On true the dialog is already unloaded and the caller must return at once; quietly then
// calls unload a second time.
bool SaveBeforeDialog::refuseBlankDocument()
{
    if (editor().harNavn())
        return false;
    app().show<messages::FormMsgF52>();
    unload();
    return true;
}

void SaveBeforeDialog::saveThen(const std::function<void()>& action, data::AfterReadAnew afterReadAnew)
{
    Form5& e = editor();
    // Tested before the save, so a blank name stores nothing. The dialog closes before the notice
    // is shown, and e can still be used then because it refers to the editor, not to the dialog.
    if (!e.harNavn()) {
        unload();
        e.visBlanktNavn(NameCaption::WithoutFullStop);
        return;
    }
    try {
        // A document another program changed: the action goes on once it
        // is stored as a new one, or read anew where the action leaves the
        // editor; otherwise the editor shows the document as stored now, or
        // keeps what was typed.
        if (!data::writtenForStep([&e] { e.lagreFaktura(); }, [&e](const std::exception&) { return e.lagringFeilet(); },
                                  afterReadAnew)) {
            unload();
            return;
        }
        // Reached when the document was written, or when the answer to the question lets this
        // action go on. After a document is read anew, the default Stop has already returned
        // above, while Form75's GoOn arrives here.
        action();
    } catch (const std::exception&) {
        // The action stands in the same try as the save, so its failure is reported here as well,
        // even when the save itself went through.
        e.lagringFeilet();
    }
    unload();
}

// Steps completed before a throw are not undone: if the action fails after dropChanges, the edits
// stay dropped and the dialog closes without a message.
void SaveBeforeDialog::quietly(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const std::exception&) {
    }
    // A return inside the steps leaves only the lambda, so a refusal by refuseBlankDocument also
    // comes through here.
    unload();
}

// ------------------------------------------------------------ Form75 "Avsluta"

Form75::Form75(forms::Application& app)
    : SaveBeforeDialog(
          app, "Form75",
          {"Avsluta", 7710, 4560, 2205, 720, "Avsluta och Spara", "Avsluta och Spara", "Avsluta utan att Spara",
           "Avsluta utan att Spara", kNotSavedNote,
           "Välj Avsluta utan att Spara för att avsluta utan att spara ändringar på fakturan som du är på. Om du "
           "inte vill ha hjälptexter - Stäng av dem på Mitt Företag.",
           "Välj Avsluta och Spara för att avsluta och spara fakturan. Om du inte vill spara det som du har gjort "
           "på denna faktura i dag - Välj då Avsluta utan att Spara. Om du inte vill ha hjälptexter - Stäng av dem "
           "på Mitt Företag."})
{
    // Does not use dropChanges: the editor is about to close, so its record needs no new editing
    // state and no fresh sums. The inner catch lets closeEditor run even when the changes could
    // not be dropped.
    choice(Command1, [this] {
        try {
            editor().forkastEndringer();
        } catch (const std::exception&) {
        }
        closeEditor();
    });
    // The one saveThen call that passes GoOn; the other dialogs keep working in the editor or rely
    // on its document, and take the default Stop.
    choice(Command2, [this] { saveThen([this] { closeEditor(); }, data::AfterReadAnew::GoOn); });
}

// The settings, the customer register and the editor close, then this
// dialog; each writes its open record as it closes.
void Form75::closeEditor()
{
    // The editor is the last of the three. From here on editor() must not be called, since it
    // would load a new one. Form8 is closed by its name, so its class need not be known here.
    tryEach([&] { app().unload<settings::Form6>(); }, [&] { app().unloadByName("Form8"); },
            [&] { app().unload<Form5>(); });
    unload();
}

// ------------------------------------------------------------ Form76 "Sök"

Form76::Form76(forms::Application& app)
    : SaveBeforeDialog(
          app, "Form76",
          {"Vill du Spara innan du söker ?", 7575, 4560, 2200, 225, "Spara och Sök", "Spara och Sök faktura",
           "Sök utan att Spara", "Sök faktura utan att Spara", kNotSavedNote,
           "Välj Sök utan att Spara för att söka utan att spara den existerande fakturan. Om du inte vill ha "
           "hjälptexter - Stäng av dem på Mitt Företag.",
           "Välj Spara och Sök för att spara den existerande fakturan, och söka. Om du inte vill spara det som du "
           "har gjort på denna faktura i dag - Välj Sök utan att Spara. Om du inte vill ha hjälptexter - Stäng av "
           "dem på Mitt Företag."})
{
    // Two more lines tell where the number goes; the rows stand wider apart.
    setClientSize(7575, 4590);
    const std::string where = "Skriv fakturanumret du vill söka efter i fältet \"Sök Faktura\" och tryck Enter.";
    // These first three tops equal those set by the base. The rows that really move are the lower
    // ones: Command1 goes from 1440 to 2040 and Command3 from 2640 to 3600, where it ends at 4020
    // of the 4590 available.
    Command2.setTop(240);
    Label2.setTop(360);
    Label4.setTop(840);
    // Fits between Label4, which ends at 1215, and Command1 at 2040. The width is the client width
    // of 7575 less 240, as for the notes in the base.
    placeLabel(Label6, 120, 1320, 7335, 375, where);
    Command1.setTop(2040);
    Label1.setTop(2040);
    Label5.setTop(2520);
    placeLabel(Label7, 120, 3000, 7335, 375, where);
    Command3.setTop(3600);
    Label3.setTop(3720);

    // There is no blank-name refusal here, unlike in the dialogs for a new invoice, a copy, the
    // customer or a credit note: showSearch only reveals the number field and builds nothing from
    // the open document.
    choice(Command1, [this] {
        quietly([this] {
            dropChanges();
            showSearch();
        });
    });
    choice(Command2, [this] { saveThen([this] { showSearch(); }); });
}

// The field is made visible before it gets the focus, since a hidden control cannot take it. The
// dialog is still open at this point and is closed by quietly or saveThen afterwards.
void Form76::showSearch()
{
    Form5& e = editor();
    e.Text10.setVisible(true);
    e.Label13.setVisible(true);
    e.Command3.setVisible(true);
    e.Text10.setFocus();
}

// ------------------------------------------------------------ Form77 "Skapa Ny Faktura"

namespace {

// The number is assigned before the defaults are filled in. A throw skips the remaining steps; it
// ends silently when the changes were dropped and is reported by the editor when they were saved.
void newInvoice(Form5& editor)
{
    editor.tildelFakturanr();
    editor.nyFakturaStandard(status::Order);
    editor.TextPaaslag();
}

} // namespace

Form77::Form77(forms::Application& app)
    : SaveBeforeDialog(
          app, "Form77",
          {"Skapa Ny Faktura", 7740, 3840, 3000, 225, "Spara och Skapa Ny Faktura", "Spara och Skapa Ny Faktura",
           "Skapa Ny Faktura utan att Spara", "Skapa Ny Faktura utan att Spara", kNotSavedNote,
           "Välj Skapa Ny Faktura utan att Spara för att skapa en ny blank faktura, utan att spara ändringar på den "
           "existerande fakturan. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.",
           "Välj Spara och Skapa Ny Faktura för att spara den existerande fakturan, och skapa en ny blank faktura. "
           "Om du inte vill spara det som du har gjort på denna faktura i dag - Välj då Skapa Ny Faktura utan att "
           "Spara. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag."})
{
    choice(Command1, [this] {
        quietly([this] {
            dropChanges();
            if (refuseBlankDocument())
                return;
            newInvoice(editor());
        });
    });
    choice(Command2, [this] { saveThen([this] { newInvoice(editor()); }); });
}

// ------------------------------------------------------------ Form78 "Kopiera"

Form78::Form78(forms::Application& app)
    : SaveBeforeDialog(
          app, "Form78",
          {"Vill du Spara innan du kopierar fakturan ?", 8010, 4320, 3060, 225, "Spara och Kopiera Fakturan",
           "Spara och Kopiera Fakturan", "Kopiera Fakturan utan att Spara", "Kopiera Fakturan utan att Spara",
           "Ändringar på fakturan sparas inte. Fakturan kopieras som den var före ev. ändringar.",
           "Välj Kopiera Fakturan utan att Spara för att kopiera den existerande fakturan, utan att spara den. Om "
           "du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.",
           "Välj Spara och Kopiera Fakturan för att spara ändringar på den existerande fakturan, och för att "
           "kopiera den. Om du inte vill spara det som du har gjort på denna faktura i dag - Välj då Kopiera "
           "Fakturan utan att Spara. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag."})
{
    // Dropping comes before kopier, so the copy is taken from the stored values, as the dialog's
    // note promises. The saving choice below copies the document with its edits.
    choice(Command1, [this] {
        quietly([this] {
            dropChanges();
            if (refuseBlankDocument())
                return;
            editor().kopier();
        });
    });
    choice(Command2, [this] { saveThen([this] { editor().kopier(); }); });
}

// ------------------------------------------------------------ Form79 "Gå till Kund"

Form79::Form79(forms::Application& app)
    : SaveBeforeDialog(
          app, "Form79",
          {"Vill du Spara innan du går till Kunden ?", 7515, 3960, 2820, 225, "Spara och Gå till Kund",
           "Spara och Gå till Kund", "Gå till Kund utan att Spara", "Gå till Kund utan att Spara", kNotSavedNote,
           "Om detta är din första faktura till denna kund - Välj då Spara och Gå till Kund så att kunden skapas i "
           "Kundregistret. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.",
           "Välj Spara och Gå till Kund för att spara fakturan, och gå till kunden i kundregistret. Om du inte vill "
           "spara det som du har gjort på denna faktura i dag - Välj då Gå till Kund utan att Spara. Om du inte "
           "vill ha hjälptexter - Stäng av dem på Mitt Företag."})
{
    choice(Command1, [this] {
        quietly([this] {
            dropChanges();
            if (refuseBlankDocument())
                return;
            Form5& e = editor();
            e.NollAut();
            // The constructor's parameter app hides the member function of that name, hence
            // this->. The name is read while the editor is still loaded, and the editor closes
            // only if visKundFraNavn answers true; otherwise just the dialog goes away.
            if (visKundFraNavn(this->app(), e.Text1.text()))
                e.unload();
        });
    });
    // This path opens the register without passing a name and then closes the editor
    // unconditionally. Unloading comes last because e is used until then.
    choice(Command2, [this] {
        saveThen([this] {
            Form5& e = editor();
            e.NollAut();
            visKundregisteret(this->app());
            e.unload();
        });
    });
}

// ------------------------------------------------------------ Form82 credit note

void skapaKreditfaktura(Form5& editor)
{
    // The same first two steps as newInvoice, with another status and without TextPaaslag.
    // Exceptions are left to the caller, here quietly or saveThen.
    editor.tildelFakturanr();
    editor.nyFakturaStandard(status::CreditNoteNew);
}

Form82::Form82(forms::Application& app)
    : SaveBeforeDialog(
          app, "Form82",
          {"Vill du Spara innan du skapar en Kreditfaktura", 7635, 3840, 3300, 225, "Spara och Skapa Kreditfaktura",
           "Spara och Skapa Kreditfaktura", "Skapa Kreditfaktura utan att Spara",
           "Skapa Kreditfaktura utan att Spara", kNotSavedNote,
           "Välj Spara och Skapa Kreditfaktura för att spara och skapa en ny Kreditfaktura. Om du inte vill spara "
           "det som du har gjort på denna faktura i dag - Välj då Skapa Kreditfaktura utan att Spara. Om du inte "
           "vill ha hjälptexter - Stäng av dem på Mitt Företag.",
           "Välj Spara och Skapa Kreditfaktura för att spara och skapa en Kreditfaktura. Om du inte vill spara det "
           "som du har gjort på denna faktura i dag - Välj då Skapa Kreditfaktura utan att Spara. Om du inte vill "
           "ha hjälptexter - Stäng av dem på Mitt Företag."})
{
    // Narrows only the back button; the design's width of 3300 stays for the two buttons with long
    // captions.
    Command3.setWidth(2940);
    choice(Command1, [this] {
        quietly([this] {
            dropChanges();
            if (refuseBlankDocument())
                return;
            skapaKreditfaktura(editor());
        });
    });
    choice(Command2, [this] { saveThen([this] { skapaKreditfaktura(editor()); }); });
}

// ------------------------------------------------------------ Form84 search for the invoice to credit

Form84::Form84(forms::Application& app) : Form(app, "Form84")
{
    setCaption("Vill du Spara innan du söker ?");
    setClientSize(11475, 3300);
    setFont(common::arial());
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    placeLabel(Label2, 120, 360, 2415, 375, "Spara och Sök faktura");
    placeLabel(Label4, 120, 840, 7215, 375, kSavedNote);
    placeLabel(Label1, 120, 1560, 3255, 375, "Sök faktura utan att Spara");
    placeLabel(Label5, 120, 2040, 6375, 375, "Ändringar i fakturan du är på sparas inte.");
    placeLabel(Label3, 120, 2760, 2415, 375, "Gå tillbaka");
    for (forms::Label* title : {&Label2, &Label1, &Label3})
        title->setFont(common::arial(9.75, true));
    placeButton(Command2, "Spara och Sök", 4560, 240, 2200);
    placeButton(Command1, "Sök utan att Spara", 4560, 1560, 2200);
    placeButton(Command3, "Gå Tillbaka", 4560, 2640, 2200);
    placeLabel(Label9, 7560, 240, 3975, 375, "Skriv fakturanumret du vill söka fram här:");
    placeLabel(Label13, 7560, 600, 1275, 255, "Sök faktura");
    // Text10 and Command4 both start at 9600, beyond the narrow width of 7815, so they come into
    // view only when widen sets 11925.
    Text10.move(9600, 600, 1485, 285);
    placeButton(Command4, "Sök Faktura", 9600, 1080, 1485);
    Command3.setCancel(true);

    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command3.Click.set([this] { unload(); });
    Command4.Click.set([this] { search(SearchStart::Button); });
    Text10.KeyPress.set([this](int& keyAscii) {
        if (keyAscii == common::kEnterKey) {
            // The key arrives by reference; setting it to zero swallows Enter, so the field does
            // not handle it as well.
            keyAscii = 0;
            search(SearchStart::Enter);
        }
    });
}

void Form84::Form_Load() { placeAgain(); }

void Form84::placeAgain() { centre(250); }

// Showing Command4 also marks the choice as made, since both choice handlers return while it is
// visible. It comes last, so a throw in an earlier step leaves the choice open. The width is set
// before placeAgain, which has to centre the window at its new size.
void Form84::widen()
{
    setWidth(kWideWidth);
    placeAgain();
    Text10.setFocus();
    Command4.setVisible(true);
}

// "Sök utan att Spara"
void Form84::Command1_Click()
{
    // The window is already widened, so a second click must not drop the changes again.
    if (Command4.visible())
        return;
    if (!editorOrClose(*this))
        return;
    // The steps of SaveBeforeDialog::dropChanges, repeated because this class does not derive from
    // it. If one throws, widen is skipped and the window stays as it was, without a message and
    // with the choices still available.
    try {
        Form5& editor = app().form<Form5>();
        editor.forkastEndringer();
        editor.Data1.recordset().edit();
        editor.tomLinjesummer();
        editor.regne();
        widen();
    } catch (const std::exception&) {
    }
}

// "Spara och Sök": a refusal or a failure also ends the credit note's
// first step, Form71; so does a document another program changed that is
// read anew or kept, while one stored as a new document is searched on.
void Form84::Command2_Click()
{
    if (Command4.visible())
        return;
    if (!editorOrClose(*this))
        return;
    Form5& editor = app().form<Form5>();
    if (!editor.harNavn()) {
        unload();
        app().unloadByName("Form71");
        editor.visBlanktNavn(NameCaption::WithoutFullStop);
        return;
    }
    try {
        editor.lagreFaktura();
    } catch (const std::exception& e) {
        // A failure is told once both windows are closed; a document another
        // program changed is asked about first, and the search goes on once
        // it is stored as a new one (read anew or kept, both windows close).
        const bool asked = isChangedElsewhere(e);
        if (!asked) {
            unload();
            app().unloadByName("Form71");
        }
        const data::WayOn way = editor.lagringFeilet();
        if (!asked)
            return;
        if (!data::stepGoesOn(way, data::AfterReadAnew::Stop)) {
            unload();
            app().unloadByName("Form71");
            return;
        }
    }
    // Reached after a successful save or after the document was stored as a new one. It stands
    // outside the try, so a failure to widen is not taken for a failed save.
    widen();
}

void Form84::search(SearchStart start)
{
    try {
        // Inside the try, so text that cannot be converted ends the search silently, before the
        // editor is asked to write anything.
        const std::int32_t number = rt::clng(Text10.text());
        // Asked before the form is fetched, because fetching would load a closed editor. The
        // window is left open here, whereas editorOrClose would close it.
        if (!app().isLoaded<Form5>())
            return;
        Form5& editor = app().form<Form5>();
        // A refusal stops the search before another document is fetched, and the window stays
        // open.
        if (!editor.skrivForSok())
            return;
        if (editor.hentDokument(number)) {
            unload();
            return;
        }
        // The window stays open after this message, so another number can be tried at once. How
        // the search was started affects only the wording.
        messages::showMsgF52(app(), "Fakturanumret finns inte",
                             start == SearchStart::Button
                                 ? "Fakturanumret finns inte. Vänligen prova på nytt genom att skriva in ett annat "
                                   "nummer och sen trycka Enter."
                                 : "Fakturanumret finns inte. Vänligen försök på nytt genom att skriva in ett annat "
                                   "nummmer och sen trycka Enter.");
    } catch (const std::exception&) {
    }
}

ZK_WINDOW(Form75);
ZK_WINDOW(Form76);
ZK_WINDOW(Form77);
ZK_WINDOW(Form78);
ZK_WINDOW(Form79);
ZK_WINDOW(Form82);
ZK_WINDOW(Form84);

} // namespace zk::invoicing
