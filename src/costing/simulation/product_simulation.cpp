#include "costing/simulation/product_simulation.h"

#include "common/document_amounts.h"
#include "common/look.h"
#include "costing/product/product_calculation.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

constexpr SheetTexts kProductSheet{.priceNo = "Nej",
                                   .costYes = "Ja",
                                   .costNo = "Nei",
                                   .quantityAnswer = "Antall",
                                   .quantityQuestion = kPriceQuestion,
                                   .roundsNeededQuantity = true};

constexpr std::array<SheetColumn, 8> kColumns = {
    {{30, 1095}, {1155, 1320}, {2505, 1095}, {3630, 645}, {4365, 1320}, {5715, 1095}, {6840, 1320}, {8190, 1320}}};

// Produkt, price, Amount, our_cost; navn, our_cost, price, amount.
const SimulationStore kProductStore{"Samenligne_kalk",
                                               {"Produkt", "price", "Amount", "our_cost"},
                                               "sam_kalk_linjer",
                                               {"navn", "our_cost", "price", "amount"}};

constexpr int kRowHeight = 195;
int rowTop(int r, int column) { return r == 0 ? (column >= 4 ? 405 : 390) : 630 + 225 * (r - 1); }

std::string baseCost(rt::Currency v) { return rt::format(v, "####.00"); }

} // namespace

Form531::Form531(forms::Application& app) : SimulationSheet(app, "Form531", kProductSimulationRows, kProductSheet)
{
    setCaption("Simulera");
    setClientSize(9570, 2685);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;

    placeColumns(kColumns, 180, 0, kRowHeight, rowTop);

    Text1.move(60, 1980, 6495, 645);
    Text1.setBackColor(common::kLightBlue);
    Text1.setFont(common::arial(9, true));
    for (forms::CommandButton* b : {&Command3, &Command5, &Command6, &Command10})
        b->move(b == &Command6 ? 6600 : 6630, b == &Command10 ? 2040 : 2010, 915, 375);
    for (forms::CommandButton* b : {&Command4, &Command7, &Command8, &Command9})
        b->move(7560, b == &Command9 ? 2040 : 2010, 915, 375);
    for (forms::CommandButton* b : {&Command3, &Command4, &Command5, &Command7, &Command6, &Command8, &Command10,
                                    &Command9})
        b->setBackColor(common::kLightBlue);
    common::placeButton(Command2, "Uppdatera", 8520, 2010, 1005, 300);
    common::placeButton(lagre, "Avsluta", 8520, 2340, 1005, 300);

    Command2.Click.set([this] { Command2_Click(); });
    lagre.Click.set([this] { lagreOgStang(); });
}

void Form531::Form_Load()
{
    centre(-1850);
    load();
}

// The stored simulation of the open product calculation, or a new one from
// its cost and price with quantity 100. What cannot be read is told and the
// sheet stays empty; a box of the calculation that is no number ends the
// start where it stands.
void Form531::load()
{
    total_tb = {};
    nullstill_linjer(0);
    auto& calculation = app().form<Form515>();
    kalkyle_ = calculation.Produktbox.text();
    // The caption names the calculation the simulation belongs to.
    setCaption(kalkyle_.empty() ? std::string("Simulera") : "Simulera - " + kalkyle_);
    StoredRows stored;
    try {
        stored = readStored(kProductStore, kalkyle_, false);
    } catch (const std::exception& e) {
        reportFailure(app(), e);
        return;
    }
    try {
        if (stored.base.empty()) {
            kostnad[0] = rt::ccur(calculation.Text12.text());
            pris[0] = rt::ccur(calculation.Text25.text());
            antall[0] = rt::Currency::fromInt(100);
            total_tb = (pris[0] - kostnad[0]) * antall[0];
            regne_hoyreside(0);
            costFromBase(0, baseCost(kostnad[0]));
            shownAsLoaded();
            return;
        }
        // Produkt, price, Amount, our_cost
        kostnad[0] = fromStored(stored.base[0][3]);
        pris[0] = fromStored(stored.base[0][1]);
        antall[0] = fromStored(stored.base[0][2]);
        total_tb = (pris[0] - kostnad[0]) * antall[0];
        regne_hoyreside(0);
        // navn, our_cost, price, amount
        const int next = showLines(stored.lines, {.cost = 1, .price = 2, .quantity = 3});
        costFromBase(next, baseCost(kostnad[0]));
    } catch (const RuntimeError&) {
        // The sheet keeps what was filled so far.
    }
    shownAsLoaded();
}

