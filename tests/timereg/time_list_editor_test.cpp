// The time-list editor: the opening steps, the computation worked out by
// hand, the lines filled before a write, the save with the customer's
// registration, new lists and copies with their numbers, the search, the
// line cells, the deletion pass and the header's rules.
#include "timereg_fixture.h"

#include <cstring>

#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"
#include "support/storage_faults.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"

using namespace zk;
using timereg::Form105;
using timereg::WhichList;

namespace {

class TimeListEditor : public test::TimeRegTest {
protected:
    TimeListEditor() { rt::setClock(rt::dateSerial(2026, 12, 18) + 10.5 / 24); }
    ~TimeListEditor() override { rt::resetClock(); }

    Form105& open(WhichList which = WhichList::last())
    {
        bool found = false;
        app.dispatch([&] { found = timereg::visTidlista(app, which); });
        EXPECT_TRUE(found);
        return app.form<Form105>();
    }
    std::string stored(std::int64_t list, const std::string& field)
    {
        auto rows = timeDb()->query("SELECT " + data::sqlIdentifier(field) + " FROM timer WHERE Listenr = ?",
                                    {data::Value(list)});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    std::string customerField(const std::string& name, const std::string& field)
    {
        return fieldOf(*timeCustomerDb(), "Kunde", name, field);
    }
};

} // namespace

// Lists worked out by hand; decimal comma. Each row is one list of up to
// two lines (from, to, type) with its prices and outstanding amount.
TEST_F(TimeListEditor, TheComputationGivesTheHoursAndAmountsWorkedOutByHand)
{
    struct Line {
        const char *from, *to, *type;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
        const char *price1, *price2, *before;
        // a(0), decimal hours type 1 / type 2 / total, whole hours and minutes in total,
        // amount of type 1, total amount, outstanding after
        const char *hours0, *dec1, *dec2, *decTotal, *whole, *minutes, *amount1, *total, *after;
    };
    const Case cases[] = {
        {"a working day", {{"08:00", "16:30", "1"}}, "400", "", "10000",
         "08:30", "8,50", ",00", "8,50", "8", "30", "3400", "3400", "6600"},
        {"past midnight", {{"22:00", "02:00", "1"}}, "100", "", "",
         "04:00", "4,00", ",00", "4,00", "4", "0", "400", "400", "-400"},
        {"45 minutes of type 2", {{"10:00", "10:45", "2"}}, "", "", "",
         "00:45", ",00", ",75", ",75", "0", "45", "0", "0", "0"},
        {"20 minutes at 100", {{"10:00", "10:20", "1"}}, "100", "", "100",
         "00:20", ",33", ",00", ",33", "0", "20", "33", "33", "67"},
        {"over 24 hours", {{"00:00", "12:30", "1"}, {"00:00", "12:30", "1"}}, "10", "", "",
         "12:30", "25,00", ",00", "25,00", "25", "0", "250", "250", "-250"},
        {"a price below one", {{"08:00", "12:00", "1"}}, "0,75", "", "",
         "04:00", "4,00", ",00", "4,00", "4", "0", "3", "3", "-3"},
        {"a type in no sum", {{"08:00", "09:00", "4"}}, "100", "", "",
         "01:00", ",00", ",00", ",00", "0", "0", "0", "0", "0"},
        {"equal times", {{"10:00", "10:00", "1"}}, "100", "", "5",
         "00:00", ",00", ",00", ",00", "0", "0", "0", "0", "5"},
        {"a total with a half", {{"08:00", "10:30", "1"}}, "1", "", "10",
         "02:30", "2,50", ",00", "2,50", "2", "30", "3", "3", "7"},
    };
    std::vector<test::Fields> lists;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        test::Fields list{{"Listenr", std::to_string(100 + i)}, {"Navn", cases[i].name},
                          {"Timeprko", cases[i].price1}, {"Timeprku", cases[i].price2}, {"Gjest", cases[i].before}};
        for (std::size_t j = 0; j < cases[i].lines.size(); ++j) {
            const std::string n = std::to_string(j);
            list["i" + n] = "Arbete";
            list["d" + n] = cases[i].lines[j].from;
            list["b" + n] = cases[i].lines[j].to;
            list["a" + n] = cases[i].lines[j].type;
        }
        lists.push_back(list);
    }
    setLists(lists);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.name);
        Form105& w = open(WhichList::number(static_cast<std::int32_t>(100 + i)));
        EXPECT_EQ(w.a[0].text(), k.hours0);
        EXPECT_EQ(w.Label38.caption(), k.dec1);
        EXPECT_EQ(w.Label41.caption(), k.dec2);
        EXPECT_EQ(w.Label45.caption(), k.decTotal);
        EXPECT_EQ(w.Text21.text(), k.whole);
        EXPECT_EQ(w.Text30.text(), k.minutes);
        EXPECT_EQ(w.Text24.text(), k.amount1);
        EXPECT_EQ(w.Text27.text(), k.total);
        EXPECT_EQ(w.Text18.text(), k.after);
        EXPECT_EQ(w.c[2].text(), "") << "no activity: no date";
    }
}

