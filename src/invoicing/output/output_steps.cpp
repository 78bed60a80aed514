/*
 * Gathers the steps that print and e-mail windows run around an output: the tests before it, the
 * save, the print, the failure path and the layout marks. State passes through the controls of two
 * windows: the editor's Label30 and Label59 carry the kind and the giro mark, and Text18 and
 * Text19 of the settings window hold the layout. Apart from loadedEditor and utskriftFeilet, the
 * functions here do not test whether the editor is loaded, so that is for the caller to settle.
 */
#include "invoicing/output/output_steps.h"

#include "common/stored_document.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <algorithm>

namespace zk::invoicing {

void lagreForUtskrift(Form5& editor, SaveForm form)
{
    if (form == SaveForm::Whole)
        editor.lagreFaktura(Registration::WithCustomer);
    else
        editor.lagreDokument();
}

void printAndSave(Form5& editor, const char* kind)
{
    // The kind must be in Label30 before Fakt runs, since Fakt is given no argument.
    editor.Label30.setCaption(kind);
    if (editor.Fakt() == PrintOutcome::Printed)
        lagreForUtskrift(editor, SaveForm::Short);
}

Form5* loadedEditor(forms::Application& app) { return app.isLoaded<Form5>() ? &app.form<Form5>() : nullptr; }

void utskriftFeilet(forms::Form& window)
{
    // Taken before the unload, so that window is not used afterwards.
    forms::Application& app = window.app();
    window.unload();
    if (app.isLoaded<Form5>())
        app.form<Form5>().lagringFeilet();
    else
        messages::showSaveFailure(app);
}

bool statusIn(const std::string& status, Statuses accepted)
{
    // With kInvoiceCopyStatuses "F" passes, while "f" or "F " does not; an empty status matches
    // none of the three lists in the header.
    return std::find(accepted.begin(), accepted.end(), status) != accepted.end();
}

bool refuseBlankName(forms::Form& window)
{
    forms::Application& app = window.app();
    if (app.form<Form5>().harNavn())
        return false;
    window.unload();
    auto& notice = app.form<messages::FormMsgF52>();
    notice.Label7.setCaption("Namnet på kunden kan inte vara blankt. Vänligen korrigera detta innan du skriver ut.");
    notice.setCaption("Namnet på kunden verkar vara blankt");
    notice.makeNarrow();
    app.showForm(notice);
    return true;
}

rt::Currency totalInklMoms(const Form5& editor)
{
    return common::storedTotal(editor.Label26.caption());
}

void refuseInvoiceCopy(forms::Application& app, const std::string& caption)
{
    messages::showMsgF52(app, caption,
                         "Dvs. status måste vara F (Faktura), P (Påminnelse) eller I (Inkassovarsel). Om status är O "
                         "(Order), välj Spara och Skriv Ut.");
}

void chooseInvoiceLayout(forms::Application& app, InvoiceLayout layout)
{
    settings::Form6& company = app.form<settings::Form6>();
    // Standard leaves the giro setting and the editor's mark untouched, so an earlier Bankgiro or
    // Plusgiro choice survives in them.
    if (layout == InvoiceLayout::Standard) {
        company.Text18.setText("1");
        return;
    }
    const bool bankgiro = layout == InvoiceLayout::Bankgiro;
    company.Text18.setText("2");
    company.Text19.setText(bankgiro ? "Ja" : "Nei");
    app.form<Form5>().Label59.setCaption(bankgiro ? "" : "Nei");
}

InvoiceLayout presetInvoiceLayout(forms::Application& app)
{
    // Anything but exactly "1", an empty field included, falls through to the giro setting.
    if (app.form<settings::Form6>().Text18.text() == "1")
        return InvoiceLayout::Standard;
    return settings::bankgiroLayout(app) ? InvoiceLayout::Bankgiro : InvoiceLayout::Plusgiro;
}

void utenGiroFromGiro(forms::Application& app)
{
    app.form<Form5>().Label59.setCaption(settings::bankgiroLayout(app) ? "" : "Nei");
}

void closeWindows(forms::Application& app, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        app.unloadByName(name);
}

} // namespace zk::invoicing
