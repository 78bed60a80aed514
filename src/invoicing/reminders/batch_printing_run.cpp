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
//
// Each document is written as its pages were printed, but inside one
// transaction that is stored with the completion of the job
// (printing::PrintJob::finish): a run cut off, or whose output cannot be
// completed, stores nothing and leaves no PDF under its name; a completed
// run stores all it printed, in one durable step. A later run then finds
// the documents as they were and prints them once more, with one fee.
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/print/layout_choice.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "invoicing/reminders/reminder_lines.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/database.h"
#include "platform/data/statements.h"
#include "platform/data/recordset.h"
#include "platform/forms/hourglass.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/runtime.h"

#include <exception>
#include <optional>

namespace zk::invoicing {

namespace {

constexpr const char* kDateCaption = "Datum är inte lagt in på rätt sätt";

// A document of the walk that was left as it was, and why.
struct Skipped {
    enum Kind {
        NotPrinted,
        PartlyPrinted,      // some copies reached the output before one failed
        PrintedNotStored,   // its record refused what the run wrote
    };
    std::string number;
    std::string why;
    Kind kind = NotPrinted;
};

// "exemplar 1 av 2 skrevs ut, exemplar 2 kunde inte skrivas ut"
std::string partlyPrinted(int printed, int copies)
{
    const std::string done = printed == 1 ? "1" : "1–" + std::to_string(printed);
    return "exemplar " + done + " av " + std::to_string(copies) + " skrevs ut, exemplar " +
           std::to_string(printed + 1) + " kunde inte skrivas ut";
}

// What the user is told at the end of a run that left documents out.
std::string skippedReport(int printed, const std::vector<Skipped>& skipped, const std::string& jobFailure)
{
    constexpr std::size_t kListed = 20;
    std::string text = std::to_string(printed) + " dokument skrevs ut.";
    auto list = [&](const char* heading, Skipped::Kind kind) {
        std::size_t listed = 0, all = 0;
        std::string rows;
        for (const Skipped& s : skipped) {
            if (s.kind != kind)
                continue;
            ++all;
            if (listed++ < kListed)
                rows += "\n" + s.number + ": " + s.why;
        }
        if (all == 0)
            return;
        text += std::string("\n\n") + heading + rows;
        if (all > kListed)
            text += "\n... och " + std::to_string(all - kListed) + " till.";
    };
    list("Dessa dokument skrevs inte ut och är oförändrade:", Skipped::NotPrinted);
    list("Av dessa dokument skrevs bara en del av exemplaren ut. De är oförändrade:", Skipped::PartlyPrinted);
    list("Dessa dokument skrevs ut, men det nya kunde inte sparas. De är oförändrade:", Skipped::PrintedNotStored);
    if (!jobFailure.empty())
        text += "\n\nUtskriften kunde inte slutföras: " + jobFailure +
                "\n\nIngenting av utskriften har sparats: dokumenten är som de var före utskriften.";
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

    forms::Hourglass hourglass(app());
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
    std::string stoppedBy;   // the storage failure that stopped the run
    // What the run writes is stored with the completion of its job.
    std::optional<data::Transaction> records;
    try {
        records.emplace(rs.database());
    } catch (const std::exception& e) {
        // The file the run stores into is held by another program, and the
        // user gave up waiting: nothing was printed.
        app().msgBox("Utskriften kunde inte startas.\n\n" + userMessage(e));
        return;
    }
    {
        printing::PrintJob job;
        try {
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
                int copiesPrinted = 0;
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
                    copiesPrinted = utskrift();
                    if (copiesPrinted < copies) {
                        rs.cancelUpdate();
                        if (copiesPrinted == 0)
                            skipped.push_back({number, "kunde inte skrivas ut"});
                        else
                            skipped.push_back({number, partlyPrinted(copiesPrinted, copies), Skipped::PartlyPrinted});
                        continue;
                    }
                    editor.NollAut();
                    rs.update();
                    ++count;
                    sys::killPoint("massutskrift-dokument");
                } catch (const std::exception& e) {
                    if (rs.editMode() != data::EditMode::None)
                        rs.cancelUpdate();
                    // The file cannot take what the run writes (a full disk, a
                    // file another program holds): the run stops, and nothing
                    // it printed may stand as printed.
                    const std::string storage = messages::storageFailureText(e);
                    if (!storage.empty() || !records->active()) {
                        stoppedBy = storage.empty() ? errorText(err::Database) : storage;
                        break;
                    }
                    if (copiesPrinted == copies)
                        skipped.push_back({number, "utskrivet, men kunde inte sparas", Skipped::PrintedNotStored});
                    else
                        skipped.push_back({number, "kunde inte skrivas ut"});
                }
            }
        } catch (const std::exception& e) {
            // The walk itself failed (the file could not be read on).
            const std::string storage = messages::storageFailureText(e);
            stoppedBy = storage.empty() ? userMessage(e) : storage;
        }
        if (!stoppedBy.empty()) {
            job.discard();
            jobFailure = "Ändringarna kunde inte sparas i " + rs.database().path().filename().string() + ". " +
                         stoppedBy;
        } else {
            try {
                job.finish(*records);
            } catch (const std::exception& e) {
                const std::string storage = messages::storageFailureText(e);
                jobFailure = userMessage(e);
                if (!storage.empty() && jobFailure.find(storage) == std::string::npos)
                    jobFailure += " " + storage;
            }
        }
    }
    records.reset();
    if (!jobFailure.empty())
        count = 0;
    Text5.setText(rt::format(static_cast<double>(count), "######0"));
    if (!skipped.empty() || !jobFailure.empty())
        app().msgBox(skippedReport(count, skipped, jobFailure));
}

int Form40::utskrift()
{
    Form5& editor = app().form<Form5>();
    const char* kind = Option1.value() ? "1" : Option2.value() ? "2" : Option3.value() ? "3" : nullptr;
    const char* printedStatus = Option1.value() ? status::Invoice : Option2.value() ? status::Reminder
                                                                                     : status::CollectionNotice;
    if (!kind)
        return 0;
    int copies = 0;
    try {
        copies = rt::clng(Text2.text());
    } catch (const std::exception&) {
        return 0;
    }
    for (int copy = 0; copy < copies; ++copy) {
        editor.Label30.setCaption(kind);
        if (editor.faktdeskjet() != PrintOutcome::Printed)
            return copy;
    }
    if (copies >= 1)
        editor.Text17.setText(printedStatus);
    return copies;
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