TEST_F(TimeListEditor, LinesWithoutAnActivityShowNoDateOrTypeButAreStoredWithThem)
{
    setLists({{{"Listenr", "7"}, {"Navn", "Berg"}, {"i0", "Målning"}, {"c0", "2026-12-01"}, {"a0", "2"},
               {"d0", "08:00"}, {"b0", "09:00"}, {"d1", "08:00"}, {"b1", "10:00"}, {"c1", "2026-12-02"},
               {"a1", "1"}}});
    Form105& w = open();
    EXPECT_EQ(w.c[1].text(), "");
    EXPECT_EQ(w.e[1].text(), "");
    EXPECT_EQ(w.a[1].text(), "02:00") << "its hours show, and count nowhere";
    EXPECT_EQ(w.Label45.caption(), "1,00");
    user.click(w.Command15);
    EXPECT_EQ(stored(7, "c0"), "2026-12-01");
    EXPECT_EQ(stored(7, "a0"), "2");
    for (const char* line : {"1", "5", "17"}) {
        EXPECT_EQ(stored(7, std::string("c") + line), "2026-12-18") << line;
        EXPECT_EQ(stored(7, std::string("a") + line), "1") << line;
    }
    EXPECT_EQ(w.c[5].text(), "") << "the display blanks them again";
}

TEST_F(TimeListEditor, OpeningByANumberNoListCarriesSaysSoAndStaysOnTheList)
{
    setLists({{{"Listenr", "5"}, {"Navn", "Berg"}}, {{"Listenr", "6"}, {"Navn", "O'Brien"}}});
    Form105& w = open();
    ASSERT_EQ(w.Text8.text(), "6");
    struct Case {
        WhichList which;
        bool found;
        const char* shows;
    };
    const Case cases[] = {{WhichList::number(99), false, "6"},
                          {WhichList::customersNumber(5, "O'Brien"), false, "6"},
                          {WhichList::customersNumber(6, "o'brien"), true, "6"},
                          {WhichList::number(5), true, "5"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.which.listNumber);
        bool found = !k.found;
        app.dispatch([&] { found = timereg::visTidlista(app, k.which); });
        EXPECT_EQ(found, k.found);
        EXPECT_EQ(w.Text8.text(), k.shows);
        EXPECT_EQ(shown<messages::FormMsgF55>(), !k.found);
        if (!k.found) {
            EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(), "Det finns ingen tidlista med detta nummer.");
            user.click(app.form<messages::FormMsgF55>().Command2);
        }
        EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
        EXPECT_EQ(w.c[0].text() + w.e[0].text() + w.c[17].text(), "") << "lines without an activity stay blank";
    }
    // The same from the editor's own search.
    user.click(w.Command16);
    user.type(w.Text10, "99\r");
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(w.Text8.text(), "5");
    EXPECT_EQ(w.c[0].text() + w.e[0].text() + w.c[17].text(), "");
}

TEST_F(TimeListEditor, SavingRegistersTheCustomerWithTheListNumberOnce)
{
    setLists({{{"Listenr", "57"}}});
    Form105& w = open();
    user.type(w.Text1, "Berg & Son");
    user.type(w.Text2, "Storgatan 1");
    user.type(w.Text4, "111 22");
    user.type(w.Text15, "Eva");
    user.click(w.Command15);
    user.click(w.Command15);
    EXPECT_EQ(stored(57, "Navn"), "Berg & Son");
    EXPECT_EQ(customerField("Berg & Son", "Adr1"), "Storgatan 1");
    EXPECT_EQ(customerField("Berg & Son", "Kontakt"), "Eva");
    EXPECT_EQ(customerField("Berg & Son", "Tlf"), " ");
    EXPECT_EQ(customerField("Berg & Son", "a0"), "57");
    EXPECT_EQ(customerField("Berg & Son", "a1"), "") << "the number stands once";
    EXPECT_FALSE(shown<timereg::Form108>()) << "the register stays hidden";
}

// A customer's name pasted into the list goes in as typed: one line, its
// apostrophe dropped and told once, and the list and its customer are
// stored with it.
TEST_F(TimeListEditor, APastedNameGoesInAsTyped)
{
    setLists({{{"Listenr", "57"}}});
    Form105& w = open();
    user.paste(w.Text1, "Kalle's Bil AB\r\nAvd. två");
    EXPECT_EQ(w.Text1.text(), "Kalles Bil AB Avd. två");
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    user.click(app.form<messages::FormMsgF55>().Command2);
    user.click(w.Command15);
    EXPECT_EQ(stored(57, "Navn"), "Kalles Bil AB Avd. två");
    EXPECT_EQ(customerField("Kalles Bil AB Avd. två", "a0"), "57");
}

// A number already in the list, even after an empty place, is not written
// again; a full list keeps the save and says so.
TEST_F(TimeListEditor, TheRegistrationLooksAtEveryPlaceBeforeItWrites)
{
    setLists({{{"Listenr", "12"}, {"Navn", "Dahl"}}, {{"Listenr", "13"}, {"Navn", "Full"}}});
    test::Fields dahl{{"Navn", "Dahl"}, {"a0", "3"}, {"a2", "12"}};
    test::Fields full{{"Navn", "Full"}};
    for (int i = 0; i < 100; ++i)
        full["a" + std::to_string(i)] = std::to_string(1000 + i);
    setTimeCustomers({dahl, full});
    Form105& w = open(WhichList::number(12));
    user.click(w.Command15);
    EXPECT_EQ(customerField("Dahl", "a1"), "");
    app.dispatch([&] { timereg::visTidlista(app, WhichList::number(13)); });
    user.type(w.Text2, "Ny väg 2");
    user.click(w.Command15);
    EXPECT_EQ(stored(13, "Adr"), "Ny väg 2") << "the list is saved";
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Kundens lista över tidlistor är full");
}

