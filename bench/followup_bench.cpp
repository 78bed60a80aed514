// The customer follow-up at 100,000 and 1,000,000 cards: the name search as
// the user types, the exact search on another field, the count of the
// register, a "Sök och Lista" of 1,000 matches; at 100,000 cards the cards
// made for 100,000 invoicing customers, the search for today's entry among
// 30,000 follow-up entries and the marks of the to-do list over 10,000
// entries. The member card, the follow-up card's twin, is measured on the
// same searches, count and list at the same sizes. Each figure's baseline
// gives the same result on SQLite directly over the same files; the figure
// is the "ratio" counter.
#include "app/followup_entry.h"
#include "bench_support.h"
#include "followup/card_creation.h"
#include "followup/followup_card.h"
#include "followup/followup_list.h"
#include "followup/search_list.h"
#include "followup/todo_list.h"
#include "members/member_card.h"
#include "members/member_lists.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
namespace forms = zk::forms;
namespace rt = zk::rt;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::Program;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kCards = 100000;           // the size of the figures measured at one size
constexpr int kMatches = 1000;           // cards in Visby at every size
constexpr int kMissing = 1000;           // customers without a card
constexpr int kFollowUps = 30000;
constexpr int kToDos = 10000;

std::string cardName(int i, int n = kCards)
{
    return zk::bench::scrambledName("Kund", i, n);
}

