// The calculation module: choosing a product calculation of 250 cost lines
// (the one left stored, the chosen one's row read, its lines read with
// their costs and each priced, twice over as the window loads them) and
// the price change of one factor group over a cost list of 10,000 costs,
// each against the same statements run on SQLite directly over the same
// file. The figures are the "ratio" counters.
#include "bench_support.h"
#include "costing/launcher.h"
#include "costing/product/cost_list.h"
#include "costing/product/product_calculation.h"
#include "costing/store.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

constexpr int kLines = 250;
constexpr int kCosts = 10000;

std::string costName(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "Kostnad %05d", (i * 7919 + 13) % kCosts);
    return text;
}

// A drive whose cost list holds 10,000 costs, every other one of factor
// 1001, and two product calculations of 250 lines each.
class CalculationData : public zk::bench::InstalledDrive {
public:
    CalculationData()
    {
        Plain db(file());
        exec(db, "BEGIN; DELETE FROM Kostndb; DELETE FROM Produkt; DELETE FROM Produktsamling;");
        {
            Statement st(db, "INSERT INTO Kostndb VALUES (?, 'Leverantör AB', ?, '1', 'st', '0', ?)");
            for (int i = 0; i < kCosts; ++i) {
                const std::string name = costName(i);
                const std::string price = std::to_string(10 + i % 90) + ",50";
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, price.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 3, i % 2 ? 1001 : 3);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
        }
        for (const char* calculation : {"Bokhylla", "Skåp"}) {
            Statement row(db, "INSERT INTO Produkt VALUES (?, 100000, '0', '0', '0', 0, 0, 40000000000, 0, 0, "
                              "250000, 0, '', 100000)");
            sqlite3_bind_text(row, 1, calculation, -1, SQLITE_TRANSIENT);
            sqlite3_step(row);
            Statement line(db, "INSERT INTO Produktsamling VALUES (?, ?, ?)");
            for (int j = 0; j < kLines; ++j) {
                const std::string name = costName(j * 37);
                sqlite3_bind_text(line, 1, calculation, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(line, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(line, 3, 10000 + j * 2500);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        }
        exec(db, "COMMIT");
    }
    static CalculationData& use() { return zk::bench::madeOnce<CalculationData>(); }
    std::filesystem::path file() const { return root() / "ZK_Kalk" / "calc.mdb"; }
};

// The unit price of a line's cost as the window works it out, for the
// baseline: the cost's Pris, Antall, Rabatt and Faktor from column 4 on.
rt::Currency price(sqlite3_stmt* line)
{
    auto text = [line](int col) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(line, col))); };
    return zk::costing::unitPrice(text(4), text(5), text(6), static_cast<std::int16_t>(sqlite3_column_int(line, 7)),
                                  {});
}