// The customer's file fails after the list was saved (each way it fails):
// one notice says that the list is saved, that the customer could not be
// registered and why, and that "Spara" registers it once the cause is
// mended; "Spara" then does.
TEST_F(TimeListEditor, ACustomerFileFailingAfterTheSaveIsToldAndSparaRegistersOnceMended)
{
    setLists({{{"Listenr", "57"}, {"Navn", "Berg"}}});
    setTimeCustomers({{{"Navn", "Berg"}, {"a0", "57"}}});
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    test::ShortBusyWait shortWait;
    Form105& w = open();
    int round = 0;
    for (const test::StorageFault& fault : test::storageFaults(*disk, drive.root() / "Tavrino" / "kunde2.mdb")) {
        SCOPED_TRACE(fault.what);
        const std::string name = "Kund " + std::to_string(++round);
        user.focus(w.Text1);
        user.select(w.Text1, 0, 100);
        user.type(w.Text1, name);
        fault.fail();
        user.click(w.Command18);
        EXPECT_TRUE(app.isLoaded<Form105>()) << "Tillbaka stops at the failure";
        EXPECT_FALSE(shown<timereg::FormMsgF105>()) << "the list was saved";
        ASSERT_TRUE(shown<messages::FormMsgF54>());
        auto& notice = app.form<messages::FormMsgF54>();
        EXPECT_EQ(notice.caption(), "Kunden kunde inte registreras");
        EXPECT_EQ(notice.Label7.caption(), "Tidlistan är sparad, men kunden kunde inte registreras i kundregistret. " +
                                               fault.told);
        EXPECT_EQ(notice.Label1.caption(),
                  "Tryck Spara på denna tidlista när felet är åtgärdat, så registreras kunden.");
        fault.mend();
        EXPECT_EQ(stored(57, "Navn"), name);
        EXPECT_EQ(customerField(name, "a0"), "<none>");

        user.click(notice.Command2);
        user.click(w.Command15);
        EXPECT_FALSE(shown<messages::FormMsgF54>());
        EXPECT_EQ(customerField(name, "a0"), "57");
        EXPECT_EQ(customerField(name, "a1"), "");
    }
}

TEST_F(TimeListEditor, ABlankNameStopsTheSaveAndTillbaka)
{
    setLists({{{"Listenr", "3"}}});
    Form105& w = open();
    user.type(w.Text2, "Väg 1");
    user.click(w.Command18);
    ASSERT_TRUE(shown<messages::FormMsgF52>());
    EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Namnet på kunden verkar vara blankt");
    EXPECT_EQ(app.form<messages::FormMsgF52>().width(), 7500);
    EXPECT_TRUE(shown<Form105>());
    EXPECT_EQ(stored(3, "Adr"), "");
}

TEST_F(TimeListEditor, NyTidlistaNumbersAfterTheLastWithTheSettingsDefaults)
{
    setLists({{{"Listenr", "1204"}, {"Navn", "Berg"}}});
    Form105& w = open();
    auto& settings = app.form<timereg::Form106>();
    settings.Text7.setText("Eva");
    settings.Text15.setText("Service");
    user.click(w.Command113);
    EXPECT_EQ(w.Text8.text(), "1205");
    EXPECT_EQ(w.Text12.text(), "Eva");
    EXPECT_EQ(w.Text13.text(), "Service");
    EXPECT_EQ(w.Text14.text(), "500");
    EXPECT_EQ(w.Text22.text(), "650");
    EXPECT_EQ(w.Text23.text(), "300");
    EXPECT_EQ(w.Check2.value(), 0) << "mvainst Nei";
    EXPECT_EQ(stored(1205, "Utforer"), "Eva");
    EXPECT_EQ(stored(1205, "Fakturert"), "Nej") << "a new list stands among the uninvoiced lists";
    EXPECT_EQ(stored(1205, "Interntid"), "Nej");

    settings.Text5.setText("");
    user.type(w.Text1, "Dahl");
    user.click(w.Command113);
    EXPECT_EQ(w.Text8.text(), "1206");
    EXPECT_EQ(w.Check2.value(), 1) << "an empty mvainst shows the block";
}

TEST_F(TimeListEditor, NumbersAreUniqueAndAnEmptyTableStartsAtOne)
{
    setLists({});
    Form105& w = app.show<Form105>();
    user.click(w.Command113);
    EXPECT_EQ(w.Text8.text(), "1");
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), (std::vector<std::string>{"1"}));

    // The last list's successor taken by an older list: above the highest.
    setLists({{{"Listenr", "9"}, {"Navn", "A"}}, {{"Listenr", "40"}, {"Navn", "A"}}, {{"Listenr", "8"}, {"Navn", "B"}}});
    app.unload<Form105>();
    Form105& again = open();
    user.click(again.Command113);
    EXPECT_EQ(again.Text8.text(), "41");

    // A typed number another list carries is refused at the save.
    user.type(again.Text1, "C");
    again.Text8.setText("8");
    user.click(again.Command15);
    EXPECT_TRUE(shown<timereg::FormMsgF105>());
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), (std::vector<std::string>{"9", "40", "8", "41"}));
    EXPECT_EQ(again.Text8.text(), "8") << "what was typed stays";
}

