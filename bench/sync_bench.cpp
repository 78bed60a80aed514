// The register synchronisation at 100,000 cards and 100,000 invoicing
// customers, half of the names in both: the fetch of the cards the register
// lacks ("Hämta in", Form1022), the update of the register from the cards
// (Form1019) and of the cards from the register (Form1020); and the
// takeover of an older follow-up register of 1,000 to 100,000 cards (about
// 50 MB at 100,000) with its e-mail merge (Form1038a). Each baseline does the same finds and writes on SQLite
// directly over the same files, in one transaction; the takeover's is a
// plain copy of the two files and the same merge. The figure is the
// "ratio" counter.
#include "bench_support.h"
#include "followup/address_updates.h"
#include "followup/followup_upgrade.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace data = zk::data;
namespace fs = std::filesystem;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::Program;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kRecords = 100000;

// Cards are "Kund 000000" to "Kund 099999"; customers "Kund 050000" to
// "Kund 149999", in another order: half of each register has its name in
// the other.
std::string name(long long i)
{
    char text[32];
    std::snprintf(text, sizeof text, "Kund %06lld", i);
    return text;
}
long long scrambled(int i, int n = kRecords) { return (static_cast<long long>(i) * 7919 + 13) % n; }

void run(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
const char* column(sqlite3_stmt* st, int i) { return reinterpret_cast<const char*>(sqlite3_column_text(st, i)); }
// The rows a query gives, as their number and a digest of every value, read
// untimed as a run's result.
std::string digest(const fs::path& file, const char* sql)
{
    Plain db(file);
    Statement st(db, sql);
    std::size_t rows = 0, hash = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const char* text = column(st, c);
            hash = hash * 1000003 ^ std::hash<std::string_view>{}(text ? text : "");
        }
    }
    return std::to_string(rows) + " rows, digest " + std::to_string(hash);
}

void bindText(sqlite3_stmt* st, int i, const std::string& text)
{
    sqlite3_bind_text(st, i, text.c_str(), -1, SQLITE_TRANSIENT);
}

