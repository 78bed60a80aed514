// A data grid and a browse bar on screen over a real data control: cells
// chosen with the mouse and the keys move the record, Delete deletes, a
// typed cell is written (or refused) in the cell the user chose, only the
// rows on screen are read, the arrows browse.
#include "gui/front_end.h"
#include "gui/form_window.h"
#include "platform/data/data_control.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "qt_test_app.h"
#include "support/temp_drive.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zk;

namespace {

const char* kSchema = R"sql(
CREATE TABLE Vare (
    Navn TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Antall LONG
);
INSERT INTO Vare (Navn, Antall) VALUES ('Skruv', 12);
INSERT INTO Vare (Navn, Antall) VALUES ('Spik', 40);
INSERT INTO Vare (Navn, Antall) VALUES ('Plast', 6);
INSERT INTO Vare (Navn, Antall) VALUES ('Lim', 3);
)sql";

// The real data control, counting the rows its grid reads.
class CountingData : public data::DataControl {
public:
    using DataControl::DataControl;
    std::vector<std::string> gridRow(int row) const override
    {
        ++reads;
        return DataControl::gridRow(row);
    }
    mutable int reads = 0;
};

std::string storedCount(const std::string& name)
{
    auto rows = data::openWindowsPath("c:\\Tavrino\\vare.mdb")->query("SELECT Antall FROM Vare WHERE Navn = ?", {name});
    return rows.empty() ? "(none)" : data::displayText(rows[0][0]);
}

class Listing : public forms::Form {
public:
    explicit Listing(forms::Application& a) : Form(a, "Listing")
    {
        setCaption("Listing");
        setClientSize(6000, 4000);
        Data1.setDatabaseName("c:\\Tavrino\\vare.mdb");
        Data1.setRecordSource("Vare");
        Data1.move(100, 3400, 4000, 300);
        Data1.setCaption("Varor");
        DBGrid1.move(100, 100, 5000, 3000);
        DBGrid1.setSource(&Data1);
        DBGrid1.allowUpdate = true;
        DBGrid1.allowDelete = true;
        DBGrid1.DblClick.set([this] { log.push_back("DblClick:" + Data1.recordset().text("Navn")); });
        Command1.move(4200, 3400, 1200, 400);
        Command1.setCaption("Visa");
        Command1.Click.set([this] { log.push_back("Click:" + storedCount("Skruv")); });
    }
    CountingData Data1{*this, "Data1"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::CommandButton Command1{*this, "Command1"};
    std::vector<std::string> log;
};

class GridOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive.createFolder("Tavrino");
        data::createFromScript(drive.root() / "Tavrino" / "vare.mdb", kSchema);
        app.dispatch([&] { app.show<Listing>(); });
        gui::FormWindow* window = frontEnd.windowFor(listing());
        ASSERT_NE(window, nullptr);
        table = window->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        settle();
    }
    void TearDown() override
    {
        app.dispatch([&] { app.unload<Listing>(); });
        settle();
        data::closeAll();
    }
    // Lets Qt deliver what is queued: the cell editor commits and the grid
    // reads its rows again only when Qt is back in its event loop.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    Listing& listing() { return app.form<Listing>(); }
    int currentRow() { return listing().Data1.gridCurrentRow(); }
    QString shown(int row, int col) { return table->model()->index(row, col).data().toString(); }
    QPoint cell(int row, int col = 0) { return table->visualRect(table->model()->index(row, col)).center(); }
    void clickCell(int row, int col)
    {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(row, col));
        settle();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(table, k, modifiers);
        settle();
    }
    // The current cell as the grid has it, and as the table shows it.
    std::pair<int, int> currentCell() { return {currentRow(), listing().DBGrid1.col()}; }
    std::pair<int, int> shownCell()
    {
        QModelIndex i = table->currentIndex();
        EXPECT_TRUE(table->selectionModel()->isSelected(i));
        return {i.row(), i.column()};
    }

    QApplication& qt = test::qtTestApp();    // before any widget
    test::TempDrive drive;
    forms::Application app;
    gui::FrontEnd frontEnd{app};
    QTableView* table = nullptr;
};

} // namespace

TEST_F(GridOnScreen, ShowsEveryRowAndFieldOfTheRecordset)
{
    ASSERT_EQ(table->model()->rowCount(), 4);
    ASSERT_EQ(table->model()->columnCount(), 2);
    EXPECT_EQ(shown(0, 0), QStringLiteral("Skruv"));
    EXPECT_EQ(shown(3, 1), QStringLiteral("3"));
}