// The register of a new installation the user emptied: the editor starts
// its first list as "Ny Tidlista" does, and what is typed into it is saved.
TEST_F(TimeListEditor, OnAnEmptyRegisterTheEditorStartsTheFirstListAndSavesWhatIsTyped)
{
    setLists({});
    app.form<timereg::Form106>().Text7.setText("Eva");
    Form105& w = open();
    EXPECT_EQ(w.Text8.text(), "1");
    EXPECT_EQ(w.Text12.text(), "Eva");
    EXPECT_TRUE(column(*timeDb(), "timer", "Listenr").empty()) << "written once something is typed";
    user.type(w.Text1, "Berg");
    user.type(w.g[0], "Målning\r");
    user.click(w.Command18);
    EXPECT_FALSE(app.isLoaded<Form105>()) << "Tillbaka saved and closed";
    EXPECT_FALSE(shown<timereg::FormMsgF105>());
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(stored(1, "Navn"), "Berg");
    EXPECT_EQ(stored(1, "i0"), "Målning");
    EXPECT_EQ(stored(1, "Utforer"), "Eva");
    EXPECT_EQ(customerField("Berg", "a0"), "1");
}

// A first list left untouched is never stored: the editor closes however
// it is left, the register stays empty, and the next opening starts it
// again. A click into a line gives it today's date, as every started line
// gets it: what the program filled in itself is no typing. Once something
// is typed (a date over the one given too), it is a list like any other: a
// blank name stops "Tillbaka", and the close box keeps what was typed.
TEST_F(TimeListEditor, AnUntouchedFirstListLeavesTheRegisterEmpty)
{
    enum class Leave { Tillbaka, GaTillKund, CloseBox, OpenedAgain, Searched };
    using Cell = forms::TextBox& (*)(Form105&);
    const Cell date = [](Form105& w) -> forms::TextBox& { return w.c[0]; };
    const Cell activity = [](Form105& w) -> forms::TextBox& { return w.g[0]; };
    const Cell line5 = [](Form105& w) -> forms::TextBox& { return w.c[4]; };
    struct Case {
        const char* name;
        Leave leave;
        const char* typed;   // into line 0's activity, "" nothing
        bool closes;
        std::vector<std::string> stored;
        Cell clicked = nullptr;          // clicked into first, nullptr none
        const char* dateTyped = "";      // then typed over its date
    };
    const Case cases[] = {
        {"Tillbaka", Leave::Tillbaka, "", true, {}},
        {"Gå till Kund", Leave::GaTillKund, "", true, {}},
        {"the close box", Leave::CloseBox, "", true, {}},
        {"Tidlistor again", Leave::OpenedAgain, "", false, {}},
        {"a number searched", Leave::Searched, "", false, {}},
        {"a line, Tillbaka", Leave::Tillbaka, "Målning", false, {}},
        {"a line, the close box", Leave::CloseBox, "Målning", true, {"1"}},
        {"a date cell clicked, Tillbaka", Leave::Tillbaka, "", true, {}, date},
        {"an activity cell clicked, Tillbaka", Leave::Tillbaka, "", true, {}, activity},
        {"a date cell clicked, the close box", Leave::CloseBox, "", true, {}, date},
        {"an activity cell clicked, the close box", Leave::CloseBox, "", true, {}, activity},
        {"line 5 clicked, Gå till Kund", Leave::GaTillKund, "", true, {}, line5},
        {"a date cell clicked, Tidlistor again", Leave::OpenedAgain, "", false, {}, date},
        {"a date typed, Tillbaka", Leave::Tillbaka, "", false, {}, date, "2026-12-01"},
        {"a date typed, the close box", Leave::CloseBox, "", true, {"1"}, date, "2026-12-01"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        app.dispatch([&] { app.unload<Form105>(); });
        setLists({});
        Form105& w = open();
        ASSERT_EQ(w.Text8.text(), "1");
        if (k.clicked) {
            forms::TextBox& cell = k.clicked(w);
            user.click(cell);
            EXPECT_EQ(w.c[cell.index()].text(), "2026-12-18") << "the started line has today's date";
            if (*k.dateTyped)
                user.type(w.c[cell.index()], k.dateTyped);
        }
        if (*k.typed)
            user.type(w.g[0], k.typed);
        switch (k.leave) {
        case Leave::Tillbaka: user.click(w.Command18); break;
        case Leave::GaTillKund: user.click(w.Command5); break;
        case Leave::CloseBox: user.closeByTitleBar(w); break;
        case Leave::OpenedAgain: open(); break;
        case Leave::Searched:
            user.click(w.Command16);
            user.type(w.Text10, "5\r");
            EXPECT_TRUE(shown<messages::FormMsgF55>()) << "Hittar inte";
            user.click(app.form<messages::FormMsgF55>().Command2);
            break;
        }
        EXPECT_EQ(app.isLoaded<Form105>(), !k.closes);
        EXPECT_EQ(shown<messages::FormMsgF52>(), k.leave == Leave::Tillbaka && (*k.typed || *k.dateTyped))
            << "the blank-name notice";
        EXPECT_FALSE(shown<timereg::FormMsgF105>());
        EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), k.stored);
        EXPECT_TRUE(column(*timeCustomerDb(), "Kunde", "Navn").empty()) << "no nameless customer";
        if (k.leave == Leave::GaTillKund) {
            EXPECT_TRUE(shown<timereg::Form108>());
        }
        if (!k.closes) {
            EXPECT_EQ(w.Text8.text(), "1");
        }
        if (shown<messages::FormMsgF52>())
            user.click(app.form<messages::FormMsgF52>().Command2);
        app.dispatch([&] { app.unload<timereg::Form108>(); });
    }
    // After the untouched lists, the first list typed into is number 1.
    app.dispatch([&] { app.unload<Form105>(); });
    setLists({});
    Form105& w = open();
    user.type(w.Text1, "Dahl");
    user.click(w.Command15);
    EXPECT_EQ(column(*timeDb(), "timer", "Navn"), (std::vector<std::string>{"Dahl"}));
}

