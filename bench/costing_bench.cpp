// The calculation module: choosing a product calculation of 250 cost lines
// (the one left stored, the chosen one's row read, its lines read with
// their costs and each priced, twice over as the window loads them) and
// the price change of one factor group over cost lists of 10,000 and
// 1,000,000 costs, each against the least work on SQLite directly over the
// same file that gives the same result. The figures are the "ratio"
// counters.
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

std::string costName(int i, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "Kostnad %05lld", (static_cast<long long>(i) * 7919 + 13) % n);
    return text;
}

// A drive whose cost list holds n costs, every other one of factor 1001,
// and two product calculations of 250 lines each; built once per size.
class CalculationData : public zk::bench::InstalledDrive {
public:
    explicit CalculationData(int n)
    {
        Plain db(file());
        exec(db, "BEGIN; DELETE FROM Kostndb; DELETE FROM Produkt; DELETE FROM Produktsamling;");
        {
            Statement st(db, "INSERT INTO Kostndb VALUES (?, 'Leverantör AB', ?, '1', 'st', '0', ?)");
            for (int i = 0; i < n; ++i) {
                const std::string name = costName(i, n);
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
                const std::string name = costName(j * 37, n);
                sqlite3_bind_text(line, 1, calculation, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(line, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(line, 3, 10000 + j * 2500);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        }
        exec(db, "COMMIT");
    }
    static CalculationData& use(int n = kCosts) { return zk::bench::madeOnceFor<CalculationData>(n, n); }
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
// the chosen one's row read, its lines read with their costs and priced.
// The baseline does that least work once, on its own connection: the
// left one stored, the chosen one's row read, its lines read and priced. The
// result is the number of lines with a cost and the sum of their amounts.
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
    int turn = 0, baselineTurn = 0;
    const char* names[] = {"Bokhylla", "Skåp"};
    versus(
        state,
        [&] {
            p.user.chooseCombo(w.Produktbox, ++turn % 2);
            int lines = 0;
            rt::Currency total;
            for (std::size_t j = 0; j < w.kost_navn.size(); ++j)
                if (!w.kost_navn[j].empty()) {
                    ++lines;
                    total += w.kost_antall[j] * w.kost_pris[j];
                }
            return std::to_string(lines) + " " + std::to_string(total.raw());
        },
        [&] {
            const int chosenNow = ++baselineTurn % 2;
            const char* left = names[chosenNow ? 0 : 1];
            const char* chosen = names[chosenNow];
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
            int withCost = 0;
            sqlite3_bind_text(lines, 1, chosen, -1, SQLITE_STATIC);
            while (sqlite3_step(lines) == SQLITE_ROW)
                if (sqlite3_column_type(lines, 2) != SQLITE_NULL) {
                    total += price(lines) * rt::Currency::fromRaw(sqlite3_column_int64(lines, 1));
                    ++withCost;
                }
            sqlite3_reset(lines);
            return std::to_string(withCost) + " " + std::to_string(total.raw());
        });
}
BENCHMARK(BM_ProductCalculationChoice)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Ändra Priset" for factor 1001 and 5 % over n costs (half of them
// change). The baseline is one UPDATE of the rows that change, in one
// transaction, the new price worked out by the program's own arithmetic
// (an SQL function). The prices are put back, untimed, before each; the
// result is every price afterwards, read untimed.
void BM_PriceChange(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto& made = CalculationData::use(n);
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
    // The changed price of a price text, as the change works it out.
    sqlite3_create_function(
        plain, "changed_price", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        [](sqlite3_context* context, int, sqlite3_value** args) {
            const unsigned char* text = sqlite3_value_text(args[0]);
            const rt::Currency old = rt::ccur(text ? reinterpret_cast<const char*>(text) : "");
            const std::string changed = rt::format(zk::costing::changedPrice(old, rt::ccur("5")), "#####.00");
            sqlite3_result_text(context, changed.c_str(), -1, SQLITE_TRANSIENT);
        },
        nullptr, nullptr);
    const char* original = "CAST(10 + (CAST(substr(Kostnad, 9) AS INTEGER) % 90) AS TEXT) || ',50'";
    const std::string putBackSql = std::string("UPDATE Kostndb SET Pris = ") + original;
    const auto putBack = [&] { sqlite3_exec(plain, putBackSql.c_str(), nullptr, nullptr, nullptr); };
    Statement prices(plain, (std::string("SELECT (SELECT COUNT(*) FROM Kostndb WHERE Pris <> ") + original +
                             "), group_concat(Pris, '|') FROM (SELECT Pris FROM Kostndb ORDER BY rowid)")
                                .c_str());
    // The prices changed and every price, read after a run.
    auto pricesNow = [&] {
        std::string all;
        if (sqlite3_step(prices) == SQLITE_ROW)
            all = std::to_string(sqlite3_column_int(prices, 0)) + " changed: " +
                  reinterpret_cast<const char*>(sqlite3_column_text(prices, 1));
        sqlite3_reset(prices);
        return all;
    };
    versus(
        state, putBack,
        [&] {
            p.app.dispatch([&] { change.andraPriset(); });
            return pricesNow;
        },
        [&] {
            sqlite3_exec(plain, "BEGIN; UPDATE Kostndb SET Pris = changed_price(Pris) WHERE Faktor = 1001; COMMIT",
                         nullptr, nullptr, nullptr);
            return pricesNow;
        });
}
BENCHMARK(BM_PriceChange)->Arg(kCosts)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
