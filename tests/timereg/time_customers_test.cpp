// The time customer register Form108 as the user works it: opening,
// searching, the first free number, the field rules, the list of time-list
// numbers, closing, and its printouts; and its small dialogs.
#include "timereg_fixture.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/printing/display_list.h"
#include "settings/settings_window.h"

#include <algorithm>
#include "timereg/register_transfers.h"
#include "timereg/time_customer_dialogs.h"
#include "timereg/time_customers.h"

using namespace zk;
using timereg::Form108;

namespace {

// Works the register through a simulated user over four seeded customers and checks the windows,
// the stored rows and the printed pages. A test opens it with openRegister, which sets the number
// setting and clicks through the main window, then acts by clicks and typing or inside
// app.dispatch. Results are read from the controls, from the Kunde table with storedOf, from
// dialogs->messages and from sink->documents. The register writes when it moves or closes, so
// stored values are read after that step, and a printer answer is queued before the print button
// is clicked.
class TimeCustomers : public test::TimeRegTest {
protected:
    TimeCustomers()
    {
        // Seeded out of name order, so that a register opening on Andersson proves the sorting; by
        // name they run Andersson, Berg, Cedergren, O'Hara. The numbers 12 and 120 share their
        // beginning, and O'Hara brings an apostrophe into the criteria.
        setTimeCustomers({{{"Navn", "Cedergren"}, {"a0", "10001"}, {"a1", "10003"}},
                          {{"Navn", "Andersson"}},
                          {{"Navn", "O'Hara"}, {"Felt1", "12"}},
                          {{"Navn", "Berg"}, {"Felt1", "120"}}});
    }
    Form108& openRegister(const char* knr = "Nei")
    {
        // The setting is in place before the window opens, since the opening decides by it whether
        // the numbers show.
        app.form<timereg::Form106>().Text17.setText(knr);
        auto& main = openMainWindow();
        user.click(main.Command13);
        return app.form<Form108>();
    }
    std::string storedOf(const std::string& name, const std::string& field)
    {
        return fieldOf(*timeCustomerDb(), "Kunde", name, field);
    }
};

} // namespace

TEST_F(TimeCustomers, OpensOnTheFirstCustomerByNameAndShowsCustomerNumbersByTheSetting)
{
    struct Case {
        const char* knr;
        bool numbers;
    };
    // The setting is not simply compared without regard to case: "j" and "ja" turn the numbers on,
    // but "jA" leaves them off, as does an empty setting.
    const Case cases[] = {{"Nei", false}, {"", false}, {"jA", false}, {"JA", true},
                          {"ja", true},   {"j", true},  {"Ja", true},  {"J", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knr);
        auto& w = openRegister(c.knr);
        EXPECT_EQ(w.caption(), "Tids Registrering - Kundregister");
        EXPECT_EQ(w.Text1.text(), "Andersson");
        EXPECT_EQ(w.Text11.visible(), c.numbers);
        EXPECT_EQ(w.Command10.visible(), c.numbers);
        // Return goes from the name to the number box, or straight on to Text2 when that box is
        // hidden, so the focus never lands on an invisible control.
        user.focus(w.Text1);
        user.press(forms::key::Return);
        EXPECT_EQ(app.focused(), c.numbers ? static_cast<forms::Control*>(&w.Text11) : &w.Text2);
        user.click(w.Command4);
        EXPECT_TRUE(w.Text16.visible());
        EXPECT_EQ(w.Text12.visible(), c.numbers);
        // Both windows go before the next row, so that the register opens anew under the next
        // setting.
        app.dispatch([&] { app.unload<Form108>(); });
        app.dispatch([&] { app.unload<timereg::Form109>(); });
    }
}

