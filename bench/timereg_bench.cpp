// The time registration at size: its customer register's searches and first
// free number over 100,000 time customers, the two list fills over
// 10,000, 100,000 and 1,000,000 time lists (a tenth of them found), and the
// transfers both ways between registers of 10,000 and 30,000 customers
// (half the names in both), each against the same finds and writes on
// SQLite directly, over the same files, in turn. The figures are the "ratio" counters; the sizes
// show whether a walk grows faster than its table.
#include "bench_support.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "stock_items.h"
#include "support/temp_drive.h"
#include "timereg/list_fill.h"
#include "timereg/register_transfers.h"
#include "timereg/time_customers.h"
#include "timereg/time_settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::exec;
using zk::bench::Program;
using zk::bench::scrambledName;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kTimeCustomers = 100000;
constexpr int kTakenAbove = 1000;

// ---------------------------------------------------------------- the drive

// A drive with 100,000 time customers (the first by name without a number,
// then a run of taken numbers) and 100,000 time lists, built once.
class BigTimeRegister : public zk::bench::InstalledDrive {
public:
    BigTimeRegister()
    {
        Plain db(customers());
        exec(db, "BEGIN; DELETE FROM Kunde;");
        Statement st(db, "INSERT INTO Kunde (Navn, Adr1, Postnr, Sted, Tlf, Felt1) "
                         "VALUES (?, 'Storgatan 12', '111 22', 'Stockholm', '08-123 45 67', ?)");
        for (int i = 0; i < kTimeCustomers; ++i) {
            std::string name = scrambledName("Kund", i, kTimeCustomers);
            long long order = (static_cast<long long>(i) * 7919 + 13) % kTimeCustomers;
            std::string number;
            if (order >= 1 && order <= kTakenAbove + 1)
                number = std::to_string(kTimeCustomers - kTakenAbove - 1 + order);
            else if (order > kTakenAbove + 1)
                number = std::to_string(order - kTakenAbove - 1);
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        exec(db, "COMMIT");
    }

    static BigTimeRegister& use() { return zk::bench::madeOnce<BigTimeRegister>(); }
    std::filesystem::path customers() const { return root() / "Tavrino" / "kunde2.mdb"; }
};

// Drives of n time lists, a tenth of them not invoiced and another tenth
// internal, built once per size.
class TimeLists : public zk::bench::InstalledDrive {
public:
    explicit TimeLists(int n)
    {
        Plain db(file());
        exec(db, "BEGIN; DELETE FROM timer;");
        Statement st(db, "INSERT INTO timer (Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn, Fakturert, "
                         "Interntid) VALUES (?, 'Eva Ek', 'Service', '7,50', '3750', ?, ?, ?)");
        for (int i = 0; i < n; ++i) {
            std::string name = scrambledName("Kund", i, n);
            sqlite3_bind_int(st, 1, 10001 + i);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, i % 10 == 3 ? "Nej" : "Ja", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 4, i % 10 == 7 ? "Ja" : "Nej", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        exec(db, "COMMIT");
    }
    static TimeLists& use(int n) { return zk::bench::madeOnceFor<TimeLists>(n, n); }
    std::filesystem::path file() const { return root() / "ZK_Time" / "time.mdb"; }
};

// Drives of two registers of n customers each, half of the names in both;
// built once per size. Each run of a transfer puts the target back first.
class TwoRegisters : public zk::bench::InstalledDrive {
public:
    explicit TwoRegisters(int n) : n_(n)
    {
        fill(invoicing(), "Email", 0);
        fill(time(), "Annet", n / 2);
    }
    static TwoRegisters& use(int n) { return zk::bench::madeOnceFor<TwoRegisters>(n, n); }
    std::filesystem::path invoicing() const { return root() / "Tavrino" / "kunder.mdb"; }
    std::filesystem::path time() const { return root() / "Tavrino" / "kunde2.mdb"; }
    int size() const { return n_; }

