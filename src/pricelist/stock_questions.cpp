/*
 * Prints the editor's document after a yes or no answer, then stores it and lowers the stock.
 * StockQuestion::answer leads the work: it notes status and paid flag, prints, sets the new flags,
 * and then saves and reduces together, saves alone, or reduces alone. Each reduction ends in
 * minskeLager, which works through the fields of Form11 and returns the products it skipped; they
 * are told only after the commit. The four windows at the end differ in their texts, their
 * document kind and their Steps flags.
 */
#include "pricelist/stock_questions.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/runtime.h"
#include "pricelist/stock_receipt.h"

#include <exception>
#include <memory>

namespace zk::pricelist {

namespace {

// A reason as it stands in a list: "disken är full" of "Disken är full.".
std::string reasonInList(std::string text)
{
    // Both tests for an empty text are needed, since a text of just "." is empty after the first
    // step.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // Only A to Z are lowered, by their distance from 'A'; a first letter such as Å is left as it
    // is.
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z')
        text.front() = static_cast<char>(text.front() - 'A' + 'a');
    return text;
}

std::string failureText(const std::exception& e)
{
    // An empty answer means that the exception is no storage failure, and its general message is
    // used instead.
    const std::string storage = messages::storageFailureText(e);
    return storage.empty() ? userMessage(e) : storage;
}

// The file of the documents and of the price list's stock.
std::shared_ptr<data::Database> documentsFile() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }

// The stock of the open document reduced through the work area Form11
// (loaded for it, closed again after); the products passed over.
std::vector<std::string> reduceStock(forms::Application& app)
{
    app.load<Form11>();
    std::vector<std::string> passedOver;
    try {
        passedOver = minskeLager(app);
    } catch (...) {
        // The work area has to close on this way out too. Throwing on then keeps the caller from
        // reaching its commit().
        app.unload<Form11>();
        throw;
    }
    app.unload<Form11>();
    return passedOver;
}

void tellPassedOver(forms::Application& app, const std::vector<std::string>& passedOver)
{
    if (passedOver.empty())
        return;
    std::string names;
    for (const std::string& product : passedOver)
        names += (names.empty() ? "" : ", ") + product;
    // The last sentence says that the other stocks are reduced, so this may be called only after
    // the commit.
    messages::showMsgF54(app, "Lagret har inte minskats för alla produkter",
                         "Lagret har inte minskats för: " + names + ".", "Lagret för övriga produkter har minskats.");
}

} // namespace

// Moves the data control of Form11 to each line's product, reads the stock from the bound Text6
// and writes the difference back through the same box. Problems with a single product end up in
// the returned list, while an exception from the lookup leaves the function, and with it the
// caller's transaction uncommitted. A product on two lines is reduced twice: a stock of 10 with
// quantities 3 and 2 becomes 7, then 5.
std::vector<std::string> minskeLager(forms::Application& app)
{
    auto& editor = app.form<invoicing::Form5>();
    auto& work = app.form<Form11>();
    auto& products = work.Data1.recordset();
    std::vector<std::string> passedOver;
    for (int row = 0; row < invoicing::kLines; ++row) {
        const std::string& text = editor.g[row].text();
        const std::string& quantity = editor.d[row].text();
        // Lines lacking one of the three texts, such as a remark without a price, are skipped and
        // not reported. The same goes for a text that matches no product below.
        if (text.empty() || quantity.empty() || editor.c[row].text().empty())
            continue;
        work.Data1.findFirst(data::Criteria("Produkt", "=", text));
        if (products.noMatch())
            continue;
        work.Label5.setCaption(quantity);
        const std::string& held = work.Text6.text();
        rt::Currency stock;
        // Stock and quantity are converted in separate try blocks so that the reason can say which
        // of them is no number. An empty stock counts as 0, so a quantity of 3 gives -3.
        try {
            stock = held.empty() ? rt::Currency{} : rt::ccur(held);
        } catch (const RuntimeError&) {
            passedOver.push_back(text + " (lagret är inget tal)");
            continue;
        }
        try {
            stock = stock - rt::ccur(work.Label5.caption());
        } catch (const RuntimeError&) {
            passedOver.push_back(text + " (antalet är inget tal)");
            continue;
        }
        try {
            // The record is opened for editing before the bound box changes, and update() then
            // stores the box's new text.
            products.edit();
            work.Text6.setText(rt::format(stock, "#####"));
            products.update();
            sys::killPoint("lager-minskat");
        } catch (const std::exception& e) {
            // The failure may have come from edit() itself, so an edit is cancelled only if one is
            // open. The controls are then refreshed from the record, so that the reduced figure
            // that was not stored does not stay in the box for the lines that follow.
            tryEach([&] {
                if (products.editMode() != data::EditMode::None)
                    products.cancelUpdate();
            },
                    [&] { work.Data1.updateControls(); });
            passedOver.push_back(text + " (" + reasonInList(failureText(e)) + ")");
        }
    }
    return passedOver;
}

