/*
 * Looks up the open editor's fields and writes into them through the pointers of a DocumentTarget.
 * Invoices come straight from Form5, quotes through a finder that must be registered first. Either
 * lookup can give nullopt, so test the result before using it.
 */
#include "customers/document_target.h"

#include "invoicing/editor/invoice_editor.h"

namespace zk::customers {

namespace {

// Built on the first call, so a registration made during another file's static initialisation
// still finds it ready.
TargetFinder& quoteFinder()
{
    static TargetFinder finder;
    return finder;
}

} // namespace

std::optional<DocumentTarget> invoiceEditorTarget(forms::Application& app)
{
    if (!app.isLoaded<invoicing::Form5>())
        return std::nullopt;
    return app.form<invoicing::Form5>().target();
}

std::optional<DocumentTarget> quoteEditorTarget(forms::Application& app)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!quoteFinder())
        return std::nullopt;
    return quoteFinder()(app);
}

std::optional<DocumentTarget> documentTarget(forms::Application& app, bool quoteMode)
{
    return quoteMode ? quoteEditorTarget(app) : invoiceEditorTarget(app);
}

void setQuoteEditorTarget(TargetFinder finder) { quoteFinder() = std::move(finder); }

void copyPostalToDelivery(const DocumentTarget& document)
{
    document.Text19->setText(document.Text2->text());
    document.Text21->setText(document.Text4->text());
    document.Text18->setText(document.Text11->text());
}

int writeLine(const DocumentTarget& target, const std::string& text, const std::string& quantity,
              const std::string& price, const std::string* vat)
{
    int written = -1;
    for (int row = 0; row < target.g->count(); ++row) {
        // Only the text decides: with rows 0 and 2 filled, row 1 is taken and its old quantity and
        // price are overwritten.
        if (!(*target.g)[row].text().empty())
            continue;
        (*target.g)[row].setText(text);
        (*target.d)[row].setText(quantity);
        (*target.c)[row].setText(price);
        if (vat)
            (*target.a)[row].setText(*vat);
        written = row;
        break;
    }
    target.recalculate();
    return written;
}

} // namespace zk::customers
