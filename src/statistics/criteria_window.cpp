/*
 * Turns the boxes of a criteria window into a document range, adds up the sales of one product or
 * of the whole price list over it, and shows the figures. Command1_Click picks the computation
 * from the ticked boxes; each goes through rangeOf, then sumDocuments over the records of Form49,
 * then showFigures, which writes the result boxes. For all products those boxes are also a stage
 * on the way to the work table: their texts are copied row by row into the bound hidden boxes.
 * What could not be read or computed is collected in a Run and told in one message at the end.
 */
#include "statistics/criteria_window.h"

#include "common/control_lists.h"
#include "common/look.h"
#include "common/work_tables.h"
#include "customers/customer_picker.h"
#include "messages/storage_failure.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"
#include "pricelist/product_picker.h"
#include "statistics/document_holder.h"
#include "statistics/result_list.h"

#include <exception>
#include <functional>

namespace zk::statistics {

namespace {

// Rows carry no thousands grouping, as their texts are parsed again with ccur for the grand totals
// and for the zero-quantity test. The one-product result and the totals use the grouped form
// below.
constexpr const char* kRowFormat = "######.00";
constexpr const char* kResultFormat = "###,###,###.00";
// The documents and products a message names one by one; more are counted.
constexpr std::size_t kNamed = 20;

// A price of the price list: the empty text is 0, a text that is no number
// none.
std::optional<rt::Currency> priceOf(const std::string& text)
{
    if (text.empty())
        return rt::Currency();
    try {
        return rt::ccur(text);
    } catch (const RuntimeError&) {
        // None spreads from here: with an unreadable purchase price, showFigures leaves the
        // purchase price, the profit per unit, the total cost and the total profit empty, but
        // still shows quantity, price and sales.
        return std::nullopt;
    }
}

// a op b, or none when either is none or the result passes the range.
std::optional<rt::Currency> combine(std::optional<rt::Currency> a, std::optional<rt::Currency> b,
                                    const std::function<rt::Currency(rt::Currency, rt::Currency)>& op)
{
    // None passes through, so chained calls need no checks of their own: a cost that is none also
    // makes sales minus cost none.
    if (!a || !b)
        return std::nullopt;
    try {
        return op(*a, *b);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// The items one by one, the first kNamed of them; an empty one (a
// document without a number) as "uten nummer".
std::string listed(const std::vector<std::string>& items)
{
    std::string out;
    // With 23 items the first 20 are named, separated by commas, and " og 3 til" follows.
    for (std::size_t i = 0; i < items.size() && i < kNamed; ++i)
        out += (i ? ", " : "") + (items[i].empty() ? std::string("uten nummer") : items[i]);
    if (items.size() > kNamed)
        out += " og " + std::to_string(items.size() - kNamed) + " til";
    return out;
}

// A grand total: the rows' texts added up; none once one cannot be.
struct GrandTotal {
    // Starts as a known 0, not as none, so a run that adds nothing still shows a zero total
    // instead of an empty one.
    std::optional<rt::Currency> sum = rt::Currency();
    void add(const std::string& text)
    {
        // An empty text is a figure showFigures could not give; it is passed over and the sum of
        // the others stands. A sum already lost stays lost, whatever is added later.
        if (text.empty() || !sum)
            return;
        try {
            sum = *sum + rt::ccur(text);
        } catch (const RuntimeError&) {
            // A sum past the range is dropped for good, and shown() then gives the empty text
            // instead of a partial total.
            sum.reset();
        }
    }
    std::string shown() const { return sum ? rt::format(*sum, kResultFormat) : ""; }
};

} // namespace

// What a run found that the user is told at its end.
struct SalesCriteria::Run {
    std::vector<std::string> unreadableDocuments;
    std::vector<std::string> products;           // figures left empty
    // Set by oneProduct alone: its name comes from Text6 and need not match a row of the price
    // list, while the other computations take their names from the list or the picker.
    std::optional<std::string> notInPriceList;   // the one product's name
};

// One product of the price list as the run reads it.
struct SalesCriteria::ProductRow {
    std::string name, purchasePrice, price;
};

// The products of the price list in its order, each read as it stands.
std::vector<SalesCriteria::ProductRow> SalesCriteria::priceList(data::Recordset& products)
{
    // The three columns are looked up by name once, and the rows are then read by position. A
    // missing column throws before any row is read, so the caller gets no half-filled list.
    const auto& fields = products.fields();
    auto indexOf = [&](const char* name) {
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (fields[f].name == name)
                return f;
        throw RuntimeError(err::ObjectNotFound, std::string("Item not found in this collection: ") + name);
    };
    const std::size_t name = indexOf("Produkt"), purchasePrice = indexOf("Innpris"), price = indexOf("Pris");
    std::vector<ProductRow> rows;
    const int count = products.recordCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        const std::vector<data::Value> values = products.rowValues(row);
        rows.push_back({data::displayText(values[name]), data::displayText(values[purchasePrice]),
                        data::displayText(values[price])});
    }
    return rows;
}

// Sets up what does not depend on placement. The handlers of the command buttons and the hiding of
// the result area come with placeRangeAndResults, which a derived window therefore has to call as
// well.
SalesCriteria::SalesCriteria(forms::Application& app, const char* name, Kind kind) : Form(app, name), kind_(kind)
{
    borderStyle = 3;
    maxButton = false;
    setFont(common::arial());

    Label1.setFont(common::arial(13.5, true));
    Label1.setAlignment(2);
    for (forms::Label* step : {&Label10, &Label11})
        step->setFont(common::arial(9.75, true));
    Label10.setCaption("1.");
    Label11.setCaption("2.");
    Label8.setCaption("En produkt");
    Label12.setCaption("Velg periode. Dato eller fakturanr");

    // The starting choice is one product and dates. It is set before the Click handlers are
    // attached, so tick does not run for it.
    Check3.setValue(1);
    Check6.setValue(1);
    Check3.Click.set([this] { tick(Check3, Check2); });
    Check2.Click.set([this] { tick(Check2, Check3); });
    Check6.Click.set([this] { tick(Check6, Check5); });
    Check5.Click.set([this] { tick(Check5, Check6); });

    Data1.setDatabaseName("C:\\Tavrino\\fakt.mdb");
    Data1.setRecordSource("Statistikk");
    Data1.setVisible(false);
    // These bindings are the way into the work table: after addNew, a text set in one of the boxes
    // becomes that field of the new row. A further column needs a pair here and a line in addRow.
    common::bindHiddenFields(Data1, {{&Text14, "Totalkostnad"}, {&Text15, "Totalsalg"},
                                     {&Text16, "Totalfortjeneste"}, {&Text17, "Antall"}, {&Text18, "Produkt"},
                                     {&Text19, "Innpris"}, {&Text20, "Pris"}, {&Text21, "Fortjeneste"}});
}

void SalesCriteria::placeRangeAndResults(int rangeTop)
{
    Label12.move(540, rangeTop, 4000, 255);
    Label12.setFont(common::arial(8.25, true));
    struct Row {
        forms::CheckBox* box;
        forms::Label* fromLabel;
        const char* fromCaption;
        forms::TextBox* from;
        forms::Label* toLabel;
        const char* toCaption;
        forms::TextBox* to;
        int alignment;
    };
    // Everything in the block follows from rangeTop. With 3000 the dates stand at 3390, the
    // numbers at 3840, and the loop leaves top at 4290, which puts the buttons at 4470.
    const int first = rangeTop + 390;
    int top = first;
    for (const Row& r : {Row{&Check6, &Label3, "Fra dato:", &Text2, &Label4, "til dato:", &Text4, 0},
                         Row{&Check5, &Label6, "Fra nr:", &Text3, &Label2, "til nr:", &Text1, 1}}) {
        r.box->move(540, top + 15, 255, 255);
        r.fromLabel->move(840, top + 30, 870, 255);
        r.fromLabel->setCaption(r.fromCaption);
        r.from->move(1710, top, 1155, 285);
        r.from->setAlignment(r.alignment);
        r.toLabel->move(2940, top + 30, 720, 255);
        r.toLabel->setCaption(r.toCaption);
        r.to->move(3660, top, 1155, 285);
        r.to->setAlignment(r.alignment);
        top += 450;
    }
    common::placeButton(Command1, "Finn", 540, top + 180, 1455, 420);
    Command1.setFontBold(true);
    Command1.Click.set([this] { Command1_Click(); });
    common::placeButton(Command2, "Tilbake", 2130, top + 180, 1455, 420);
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });

    // The result area, right of the criteria: the product, then one row per
    // figure, its caption to the left of its box.
    const int left = 5040;
    Label5.move(left, 720, 3700, 255);
    Label5.setCaption("Produkt");
    Text13.move(left, 975, 3720, 285);
    struct Figure {
        forms::Label* caption;
        const char* text;
        forms::TextBox* box;
    };
    // The figures start at a fixed height, independent of rangeTop: seven rows of 375 end at 4065,
    // so the two buttons below them stand at 4245.
    top = 1440;
    for (const Figure& f : {Figure{&Label13, "Antall solgt denne periode", &Text5}, Figure{&Label15, "Innpris", &Text9},
                            Figure{&Label14, "Pris", &Text7}, Figure{&Label16, "Fortjeneste per produkt", &Text8},
                            Figure{&Label18, "Totale kostnader", &Text11}, Figure{&Label19, "Totalt salg", &Text12},
                            Figure{&Label17, "Total fortjeneste", &Text10}}) {
        f.caption->move(left, top + 30, 2160, 255);
        f.caption->setCaption(f.text);
        f.box->move(left + 2220, top, 1500, 285);
        f.box->setAlignment(1);
        top += 375;
    }
    common::placeButton(Command6, "Nullstill", left, top + 180, 1455, 420);
    Command6.Click.set([this] { Command6_Click(); });
    common::placeButton(Command3, "Skriv Ut", left + 2265, top + 180, 1455, 420);
    Command3.Click.set([this] { Command3_Click(); });
    // The same 18 controls are listed in oneProduct, which makes them visible; a control added to
    // the result area belongs in both lists. While hidden, the boxes still serve allProducts as
    // working storage.
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &Label5, &Text13, &Label13, &Text5, &Label15, &Text9, &Label14, &Text7, &Label16, &Text8, &Label18,
             &Text11, &Label19, &Text12, &Label17, &Text10, &Command6, &Command3})
        hidden->setVisible(false);
}

