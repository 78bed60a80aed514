// The customer register, the pickers and the post-code book at 100,000
// customers and 100,000 products (the product picker at 1,000,000 too): the name searches as the user types, the
// first free customer number and the post-code lookup, each against the
// query that answers it on SQLite directly, over the same files. The
// figures are the "ratio" counters.
#include "bench_support.h"
#include "customers/customer_picker.h"
#include "customers/customer_register.h"
#include "customers/post_code_book.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "pricelist/product_picker.h"
#include "settings/settings_window.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
namespace forms = zk::forms;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::exec;
using zk::bench::Program;
using zk::bench::scrambledName;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kCustomers = 100000;
constexpr int kProducts = 100000;
// The first customer in name order has this number, and every number above
// it is taken up to kCustomers: the first free number is found after
// kTakenAbove lookups.
constexpr int kTakenAbove = 1000;

// A drive with 100,000 customers and n products, built once per n.
class BigRegisters : public zk::bench::InstalledDrive {
public:
    explicit BigRegisters(int productCount)
    {
        {
            Plain db(customers());
            exec(db, "BEGIN; DELETE FROM Kunde;");
            Statement st(db, "INSERT INTO Kunde (Navn, Adr1, Postnr, Sted, Tlf, Felt1, Betbet) "
                             "VALUES (?, 'Storgatan 12', '111 22', 'Stockholm', '08-123 45 67', ?, 30)");
            for (int i = 0; i < kCustomers; ++i) {
                std::string name = scrambledName("Kund", i, kCustomers);
                // Customer "Kund 000000", first in name order, has no number;
                // "Kund 000001" has the start of the run of taken numbers.
                long long order = (static_cast<long long>(i) * 7919 + 13) % kCustomers;
                std::string number;
                if (order >= 1 && order <= kTakenAbove + 1)
                    number = std::to_string(kCustomers - kTakenAbove - 1 + order);
                else if (order > kTakenAbove + 1)
                    number = std::to_string(order - kTakenAbove - 1);
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, number.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            exec(db, "COMMIT");
        }
        {
            Plain db(products());
            exec(db, "BEGIN; DELETE FROM Produkter;");
            Statement st(db, "INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) "
                             "VALUES (?, '100', '149,50', '12', 'Förpackning om 10 st')");
            for (int i = 0; i < productCount; ++i) {
                std::string name = scrambledName("Produkt", i, productCount);
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            exec(db, "COMMIT");
        }
    }

    static BigRegisters& use(int productCount = kProducts)
    {
        return zk::bench::madeOnceFor<BigRegisters>(productCount, productCount);
    }

    std::filesystem::path customers() const { return root() / "Tavrino" / "kunder.mdb"; }
    std::filesystem::path products() const { return root() / "Tavrino" / "fakt.mdb"; }
    std::filesystem::path postCodes() const { return root() / "Tavrino" / "POSTNR2.MDB"; }
};

// What the user types, key by key, into a name search.
const std::vector<std::string>& typedCustomers()
{
    static const std::vector<std::string> texts = {"K", "Ku", "Kun", "Kund", "Kund ", "Kund 0", "Kund 05",
                                                   "Kund 050", "Kund 0500", "Kund 05000", "Kund 099999", "Kx"};
    return texts;
}
const std::vector<std::string>& typedProducts()
{
    static const std::vector<std::string> texts = {"P",         "Pr",        "Pro",        "Prod",
                                                   "Produkt 0", "Produkt 05", "Produkt 050", "Produkt 0500"};
    return texts;
}

// A name typed into a name search key by key: at each key the window finds the first record
// not less than the text and shows it. The baseline is the LIMIT 1 query
// that finds that record, read whole; the result is the name shown (the
// query's first column), the one shown before when the query finds none.
template <typename Window>
void nameSearch(benchmark::State& state, const std::filesystem::path& file, const char* sql,
                const std::vector<std::string>& texts, Window& window, forms::TextBox& box, Program& p)
{
    Plain plain(file);
    Statement st(plain, sql);
    std::string name;
    versus(
        state,
        [&] {
            return zk::bench::inTurn(texts, [&](const std::string& text) {
                p.app.dispatch([&] { box.setText(text); });
                return window.Text1.text();
            });
        },
        [&] {
            return zk::bench::inTurn(texts, [&](const std::string& text) {
                sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(st); ++c)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                }
                sqlite3_reset(st);
                return name;
            });
        });
}

constexpr const char* kCustomerSearch =
    "SELECT * FROM Kunde WHERE Navn >= ? COLLATE SWEDISH ORDER BY Navn COLLATE SWEDISH, rowid LIMIT 1";
