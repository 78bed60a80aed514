/*
 * Runs a layout over one copy of a document and repeats that for the number of copies chosen in
 * the printer dialog. PrintPage gives the layout its printer, texts and settings, and collects
 * notes on what it left out. printCopy turns a standard exception from the layout or the printer
 * into a Failed result, so printEachCopy steers by outcomes rather than exceptions. Messages to
 * the user come from printEachCopy alone; printCopy shows none.
 */
#include "invoicing/print/print_page.h"

#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"

#include <algorithm>
#include <exception>

namespace zk::invoicing {

PrintPage::PrintPage(forms::Application& app, printing::Printer& printer, const DocumentTexts& document,
                     WorkFields& work)
    : app_(app), printer_(printer), document_(document), work_(work)
{
}

settings::Form6& PrintPage::company() const
{
    return app_.form<settings::Form6>();
}

double PrintPage::kind() const
{
    return rt::val(document_.kind);
}

double PrintPage::layoutNumber() const
{
    return rt::val(company().Text18.text());
}

bool PrintPage::english() const
{
    return company().Text28.text() == "Ja";
}

bool PrintPage::colourPrinting() const
{
    return rt::val(company().Text6.text()) != 1;
}

forms::Color PrintPage::colour(int paletteEntry) const
{
    return forms::qbColor(colourPrinting() ? paletteEntry : 0);
}

void PrintPage::skip(std::string what)
{
    // The linear search keeps the notes in the order the layout first made them, which is the
    // order the user reads.
    if (std::find(skipped_.begin(), skipped_.end(), what) == skipped_.end())
        skipped_.push_back(std::move(what));
}

CopyResult printCopy(forms::Application& app, const DocumentTexts& document, WorkFields& work,
                     const PageLayout& layout)
{
    printing::Printer& printer = printing::printer();
    PrintPage page(app, printer, document, work);
    CopyResult result;
    // The rows of a document's blocks keep their lines: a text that runs
    // into the next column prints smaller rather than pushing the row down.
    const bool keptRows = printer.keepsRowsOnTheirLines();
    // The switch belongs to the shared printer and outlives this copy, so the previous value is
    // put back below after success and failure alike.
    printer.setKeepRowsOnTheirLines(true);
    try {
        // Declared inside the try block, so unwinding destroys the guard before the handler runs.
        // An exception from endDoc takes the same path as one from the layout.
        printing::DocumentGuard guard(printer);
        layout(page);
        printer.endDoc();
        result.skipped = page.skipped();
    } catch (const std::exception& e) {
        // The guard has discarded whatever the layout had drawn.
        result.outcome = PrintOutcome::Failed;
        result.failure = userMessage(e);
    }
    printer.setKeepRowsOnTheirLines(keptRows);
    return result;
}

namespace {

std::string joined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

} // namespace

PrintOutcome printCopies(forms::Application& app, const PageLayout& layout)
{
    return printEachCopy(app, [&] { return printOpenDocument(app, layout); });
}

PrintOutcome printEachCopy(forms::Application& app, const std::function<CopyResult()>& printOne)
{
    int copies = 0;
    try {
        copies = printing::printer().showDialog(app).copies;
    } catch (const RuntimeError& e) {
        // Cancelling arrives as an error number; it ends quietly, while other runtime errors are
        // shown.
        if (e.number() == err::CancelPressed)
            return PrintOutcome::Cancelled;
        app.msgBox("Dokumentet skrevs inte ut.\n\n" + e.message());
        return PrintOutcome::Failed;
    }
    if (copies < 1)
        return PrintOutcome::Cancelled;

    std::vector<std::string> skipped;
    // The first failure ends the run, but earlier copies stay printed. If copy 2 of 3 fails, the
    // message begins "Kopia 2 av 3" and the result is Failed although copy 1 came out.
    for (int copy = 1; copy <= copies; ++copy) {
        CopyResult result = printOne();
        if (result.outcome == PrintOutcome::Failed) {
            std::string which = copies == 1 ? "Dokumentet skrevs inte ut."
                                             : "Kopia " + std::to_string(copy) + " av " + std::to_string(copies) +
                                                   " skrevs inte ut.";
            app.msgBox(which + "\n\n" + result.failure);
            return PrintOutcome::Failed;
        }
        // Copies usually leave out the same things, so the notes are merged and told once after
        // the last copy.
        for (const std::string& s : result.skipped)
            if (std::find(skipped.begin(), skipped.end(), s) == skipped.end())
                skipped.push_back(s);
    }
    if (!skipped.empty())
        app.msgBox("Dokumentet är utskrivet, men detta kunde inte läsas och finns inte med: " + joined(skipped) + ".");
    return PrintOutcome::Printed;
}

} // namespace zk::invoicing
