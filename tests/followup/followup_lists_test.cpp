// The follow-up list, the notice of today's entries that the module's
// opening shows, and the cards made for the customers of the customer
// register.
#include "followup_fixture.h"

#include "followup/card_creation.h"
#include "followup/followup_list.h"
#include "followup/name_matched_walk.h"
#include "followup/todays_notice.h"
#include "followup/todo_list.h"

#include <gtest/gtest.h>

using namespace zk;
using followup::Form1001;
using followup::Form1007;
using followup::Form1009;
using followup::Form1012;

namespace {

// Adds a reader of the follow-up table and two fillers that need nothing but dates. The reader
// goes to the stored rows and not to a window, so an entry counts here only once it is in the
// table.
class FollowUpLists : public test::FollowUpTest {
protected:
    std::vector<std::string> entries(const std::string& field) { return column(*followUps(), "Folgopp", field); }
    // The rows are named F0, F1 and so on, so the index of a date in the argument is also the
    // zero-based position of its row. An empty argument leaves the table empty, because
    // setFollowUps deletes the old rows before it inserts.
    void datedFollowUps(const std::vector<std::string>& dates)
    {
        std::vector<test::Fields> rows;
        for (std::size_t i = 0; i < dates.size(); ++i)
            rows.push_back({{"Dato", dates[i]}, {"Navn", "F" + std::to_string(i)}});
        setFollowUps(rows);
    }
    // Works as datedFollowUps does, with T0, T1 and so on in text1.
    void datedToDos(const std::vector<std::string>& dates)
    {
        std::vector<test::Fields> rows;
        for (std::size_t i = 0; i < dates.size(); ++i)
            rows.push_back({{"Dato", dates[i]}, {"text1", "T" + std::to_string(i)}});
        setToDos(rows);
    }
};

} // namespace

TEST_F(FollowUpLists, SkickaFilesTheCardUnderItsDateOrAsksForOne)
{
    // Alm has a date and every field that an entry copies. Berg has a mobile number but no date,
    // so that its filing must go through the calendar. Ceder has a name alone and serves for the
    // cancelled filing at the end.
    setCards({{{"Navn", "Alm"}, {"Kontakt", "Eva"}, {"Telefon", "1"}, {"Mobil", "2"}, {"Over", "a@alm.se"},
               {"Kontaktdato", "2026-04-01"}},
              {{"Navn", "Berg"}, {"Kontakt", "Per"}, {"Telefon", "3"}, {"Mobil", "4"}},
              {{"Navn", "Ceder"}}});
    setFollowUps({});
    Form1001& c = openCard();
    user.click(c.Command22);
    user.click(c.Command22);
    EXPECT_EQ(entries("Dato"), (std::vector<std::string>{"2026-04-01", "2026-04-01"})) << "twice is twice";
    EXPECT_EQ(entries("Email"), (std::vector<std::string>{"a@alm.se", "a@alm.se"}));
    EXPECT_FALSE(shown<messages::FormMsgF53>());

    // Without a date: the notice and the calendar in its own mode; the day picked files it.
    user.click(c.Command10);
    // The card now stands on Berg, whose Text12 is empty, so the same button that filed Alm at
    // once must ask for a day instead.
    user.click(c.Command22);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    auto& n = app.form<messages::FormMsgF53>();
    EXPECT_EQ(n.Label7.caption(), "Datum är inte lagt in på rätt sätt. Skriv in eller välj ett datum.");
    EXPECT_EQ(n.Label3.caption(), "1001-12");
    EXPECT_EQ(c.Label18.caption(), "NKDS");
    // The count is still the two entries of Alm: asking for a date must not leave an undated entry
    // behind.
    EXPECT_EQ(entries("Navn").size(), 2u);
    user.click(c.Command22);
    EXPECT_EQ(entries("Navn").size(), 2u) << "nothing while the notice is open";
    user.click(n.Command2);
    // With the calendar in this mode one click does two things: it writes the day into the card's
    // Text12 and files the entry that was waiting for it. No further press of Command22 is needed.
    user.clickDate(c.MonthView1, rt::dateSerial(2026, 5, 4));
    EXPECT_EQ(c.Text12.text(), "2026-05-04");
    EXPECT_EQ(entries("Navn"), (std::vector<std::string>{"Alm", "Alm", "Berg"}));
    EXPECT_EQ(entries("Dato").back(), "2026-05-04");
    EXPECT_EQ(entries("Kontakt").back(), "Per");
    EXPECT_EQ(entries("Mobil").back(), "") << "the calendar's filing leaves the mobile and e-mail empty";
    user.click(c.Command10);
    EXPECT_EQ(cardField("Berg", "Kontaktdato"), "2026-05-04");

    // "Avbryt" files nothing.
    c.Text12.setText("");
    // The card is Ceder by now. The notice is closed first so that Command28 can be pressed, and
    // the count must stay at the three entries filed before.
    user.click(c.Command22);
    closeNotices();
    user.click(c.Command28);
    EXPECT_EQ(entries("Navn").size(), 3u);
}

