// One Down key in the inventory list on screen, against the same key in a
// minimal QTableView over a QSqlQueryModel of the same file, in turn in one
// benchmark, at several sizes of the stock location. Both lists start on
// the middle row and are drawn after each key. The figure is the "ratio"
// counter.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "support/temp_drive.h"
#include "versus.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

using namespace zk;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void press(QWidget* window, const char* caption)
{
    if (QPushButton* b = window ? test::button(window, QString::fromUtf8(caption)) : nullptr)
        QTest::mouseClick(b, Qt::LeftButton);
}

// The delivered installation with location 1 holding n items.
struct StockFile {
    test::TempDrive drive;
    std::unique_ptr<gui::Program> program;
    std::filesystem::path file;

    explicit StockFile(int n)
    {
        program = std::make_unique<gui::Program>(drive.root());
        file = drive.root() / "ZK_Lager" / "LAGER.MDB";
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN; DELETE FROM Lager1;", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) "
                           "VALUES (?, 'Förzinkad', ?, ?, 1, 'st')",
                           -1, &st, nullptr);
        for (int i = 0; i < n; ++i) {
            std::string name = "Vara " + std::to_string(100000 + i);
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, i % 97);
            sqlite3_bind_double(st, 3, 10.5 + i % 13);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~StockFile()
    {
        program.reset();
        settle();
        data::closeAll();
    }
};

// The plain list: a QTableView over a QSqlQueryModel of the same file,
// every row fetched, at the inventory list's size and row height on
// screen, so that both draw the same cells; its current row is the middle
// one.
struct PlainList {
    QSqlDatabase db;
    std::unique_ptr<QSqlQueryModel> model;
    std::unique_ptr<QTableView> view;

    PlainList(const std::filesystem::path& file, int n)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baseline"));
        db.setDatabaseName(QString::fromStdString(file.string()));
        db.open();
        model = std::make_unique<QSqlQueryModel>();
        model->setQuery(QStringLiteral("SELECT * FROM Lager1"), db);
        while (model->canFetchMore())
            model->fetchMore();
        view = std::make_unique<QTableView>();
        view->setModel(model.get());
        view->verticalHeader()->setDefaultSectionSize(14);
        view->resize(631, 240);
        view->show();
        view->setFocus();
        view->setCurrentIndex(model->index(n / 2, 0));
        settle();
    }
    ~PlainList()
    {
        view.reset();
        model.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("baseline"));
    }
};

// One Down key in each list in turn, each list drawn after it; a list at
// its last row goes back to the first, untimed.
void BM_InventoryListDownKey(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    test::qtTestApp();
    int n = static_cast<int>(state.range(0));
    StockFile stock(n);
    stock.program->start();
    press(test::shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
    press(test::shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), "Lager 1");
    QWidget* inventory = test::shownWindow(QStringLiteral("Zazid Erudiziduze"));
    auto* list = inventory ? inventory->findChild<QTableView*>() : nullptr;
    if (!list) {
        state.SkipWithError("no inventory list");
        return;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    settle();
    auto* grid = static_cast<forms::DataGrid*>(stock.program->application().findLoaded("Form4013")->control("DBGrid1"));
    stock.program->frontEnd().input([&](forms::Driver& d) { d.selectGridRow(*grid, n / 2); });
    settle();
    PlainList plain(stock.file, n);
    int row = n / 2;
    // A pair of keys, the list that gets the first alternating as in
    // zk::bench::versus; the result of both is the row they stand on.
    zk::bench::Pairs pairs;
    auto pair = [&] {
        if (row == n - 1) {
            QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
            plain.view->setCurrentIndex(plain.model->index(0, 0));
            settle();
            row = 0;
        }
        auto down = [](QWidget* w) {
            auto t0 = Clock::now();
            QTest::keyClick(w, Qt::Key_Down);
            settle();
            return std::chrono::duration<double>(Clock::now() - t0).count();
        };
        double mine = 0, theirs = 0;
        if (pairs.oursFirst()) {
            mine = down(list);
            theirs = down(plain.view.get());
        } else {
            theirs = down(plain.view.get());
            mine = down(list);
        }
        ++row;
        pairs.add(mine, theirs);
        if ((grid->source()->gridCurrentRow() != row || list->currentIndex().row() != row ||
             plain.view->currentIndex().row() != row) &&
            !state.error_occurred())
            state.SkipWithError("the lists did not follow the keys");
        return mine;
    };
    for (auto _ : state)
        state.SetIterationTime(pair());
    while (!state.error_occurred() && pairs.size() < zk::bench::kLeastPairs)
        pair();
    pairs.report(state);
}
BENCHMARK(BM_InventoryListDownKey)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
