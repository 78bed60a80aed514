// The product calculation and the calculation sheet over a record another
// program changes or deletes, after each kind of earlier history: this
// program's own write of the record, an earlier conflict answered "Ja"
// (read anew) or "Nej" (the typing kept), the files closed and opened
// again. Whatever came before, the window never writes over the other
// program's change: it asks the one question and keeps the typing. With
// the other program idle it asks nothing, unless an earlier change of the
// other program's is still unseen (the typing kept over it), and stores
// the typing beside what this program and the other wrote before.
// (The calculation windows offer no "Avbryt": a typed calculation is never
// stored as a new one.)
#include "costing/sheet/sheet_fixture.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"

#include <functional>
#include <memory>

using namespace zk;
using costing::Form502;
using costing::Form515;

namespace {

enum class History { None, OwnWrite, AnsweredJa, AnsweredNej, FilesReopened };
enum class Other { Idle, Changes, Deletes };
enum class Leave { Tillbaka, OtherCalculation };

const char* describe(History h)
{
    const char* names[] = {"fresh", "an own write of the record", "a conflict answered Ja", "a conflict answered Nej",
                           "the files closed and opened again"};
    return names[static_cast<int>(h)];
}
const char* describe(Other o)
{
    const char* names[] = {"the other program idle", "the other program changes it", "the other program deletes it"};
    return names[static_cast<int>(o)];
}

class Histories : public test::SheetTest {
protected:
    test::OtherProgram& other()
    {
        if (!other_)
            other_ = std::make_unique<test::OtherProgram>(sys::DriveC::map("c:\\ZK_Kalk\\calc.mdb"));
        return *other_;
    }
    std::string sql(const std::string& query)
    {
        const auto rows = calc()->query(query);
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }

    // One window as the table drives it: the record it writes back, the
    // field typed into it, and the record's other fields, which the window
    // does not write.
    struct Window {
        const char* name;
        std::function<void()> reset;        // the data as at the start, the window closed
        std::function<void()> open;
        std::function<void(const std::string&)> type;
        std::function<std::string()> shown;     // the typed field as the window shows it
        std::function<void()> ownWrite;         // this program's connection writes another field
        std::function<void(int)> otherChanges;  // another field, to a value of its own each time
        std::function<void()> otherDeletes;
        std::function<std::string()> typedStored;
        std::function<std::string()> othersStored;
        std::function<void(Leave)> leave;
        std::function<bool(Leave)> left;
    };

    Window productCalculation()
    {
        return {
            "product calculation",
            [this] {
                if (app.isLoaded<Form515>())
                    app.dispatch([&] { app.unload<Form515>(); });
                setCosts({{"Skruv", "189", "200", "st", "0", 1}, {"Montering", "450", "1", "tim", "0", 3}});
                setCalculations(
                    {{"Bord", {{"Montering", 10000}}}, {"Hylla", {{"Skruv", 100000}, {"Montering", 5000}}}});
                // Stored as the window works it out.
                auto& w = openCalculation();
                app.dispatch([&] { w.Produktbox.setText("Hylla"); });
                user.click(w.Command5);
                app.dispatch([&] { app.unload<Form515>(); });
            },
            [this] {
                auto& w = openCalculation();
                app.dispatch([&] { w.Produktbox.setText("Hylla"); });
            },
            [this](const std::string& typed) { retype(app.form<Form515>().Text29, typed); },
            [this] { return app.form<Form515>().Text29.text(); },
            [this] { calc()->execute("UPDATE Produkt SET Komentar = 'Egen' WHERE Produkt = 'Hylla'"); },
            [this](int n) {
                ASSERT_EQ(other().run("UPDATE Produkt SET Printer1 = '" + std::to_string(n) +
                                      "' WHERE Produkt = 'Hylla'"),
                          0);
            },
            [this] {
                ASSERT_EQ(other().run("DELETE FROM Produktsamling WHERE Produkt = 'Hylla'"), 0);
                ASSERT_EQ(other().run("DELETE FROM Produkt WHERE Produkt = 'Hylla'"), 0);
            },
            [this] { return sql("SELECT Svinn FROM Produkt WHERE Produkt = 'Hylla'"); },
            [this] { return sql("SELECT Printer1 || '|' || Komentar FROM Produkt WHERE Produkt = 'Hylla'"); },
            [this](Leave how) {
                auto& w = app.form<Form515>();
                if (how == Leave::Tillbaka)
                    user.click(w.Command5);
                else
                    user.chooseCombo(w.Produktbox, 0);   // "Bord"
            },
            [this](Leave how) {
                auto& w = app.form<Form515>();
                return how == Leave::Tillbaka ? !w.visible() : w.current_prod == "Bord";
            },
        };
    }

