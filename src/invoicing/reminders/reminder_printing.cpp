// The two print buttons of the reminder windows.
//
// "Lägg till, Spara och Skriv Ut" turns the open document into a reminder
// ("P") or a collection notice ("I"):
//
//   field tests -> status test -> save -> date, due date and the new lines
//   written into the editor -> recalculated -> printed (Form5::Fakt)
//     printed:            status, mail (e-mail twins), saved again, closed
//     cancelled / failed: the document goes back to what the save stored
//                         (no lines, no dates, the old status) and the
//                         window shows again, as the user left it
//
// so that a reminder the user did not get on paper is not billed, and a
// second try after a cancel adds its lines once. A reminder that was printed
// and is made again adds its lines again, in further free slots: each
// reminder bills its own fee and interest.
//
// "Skriv ut Kopia" prints a reminder (or collection notice) once more as it
// stands, saving it before and after.
//
// A failing save repairs the line cells, closes the window and shows
// "Ändringar kan inte sparas" (utskriftFeilet).
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/document_mail.h"
#include "invoicing/output/output_steps.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "invoicing/reminders/reminder_lines.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::invoicing {

namespace {

// An amount as the user wrote it, read by the regional settings: "0,50"
// is half a krona, not nothing.
bool positiveAmount(const std::string& text)
{
    return rt::isNumeric(text) && rt::ccur(text) > rt::Currency{};
}

// The refusals of a copy that is no reminder (no collection notice).
constexpr NoticeText kReminderCopyRefused{
    "Kopia kan endast skrivas ut av en Påminnelse",
    "Dvs. status måste vara P (Påminnelse). Om status är F (Faktura), välj Lägg till, Spara och Skriv Ut."};
constexpr NoticeText kCollectionCopyRefused{
    "Kopia kan endast skrivas ut av ett Inkassovarsel.",
    "Om status är F (Faktura) eller P (Påminnelse), välj Lägg till, Spara och Skriv Ut. Vänligen korrigera detta."};

} // namespace

bool ReminderDialog::fieldsPassSaveTests()
{
    struct Test {
        const forms::TextBox* box;
        bool date;
    };
    const Test tests[] = {{&Text7, false}, {&Text8, false}, {&paid, false},  {&vat, false},
                          {&Text5, false}, {&Text12, false}, {&Text14, true}, {&Text1, true}};
    for (std::size_t i = 0; i < std::size(tests); ++i) {
        const std::string& text = tests[i].box->text();
        if (text.empty())
            continue;
        if (tests[i].date ? rt::isDate(text) : rt::isNumeric(text))
            continue;
        messages::showMsgF55(app(), kind_.saveTests[i].caption, kind_.saveTests[i].text);
        return false;
    }
    return true;
}

bool ReminderDialog::statusAllowsReminder(const std::string& status) const
{
    return status == status::Reminder || status == status::Invoice ||
           (kind_.collectionNotice && status == status::CollectionNotice);
}

// The part payment, the fee and the interest, each into the first slot
// free at that moment.
void ReminderDialog::addLines(Form5& editor)
{
    if (Option3.value() && positiveAmount(paid.text())) {
        const std::string basis = editor.Label64.caption();
        std::string price;
        if (basis == "0")
            price = rt::format(rt::ccur(paid.text()) / ((100.0 + rt::cdbl(vat.text())) / 100.0), "######.00");
        else if (basis == "1")
            price = paid.text();
        addLine(editor, partPaymentLineText(app()), "-1",
                  basis == "0" || basis == "1" ? &price : nullptr, vat.text());
    }
    if (Option9.value() && positiveAmount(Text7.text()) && positiveAmount(Text8.text()))
        addLine(editor, feeLineText(app()), Text7.text(), &Text8.text(), "0");
    if (Option1.value() && positiveAmount(Text5.text()))
        addLine(editor, interestLineText(app()), "1", &Text5.text(), "0");
}

bool ReminderDialog::printDocument(Form5& editor)
{
    hide();
    editor.Label30.setCaption(documentKind());
    PdfSuggestion pdf(suggestedPdfFile());
    if (editor.Fakt() == PrintOutcome::Printed)
        return true;
    show();
    return false;
}

void ReminderDialog::Command2_Click()
{
    if (!fieldsPassSaveTests())
        return;
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    if (!statusAllowsReminder(editor->Text17.text()))
        return;
    try {
        lagreForUtskrift(*editor, SaveForm::Short);
        editor->Text14.setText(Text14.text());
        editor->Text23.setText(Text1.text());
        addLines(*editor);
        editor->regne();
        if (!printDocument(*editor)) {
            // Cancelled, or failed and told: back to the document as saved.
            editor->forkastEndringer();
            editor->Data1.recordset().edit();
            editor->tomLinjesummer();
            editor->regne();
            return;
        }
        editor->Text17.setText(printedStatus());
        afterPrint();
        lagreForUtskrift(*editor, SaveForm::Short);
        unload();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

void ReminderDialog::Command1_Click()
{
    Form5* editor = editorOrClose(*this);
    if (!editor)
        return;
    if (editor->Text17.text() != printedStatus()) {
        const NoticeText& refused = kind_.collectionNotice ? kCollectionCopyRefused : kReminderCopyRefused;
        messages::showMsgF52(app(), refused.caption, refused.text);
        return;
    }
    try {
        lagreForUtskrift(*editor, SaveForm::Short);
        if (!printDocument(*editor))
            return;
        afterPrint();
        lagreForUtskrift(*editor, SaveForm::Short);
        unload();
    } catch (const std::exception&) {
        utskriftFeilet(*this);
    }
}

} // namespace zk::invoicing