    // The target as it was built: the customers a fetch added go, the
    // fields an update wrote are written back.
    static void reset(const std::filesystem::path& file, const char* email, int n)
    {
        Plain db(file);
        exec(db, "BEGIN");
        Statement drop(db, "DELETE FROM Kunde WHERE rowid > ?");
        sqlite3_bind_int(drop, 1, n);
        sqlite3_step(drop);
        const std::string sql = std::string("UPDATE Kunde SET Adr1 = 'Gamla vägen 1', ") + email + " = 'gammal@adress.se'";
        exec(db, sql.c_str());
        exec(db, "COMMIT");
    }

private:
    void fill(const std::filesystem::path& file, const char* email, int from)
    {
        Plain db(file);
        exec(db, "BEGIN; DELETE FROM Kunde;");
        const std::string sql = std::string("INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, ") +
                                email + ", Kontakt) VALUES (?, 'Gamla vägen 1', '', '111 22', 'Stockholm', "
                                        "'08-1', '', '070-1', 'gammal@adress.se', 'Eva')";
        Statement st(db, sql.c_str());
        for (int i = from; i < from + n_; ++i) {
            std::string name = scrambledName("Kund", i, 2 * n_);
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        exec(db, "COMMIT");
    }

    int n_;
};

// ---------------------------------------------------------------- the register

const std::vector<std::string>& typedNames()
{
    static const std::vector<std::string> texts = {"K", "Ku", "Kun", "Kund", "Kund ", "Kund 0", "Kund 05",
                                                   "Kund 050", "Kund 0500", "Kund 05000", "Kund 099999", "Kx"};
    return texts;
}

// The first row the statement gives for text, read whole: its first column
// (`first` as it was when the statement gives none).
std::string readFirst(sqlite3_stmt* st, const std::string& text, std::string& first)
{
    sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        first = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_reset(st);
    return first;
}

// A name typed into the name search key by key: at each key the first customer in name order not
// less than the text, shown (none: the customer stays). The baseline reads
// that customer whole. The result is the name shown.
void BM_TimeRegisterNameSearch(benchmark::State& state)
{
    BigTimeRegister& big = BigTimeRegister::use();
    Program p;
    auto& w = p.app.show<zk::timereg::Form108>();
    p.user.click(w.Command4);
    Plain plain(big.customers());
    Statement st(plain,
                 "SELECT * FROM Kunde WHERE Navn >= ? COLLATE SWEDISH ORDER BY Navn COLLATE SWEDISH, rowid LIMIT 1");
    std::string shown;
    versus(
        state,
        [&] {
            return zk::bench::inTurn(typedNames(), [&](const std::string& text) {
                p.app.dispatch([&] { w.Text16.setText(text); });
                return w.Text1.text();
            });
        },
        [&] {
            return zk::bench::inTurn(typedNames(),
                                     [&](const std::string& text) { return readFirst(st, text, shown); });
        });
}
BENCHMARK(BM_TimeRegisterNameSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The number search as the customer numbers are typed: only a whole
// number finds its customer. The baseline reads the first customer in
// name order with that number. The result is the name shown.
void BM_TimeRegisterNumberSearch(benchmark::State& state)
{
    BigTimeRegister& big = BigTimeRegister::use();
    Program p;
    p.app.form<zk::timereg::Form106>().Text17.setText("Ja");
    auto& w = p.app.show<zk::timereg::Form108>();
    p.user.click(w.Command4);
    Plain plain(big.customers());
    Statement st(plain, "SELECT * FROM Kunde WHERE Felt1 = ? ORDER BY Navn COLLATE SWEDISH, rowid LIMIT 1");
    const std::vector<std::string> typed = {"4", "45", "456", "4567", "45678", "98765"};
    std::string shown;
    versus(
        state,
        [&] {
            return zk::bench::inTurn(typed, [&](const std::string& text) {
                p.app.dispatch([&] { w.Text12.setText(text); });
                return w.Text1.text();
            });
        },
        [&] { return zk::bench::inTurn(typed, [&](const std::string& text) { return readFirst(st, text, shown); }); });
}
BENCHMARK(BM_TimeRegisterNumberSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Finn 1:a lediga nr" on the first customer by name, which has no number:
// a walk to the first numbered customer, then the numbers taken above it.
// The baseline asks the same in one query.
void BM_TimeFirstFreeNumber(benchmark::State& state)
{
    BigTimeRegister& big = BigTimeRegister::use();
    Program p;
    p.app.form<zk::timereg::Form106>().Text17.setText("Ja");
    auto& w = p.app.show<zk::timereg::Form108>();
    Plain plain(big.customers());
    Statement firstFree(plain, "WITH start(n) AS (SELECT CAST(Felt1 AS INTEGER) FROM Kunde "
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
BENCHMARK(BM_TimeFirstFreeNumber)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the list fills

// A list fill: the totals of the lists found and their rows in the work
// table in place of the earlier ones. The baseline reads the same totals
// and writes the same rows with the same statements. The result is the
// number of lists and the work table afterwards.
void listFill(benchmark::State& state, const char* field, const char* value, const zk::timereg::ListSelection& sel)
{
    TimeLists& lists = TimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    Plain plain(lists.file());
    const std::string where = std::string(field) + " = ?";
    Statement totals(plain, ("SELECT Tottimer, Totsum FROM timer WHERE " + where + " ORDER BY rowid").c_str());
    Statement last(plain, "SELECT max(rowid) FROM Forfallet");
    Statement insert(plain, ("INSERT INTO Forfallet (Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn) SELECT "
                             "Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn FROM timer WHERE " +
                             where + " ORDER BY rowid")
                                .c_str());
    Statement drop(plain, "DELETE FROM Forfallet WHERE rowid <= ?");
    Statement table(plain, "SELECT COUNT(*), group_concat(Listenr, ' ') FROM (SELECT Listenr FROM Forfallet "
                           "ORDER BY rowid)");
    // The work table, read untimed.
    auto workTable = [&](int lists) {
        return [&, lists] {
            std::string rows = std::to_string(lists) + " lists: ";
            if (sqlite3_step(table) == SQLITE_ROW) {
                const unsigned char* numbers = sqlite3_column_text(table, 1);
                rows += std::to_string(sqlite3_column_int(table, 0)) + " rows " +
                        (numbers ? reinterpret_cast<const char*>(numbers) : "");
            }
            sqlite3_reset(table);
            return rows;
        };
    };
    auto number = [](const unsigned char* text) {
        std::string s = text ? reinterpret_cast<const char*>(text) : "";
        for (char& c : s)
            if (c == ',')
                c = '.';
        return std::strtod(s.c_str(), nullptr);
    };
    versus(
        state,
        [&] {
            std::optional<zk::timereg::ListTotals> t;
            p.app.dispatch([&] { t = zk::timereg::fillListTable(p.app, sel); });
            return workTable(t ? t->lists : -1);
        },
        [&] {
            double hours = 0, amount = 0;
            int rows = 0;
            sqlite3_bind_text(totals, 1, value, -1, SQLITE_STATIC);
            while (sqlite3_step(totals) == SQLITE_ROW) {
                ++rows;
                hours += number(sqlite3_column_text(totals, 0));
                amount += number(sqlite3_column_text(totals, 1));
            }
            sqlite3_reset(totals);
            benchmark::DoNotOptimize(hours + amount);
            sqlite3_step(last);
            const sqlite3_int64 kept = sqlite3_column_int64(last, 0);
            sqlite3_reset(last);
            sqlite3_bind_text(insert, 1, value, -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_bind_int64(drop, 1, kept);
            sqlite3_step(drop);
            sqlite3_reset(drop);
            return workTable(rows);
        });
}

void BM_UninvoicedListFill(benchmark::State& state)
{
    listFill(state, "Fakturert", "Nej", zk::timereg::uninvoicedLists());
}
BENCHMARK(BM_UninvoicedListFill)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InternalListFill(benchmark::State& state)
{
    listFill(state, "Interntid", "Ja", zk::timereg::internalLists());
}
BENCHMARK(BM_InternalListFill)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the transfers

// A transfer window's walk from its button to its finished message. The
// baseline reads the source's customers, finds each by name in the target
// and writes the same rows, in one transaction. The result is the target
// register afterwards.
template <typename Window>
void transfer(benchmark::State& state, bool intoTime, bool update)
{
    TwoRegisters& regs = TwoRegisters::use(static_cast<int>(state.range(0)));
    const int n = regs.size();
    const auto source = intoTime ? regs.invoicing() : regs.time();
    const auto target = intoTime ? regs.time() : regs.invoicing();
    const char* sourceEmail = intoTime ? "Email" : "Annet";
    const char* targetEmail = intoTime ? "Annet" : "Email";
    Program p;
    Plain plain(target);
    const std::string attach = "ATTACH DATABASE '" + source.string() + "' AS source";
    exec(plain, attach.c_str());
    const std::string fields = std::string("Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, ") + sourceEmail + ", Kontakt";
    Statement read(plain, ("SELECT " + fields + " FROM source.Kunde ORDER BY rowid").c_str());
    Statement find(plain, "SELECT rowid FROM main.Kunde WHERE Navn = ? LIMIT 1");
    Statement insert(plain, (std::string("INSERT INTO main.Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, ") +
                             targetEmail + ", Kontakt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .c_str());
    Statement change(plain, (std::string("UPDATE main.Kunde SET Adr1 = ?, Adr2 = ?, Postnr = ?, Sted = ?, Tlf = ?, "
                                         "Fax = ?, Mob = ?, ") +
                             targetEmail + " = ?, Kontakt = ? WHERE rowid = ?")
                                .c_str());
    const std::string targetRows = "SELECT Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, " + std::string(targetEmail) +
                                   ", Kontakt FROM main.Kunde ORDER BY rowid";
    Statement rows(plain, targetRows.c_str());
    // The target's rows, read untimed: their number and a digest.
    auto targetNow = [&] {
        std::size_t count = 0, hash = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            ++count;
            for (int c = 0; c < 10; ++c) {
                const unsigned char* text = sqlite3_column_text(rows, c);
                hash = hash * 1000003 ^ std::hash<std::string>{}(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_reset(rows);
        return std::to_string(count) + " customers, digest " + std::to_string(hash);
    };
    versus(
        state,
        [&] {
            TwoRegisters::reset(target, targetEmail, n);
            p.app.dispatch([&] {
                for (zk::forms::Form* f : p.app.loadedForms())
                    if (f->name() == "FormMsgF57")
                        p.app.unloadForm(*f);
                p.app.show<Window>();
            });
        },
        [&] {
            p.user.click(p.app.form<Window>().Command1);
            return targetNow;
        },
        [&] {
            exec(plain, "BEGIN");
            while (sqlite3_step(read) == SQLITE_ROW) {
                sqlite3_bind_value(find, 1, sqlite3_column_value(read, 0));
                const bool found = sqlite3_step(find) == SQLITE_ROW;
                const sqlite3_int64 row = found ? sqlite3_column_int64(find, 0) : 0;
                sqlite3_reset(find);
                if (update && found) {
                    for (int c = 1; c < 10; ++c)
                        sqlite3_bind_value(change, c, sqlite3_column_value(read, c));
                    sqlite3_bind_int64(change, 10, row);
                    sqlite3_step(change);
                    sqlite3_reset(change);
                } else if (!update && !found) {
                    for (int c = 0; c < 10; ++c)
                        sqlite3_bind_value(insert, c + 1, sqlite3_column_value(read, c));
                    sqlite3_step(insert);
                    sqlite3_reset(insert);
                }
            }
            sqlite3_reset(read);
            exec(plain, "COMMIT");
            return targetNow;
        });
}

void BM_FetchAllIntoTimeRegister(benchmark::State& state) { transfer<zk::timereg::Form121>(state, true, false); }
BENCHMARK(BM_FetchAllIntoTimeRegister)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UpdateTimeRegister(benchmark::State& state) { transfer<zk::timereg::Form119>(state, true, true); }
BENCHMARK(BM_UpdateTimeRegister)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FetchAllIntoInvoicingRegister(benchmark::State& state)
{
    transfer<zk::timereg::Form221>(state, false, false);
}
BENCHMARK(BM_FetchAllIntoInvoicingRegister)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UpdateInvoicingRegister(benchmark::State& state) { transfer<zk::timereg::Form219>(state, false, true); }
BENCHMARK(BM_UpdateInvoicingRegister)->Arg(10000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
