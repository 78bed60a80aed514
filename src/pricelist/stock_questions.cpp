#include "pricelist/stock_questions.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "pricelist/stock_receipt.h"

#include <exception>

namespace zk::pricelist {

void minskeLager(forms::Application& app)
{
    auto& editor = app.form<invoicing::Form5>();
    auto& work = app.form<Form11>();
    auto& products = work.Data1.recordset();
    for (int row = 0; row < invoicing::kLines; ++row) {
        const std::string& text = editor.g[row].text();
        const std::string& quantity = editor.d[row].text();
        if (text.empty() || quantity.empty() || editor.c[row].text().empty())
            continue;
        work.Data1.findFirst(data::Criteria("Produkt", "=", text));
        if (products.noMatch())
            continue;
        work.Label5.setCaption(quantity);
        if (work.Text6.text().empty())
            work.Text6.setText("0");
        const rt::Currency stock = rt::ccur(work.Text6.text()) - rt::ccur(work.Label5.caption());
        products.edit();
        work.Text6.setText(rt::format(stock, "#####"));
        products.update();
    }
}

StockQuestion::StockQuestion(forms::Application& app, std::string name, const std::string& caption,
                             const std::string& question, const char* no, Steps steps)
    : Form(app, std::move(name)), steps_(steps)
{
    messages::lookAsNotice(*this, caption, 6375, 1680);
    messages::placeLabel(Label1, 240, 240, 5895, 375, question);
    Label1.setFont(common::arial(9.75, true));
    Label1.setAlignment(2);
    common::placeButton(Command1, "Ja", 1320, 960, 1455, 420);
    common::placeButton(Command2, no, 3600, 960, 1455, 420);
    Command1.Click.set([this] { answer(true); });
    Command2.Click.set([this] { answer(false); });
}

void StockQuestion::Form_Load() { centre(); }

void StockQuestion::answer(bool reduceStock)
{
    forms::Application& program = app();
    // The question prints the editor's open document; with the editor
    // closed there is none, and no editor is loaded hidden to print one.
    if (!invoicing::editorOrClose(*this))
        return;
    auto& editor = program.form<invoicing::Form5>();
    try {
        if (steps_.hides)
            hide();
        editor.Label30.setCaption(documentKind());
        if (editor.Fakt() != invoicing::PrintOutcome::Printed) {
            // Cancelled, or failed and told: the document stays as it was.
            unload();
            return;
        }
        if (reduceStock) {
            program.load<Form11>();
            minskeLager(program);
        }
        if (steps_.setsPaid)
            editor.Text9.setText("Ja");
        if (steps_.setsStatus)
            editor.Text17.setText("F");
        if (steps_.saves)
            editor.lagreFaktura(invoicing::Registration::WithoutCustomer);
        if (reduceStock)
            program.unload<Form11>();
        unload();
    } catch (const std::exception&) {
        // Ends where it failed; the question and the work area stay loaded.
    }
}

Form12::Form12(forms::Application& app)
    : StockQuestion(app, "Form12", "Faktura - Lagerstyrning",
                    "Vill du minska lagret med det antal som är uppgett i fakturan?", "Nej",
                    {.hides = true, .setsStatus = false, .setsPaid = false, .saves = true})
{
}

Form43::Form43(forms::Application& app)
    : StockQuestion(app, "Form43", "Orderbekräftelse - Lagerstyrning",
                    "Vill du minska lagret med det antal som är uppgett i fakturan ?", "Nej",
                    {.hides = true, .setsStatus = false, .setsPaid = false, .saves = false})
{
}

Form26::Form26(forms::Application& app)
    : StockQuestion(app, "Form26", "Oppkrav - Lagerstyring", "Vil du minske lagret med de antall oppgitt i fakturaen ?",
                    "Nei", {.hides = false, .setsStatus = true, .setsPaid = false, .saves = true})
{
}

Form27::Form27(forms::Application& app)
    : StockQuestion(app, "Form27", "Kvittering- Lagerstyring", "Vil du minske lagret med det antall oppgitt i fakturan ?",
                    "Nei", {.hides = false, .setsStatus = true, .setsPaid = true, .saves = true})
{
}

// Form26 and Form27 are opened by the cash-on-delivery letter and the
// document chooser, which no window opens.
ZK_WINDOW(Form12);
ZK_WINDOW(Form43);
ZK_WINDOW(Form26, forms::Reach::Registry);
ZK_WINDOW(Form27, forms::Reach::Registry);

} // namespace zk::pricelist