void SalesCriteria::Form_Load()
{
    centre(0);
    // The dates are kept as text, and rangeOf parses whatever the boxes hold when a run starts.
    Text2.setText(rt::shortDate(rt::today()));
    Text4.setText(rt::shortDate(rt::today()));
}

void SalesCriteria::Form_Unload() { closePickers(); }

// Virtual, so that a window with further pickers can close those too. The result list Form50 is
// not closed from here.
void SalesCriteria::closePickers() { app().unload<pricelist::Form10>(); }

// At most one box of a pair is ticked: ticking one unticks the other; a
// click that unticks changes nothing else.
void SalesCriteria::tick(forms::CheckBox& box, forms::CheckBox& other)
{
    // Should setting the value raise the other box's Click, its tick finds 0 there and does
    // nothing, so the two handlers cannot keep calling each other.
    if (box.value() == 1)
        other.setValue(0);
}

void SalesCriteria::Command1_Click()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    tryEach([&] { program.load<Form49>(); });
    // tick leaves at most one box of a pair set, so at most one of the four calls runs. Both boxes
    // of a pair may be off; then nothing is computed, and the unload below is what closes the
    // holder.
    if (Check3.value() == 1) {
        if (Check6.value() == 1)
            enProduktDato();
        if (Check5.value() == 1)
            enProduktNr();
    }
    if (Check2.value() == 1) {
        if (Check6.value() == 1)
            alleProdukterDato();
        if (Check5.value() == 1)
            alleProdukterNr();
    }
    // Each run reads the documents afresh.
    program.unload<Form49>();
    program.setMousePointer(forms::kPointerDefault);
}

void SalesCriteria::Command6_Click()
{
    // Only the result boxes are emptied. The bound boxes Text14 to Text21 stay untouched, as they
    // stand for fields of a record in Statistikk.
    for (forms::TextBox* box : {&Text5, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13})
        box->setText("");
}