// Tab goes through the header, then into the first line and across it
// (date, activity, from, to, type, hours), then on to the next line, down
// to the last line's hours; Shift+Tab goes back the same way.
TEST_F(TimeListEditor, TabGoesAcrossEachLineThenToTheNextLine)
{
    setLists({{{"Listenr", "3"}, {"Navn", "Berg"}}});
    Form105& w = open();
    std::vector<forms::Control*> expected = {&w.Text8, &w.Text12, &w.Text13, &w.Text1, &w.Text2,
                                             &w.Text3, &w.Text4,  &w.Text11, &w.Text15};
    for (int j = 0; j < timereg::kTimeLines; ++j)
        for (auto* column : {&w.c, &w.g, &w.d, &w.b, &w.e, &w.a})
            expected.push_back(&(*column)[j]);
    user.focus(w.Text8);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        user.press(forms::key::Tab);
        ASSERT_EQ(app.focused(), expected[i]) << "Tab " << i << " from " << expected[i - 1]->name()
                                              << expected[i - 1]->index() << " reached "
                                              << (app.focused() ? app.focused()->name() : "nothing")
                                              << (app.focused() ? app.focused()->index() : -1);
    }
    for (std::size_t i = expected.size() - 1; i > expected.size() - 8; --i) {
        user.press(forms::key::Tab, forms::key::ShiftMask);
        ASSERT_EQ(app.focused(), expected[i - 1]) << "Shift+Tab " << i;
    }
    EXPECT_TRUE(shown<messages::FormMsgF53>() == false) << "no cell refused on the way";
}

// A list number has at most nine digits: the last one is made, and past it
// "Ny Tidlista" and "Kopiera Tidlista" give the new list the lowest number
// no list carries (the lists numbered by hand up to the top leave nearly
// every number free), with what was typed into the open list saved. (A
// register with every number taken is refused: common/document_numbers.)
TEST_F(TimeListEditor, PastNineDigitsANewListTakesTheLowestFreeNumber)
{
    struct Case {
        const char* last;
        bool copy;
        const char* made;
    };
    const Case cases[] = {{"999999998", false, "999999999"}, {"999999998", true, "999999999"},
                          {"999999999", false, "3"},         {"999999999", true, "3"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.last) + (k.copy ? " Kopiera" : " Ny"));
        app.dispatch([&] { app.unload<Form105>(); });
        setLists({{{"Listenr", "2"}, {"Navn", "A"}},
                  {{"Listenr", "1"}, {"Navn", "A"}},
                  {{"Listenr", "7"}, {"Navn", "A"}},
                  {{"Listenr", k.last}, {"Navn", "Berg"}}});
        Form105& w = open();
        user.type(w.Text2, "Väg 1");
        user.click(k.copy ? w.Command112 : w.Command113);
        EXPECT_EQ(stored(std::stoll(k.last), "Adr"), "Väg 1") << "the open list is saved";
        EXPECT_FALSE(shown<messages::FormMsgF55>());
        EXPECT_EQ(w.Text8.text(), k.made);
        EXPECT_EQ(column(*timeDb(), "timer", "Listenr"),
                  (std::vector<std::string>{"2", "1", "7", k.last, k.made}));
        EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
        if (!k.copy)
            user.type(w.Text1, "Dahl");
        user.type(w.Text3, "Box 2");
        user.click(w.Command15);
        EXPECT_EQ(stored(std::stoll(k.made), "Adr2"), "Box 2");
        EXPECT_EQ(stored(std::stoll(k.last), "Adr2"), "");
    }
}

TEST_F(TimeListEditor, KopieraTidlistaCarriesTheCustomerAndTheOutstandingAmount)
{
    setLists({{{"Listenr", "4"}, {"Navn", "Berg"}, {"Adr", "Väg 1"}, {"Utforer", "Eva"}, {"Oppdrag", "Tak"},
               {"Timeprko", "400"}, {"Gjest", "5000"}, {"i0", "Arbete"}, {"d0", "08:00"}, {"b0", "16:00"},
               {"a0", "1"}, {"Fakturert", "Ja"}, {"Check1", "1"}}});
    Form105& w = open();
    EXPECT_EQ(w.Text18.text(), "1800");
    user.click(w.Command112);
    EXPECT_EQ(w.Text8.text(), "5");
    EXPECT_EQ(w.Text1.text(), "Berg");
    EXPECT_EQ(w.Text2.text(), "Väg 1");
    EXPECT_EQ(w.Text12.text(), "Eva");
    EXPECT_EQ(w.Text14.text(), "400");
    EXPECT_EQ(w.Text7.text(), "1800");
    EXPECT_EQ(w.Text18.text(), "1800");
    EXPECT_EQ(w.g[0].text(), "");
    EXPECT_EQ(w.Text9.text(), "Nej") << "the copy is not invoiced";
    EXPECT_EQ(stored(5, "Gjest"), "1800");
}

