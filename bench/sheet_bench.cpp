// The calculation sheet: opening a calculation of 250 lines and 100 fixed
// costs (the totals of the one left stored when they changed, the lines
// and fixed costs read and summed),
// and new prices for a TB percent over it (250 updates in one transaction
// and the lines read again), each against the same statements run on
// SQLite directly over the same file. The figures are the "ratio" counters.
#include "bench_support.h"
#include "costing/launcher.h"
#include "costing/sheet/calculation_sheet.h"
#include "costing/sheet/sheet_dialogs.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace {

namespace data = zk::data;
namespace rt = zk::rt;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::exec;
using zk::bench::Program;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kLines = 250;
constexpr int kFixedCosts = 100;
const char* const kNames[] = {"Butik", "Kontor"};
// The baseline's own calculations, the same as the program's: it writes
// none the program has open, which would be another program's change to it.
const char* const kBaselineNames[] = {"Lager", "Verkstad"};

// A drive with four calculations of 250 lines and 100 fixed costs each,
// two for the program and two for the baseline.
class SheetData : public zk::bench::InstalledDrive {
public:
    SheetData()
    {
        Plain db(file());
        exec(db, "BEGIN; DELETE FROM kalk; DELETE FROM kalk_produkt; DELETE FROM kalk_kostnad;");
        for (const char* name : {kNames[0], kNames[1], kBaselineNames[0], kBaselineNames[1]}) {
            Statement row(db, "INSERT INTO kalk VALUES (?, 0, 0)");
            sqlite3_bind_text(row, 1, name, -1, SQLITE_STATIC);
            sqlite3_step(row);
            Statement line(db, "INSERT INTO kalk_produkt VALUES (?, ?, ?, 'e', ?, ?)");
            for (int j = 0; j < kLines; ++j) {
                const std::string product = "Produkt " + std::to_string(1000 + j);
                sqlite3_bind_text(line, 1, name, -1, SQLITE_STATIC);
                sqlite3_bind_text(line, 2, product.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(line, 3, 10000 * (1 + j % 20));
                sqlite3_bind_int64(line, 4, 125000 + 3456 * j);
                sqlite3_bind_int64(line, 5, 200000 + 5000 * j);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
            Statement fixed(db, "INSERT INTO kalk_kostnad VALUES (?, ?, ?)");
            for (int k = 0; k < kFixedCosts; ++k) {
                const std::string cost = "Kostnad " + std::to_string(100 + k);
                sqlite3_bind_text(fixed, 1, name, -1, SQLITE_STATIC);
                sqlite3_bind_text(fixed, 2, cost.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(fixed, 3, 1000000 + 10000 * k);
                sqlite3_step(fixed);
                sqlite3_reset(fixed);
            }
        }
        exec(db, "COMMIT");
    }
    static SheetData& use() { return zk::bench::madeOnce<SheetData>(); }
    std::filesystem::path file() const { return root() / "ZK_Kalk" / "calc.mdb"; }
};

// The baseline's reading of one calculation: its lines and fixed costs
// read and the sums the sheet shows worked out.
struct PlainSheet {
    explicit PlainSheet(sqlite3* db)
        : lines(db, "SELECT produkt, amount, Type, cost, price FROM kalk_produkt WHERE navn = ? ORDER BY rowid"),
          fixed(db, "SELECT kostnad, price FROM kalk_kostnad WHERE navn = ? ORDER BY rowid")
    {
    }
    rt::Currency read(const char* name)
    {
        costs = prices = {};
        rt::Currency fixedSum;
        sqlite3_bind_text(lines, 1, name, -1, SQLITE_STATIC);
        while (sqlite3_step(lines) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(lines, 0));
            const rt::Currency amount = rt::Currency::fromRaw(sqlite3_column_int64(lines, 1));
            costs += amount * rt::Currency::fromRaw(sqlite3_column_int64(lines, 3));
            prices += amount * rt::Currency::fromRaw(sqlite3_column_int64(lines, 4));
        }
        sqlite3_reset(lines);
        sqlite3_bind_text(fixed, 1, name, -1, SQLITE_STATIC);
        while (sqlite3_step(fixed) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(fixed, 0));
            fixedSum += rt::Currency::fromRaw(sqlite3_column_int64(fixed, 1));
        }
        sqlite3_reset(fixed);
        return prices - costs - fixedSum;
    }
    Statement lines, fixed;
    rt::Currency costs, prices;   // the sums of the lines last read
};

// The lines of calculation name whose stored price is its cost at the
// contribution percent, read untimed: the result of a price change.
int pricedAt(sqlite3* db, const std::string& name, const char* percentText)
{
    const rt::Currency hundred = rt::Currency::fromInt(100), percent = rt::ccur(percentText);
    Statement st(db, "SELECT cost, price FROM kalk_produkt WHERE navn = ?");
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    int priced = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        if ((rt::Currency::fromRaw(sqlite3_column_int64(st, 0)) * hundred / (hundred - percent)).raw() ==
            sqlite3_column_int64(st, 1))
            ++priced;
    return priced;
}

// Choosing the other calculation in the sheet's list: the totals of the one
// left stored when they are not the ones its lines give, the chosen one's
// stored totals, lines and fixed costs read, computed and shown in the rows.
// The baseline reads its calculation's stored totals with its lines and, on
// leaving it, writes them only when its sums differ, over the totals as it
// read them (the first leaving of each writes). The result is the profit
// shown, in whole kronor as the sheet shows it.
void BM_CalculationSheetOpening(benchmark::State& state)
{
    auto& made = SheetData::use();
    Program p;
    p.user.click(p.app.show<zk::costing::Form510>().Command1);
    auto& w = p.app.form<zk::costing::Form502>();
    Plain plain(made.file());
    Statement totals(plain, "SELECT totcost, totprice FROM kalk WHERE navn = ?");
    Statement store(plain, "UPDATE kalk SET totcost = ?, totprice = ? WHERE navn = ? AND totcost = ? AND totprice = ?");
    PlainSheet sheet(plain);
    // The stored totals of the calculation the baseline shows, as read.
    std::int64_t storedCost = 0, storedPrice = 0;
    int turn = 0, baselineTurn = 0;
    bool shown = false;
    versus(
        state,
        [&] {
            p.user.chooseCombo(w.Produktbox, ++turn % 2);
            return w.Label30.caption();
        },
        [&] {
            const int chosen = ++baselineTurn % 2;
            if (shown && (sheet.costs.raw() != storedCost || sheet.prices.raw() != storedPrice)) {
                sqlite3_bind_int64(store, 1, sheet.costs.raw());
                sqlite3_bind_int64(store, 2, sheet.prices.raw());
                sqlite3_bind_text(store, 3, kBaselineNames[chosen ? 0 : 1], -1, SQLITE_STATIC);
                sqlite3_bind_int64(store, 4, storedCost);
                sqlite3_bind_int64(store, 5, storedPrice);
                sqlite3_step(store);
                sqlite3_reset(store);
            }
            sqlite3_bind_text(totals, 1, kBaselineNames[chosen], -1, SQLITE_STATIC);
            if (sqlite3_step(totals) == SQLITE_ROW) {
                storedCost = sqlite3_column_int64(totals, 0);
                storedPrice = sqlite3_column_int64(totals, 1);
            }
            sqlite3_reset(totals);
            shown = true;
            return rt::format(sheet.read(kBaselineNames[chosen]), "#####");
        });
}
BENCHMARK(BM_CalculationSheetOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Beräkna" of "Beräkna nya priser med ny tb %" over the 250 lines: new
// prices worked out, the 250 updates in one transaction, the lines read
// again. The baseline runs the same updates and reads on SQLite directly,
// over a calculation of its own like the program's and at a percent of its
// own (so that each side changes every price). The
// result is the number of lines priced at the side's percent.
void BM_CalculationSheetNewPrices(benchmark::State& state)
{
    auto& made = SheetData::use();
    Program p;
    p.user.click(p.app.show<zk::costing::Form510>().Command1);
    auto& w = p.app.form<zk::costing::Form502>();
    p.app.dispatch([&] { p.app.show<zk::costing::Form511>(); });
    auto& dialog = p.app.form<zk::costing::Form511>();
    Plain plain(made.file());
    Statement costs(plain, "SELECT produkt, cost FROM kalk_produkt WHERE navn = ? ORDER BY rowid");
    Statement update(plain, "UPDATE kalk_produkt SET price = ? WHERE navn = ? AND produkt = ?");
    PlainSheet sheet(plain);
    int turn = 0, baselineTurn = 0;
    versus(
        state,
        [&] {
            const char* percent = ++turn % 2 ? "40" : "50";
            p.app.dispatch([&] { dialog.Text1.setText(percent); });
            p.user.click(dialog.Command3);
            benchmark::DoNotOptimize(w.Label30.caption());
            return [&, percent] { return pricedAt(plain, w.current_prod, percent); };
        },
        [&] {
            const char* percentText = ++baselineTurn % 2 ? "45" : "55";
            const rt::Currency hundred = rt::Currency::fromInt(100);
            const rt::Currency percent = rt::ccur(percentText);
            const char* name = kBaselineNames[0];
            sqlite3_exec(plain, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_bind_text(costs, 1, name, -1, SQLITE_STATIC);
            while (sqlite3_step(costs) == SQLITE_ROW) {
                const rt::Currency cost = rt::Currency::fromRaw(sqlite3_column_int64(costs, 1));
                const rt::Currency price = cost * hundred / (hundred - percent);
                sqlite3_bind_int64(update, 1, price.raw());
                sqlite3_bind_text(update, 2, name, -1, SQLITE_STATIC);
                sqlite3_bind_text(update, 3, reinterpret_cast<const char*>(sqlite3_column_text(costs, 0)), -1,
                                  SQLITE_TRANSIENT);
                sqlite3_step(update);
                sqlite3_reset(update);
            }
            sqlite3_reset(costs);
            sqlite3_exec(plain, "COMMIT", nullptr, nullptr, nullptr);
            benchmark::DoNotOptimize(sheet.read(name));
            return [&, percentText] { return pricedAt(plain, kBaselineNames[0], percentText); };
        });
}
BENCHMARK(BM_CalculationSheetNewPrices)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