TEST_F(TimeCustomers, TheSearchesFindByNameAndByTheWholeNumber)
{
    auto& w = openRegister("Ja");
    user.click(w.Command4);
    EXPECT_EQ(app.focused(), &w.Text16);
    // The rows run on one open register, each starting from the customer the row before it found.
    // "Ö" therefore begins on O'Hara and expects O'Hara, so it does not tell a find from a stay;
    // the empty text goes back to the first name.
    const std::pair<const char*, const char*> byName[] = {
        {"b", "Berg"}, {"O'", "O'Hara"}, {"Ö", "O'Hara"}, {"", "Andersson"}};
    for (const auto& [typed, found] : byName) {
        SCOPED_TRACE(typed);
        app.dispatch([&] { w.Text16.setText(typed); });
        EXPECT_EQ(w.Text1.text(), found);
    }
    // Berg, with 120, comes before O'Hara by name, so a match on the beginning of the number would
    // stop at Berg. The next keys add to the box: "12" becomes "120", which is Berg, and then
    // "1209", which nobody has.
    user.type(w.Text12, "12");
    EXPECT_EQ(w.Text1.text(), "O'Hara");
    user.type(w.Text12, "0");
    EXPECT_EQ(w.Text1.text(), "Berg");
    user.type(w.Text12, "9");
    EXPECT_EQ(w.Text1.text(), "Berg") << "a number no customer has keeps the shown one";
    user.click(w.Command8);
    EXPECT_FALSE(w.Text16.visible());
    // Empty because the last name searched was the empty text, not because hiding the boxes
    // cleared it.
    EXPECT_EQ(w.Text16.text(), "") << "the boxes keep their text";
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(TimeCustomers, FirstFreeNumberCountsUpFromTheFirstNumberedCustomerInNameOrder)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> customers;   // name, number
        const char* expected;
        const char* why;
    };
    // Numbers are matched as text. In the last row the count starts at B's 5, which is taken, and
    // stops at 6, because C holds "006" and not "6".
    const Case cases[] = {
        {{{"A", ""}, {"B", ""}, {"C", ""}}, "1", "no customer has a number"},
        {{{"A", ""}, {"B", "5"}, {"C", "6"}, {"D", "8"}}, "7", "the first gap above 5"},
        {{{"A", ""}, {"B", "8"}, {"C", "5"}, {"D", "6"}}, "9", "1 to 4 and 7 are free, but the start is 8"},
        {{{"A", ""}, {"B", "5"}, {"C", "006"}}, "6", "only exactly 6 blocks 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<test::Fields> rows;
        for (const auto& [name, number] : c.customers)
            rows.push_back({{"Navn", name}, {"Felt1", number}});
        setTimeCustomers(rows);
        auto& w = openRegister("Ja");
        user.click(w.Command10);
        // A sorts first and has no number in each row, so it is the customer shown and the one
        // that gets the number.
        EXPECT_EQ(w.Text1.text(), "A");
        EXPECT_EQ(w.Text11.text(), c.expected);
        // Closing is what writes the number, so the stored value is checked only after this.
        app.dispatch([&] { app.unload<Form108>(); });
        EXPECT_EQ(storedOf("A", "Felt1"), c.expected);
        app.dispatch([&] { app.unload<timereg::Form109>(); });
    }
    // The rows of the last case are still stored, with A now carrying 6. Counting again would pass
    // 5 and 6 and give 7, so an unchanged 6 shows that the click left the number alone.
    auto& w = openRegister("Ja");
    user.click(w.Command10);
    EXPECT_EQ(w.Text11.text(), "6") << "a customer that has a number keeps it";
}

TEST_F(TimeCustomers, TheNumberListShowsTwelvePlacesFromTheScrollValue)
{
    auto& w = openRegister();
    struct Case {
        int value;
        int first;
    };
    // With 100 places and 12 shown, the last possible start is 88. Higher scroll values stop
    // there: 95 still shows places 88 to 99, not a shorter list.
    const Case cases[] = {{0, 0}, {40, 40}, {88, 88}, {89, 88}, {95, 88}, {99, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        user.scroll(w.VScroll1, c.value);
        for (int i = 0; i < 100; ++i) {
            const bool shownHere = i >= c.first && i < c.first + 12;
            ASSERT_EQ(w.a[i].visible(), shownHere) << i;
            if (shownHere) {
                // Places are laid out by their distance from the first one shown, not by their
                // index: at value 40, place 41 is the second row, at 2280 + 210 = 2490.
                EXPECT_EQ(w.a[i].top(), 2280 + 210 * (i - c.first));
            }
        }
    }
}

TEST_F(TimeCustomers, AFieldLongerThanItsLimitIsToldAndTheNoticeSelectsTheExcess)
{
    auto& w = openRegister();
    const std::string name(51, 'k');
    w.Text1.setText(name);
    // Setting the text alone does not bring the notice; the length is checked when the box is
    // left.
    leave(w.Text1);
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.Label7.caption(), "Fältet Namn kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 51 tecken.");
    EXPECT_EQ(notice.Label3.caption(), "108-1");
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &w.Text1);
    // Selection starts count from 0, so 50 is the 51st character, the first one too many.
    EXPECT_EQ(w.Text1.selStart(), 50);

    // The test has not shortened the name, yet the notice now speaks of Email: the check is of the
    // box being left, not of the whole card. The second part of "108-9" follows the number of the
    // box, as "108-1" did.
    w.Text9.setText(std::string(31, 'e'));
    leave(w.Text9);
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label7.caption(), "Fältet Email kan ha 30 tecken inkl. mellanslag.");
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), "108-9");
}

