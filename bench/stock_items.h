// A drive C with the delivered installation and many items in stock
// location 1, built once per size and kept for the whole run; a plain
// SQLite connection to the same file for the baselines; a program with the
// settings loaded for the windows; and the measuring of a figure of ours
// against its baseline in turn (versus.h).
#pragma once

#include "bench_support.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"
#include "versus.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace zk::bench {

// Item i of n: its name, so that the stored order is not the name order.
inline std::string itemName(int i, int n)
{
    return scrambledName("Vara", i, n);
}

class StockItems : public InstalledDrive {
public:
    explicit StockItems(int n) : count_(n)
    {
        Plain db(file());
        exec(db, "BEGIN; DELETE FROM Lager1;");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) "
                           "VALUES (?, 'Förzinkad, 200 st/förp', ?, 89.5, ?, 'förp')",
                           -1, &st, nullptr);
        for (int i = 0; i < n; ++i) {
            std::string name = itemName(i, n);
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 2, i % 40 + 1);
            sqlite3_bind_double(st, 3, i % 4 + 1);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec(db, "COMMIT");
    }

    // The items of n, built on first use; drive C points at their drive.
    static StockItems& use(int n) { return madeOnceFor<StockItems>(n, n); }

    int count() const { return count_; }
    std::filesystem::path file() const { return root() / "ZK_Lager" / "LAGER.MDB"; }

    // A connection of its own, with the collation the columns declare.
    class Plain {
    public:
        explicit Plain(const std::filesystem::path& file)
        {
            if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                throw std::runtime_error("cannot open " + file.string());
            data::addSwedishCollation(db_);
        }
        ~Plain() { sqlite3_close(db_); }
        Plain(const Plain&) = delete;
        Plain& operator=(const Plain&) = delete;
        operator sqlite3*() const { return db_; }

    private:
        sqlite3* db_ = nullptr;
    };
    Plain openPlain() const { return Plain(file()); }

private:
    int count_;
};

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st_, nullptr); }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    operator sqlite3_stmt*() const { return st_; }

private:
    sqlite3_stmt* st_ = nullptr;
};

// A program with the main menu's settings loaded, for the windows; every
// window it opened is closed at the end, writing its record.
struct Program {
    forms::Application app;
    forms::Driver user{app};
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    Program()
    {
        app.setDialogs(dialogs);
        app.dispatch([&] { app.load<settings::Form6>(); });
    }
    ~Program()
    {
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
        data::closeAll();
    }
};

} // namespace zk::bench