    Window calculationSheet()
    {
        return {
            "calculation sheet",
            [this] {
                if (app.isLoaded<Form502>())
                    app.dispatch([&] { app.unload<Form502>(); });
                setSheets({{"Alfa",
                            {{"Frakt", 10000, "e", 50000, 80000}, {"Montör", 20000, "e", 450000, 650000}},
                            {},
                            950000,
                            1380000},
                           {"Beta", {{"Lim", 10000, "e", 10000, 20000}}, {}, 10000, 20000}});
            },
            [this] { openSheet(); },
            [this](const std::string& typed) { retype(app.form<Form502>().drute[0], typed); },
            [this] { return app.form<Form502>().drute[0].text(); },
            [this] {
                calc()->execute("UPDATE kalk_produkt SET cost = 60000 WHERE navn = 'Alfa' AND produkt = 'Frakt'");
            },
            [this](int n) {
                ASSERT_EQ(other().run("UPDATE kalk_produkt SET price = " + std::to_string(n * 10000) +
                                      " WHERE navn = 'Alfa' AND produkt = 'Frakt'"),
                          0);
            },
            [this] { ASSERT_EQ(other().run("DELETE FROM kalk_produkt WHERE navn = 'Alfa' AND produkt = 'Frakt'"), 0); },
            [this] { return sql("SELECT amount FROM kalk_produkt WHERE navn = 'Alfa' AND produkt = 'Frakt'"); },
            [this] {
                return sql("SELECT cost || '|' || price FROM kalk_produkt WHERE navn = 'Alfa' AND produkt = 'Frakt'");
            },
            [this](Leave how) {
                auto& w = app.form<Form502>();
                if (how == Leave::Tillbaka)
                    user.click(w.Command1);
                else
                    user.chooseCombo(w.Produktbox, 1);   // "Beta"
            },
            [this](Leave how) {
                return how == Leave::Tillbaka ? !shown<Form502>() : app.form<Form502>().current_prod == "Beta";
            },
        };
    }

    // One case of the table: the history, the typing, what the other
    // program does meanwhile, and the leaving, answered "Nej" if asked.
    void runCase(const Window& w, History history, Other what, Leave how)
    {
        w.reset();
        messages();
        dialogs->messageAnswers.clear();
        w.open();
        switch (history) {
        case History::None:
            break;
        case History::OwnWrite:
            w.ownWrite();
            break;
        case History::AnsweredJa:
        case History::AnsweredNej:
            w.type("6");
            w.otherChanges(4);
            dialogs->messageAnswers.push_back(history == History::AnsweredJa ? forms::mb::Yes : forms::mb::No);
            w.leave(how);
            ASSERT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(false, false)});
            ASSERT_FALSE(w.left(how));
            break;
        case History::FilesReopened:
            data::closeAll();
            break;
        }
        w.type("7");
        if (what == Other::Changes)
            w.otherChanges(5);
        else if (what == Other::Deletes)
            w.otherDeletes();
        const std::string typedBefore = w.typedStored(), othersBefore = w.othersStored();
        // An earlier change of the other program's that the kept typing was
        // never written over is still unseen.
        const bool asked = what != Other::Idle || history == History::AnsweredNej;
        if (asked)
            dialogs->messageAnswers.push_back(forms::mb::No);
        w.leave(how);
        if (asked) {
            EXPECT_EQ(messages(),
                      std::vector<std::string>{data::changedElsewhereQuestion(what == Other::Deletes, false)});
            EXPECT_EQ(w.typedStored(), typedBefore) << "the other program's record stays";
            EXPECT_EQ(w.othersStored(), othersBefore);
            EXPECT_FALSE(w.left(how)) << "the window stays";
            EXPECT_EQ(w.shown(), "7") << "with the typing";
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(w.typedStored(), "70000");
            EXPECT_EQ(w.othersStored(), othersBefore) << "what was written before stays";
            EXPECT_TRUE(w.left(how));
        }
        other_.reset();
    }

    std::unique_ptr<test::OtherProgram> other_;
};

} // namespace

TEST_F(Histories, AnotherProgramsChangeIsAskedAboutWhateverCameBeforeAndNeverWrittenOver)
{
    for (const Window& w : {productCalculation(), calculationSheet()}) {
        for (History history : {History::None, History::OwnWrite, History::AnsweredJa, History::AnsweredNej,
                                History::FilesReopened}) {
            for (Other what : {Other::Idle, Other::Changes, Other::Deletes}) {
                for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
                    SCOPED_TRACE(std::string(w.name) + ", after " + describe(history) + ", " + describe(what) +
                                 (how == Leave::Tillbaka ? ", Tillbaka" : ", another calculation"));
                    runCase(w, history, what, how);
                }
            }
        }
        w.reset();
    }
}
