// The editor's command buttons besides "Ny", the arrows and "Sök": copy,
// credit note, the two print buttons, the two pickers, going to the
// customer and "Tillbaka"; and the functions through which they open the
// windows of other modules (editor_commands.h).
//
// "Kopiera", "Gå till Kund" and "Tillbaka" ask first (their save-before
// dialog) while the document is not printed; the others act whatever the
// status. "Kopiera", the pickers and "Gå till Kund" end silently on a
// failure, keeping what they did; a document another program changed is
// asked about as every save asks, and read anew or kept, the command stops
// on it (Form5::skrivForSteg).
#include "invoicing/editor/editor_commands.h"

#include "common/browse_buttons.h"
#include "common/help_box.h"
#include "customers/customer_picker.h"
#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/editor/save_dialogs.h"
#include "pricelist/product_picker.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"
#include "statistics/statistics_windows.h"

#include <exception>

namespace zk::invoicing {

// ------------------------------------------------------------ other modules' windows

// visUtskriftsval, visSkrivUtMer and visKreditfakturameny open the output
// windows (invoicing/output, invoicing/credit); visMedlemsfaktureringsdialog
// the member invoicing (members/member_invoicing.cpp).

forms::Form* visKundvelger(forms::Application& app) { return &app.show<customers::Form7>(); }

forms::Form* visProduktvelger(forms::Application& app) { return &app.show<pricelist::Form10>(); }

forms::Form* visSalgsstatistikk(forms::Application& app) { return &app.show<statistics::Form48>(); }

bool visKundFraNavn(forms::Application& app, const std::string& name)
{
    auto& customers = app.show<customers::Form8>();
    if (!customers.Data1.writeBeforeStep())
        return false;
    customers.Data1.refresh();
    customers.Data1.findFirst(data::Criteria("Navn", ">=", name));
    customers.Data1.recordset().edit();
    return true;
}

void visKundregisteret(forms::Application& app) { app.show<customers::Form8>(); }

// ------------------------------------------------------------ the buttons

namespace {

// A picker's help box, filled when the company's help texts are on.
void showPickerHelp(forms::Form* picker, const common::HelpPlace& place, const std::string& text)
{
    if (!picker || !common::helpTextsOn(picker->app()))
        return;
    forms::Control* box = picker->control("Text20");
    if (!box || box->kind() != forms::ControlKind::TextBox)
        return;
    box->setVisible(true);
    box->setTop(place.top);
    box->setLeft(place.left);
    box->setHeight(place.height);
    box->setWidth(place.width);
    static_cast<forms::TextBox*>(box)->setText(text);
}

} // namespace

void Form5::wireCommands()
{
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command3.Click.set([this] { sokFaktura(SearchStart::Button); });
    Command4.Click.set([this] { Command4_Click(); });
    Command5.Click.set([this] { Command5_Click(); });
    Command6.Click.set([this] { Command6_Click(); });
    Command7.Click.set([this] { Command7_Click(); });
    Command8.Click.set([this] { Command8_Click(); });
    Command9.Click.set([this] { Command9_Click(); });
    common::wireBrowseButtons({Command13, Command11, Command10, Command12},
                              [this](data::DataControl::Arrow arrow) { bla(arrow); });
    Command14.Click.set([this] { Command14_Click(); });
    Command15.Click.set([this] { Command15_Click(); });
    mnuFakturere.Click.set([this] { visDokumentvelger(app()); });
    mnuBrevoppkrav.Click.set([this] { visBrevoppkrav(app()); });
    mnuRenteberegning.Click.set([this] { visRenteberegning(app()); });
    mnuSalgsstatistikk.Click.set([this] { visSalgsstatistikk(app()); });
}

// "Kopiera"
void Form5::Command14_Click()
{
    if (!erUtskrevet()) {
        app().show<Form78>();
        return;
    }
    try {
        kopier();
    } catch (const std::exception&) {
    }
}

// "Kreditfaktura"
void Form5::Command15_Click() { visKreditfakturameny(app()); }

// "Skriv Ut - Mer": the giro payment form only for Bankgiro.
void Form5::Command2_Click()
{
    Label59.setCaption(settings::bankgiroLayout(app()) ? "" : "Nei");
    if (forms::Form* more = visSkrivUtMer(app()))
        more->centre(250);
}

// "Hämta in Kund"
void Form5::Command4_Click()
{
    try {
        showPickerHelp(visKundvelger(app()), {525, 3680, 3500, 1120},
                       "Skriv in de första bokstäverna i kundens namn för att finna kunden. Du kan också "
                       "bläddra mellan kunderna med knapparna.");
    } catch (const std::exception&) {
    }
}

// "Lägg till Produkt"
void Form5::Command5_Click()
{
    try {
        showPickerHelp(visProduktvelger(app()), {1560, 1800, 3650, 600},
                       "Skriv in de första bokstäverna i produkten / tjänsten för att finna den.");
    } catch (const std::exception&) {
    }
}

// "Gå till Kund": the editor closes once the register shows the customer.
void Form5::Command6_Click()
{
    if (!erUtskrevet()) {
        app().show<Form79>();
        return;
    }
    // Written first, so that a document another program changed is asked
    // about while the editor shows it.
    if (!skrivForSteg(Told::Quietly))
        return;
    try {
        NollAut();
        if (visKundFraNavn(app(), Text1.text()))
            unload();
    } catch (const std::exception&) {
    }
}

// "Skriv Ut - Faktura"
void Form5::Command7_Click()
{
    if (Command7.caption() == kMemberMode)
        visMedlemsfaktureringsdialog(app());
    else
        visUtskriftsval(app());
}

// "Tillbaka": the settings, the customer register and the editor close, each
// writing its open record; the editor's document first, so that nothing
// closes while it keeps what was typed (Form_QueryUnload).
void Form5::Command9_Click()
{
    if (!erUtskrevet()) {
        app().show<Form75>();
        return;
    }
    NollAut();
    if (!app().mayUnloadAll({name()}))
        return;
    app().unload<settings::Form6>();
    app().unloadByName("Form8");
    unload();
}

} // namespace zk::invoicing