class SyncData : public zk::bench::InstalledDrive {
public:
    SyncData()
    {
        {
            Plain db(file("Kunde.mdb"));
            run(db, "BEGIN; DELETE FROM kund;");
            Statement st(db, "INSERT INTO kund (Navn, Adresse, Postnr, Sted, Telefon, Over, Kontakt) "
                             "VALUES (?, 'Kortgatan 1', '111 22', 'Stockholm', '08-1', 'kort@kund.se', 'Eva')");
            for (int i = 0; i < kRecords; ++i) {
                bindText(st, 1, name(scrambled(i)));
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            run(db, "COMMIT");
        }
        {
            Plain db(file("kunder.mdb"));
            run(db, "BEGIN; DELETE FROM Kunde;");
            Statement st(db, "INSERT INTO Kunde (Navn, Adr1, Postnr, Sted, Tlf, Email, Kontakt, Felt1) "
                             "VALUES (?, 'Registergatan 2', '222 33', 'Lund', '046-2', 'reg@kund.se', 'Per', '1')");
            for (int i = 0; i < kRecords; ++i) {
                bindText(st, 1, name(kRecords / 2 + scrambled(i)));
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            run(db, "COMMIT");
        }
    }

    static SyncData& use() { return zk::bench::madeOnce<SyncData>(); }

    fs::path file(const char* name) const { return root() / "Tavrino" / name; }
};

// A run window's "Hämta in" or "Uppdatera", pressed once; the notice of a
// finished run closed again.
template <typename Run>
void press(Program& p)
{
    p.app.dispatch([&] {
        auto& w = p.app.show<Run>();
        p.user.click(w.Command1);
        for (zk::forms::Form* f : p.app.loadedForms())
            p.app.unloadForm(*f);
    });
}

// The cards the register lacks fetched: 50,000 customers added with their
// ten fields. The setup removes them again. The result is the customers
// afterwards.
void BM_SyncFetchCards(benchmark::State& state)
{
    SyncData& d = SyncData::use();
    Program p;
    Plain cards(d.file("Kunde.mdb"));
    Plain customers(d.file("kunder.mdb"));
    Statement all(cards, "SELECT Navn, Adresse, Adresse2, Postnr, Sted, Telefon, Fax, Mobil, Over, Kontakt FROM kund");
    Statement find(customers, "SELECT 1 FROM Kunde WHERE Navn = ? COLLATE SWEDISH LIMIT 1");
    Statement add(customers, "INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    auto register_ = [&] {
        return digest(d.file("kunder.mdb"),
                      "SELECT Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt FROM Kunde "
                      "ORDER BY Navn, rowid");
    };
    versus(
        state, [&] { run(customers, "DELETE FROM Kunde WHERE Navn < 'Kund 050000'"); },
        [&] {
            press<zk::followup::Form1022>(p);
            return register_;
        },
        [&] {
            int added = 0;
            run(customers, "BEGIN");
            while (sqlite3_step(all) == SQLITE_ROW) {
                sqlite3_bind_text(find, 1, column(all, 0), -1, SQLITE_TRANSIENT);
                const bool holds = sqlite3_step(find) == SQLITE_ROW;
                sqlite3_reset(find);
                if (holds)
                    continue;
                for (int i = 0; i < 10; ++i)
                    sqlite3_bind_text(add, i + 1, column(all, i), -1, SQLITE_TRANSIENT);
                sqlite3_step(add);
                sqlite3_reset(add);
                ++added;
            }
            sqlite3_reset(all);
            run(customers, "COMMIT");
            benchmark::DoNotOptimize(added);
            return register_;
        });
    run(customers, "DELETE FROM Kunde WHERE Navn < 'Kund 050000'");
}
BENCHMARK(BM_SyncFetchCards)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// One direction of "Uppdatera": every record of the source whose name the
// target holds gives the first record of that name its nine fields. The
// result is the target afterwards.
void update(benchmark::State& state, bool cardsFirst)
{
    SyncData& d = SyncData::use();
    Program p;
    Plain cards(d.file("Kunde.mdb"));
    Plain customers(d.file("kunder.mdb"));
    sqlite3* source = cardsFirst ? cards : customers;
    sqlite3* target = cardsFirst ? customers : cards;
    Statement all(source, cardsFirst
                              ? "SELECT Navn, Adresse, Adresse2, Postnr, Sted, Telefon, Fax, Mobil, Over, Kontakt FROM kund"
                              : "SELECT Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt FROM Kunde");
    Statement find(target, cardsFirst ? "SELECT rowid FROM Kunde WHERE Navn = ? COLLATE SWEDISH LIMIT 1"
                                      : "SELECT rowid FROM kund WHERE Navn = ? COLLATE SWEDISH LIMIT 1");
    Statement write(target, cardsFirst ? "UPDATE Kunde SET Adr1 = ?, Adr2 = ?, Postnr = ?, Sted = ?, Tlf = ?, Fax = ?, "
                                         "Mob = ?, Email = ?, Kontakt = ? WHERE rowid = ?"
                                       : "UPDATE kund SET Adresse = ?, Adresse2 = ?, Postnr = ?, Sted = ?, Telefon = ?, "
                                         "Fax = ?, Mobil = ?, Over = ?, Kontakt = ? WHERE rowid = ?");
    auto targetNow = [&, cardsFirst] {
        return cardsFirst ? digest(d.file("kunder.mdb"), "SELECT * FROM Kunde ORDER BY rowid")
                          : digest(d.file("Kunde.mdb"), "SELECT * FROM kund ORDER BY rowid");
    };
    versus(
        state,
        [&] {
            if (cardsFirst)
                press<zk::followup::Form1019>(p);
            else
                press<zk::followup::Form1020>(p);
            return targetNow;
        },
        [&] {
            int written = 0;
            run(target, "BEGIN");
            while (sqlite3_step(all) == SQLITE_ROW) {
                sqlite3_bind_text(find, 1, column(all, 0), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(find) == SQLITE_ROW) {
                    for (int i = 1; i < 10; ++i)
                        sqlite3_bind_text(write, i, column(all, i), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_int64(write, 10, sqlite3_column_int64(find, 0));
                    sqlite3_step(write);
                    sqlite3_reset(write);
                    ++written;
                }
                sqlite3_reset(find);
            }
            sqlite3_reset(all);
            run(target, "COMMIT");
            benchmark::DoNotOptimize(written);
            return targetNow;
        });
}
void BM_SyncUpdateRegister(benchmark::State& state) { update(state, true); }
void BM_SyncUpdateCards(benchmark::State& state) { update(state, false); }
BENCHMARK(BM_SyncUpdateRegister)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SyncUpdateCards)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// ---------------------------------------------------------------- takeover

// Version 3.89's folder: a follow-up register of n cards in this
// program's format, each with notes (about 50 MB at 100,000 cards), and the
// older e-mail field; a small to-do list.
class OlderFollowUp : public zk::bench::InstalledDrive {
public:
    explicit OlderFollowUp(int n)
    {
        const fs::path folder = root() / "dovozezo" / "Ferrolin";
        fs::create_directories(folder);
        fs::copy_file(root() / "Tavrino" / "Kunde.mdb", folder / "Kunde.mdb");
        fs::copy_file(root() / "Tavrino" / "Husk.mdb", folder / "Husk.mdb");
        Plain db(folder / "Kunde.mdb");
        run(db, "ALTER TABLE kund ADD COLUMN Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH");
        run(db, "BEGIN; DELETE FROM kund;");
        Statement st(db, "INSERT INTO kund (Navn, Adresse, Postnr, Sted, Telefon, Kontakt, Huske1, Huske2, Email) "
                         "VALUES (?, 'Kortgatan 1', '111 22', 'Stockholm', '08-1', 'Eva', ?, ?, ?)");
        const std::string note(200, 'x');
        for (int i = 0; i < n; ++i) {
            bindText(st, 1, name(scrambled(i, n)));
            bindText(st, 2, note);
            bindText(st, 3, note);
            bindText(st, 4, "info@" + std::to_string(i) + ".se");
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        run(db, "COMMIT");
        olderSize_ = fs::file_size(folder / "Kunde.mdb");
    }
    static OlderFollowUp& use(int n) { return zk::bench::madeOnceFor<OlderFollowUp>(n, n); }
    fs::path older(const char* name) const { return root() / "dovozezo" / "Ferrolin" / name; }
    fs::path live(const char* name) const { return root() / "Tavrino" / name; }
    std::uintmax_t olderSize() const { return olderSize_; }

    // The previous files kept by a takeover, removed so that the drive
    // stays as it was.
    void removeKept() const
    {
        for (const auto& e : fs::directory_iterator(root() / "Tavrino"))
            if (e.path().extension() == ".bak")
                fs::remove(e.path());
    }

private:
    std::uintmax_t olderSize_ = 0;
};

// The takeover of 1,000, 10,000 and 100,000 cards against the files copied
// and the e-mail merge on SQLite; the result is the cards and the to-do
// list afterwards.
void BM_SyncTakeover(benchmark::State& state)
{
    OlderFollowUp& d = OlderFollowUp::use(static_cast<int>(state.range(0)));
    Program p;
    auto takenOver = [&] {
        return digest(d.live("Kunde.mdb"), "SELECT * FROM kund ORDER BY rowid") + "; " +
               digest(d.live("Husk.mdb"), "SELECT * FROM Huske ORDER BY rowid");
    };
    versus(
        state, [&] { d.removeKept(); },
        [&] {
            p.app.dispatch([&] {
                auto& w = p.app.show<zk::followup::Form1038a>();
                p.user.click(w.Command3);
                for (zk::forms::Form* f : p.app.loadedForms())
                    p.app.unloadForm(*f);
            });
            data::closeAll();
            return takenOver;
        },
        [&] {
            // The cards written into a new file of the live file's tables
            // (the fields this version lacks left behind, as the takeover
            // leaves them), the to-do list copied over the live one, then
            // the merge: each older card's e-mail address into the first
            // card of its name; the new file renamed over the live one.
            const fs::path fresh = d.live("Kunde.mdb").string() + ".ny";
            fs::remove(fresh);
            std::vector<std::string> schema;
            std::string fields;
            {
                Plain present(d.live("Kunde.mdb"));
                Statement tables(present, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
                                          "'sqlite_%' ORDER BY type = 'table' DESC, rowid");
                while (sqlite3_step(tables) == SQLITE_ROW)
                    schema.emplace_back(column(tables, 0));
                Statement names(present, "SELECT name FROM pragma_table_info('kund')");
                while (sqlite3_step(names) == SQLITE_ROW)
                    fields += (fields.empty() ? "[" : ", [") + std::string(column(names, 0)) + "]";
            }
            zk::sys::copyFile(d.older("Husk.mdb"), d.live("Husk.mdb"));
            {
                sqlite3* made = nullptr;
                sqlite3_open_v2(fresh.c_str(), &made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
                sqlite3_close(made);
            }
            Plain older(d.older("Kunde.mdb"));
            Plain live(fresh);
            {
                Statement attach(live, "ATTACH ? AS older");
                const std::string olderFile = d.older("Kunde.mdb").string();
                sqlite3_bind_text(attach, 1, olderFile.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(attach);
            }
            run(live, "BEGIN");
            for (const std::string& sql : schema)
                run(live, sql.c_str());
            const std::string copy =
                "INSERT INTO kund (" + fields + ") SELECT " + fields + " FROM older.kund ORDER BY rowid";
            run(live, copy.c_str());
            Statement all(older, "SELECT Navn, Email FROM kund");
            Statement find(live, "SELECT rowid FROM kund WHERE Navn = ? COLLATE SWEDISH LIMIT 1");
            Statement write(live, "UPDATE kund SET Over = ? WHERE rowid = ?");
            run(live, "BEGIN");
            int written = 0;
            while (sqlite3_step(all) == SQLITE_ROW) {
                sqlite3_bind_text(find, 1, column(all, 0), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(find) == SQLITE_ROW) {
                    sqlite3_bind_text(write, 1, column(all, 1), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_int64(write, 2, sqlite3_column_int64(find, 0));
                    sqlite3_step(write);
                    sqlite3_reset(write);
                    ++written;
                }
                sqlite3_reset(find);
            }
            run(live, "COMMIT");
            run(live, "DETACH older");
            benchmark::DoNotOptimize(written);
            fs::rename(fresh, d.live("Kunde.mdb"));
            return takenOver;
        });
    state.counters["older_MB"] = benchmark::Counter(static_cast<double>(d.olderSize()) / 1e6);
}
BENCHMARK(BM_SyncTakeover)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(kRecords)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
