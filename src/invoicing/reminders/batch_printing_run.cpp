// The batch printing run behind "Skriv ut" of Form40.
//
//   tests of the fields -> the printer and copies asked once -> the walk:
//   every unpaid document of fakt ("Betalt = 'Nej'"), in the editor's
//   order, each visited once; one whose status is the wanted one and that
//   lies within the limit is
//     edited -> its dates (invoices) or its reminder date, due date and fee
//     line (reminders, collection notices) -> regne, regne2 -> printed
//     once per copy on the chosen printer (utskrift)
//       printed:  its new status, stored, counted
//       not:      left as it was, named at the end
//   -> the count shown, and what was left out told.
//
//   what is printed     documents taken         status afterwards
//   Faktura             status "O"              "F"
//   Påminnelse          "F" or "P" (chosen)     "P"
//   Inkassovarsel       "F" or "P" (chosen)     "I"
//
// The walk finds the next unpaid document after the current one, and
// nothing in the run changes the paid flag, so it visits each document once
// and its cost grows with the number of documents. All documents of the run
// go into one printer job: printed to PDF, a run is one file.
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/print/layout_choice.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "invoicing/reminders/reminder_lines.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/data/recordset.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <exception>
#include <optional>

namespace zk::invoicing {

namespace {

constexpr const char* kDateCaption = "Datum är inte lagt in på rätt sätt";

// A document of the walk that was left as it was, and why.
struct Skipped {
    std::string number;
    const char* why;
};

// The hourglass while the run works.
class Hourglass {
public:
    explicit Hourglass(forms::Application& app) : app_(app) { app_.setMousePointer(forms::kPointerHourglass); }
    ~Hourglass() { app_.setMousePointer(forms::kPointerDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    forms::Application& app_;
};

// What the user is told at the end of a run that left documents out.
std::string skippedReport(int printed, const std::vector<Skipped>& skipped, const std::string& jobFailure)
{
    constexpr std::size_t kListed = 20;
    std::string text = std::to_string(printed) + (printed == 1 ? " dokument" : " dokument") + " skrevs ut.";
    if (!skipped.empty()) {
        text += "\n\nDessa dokument skrevs inte ut och är oförändrade:";
        for (std::size_t i = 0; i < skipped.size() && i < kListed; ++i)
            text += "\n" + skipped[i].number + ": " + skipped[i].why;
        if (skipped.size() > kListed)
            text += "\n... och " + std::to_string(skipped.size() - kListed) + " till.";
    }
    if (!jobFailure.empty())
        text += "\n\nUtskriften kunde inte slutföras: " + jobFailure;
    return text;
}

} // namespace

bool Form40::fieldsPassRunTests()
{
    auto dateNotice = [this] {
        messages::reportNoDate(app(), {}, kDateCaption);
        return false;
    };
    auto numberNotice = [this](const char* caption, const char* text) {
        messages::showMsgF55(app(), caption, text);
        return false;
    };
    if (Check5.value() == 1) {
        if (!rt::isDate(Text3.text()))
            return dateNotice();
    } else if (Check6.value() == 1 && !rt::isNumeric(Text4.text())) {
        return numberNotice("Vänligen korrigera Fakturanummer",
                            "Fakturanummer måste vara ett tal. Vänligen korrigera detta.");
    }
    if (!rt::isDate(Text14.text()) || !rt::isDate(Text1.text()))
        return dateNotice();
    if (Option9.value() && Text7.text().empty())
        return numberNotice("Vänligen korrigera antal",
                            "Antal måste ha ett värde om påminnelseavgift ska skrives ut. Vänligen korrigera detta.");
    if (Option9.value() && Text8.text().empty())
        return numberNotice("Vänligen korrigera belopp",
                            "Belopp måste ha ett värde om påminnelseavgift ska skrivas ut. Vänligen korrigera detta.");
    if (!rt::isNumeric(Text7.text()))
        return numberNotice("Vänligen korrigera antal",
                            "Antal ska normalt vara 1. Endast tal kan användas. Vänligen korrigera detta.");
    if (!rt::isNumeric(Text8.text()))
        return numberNotice("Vänligen korrigera belopp",
                            "Endast tal kan användas i Fältet belopp. Vänligen korrigera detta.");
    return true;
}

void Form40::Command1_Click()
{
    if (Option1.value())
        Option4.setValue(true);
    if (!fieldsPassRunTests())
        return;
    // The run takes the editor through the documents: the one open there is
    // written first, and a value its file refuses stops the run before it
    // starts, with the editor showing the field.
    if (app().isLoaded<Form5>() && !app().form<Form5>().Data1.writeBeforeLeaving())
        return;
    const std::string kind = Option1.value() ? "1" : Option2.value() ? "2" : Option3.value() ? "3" : "";
    // Settings that choose no page layout print nothing: said before the
    // printer dialog, and nothing is changed.
    if (!kind.empty() && !chooseLayout(app(), kind)) {
        app().msgBox(kNoLayoutMessage);
        return;
    }
    int copies = 0;
    try {
        copies = printing::printer().showDialog(app()).copies;
    } catch (const RuntimeError& e) {
        if (e.number() != err::CancelPressed)
            app().msgBox("Utskriften kunde inte startas.\n\n" + e.message());
        return;
    }
    if (copies < 1)
        return;
    Text2.setText(std::to_string(copies));

    Hourglass hourglass(app());
    app().load<Form5>();
    Form5& editor = app().form<Form5>();

    std::string wanted = "A";
    if (Option1.value())
        wanted = status::Order;
    else if ((Option2.value() || Option3.value()) && Option5.value())
        wanted = status::Invoice;
    else if ((Option2.value() || Option3.value()) && Option6.value())
        wanted = status::Reminder;
    const bool byDueDate = Check5.value() == 1;
    const bool byNumber = !byDueDate && Check6.value() == 1;
    const rt::DateSerial lastDueDate = byDueDate ? rt::fix(rt::cdate(Text3.text())) : 0;
    const double lastNumber = rt::val(Text4.text());
    editor.Label59.setCaption("");

    const data::Criteria unpaid("Betalt", "=", std::string("Nej"));
    data::Recordset& rs = editor.Data1.recordset();
    rs.findFirst(unpaid);
    if (rs.noMatch()) {
        messages::showMsgF55(app(), "Allt är betalat.",
                             "Allt är betalat, och det finns därför inga påminnelser att skriva ut.");
        unload();
        return;
    }

    int count = 0;
    std::vector<Skipped> skipped;
    std::string jobFailure;
    {
        printing::PrintJob job;
        for (; !rs.noMatch(); rs.findNext(unpaid)) {
            if (editor.Text17.text() != wanted)
                continue;
            const std::string number = editor.Text8.text();
            if (byDueDate) {
                if (!rt::isDate(editor.Text7.text())) {
                    skipped.push_back({number, "förfallodagen kan inte läsas"});
                    continue;
                }
                if (rt::fix(rt::cdate(editor.Text7.text())) > lastDueDate)
                    continue;
            } else if (byNumber) {
                if (!rt::isNumeric(number)) {
                    skipped.push_back({number, "numret kan inte läsas"});
                    continue;
                }
                if (rt::clng(number) > lastNumber)
                    continue;
            }
            bool printed = false;
            try {
                rs.edit();
                if (kind == "1") {
                    editor.Text6.setText(Text14.text());
                    editor.Text7.setText(Text1.text());
                } else {
                    forberedPurring(editor);
                }
                editor.regne();
                editor.regne2();
                printed = utskrift();
                if (!printed) {
                    rs.cancelUpdate();
                    skipped.push_back({number, "kunde inte skrivas ut"});
                    continue;
                }
                editor.NollAut();
                rs.update();
                ++count;
            } catch (const std::exception&) {
                if (rs.editMode() != data::EditMode::None)
                    rs.cancelUpdate();
                skipped.push_back({number, printed ? "utskrivet, men kunde inte sparas" : "kunde inte skrivas ut"});
            }
        }
        try {
            job.finish();
        } catch (const RuntimeError& e) {
            jobFailure = e.message();
        }
    }
    Text5.setText(rt::format(static_cast<double>(count), "######0"));
    if (!skipped.empty() || !jobFailure.empty())
        app().msgBox(skippedReport(count, skipped, jobFailure));
}

bool Form40::utskrift()
{
    Form5& editor = app().form<Form5>();
    const char* kind = Option1.value() ? "1" : Option2.value() ? "2" : Option3.value() ? "3" : nullptr;
    const char* printedStatus = Option1.value() ? status::Invoice : Option2.value() ? status::Reminder
                                                                                     : status::CollectionNotice;
    if (!kind)
        return false;
    int copies = 0;
    try {
        copies = rt::clng(Text2.text());
    } catch (const std::exception&) {
        return false;
    }
    if (copies < 1)
        return false;
    for (int copy = 0; copy < copies; ++copy) {
        editor.Label30.setCaption(kind);
        if (editor.faktdeskjet() != PrintOutcome::Printed)
            return false;
    }
    editor.Text17.setText(printedStatus);
    return true;
}

// The reminder date and due date, and the fee line in the first free slot.
// A step that fails ends the preparation; the document is printed as far
// as it got.
void Form40::forberedPurring(Form5& editor)
{
    try {
        editor.Text14.setText(Text14.text());
        editor.Text23.setText(Text1.text());
        if (Option9.value())
            addLine(editor, feeLineText(app()), Text7.text(), &Text8.text(), "0");
        editor.regne();
    } catch (const std::exception&) {
    }
}

} // namespace zk::invoicing