// The product picker holds the products in name order, as the register
// holds its customers.
constexpr const char* kProductSearch =
    "SELECT * FROM Produkter WHERE Produkt >= ? COLLATE SWEDISH ORDER BY Produkt COLLATE SWEDISH, rowid LIMIT 1";

// ---------------------------------------------------------------- name searches

void BM_RegisterNameSearch(benchmark::State& state)
{
    BigRegisters& big = BigRegisters::use();
    Program p;
    auto& w = p.app.show<zk::customers::Form8>();
    p.user.click(w.Command4);
    nameSearch(state, big.customers(), kCustomerSearch, typedCustomers(), w, w.Text16, p);
}
BENCHMARK(BM_RegisterNameSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CustomerPickerNameSearch(benchmark::State& state)
{
    BigRegisters& big = BigRegisters::use();
    Program p;
    auto& w = p.app.show<zk::customers::Form7>();
    nameSearch(state, big.customers(), kCustomerSearch, typedCustomers(), w, w.Text4, p);
}
BENCHMARK(BM_CustomerPickerNameSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ProductPickerNameSearch(benchmark::State& state)
{
    BigRegisters& big = BigRegisters::use(static_cast<int>(state.range(0)));
    Program p;
    auto& w = p.app.show<zk::pricelist::Form10>();
    nameSearch(state, big.products(), kProductSearch, typedProducts(), w, w.Text4, p);
}
BENCHMARK(BM_ProductPickerNameSearch)->Arg(kProducts)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- first free number

// "Finn 1:a lediga nr" on the first customer in name order, which has no
// number. The baseline is one SQL query giving the same number.
void BM_FirstFreeCustomerNumber(benchmark::State& state)
{
    BigRegisters& big = BigRegisters::use();
    Program p;
    p.app.form<zk::settings::Form6>().Text5.setText("Ja");
    auto& w = p.app.show<zk::customers::Form8>();
    p.app.dispatch([&] { w.Data1.recordset().edit(); });
    Plain plain(big.customers());
    // The number of the first customer in name order that has one, and the
    // first number above it that no customer carries, in one query.
    Statement firstFree(plain, "WITH RECURSIVE start(n) AS (SELECT CAST(Felt1 AS INTEGER) FROM Kunde "
                               "WHERE Felt1 <> '' ORDER BY Navn COLLATE SWEDISH, rowid LIMIT 1), "
                               "free(n) AS (SELECT n + 1 FROM start UNION ALL SELECT n + 1 FROM free "
                               "WHERE EXISTS (SELECT 1 FROM Kunde WHERE Felt1 = CAST(free.n AS TEXT))) "
                               "SELECT MAX(n) FROM free");
    versus(
        state,
        [&] {
            p.user.click(w.Command10);
            const std::string number = w.Text11.text();
            p.app.dispatch([&] { w.Data1.updateControls(); });   // the number not kept
            return number;
        },
        [&] {
            long long candidate = 0;
            if (sqlite3_step(firstFree) == SQLITE_ROW)
                candidate = sqlite3_column_int64(firstFree, 0);
            sqlite3_reset(firstFree);
            return std::to_string(candidate);
        });
}
BENCHMARK(BM_FirstFreeCustomerNumber)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- post codes

const std::vector<std::string>& postCodes()
{
    static const std::vector<std::string> codes = {"111 22", "753 20", "411 05", "0010", "981 99", "5003", "211 19"};
    return codes;
}

// Post codes left with an empty town, one after another: the town of the
// first entry with each code, through the register's copy of the book. The result is the
// town.
void BM_PostCodeLookup(benchmark::State& state)
{
    BigRegisters& big = BigRegisters::use();
    Program p;
    auto& w = p.app.show<zk::customers::Form8>();
    Plain plain(big.postCodes());
    Statement st(plain, "SELECT Sted FROM Postnrba WHERE Postnr = ? ORDER BY rowid LIMIT 1");
    versus(
        state,
        [&] {
            return zk::bench::inTurn(postCodes(), [&](const std::string& code) {
                p.app.dispatch([&] {
                    w.Text4.setText(code);
                    w.Text5.setText("");
                    zk::customers::completeTown(p.app, w.Data6, w.Text4, w.Text5);
                });
                return w.Text5.text();
            });
        },
        [&] {
            return zk::bench::inTurn(postCodes(), [&](const std::string& code) {
                std::string town;
                sqlite3_bind_text(st, 1, code.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW)
                    town = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                sqlite3_reset(st);
                return town;
            });
        });
}
BENCHMARK(BM_PostCodeLookup)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
