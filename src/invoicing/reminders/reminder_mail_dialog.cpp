/*
 * Builds the two e-mail windows by placing a mail part under the inherited reminder part and tying
 * its controls to one DocumentMail. Each activation fills the mail from the document open in the
 * editor and then lays the help steps over its text. The print buttons stay in the base class,
 * which reaches the mail through the overridden suggestedPdfFile() before printing and
 * afterPrint() after a completed print. Form83a and Form85a supply only texts and kinds.
 */
#include "invoicing/reminders/reminder_mail_dialog.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "platform/forms/window_registry.h"

namespace zk::invoicing {

namespace {

// The rows of the mail part, under the reminder part.
constexpr int kMailRowTop = ReminderDialog::kReminderPartHeight + 420;
// Follows the mail text's place, so moving or resizing that moves the issuer row and the window's
// height along: 5280 + 2350 + 150 = 7780, and a client height of 7780 + 480 = 8260.
constexpr int kIssuerTop = MailedReminderDialog::kMailTextPlace.top + MailedReminderDialog::kMailTextPlace.height + 150;

std::string stepsOfSending(const char* firstLine, const char* lastLine)
{
    const char* lines[] = {firstLine,
                           "1. Välj Lägg till, Spara och Skriv Ut.",
                           "2. Välj Microsoft Print to Pdf eller er pdf lösning.",
                           "3. Välj Skriv Ut.",
                           "4. Spara pdf filen på valfri plats.",
                           "5. Emailen till kunden öppnas automatiskt.*",
                           "6. Bifoga pdfen i mailen.",
                           "7. Kontrollera att du är nöjd med texten i mailen och Skicka.",
                           lastLine};
    std::string text;
    // The break goes before each line but the first, so the text neither starts nor ends with an
    // empty line.
    for (const char* line : lines)
        text += (text.empty() ? "" : "\r\n") + std::string(line);
    return text;
}

} // namespace

// The base is given other control names because the mail part uses Text9, Text10, Text11 and
// Label22 to Label24 itself. The mail object binds to controls declared before it in the class, so
// they exist by then; keep that order.
MailedReminderDialog::MailedReminderDialog(forms::Application& app, const char* name, const ReminderKind& kind,
                                           const MailKind& mailKind, const char* helpFirstLine,
                                           const char* helpLastLine)
    : ReminderDialog(app, name, kind, {"Label25", "Label26", "Text16", "Label11", "Text15", "Label27", "Text17"}),
      mail(mailKind, Data1, Text13, Text9, Text11, Text10),
      helpText_(stepsOfSending(helpFirstLine, helpLastLine))
{
    setClientSize(kClientWidth, kIssuerTop + 480);

    Label24.move(240, kMailRowTop + 30, 1300, 255);
    Label24.setCaption("Email mottagare");
    Text11.move(1600, kMailRowTop, 4300, 285);
    Label22.move(6100, kMailRowTop + 30, 560, 255);
    Label22.setCaption("Ämne");
    Text10.move(6700, kMailRowTop, 4570, 285);
    Label23.move(240, kMailTextPlace.top, 1300, 255);
    Label23.setCaption("Text i emailen");
    Text13.move(kMailTextPlace.left, kMailTextPlace.top, kMailTextPlace.width, kMailTextPlace.height);
    Text13.setMultiLine(true);
    Text13.setScrollBars(2);
    Text9.setVisible(false);
    Data1.setCaption("Bla med knappene");
    Data1.setVisible(false);
    // The base places the issuer row for the shorter window; here it moves below the mail text,
    // the label 30 lower than its box.
    for (forms::Control* c : {static_cast<forms::Control*>(&issuerLabel), static_cast<forms::Control*>(&issuer)})
        c->setTop(kIssuerTop + (c == &issuerLabel ? 30 : 0));
    // During the base constructor a virtual call reaches only the base's tabTail(), which returns
    // just the issuer box; from here on the override adds the mail controls.
    orderTabs();

    // A key or a click in the mail text makes it the user's own and
    // uncovers it; the mouse over the window uncovers it too.
    Text13.KeyPress.set([this](int&) {
        mail.takeOver();
        help.hide();
    });
    Text13.MouseDown.set([this](int, int, double, double) {
        mail.takeOver();
        help.hide();
    });
    help.hideOver(*this);
}

// Every activation: the subject and recipient of the open document, the
// standard text while the stored one is not the user's, and the steps over
// the mail text while the help texts are on.
void MailedReminderDialog::Form_Activate()
{
    // Without a loaded editor the mail fields stay as they are, but the help is still handled
    // below.
    if (Form5* editor = loadedEditor(app()))
        mail.prepare(editor->Text8.text(), editor->Text25.text());
    help.show(kMailTextPlace, helpText_);
}

Form83a::Form83a(forms::Application& app)
    : MailedReminderDialog(app, "Form83a", kMailedReminder, kReminderMail, "För att skicka påminnelse per email.",
                           "*Av naturliga orsaker fungerar detta inte med webbaserad mail. Följ då steg 1-4 och gör "
                           "så 5-7 i er webmail.")
{
}

Form85a::Form85a(forms::Application& app)
    : MailedReminderDialog(app, "Form85a", kMailedCollectionNotice, kCollectionNoticeMail,
                           "För att skicka ut inkassovarsel per email.",
                           "*Av naturliga orsaker fungerar inte detta med webbaserad mail. Följ då steg 1-4 och gör "
                           "så 5-7 i er webmail.")
{
}

ZK_WINDOW(Form83a);
ZK_WINDOW(Form85a);

} // namespace zk::invoicing
