// Work tables keep one row: a fill replaces the kept row, closing the list
// keeps only the first.
#include "common/data_window.h"
#include "common/work_tables.h"
#include "platform/data/recordset.h"

using namespace zk;

namespace {

class WorkTables : public test::DataWindowTest {
protected:
    // db must stay declared before rs, because members are initialised in that order and rs is
    // opened on db.
    std::shared_ptr<data::Database> db = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");
    data::Recordset rs{db, "Forfallet"};

    void add(int number, const std::string& name)
    {
        rs.addNew();
        rs.setValue("Fakturanr", data::Value(std::int64_t(number)));
        rs.setValue("Navn", data::Value(name));
        rs.update();
    }
    std::vector<std::string> names()
    {
        // A second recordset reads the table afresh, so the names are those stored and not what rs
        // happens to hold.
        data::Recordset fresh(db, "Forfallet");
        std::vector<std::string> out;
        for (int i = 0; i < fresh.recordCount(); ++i)
            out.push_back(data::displayText(fresh.rowValues(i)[1]));
        return out;
    }
};

} // namespace

TEST_F(WorkTables, AFillReplacesTheKeptRow)
{
    // The fill is made before any row is added, so that keptRows counts only the old ones. Here it
    // is 1, and removing it takes the table from three rows to two.
    common::WorkTableFill fill(rs);
    EXPECT_EQ(fill.keptRows(), 1);
    add(10001, "Anna");
    add(10002, "Bo");
    fill.removeKeptRows();
    EXPECT_EQ(names(), (std::vector<std::string>{"Anna", "Bo"}));
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(WorkTables, AFillThatAddsNothingKeepsTheOldRows)
{
    common::WorkTableFill fill(rs);
    // With no row added there is nothing to replace the old one, so removeKeptRows deletes nothing
    // and the table is not left empty.
    fill.removeKeptRows();
    EXPECT_EQ(names(), (std::vector<std::string>{"kept"}));
}

TEST_F(WorkTables, AnEmptyTableLosesNothingOfTheFill)
{
    // The fixture's table starts with one row, "kept"; it is made current, removed, and the
    // recordset read again to get an empty table.
    rs.moveFirst();
    rs.remove();
    rs.requery();
    common::WorkTableFill fill(rs);
    // With no kept rows, removeKeptRows must leave the added row alone rather than always delete
    // the first.
    EXPECT_EQ(fill.keptRows(), 0);
    add(10001, "Anna");
    fill.removeKeptRows();
    EXPECT_EQ(names(), (std::vector<std::string>{"Anna"}));
}

TEST_F(WorkTables, ClosingTheListKeepsOnlyTheFirstRow)
{
    add(10001, "Anna");
    add(10002, "Bo");
    common::keepFirstRow(rs);
    EXPECT_EQ(names(), (std::vector<std::string>{"kept"}));
    // A table already down to one row is left as it is, so closing twice does no harm.
    common::keepFirstRow(rs);
    EXPECT_EQ(names(), (std::vector<std::string>{"kept"}));
}

// The rows go in one change of the file: a delete the file refuses leaves
// every row, not the first few deleted and the rest standing.
TEST_F(WorkTables, RowsThatCannotAllBeRemovedAreAllKept)
{
    add(10001, "Anna");
    add(10002, "Bo");
    add(10003, "Cilla");
    // The refusal comes at Cilla, after Anna and Bo in the table. ABORT undoes only the statement
    // that failed, so deletes made one by one would stay without a transaction around them. A TEMP
    // trigger belongs to this connection and is not written to the file.
    db->execute("CREATE TEMP TRIGGER refuse BEFORE DELETE ON Forfallet WHEN old.Navn = 'Cilla' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(common::keepFirstRow(rs), std::exception);
    EXPECT_EQ(names(), (std::vector<std::string>{"kept", "Anna", "Bo", "Cilla"}));

    // This fill counts four kept rows, Cilla among them, so its removal is refused as well and all
    // five rows stay, Dan included.
    common::WorkTableFill fill(rs);
    add(10004, "Dan");
    EXPECT_THROW(fill.removeKeptRows(), std::exception);
    EXPECT_EQ(names(), (std::vector<std::string>{"kept", "Anna", "Bo", "Cilla", "Dan"}));
}