TEST_F(FollowUpLists, AFilingThatCannotBeStoredIsTold)
{
    // The contact is 30 characters long, while the table built below takes 10 in Kontakt. The date
    // is valid, so the length is the one thing that can stop this filing.
    setCards({{{"Navn", "Alm"}, {"Kontaktdato", "2026-04-01"}, {"Kontakt", std::string(30, 'k')}},
              {{"Navn", "Berg"}},
              {{"Navn", "Ceder"}}});
    followUps()->execute("DROP TABLE Folgopp");
    followUps()->execute("CREATE TABLE Folgopp (Dato TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                         "Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                         "Kontakt TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                         "Telefon TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                         "Mobil TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                         "Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH)");
    // The databases are closed after the table is rebuilt, so that the module opens the new table
    // and does not go on with the one that was dropped.
    data::closeAll();
    Form1001& c = openCard();
    user.click(c.Command22);
    EXPECT_EQ(notice55(), "Uppföljningen kan inte sparas | Kunden har inte lagts till på Uppföljningslistan.");
    EXPECT_TRUE(entries("Navn").empty());
    // Closing the card is a second chance for a pending row to be written, so the table is read
    // again after it.
    user.click(c.Command9);
    EXPECT_FALSE(app.isLoaded<Form1001>());
    EXPECT_TRUE(entries("Navn").empty()) << "nothing half-made is written later";
}

TEST_F(FollowUpLists, TheListGoesToACardAndDeletesDownToThreeEntries)
{
    setCardNames({"Alm", "Berg", "Ceder", "O'Hara"});
    // Four entries are one more than the list insists on keeping, which allows one deletion and
    // then a refusal. Bergström has no card, and the apostrophe in O'Hara must survive the search
    // for the card.
    setFollowUps({{{"Dato", "2026-04-01"}, {"Navn", "O'Hara"}},
                  {{"Dato", "2026-04-02"}, {"Navn", "Bergström"}},
                  {{"Dato", "2026-04-03"}, {"Navn", "Alm"}},
                  {{"Dato", "2026-04-04"}, {"Navn", "Ceder"}}});
    Form1001& c = openCard();
    user.click(c.Command23);
    auto& list = app.form<Form1007>();
    EXPECT_TRUE(list.visible());
    // The grid's height follows the number of entries: 990 with the four here, and 750 further
    // down when three are left.
    EXPECT_EQ(list.DBGrid1.height(), 990);
    user.click(list.Command3);                    // "Gå till Kund" on the first entry
    EXPECT_EQ(c.Text1.text(), "O'Hara");
    EXPECT_FALSE(app.isLoaded<Form1007>());

    user.click(c.Command23);
    // Row 1, counted from zero, is Bergström. Among the cards the name would fall between Berg and
    // Ceder, so the card shown is Ceder, the first one after it.
    user.dblClickGridRow(app.form<Form1007>().DBGrid1, 1);
    EXPECT_EQ(c.Text1.text(), "Ceder") << "a name gone from the cards: the next name";

    user.click(c.Command23);
    auto& again = app.form<Form1007>();
    // Row 3 is the last entry, Ceder. Once it is deleted there is no row after it to move to, so
    // the list must step back to Alm.
    user.selectGridRow(again.DBGrid1, 3);
    user.click(again.Command2);                   // "Ta Bort"
    user.click(app.form<followup::Form1014>().Command1);
    EXPECT_EQ(entries("Navn"), (std::vector<std::string>{"O'Hara", "Bergström", "Alm"}));
    EXPECT_EQ(again.Text2.text(), "Alm") << "the new last entry";
    EXPECT_EQ(again.DBGrid1.height(), 750);
    // Three entries are left, so this deletion is refused although it is confirmed in Form1014.
    // The refusal must also close that window.
    user.click(again.Command2);
    user.click(app.form<followup::Form1014>().Command1);
    EXPECT_EQ(notice54(), "Vänligen lägg in fler poster | Av tekniska orsaker måste det alltid vara minst 3 poster "
                          "i registret. Vänligen lägg | därför in fler poster innan du tar bort denna post.");
    EXPECT_EQ(entries("Navn").size(), 3u);
    EXPECT_FALSE(app.isLoaded<followup::Form1014>());
}

