// The inventory window over a stock location of many items: the search by
// the first letters of an item's name and the location's total on the
// screen, each against the query that answers it on SQLite directly. The
// figures are the "ratio" counters.
#include "common/type_ahead.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "stock/inventory_window.h"
#include "stock/stock_window.h"
#include "platform/system/runtime.h"
#include "stock_items.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>

#include <vector>

namespace {

using zk::bench::Statement;
using zk::bench::StockItems;
using zk::bench::versus;
namespace data = zk::data;
namespace forms = zk::forms;

constexpr int kItems = 100000;

// What the user types, key by key. Near: the first item not less than the
// text is among the first few; far: hundreds or thousands of items on, or
// none at all.
std::vector<std::string> typed(bool far)
{
    if (far)
        return {"Vara 099", "Vara 0999", "Vara 09999", "Vara 1"};
    return {"V", "Va", "Var", "Vara", "Vara ", "Vara 0", "Vara 05", "Vara 050"};
}

// The inventory window of location 1, opened as the user opens it.
struct InventoryWindow {
    forms::Application app;
    forms::Driver user{app};
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    zk::stock::Form4013* window = nullptr;
    InventoryWindow()
    {
        app.setDialogs(dialogs);
        app.dispatch([&] { app.show<zk::stock::Form4009>(); });
        user.click(app.form<zk::stock::Form4009>().locationButton(1));
        window = &app.form<zk::stock::Form4013>();
    }
    ~InventoryWindow()
    {
        app.dispatch([&] { app.unloadByName("Form4013"); });
        data::closeAll();
    }
};

// An amount as shown ("92 856 250,00"), in öre.
long long ore(const std::string& shown)
{
    std::string text;
    for (char c : shown)
        if (c != ' ')
            text += c;
    return std::llround(zk::rt::ccur(text).toDouble() * 100);
}

// The texts typed key by key, one run all of them: at each key the window
// finds the first item not less than the text and shows it. The baseline is
// the one LIMIT 1 query that finds that item. The result is the items'
// names.
void BM_TypeAhead(benchmark::State& state)
{
    StockItems& items = StockItems::use(kItems);
    InventoryWindow w;
    StockItems::Plain plain(items.file());
    Statement st(plain, "SELECT rowid, * FROM Lager1 WHERE Vare >= ? ORDER BY rowid LIMIT 1");
    auto texts = typed(state.range(0) != 0);
    versus(
        state,
        [&] {
            return zk::bench::inTurn(texts, [&](const std::string& text) {
                std::string found;
                w.app.dispatch([&] {
                    if (zk::common::findFrom(w.window->Data1, "Vare", text))
                        found = w.window->Data1.recordset().text("Vare");
                });
                return found;
            });
        },
        [&] {
            return zk::bench::inTurn(texts, [&](const std::string& text) {
                std::string found;
                sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_STATIC);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    for (int c = 0; c < 7; ++c)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    found = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                }
                sqlite3_reset(st);
                return found;
            });
        });
}
BENCHMARK(BM_TypeAhead)->ArgName("far")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Summera på skärm": the total of every item of the location. The
// baseline is the least work that gives the same total: one prepared SELECT
// of the three fields read in a loop, each item's value added and the sum
// rounded to four decimals as the window adds it, and the total formatted;
// the result is the total, in öre.
void BM_InventoryTotal(benchmark::State& state)
{
    StockItems& items = StockItems::use(static_cast<int>(state.range(0)));
    InventoryWindow w;
    StockItems::Plain plain(items.file());
    Statement st(plain, "SELECT Beholdning, Pris, Antall FROM Lager1");
    versus(
        state,
        [&] {
            w.user.click(w.window->Command11);
            return ore(w.window->Text11.text());
        },
        [&] {
            zk::rt::Currency total;
            while (sqlite3_step(st) == SQLITE_ROW) {
                const double holding = sqlite3_column_double(st, 0);
                const double price = sqlite3_column_double(st, 1);
                const double value = sqlite3_column_type(st, 2) == SQLITE_NULL
                                         ? holding * price
                                         : holding * (price / sqlite3_column_double(st, 2));
                total = zk::rt::Currency::fromDouble(total.toDouble() + value);
            }
            sqlite3_reset(st);
            return ore(zk::rt::format(total, "#,##0.00"));
        });
}
BENCHMARK(BM_InventoryTotal)->ArgName("items")->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