void reduceStockAndTell(forms::Application& app)
{
    // The list is declared outside the block so that it outlives the transaction, which has ended
    // before the notice is shown. An exception from the reduction skips both the commit and the
    // notice.
    std::vector<std::string> passedOver;
    {
        // Every product of the document, or none: a program cut off half-way
        // leaves no stock reduced for some lines and not for others.
        std::shared_ptr<data::Database> stock = documentsFile();
        data::Transaction together(*stock);
        passedOver = reduceStock(app);
        together.commit();
    }
    tellPassedOver(app, passedOver);
}

StateBeforePrint stateBeforePrint(const invoicing::Form5& editor)
{
    // The order follows the struct: status from Text17, then paid flag from Text9. Call this
    // before either box is changed, or a failed save restores the wrong texts.
    return {editor.Text17.text(), editor.Text9.text()};
}

bool savePrinted(invoicing::Form5& editor, const StateBeforePrint& before, const std::function<void()>& save,
                 const std::string& unchanged)
{
    try {
        save();
        return true;
    } catch (const std::exception& e) {
        // The steps are handed over separately so that a failure in one does not keep the status
        // or the paid flag from being put back.
        tryEach([&] { editor.NollBort(); }, [&] { editor.Text17.setText(before.status); },
                [&] { editor.Text9.setText(before.paid); });
        messages::showMsgF54(editor.app(), "Fakturan är utskriven men kunde inte sparas", failureText(e), unchanged);
        return false;
    }
}

bool savePrintedAndReduceStock(invoicing::Form5& editor, const StateBeforePrint& before,
                               const std::function<void()>& save, const std::string& unchanged)
{
    std::vector<std::string> passedOver;
    std::shared_ptr<data::Database> documents = documentsFile();
    // The whole lambda counts as the save for savePrinted, so an exception from the reduction is
    // handled like a failed save. The transaction lives inside the lambda and is therefore over
    // before the boxes are restored and the notice appears.
    const bool stored = savePrinted(editor, before, [&] {
        data::Transaction together(*documents);
        save();
        passedOver = reduceStock(editor.app());
        together.commit();
    }, unchanged);
    if (stored)
        tellPassedOver(editor.app(), passedOver);
    return stored;
}

// The document kind is not asked for here, because the derived window is not yet built when this
// constructor runs. answer() asks at the click, which also takes in a cash invoice choice recorded
// after construction.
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
    // Tells the handler below which notice fits: before the print has succeeded the document
    // failed, afterwards the stock did.
    bool printed = false;
    try {
        if (steps_.hides)
            hide();
        editor.Label30.setCaption(documentKind());
        const StateBeforePrint before = stateBeforePrint(editor);
        if (editor.Fakt() != invoicing::PrintOutcome::Printed) {
            // Cancelled, or failed and told: the document stays as it was.
            unload();
            return;
        }
        printed = true;
        // The flags are set in the editor before the save so that they are stored with the
        // document; savePrinted puts the old ones back if it fails.
        if (steps_.setsPaid)
            editor.Text9.setText("Ja");
        if (steps_.setsStatus)
            editor.Text17.setText("F");
        const auto save = [&] { editor.lagreFaktura(invoicing::Registration::WithoutCustomer); };
        // Saving questions answered "Ja" end in this branch. Past it, a question that saves has
        // been answered "Nej" or "Nei", so the last reduceStock test can hold only for one that
        // does not save, which is Form43.
        if (steps_.saves && reduceStock) {
            // The document and the stock it reduces are stored together.
            savePrintedAndReduceStock(editor, before, save, "Status och lager är oförändrade.");
            unload();
            return;
        }
        if (steps_.saves && !savePrinted(editor, before, save, "Status och lager är oförändrade.")) {
            unload();
            return;
        }
        if (reduceStock)
            reduceStockAndTell(program);
    } catch (const std::exception& e) {
        if (printed)
            messages::showMsgF54(program, "Lagret kunde inte minskas", failureText(e), "Dokumentet är utskrivet.");
        else
            messages::showMsgF54(program, "Dokumentet kunde inte skrivas ut", failureText(e), "");
    }
    unload();
}

Form12::Form12(forms::Application& app)
    : StockQuestion(app, "Form12", "Faktura - Lagerstyrning",
                    "Vill du minska lagret med det antal som är uppgett i fakturan?", "Nej",
                    {.hides = true, .setsStatus = false, .setsPaid = false, .saves = true})
{
}

// With saves off, "Ja" reduces the stock in a transaction of its own and "Nej" does nothing beyond
// the print.
Form43::Form43(forms::Application& app)
    : StockQuestion(app, "Form43", "Orderbekräftelse - Lagerstyrning",
                    "Vill du minska lagret med det antal som är uppgett i fakturan ?", "Nej",
                    {.hides = true, .setsStatus = false, .setsPaid = false, .saves = false})
{
}

// This question and the next stay visible while the document prints, since hides is off; unload()
// closes them afterwards.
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
// document chooser, which the editor's menu "Verktyg" opens.
ZK_WINDOW(Form12);
ZK_WINDOW(Form43);
ZK_WINDOW(Form26);
ZK_WINDOW(Form27);

} // namespace zk::pricelist