// Choosing the other product calculation in the list: the one left stored,
// the chosen one's row read, its lines read with their costs and priced
// twice, as the window does. The baseline runs the same statements on its own connection.
void BM_ProductCalculationChoice(benchmark::State& state)
{
    auto& made = CalculationData::use();
    Program p;
    p.user.click(p.app.show<zk::costing::Form510>().Command8);
    auto& w = p.app.form<zk::costing::Form515>();
    Plain plain(made.file());
    Statement store(plain, "UPDATE Produkt SET Antall = ?, Printer1 = ?, Printer2 = ?, Printer3 = ?, Prstk = ?, "
                           "Db_kr = ?, Db_prosent = ?, Salgxmva = ?, salginkmva = ?, Moms_prosent = ?, "
                           "Avslag_prosent = ?, Komentar = ?, Svinn = ? WHERE Produkt = ?");
    Statement head(plain, "SELECT Antall, Printer1, Printer2, Printer3, Prstk, Db_kr, Db_prosent, Salgxmva, "
                          "salginkmva, Moms_prosent, Avslag_prosent, Komentar, Svinn FROM Produkt WHERE Produkt = ?");
    Statement lines(plain, "SELECT s.Produktlistedel, s.Antall, k.Kostnad, k.Enhet, k.Pris, k.Antall, k.Rabatt, "
                           "k.Faktor FROM Produktsamling AS s LEFT JOIN Kostndb AS k ON k.rowid = "
                           "(SELECT rowid FROM Kostndb WHERE Kostnad = s.Produktlistedel LIMIT 1) "
                           "WHERE s.Produkt = ? ORDER BY s.rowid");
    int turn = 0;
    const char* names[] = {"Bokhylla", "Skåp"};
    versus(
        state,
        [&] {
            p.user.chooseCombo(w.Produktbox, ++turn % 2);
            benchmark::DoNotOptimize(w.Text12.text());
        },
        [&] {
            const char* left = names[turn % 2 ? 0 : 1];
            const char* chosen = names[turn % 2];
            sqlite3_exec(plain, "BEGIN", nullptr, nullptr, nullptr);
            for (int k = 1; k <= 13; ++k)
                sqlite3_bind_int64(store, k, 10000 * k);
            sqlite3_bind_text(store, 14, left, -1, SQLITE_STATIC);
            sqlite3_step(store);
            sqlite3_reset(store);
            sqlite3_exec(plain, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_bind_text(head, 1, chosen, -1, SQLITE_STATIC);
            while (sqlite3_step(head) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(head, 0));
            sqlite3_reset(head);
            rt::Currency total;
            for (int twice = 0; twice < 2; ++twice) {
                sqlite3_bind_text(lines, 1, chosen, -1, SQLITE_STATIC);
                while (sqlite3_step(lines) == SQLITE_ROW)
                    if (sqlite3_column_type(lines, 2) != SQLITE_NULL)
                        total += price(lines) * rt::Currency::fromRaw(sqlite3_column_int64(lines, 1));
                sqlite3_reset(lines);
            }
            benchmark::DoNotOptimize(total);
        });
}
BENCHMARK(BM_ProductCalculationChoice)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Ändra Priset" for factor 1001 and 5 % over 10,000 costs (5,000 change):
// the walk over the cost list's data control, in one transaction. The
// baseline reads the costs in the list's order and writes the changed
// prices in one transaction on SQLite directly. The prices are put back,
// untimed, before each.
void BM_PriceChange(benchmark::State& state)
{
    auto& made = CalculationData::use();
    Program p;
    p.user.click(p.app.show<zk::costing::Form510>().Command7);
    auto& list = p.app.form<zk::costing::Form513>();
    p.user.click(list.Command9);
    auto& change = p.app.form<zk::costing::Form540>();
    p.app.dispatch([&] {
        change.Text9.setText("1001");
        change.Text1.setText("5");
    });
    Plain plain(made.file());
    Statement read(plain, "SELECT rowid, Pris, Faktor FROM Kostndb ORDER BY Kostnad");
    Statement write(plain, "UPDATE Kostndb SET Pris = ? WHERE rowid = ?");
    const auto putBack = [&] {
        sqlite3_exec(plain,
                     "UPDATE Kostndb SET Pris = CAST(10 + (CAST(substr(Kostnad, 9) AS INTEGER) % 90) AS TEXT) || ',50'",
                     nullptr, nullptr, nullptr);
    };
    versus(
        state, putBack, [&] { p.app.dispatch([&] { change.andraPriset(); }); },
        [&] {
            const rt::Currency factor = rt::ccur("1001"), percent = rt::ccur("5");
            sqlite3_exec(plain, "BEGIN", nullptr, nullptr, nullptr);
            while (sqlite3_step(read) == SQLITE_ROW) {
                if (rt::ccur(std::to_string(sqlite3_column_int(read, 2))) != factor)
                    continue;
                const rt::Currency old = rt::ccur(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)));
                const std::string changed = rt::format(zk::costing::changedPrice(old, percent), "#####.00");
                sqlite3_bind_text(write, 1, changed.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(write, 2, sqlite3_column_int64(read, 0));
                sqlite3_step(write);
                sqlite3_reset(write);
            }
            sqlite3_reset(read);
            sqlite3_exec(plain, "COMMIT", nullptr, nullptr, nullptr);
        });
}
BENCHMARK(BM_PriceChange)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