TEST_F(TimeListEditor, TheSearchBoxOpensTheListOfTheTypedNumber)
{
    setLists({{{"Listenr", "1204"}, {"Navn", "A"}, {"i0", "X"}, {"d0", "08:00"}, {"b0", "09:00"}, {"a0", "1"}},
              {{"Listenr", "1205"}, {"Navn", "B"}}});
    Form105& w = open();
    user.click(w.Command16);
    ASSERT_TRUE(w.Text10.visible());
    user.type(w.Text10, "12'|04\r");
    EXPECT_EQ(w.Text8.text(), "1204");
    EXPECT_EQ(w.a[0].text(), "01:00");
    EXPECT_FALSE(w.Text10.visible());
    user.click(w.Command16);
    user.type(w.Text10, "abc\r");
    EXPECT_EQ(w.Text8.text(), "1204") << "a text that is no number does nothing";
}

TEST_F(TimeListEditor, LeavingCellsChecksThemAndStartsTheLine)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    user.focus(w.g[0]);
    EXPECT_EQ(w.c[0].text(), "2026-12-18");
    user.type(w.g[0], "Målning\r");
    EXPECT_EQ(w.d[0].text(), "10:30");
    EXPECT_EQ(w.b[0].text(), "10:30");
    EXPECT_EQ(w.e[0].text(), "1");
    EXPECT_EQ(w.a[0].text(), "00:00");
    user.type(w.d[0], "\b\b\b\b\b8:30\r");
    EXPECT_EQ(w.a[0].text(), "02:00");

    struct Case {
        forms::TextBox* cell;
        const char* text;
        const char* code;   // empty: passes
    };
    const Case cases[] = {{&w.d[0], "25:00", "105-D"}, {&w.b[0], "abc", "105-B"}, {&w.e[0], "x", "105-E"},
                          {&w.e[0], "7", ""},          {&w.c[0], "31/31", "105-C"}, {&w.a[0], "1:15", ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        k.cell->setText(k.text);
        leave(*k.cell);
        const bool notice = shown<messages::FormMsgF53>();
        EXPECT_EQ(notice, *k.code != 0);
        if (notice) {
            EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), k.code);
            user.click(app.form<messages::FormMsgF53>().Command2);
        }
        k.cell->setText(k.cell == &w.d[0]   ? "08:30"
                        : k.cell == &w.b[0] ? "10:30"
                        : k.cell == &w.c[0] ? "2026-12-18"
                        : k.cell == &w.e[0] ? "1"
                                            : "");
    }
}

// A cell that gets a default as the focus comes to it by a click (today's
// date, the time of day, the work type) has it selected, so that what is
// typed replaces it instead of running on from it.
TEST_F(TimeListEditor, ADefaultACellGetsAsItIsClickedIsReplacedByWhatIsTyped)
{
    struct Case {
        const char* what;
        forms::ControlArray<forms::TextBox> Form105::*cell;
        const char* activity;   // typed into the line's activity first, "" none
        const char* given;
        const char* typed;
    };
    const Case cases[] = {{"date", &Form105::c, "", "2026-12-18", "2026-12-01"},
                          {"from", &Form105::d, "Målning", "10:30", "08:00"},
                          {"to", &Form105::b, "Målning", "10:30", "16:15"},
                          {"type", &Form105::e, "Målning", "1", "2"}};
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    int line = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        forms::TextBox& cell = (w.*k.cell)[line];
        if (*k.activity) {
            user.click(w.g[line]);
            user.type(w.g[line], k.activity);
        }
        user.click(cell);
        EXPECT_EQ(cell.text(), k.given);
        user.type(cell, k.typed);
        EXPECT_EQ(cell.text(), k.typed);
        ++line;
    }
}

// The defaults the activity gives a line (the time of day in both times,
// the work type) are replaced by what is typed when the user goes on to
// them one after the other, by a click or by Enter, as when the first of
// them is clicked; a default the user changed is left as it stands.
TEST_F(TimeListEditor, DefaultsReachedOneAfterTheOtherAreReplacedByWhatIsTyped)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}, {"Timeprko", "100"}}});
    Form105& w = open();
    for (int j : {0, 1}) {
        SCOPED_TRACE(j == 0 ? "clicked" : "Enter");
        user.click(w.g[j]);
        user.type(w.g[j], "Målning");
        if (j == 0) {
            for (auto [cell, typed] : {std::pair{&w.d[0], "08:00"}, {&w.b[0], "11:30"}, {&w.e[0], "1"}}) {
                user.click(*cell);
                user.type(*cell, typed);
            }
        } else {
            user.type(w.g[1], "\r08:00\r11:30\r1\r");
        }
        EXPECT_EQ(w.d[j].text(), "08:00");
        EXPECT_EQ(w.b[j].text(), "11:30");
        EXPECT_EQ(w.e[j].text(), "1");
        EXPECT_FALSE(shown<messages::FormMsgF53>());
        EXPECT_EQ(w.a[j].text(), "03:30");
    }
    EXPECT_EQ(w.Text27.text(), "700");

    user.click(w.g[2]);
    user.type(w.g[2], "Tak");
    user.click(w.d[2]);
    user.click(w.b[2]);
    user.press(forms::key::End);
    user.press(forms::key::Back);
    user.type(w.b[2], "5");
    const std::string changed = w.b[2].text();
    user.click(w.d[2]);
    user.click(w.b[2]);
    EXPECT_EQ(w.b[2].selLength(), 0) << "a changed default is not selected again";
    EXPECT_EQ(w.b[2].text(), changed);
}