bool Form531::kalkylensKostnadOchPris(rt::Currency& kostnad, rt::Currency& pris)
{
    auto& calculation = app().form<Form515>();
    if (calculation.Produktbox.text() == kalkyle_) {
        kostnad = rt::ccur(calculation.Text12.text());
        pris = rt::ccur(calculation.Text25.text());
        return true;
    }
    // Another calculation is open beside it: this one's figures as they were
    // stored when it was left, in whole öre as the window shows them.
    const auto rows = readCalc("SELECT Prstk, Salgxmva FROM Produkt WHERE Produkt = ?", {kalkyle_});
    if (rows.empty())
        return false;
    kostnad = common::roundedToOre(fromStored(rows[0][0]));
    pris = common::roundedToOre(fromStored(rows[0][1]));
    return true;
}

// "Uppdatera": the present cost and price of the simulation's calculation
// in row 0, and every scenario row up to the first without a quantity
// repriced to keep its quantity and earn the new total contribution.
void Form531::Command2_Click()
{
    try {
        rt::Currency present, price;
        if (!kalkylensKostnadOchPris(present, price))
            return;
        kostnad[0] = present;
        pris[0] = price;
        if (pris[0] == rt::ccur(drute[0].text()) && kostnad[0] == rt::ccur(brute[0].text()))
            return;
        total_tb = (pris[0] - kostnad[0]) * antall[0];
        regne_hoyreside(0);
        const rt::Currency cost = rt::ccur(brute[0].text());
        costFromBase(1, brute[0].text());
        for (int r = 1; r < rader; ++r)
            kostnad[static_cast<std::size_t>(r)] = cost;
        for (int r = 0; r < rader; ++r) {
            const auto k = static_cast<std::size_t>(r);
            if (antall[k] == rt::Currency{})
                break;
            const rt::Currency q = number(erute[r]);
            if (q > rt::Currency{}) {
                kostnad[k] = number(brute[r]);
                pris[k] = total_tb / q + kostnad[k];
            } else {
                app().msgBox(" Antal måste vara mer än 0.");
                kostnad[k] = number(brute[r]);
                pris[k] = {};
                antall[k] = {};
            }
            regne_hoyreside(r);
        }
    } catch (const std::exception&) {
        // What was changed so far stays.
    }
}

// "Avsluta": row 0 and the scenario rows stored in one transaction under
// the calculation the simulation was opened on, then the window closed.
// Without a product calculation there is nothing to store it under.
bool Form531::lagreOgStang()
{
    forms::Application& program = app();
    const std::string& name = kalkyle_;
    if (!name.empty()) {
        try {
            CalcScope scope;
            std::vector<std::vector<data::Value>> lines;
            for (int r = 1; r < rader; ++r) {
                const auto k = static_cast<std::size_t>(r);
                if (antall[k] == rt::Currency{} || pris[k] == rt::Currency{} || kostnad[k] == rt::Currency{})
                    continue;
                lines.push_back({toStored(kostnad[k]), toStored(pris[k]), toStored(antall[k])});
            }
            writeStored(kProductStore, name, {toStored(pris[0]), toStored(antall[0]), toStored(kostnad[0])}, lines);
            scope.commit();
        } catch (const std::exception& e) {
            // Told; the simulation stays open, or shows what is stored.
            if (tellWriteFailure(program, e) == data::WayOn::ReadAnew)
                load();
            return false;
        }
    }
    unload();
    return true;
}

ZK_WINDOW(Form531);

} // namespace zk::costing