TEST_F(TimeCustomers, ThePostCodeBookCompletesTheTownOrSaysItHasNone)
{
    // The code comes from the book itself, so the test does not depend on a particular town being
    // in it; ordering by rowid makes the choice repeatable. An empty book must end the test here,
    // since book[0] is read next.
    const auto book = data::openWindowsPath("C:\\Tavrino\\POSTNR7.MDB")
                          ->query("SELECT Postnr, Sted FROM Postnrba ORDER BY rowid LIMIT 1");
    ASSERT_FALSE(book.empty());
    const std::string code = data::displayText(book[0][0]);
    auto& w = openRegister();
    w.Text4.setText(code);
    leave(w.Text4);
    EXPECT_EQ(w.Text5.text(), data::displayText(book[0][1]));

    // A new customer clears the town found above, so the empty Text5 below cannot be mixed up with
    // it.
    user.click(w.Command1);
    w.Text4.setText("000 00");
    leave(w.Text4);
    ASSERT_TRUE(shown<messages::FormMsgF60>());
    EXPECT_EQ(app.form<messages::FormMsgF60>().Label7.caption(), "Detta postnummer finns inte.");
    EXPECT_EQ(w.Text5.text(), "");
}

TEST_F(TimeCustomers, ANewCustomerIsWrittenWhenTheRegisterMovesOrCloses)
{
    auto& w = openRegister();
    user.click(w.Command1);
    EXPECT_EQ(w.Text1.text(), "");
    EXPECT_EQ(app.focused(), &w.Text1);
    user.type(w.Text1, "Ek & Son");
    w.Text2.setText("Ågatan 2");
    user.click(w.Command9);
    EXPECT_FALSE(app.isLoaded<Form108>());
    EXPECT_EQ(storedOf("Ek & Son", "Adr1"), "Ågatan 2");
    EXPECT_EQ(storedOf("Ek & Son", "Tlf"), "");
}

TEST_F(TimeCustomers, TillbakaRefusesAnEmptyNameAndKeepsARefusedWriteOpen)
{
    auto& w = openRegister();
    w.Text1.setText("");
    user.click(w.Command9);
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Namnet kan inte vara blankt");
    EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(),
              "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta.");
    EXPECT_TRUE(w.visible());
    user.click(app.form<messages::FormMsgF55>().Command2);

    // Differs from the stored "Berg" only in case and is still refused, so names must be unique
    // without regard to case.
    w.Text1.setText("berg");    // another customer's name
    w.Text15.setText("Eva");
    user.click(w.Command9);
    EXPECT_TRUE(w.visible()) << "a refused write keeps the register open";
    EXPECT_EQ(w.Text1.text(), "berg");
    EXPECT_EQ(w.Text15.text(), "Eva");
    // Looked up under the old name, because the refused write must leave the whole row alone, the
    // contact typed with the name included.
    EXPECT_EQ(storedOf("Andersson", "Kontakt"), "");

    // Only a truly empty name is refused. One blank passes, and the write then carries "Eva",
    // still in its box from the refused try, so Andersson's row is now stored under " ".
    w.Text1.setText(" ");
    user.click(w.Command9);
    EXPECT_FALSE(app.isLoaded<Form108>()) << "a name of one blank closes";
    EXPECT_EQ(storedOf(" ", "Kontakt"), "Eva");
}

