/*
 * Offers the ordinary or the e-mail window for a reminder or a collection notice. Each button
 * shows its window first, hands it to the shared preset, which fills it from the company settings,
 * and unloads the choice last. The e-mail buttons also close a list of other windows before that.
 */
#include "invoicing/reminders/reminder_choice.h"

#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/more_print_kinds.h"
#include "invoicing/output/output_steps.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "invoicing/reminders/reminder_mail_dialog.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

namespace {

// The company's payment days as their leading number ("20 dagar" is 20,
// "15,5" is 15); a text that is no number counts as none.
double standardDays(const std::string& text)
{
    try {
        return rt::val(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

ReminderChoice::ReminderChoice(forms::Application& app, std::string name, const std::string& caption)
    : OutputChoice(app, std::move(name), caption, {})
{
    hideEditorHelpOnMouseMove();
}

void ReminderChoice::preset(ReminderDialog& dialog)
{
    forms::Application& program = app();
    settings::Form6& company = program.form<settings::Form6>();
    // The test uses the leading number but the whole text is copied: "20 dagar" passes as 20 and
    // goes into Text12 unchanged, where regne4 reads 20 again. With "14" or less, Text12 is left
    // alone.
    if (standardDays(company.Text21.text()) > 14) {
        dialog.Text12.setText(company.Text21.text());
        // Must follow the new Text12, since regne4 reads the days from that box.
        dialog.regne4();
    }
    dialog.centre(250);
    switch (presetInvoiceLayout(program)) {
    case InvoiceLayout::Standard:
        // Standard leaves the editor's Label59 as it stands; the other two layouts write it.
        dialog.Option7.setValue(true);
        break;
    case InvoiceLayout::Bankgiro:
        dialog.Option6.setValue(true);
        program.form<Form5>().Label59.setCaption("");
        break;
    case InvoiceLayout::Plusgiro:
        dialog.Option5.setValue(true);
        program.form<Form5>().Label59.setCaption("Nei");
        break;
    }
    dialog.issuer.setText(company.Text14.text());
}

Form3b::Form3b(forms::Application& app) : ReminderChoice(app, "Form3b", "Skriv Ut - Påminnelse")
{
    choice(Command1, [this] {
        preset(this->app().show<Form83>());
        unload();
    });
    choice(Command3, [this] {
        forms::Application& program = this->app();
        preset(program.show<Form83a>());
        // Form85a is in this list and Form83a is not, because Form83a has just been shown.
        closeWindows(program, {"Form88", "Form88a", "Form88b", "Form85a", "Form2002", "Form3008"});
        unload();
    });
}

Form3c::Form3c(forms::Application& app) : ReminderChoice(app, "Form3c", "Skriv Ut - Inkassovarsel")
{
    choice(Command1, [this] {
        preset(this->app().show<Form85>());
        unload();
    });
    choice(Command3, [this] {
        forms::Application& program = this->app();
        preset(program.show<Form85a>());
        // The mirror of the list in Form3b: here Form83a is closed and Form85a, just shown, is
        // left out.
        closeWindows(program, {"Form88", "Form88a", "Form88b", "Form83a", "Form2002", "Form3008"});
        unload();
    });
}

forms::Form* visPaminnelsesval(forms::Application& app) { return &app.show<Form3b>(); }

forms::Form* visInkassovarselval(forms::Application& app) { return &app.show<Form3c>(); }

ZK_WINDOW(Form3b);
ZK_WINDOW(Form3c);

} // namespace zk::invoicing