void SalesCriteria::alleProdukterDato() { allProducts(By::Date); }
void SalesCriteria::alleProdukterNr() { allProducts(By::Number); }
void SalesCriteria::enProduktDato() { oneProduct(By::Date); }
void SalesCriteria::enProduktNr() { oneProduct(By::Number); }
void SalesCriteria::summerProduktDato() { sumCurrentProduct(By::Date); }
void SalesCriteria::summerProduktNr() { sumCurrentProduct(By::Number); }

std::optional<DocumentRange> SalesCriteria::rangeOf(By by)
{
    DocumentRange range;
    if (by == By::Number) {
        // Numbers cannot be refused the way dates are: val takes the leading number, so "125 kr"
        // counts as 125 and no message is given.
        range = byNumber(rt::val(Text3.text()), rt::val(Text1.text()));
    } else {
        // Both texts are tested before either is converted, because cdate fails on a text that is
        // no date. The first bad box is named and ends the check, so the user gets one message
        // even when both are wrong.
        for (const forms::TextBox* box : {&Text2, &Text4}) {
            if (!rt::isDate(box->text())) {
                app().msgBox("Statistikken ble ikke beregnet, fordi \"" + box->text() + "\" ikke er en dato.",
                             forms::mb::Exclamation);
                return std::nullopt;
            }
        }
        range = byInvoiceDate(rt::cdate(Text2.text()), rt::cdate(Text4.text()));
    }
    // Applies to either kind of range. Form47 returns none here, which leaves the range without a
    // customer.
    range.customer = customer();
    return range;
}

bool SalesCriteria::showFigures(const std::string& name, const std::string& purchasePrice, const std::string& price,
                                const LineTotals& totals, const char* pattern)
{
    // Turns false as soon as one figure is none, yet the remaining boxes are still filled. The
    // empty text marks such a figure, as distinct from 0, for GrandTotal::add and the per-customer
    // test in allProducts.
    bool whole = true;
    auto put = [&](forms::TextBox& box, const std::optional<rt::Currency>& v) {
        box.setText(v ? rt::format(*v, pattern) : "");
        whole = whole && v.has_value();
    };
    const auto minus = [](rt::Currency a, rt::Currency b) { return a - b; };
    std::optional<rt::Currency> quantity, sales;
    // After an overflow neither sum is used, not even a partial one. Quantity, sales, cost and
    // total profit then stay empty, while the two prices and the profit per unit are still shown.
    if (!totals.overflow) {
        quantity = totals.quantity;
        sales = totals.sales;
    }
    const std::optional<rt::Currency> p = priceOf(price), i = priceOf(purchasePrice);
    put(Text5, quantity);
    put(Text7, p);
    put(Text9, i);
    put(Text8, combine(p, i, minus));
    put(Text12, sales);
    const std::optional<rt::Currency> cost = combine(i, quantity, [](rt::Currency a, rt::Currency b) { return a * b; });
    put(Text11, cost);
    // Total profit comes from the actual sales, not from price times quantity. With price 100,
    // purchase price 60, and 3 sold for 280 in all, the profit per unit is 40, the cost 180 and
    // the total profit 100.
    put(Text10, combine(sales, cost, minus));
    Text13.setText(name);
    return whole;
}

// Takes name and prices from the picker's boxes instead of searching the price list. Unlike
// oneProduct it neither makes the result area visible nor unloads Form49, so closing the holder is
// left to the caller.
void SalesCriteria::sumCurrentProduct(By by)
{
    try {
        const std::optional<DocumentRange> range = rangeOf(by);
        if (!range)
            return;
        auto& picker = app().form<pricelist::Form10>();
        const std::string name = picker.Text1.text();
        const SalesTotals totals = sumDocuments(app().form<Form49>().Data1.recordset(), *range, {name});
        Run run;
        run.unreadableDocuments = totals.unreadable;
        if (!showFigures(name, picker.Text2.text(), picker.Text3.text(), totals.of(name), kRowFormat))
            run.products.push_back(name);
        tellProblems(run);
    } catch (const std::exception& e) {
        // The result boxes keep what they held.
        tellStorageFailure(e);
    }
}