// A write the browse bar's move cannot make: a text too long for its field
// shows the register's notice and then the data control's message; a name
// another customer carries is told by the data control's message alone.
TEST_F(TimeCustomers, ADataErrorOfTheBrowseBarShowsItsNoticeAndTheMessage)
{
    struct Case {
        forms::TextBox Form108::*box;
        std::string text;
        bool notice;
        const char* message;
    };
    const Case cases[] = {{&Form108::Text2, std::string(31, 'x'), true, "Texten är för lång för fältet."},
                          {&Form108::Text1, "Berg", false, "Värdet finns redan och kan inte sparas en gång till."}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        dialogs->messages.clear();
        auto& w = openRegister();
        (w.*k.box).setText(k.text);
        app.dispatch([&] { w.Data1.browse(data::DataControl::Arrow::Next); });
        EXPECT_EQ(shown<messages::FormMsgF108>(), k.notice);
        ASSERT_EQ(dialogs->messages.size(), 1u) << "the data control's own message";
        EXPECT_EQ(dialogs->messages[0].prompt, k.message);
        EXPECT_EQ((w.*k.box).text(), k.text);
        // The failed write also stops the move: the register still stands on Andersson and not on
        // Berg, the next by name.
        EXPECT_EQ(w.Text1.text(), k.box == &Form108::Text1 ? k.text : "Andersson");
        // The box gets its stored value back before the register is unloaded, because closing
        // writes what is typed and would run into the same refusal again.
        app.dispatch([&] {
            (w.*k.box).setText(k.box == &Form108::Text1 ? "Andersson" : "");
            app.unload<messages::FormMsgF108>();
            app.unloadForm(w);
        });
    }
}

// With the stand-in opening of the time-list editor no list opens: an
// empty place does nothing, and a number leaves the register open once the
// shown customer is written.
TEST_F(TimeCustomers, ADoubleClickOnAnEmptyPlaceDoesNothing)
{
    auto& w = openRegister();
    app.dispatch([&] { w.Data1.browse(data::DataControl::Arrow::Next); });   // to Berg
    user.dblClick(w.a[0]);
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(TimeCustomers, TheCardPrintsTheShownCustomerAsTypedWithItsListNumbers)
{
    // Leaves numbers in a0, a1 and a5 with gaps between, done before the opening so that the
    // register reads the changed row. The card has to pass over the empty places and still reach
    // a5.
    timeCustomerDb()->execute("UPDATE Kunde SET a2 = NULL, a5 = 10009 WHERE Navn = 'Cedergren'");
    auto& w = openRegister();
    app.dispatch([&] { w.Data1.findFirst(data::Criteria("Navn", "=", std::string("Cedergren"))); });
    w.Text11.setText("77");
    dialogs->printerAnswers.push_back({"PDF", "", 3});
    user.click(w.Command5);
    ASSERT_EQ(sink->documents.size(), 3u) << "one document per copy";
    const printing::Page& page = sink->documents[0].pages.at(0);
    std::vector<std::string> texts;
    for (const printing::TextRun* run : page.texts())
        texts.push_back(run->text);
    auto after = [&](const std::string& caption) {
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == caption)
                return texts[i + 1];
        return std::string("<none>");
    };
    EXPECT_EQ(texts.front(), "Kund Utskrift");
    EXPECT_EQ(after("Namn:"), "Cedergren");
    EXPECT_EQ(after("Kundnr:"), "77") << "as typed, not yet saved";
    EXPECT_EQ(after("Tidlistor:"), "10001");
    // The last text on the page, so the empty places after a5 print nothing.
    EXPECT_EQ(texts.back(), "10009");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "10003"), 1);
}

TEST_F(TimeCustomers, TheListPrintsEveryCustomerAndLeavesTheLastCurrent)
{
    auto& w = openRegister();
    dialogs->printerAnswers.push_back({"PDF", "", 1});
    user.click(w.Command7);
    ASSERT_EQ(sink->documents.size(), 1u);
    std::vector<std::string> names;
    for (const printing::Page& page : sink->documents[0].pages)
        for (const printing::TextRun* run : page.texts())
            if (run->text == "Andersson" || run->text == "Berg" || run->text == "Cedergren" || run->text == "O'Hara")
                names.push_back(run->text);
    // Compares order and number at once: a customer printed twice, left out or out of name order
    // fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"Andersson", "Berg", "Cedergren", "O'Hara"}));
    EXPECT_EQ(w.Text1.text(), "O'Hara");
    // After the printing the last customer is open for editing again, so typing goes on into that
    // record.
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);

    // The fourth value makes the printer dialog answer with a cancel; the document count below
    // therefore stays at the 1 of the first printout.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.Command7);
    EXPECT_EQ(sink->documents.size(), 1u);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF54>()) << "a cancel says nothing";
}