// A cell the user empties changes its line as a typed one does: leaving it
// recomputes the sums, whichever cell of the line it is; passing through an
// empty cell changes nothing.
TEST_F(TimeListEditor, EmptyingALineCellTakesTheLineOutOfTheSums)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}, {"Timeprko", "100"}, {"i0", "Arbete"}, {"d0", "08:00"},
               {"b0", "16:15"}, {"a0", "1"}, {"i1", "Tak"}, {"d1", "08:00"}, {"b1", "10:00"}, {"a1", "1"}}});
    Form105& w = open();
    auto sums = [&] { return w.Text21.text() + " h " + w.Text30.text() + " min " + w.Text27.text() + " kr"; };
    ASSERT_EQ(sums(), "10 h 15 min 1025 kr");
    for (forms::ControlArray<forms::TextBox> Form105::*column : {&Form105::d, &Form105::b, &Form105::e, &Form105::g}) {
        forms::TextBox& cell = (w.*column)[1];
        SCOPED_TRACE(cell.binding()->field);
        const std::string text = cell.text();
        user.click(cell);
        user.select(cell, 0, static_cast<int>(text.size()));
        user.press(forms::key::Back);
        ASSERT_EQ(cell.text(), "");
        user.click(w.Text15);
        EXPECT_EQ(sums(), "8 h 15 min 825 kr");
        EXPECT_FALSE(shown<messages::FormMsgF53>());
        user.click(cell);
        user.type(cell, text);
        if (column == &Form105::g)
            user.type(w.e[1], "1");   // the type the emptied activity took with it
        user.click(w.Text15);
        EXPECT_EQ(sums(), "10 h 15 min 1025 kr");
    }
    user.click(w.Command15);
    EXPECT_EQ(stored(1, "Totsum"), "1025");

    // Walking through the empty cells of a started line recomputes nothing:
    // the date it was given stays.
    user.click(w.g[5]);
    EXPECT_EQ(w.c[5].text(), "2026-12-18");
    for (forms::TextBox* cell : {&w.d[5], &w.b[5], &w.e[5], &w.a[5]})
        user.click(*cell);
    user.click(w.Text15);
    EXPECT_EQ(w.c[5].text(), "2026-12-18");
}

// Deleting a line closes the gap in one pass; a line whose date was emptied
// while its activity stayed keeps its activity.
TEST_F(TimeListEditor, DeletingALineClosesUpTheLinesBelow)
{
    struct Case {
        const char* before;   // one letter per line: its activity, "." none
        int deleted;
        const char* after;
    };
    const Case cases[] = {{"ABCDEF", 2, "ABDEF."}, {"A.CD", 0, ".CD."}, {"ABC", 2, "AB."}, {"A..D", 0, "..D."}};
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        for (int j = 0; j < timereg::kTimeLines; ++j) {
            const char letter = j < static_cast<int>(std::strlen(k.before)) ? k.before[j] : '.';
            w.g[j].setText(letter == '.' ? "" : std::string(1, letter));
            w.c[j].setText(letter == '.' ? "" : "2026-12-18");
        }
        user.dblClick(w.g[k.deleted]);
        user.click(app.form<timereg::FormMsgF56b>().Command2);
        std::string after;
        for (int j = 0; j < static_cast<int>(std::strlen(k.after)); ++j)
            after += w.g[j].text().empty() ? "." : w.g[j].text();
        EXPECT_EQ(after, k.after);
    }

    // An activity without a date is not overwritten by the line below it.
    for (int j = 0; j < timereg::kTimeLines; ++j) {
        w.g[j].setText("");
        w.c[j].setText("");
    }
    w.g[0].setText("A");
    w.g[1].setText("B");
    w.g[2].setText("C");
    w.c[2].setText("2026-12-18");
    closeLineGaps(w);
    EXPECT_EQ(w.g[1].text(), "B");
    EXPECT_EQ(w.g[2].text(), "C");
}

TEST_F(TimeListEditor, AnInternalListIsInvoicedNamedAndWithoutAFixedPrice)
{
    setLists({{{"Listenr", "1"}, {"Check2", "1"}}, {{"Listenr", "2"}, {"Navn", "Berg"}, {"Oppdrag", "Tak"},
                                                   {"Check2", "1"}}});
    Form105& w = open(WhichList::number(1));
    EXPECT_TRUE(w.Text6.visible());
    user.click(w.Check3);
    EXPECT_EQ(w.Text31.text(), "Ja");
    EXPECT_EQ(w.Text9.text(), "Ja");
    EXPECT_EQ(w.Check1.value(), 1);
    EXPECT_EQ(w.Text13.text(), "Intern tid den 2026-12-18");
    EXPECT_EQ(w.Text1.text(), "Intern Tid Lista dec 2026");
    EXPECT_FALSE(w.Text6.visible());
    EXPECT_EQ(w.Check2.value(), 0);
    user.click(w.Check3);
    EXPECT_EQ(w.Text31.text(), "Nej");
    EXPECT_EQ(w.Text9.text(), "Ja") << "unticking undoes nothing";

    app.dispatch([&] { timereg::visTidlista(app, WhichList::number(2)); });
    user.click(w.Check3);
    EXPECT_EQ(w.Text1.text(), "Berg");
    EXPECT_EQ(w.Text13.text(), "Tak");
    user.click(w.Check1);
    EXPECT_EQ(w.Text9.text(), "Nej");
}

