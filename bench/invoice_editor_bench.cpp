// The invoice editor: recalculating an 18-line document against the same
// sums in plain 64-bit integers; opening the editor on the last document and
// finding a document by its number in a fakt of 100,000 documents, each
// against the query that answers it on SQLite directly; and saving a
// document with its customer registration against the same writes and
// reads in SQL.
#include "bench_support.h"
#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
using zk::invoicing::Form5;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::exec;
using zk::bench::Program;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kDocuments = 100000;
constexpr int kLastNumber = 10000 + kDocuments;

// Reads every column of the row a statement stands on, as a window shows it.
void readRow(sqlite3_stmt* st)
{
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
}

// A drive whose fakt holds 100,000 documents (or another number) of three
// lines each, numbered 10001 upwards and stored as a save stores them,
// built once for each number.
class BigInvoices : public zk::bench::InstalledDrive {
public:
    explicit BigInvoices(int documents = kDocuments)
    {
        Plain db(invoices());
        exec(db, "BEGIN; DELETE FROM fakt;");
        Statement st(db,
                     "INSERT INTO fakt (Fakturanr, Navn, \"Pris inkl\", Forfallsdato, Betalt, Fakturadato, Status, "
                     "Adresse, Postnr, Sted, Betbet, Levdato, \"Pris eks\", Moms, \"Rabatt inkl\", \"Rabatt eks\", "
                     "i0, i1, i2, d0, d1, d2, c0, c1, c2, b0, b1, b2, d20, d21, d22) VALUES (?, ?, '1562,50', "
                     "'2026-02-11', 'Nej', '2026-01-12', 'F', 'Storgatan 12', '111 22', 'Stockholm', '30', ' ', "
                     "'1250,00', '312,50', '0', '0', 'Konsulttimmar', 'Resa', 'Material', 1, 1, 1, 650, 450, 150, "
                     "0, 0, 0, 25, 25, 25)");
        for (int i = 0; i < documents; ++i) {
            const std::string name = "Kund " + std::to_string(i % 5000);
            sqlite3_bind_int64(st, 1, 10001 + i);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        std::string zeros;
        for (int j = 3; j < 18; ++j)
            zeros += (zeros.empty() ? "" : ", ") + ("d" + std::to_string(j)) + " = 0, c" + std::to_string(j) +
                     " = 0, b" + std::to_string(j) + " = 0, d" + std::to_string(20 + j) + " = 0";
        exec(db, "UPDATE fakt SET " + zeros);
        exec(db, "COMMIT");
    }

    static BigInvoices& use(int documents = kDocuments)
    {
        return zk::bench::madeOnceFor<BigInvoices>(documents, documents);
    }

    std::filesystem::path invoices() const { return root() / "Tavrino" / "fakt.mdb"; }
    std::filesystem::path customers() const { return root() / "Tavrino" / "kunder.mdb"; }
};

// ---------------------------------------------------------------- recalculation

// The 18 lines: quantity, unit price, percent, VAT.
struct LineValues {
    const char* quantity;
    const char* price;
    const char* percent;
    const char* vat;
};
constexpr LineValues kLines[18] = {
    {"2", "100", "10", "25"},   {"3", "19,90", "", "12"},      {"1", "1250", "5", "25"},    {"12", "4,75", "", "6"},
    {"1,5", "650", "", "25"},   {"-1", "200", "", "25"},       {"4", "33,33", "12,5", "25"}, {"10", "9,90", "", "25"},
    {"2", "1999", "20", "25"},  {"1", "0,50", "", "25"},       {"6", "45", "", "12"},        {"1", "3200", "", "25"},
    {"8", "12,40", "3", "25"},  {"2", "89", "", "6"},          {"1", "15000", "7,5", "25"},  {"3", "3,33", "", "25"},
    {"5", "120", "", "25"},     {"1", "1", "", "0"},
};

// (a × b) / divisor in ten-thousandths, rounded once, ties to even.
std::int64_t roundedQuotient(__int128 numerator, __int128 denominator)
{
    __int128 q = numerator / denominator, r = numerator % denominator;
    __int128 twice = 2 * (r < 0 ? -r : r);
    if (r != 0 && (twice > denominator || (twice == denominator && q % 2 != 0)))
        q += numerator < 0 ? -1 : 1;
    return static_cast<std::int64_t>(q);
}

// regne on a new 18-line order with a document rebate; the baseline makes
// the same line sums, rebate and amount to pay in integers counting
// ten-thousandths, with the cells already read. The result is the total
// including VAT, in öre.
void BM_Recalculation(benchmark::State& state)
{
    zk::test::TempDrive drive;
    data::installIfMissing(drive.root());
    Program p;
    Form5& e = p.app.form<Form5>();
    p.app.dispatch([&] {
        e.Data1.recordset().addNew();
        e.Text17.setText("O");
        e.Text5.setText("2");
        for (int row = 0; row < zk::invoicing::kLines; ++row) {
            e.g[row].setText("Rad " + std::to_string(row));
            e.d[row].setText(kLines[row].quantity);
            e.c[row].setText(kLines[row].price);
            e.b[row].setText(kLines[row].percent);
            e.a[row].setText(kLines[row].vat);
        }
    });
    std::int64_t q[18], price[18], r[18], v[18];
    for (int j = 0; j < 18; ++j) {
        q[j] = zk::rt::ccur(kLines[j].quantity).raw();
        price[j] = zk::rt::ccur(kLines[j].price).raw();
        r[j] = *kLines[j].percent ? zk::rt::ccur(kLines[j].percent).raw() : 0;
        v[j] = zk::rt::ccur(kLines[j].vat).raw();
    }
    const std::int64_t hundred = 1000000, rebate = 20000;
    versus(
        state,
        [&] {
            p.app.dispatch([&] { e.regne(); });
            std::string shown;
            for (char c : e.Label26.caption())
                if (c != ' ')
                    shown += c;
            return std::llround(zk::rt::ccur(shown).toDouble() * 100);
        },
        [&] {
            std::int64_t sx = 0, si = 0, net[18], gross[18];
            for (int j = 0; j < 18; ++j) {
                std::int64_t u = roundedQuotient(static_cast<__int128>(price[j]) * (hundred - r[j]), hundred);
                net[j] = roundedQuotient(static_cast<__int128>(u) * q[j], 10000);
                gross[j] = roundedQuotient(static_cast<__int128>(net[j]) * (hundred + v[j]), hundred);
                sx += net[j];
                si += gross[j];
            }
            std::int64_t x = roundedQuotient(static_cast<__int128>(sx) * (hundred - rebate), hundred);
            std::int64_t i = roundedQuotient(static_cast<__int128>(si) * (hundred - rebate), hundred);
            std::int64_t ore = (i + (i >= 0 ? 50 : -50)) / 100;
            benchmark::DoNotOptimize(net);
            benchmark::DoNotOptimize(gross);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(ore);
            return static_cast<long long>(roundedQuotient(i, 100));
        });
    p.app.dispatch([&] { e.Data1.recordset().cancelUpdate(); });
}
BENCHMARK(BM_Recalculation)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- opening and finding

// "<<-" and then the main menu's "Fakturor" with the editor open: the first
// document, then the last in table order, edited and recalculated. The
// program keeps the rows it read while the file is unchanged; so does the
// baseline: it asks SQLite whether the file changed and reads the first and
// the last row only when it did, then takes every field of both as a window
// shows them. The result is the number of the document shown.
void BM_OpenLastDocument(benchmark::State& state)
{
    BigInvoices& big = BigInvoices::use();
    Program p;
    Form5& e = p.app.form<Form5>();
    Plain db(big.invoices());
    Statement first(db, "SELECT * FROM fakt ORDER BY rowid LIMIT 1");
    Statement last(db, "SELECT * FROM fakt ORDER BY rowid DESC LIMIT 1");
    Statement dataVersion(db, "PRAGMA data_version");
    std::vector<std::string> kept[2];
    long long keptVersion = -1, keptChanges = -1;
    std::vector<std::string> shown;
    versus(
        state,
        [&] {
            p.app.dispatch([&] {
                e.Data1.recordset().moveFirst();
                e.visSisteDokument();
            });
            return e.Text8.text();
        },
        [&] {
            long long version = 0;
            if (sqlite3_step(dataVersion) == SQLITE_ROW)
                version = sqlite3_column_int64(dataVersion, 0);
            sqlite3_reset(dataVersion);
            const long long changes = sqlite3_total_changes(db);
            if (version != keptVersion || changes != keptChanges) {
                int i = 0;
                for (sqlite3_stmt* st : {static_cast<sqlite3_stmt*>(first), static_cast<sqlite3_stmt*>(last)}) {
                    kept[i].clear();
                    if (sqlite3_step(st) == SQLITE_ROW)
                        for (int c = 0; c < sqlite3_column_count(st); ++c) {
                            auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                            kept[i].emplace_back(text ? text : "");
                        }
                    sqlite3_reset(st);
                    ++i;
                }
                keptVersion = version;
                keptChanges = changes;
            }
            for (const auto& row : kept) {
                shown = row;
                benchmark::DoNotOptimize(shown);
            }
            return shown.empty() ? std::string() : shown[0];
        });
}
BENCHMARK(BM_OpenLastDocument)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Fakturor" with the editor closed, as on a fresh start, in a fakt of 1,000,
// 10,000 and 100,000 documents: the window made, its file opened, its table
// opened, the last document shown, and the window and its file closed
// again. The baseline opens a connection, prepares its statement and reads
// the last row. The result is the number of the document shown.
void BM_OpenLastDocumentInANewWindow(benchmark::State& state)
{
    BigInvoices& big = BigInvoices::use(static_cast<int>(state.range(0)));
    Program p;
    versus(
        state,
        [&] {
            std::string number;
            p.app.dispatch([&] {
                p.app.form<Form5>().visSisteDokument();
                number = p.app.form<Form5>().Text8.text();
                p.app.unload<Form5>();
            });
            data::closeFile(big.invoices());
            return number;
        },
        [&] {
            Plain db(big.invoices());
            Statement last(db, "SELECT * FROM fakt ORDER BY rowid DESC LIMIT 1");
            std::string number;
            if (sqlite3_step(last) == SQLITE_ROW) {
                readRow(last);
                number = std::to_string(sqlite3_column_int64(last, 0));
            }
            return number;
        });
}
BENCHMARK(BM_OpenLastDocumentInANewWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(kDocuments)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// "Sök Faktura": the table read again, the document found by its number,
// edited and recalculated. The baseline reads the row by its number. The
// result is the number of the document shown.
void BM_FindDocumentByNumber(benchmark::State& state)
{
    BigInvoices& big = BigInvoices::use();
    Program p;
    Form5& e = p.app.form<Form5>();
    Plain db(big.invoices());
    Statement byNumber(db, "SELECT * FROM fakt WHERE Fakturanr = ?");
    int i = 0, j = 0;
    versus(
        state,
        [&] {
            const int number = 10001 + (i++ * 7919) % kDocuments;
            bool found = false;
            p.app.dispatch([&] { found = e.hentDokument(number); });
            return found ? e.Text8.text() : std::string();
        },
        [&] {
            std::string number;
            sqlite3_bind_int64(byNumber, 1, 10001 + (j++ * 7919) % kDocuments);
            if (sqlite3_step(byNumber) == SQLITE_ROW) {
                readRow(byNumber);
                number = std::to_string(sqlite3_column_int64(byNumber, 0));
            }
            sqlite3_reset(byNumber);
            return number;
        });
}
BENCHMARK(BM_FindDocumentByNumber)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- browsing

// "->" and "<-", one step a run, in a fakt of 1,000 to 1,000,000 documents:
// the document shown looked at and left unchanged, the next one in table
// order shown, edited and recalculated. The walk goes a hundred documents
// on from the middle of the table and back again, their customers
// registered by a walk over them before (untimed), so that a step writes
// nothing. The baseline reads the next row, or the one before, in table
// order with one indexed query and takes every field as a window shows it.
// The result is the number of the document shown.
void BM_InvoiceBrowse(benchmark::State& state)
{
    const int documents = static_cast<int>(state.range(0));
    BigInvoices& big = BigInvoices::use(documents);
    Program p;
    Form5& e = p.app.form<Form5>();
    constexpr int kWalk = 100;
    const int start = 10001 + documents / 2;
    p.app.dispatch([&] { e.hentDokument(start); });
    Plain db(big.invoices());
    Statement next(db, "SELECT *, rowid FROM fakt WHERE rowid > ? ORDER BY rowid LIMIT 1");
    Statement previous(db, "SELECT *, rowid FROM fakt WHERE rowid < ? ORDER BY rowid DESC LIMIT 1");
    Statement rowOf(db, "SELECT rowid FROM fakt WHERE Fakturanr = ?");
    sqlite3_bind_int64(rowOf, 1, start);
    sqlite3_int64 row = sqlite3_step(rowOf) == SQLITE_ROW ? sqlite3_column_int64(rowOf, 0) : 0;
    sqlite3_reset(rowOf);
    // Step k goes on for the first hundred steps, back for the next hundred.
    auto onward = [](long long k) { return (k / kWalk) % 2 == 0; };
    auto click = [&](bool on) {
        p.user.click(on ? e.Command10 : e.Command11);
        return e.Text8.text();
    };
    for (int k = 0; k < 2 * kWalk; ++k)   // the customers registered
        click(onward(k));
    long long ours = 0, theirs = 0;
    versus(
        state, [&] { return click(onward(ours++)); },
        [&] {
            sqlite3_stmt* st = onward(theirs++) ? next : previous;
            sqlite3_bind_int64(st, 1, row);
            std::string number;
            if (sqlite3_step(st) == SQLITE_ROW) {
                readRow(st);
                number = std::to_string(sqlite3_column_int64(st, 0));
                row = sqlite3_column_int64(st, sqlite3_column_count(st) - 1);
            }
            sqlite3_reset(st);
            return number;
        });
}
BENCHMARK(BM_InvoiceBrowse)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(kDocuments)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- saving

// A change typed and "->" on the last document: written, found again by its
// number, recalculated, the series moved on, the customer found by name and
// its list checked. The baseline writes a change of its own (a value the
// row does not hold: SQLite leaves a row rewritten with the bytes it holds
// untouched and commits nothing to disk), reads the document again by its
// number and reads the customer by name; each side makes one durable
// commit. It writes the document before the last, another program's for
// the editor (its own document, changed by another program, it would not
// overwrite). The result is the reference stored and the customer found.
void BM_SaveWithCustomerRegistration(benchmark::State& state)
{
    BigInvoices& big = BigInvoices::use();
    Program p;
    Form5& e = p.app.form<Form5>();
    p.app.dispatch([&] { e.visSisteDokument(); });
    p.user.click(e.Command10);   // the customer registered once before
    Plain invoices(big.invoices());
    Plain customers(big.customers());
    Statement write(invoices, "UPDATE fakt SET Kontakt = ? WHERE Fakturanr = ?");
    Statement read(invoices, "SELECT * FROM fakt WHERE Fakturanr = ?");
    Statement customer(customers, "SELECT * FROM Kunde WHERE Navn = ?");
    Statement stored(invoices, "SELECT Kontakt FROM fakt WHERE Fakturanr = ?");
    // The reference the document holds, read after a run, and whether the
    // customer was found.
    const int kOtherNumber = kLastNumber - 1;   // the baseline's own document
    auto storedReference = [&](int number, bool found) {
        std::string reference;
        sqlite3_bind_int64(stored, 1, number);
        if (sqlite3_step(stored) == SQLITE_ROW)
            reference = reinterpret_cast<const char*>(sqlite3_column_text(stored, 0));
        sqlite3_reset(stored);
        return reference + (found ? " with the customer" : " without the customer");
    };
    int i = 0, j = 0;
    versus(
        state,
        [&] {
            const std::string reference = "Ref " + std::to_string(i++);
            p.app.dispatch([&] { e.Text15.setText(reference); });
            p.user.click(e.Command10);
            return [&, reference] {
                std::string held = storedReference(kLastNumber, p.app.isLoaded<zk::customers::Form8>());
                return held.substr(0, reference.size()) == reference ? held.substr(reference.size()) : held;
            };
        },
        [&] {
            const std::string reference = "Ref " + std::to_string(j++) + " direkt";
            sqlite3_bind_text(write, 1, reference.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(write, 2, kOtherNumber);
            sqlite3_step(write);
            sqlite3_reset(write);
            sqlite3_bind_int64(read, 1, kOtherNumber);
            if (sqlite3_step(read) == SQLITE_ROW)
                readRow(read);
            sqlite3_reset(read);
            bool found = false;
            sqlite3_bind_text(customer, 1, "Kund 4999", -1, SQLITE_STATIC);
            if (sqlite3_step(customer) == SQLITE_ROW) {
                readRow(customer);
                found = true;
            }
            sqlite3_reset(customer);
            return [&, reference, found] {
                std::string held = storedReference(kOtherNumber, found);
                return held.substr(0, reference.size()) == reference ? held.substr(reference.size()) : held;
            };
        });
    if (!p.app.isLoaded<zk::customers::Form8>())
        state.SkipWithError("the customer was not registered");
}
BENCHMARK(BM_SaveWithCustomerRegistration)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
