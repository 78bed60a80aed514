// The simulations and the budget of the calculation module: switching
// between two simulations of 18 scenario rows among 10,000 stored ones (a
// new price typed into the open one, which is stored, the chosen one read
// and drawn) and opening the budget
// window on 10,000 periods (the first period shown with its totals
// computed), each against the same statements run on SQLite directly over
// the same file. The figures are the "ratio" counters.
#include "bench_support.h"
#include "costing/launcher.h"
#include "costing/simulation/budget.h"
#include "costing/simulation/simulation_window.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
namespace rt = zk::rt;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::exec;
using zk::bench::Program;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kSimulations = 10000;
constexpr int kScenarioRows = 18;
constexpr int kPeriods = 10000;

std::string simulationName(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "Simulering %05d", i);
    return text;
}

constexpr int kFirst = 4711, kSecond = 9000;

std::string baselineName(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "Tvilling %05d", i);
    return text;
}

// A drive whose calc.mdb holds 10,000 simulations of 18 scenario rows and
// 10,000 budget periods.
class SimulationData : public zk::bench::InstalledDrive {
public:
    SimulationData()
    {
        Plain db(file());
        exec(db, "BEGIN; DELETE FROM Samenligne_produkt; DELETE FROM Samenligne_linjer; DELETE FROM budget;");
        Statement base(db, "INSERT INTO Samenligne_produkt VALUES (?, ?, ?, ?)");
        Statement line(db, "INSERT INTO Samenligne_linjer VALUES (?, ?, ?, ?)");
        for (int i = 0; i < kSimulations; ++i) {
            const std::string name = simulationName(i);
            const std::int64_t cost = 600000 + i, price = 1000000 + 2 * i, quantity = 10000000;
            sqlite3_bind_text(base, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(base, 2, cost);
            sqlite3_bind_int64(base, 3, price);
            sqlite3_bind_int64(base, 4, quantity);
            sqlite3_step(base);
            sqlite3_reset(base);
            for (int r = 1; r <= kScenarioRows; ++r) {
                sqlite3_bind_text(line, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(line, 2, price - 10000 * r);
                sqlite3_bind_int64(line, 3, quantity + 500000 * r);
                sqlite3_bind_int64(line, 4, cost);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        }
        // The baseline's own copies of the two simulations the program
        // switches between, named to sort after every other: it writes none
        // the program has open.
        for (int i : {kFirst, kSecond}) {
            Statement copyBase(db, "INSERT INTO Samenligne_produkt SELECT ?, innpris, utpris, antall FROM "
                                   "Samenligne_produkt WHERE navn = ?");
            Statement copyLines(db, "INSERT INTO Samenligne_linjer SELECT ?, utpris, antall, innpris FROM "
                                    "Samenligne_linjer WHERE navn = ? ORDER BY rowid");
            const std::string name = simulationName(i), copy = baselineName(i);
            for (sqlite3_stmt* st : {static_cast<sqlite3_stmt*>(copyBase), static_cast<sqlite3_stmt*>(copyLines)}) {
                sqlite3_bind_text(st, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
            }
        }
        Statement period(db, "INSERT INTO budget VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < kPeriods; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Period %05d", i);
            sqlite3_bind_text(period, 1, name, -1, SQLITE_TRANSIENT);
            const double values[] = {300000.0 + i, 100000, 400000.0 + i, 100000, 500000.0 + i, 40};
            for (int k = 0; k < 6; ++k)
                sqlite3_bind_double(period, k + 2, values[k]);
            sqlite3_step(period);
            sqlite3_reset(period);
        }
        exec(db, "COMMIT");
    }
    static SimulationData& use() { return zk::bench::madeOnce<SimulationData>(); }
    std::filesystem::path file() const { return root() / "ZK_Kalk" / "calc.mdb"; }
};

// An amount as a box shows it, in hundredths.
long long hundredths(const std::string& shown)
{
    std::string text;
    for (char c : shown)
        if (c != ' ')
            text += c;
    return std::llround(zk::rt::ccur(text).toDouble() * 100);
}

// The eight texts of a sheet row, drawn with plain Qt; returns its total
// income.
double drawRow(std::int64_t cost, std::int64_t price, std::int64_t quantity, double tb, double baseQuantity)
{
    const double k = cost / 10000.0, p = price / 10000.0, q = quantity / 10000.0;
    const QString texts[] = {QString::number(k, 'f', 2), QString::number(p, 'f', 2), QString::number(q, 'f', 1),
                             QString::number(100 * (tb / (p - k)) / baseQuantity - 100, 'f', 1),
                             QString::number(tb, 'f', 2), QString::number(p - k, 'f', 2),
                             QString::number(q * k, 'f', 2), QString::number(q * p, 'f', 2)};
    for (const QString& t : texts)
        benchmark::DoNotOptimize(t.size());
    return q * p;
}

// The free simulation switching between two simulations of 18 scenario
// rows: a new price typed into the first scenario row of the open one (its
// quantity worked out anew), the open one stored, the chosen one read and
// drawn. The baseline does the same over copies of its own of the two
// simulations: the quantity worked out, the one changed row updated over
// the row as it read it, the chosen one read and drawn. The result is the
// price of the first scenario row (the one typed when it was left last) and
// the last row's total income, in hundredths.
void BM_SimulationStoreAndReopen(benchmark::State& state)
{
    auto& made = SimulationData::use();
    Program p;
    p.user.click(p.app.show<zk::costing::Form510>().Command9);
    auto& w = p.app.form<zk::costing::Form530>();
    p.user.chooseCombo(w.Produktbox, kFirst);
    Plain plain(made.file());
    Statement store(plain, "UPDATE Samenligne_linjer SET utpris = ?, antall = ? WHERE rowid = ? AND utpris = ? AND "
                           "antall = ?");
    Statement base(plain, "SELECT * FROM Samenligne_produkt WHERE navn = ?");
    Statement lines(plain, "SELECT rowid, * FROM Samenligne_linjer WHERE navn = ? ORDER BY rowid");
    int turn = 0, baselineTurn = 0;
    const std::string names[] = {baselineName(kFirst), baselineName(kSecond)};
    // The first scenario row of the simulation the baseline shows, as read.
    struct Shown {
        std::int64_t rowid = 0, cost = 0, price = 0, quantity = 0;
        double tb = 0, baseQuantity = 1;
    } shown;
    // The price typed at a turn, in kronor: another each time a simulation
    // is left.
    const auto typed = [](int t) { return 120 + t % 50; };
    // The chosen simulation read and drawn; its first scenario row kept.
    const auto show = [&](const std::string& chosen) {
        sqlite3_bind_text(base, 1, chosen.c_str(), -1, SQLITE_STATIC);
        shown = {};
        if (sqlite3_step(base) == SQLITE_ROW) {
            const std::int64_t cost = sqlite3_column_int64(base, 1), price = sqlite3_column_int64(base, 2),
                               quantity = sqlite3_column_int64(base, 3);
            shown.baseQuantity = quantity / 10000.0;
            shown.tb = shown.baseQuantity * (price - cost) / 10000.0;
            drawRow(cost, price, quantity, shown.tb, shown.baseQuantity);
        }
        sqlite3_reset(base);
        double income = 0;
        sqlite3_bind_text(lines, 1, chosen.c_str(), -1, SQLITE_STATIC);
        for (int r = 1; sqlite3_step(lines) == SQLITE_ROW; ++r) {
            const std::int64_t price = sqlite3_column_int64(lines, 2), quantity = sqlite3_column_int64(lines, 3),
                               cost = sqlite3_column_int64(lines, 4);
            if (r == 1)
                shown = {sqlite3_column_int64(lines, 0), cost, price, quantity, shown.tb, shown.baseQuantity};
            income = drawRow(cost, price, quantity, shown.tb, shown.baseQuantity);
        }
        sqlite3_reset(lines);
        return std::to_string(shown.price / 100) + " " + std::to_string(std::llround(income * 100));
    };
    show(names[0]);
    versus(
        state,
        [&] {
            auto& box = w.drute[1];
            p.user.focus(box);
            p.user.select(box, 0, static_cast<int>(box.text().size()));
            p.user.type(box, std::to_string(typed(++turn)) + "\r");
            p.user.chooseCombo(w.Produktbox, turn % 2 ? kSecond : kFirst);
            return std::to_string(hundredths(w.drute[1].text())) + " " +
                   std::to_string(hundredths(w.jrute[kScenarioRows].text()));
        },
        [&] {
            const int now = ++baselineTurn % 2;
            const std::string& chosen = names[now];
            {
                const std::int64_t price = typed(baselineTurn) * std::int64_t{10000};
                const double perPiece = (price - shown.cost) / 10000.0;
                const auto quantity = static_cast<std::int64_t>(std::llround(shown.tb / perPiece * 10000));
                drawRow(shown.cost, price, quantity, shown.tb, shown.baseQuantity);
                sqlite3_bind_int64(store, 1, price);
                sqlite3_bind_int64(store, 2, quantity);
                sqlite3_bind_int64(store, 3, shown.rowid);
                sqlite3_bind_int64(store, 4, shown.price);
                sqlite3_bind_int64(store, 5, shown.quantity);
                sqlite3_step(store);
                sqlite3_reset(store);
            }
            return show(chosen);
        });
}
BENCHMARK(BM_SimulationStoreAndReopen)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Budget" of the launcher on 10,000 periods: the window made, its data
// control opened on the table and the first period shown with Summa,
// Totalt and Tb % computed; closed again untimed. The baseline runs the
// same statements on SQLite directly: the first and last row ids, which a
// browse over the table needs to know its ends, and the first period; and
// computes the three figures. The result is the period shown and its
// total.
void BM_BudgetOpen(benchmark::State& state)
{
    auto& made = SimulationData::use();
    Program p;
    auto& launcher = p.app.show<zk::costing::Form510>();
    Plain plain(made.file());
    Statement ends(plain, "SELECT (SELECT min(rowid) FROM budget), (SELECT max(rowid) FROM budget)");
    Statement first(plain, "SELECT * FROM budget WHERE rowid = ?");
    const auto closeBudget = [&] {
        if (p.app.isLoaded<zk::costing::Form533>())
            p.app.dispatch([&] { p.app.unload<zk::costing::Form533>(); });
    };
    versus(
        state, closeBudget,
        [&] {
            p.user.click(launcher.Command3);
            auto& budget = p.app.form<zk::costing::Form533>();
            benchmark::DoNotOptimize(budget.Text5.text());
            return budget.Text1.text() + " " + std::to_string(hundredths(budget.Text7.text()));
        },
        [&] {
            std::string shown;
            std::int64_t id = 0;
            if (sqlite3_step(ends) == SQLITE_ROW)
                id = sqlite3_column_int64(ends, 0);
            sqlite3_reset(ends);
            sqlite3_bind_int64(first, 1, id);
            if (sqlite3_step(first) == SQLITE_ROW) {
                const QString period = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(first, 0)));
                const double cost = sqlite3_column_double(first, 1), expenses = sqlite3_column_double(first, 2),
                             profit = sqlite3_column_double(first, 4);
                const double sum = cost + expenses, tot = sum + profit;
                const QString texts[] = {period, QString::number(sum, 'f', 0), QString::number(tot, 'f', 0),
                                         QString::number(100 * (tot - cost) / tot, 'f', 1)};
                for (const QString& t : texts)
                    benchmark::DoNotOptimize(t.size());
                shown = period.toStdString() + " " + std::to_string(std::llround(tot * 100));
            }
            sqlite3_reset(first);
            return shown;
        });
}
BENCHMARK(BM_BudgetOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
