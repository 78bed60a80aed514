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
    if (std::find(skipped_.begin(), skipped_.end(), what) == skipped_.end())
        skipped_.push_back(std::move(what));
}

CopyResult printCopy(forms::Application& app, const DocumentTexts& document, WorkFields& work,
                     const PageLayout& layout)
{
    printing::Printer& printer = printing::printer();
    PrintPage page(app, printer, document, work);
    CopyResult result;
    try {
        printing::DocumentGuard guard(printer);
        layout(page);
        printer.endDoc();
        result.skipped = page.skipped();
    } catch (const std::exception& e) {
        // The guard has discarded whatever the layout had drawn.
        result.outcome = PrintOutcome::Failed;
        result.failure = userMessage(e);
    }
    return result;
}

} // namespace zk::invoicing