TEST_F(GridOnScreen, ClicksAndArrowKeysMoveTheRecordAndDoubleClickRunsDblClick)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(2));
    settle();
    EXPECT_EQ(currentRow(), 2);
    QTest::keyClick(table, Qt::Key_Down);
    settle();
    EXPECT_EQ(currentRow(), 3);
    QTest::keyClick(table, Qt::Key_Down);     // stays on the last row
    settle();
    EXPECT_EQ(currentRow(), 3);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(1));
    settle();
    EXPECT_EQ(currentRow(), 1);
    ASSERT_FALSE(listing().log.empty());
    EXPECT_EQ(listing().log.back(), "DblClick:Spik");
}

TEST_F(GridOnScreen, DeleteKeyDeletesTheCurrentRow)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(1));
    settle();
    QTest::keyClick(table, Qt::Key_Delete);
    settle();
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(shown(1, 0), QStringLiteral("Plast"));
}

TEST_F(GridOnScreen, TypingOnACellEditsItThroughTheGrid)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(0));
    settle();
    QTest::keyClicks(table, QStringLiteral("M"));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("utter"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(shown(0, 0), QStringLiteral("Mutter"));
}

TEST_F(GridOnScreen, TakingTheFocusMovesNoRecord)
{
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    // A new record that the store refuses (Navn holds 20 characters) stays
    // pending: choosing a row reports it once, and the grid has no current
    // row then.
    app.dispatch([&] {
        auto& rs = listing().Data1.recordset();
        rs.addNew();
        rs.setText("Navn", std::string(21, 'x'));
    });
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(2));
    settle();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // The focus coming back from the report leaves the record where it is.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(table, &focusIn);
    settle();
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(listing().Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(table->model()->rowCount(), 4);
}

TEST_F(GridOnScreen, BrowseBarArrowsMoveTheDataControl)
{
    gui::FormWindow* window = frontEnd.windowFor(listing());
    QToolButton* last = nullptr;
    QToolButton* previous = nullptr;
    for (QToolButton* b : window->findChildren<QToolButton*>()) {
        if (b->text() == QStringLiteral("\u25B6|"))
            last = b;
        if (b->text() == QStringLiteral("\u25C0"))
            previous = b;
    }
    ASSERT_TRUE(last && previous);
    QTest::mouseClick(last, Qt::LeftButton);
    settle();
    EXPECT_EQ(currentRow(), 3);
    QTest::mouseClick(previous, Qt::LeftButton);
    settle();
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(table->currentIndex().row(), 2);     // the grid follows
}

// A caption the square arrows would cut is read whole: the arrows narrow,
// never below what their marks need; a bar with room keeps them square.
TEST_F(GridOnScreen, TheBrowseBarsCaptionIsReadWhole)
{
    struct Case {
        int width, height;
        const char* caption;
        bool square;
    };
    const Case cases[] = {
        {3300, 390, "Bläddra Mellan Listorna", false},
        {3480, 390, " Bläddra med knapparna", false},
        {3705, 435, " Bläddra med Knapparna / Spara", false},
        {6000, 390, "Varor", true},
    };
    gui::FormWindow* window = frontEnd.windowFor(listing());
    for (const Case& c : cases) {
        app.dispatch([&] {
            listing().Data1.move(100, 3400, c.width, c.height);
            listing().Data1.setCaption(c.caption);
        });
        settle();
        QLabel* caption = nullptr;
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(c.caption))
                caption = l;
        ASSERT_NE(caption, nullptr) << c.caption;
        QWidget* bar = caption->parentWidget();
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << c.caption;
        for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            EXPECT_GE(arrow->width(), arrow->fontMetrics().horizontalAdvance(arrow->text())) << c.caption;
            EXPECT_TRUE(bar->rect().contains(arrow->geometry())) << c.caption;
            EXPECT_FALSE(arrow->geometry().intersects(caption->geometry())) << c.caption;
            if (c.square) {
                EXPECT_EQ(arrow->width(), arrow->height()) << c.caption;
            }
        }
    }
}

TEST_F(GridOnScreen, AClickedCellTakesWhatIsTypedAndTheArrowKeysMoveBetweenCells)
{
    clickCell(2, 1);
    EXPECT_EQ(currentCell(), std::make_pair(2, 1));
    EXPECT_EQ(shownCell(), std::make_pair(2, 1));
    QTest::keyClicks(table, QStringLiteral("7"));
    QLineEdit* editor = test::cellEditor(table);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(shown(2, 1), QStringLiteral("77"));
    EXPECT_EQ(shown(2, 0), QStringLiteral("Plast"));
    EXPECT_EQ(storedCount("Plast"), "77");

    // Left and Right stop at the first and last column.
    const std::pair<Qt::Key, std::pair<int, int>> moves[] = {
        {Qt::Key_Left, {2, 0}}, {Qt::Key_Left, {2, 0}}, {Qt::Key_Right, {2, 1}},
        {Qt::Key_Right, {2, 1}}, {Qt::Key_Up, {1, 1}},  {Qt::Key_Down, {2, 1}},
    };
    for (const auto& [k, at] : moves) {
        key(k);
        EXPECT_EQ(currentCell(), at) << k;
        EXPECT_EQ(shownCell(), at) << k;
    }
    // A record selector chooses its row and keeps the column.
    QHeaderView* selectors = table->verticalHeader();
    QTest::mouseClick(selectors->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(selectors->width() / 2, selectors->sectionViewportPosition(3) + selectors->sectionSize(3) / 2));
    settle();
    EXPECT_EQ(currentCell(), std::make_pair(3, 1));
    EXPECT_EQ(shownCell(), std::make_pair(3, 1));
}