void SalesCriteria::oneProduct(By by)
{
    forms::Application& program = app();
    Run run;
    try {
        const std::optional<DocumentRange> range = rangeOf(by);
        if (range) {
            const std::string name = Text6.text();
            // The prices are those of the first product of that name in the
            // price list.
            ProductRow product{name, "0", "0"};
            bool found = false;
            for (const ProductRow& row : priceList(program.form<pricelist::Form10>().Data1.recordset())) {
                // The comparison is exact, including case and spaces. Stopping at the first match
                // is what makes the first of several equal names count.
                if (row.name == name) {
                    product = row;
                    found = true;
                    break;
                }
            }
            // The run goes on, since documents can carry a product that the list does not have.
            // The "0" prices then stand, so 5 sold for 500 show a cost of 0 and a total profit of
            // 500.
            if (!found)
                run.notInPriceList = name;
            const SalesTotals totals = sumDocuments(program.form<Form49>().Data1.recordset(), *range, {name});
            run.unreadableDocuments = totals.unreadable;
            // Comes after the price list and the documents have been read, so a failure in either
            // does not bring up an empty result area.
            for (forms::Control* shown : std::initializer_list<forms::Control*>{
                     &Label5, &Text13, &Label13, &Text5, &Label15, &Text9, &Label14, &Text7, &Label16, &Text8,
                     &Label18, &Text11, &Label19, &Text12, &Label17, &Text10, &Command6, &Command3})
                shown->setVisible(true);
            if (!showFigures(name, product.purchasePrice, product.price, totals.of(name), kResultFormat))
                run.products.push_back(name);
        }
    } catch (const std::exception& e) {
        // The result area stays as it was.
        tellStorageFailure(e);
    }
    // Reached after a refused date or a caught failure too. The holder is closed before the
    // message box waits for the user.
    program.unload<Form49>();
    tellProblems(run);
}

