// Another program's change of the time list the editor shows, met after
// the program did something with the list first: this program saved it,
// or an earlier change of the other program was answered "Ja", "Nej" or
// "Avbryt" (with nothing before: time_list_changed_elsewhere_test.cpp).
// Then the other program changes the field typed, changes another field
// or deletes the list (or does nothing), and the user leaves the editor by
// "Spara", the browse bar's arrow, "Sök", "Tillbaka" or the close box.
// Whatever came before, the other program's change stands, the one
// question is asked once and nothing else is told, and what was typed goes
// only as the user answers: stored as a new list, dropped for the list as
// stored now, or kept in the editor, which then stays.
#include "timereg_fixture.h"

#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/system/runtime.h"
#include "support/storage_faults.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"

namespace zk::test {
namespace {

using timereg::Form105;

// The test parameter: each value becomes a test of its own, while the other two enums are looped
// over inside that test.
enum class Before { SavedHere, AnsweredYes, AnsweredNo, AnsweredCancel };
// What the other program does once the address is typed but not yet stored. Nothing is the
// control: the leave must then store the typing without asking.
enum class Meanwhile { Nothing, ChangesTheFieldTyped, ChangesAnotherField, DeletesTheList };
// Tillbaka and CloseBox close the editor once the question is settled; the other three leave it
// loaded.
enum class Leave { Spara, Arrow, Search, Tillbaka, CloseBox };

const char* nameOf(Before b)
{
    switch (b) {
    case Before::SavedHere: return "saved here before";
    case Before::AnsweredYes: return "an earlier change answered Ja";
    case Before::AnsweredNo: return "an earlier change answered Nej";
    case Before::AnsweredCancel: return "an earlier change answered Avbryt";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point at a new one.
    return "";
}

const char* nameOf(Meanwhile m)
{
    switch (m) {
    case Meanwhile::Nothing: return "the other program does nothing";
    case Meanwhile::ChangesTheFieldTyped: return "the other program changes the field typed";
    case Meanwhile::ChangesAnotherField: return "the other program changes another field";
    case Meanwhile::DeletesTheList: return "the other program deletes the list";
    }
    return "";
}

const char* nameOf(Leave l)
{
    switch (l) {
    case Leave::Spara: return "Spara";
    case Leave::Arrow: return "the browse bar's arrow";
    case Leave::Search: return "a list searched";
    case Leave::Tillbaka: return "Tillbaka";
    case Leave::CloseBox: return "the close box";
    }
    return "";
}

// Whatever is neither Yes nor No reads as "Avbryt"; the test passes just the three answers it
// loops over.
const char* nameOfAnswer(int answer)
{
    return answer == forms::mb::Yes ? "Ja" : answer == forms::mb::No ? "Nej" : "Avbryt";
}

class TimeListWhateverCameBefore : public TimeRegTest, public ::testing::WithParamInterface<Before> {
protected:
    // The fraction sets the time of day: 10.5 / 24 = 0.4375 of a day, half past ten in the
    // morning. The destructor resets the clock so the fixed time does not outlive the test.
    TimeListWhateverCameBefore() { rt::setClock(rt::dateSerial(2026, 12, 18) + 10.5 / 24); }
    ~TimeListWhateverCameBefore() override { rt::resetClock(); }

    // Three different texts, so an address found in the table tells who wrote it. The history
    // types kTypedFirst and never kTyped, so a row holding kTyped can only come from the typing
    // under test.
    static constexpr const char* kTyped = "Storgatan 1";
    static constexpr const char* kTypedFirst = "Första gatan";
    static constexpr const char* kOthers = "Andra programmet";

    std::filesystem::path timeFile() { return drive.root() / "ZK_Time" / "time.mdb"; }
    std::string stored(std::int64_t list, const std::string& field)
    {
        const auto rows = timeDb()->query("SELECT " + data::sqlIdentifier(field) + " FROM timer WHERE Listenr = ?",
                                          {data::Value(list)});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    // The condition goes into the SQL as written and the values fill its question marks in order;
    // count("1") counts every row.
    int count(const std::string& where, const std::vector<data::Value>& values = {})
    {
        return std::stoi(data::displayText(timeDb()->query("SELECT COUNT(*) FROM timer WHERE " + where, values).at(0).at(0)));
    }
    int holding(const std::string& address) { return count("Adr = ?", {data::Value(address)}); }
    // Needs at least one list, as MAX over an empty table gives null and not a number. Lists 3 and
    // 5 are never deleted here, so that holds.
    std::int64_t highestNumber()
    {
        return std::stoll(data::displayText(timeDb()->query("SELECT MAX(Listenr) FROM timer").at(0).at(0)));
    }
    // Runs directly on the database file, past the editor. ASSERT_EQ returns from this helper
    // only: a failed statement fails the test, but the caller goes on.
    void other(const std::string& sql) { ASSERT_EQ(OtherProgram(timeFile()).run(sql), SQLITE_OK) << sql; }

    // A notice of the program on the screen, "" when none.
    std::string noticeShown()
    {
        // The editor is visible too during these checks, so visibility alone is not enough;
        // staysAboveOpener singles out a notice. Name and caption are returned so that a failed
        // comparison shows which window it was.
        for (forms::Form* f : app.loadedForms())
            if (f->visible() && f->staysAboveOpener)
                return f->name() + " \"" + f->caption() + "\"";
        return "";
    }
    // The selection covers the whole old text, so the typing replaces it instead of being added to
    // it.
    void typeAddress(Form105& e, const std::string& text)
    {
        user.focus(e.Text2);
        user.select(e.Text2, 0, 1000);
        user.type(e.Text2, text);
    }
    // Only performs the leave and checks nothing. The answer to a possible question must be queued
    // in messageAnswers beforehand, since the question comes up during the call.
    void leaveBy(Form105& e, Leave how)
    {
        switch (how) {
        case Leave::Spara: user.click(e.Command15); break;
        case Leave::Arrow: app.dispatch([&] { e.Data1.browse(data::DataControl::Arrow::Previous); }); break;
        case Leave::Search:
            user.click(e.Command16);
            user.select(e.Text10, 0, 100);
            // The "\r" is the Enter key that ends the number. List 3 exists in every round and is
            // never the list being edited, so the search always leads away from it.
            user.type(e.Text10, "3\r");
            break;
        case Leave::Tillbaka: user.click(e.Command18); break;
        case Leave::CloseBox: user.closeByTitleBar(e); break;
        }
    }

    // The history before the other program's change, on list 4, ending
    // with the address typed into the list the editor then shows; the
    // number of that list.
    std::int64_t goThrough(Form105& e, Before before)
    {
        // Stays 4 unless the earlier question was answered "Ja": the first typing then became a
        // new list, which the editor moves to.
        std::int64_t shown = 4;
        switch (before) {
        case Before::SavedHere:
            typeAddress(e, kTypedFirst);
            user.click(e.Command15);
            break;
        case Before::AnsweredYes:
        case Before::AnsweredNo:
        case Before::AnsweredCancel: {
            typeAddress(e, kTypedFirst);
            // Changes ref while the typing is in Adr, so the earlier conflict is on the list as a
            // whole and not on the same field.
            other("UPDATE timer SET ref = 'Först ändrad' WHERE Listenr = 4");
            const int answer = before == Before::AnsweredYes  ? forms::mb::Yes
                               : before == Before::AnsweredNo ? forms::mb::No
                                                              : forms::mb::Cancel;
            dialogs->messageAnswers = {answer};
            user.click(e.Command15);
            EXPECT_EQ(dialogs->messages.size(), 1u) << "the earlier change asked about";
            // The lists start as 3, 4 and 5, so the new one carries the highest number, for
            // example 6. The check of Text8 below confirms that the editor shows it.
            if (before == Before::AnsweredYes)
                shown = highestNumber();
            break;
        }
        }
        EXPECT_EQ(noticeShown(), "") << "the history told nothing but its question";
        EXPECT_EQ(e.Text8.text(), std::to_string(shown));
        // Emptied so that the test's "asked once" counts only questions about the second change,
        // and no leftover answer is used for it.
        dialogs->messages.clear();
        dialogs->messageAnswers.clear();
        // Typed last in every history, so the editor always holds kTyped unsaved when the other
        // program acts. After "Avbryt" it replaces the first typing, which was still in the
        // editor.
        typeAddress(e, kTyped);
        return shown;
    }
};

// One test runs every combination for its history: 3 changes x 5 leaves x 3 answers = 45 rounds,
// plus 5 with no change, 50 in all. After "Avbryt" those 5 are skipped, leaving 45.
TEST_P(TimeListWhateverCameBefore, AnotherProgramsChangeStandsAndTheTypingGoesOnlyAsTheUserAnswers)
{
    const Before before = GetParam();
    const Meanwhile meanwhiles[] = {Meanwhile::Nothing, Meanwhile::ChangesTheFieldTyped,
                                    Meanwhile::ChangesAnotherField, Meanwhile::DeletesTheList};
    const Leave leaves[] = {Leave::Spara, Leave::Arrow, Leave::Search, Leave::Tillbaka, Leave::CloseBox};
    for (const Meanwhile meanwhile : meanwhiles) {
        for (const Leave leave : leaves) {
            for (const int answer : {forms::mb::Yes, forms::mb::No, forms::mb::Cancel}) {
                if (meanwhile == Meanwhile::Nothing && answer != forms::mb::Yes)
                    continue;   // nothing is asked: one row
                if (meanwhile == Meanwhile::Nothing && before == Before::AnsweredCancel)
                    continue;   // the earlier change is still to be answered
                // All rounds share one test, so this trace is what tells in a failure message
                // which combination failed.
                SCOPED_TRACE(std::string(nameOf(before)) + ", " + nameOf(meanwhile) + ", left by " + nameOf(leave) +
                             (meanwhile == Meanwhile::Nothing ? "" : std::string(", ") + nameOfAnswer(answer)));
                // The previous round may have left the editor open, as after "Spara" or a search.
                // It is unloaded before the lists are replaced, so each round opens a fresh editor
                // on the new rows.
                app.dispatch([&] {
                    for (forms::Form* f : app.loadedForms())
                        app.unloadForm(*f);
                });
                // List 4 is edited and has a neighbour on each side. No list gets an address,
                // which the later check that lists 3 and 5 have none relies on.
                setLists({{{"Listenr", "3"}, {"Navn", "Ahl"}},
                          {{"Listenr", "4"}, {"Navn", "Berg"}},
                          {{"Listenr", "5"}, {"Navn", "Dahl"}}});
                setTimeCustomers({});
                dialogs->messages.clear();
                dialogs->messageAnswers.clear();
                bool opened = false;
                app.dispatch([&] { opened = timereg::visTidlista(app, timereg::WhichList::number(4)); });
                ASSERT_TRUE(opened);
                // Refers to the loaded form itself, so after a leave it is read only in branches
                // where the editor should still be open.
                Form105& e = app.form<Form105>();
                const std::int64_t list = goThrough(e, before);
                // Name and highest number are taken before the other program acts and before the
                // leave: a deleted list can no longer be asked for its name, and a new list would
                // raise the maximum.
                const std::string name = e.Text1.text();
                const std::int64_t highest = highestNumber();
                switch (meanwhile) {
                case Meanwhile::Nothing: break;
                case Meanwhile::ChangesTheFieldTyped:
                    other("UPDATE timer SET Adr = '" + std::string(kOthers) + "' WHERE Listenr = " +
                          std::to_string(list));
                    break;
                case Meanwhile::ChangesAnotherField:
                    other("UPDATE timer SET ref = '" + std::string(kOthers) + "' WHERE Listenr = " +
                          std::to_string(list));
                    break;
                case Meanwhile::DeletesTheList:
                    other("DELETE FROM timer WHERE Listenr = " + std::to_string(list));
                    break;
                }
                dialogs->messageAnswers = {answer};
                leaveBy(e, leave);

                const bool closes = leave == Leave::Tillbaka || leave == Leave::CloseBox;
                if (meanwhile == Meanwhile::Nothing) {
                    // Reports the text of each unexpected question, which says more than a wrong
                    // count would.
                    for (const auto& m : dialogs->messages)
                        ADD_FAILURE() << "asked: " << m.prompt;
                    EXPECT_EQ(noticeShown(), "");
                    EXPECT_EQ(stored(list, "Adr"), kTyped) << "the typing is stored";
                    EXPECT_EQ(holding(kTyped), 1);
                    EXPECT_EQ(app.isLoaded<Form105>(), !closes);
                    continue;
                }

                const bool deleted = meanwhile == Meanwhile::DeletesTheList;
                EXPECT_EQ(dialogs->messages.size(), 1u) << "asked once";
                // The prompt is read from messages[0] below, so an empty list must end the round
                // here; the remaining rounds still run.
                if (dialogs->messages.empty())
                    continue;
                EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(deleted, true));
                EXPECT_EQ(noticeShown(), "") << "told once, by the question";
                // The other program's change stands, nothing of the typing in it.
                auto expectOthersChangeStands = [&] {
                    switch (meanwhile) {
                    case Meanwhile::ChangesTheFieldTyped: EXPECT_EQ(stored(list, "Adr"), kOthers); break;
                    case Meanwhile::ChangesAnotherField:
                        // The two changes touch different fields, yet they must not be merged. Adr
                        // is only checked against kTyped because its value depends on the history:
                        // after an earlier save it holds kTypedFirst.
                        EXPECT_EQ(stored(list, "ref"), kOthers);
                        EXPECT_NE(stored(list, "Adr"), kTyped);
                        break;
                    case Meanwhile::DeletesTheList:
                        // A row with this number is allowed if it holds the typing, since "Ja" may
                        // give the new list the freed number. With another address it would be the
                        // old list come back.
                        EXPECT_EQ(count("Listenr = ? AND Adr <> ?", {data::Value(list), data::Value(kTyped)}), 0)
                            << "the deleted list is not written again";
                        break;
                    case Meanwhile::Nothing: break;
                    }
                    // The arrow and the search move to another list, where typing carried along
                    // would end up in the wrong row.
                    EXPECT_EQ(count("Listenr IN (3, 5) AND Adr <> ''"), 0) << "nothing went into another list";
                };
                expectOthersChangeStands();

                if (answer == forms::mb::Yes) {
                    // A list of its own, with a number no other list carries
                    // (a deleted list's number may be given again).
                    EXPECT_EQ(holding(kTyped), 1) << "the typing is stored as a new list";
                    // Normally the number must be above the old highest: 5 gives at least 6. If
                    // list 6 was the highest and was deleted, 6 may be used again, so the bound
                    // drops to the deleted number. Matching Navn shows that the new list took over
                    // more than the typed field.
                    EXPECT_EQ(count("Adr = ? AND Navn = ? AND Listenr >= ?",
                                    {data::Value(kTyped), data::Value(name), data::Value(deleted ? list : highest + 1)}),
                              1);
                    // Compares all rows with the distinct numbers: 3, 4, 5, 6 gives 4 and 4, while
                    // 3, 4, 5, 5 would give 4 and 3.
                    EXPECT_EQ(count("1"), static_cast<int>(timeDb()->query("SELECT DISTINCT Listenr FROM timer").size()))
                        << "no number twice";
                    EXPECT_EQ(app.isLoaded<Form105>(), !closes);
                    continue;
                }
                if (answer == forms::mb::No) {
                    EXPECT_EQ(holding(kTyped), 0) << "the typing is dropped";
                    EXPECT_EQ(app.isLoaded<Form105>(), !closes);
                    // Only "Spara" stays on the same list; the arrow and the search move on, and a
                    // deleted list has no row to compare with. Comparing with the table covers
                    // both kinds of change.
                    if (leave == Leave::Spara && !deleted) {
                        EXPECT_EQ(e.Text8.text(), std::to_string(list)) << "the list as stored now";
                        EXPECT_EQ(e.Text2.text(), stored(list, "Adr"));
                        EXPECT_EQ(e.Text15.text(), stored(list, "ref"));
                    }
                    continue;
                }
                // Kept: the editor stays on the list with the typing,
                // unwritten; the same leave again asks again, and "Nej"
                // then drops it and the leave goes on.
                EXPECT_EQ(holding(kTyped), 0);
                // Holds for "Tillbaka" and the close box too: "Avbryt" cancels the leave along
                // with the question.
                EXPECT_TRUE(app.isLoaded<Form105>()) << "the editor stays open";
                if (!app.isLoaded<Form105>())
                    continue;
                EXPECT_TRUE(e.visible());
                EXPECT_EQ(e.Text8.text(), std::to_string(list));
                EXPECT_EQ(e.Text2.text(), kTyped) << "the typing stays";
                // Without this the first question would still be counted and the repeated leave
                // would seem to ask twice.
                dialogs->messages.clear();
                dialogs->messageAnswers = {forms::mb::No};
                leaveBy(e, leave);
                EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
                if (dialogs->messages.empty())
                    continue;
                EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(deleted, true));
                EXPECT_EQ(noticeShown(), "");
                EXPECT_EQ(holding(kTyped), 0);
                // With "Nej" the leave is no longer held back, so the closing ways now do close
                // the editor.
                EXPECT_EQ(app.isLoaded<Form105>(), !closes);
                // Checked a second time because the repeated leave had another chance to write
                // over the change.
                expectOthersChangeStands();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TimeListWhateverCameBefore,
                         ::testing::Values(Before::SavedHere, Before::AnsweredYes, Before::AnsweredNo,
                                           Before::AnsweredCancel),
                         [](const ::testing::TestParamInfo<Before>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the texts of nameOf, which contain spaces, cannot be used
                             // here.
                             switch (info.param) {
                             case Before::SavedHere: return "SavedHereBefore";
                             case Before::AnsweredYes: return "AnEarlierChangeAnsweredJa";
                             case Before::AnsweredNo: return "AnEarlierChangeAnsweredNej";
                             case Before::AnsweredCancel: return "AnEarlierChangeAnsweredAvbryt";
                             }
                             return "";
                         });

} // namespace
} // namespace zk::test