// An entry is found by its day, so the list's date cell takes a date and
// nothing else; the other cells take any text.
TEST_F(FollowUpLists, TheDateCellOfTheListTakesOnlyADate)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    datedFollowUps({"2026-04-01", "2026-04-02", "2026-04-03"});
    Form1001& c = openCard();
    user.click(c.Command23);
    auto& list = app.form<Form1007>();
    // The cases run one after another on row 1 of the same open list, so each starts from what the
    // one before it left. The date stays 2026-04-02 through the three refusals and then becomes
    // 2026-05-04. The second case has a proper written form and fails only because 2027 is no leap
    // year.
    const struct {
        int col;
        const char* typed;
        bool written;
        const char* why;
    } cases[] = {
        {0, "Vill", false, "a word"},
        {0, "2027-02-29", false, "a day that does not exist"},
        {0, "", false, "nothing: the entry would have no day"},
        {0, "2026-05-04", true, "a date"},
        {1, "Vill", true, "the name takes any text"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        // The column is read anew for each case, and the whole of it is compared afterwards, so an
        // edit that reached a neighbouring row would show too.
        const std::vector<std::string> before = entries(k.col == 0 ? "Dato" : "Navn");
        EXPECT_EQ(user.editGridCell(list.DBGrid1, 1, k.col, k.typed), k.written);
        std::vector<std::string> expected = before;
        if (k.written)
            expected[1] = k.typed;
        EXPECT_EQ(entries(k.col == 0 ? "Dato" : "Navn"), expected);
        EXPECT_EQ(list.DBGrid1.source()->gridCell(1, k.col), expected[1]) << "the row shows what is stored";
        EXPECT_EQ(shown<messages::FormMsgF53>(), !k.written);
        if (!k.written) {
            auto& n = app.form<messages::FormMsgF53>();
            EXPECT_EQ(n.caption(), messages::kNoDateCaption);
            EXPECT_EQ(n.Label7.caption(), "Datum är inte lagt in på rätt sätt.");
            // The notice has to go before the next case, since an accepted edit is checked by no
            // notice being shown.
            user.click(n.Command2);
        }
    }
}