// The register of a new installation has no customers: its list prints
// with its title and headings, and no failure is told.
TEST_F(TimeCustomers, AnEmptyRegisterPrintsItsListWithoutRows)
{
    setTimeCustomers({});
    auto& w = openRegister();
    dialogs->printerAnswers.push_back({"PDF", "", 1});
    user.click(w.Command7);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF54>());
    ASSERT_EQ(sink->documents.size(), 1u);
    std::vector<std::string> texts;
    // at(0) needs a first page, so the list must produce one even with no customer to put on it.
    for (const printing::TextRun* run : sink->documents[0].pages.at(0).texts())
        texts.push_back(run->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Kund Översikt"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Namn"), texts.end());
}

// ---------------------------------------------------------------- the dialogs

TEST_F(TimeCustomers, TaBortLeadsToTheCustomerOrToTheListNumber)
{
    auto& w = openRegister();
    user.click(w.Command2);
    ASSERT_TRUE(shown<timereg::Form103>());
    // Form103 only asks what to remove: Command1 leads on to the customer's own dialog, Form104,
    // and Command3 to the one for a list number, Form117. Nothing is deleted before the second
    // dialog is answered.
    user.click(app.form<timereg::Form103>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form103>());
    ASSERT_TRUE(shown<timereg::Form104>());
    user.click(app.form<timereg::Form104>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form104>());
    EXPECT_EQ(storedOf("Andersson", "Navn"), "<none>");
    EXPECT_EQ(w.Text1.text(), "Berg") << "the next customer is shown";
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr").size(), 1u) << "the lists stay";

    user.click(w.Command2);
    user.click(app.form<timereg::Form103>().Command3);
    EXPECT_TRUE(shown<timereg::Form117>());
}

// The register has no minimum: its last customer goes too, and the register
// then stands on a new customer, so that what is typed next is not lost.
TEST_F(TimeCustomers, DeletingTheLastCustomerEmptiesTheRegister)
{
    setTimeCustomers({{{"Navn", "Enda"}}});
    auto& w = openRegister();
    app.dispatch([&] { app.show<timereg::Form104>(); });
    user.click(app.form<timereg::Form104>().Command1);
    EXPECT_TRUE(column(*timeCustomerDb(), "Kunde", "Navn").empty());
    EXPECT_FALSE(app.isLoaded<timereg::Form104>());
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(w.Text1.text(), "");
}

TEST_F(TimeCustomers, TheDialogsOfAClosedRegisterDoNothingAndClose)
{
    auto& w = openRegister();
    app.dispatch([&] { app.show<timereg::Form104>(); });
    app.dispatch([&] { app.show<timereg::Form117>(); });
    // The register is closed under the two open dialogs, so their buttons have no shown customer
    // to act on.
    app.dispatch([&] { w.unload(); });
    app.form<timereg::Form117>().Text1.setText("10001");
    user.click(app.form<timereg::Form117>().Command1);
    user.click(app.form<timereg::Form104>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form104>());
    EXPECT_FALSE(app.isLoaded<timereg::Form117>());
    EXPECT_FALSE(app.isLoaded<Form108>()) << "never loaded hidden to act on its first customer";
    // Deleting any customer would leave 3, and removing the typed 10001 would empty Cedergren's
    // a0.
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn").size(), 4u);
    EXPECT_EQ(storedOf("Cedergren", "a0"), "10001");
}