TEST_F(TimeListEditor, HeaderChecksUseTheListsCodes)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    struct Case {
        forms::TextBox* box;
        std::string text;
        const char* code;
    };
    const Case cases[] = {{&w.Text1, std::string(50, 'n'), ""},
                          {&w.Text1, std::string(51, 'n'), "105-1"},
                          {&w.Text8, "", "105-8"},
                          {&w.Text8, "1234567890", "105-8a"},
                          {&w.Text8, "123456789", ""},
                          {&w.Text6, "abc", "105-6"},
                          {&w.Text23, "", ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        k.box->setText(k.text);
        leave(*k.box);
        const bool notice = shown<messages::FormMsgF53>();
        EXPECT_EQ(notice, *k.code != 0);
        if (notice) {
            EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), k.code);
            user.click(app.form<messages::FormMsgF53>().Command2);
        }
        k.box->setText(k.box == &w.Text6 ? "0" : k.box == &w.Text8 ? "1" : k.box->text().substr(0, 5));
    }
    EXPECT_EQ(w.Text23.text(), "0") << "an empty price becomes 0";
}

// A list written in the editor, browsed away from and back, the editor and
// the program closed: the list, its customer, the time settings and the
// activities read the same after a restart.
TEST_F(TimeListEditor, WhatWasWrittenSurvivesBrowsingClosingAndARestart)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    user.click(w.Command113);
    user.type(w.Text1, "Nya Kunden AB");
    user.type(w.g[0], "Målning\r");
    w.d[0].setText("08:00");
    w.b[0].setText("12:00");
    leave(w.b[0]);
    app.dispatch([&] { w.Data1.browse(data::DataControl::Arrow::Previous); });
    EXPECT_EQ(w.Text8.text(), "1");
    app.dispatch([&] { w.Data1.browse(data::DataControl::Arrow::Next); });
    EXPECT_EQ(w.g[0].text(), "Målning");
    EXPECT_EQ(w.a[0].text(), "04:00");
    app.form<timereg::Form106>().Text7.setText("Eva");
    user.click(w.Command18);
    EXPECT_FALSE(app.isLoaded<Form105>());
    app.dispatch([&] {
        for (forms::Form* f : app.loadedForms())
            app.unloadForm(*f);
    });
    data::closeAll();

    forms::Application again;
    again.setDialogs(dialogs);
    again.dispatch([&] { timereg::visTidlista(again, WhichList::last()); });
    Form105& reopened = again.form<Form105>();
    EXPECT_EQ(reopened.Text8.text(), "2");
    EXPECT_EQ(reopened.Text1.text(), "Nya Kunden AB");
    EXPECT_EQ(reopened.g[0].text(), "Målning");
    EXPECT_EQ(reopened.Text21.text(), "4");
    EXPECT_EQ(again.form<timereg::Form106>().Text7.text(), "Eva");
    EXPECT_EQ(customerField("Nya Kunden AB", "a0"), "2");
    EXPECT_EQ(column(*timeDb(), "Produkter", "Aktivitet").size(), 4u);
    again.dispatch([&] {
        for (forms::Form* f : again.loadedForms())
            again.unloadForm(*f);
    });
}

// Each length limit of the header stands in the editor's check and in the
// field-code table; they agree, and the notice's "Tillbaka" selects the
// excess of the box the code names. The activity cells' code finds the
// first activity over 50 characters.
TEST_F(TimeListEditor, TheHeadersLengthChecksAgreeWithTheFieldCodeTable)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    int checked = 0;
    for (const messages::FieldCode& code : messages::fieldCodeTable()) {
        if (std::string(code.window) != "Form105" || code.action != messages::FieldAction::Excess ||
            std::string(code.code) == "105-8a")
            continue;
        SCOPED_TRACE(code.code);
        auto* box = dynamic_cast<forms::TextBox*>(w.control(code.control));
        ASSERT_NE(box, nullptr);
        box->setVisible(true);
        box->setText(std::string(code.limit, 'x'));
        leave(*box);
        EXPECT_FALSE(shown<messages::FormMsgF53>()) << "exactly the limit passes";
        box->setText(std::string(code.limit + 2, 'x'));
        leave(*box);
        ASSERT_TRUE(shown<messages::FormMsgF53>());
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label3.caption(), code.code);
        user.click(notice.Command2);
        EXPECT_EQ(box->selStart(), code.limit);
        EXPECT_EQ(box->selLength(), 2);
        box->setText("");
        if (shown<messages::FormMsgF60>())
            user.click(app.form<messages::FormMsgF60>().Command2);
        ++checked;
    }
    EXPECT_EQ(checked, 9);

    w.g[3].setText(std::string(55, 'a'));
    leave(w.g[3]);
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 55 tecken.");
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &w.g[3]);
    EXPECT_EQ(w.g[3].selStart(), 50);
}