TEST_F(FollowUpLists, TheNoticeNamesTheListsWithSomethingForToday)
{
    // The two flags say which list buttons the notice shows, and the numbers after them give each
    // button's left edge. The edge of a hidden button is never compared, so its 0 carries no
    // meaning.
    struct Case {
        const char* what;
        std::vector<std::string> followUps;
        std::vector<std::string> toDos;
        const char* caption;      // "" for no notice
        bool toDo;
        int toDoLeft;
        bool list;
        int listLeft;
        int backLeft;
        int followUpEntry;        // where the loaded list stands, -1 not loaded
        int toDoEntry;
    };
    // Positions count from zero and mean the first entry of today. In the first case rows 1 and 2
    // are both of 10 March and the list stands on 1. In the second, "snart" is passed over and
    // "2026-3-10" is read as the same day, which again gives 1. Days before or after today bring
    // up no notice.
    const Case cases[] = {
        {"both", {"2026-03-09", "2026-03-10", "2026-03-10"}, {"2026-03-10", "2026-03-11", "2026-03-12"},
         "Uppföljning och Att göra", true, 120, true, 1680, 3600, 1, 0},
        {"follow-up only, in another written form", {"snart", "2026-3-10"}, {"2026-03-11", "2026-03-12", "2026-03-13"},
         "Det finns saker för Uppföljning i dag", false, 0, true, 500, 3000, 1, -1},
        {"to-do only, the follow-up list empty", {}, {"2026-03-09", "2026-03-10", "2026-03-12"},
         "Det är saker Att göra i dag", true, 600, false, 0, 3000, -1, 1},
        {"nothing today", {"2026-03-11"}, {"2026-03-09", "2026-03-11", "2026-03-12"}, "", false, 0, false, 0, 0, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        datedFollowUps(k.followUps);
        datedToDos(k.toDos);
        openCard();
        if (!*k.caption) {
            EXPECT_FALSE(app.isLoaded<Form1009>());
        } else {
            auto& notice = app.form<Form1009>();
            EXPECT_TRUE(notice.visible());
            EXPECT_EQ(notice.caption(), k.caption);
            EXPECT_EQ(notice.Command1.visible(), k.toDo);
            EXPECT_EQ(notice.Command3.visible(), k.list);
            if (k.toDo) {
                EXPECT_EQ(notice.Command1.left(), k.toDoLeft);
            }
            if (k.list) {
                EXPECT_EQ(notice.Command3.left(), k.listLeft);
            }
            EXPECT_EQ(notice.Command2.left(), k.backLeft);
        }
        // A list with nothing for today must not stay loaded, and -1 stands for that. The second
        // case expects no Form1012 although the first had it loaded, so this also shows that
        // closing the card and the notice clears the lists away.
        EXPECT_EQ(app.isLoaded<Form1007>(), k.followUpEntry >= 0);
        EXPECT_EQ(app.isLoaded<Form1012>(), k.toDoEntry >= 0);
        if (k.followUpEntry >= 0) {
            // The list is loaded but hidden, already standing on today's entry, and waits for the
            // notice's button to show it.
            EXPECT_FALSE(app.form<Form1007>().visible());
            EXPECT_EQ(app.form<Form1007>().Data1.recordset().position(), k.followUpEntry);
        }
        if (k.toDoEntry >= 0) {
            EXPECT_EQ(app.form<Form1012>().Data1.recordset().position(), k.toDoEntry);
        }
        // The card and the notice are both closed, so that openCard in the next case runs the
        // module's opening again with the new rows.
        user.click(card().Command9);
        app.dispatch([&] { app.unload<Form1009>(); });
    }
}

TEST_F(FollowUpLists, TheNoticesButtonsOpenTheirListOnTodaysEntry)
{
    // Both lists have something for today, so both buttons are there. Today comes second in the
    // follow-up list and once more further down, and the button must lead to the first of the two.
    datedFollowUps({"2026-03-01", "2026-03-10", "2026-03-12", "2026-03-10", "2026-03-01", "2026-03-02"});
    datedToDos({"2026-03-10", "2026-03-20", "2026-04-01"});
    openCard();
    user.click(app.form<Form1009>().Command3);    // "Uppföljningslistan"
    auto& list = app.form<Form1007>();
    EXPECT_TRUE(list.visible());
    EXPECT_EQ(list.Text1.text(), "2026-03-10");
    EXPECT_EQ(list.DBGrid1.height(), 1460) << "the notice's own table";
    // The to-do list had an entry for today as well, yet choosing one list drops the other along
    // with the notice.
    EXPECT_FALSE(app.isLoaded<Form1012>());
    EXPECT_FALSE(app.isLoaded<Form1009>());
    user.click(list.Command1);
    user.click(card().Command9);

    openCard();
    user.click(app.form<Form1009>().Command1);    // "Att Göra"
    EXPECT_TRUE(app.form<Form1012>().visible());
    EXPECT_EQ(app.form<Form1012>().Text6.text(), "2026-03-10");
    EXPECT_FALSE(app.isLoaded<Form1007>());
    EXPECT_FALSE(app.isLoaded<Form1009>());
}

TEST_F(FollowUpLists, OpeningGivesEveryCustomerACardOnce)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    cards()->execute("UPDATE kund SET Adresse = 'Kortets' WHERE Navn = 'Berg'");
    // BERG matches the card Berg with letter case aside, so it gets no second card. The other name
    // holds an apostrophe and double quotes, and must come through both the search and the insert
    // unchanged.
    setCustomers({{{"Navn", "BERG"}, {"Adr1", "Registrets"}},
                  {{"Navn", "O'Hara \"Bygg\""}, {"Adr1", "Gatan 1"}, {"Adr2", "Box 2"}, {"Postnr", "111 22"},
                   {"Sted", "Stockholm"}, {"Tlf", "08-1"}, {"Fax", "08-2"}, {"Mob", "070"}, {"Email", "o@h.se"},
                   {"Kontakt", "Sean"}, {"Felt1", "77"}, {"Ladr", "Lager"}}});
    Form1001& c = openCard();
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder", "O'Hara \"Bygg\""}));
    EXPECT_EQ(cardField("Berg", "Adresse"), "Kortets") << "a card keeps its own fields";
    // Pairs of a card field and the text expected in it. Several fields change name on the way:
    // Adr1 becomes Adresse, Tlf becomes Telefon and Email becomes Over. The customer's Felt1 is 77
    // but the card's stays empty, since it is not among the fields copied.
    const char* copied[][2] = {{"Adresse", "Gatan 1"}, {"Adresse2", "Box 2"}, {"Postnr", "111 22"},
                               {"Sted", "Stockholm"},  {"Telefon", "08-1"},   {"Fax", "08-2"},
                               {"Mobil", "070"},       {"Over", "o@h.se"},    {"Kontakt", "Sean"},
                               {"Kundetype", ""},      {"Felt1", ""},         {"Kontaktdato", ""}};
    for (const auto& [field, value] : copied)
        EXPECT_EQ(cardField("O'Hara \"Bygg\"", field), value) << field;
    EXPECT_EQ(c.Text1.text(), "Alm");
    EXPECT_FALSE(app.isLoaded<followup::Form1021>());
    EXPECT_EQ(notice54(), "");

    user.click(c.Command9);
    openCard();
    EXPECT_EQ(cardNames().size(), 4u) << "a second run adds nothing";
}