void SalesCriteria::allProducts(By by)
{
    forms::Application& program = app();
    Run run;
    // Fetched outside the try block so that the catch below can still cancel a row begun on it.
    data::Recordset& rows = Data1.recordset();
    try {
        const std::optional<DocumentRange> range = rangeOf(by);
        if (range) {
            // A list still open from an earlier run is closed first: its
            // closing takes the work table back to its one kept row.
            program.unload<Form50>();
            auto& picker = program.form<pricelist::Form10>();
            const std::vector<ProductRow> products = priceList(picker.Data1.recordset());
            std::vector<std::string> names;
            names.reserve(products.size());
            for (const ProductRow& product : products)
                names.push_back(product.name);
            // Decided before the transaction opens, so an empty price list leaves the work table
            // as it is and shows no result list.
            if (products.empty()) {
                program.msgBox("Prislisten er tom: det finnes ingen produkter å beregne statistikk for.",
                               forms::mb::Exclamation);
            } else {
                // The documents are summed once for all names; the loop below only looks up each
                // product's totals.
                const SalesTotals totals = sumDocuments(program.form<Form49>().Data1.recordset(), *range, names);
                run.unreadableDocuments = totals.unreadable;

                // The rows and the removal of the earlier ones are stored as one.
                data::Transaction writing(rows.database());
                common::WorkTableFill fill(rows);
                GrandTotal quantity, sales, cost, profit;
                int added = 0;
                // All eight parameters are strings, so a swapped pair would still compile. The
                // order is price before purchase price and sales before cost, and the call below
                // names the result boxes in that same order.
                auto addRow = [&](const std::string& product, const std::string& q, const std::string& price,
                                  const std::string& purchasePrice, const std::string& perUnit,
                                  const std::string& totalSales, const std::string& totalCost,
                                  const std::string& totalProfit) {
                    // Has to come before the texts are set: the bound boxes write to the current
                    // record, which is the new row only from here on.
                    rows.addNew();
                    Text18.setText(product);
                    Text17.setText(q);
                    Text20.setText(price);
                    Text19.setText(purchasePrice);
                    Text21.setText(perUnit);
                    Text15.setText(totalSales);
                    Text14.setText(totalCost);
                    Text16.setText(totalProfit);
                    rows.update();
                };
                for (const ProductRow& product : products) {
                    // The result boxes are the working storage of this loop: the lines below read
                    // the figures back from them, and after the run they hold those of the last
                    // product.
                    const bool whole = showFigures(product.name, product.purchasePrice, product.price,
                                                   totals.of(product.name), kRowFormat);
                    // Per customer only what the customer bought is listed; a
                    // quantity beyond the range was bought too.
                    if (kind_ == Kind::PerCustomer && !Text5.text().empty() && rt::ccur(Text5.text()) == rt::Currency())
                        continue;
                    if (!whole)
                        run.products.push_back(product.name);
                    addRow(Text13.text(), Text5.text(), Text7.text(), Text9.text(), Text8.text(), Text12.text(),
                           Text11.text(), Text10.text());
                    // The totals add up the texts of the row, which are rounded to two decimals,
                    // so they agree with the list. Three costs of 0.333 appear as 0.33 each and
                    // give 0.99, not 1.00.
                    quantity.add(Text17.text());
                    sales.add(Text15.text());
                    cost.add(Text14.text());
                    profit.add(Text16.text());
                    ++added;
                }
                // Gives the list a row to show when the customer bought nothing. It bypasses the
                // grand totals, which stay 0. The per-product window cannot get here without rows,
                // as an empty price list was turned away above.
                if (kind_ == Kind::PerCustomer && added == 0)
                    addRow("Fant Ingen", "0", "0", "0", "0", "0", "0", "0");
                // The earlier rows go after the new ones are in and before the commit, so an
                // exception up to that point leaves the commit undone and the earlier rows in
                // place.
                fill.removeKeptRows();
                writing.commit();
                Data1.refresh();
                // Leaves the picker on its last product, which is the one summerProduktDato and
                // summerProduktNr would take next.
                picker.Data1.moveLast();

                Form50& list = program.show<Form50>();
                list.Text5.setText(quantity.shown());
                list.Text11.setText(cost.shown());
                list.Text12.setText(sales.shown());
                list.Text10.setText(profit.shown());
                list.Label1.setCaption(kind_ == Kind::PerCustomer ? "B" : "A");
                // The list receives the criteria as typed, not as parsed: an empty number box
                // arrives as an empty text although the range counted it as 0.
                RunCriteria& criteria = list.criteria;
                criteria.range = by == By::Date ? RunCriteria::Range::Dates : RunCriteria::Range::Numbers;
                criteria.from = by == By::Date ? Text2.text() : Text3.text();
                criteria.to = by == By::Date ? Text4.text() : Text1.text();
                criteria.customer = customer().value_or("");
            }
        }
    } catch (const std::exception& e) {
        // Nothing of the run was stored; a row left half written is dropped.
        tryEach([&] { rows.cancelUpdate(); });
        // Emptied so that tellProblems below stays silent; its notes would speak of a result the
        // user does not get to see.
        run = {};
        tellStorageFailure(e);
    }
    program.unload<Form49>();
    tellProblems(run);
}

void SalesCriteria::tellStorageFailure(const std::exception& e)
{
    messages::reportStorageFailure(app(), e, "Statistiken kunde inte beräknas", "Försök igen när felet är åtgärdat.");
}

void SalesCriteria::tellProblems(const Run& run)
{
    std::string message;
    // Puts a blank line between paragraphs but none before the first, so up to three findings
    // share one message box. If none is added, the message stays empty and no box appears.
    auto paragraph = [&message](const std::string& text) { message += (message.empty() ? "" : "\n\n") + text; };
    if (run.notInPriceList)
        paragraph("Produktet \"" + *run.notInPriceList +
                  "\" finnes ikke i prislisten. Pris og innpris er regnet som 0.");
    if (!run.unreadableDocuments.empty())
        paragraph("Disse dokumentene kunne ikke leses og er ikke med i statistikken: " +
                  listed(run.unreadableDocuments) + ".");
    if (!run.products.empty())
        paragraph("For disse produktene kunne ikke alle tall leses eller beregnes. Tallene som mangler står tomme "
                  "og er ikke med i summene: " +
                  listed(run.products) + ".");
    if (!message.empty())
        app().msgBox(message, forms::mb::Exclamation);
}

} // namespace zk::statistics