// One pass closes one gap; every place holding exactly the text empties.
TEST_F(TimeCustomers, RemovingANumberClosesOneGapInOnePass)
{
    struct Case {
        std::vector<const char*> before;
        const char* typed;
        std::vector<const char*> after;
    };
    // A number moves up by one place in a pass. In the second row both 10002 empty, 10003 moves
    // from place 2 to 1 and 10004 from 4 to 3, which leaves place 2 empty. In the third, a gap of
    // two shrinks to one. The last two rows show that blanks around the typed text are not
    // trimmed, so nothing matches.
    const Case cases[] = {
        {{"10001", "10002", "10003"}, "10002", {"10001", "10003", ""}},
        {{"10001", "10002", "10003", "10002", "10004"}, "10002", {"10001", "10003", "", "10004", ""}},
        {{"10001", "", "", "10004"}, "", {"10001", "", "10004", ""}},
        {{"10001", "10002"}, " 10002", {"10001", "10002"}},
        {{"10001", "10002"}, "10002 ", {"10001", "10002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empty places are left out of the row, so they are stored as unset fields and not as
        // empty texts.
        test::Fields customer{{"Navn", "Kund"}};
        for (std::size_t i = 0; i < c.before.size(); ++i)
            if (*c.before[i])
                customer["a" + std::to_string(i)] = c.before[i];
        setTimeCustomers({customer});
        auto& w = openRegister();
        app.dispatch([&] { app.show<timereg::Form117>(); });
        app.form<timereg::Form117>().Text1.setText(c.typed);
        user.click(app.form<timereg::Form117>().Command1);
        EXPECT_FALSE(app.isLoaded<timereg::Form117>());
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(w.a[static_cast<int>(i)].caption(), c.after[i]) << i;
        // The captions above show the change on the form; closing writes it, and the same places
        // are then compared in the table.
        app.dispatch([&] { w.unload(); });
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(storedOf("Kund", "a" + std::to_string(i)), c.after[i]) << "stored " << i;
        app.dispatch([&] { app.unload<timereg::Form109>(); });
    }
}

TEST_F(TimeCustomers, GaTillTidlistaTakesOnlyAWholeNumber)
{
    auto& w = openRegister();
    user.click(w.Command3);
    ASSERT_TRUE(shown<timereg::Form116>());
    auto& go = app.form<timereg::Form116>();
    EXPECT_EQ(app.focused(), &go.Text1);
    // The "\r" is the Return key. The text is judged whole, so "10005x" is not taken as 10005, and
    // the dialog stays open without a message.
    user.type(go.Text1, "10005x\r");
    EXPECT_TRUE(go.visible());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(w.visible()) << "the register stays open behind";
    user.click(go.Command2);
    EXPECT_FALSE(app.isLoaded<timereg::Form116>());
}

TEST_F(TimeCustomers, TavrinoOpensTheTransfersIntoThisRegister)
{
    auto& w = openRegister();
    user.click(w.Command6);
    EXPECT_TRUE(shown<timereg::Form115>());
    EXPECT_TRUE(w.visible());
}

TEST_F(TimeCustomers, TheHelpFollowsTheCompanySwitch)
{
    auto& w = openRegister();
    // Here "ja" counts as off and only "Ja" is shown to switch on, unlike the number setting,
    // where both do. The switch is read at each mouse move, so changing it works on a register
    // already open.
    app.form<settings::Form6>().Text34.setText("ja");
    user.mouseMove(w.Command6);
    EXPECT_FALSE(w.Text41.visible());
    app.form<settings::Form6>().Text34.setText("Ja");
    user.mouseMove(w.Command6);
    ASSERT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.top(), 5305);
    EXPECT_EQ(w.Text41.left(), 4640);
    // Moving onto the form's own surface hides the help again.
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible());
}

// The register is delivered empty: it then stands on a new customer, so that
// what the user types is a customer and not lost; closed untouched it adds
// none.
TEST_F(TimeCustomers, AnEmptyRegisterTakesWhatIsTypedAsANewCustomer)
{
    setTimeCustomers({});
    auto& w = openRegister();
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
    // The new customer the register stands on is dropped if untouched; otherwise each opening and
    // closing would leave a blank row.
    app.dispatch([&] { app.unloadByName("Form108", true); });   // the close box
    EXPECT_TRUE(column(*timeCustomerDb(), "Kunde", "Navn").empty()) << "nothing typed, nothing added";
    EXPECT_TRUE(dialogs->messages.empty());

    auto& again = openRegister();
    user.type(again.Text1, "Ny Kund");
    user.click(again.Command9);
    EXPECT_FALSE(app.isLoaded<Form108>());
    // The whole column is compared, so a blank row stored beside the typed customer would fail
    // too.
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn"), std::vector<std::string>{"Ny Kund"});
}