TEST_F(FollowUpLists, ACustomerWhoseCardCannotBeStoredIsPassedOverAndTold)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    // An older register holds a text longer than the card keeps.
    setCustomers({{{"Navn", "Först"}}, {{"Navn", "Lång"}, {"Kontakt", std::string(40, 'k')}}, {{"Navn", "Sist"}}});
    openCard();
    // Sist comes after the refused customer in the register, so its card shows that the walk goes
    // on past a refusal and does not stop there.
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder", "Först", "Sist"}));
    EXPECT_EQ(notice54(), "Alla kunder kunde inte hämtas in | Kunden Lång i Kundregistret kunde inte läggas in i Kund "
                          "Uppföljning. | Kontrollera kundens uppgifter i Kundregistret.");
    EXPECT_TRUE(card().visible());
}

// Every record of the source, however many: the walk once stopped after
// 100,002 of them.
TEST_F(FollowUpLists, TheWalkHandlesEveryRecordOfTheSource)
{
    setCardNames({});
    // The query counts from 1 to 100003, one record past the old stopping point. The fixture has
    // emptied the register, so these are its only records.
    customers()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100003) "
                         "INSERT INTO Kunde (Navn) SELECT 'K' || i FROM n");
    auto& holder = app.form<followup::Form1021>();
    int missing = 0;
    std::string last;
    // The callback runs for a source record whose name the target lacks, while the source still
    // stands on that record, which is why Navn can be read inside it. With no cards at all, each
    // record is missing, so both counts must be 100003.
    followup::WalkResult r = followup::walkByName({.source = holder.Data2, .target = holder.Data1, .missing = [&] {
                                                       ++missing;
                                                       last = holder.Data2.recordset().text("Navn");
                                                   }});
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.handled, 100003);
    EXPECT_EQ(missing, 100003);
    EXPECT_EQ(last, "K100003");

    setCustomers({});
    // The data control still holds the records it read before, so it is refreshed to see the
    // emptied table.
    holder.Data2.refresh();
    r = followup::walkByName({.source = holder.Data2, .target = holder.Data1});
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.handled, 0) << "an empty source";
}
