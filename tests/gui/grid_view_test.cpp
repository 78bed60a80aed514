// A data grid and a browse bar on screen over a real data control: rows
// chosen with the mouse and the keys move the record, Delete deletes, a
// typed cell is written, the arrows browse.
#include "gui/front_end.h"
#include "gui/form_window.h"
#include "platform/data/data_control.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "qt_test_app.h"
#include "support/temp_drive.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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
    }
    data::DataControl Data1{*this, "Data1"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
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
    QPoint cell(int row) { return table->visualRect(table->model()->index(row, 0)).center(); }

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
