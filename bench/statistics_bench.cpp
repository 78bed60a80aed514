// The sales statistics of every product: "Finn" in the per-product window
// over 100,000 documents of six lines each and a price list of 1,000
// products, until the result list is shown with its totals. The baseline
// gives the same work table with SQLite directly: one SELECT of the lines
// of the year's documents, the sums per exact line text, one SELECT of the
// price list, and the rows written in one transaction. The figure is the
// "ratio" counter.
#include "bench_support.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "statistics/result_list.h"
#include "statistics/statistics_windows.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

namespace data = zk::data;
namespace rt = zk::rt;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::Program;
using zk::bench::Statement;
using zk::bench::versus;
using zk::statistics::Form47;
using zk::statistics::Form50;

constexpr int kDocuments = 100000;
constexpr int kProducts = 1000;
constexpr int kLinesUsed = 6;

// A drive whose fakt holds 100,000 documents dated over 2025, each with six
// lines of the price list's products (quantities, prices and rebates of
// their own), and whose price list holds 1,000 products; built once.
class SalesData : public zk::bench::InstalledDrive {
public:
    SalesData()
    {
        Plain db(file());
        std::string sql =
            "BEGIN; DELETE FROM fakt; DELETE FROM Produkter; "
            "WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i + 1 < " +
            std::to_string(kProducts) +
            ") INSERT INTO Produkter (Produkt, Innpris, Pris) "
            "SELECT printf('Produkt %04d', i), (i % 90 + 10) || ',50', (i % 90 + 25) || '' FROM p; "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
            std::to_string(kDocuments) +
            ") INSERT INTO fakt (Fakturanr, Navn, Fakturadato";
        for (int j = 0; j < kLinesUsed; ++j)
            sql += ", i" + std::to_string(j) + ", d" + std::to_string(j) + ", c" + std::to_string(j) + ", b" +
                   std::to_string(j);
        sql += ") SELECT 10001 + i, 'Kund ' || (i % 977), date('2025-01-01', '+' || (i % 365) || ' days')";
        for (int j = 0; j < kLinesUsed; ++j) {
            const std::string k = std::to_string(j * 167 + 1);
            sql += ", printf('Produkt %04d', (i * 31 + " + k + ") % " + std::to_string(kProducts) + "), " +
                   "(i + " + k + ") % 9 + 1, ((i * 7 + " + k + ") % 500) + 0.25, ((i + " + k + ") % 4) * 5";
        }
        sql += " FROM n; COMMIT;";
        zk::bench::exec(db, sql);
    }

    static SalesData& use() { return zk::bench::madeOnce<SalesData>(); }

    std::filesystem::path file() const { return root() / "Tavrino" / "fakt.mdb"; }
};

std::vector<std::string> workTable(sqlite3* db)
{
    std::vector<std::string> rows;
    Statement st(db, "SELECT * FROM Statistikk ORDER BY rowid");
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        rows.push_back(row);
    }
    return rows;
}

struct Sums {
    rt::Currency quantity, sales;
};

// The same table with SQLite directly.
void baseline(sqlite3* db)
{
    std::unordered_map<std::string, Sums> sums;
    {
        std::string sql = "SELECT ";
        for (int j = 0; j < 18; ++j)
            sql += std::string(j ? ", " : "") + "i" + std::to_string(j) + ", d" + std::to_string(j) + ", c" +
                   std::to_string(j) + ", b" + std::to_string(j);
        sql += " FROM fakt WHERE Fakturadato BETWEEN '2025-01-01' AND '2025-12-31'";
        Statement st(db, sql.c_str());
        const rt::Currency hundred = rt::Currency::fromInt(100);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int j = 0; j < 18; ++j) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 4 * j));
                if (!text || !*text)
                    continue;
                const rt::Currency q = rt::Currency::fromDouble(sqlite3_column_double(st, 4 * j + 1));
                const rt::Currency p = rt::Currency::fromDouble(sqlite3_column_double(st, 4 * j + 2));
                const rt::Currency r = rt::Currency::fromDouble(sqlite3_column_double(st, 4 * j + 3));
                const rt::Currency net = rt::Currency::fromRaw(
                    static_cast<std::int64_t>(static_cast<__int128>(p.raw()) * (hundred - r).raw() / 1000000));
                Sums& s = sums[text];
                s.quantity += q;
                s.sales += net * q;
            }
        }
    }
    sqlite3_exec(db, "BEGIN; DELETE FROM Statistikk;", nullptr, nullptr, nullptr);
    Statement products(db, "SELECT Produkt, Innpris, Pris FROM Produkter ORDER BY Produkt");
    Statement insert(db, "INSERT INTO Statistikk VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    while (sqlite3_step(products) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(products, 0));
        const rt::Currency in = rt::ccur(reinterpret_cast<const char*>(sqlite3_column_text(products, 1)));
        const rt::Currency price = rt::ccur(reinterpret_cast<const char*>(sqlite3_column_text(products, 2)));
        const Sums s = sums[name];
        const rt::Currency cost = in * s.quantity;
        const std::string texts[] = {name,
                                     rt::format(s.quantity, "######.00"),
                                     rt::format(price, "######.00"),
                                     rt::format(in, "######.00"),
                                     rt::format(price - in, "######.00"),
                                     rt::format(s.sales, "######.00"),
                                     rt::format(cost, "######.00"),
                                     rt::format(s.sales - cost, "######.00")};
        for (int c = 0; c < 8; ++c)
            sqlite3_bind_text(insert, c + 1, texts[c].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// "Finn" with every product ticked and the year's dates, until the list
// with its totals is shown.
void BM_StatisticsAllProducts(benchmark::State& state)
{
    SalesData& sales = SalesData::use();
    Program p;
    Plain plain(sales.file());
    Form47* window = nullptr;
    p.app.dispatch([&] {
        window = &p.app.show<Form47>();
        window->Check2.setValue(1);
        window->Text2.setText("2025-01-01");
        window->Text4.setText("2025-12-31");
    });
    auto closeList = [&] { p.app.dispatch([&] { p.app.unload<Form50>(); }); };
    // The work table each leaves, read untimed.
    auto table = [&] { return workTable(plain); };
    versus(
        state, closeList,
        [&] {
            p.user.click(window->Command1);
            return table;
        },
        [&] {
            baseline(plain);
            return table;
        });
}
BENCHMARK(BM_StatisticsAllProducts)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