void run(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A drive with n cards, as many members and as many invoicing customers,
// 30,000 follow-up entries (today's the last) and 10,000 to-do entries,
// built once per size.
class FollowUpData : public zk::bench::InstalledDrive {
public:
    explicit FollowUpData(int n) : n_(n)
    {
        // The follow-up cards and the members alike, 1,000 of them in Visby.
        for (const char* register_ : {"Kunde.mdb", "Medlem.mdb"}) {
            Plain db(file(register_));
            run(db, "BEGIN; DELETE FROM kund;");
            Statement st(db, "INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Mobil, Kundetype) "
                             "VALUES (?, 'Storgatan 12', '111 22', ?, 'Eva Berg', '08-123 45 67', '070-123 45 67', "
                             "'Bygg')");
            for (int i = 0; i < n; ++i) {
                std::string name = cardName(i, n), town = i % (n / kMatches) == 0 ? "Visby" : "Stockholm";
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, town.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            run(db, "COMMIT");
        }
        {
            Plain db(file("kunder.mdb"));
            run(db, "BEGIN; DELETE FROM Kunde;");
            Statement st(db, "INSERT INTO Kunde (Navn, Adr1, Postnr, Sted, Tlf, Kontakt) "
                             "VALUES (?, 'Storgatan 12', '111 22', 'Stockholm', '08-123 45 67', 'Eva Berg')");
            for (int i = 0; i < n; ++i) {
                std::string name = cardName(i, n);
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            run(db, "COMMIT");
        }
        {
            Plain db(file("Folgopp.mdb"));
            run(db, "BEGIN; DELETE FROM Folgopp;");
            Statement st(db, "INSERT INTO Folgopp (Dato, Navn, Kontakt) VALUES (?, ?, 'Eva')");
            for (int i = 0; i < kFollowUps; ++i) {
                std::string date = i + 1 == kFollowUps ? "2026-03-10" : "2025-01-01";
                std::string name = cardName(i);
                sqlite3_bind_text(st, 1, date.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            run(db, "COMMIT");
        }
        {
            Plain db(file("Husk.mdb"));
            run(db, "BEGIN; DELETE FROM Huske;");
            Statement st(db, "INSERT INTO Huske (Dato, text1) VALUES (?, 'Att göra')");
            for (int i = 0; i < kToDos; ++i) {
                std::string date = rt::shortDate(rt::dateSerial(2020, 1, 1) + i);
                sqlite3_bind_text(st, 1, date.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            run(db, "COMMIT");
        }
    }

    static FollowUpData& use(int n = kCards)
    {
        FollowUpData& made = zk::bench::madeOnceFor<FollowUpData>(n, n);
        rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
        return made;
    }

    std::filesystem::path file(const char* name) const { return root() / "Tavrino" / name; }
    int size() const { return n_; }

private:
    int n_;
};

// The sizes of the card registers measured.
void cardSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(kCards)->Arg(1000000);
}

// The two card registers: the window, its list of a search, its file, its
// count button, and the field of kund a list shows beside the name.
struct FollowUpCard {
    using Card = zk::followup::Form1001;
    using List = zk::followup::Form1006;
    static constexpr const char* file = "Kunde.mdb";
    static constexpr const char* listed = "Kontakt";
    static zk::forms::CommandButton& count(Card& c) { return c.Command25; }
};
struct MemberCard {
    using Card = zk::members::Form2003;
    using List = zk::members::Form2006;
    static constexpr const char* file = "Medlem.mdb";
    static constexpr const char* listed = "Mobil";
    static zk::forms::CommandButton& count(Card& c) { return c.Command21; }
};

// The card opened as its module opens it, on the big register.
template <class Kind>
typename Kind::Card& openCard(Program& p)
{
    auto& c = p.app.show<typename Kind::Card>();
    p.app.dispatch([&] { c.openForUse(); });
    return c;
}

// Reads every column of the statement's current row.
void readRow(sqlite3_stmt* st)
{
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
}

// The text of a column of the statement's current row ("" for Null).
std::string textOf(sqlite3_stmt* st, int column)
{
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// ---------------------------------------------------------------- searches

// Names typed into the name search key by key: at each key the card moves
// to the first name not less than the text, and stays where it was when
// there is none. The
// baseline finds that card, read whole; the result is the name shown.
template <class Kind>
void nameSearch(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use(static_cast<int>(state.range(0)));
    Program p;
    auto& c = openCard<Kind>(p);
    static const std::vector<std::string> typed = {"K",         "Ku",         "Kun",         "Kund",
                                                   "Kund 0",    "Kund 05",    "Kund 050",    "Kund 0500",
                                                   "Kund 05000", "Kund 099999", "Kund 07", "Kx"};
    Plain plain(d.file(Kind::file));
    Statement st(plain, "SELECT * FROM kund WHERE Navn >= ? COLLATE SWEDISH ORDER BY Navn COLLATE SWEDISH LIMIT 1");
    std::string shown;
    versus(
        state,
        [&] {
            return zk::bench::inTurn(typed, [&](const std::string& text) {
                p.app.dispatch([&] { c.Text16.setText(text); });
                return c.Text1.text();
            });
        },
        [&] {
            return zk::bench::inTurn(typed, [&](const std::string& text) {
                sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    readRow(st);
                    shown = textOf(st, 0);
                }
                sqlite3_reset(st);
                return shown;
            });
        });
}
void BM_FollowUpNameSearch(benchmark::State& state) { nameSearch<FollowUpCard>(state); }
BENCHMARK(BM_FollowUpNameSearch)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
void BM_MemberNameSearch(benchmark::State& state) { nameSearch<MemberCard>(state); }
BENCHMARK(BM_MemberNameSearch)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Sök" on the town, answered "No" at the first match: the first card of
// the town in name order, then the next one not asked for. The baseline
// finds the first match, read whole; the result is the name shown.
template <class Kind>
void fieldSearch(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use(static_cast<int>(state.range(0)));
    Program p;
    auto& c = openCard<Kind>(p);
    p.app.dispatch([&] {
        c.Option4.setValue(true);
        c.Text16.setText("Visby");
    });
    Plain plain(d.file(Kind::file));
    Statement st(plain, "SELECT * FROM kund WHERE Sted = ? COLLATE SWEDISH ORDER BY Navn COLLATE SWEDISH LIMIT 1");
    versus(
        state,
        [&] {
            p.dialogs->messageAnswers.push_back(forms::mb::No);
            p.user.click(c.Command8);
            return c.Text1.text();
        },
        [&] {
            std::string name;
            sqlite3_bind_text(st, 1, "Visby", -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) {
                readRow(st);
                name = textOf(st, 0);
            }
            sqlite3_reset(st);
            return name;
        });
}
void BM_FollowUpFieldSearch(benchmark::State& state) { fieldSearch<FollowUpCard>(state); }
BENCHMARK(BM_FollowUpFieldSearch)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
void BM_MemberFieldSearch(benchmark::State& state) { fieldSearch<MemberCard>(state); }
BENCHMARK(BM_MemberFieldSearch)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The count ("Räkna Antal Kunder", the member card's "Räkna"): the number
// of cards shown. The baseline is SELECT COUNT(*); the result is the number
// shown.
template <class Kind>
void count(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use(static_cast<int>(state.range(0)));
    Program p;
    auto& c = openCard<Kind>(p);
    Plain plain(d.file(Kind::file));
    Statement st(plain, "SELECT COUNT(*) FROM kund");
    versus(
        state,
        [&] {
            p.user.click(Kind::count(c));
            return c.Text40.text();
        },
        [&] {
            long long n = 0;
            if (sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int64(st, 0);
            sqlite3_reset(st);
            return std::to_string(n);
        });
}
void BM_FollowUpCount(benchmark::State& state) { count<FollowUpCard>(state); }
BENCHMARK(BM_FollowUpCount)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_MemberCount(benchmark::State& state) { count<MemberCard>(state); }
BENCHMARK(BM_MemberCount)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Sök och Lista" on the town with 1,000 matches: each match found and
// copied into Folgupp, the rows kept from before removed, the list shown.
// The baseline finds the matches in name order and writes the same rows,
// and removes the kept row, in one transaction, and reads the list back.
// The result is the names listed, in their order.
template <class Kind>
void searchAndList(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use(static_cast<int>(state.range(0)));
    Program p;
    auto& c = openCard<Kind>(p);
    p.app.dispatch([&] {
        c.Option4.setValue(true);
        c.Text16.setText("Visby");
    });
    Plain plain(d.file(Kind::file));
    const std::string found = std::string("SELECT Navn, ") + Kind::listed +
                              ", Telefon FROM kund WHERE Sted = ? COLLATE SWEDISH ORDER BY Navn COLLATE SWEDISH";
    Statement matches(plain, found.c_str());
    Statement add(plain, "INSERT INTO Folgupp (Variabel, Navn, Kontakt, Telefon) VALUES ('Visby', ?, ?, ?)");
    Statement list(plain, "SELECT * FROM Folgupp ORDER BY rowid");
    Statement listed(plain, "SELECT group_concat(Navn, '|') FROM (SELECT Navn FROM Folgupp ORDER BY rowid)");
    // The names the work table lists, read after the run.
    auto names = [&] {
        std::string all;
        if (sqlite3_step(listed) == SQLITE_ROW)
            all = textOf(listed, 0);
        sqlite3_reset(listed);
        return all;
    };
    versus(
        state,
        [&] {
            // Back to one kept row, as after the list's "Tillbaka".
            p.app.dispatch([&] { p.app.unload<typename Kind::List>(); });
            run(plain, "DELETE FROM Folgupp WHERE rowid <> (SELECT MIN(rowid) FROM Folgupp)");
        },
        [&] {
            p.user.click(c.Command18);
            const int shown = p.app.form<typename Kind::List>().Data1.recordset().recordCount();
            return [&, shown] { return std::to_string(shown) + ": " + names(); };
        },
        [&] {
            long long kept = 0;
            {
                Statement first(plain, "SELECT MIN(rowid) FROM Folgupp");
                if (sqlite3_step(first) == SQLITE_ROW)
                    kept = sqlite3_column_int64(first, 0);
            }
            run(plain, "BEGIN");
            sqlite3_bind_text(matches, 1, "Visby", -1, SQLITE_STATIC);
            while (sqlite3_step(matches) == SQLITE_ROW) {
                for (int i = 0; i < 3; ++i)
                    sqlite3_bind_text(add, i + 1, reinterpret_cast<const char*>(sqlite3_column_text(matches, i)), -1,
                                      SQLITE_TRANSIENT);
                sqlite3_step(add);
                sqlite3_reset(add);
            }
            sqlite3_reset(matches);
            Statement remove(plain, "DELETE FROM Folgupp WHERE rowid = ?");
            sqlite3_bind_int64(remove, 1, kept);
            sqlite3_step(remove);
            run(plain, "COMMIT");
            int n = 0;
            while (sqlite3_step(list) == SQLITE_ROW) {
                readRow(list);
                ++n;
            }
            sqlite3_reset(list);
            return [&, n] { return std::to_string(n) + ": " + names(); };
        });
}
void BM_FollowUpSearchAndList(benchmark::State& state) { searchAndList<FollowUpCard>(state); }
BENCHMARK(BM_FollowUpSearchAndList)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_MemberSearchAndList(benchmark::State& state) { searchAndList<MemberCard>(state); }
BENCHMARK(BM_MemberSearchAndList)->Apply(cardSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- cards for customers

// The cards for 100,000 invoicing customers, of whom 1,000 have none: each
// customer's name looked up among the cards, a card written for each one
// missing, all in one transaction. The baseline reads the customers, looks
// each name up and writes the missing cards in one transaction. The result
// is the number of cards afterwards and the names of the last 1,000.
void BM_FollowUpCardsForCustomers(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use();
    Program p;
    Plain cards(d.file("Kunde.mdb"));
    Plain customers(d.file("kunder.mdb"));
    std::vector<std::string> missing;
    for (int i = 0; i < kMissing; ++i)
        missing.push_back(cardName(i * (kCards / kMissing) + 1));
    Statement drop(cards, "DELETE FROM kund WHERE Navn = ?");
    Statement all(customers, "SELECT Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt FROM Kunde");
    Statement find(cards, "SELECT 1 FROM kund WHERE Navn = ? COLLATE SWEDISH LIMIT 1");
    Statement add(cards, "INSERT INTO kund (Navn, Adresse, Adresse2, Postnr, Sted, Telefon, Fax, Mobil, Over, Kontakt) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement made(cards, "SELECT COUNT(*), (SELECT group_concat(Navn, '|') FROM (SELECT Navn FROM kund "
                          "ORDER BY rowid DESC LIMIT 1000)) FROM kund");
    auto cardsMade = [&] {
        std::string result;
        if (sqlite3_step(made) == SQLITE_ROW)
            result = textOf(made, 0) + ": " + textOf(made, 1);
        sqlite3_reset(made);
        return result;
    };
    versus(
        state,
        [&] {
            for (const std::string& name : missing) {
                sqlite3_bind_text(drop, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(drop);
                sqlite3_reset(drop);
            }
        },
        [&] {
            p.app.dispatch([&] {
                auto& holder = p.app.form<zk::followup::Form1021>();
                holder.OpprettNyKunde();
                p.app.unload<zk::followup::Form1021>();
            });
            return cardsMade;
        },
        [&] {
            int added = 0;
            run(cards, "BEGIN");
            while (sqlite3_step(all) == SQLITE_ROW) {
                sqlite3_bind_text(find, 1, reinterpret_cast<const char*>(sqlite3_column_text(all, 0)), -1,
                                  SQLITE_TRANSIENT);
                const bool holds = sqlite3_step(find) == SQLITE_ROW;
                sqlite3_reset(find);
                if (holds)
                    continue;
                for (int i = 0; i < 10; ++i)
                    sqlite3_bind_text(add, i + 1, reinterpret_cast<const char*>(sqlite3_column_text(all, i)), -1,
                                      SQLITE_TRANSIENT);
                sqlite3_step(add);
                sqlite3_reset(add);
                ++added;
            }
            sqlite3_reset(all);
            run(cards, "COMMIT");
            benchmark::DoNotOptimize(added);
            return cardsMade;
        });
}
BENCHMARK(BM_FollowUpCardsForCustomers)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- lists

// The opening's search of the follow-up list for an entry of today, the
// last of 30,000. The fixture writes every date as the program writes it
// (2026-03-10), so that the baseline compares the dates in SQL and reads
// the first entry of today; the program takes dates written in other forms
// too, and reads each. The result is the entry found.
void BM_FollowUpTodayScan(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use();
    Program p;
    auto& list = p.app.form<zk::followup::Form1007>();
    Plain plain(d.file("Folgopp.mdb"));
    Statement first(plain, "SELECT * FROM Folgopp WHERE Dato = ? ORDER BY rowid LIMIT 1");
    const std::string today = rt::shortDate(rt::today());
    versus(
        state,
        [&] {
            bool due = false;
            p.app.dispatch([&] { due = zk::app::findFirstDue(list.Data1, list.Text1); });
            return due ? list.Data1.recordset().text("Navn") : std::string("none");
        },
        [&] {
            std::string found = "none";
            sqlite3_bind_text(first, 1, today.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(first) == SQLITE_ROW) {
                readRow(first);
                found = textOf(first, sqlite3_column_count(first) > 1 ? 1 : 0);
            }
            sqlite3_reset(first);
            return found;
        });
}
BENCHMARK(BM_FollowUpTodayScan)->UseManualTime()->Unit(benchmark::kMillisecond);

// The to-do list's marks over 10,000 entries and its move to the first
// entry dated today or later. The fixture writes every date as the program
// writes it, so that the baseline compares them in SQL: the days shown
// from today on, and the first entry from today, read whole. The result is
// the days marked and the entry's date.
void BM_ToDoMarkDays(benchmark::State& state)
{
    FollowUpData& d = FollowUpData::use();
    Program p;
    auto& w = p.app.form<zk::followup::Form1012>();
    p.app.dispatch([&] { w.MonthView2.setValue(rt::today()); });
    Plain plain(d.file("Husk.mdb"));
    Statement marked(plain, "SELECT DISTINCT Dato FROM Huske WHERE Dato >= ?1 AND Dato > ?2 AND Dato < ?3");
    Statement entry(plain, "SELECT * FROM Huske WHERE Dato >= ? ORDER BY rowid LIMIT 1");
    const std::string today = rt::shortDate(rt::today());
    const double first = w.MonthView2.visibleDay(1), last = w.MonthView2.visibleDay(42);
    const std::string firstShown = rt::shortDate(first), lastShown = rt::shortDate(last);
    // The days from the first to the last shown marked in the calendar.
    auto marks = [&] {
        std::string days;
        for (double day = first; day <= last; ++day)
            if (w.MonthView2.dayBold(day))
                days += rt::shortDate(day) + " ";
        return days;
    };
    versus(
        state,
        [&] {
            p.app.dispatch([&] {
                for (double day = first; day <= last; ++day)
                    w.MonthView2.setDayBold(day, false);
            });
        },
        [&] {
            p.app.dispatch([&] { w.markerDager(); });
            return [&] { return marks() + w.Text6.text(); };
        },
        [&] {
            std::set<std::string> bold;
            sqlite3_bind_text(marked, 1, today.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(marked, 2, firstShown.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(marked, 3, lastShown.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(marked) == SQLITE_ROW)
                bold.insert(textOf(marked, 0));
            sqlite3_reset(marked);
            std::string date;
            sqlite3_bind_text(entry, 1, today.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(entry) == SQLITE_ROW) {
                readRow(entry);
                date = textOf(entry, 0);
            }
            sqlite3_reset(entry);
            return [bold = std::move(bold), date] {
                std::string days;
                for (const std::string& day : bold)
                    days += day + " ";
                return days + date;
            };
        });
}
BENCHMARK(BM_ToDoMarkDays)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
