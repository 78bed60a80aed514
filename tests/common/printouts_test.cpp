// The walks over a whole register: every record it held when the walk
// began, in its order, ending on the last record, however many there are
// (no fixed number of steps ends a walk), and not held forever by a
// register that grows under the walk.
#include "common/data_window.h"

#include "common/printouts.h"
#include "common/record_walk.h"
#include "common/work_tables.h"

using namespace zk;

namespace {

class RegisterWalk : public test::DataWindowTest {
protected:
    // The location with `count` items "V1" to "V<count>", made in one
    // statement; the work table with as many rows.
    void fill(int count)
    {
        auto db = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");
        db->execute("DELETE FROM Lager1");
        db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                    "INSERT INTO Lager1 (Vare, Beholdning) SELECT 'V' || i, i FROM n",
                    {std::int64_t{count}});
        db->execute("DELETE FROM Forfallet");
        db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                    "INSERT INTO Forfallet (Fakturanr, Navn) SELECT i, 'R' || i FROM n",
                    {std::int64_t{count}});
    }
};

// What a walk saw: how many records, the first and the last, and the
// record current at its end.
struct Walked {
    int visits = 0;
    std::string first, last, endsOn;
    bool operator==(const Walked&) const = default;
};

TEST_F(RegisterWalk, EveryKindOfWalkReachesEveryRecordOfTheRegister)
{
    // One past the largest number of records a walk used to stop at.
    constexpr int kMany = 100003;
    struct Case {
        const char* walk;
        int records;
    };
    const Case cases[] = {
        {"walkRecords over the data control", 4},
        {"walkRecords over the data control", kMany},
        {"walkRecords over the recordset", kMany},
        {"walkEditing", kMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.walk) + ", " + std::to_string(c.records));
        fill(c.records);
        forms::Application app;
        auto& w = app.form<test::StockWindow>();
        data::Recordset& rs = w.Data1.recordset();
        Walked seen;
        auto visit = [&](const std::string& name) {
            if (seen.visits++ == 0)
                seen.first = name;
            seen.last = name;
        };
        const std::string kind = c.walk;
        if (kind == "walkRecords over the data control") {
            common::walkRecords(w.Data1, [&] { visit(w.Text1.text()); });
        } else if (kind == "walkRecords over the recordset") {
            common::walkRecords(rs, [&] { visit(rs.text("Vare")); });
        } else {
            common::walkEditing(rs, [&] {
                EXPECT_EQ(rs.editMode(), data::EditMode::Edit);
                visit(rs.text("Vare"));
            });
            EXPECT_EQ(rs.editMode(), data::EditMode::Edit) << "the last record in editing again";
        }
        seen.endsOn = rs.text("Vare");
        const std::string last = "V" + std::to_string(c.records);
        EXPECT_EQ(seen, (Walked{c.records, "V1", last, last}));
    }
}

TEST_F(RegisterWalk, ClosingAWorkTableOfManyRowsKeepsOnlyTheFirst)
{
    fill(100003);
    auto db = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");
    data::Recordset rs(db, "Forfallet");
    common::keepFirstRow(rs);
    EXPECT_EQ(db->wholeNumbers("SELECT Fakturanr FROM Forfallet"), (std::vector<std::int64_t>{1}));
}

// A visit that adds a record to the register walked: the walk ends on the
// last record the register held when it began.
TEST_F(RegisterWalk, ARegisterGrowingUnderTheWalkDoesNotHoldItForever)
{
    fill(5);
    forms::Application app;
    auto& w = app.form<test::StockWindow>();
    data::Recordset& rs = w.Data1.recordset();
    std::vector<std::string> seen;
    common::walkRecords(w.Data1, [&] {
        seen.push_back(w.Text1.text());
        const auto here = rs.bookmark();
        rs.addNew();
        rs.setText("Vare", "Ny " + w.Text1.text());
        rs.update();
        rs.setBookmark(here);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"V1", "V2", "V3", "V4", "V5"}));
    EXPECT_EQ(rs.recordCount(), 10);
}

} // namespace