// A click anywhere else ends the open cell editor and writes its value
// before the click does anything; a refused value keeps the user in the
// grid, with one message and the stored value shown.
TEST_F(GridOnScreen, AClickElsewhereWritesTheOpenCellBeforeItsOwnAction)
{
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    gui::FormWindow* window = frontEnd.windowFor(listing());
    clickCell(0, 1);
    QTest::keyClicks(table, QStringLiteral("5"));
    ASSERT_NE(test::cellEditor(table), nullptr);
    test::click(window, "Visa");
    settle();
    EXPECT_EQ(listing().log, std::vector<std::string>{"Click:5"});
    EXPECT_EQ(shown(0, 1), QStringLiteral("5"));

    clickCell(1, 1);
    QTest::keyClicks(table, QStringLiteral("x"));
    ASSERT_NE(test::cellEditor(table), nullptr);
    test::click(window, "Visa");
    settle();
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(listing().log.size(), 1u);
    EXPECT_EQ(shown(1, 1), QStringLiteral("40"));
    EXPECT_EQ(currentCell(), std::make_pair(1, 1));
    EXPECT_EQ(app.focused(), &listing().DBGrid1);
}

// However long the table, a change reads the rows on screen again and no
// others.
TEST_F(GridOnScreen, ReadsOnlyTheRowsOnScreen)
{
    listing().Data1.reads = 0;
    app.dispatch([&] {
        data::openWindowsPath("c:\\Tavrino\\vare.mdb")
            ->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                      "INSERT INTO Vare (Navn, Antall) SELECT 'Vara ' || i, i FROM n");
        listing().Data1.refresh();
    });
    settle();
    ASSERT_EQ(table->model()->rowCount(), 5004);
    int onScreen = table->viewport()->height() / table->verticalHeader()->defaultSectionSize() + 1;
    EXPECT_LE(listing().Data1.reads, onScreen);

    clickCell(0, 0);
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up};
    for (Qt::Key k : keys) {
        listing().Data1.reads = 0;
        key(k, k == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_LE(listing().Data1.reads, onScreen + 2) << k;
    }
    EXPECT_EQ(currentRow(), 5002);
    EXPECT_EQ(shown(5003, 0), QStringLiteral("Vara 5000"));
}

// What program code does on the recordset shows at once: a record written,
// rows read again after the table changed, a move, and rows read again from
// a file that was closed and changed meanwhile (a restored copy).
TEST_F(GridOnScreen, ChangesMadeByProgramCodeShowAtOnce)
{
    auto db = data::openWindowsPath("c:\\Tavrino\\vare.mdb");
    auto& rs = listing().Data1.recordset();
    app.dispatch([&] {
        rs.edit();
        rs.setValue("Antall", std::int64_t{99});
        rs.update();
    });
    settle();
    EXPECT_EQ(shown(0, 1), QStringLiteral("99"));

    app.dispatch([&] {
        db->execute("UPDATE Vare SET Antall = Antall + 1");
        rs.requery();
    });
    settle();
    EXPECT_EQ(shown(0, 1), QStringLiteral("100"));
    EXPECT_EQ(shown(3, 1), QStringLiteral("4"));

    app.dispatch([&] { rs.moveLast(); });
    settle();
    EXPECT_EQ(table->currentIndex().row(), 3);

    data::closeFile(db->path());
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(db->path().c_str(), &other), SQLITE_OK);
        sqlite3_exec(other, "UPDATE Vare SET Navn = 'Mutter' WHERE rowid = 2", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    app.dispatch([&] { rs.movePrevious(); });
    settle();
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(shown(1, 0), QStringLiteral("Mutter"));
}

// A click on the current cell of the focused grid opens its editor once the
// time for a double click is over; a double click opens none.
TEST_F(GridOnScreen, ASecondClickOnTheCurrentCellOpensItsEditor)
{
    clickCell(1, 0);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell(1, 0));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(test::cellEditor(table), nullptr);
    EXPECT_EQ(listing().log, std::vector<std::string>{"DblClick:Spik"});

    clickCell(1, 0);
    EXPECT_EQ(test::cellEditor(table), nullptr);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QLineEdit* editor = test::cellEditor(table);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Spik"));
}
