// The windows around the time-list editor: the pickers that write into the
// open list, the copy of a line to another list, a list into an invoice,
// the overview, the list window and the search by field, and the printouts.
#include "timereg_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"
#include "pricelist/product_picker.h"
#include "timereg/list_fill.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_overview.h"
#include "timereg/time_list_pickers.h"
#include "timereg/time_list_windows.h"

using namespace zk;
using timereg::Form105;
using timereg::WhichList;

namespace {

// Drives the time-list forms as a user would, by clicks, keys and grid actions, and checks the
// fields, the database tables and the printed pages that result. A test first stores its lists,
// then opens a form through dispatch, since forms read the register as they open, and then acts on
// it. The fixture pins the clock to 09:15 on 18 December 2026, so times filled in from "now" can
// be compared as text. Printer answers are queued before the click that prints, because the dialog
// is asked inside that click, and the documents land in the sink.
class TimeListWindows : public test::TimeRegTest {
protected:
    TimeListWindows() { rt::setClock(rt::dateSerial(2026, 12, 18) + 9.25 / 24); }
    // The pinned clock is shared state of the runtime, not of this object; without the reset,
    // tests run later in the same process would still see 09:15.
    ~TimeListWindows() override { rt::resetClock(); }

    Form105& open(WhichList which = WhichList::last())
    {
        // The list is opened by the program's own entry function, inside dispatch, so the form
        // goes through the same loading steps as in use. Without an argument the editor stands on
        // the last list stored.
        app.dispatch([&] { timereg::visTidlista(app, which); });
        return app.form<Form105>();
    }
    // Activities of lines 0.. as one text: "." for an empty one.
    static std::string activities(Form105& w, int lines)
    {
        // One character per line makes a gap visible in a plain comparison: lines "Vägg", "Tak"
        // and an empty one read "VT.". The first byte is taken, so the texts compared should begin
        // with an ASCII letter.
        std::string out;
        for (int j = 0; j < lines; ++j)
            out += w.g[j].text().empty() ? "." : w.g[j].text().substr(0, 1);
        return out;
    }
    static void setActivities(Form105& w, const std::string& letters)
    {
        for (int j = 0; j < timereg::kTimeLines; ++j) {
            const bool used = j < static_cast<int>(letters.size()) && letters[j] != '.';
            w.g[j].setText(used ? std::string(1, letters[j]) : "");
        }
    }
};

} // namespace

TEST_F(TimeListWindows, TheActivityPickerFillsTheFirstLineWithoutAnActivity)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    Form105& w = open();
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {{"AB.D", "ABRD"}, {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR"}};
    w.c[2].setText("2026-01-02");
    w.d[2].setText("07:00");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        setActivities(w, k.before);
        user.click(w.Command1);
        auto& picker = app.form<timereg::Form100>();
        user.type(picker.Text4, "Re");
        EXPECT_EQ(picker.Text1.text(), "Resa") << "the first activity not less than the text";
        user.click(picker.Command1);
        EXPECT_FALSE(app.isLoaded<timereg::Form100>());
        // The expected text may be shorter than the 18 lines read, so just its own length is
        // compared: for "AB.D" the first four characters, "ABRD", where R comes from "Resa".
        EXPECT_EQ(activities(w, 18).substr(0, std::string(k.after).size()), k.after);
    }
    EXPECT_EQ(w.c[2].text(), "2026-01-02") << "a date there stays";
    EXPECT_EQ(w.d[2].text(), "09:15");
    // The end time gets the same clock reading as the start, so a freshly picked line begins with
    // a span of zero.
    EXPECT_EQ(w.b[2].text(), "09:15");
}

// Both pickers are opened from the editor and outlive it. Their buttons must then close them
// without fetching the editor again, which would put the picked text into a list nobody opened.
TEST_F(TimeListWindows, APickerLeftOpenAfterTheEditorClosedWritesNothing)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}});
    setTimeCustomers({{{"Navn", "Berg"}}});
    Form105& w = open();
    user.click(w.Command1);
    user.click(w.Command2);
    // The reference w is not used after this unload, as the form it names is gone; the last check
    // asks the application by type instead.
    app.dispatch([&] { app.unload<Form105>(); });
    user.click(app.form<timereg::Form100>().Command1);
    user.click(app.form<timereg::Form107>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form100>());
    EXPECT_FALSE(app.isLoaded<timereg::Form107>());
    EXPECT_FALSE(app.isLoaded<Form105>()) << "the editor is not loaded to write into its first list";
}

TEST_F(TimeListWindows, FetchingACustomerWritesTheHeader)
{
    setLists({{{"Listenr", "1"}, {"knr", ""}}});
    // The two customers differ where it matters: one has a contact person, and the other has none
    // but carries a value in Felt1. The apostrophe in the second name has to pass through both the
    // search and the header unchanged.
    setTimeCustomers({{{"Navn", "Andersson"}, {"Adr1", "Väg 1"}, {"Kontakt", "Eva"}},
                      {{"Navn", "O'Brien"}, {"Adr1", "Gränd 2"}, {"Postnr", "111 22"}, {"Sted", "Stockholm"},
                       {"Felt1", "77"}}});
    Form105& w = open();
    // The reference is given a text first, because an empty field would look the same whether the
    // picker had cleared it or had never touched it.
    w.Text15.setText("kvar?");
    user.click(w.Command2);
    auto& picker = app.form<timereg::Form107>();
    user.type(picker.Text4, "O'");
    user.click(picker.Command1);
    EXPECT_EQ(w.Text1.text(), "O'Brien");
    EXPECT_EQ(w.Text2.text(), "Gränd 2");
    EXPECT_EQ(w.Text11.text(), "Stockholm");
    EXPECT_EQ(w.Text15.text(), "") << "no contact person empties the reference";
    EXPECT_EQ(w.Text16.text(), "") << "customer numbers are off";

    // Enter in the name search takes the customer it found, as "Hämta in"
    // does.
    user.click(w.Command2);
    // The "\r" is the Enter key, so no button is clicked here. This second fetch also replaces the
    // first one's header and fills the reference that was emptied before.
    user.type(app.form<timereg::Form107>().Text4, "and\r");
    EXPECT_FALSE(app.isLoaded<timereg::Form107>());
    EXPECT_EQ(w.Text1.text(), "Andersson");
    EXPECT_EQ(w.Text15.text(), "Eva");
}

TEST_F(TimeListWindows, ALineIsCopiedIntoTheFirstFreeLineOfAnotherList)
{
    setLists({{{"Listenr", "4"}, {"Navn", "A"}, {"i0", "Tak"}, {"c0", "2026-12-01"}, {"d0", "08:00"},
               {"b0", "10:00"}, {"a0", "2"}},
              {{"Listenr", "9"}, {"Navn", "B"}, {"i0", "Vägg"}, {"d0", "08:00"}, {"b0", "09:00"}, {"a0", "2"}}});
    Form105& w = open(WhichList::number(4));
    user.dblClick(w.d[0]);
    auto& copy = app.form<timereg::Form142>();
    ASSERT_TRUE(shown<timereg::Form142>());
    EXPECT_EQ(copy.g[0].text(), "Tak");

    // Three targets that must be refused: no number, a number followed by a letter, and the number
    // of a list that does not exist. The "9x" matters because list 9 is there, so reading just the
    // leading digits would copy the line into it.
    for (const char* bad : {"", "9x", "99"}) {
        SCOPED_TRACE(bad);
        copy.Text6.setText(bad);
        user.click(copy.Command1);
        EXPECT_TRUE(shown<timereg::Form142>()) << "nothing copied, the window stays";
        EXPECT_EQ(w.Text8.text(), "4");
        // The notice is closed where one has come up, without demanding it for each bad target.
        // One left open would stand in the way of the next case.
        if (shown<messages::FormMsgF55>())
            user.click(app.form<messages::FormMsgF55>().Command2);
    }
    copy.Text6.setText("9");
    user.click(copy.Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form142>());
    EXPECT_EQ(w.Text8.text(), "9");
    EXPECT_EQ(activities(w, 3), "VT.");
    EXPECT_EQ(w.c[1].text(), "2026-12-01");
    // The hour from 08:00 to 09:00 and the two hours from 08:00 to 10:00 give 3,00, so the total
    // is worked out anew after the copy.
    EXPECT_EQ(w.Label41.caption(), "3,00") << "the list's sums include the line";
}

TEST_F(TimeListWindows, ATimeListBecomesOneLineOfTheOpenInvoice)
{
    setLists({{{"Listenr", "7"}, {"Totsum", "1500"}, {"Utforer", "Eva"}},
              {{"Listenr", "12"}, {"Totsum", "0"}}});
    auto& invoice = app.show<invoicing::Form5>();
    invoice.g[0].setText("Skruv");
    invoice.g[1].setText(" ");
    auto& picker = app.show<pricelist::Form10>();
    user.click(picker.Command2);
    EXPECT_FALSE(app.isLoaded<pricelist::Form10>());
    auto& add = app.form<timereg::Form210>();
    ASSERT_TRUE(shown<timereg::Form210>());
    EXPECT_EQ(add.Text1.text(), "7");
    EXPECT_EQ(app.focused(), &add.Text4) << "a number typed at once goes into the search box";
    // The search goes to the first list number not below the typed one, compared as numbers. With
    // lists 7 and 12, "1" gives 7 and "10" gives 12; compared as text, "1" would already have
    // stood on 12.
    user.type(add.Text4, "1");
    EXPECT_EQ(add.Text1.text(), "7");
    user.type(add.Text4, "0");
    EXPECT_EQ(add.Text1.text(), "12");
    // An empty box and a text that is no number leave the choice where it was, on 12, instead of
    // jumping to the first or last list.
    add.Text4.setText("");
    add.Text4.setText("x");
    EXPECT_EQ(add.Text1.text(), "12");
    add.Text4.setText("7");
    user.click(add.Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form210>());
    EXPECT_EQ(invoice.g[2].text(), "Tidlista nr. 7");
    // The whole time list becomes a single piece whose price is its stored Totsum, 1500; its hours
    // are not carried over as a quantity.
    EXPECT_EQ(invoice.d[2].text(), "1");
    EXPECT_EQ(invoice.c[2].text(), "1500");
    EXPECT_FALSE(invoice.a[2].text().empty()) << "the invoice was recomputed: the default VAT";
}

TEST_F(TimeListWindows, TheOverviewFindsAListAndOpensIt)
{
    setLists({{{"Listenr", "10"}, {"Navn", "A"}}, {{"Listenr", "25"}, {"Navn", "B"}},
              {{"Listenr", "27"}, {"Navn", "C"}, {"i0", "X"}, {"d0", "08:00"}, {"b0", "10:30"}, {"a0", "1"}},
              {{"Listenr", "40"}, {"Navn", "D"}}});
    app.dispatch([&] { timereg::visTidlistaOversikt(app); });
    auto& overview = app.form<timereg::Form129>();
    // The grid is made as tall as its content: 30 for the frame and heading and 240 for each of
    // the four lists, 990 together.
    EXPECT_EQ(overview.DBGrid1.height(), 30 + 240 * 4);
    EXPECT_EQ(overview.Label3.caption(), "40") << "each activation stands on the last list";
    struct Case {
        const char* typed;
        const char* current;
    };
    // The cases depend on their order: "abc" and the empty text keep the list found by "26", which
    // is 27. Decimals use a comma and count as numbers, so "24,5" goes up to 25 and "25,5" up to
    // 27.
    for (const Case& k : {Case{"25", "25"}, Case{"26", "27"}, Case{"abc", "27"}, Case{"", "27"}, Case{"24,5", "25"},
                          Case{"25,5", "27"}}) {
        SCOPED_TRACE(k.typed);
        overview.Text9.setText(k.typed);
        EXPECT_EQ(overview.Label3.caption(), k.current);
    }
    overview.Text9.setText("27");
    user.click(overview.Command3);
    EXPECT_FALSE(app.isLoaded<timereg::Form129>());
    auto& w = app.form<Form105>();
    EXPECT_EQ(w.Text8.text(), "27");
    // The hours shown are the span from 08:00 to 10:30, worked out by the editor when the list
    // opens; no such text is stored with the list.
    EXPECT_EQ(w.a[0].text(), "02:30");
}

TEST_F(TimeListWindows, TheOverviewsDeleteKeyDeletesTheListOnly)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}}, {{"Listenr", "2"}, {"Navn", "B"}}});
    app.dispatch([&] { timereg::visTidlistaOversikt(app); });
    auto& overview = app.form<timereg::Form129>();
    user.deleteGridRow(overview.DBGrid1, 0);
    // The table is read straight from the database, so this shows that the row is really gone and
    // not just hidden in the grid, and that its neighbour survived.
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), (std::vector<std::string>{"2"}));
}

// The list the editor stands on, deleted in the overview: the editor moves
// to the last list (or starts the first of a register left empty), drops
// what was typed into the deleted list, says so once, and its "Tillbaka"
// then saves and closes as on any list.
TEST_F(TimeListWindows, AListDeletedUnderTheEditorIsLeftAndToldOnce)
{
    struct Case {
        std::vector<std::string> lists;
        int deletedRow;
        const char* movesTo;
    };
    // In the first case row 1 is list 2, and the editor moves to 3, the last one left. In the
    // second the sole list goes, and numbering starts again at 1 instead of following the deleted
    // 5.
    const Case cases[] = {{{"1", "2", "3"}, 1, "3"}, {{"5"}, 0, "1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.movesTo);
        std::vector<test::Fields> lists;
        for (const std::string& n : k.lists)
            lists.push_back({{"Listenr", n}, {"Navn", "Kund " + n}, {"Adr", "Väg " + n}});
        setLists(lists);
        const std::string deleted = k.lists[k.deletedRow];
        Form105& w = open(WhichList::number(std::stoi(deleted)));
        ASSERT_EQ(w.Text8.text(), deleted);
        // This text is typed but not saved, so at the time of the deletion it exists nowhere but
        // in the editor. Saved later by mistake, it would end up in the address of another list.
        user.type(w.Text2, " skrivet");
        app.dispatch([&] { timereg::visTidlistaOversikt(app); });
        auto& overview = app.form<timereg::Form129>();
        user.deleteGridRow(overview.DBGrid1, k.deletedRow);

        // The deletion itself does not reach the editor; it finds out when it is activated again,
        // so the notice is expected after this step and not before.
        user.activate(w);
        ASSERT_TRUE(shown<messages::FormMsgF55>());
        EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(), "Tidlistan finns inte längre.");
        user.click(app.form<messages::FormMsgF55>().Command2);
        EXPECT_EQ(w.Text8.text(), k.movesTo);
        EXPECT_EQ(w.Text2.text().find("skrivet"), std::string::npos);
        // Going to the overview and back activates the editor a second time. A notice now would
        // mean that it still took itself to be on the deleted list.
        user.activate(overview);
        user.activate(w);
        EXPECT_FALSE(shown<messages::FormMsgF55>()) << "told once";

        // List 3 comes with the name "Kund 3", but the new list 1 starts without one. A name is
        // typed there so that both cases leave the editor with a named list.
        if (w.Text1.text().empty())
            user.type(w.Text1, "Ny kund");
        user.click(w.Command18);
        EXPECT_FALSE(shown<timereg::FormMsgF105>());
        EXPECT_FALSE(app.isLoaded<Form105>());
        // The addresses of the lists left in the register are searched, since the save on closing
        // could have carried the typed text into the list the editor moved to.
        for (const std::string& n : column(*timeDb(), "timer", "Adr"))
            EXPECT_EQ(n.find("skrivet"), std::string::npos) << n;
        // The overview is still open from this round; unloading it lets the next case open it
        // afresh over a new set of lists.
        app.dispatch([&] { app.unload<timereg::Form129>(); });
    }
}

TEST_F(TimeListWindows, TheListWindowShowsTheFillAndEmptiesTheWorkTableAsItCloses)
{
    setLists({{{"Listenr", "1"}, {"Navn", "A"}, {"Fakturert", "Nej"}, {"Tottimer", "7,50"}, {"Totsum", "1200"}},
              {{"Listenr", "2"}, {"Navn", "B"}, {"Fakturert", "Ja"}},
              {{"Listenr", "3"}, {"Navn", "C"}, {"Fakturert", "Nej"}, {"Tottimer", "2,25"}, {"Totsum", ""}}});
    app.dispatch([&] { timereg::visUrval(app, timereg::uninvoicedLists()); });
    auto& lists = app.form<timereg::Form141>();
    ASSERT_TRUE(shown<timereg::Form141>());
    EXPECT_EQ(lists.caption(), "Aktiva / Ofakturerade Listor");
    // Lists 1 and 3 are not invoiced, so the hours are 7,50 + 2,25 = 9,75. The empty amount of
    // list 3 counts as nothing and leaves the sum at 1200.
    EXPECT_EQ(lists.Label2.caption(), "9,75");
    EXPECT_EQ(lists.Label4.caption(), "1\u00a0200,00");
    EXPECT_EQ(lists.DBGrid1.height(), 30 + 240 * 2);

    dialogs->printerAnswers.push_back({"PDF", "", 1});
    user.click(lists.Command2);
    ASSERT_EQ(sink->documents.size(), 1u);
    const printing::Page& page = sink->documents.at(0).pages.at(0);
    EXPECT_NE(page.findText("Aktiva / Ofakturerade Listor"), nullptr);
    EXPECT_NE(page.findText("Totalt kr: "), nullptr);

    // Row 1 is list 3, not list 2: the grid shows the work table, which the invoiced list 2 never
    // entered.
    user.selectGridRow(lists.DBGrid1, 1);
    user.click(lists.Command3);
    EXPECT_FALSE(app.isLoaded<timereg::Form141>());
    EXPECT_EQ(app.form<Form105>().Text8.text(), "3");
    // After the window has closed, the work table holds a single row with number 1; the row of
    // list 3 is gone, though the editor has just opened that list.
    EXPECT_EQ(column(*timeDb(), "Forfallet", "Listenr"), (std::vector<std::string>{"1"}));
}

TEST_F(TimeListWindows, TheSearchByFieldGathersTheListsOfTheChosenField)
{
    setLists({{{"Listenr", "1"}, {"Navn", "O'Brien"}, {"Sted", "Lund"}, {"Tottimer", "1,00"}},
              {{"Listenr", "2"}, {"Navn", "Berg"}, {"Sted", "lund"}, {"Tottimer", "2,00"}},
              {{"Listenr", "3"}, {"Navn", "O'Brien AB"}, {"Sted", "Malmö"}}});
    app.dispatch([&] { timereg::visOlikaListor(app); });
    auto& search = app.form<timereg::Form231>();
    user.click(search.Option3);
    // The text is the beginning of two stored names but equal to neither, so nothing may be found,
    // and the search window has to stay open for another try.
    user.type(search.Text12, "O'Bri");
    user.click(search.Command20);
    ASSERT_TRUE(shown<messages::FormMsgF55>()) << "the whole field must equal the text";
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Kan inte finna något med denna text");
    user.click(app.form<messages::FormMsgF55>().Command2);
    EXPECT_TRUE(shown<timereg::Form231>());

    user.click(search.Option4);
    search.Text12.setText("Lund");
    user.click(search.Command20);
    EXPECT_FALSE(app.isLoaded<timereg::Form231>());
    auto& lists = app.form<timereg::Form141>();
    EXPECT_EQ(lists.caption(), "Tidlistor, Ort: Lund");
    // Both "Lund" and "lund" are gathered, 1,00 + 2,00 hours, while the caption shows the place as
    // it was typed.
    EXPECT_EQ(lists.Label2.caption(), "3,00") << "letter case aside";
}

// The frame shows its caption and all seven choices: each lies within it.
TEST_F(TimeListWindows, TheSearchByFieldShowsEveryChoiceWithinItsFrame)
{
    app.dispatch([&] { timereg::visOlikaListor(app); });
    auto& search = app.form<timereg::Form231>();
    // The casts give the braced list one element type, which the loop needs, as the label and the
    // option buttons are of different classes.
    for (forms::Control* c : {static_cast<forms::Control*>(&search.Label23), static_cast<forms::Control*>(&search.Option1),
                              static_cast<forms::Control*>(&search.Option2), static_cast<forms::Control*>(&search.Option3),
                              static_cast<forms::Control*>(&search.Option6), static_cast<forms::Control*>(&search.Option4),
                              static_cast<forms::Control*>(&search.Option7), static_cast<forms::Control*>(&search.Option8)}) {
        // The frame must be the container for the bounds below to mean anything: positions count
        // from the container's own corner, so they are compared with its width and height without
        // adding its place in the window.
        EXPECT_EQ(c->container(), &search.Frame5) << c->name();
        EXPECT_GE(c->left(), 0) << c->name();
        EXPECT_GE(c->top(), 0) << c->name();
        EXPECT_LE(c->left() + c->width(), search.Frame5.width()) << c->name();
        EXPECT_LE(c->top() + c->height(), search.Frame5.height()) << c->name();
    }
}

TEST_F(TimeListWindows, TheTimeListPrintsItsHeaderLinesAndTotals)
{
    setLists({{{"Listenr", "57"}, {"Navn", "Berg"}, {"Timeprko", "400"}, {"Check2", "1"}, {"Gjest", "10000"},
               {"i0", "Målning"}, {"c0", "2026-12-01"}, {"d0", "08:00"}, {"b0", "16:30"}, {"a0", "1"}}});
    Form105& w = open();
    dialogs->printerAnswers.push_back({"PDF", "", 2});
    user.click(w.Command17);
    ASSERT_EQ(sink->documents.size(), 2u) << "one document per copy";
    // The second document is examined, so the later copy must be a full printout as well and not
    // just a counted one.
    const printing::Page& page = sink->documents.at(1).pages.at(0);
    // The figures follow from the stored list: 08:00 to 16:30 is 08:30, 8,5 hours at 400 make
    // 3400, and 10000 less 3400 leaves 6600 outstanding.
    for (const char* text : {"TID LISTA", "Ditt Företag AB", "Berg", "Tidlista nr.   ", "57", "Målning", "08:30",
                             "Arbete på kontoret", "3400", "Utestående efter denna lista:", "6600", "Förklaring:"})
        EXPECT_NE(page.findText(text), nullptr) << text;
    EXPECT_EQ(page.findText("Kundnr. "), nullptr) << "customer numbers are off";

    // The fourth value makes the dialog answer with a cancel. The count stays at the two documents
    // printed before, and a cancel is not reported as a failure.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.Command17);
    EXPECT_EQ(sink->documents.size(), 2u) << "a cancel prints nothing";
    EXPECT_FALSE(shown<messages::FormMsgF54>());
}

TEST_F(TimeListWindows, TheOverviewPrintsEveryListOncePerCopy)
{
    setLists({{{"Listenr", "1"}, {"Navn", "Alfa"}}, {{"Listenr", "2"}, {"Navn", "Beta"}}});
    app.dispatch([&] { timereg::visTidlistaOversikt(app); });
    auto& overview = app.form<timereg::Form129>();
    dialogs->printerAnswers.push_back({"PDF", "", 1});
    user.click(overview.Command2);
    // One copy gives one document holding both lists, not one document for each list.
    ASSERT_EQ(sink->documents.size(), 1u);
    const printing::Page& page = sink->documents.at(0).pages.at(0);
    for (const char* text : {"Tidlista Översikt", "Listnr", "Alfa", "Beta"})
        EXPECT_NE(page.findText(text), nullptr) << text;
}

// An empty register prints the overview's title and headings, and no
// failure is told.
TEST_F(TimeListWindows, AnEmptyRegisterPrintsTheOverviewWithoutRows)
{
    setLists({});
    app.dispatch([&] { timereg::visTidlistaOversikt(app); });
    auto& overview = app.form<timereg::Form129>();
    dialogs->printerAnswers.push_back({"PDF", "", 1});
    user.click(overview.Command2);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF54>());
    ASSERT_EQ(sink->documents.size(), 1u);
    const printing::Page& page = sink->documents.at(0).pages.at(0);
    for (const char* text : {"Tidlista Översikt", "Listnr", "Namn"})
        EXPECT_NE(page.findText(text), nullptr) << text;
}

// The overview once printed 30,002 lists of a longer register.
TEST_F(TimeListWindows, TheOverviewPrintsEveryListOfALongRegister)
{
    setLists({});
    // A single recursive statement fills the register with lists 1 to 30003: the condition is
    // tested on the previous number, so the last step goes from 30002 to 30003.
    timeDb()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30003) "
                      "INSERT INTO timer (Listenr, Navn) SELECT i, 'Kund ' || i FROM n");
    app.dispatch([&] { timereg::visTidlistaOversikt(app); });
    auto& overview = app.form<timereg::Form129>();
    dialogs->printerAnswers.push_back({"PDF", "", 1});
    user.click(overview.Command2);
    ASSERT_EQ(sink->documents.size(), 1u);
    // Rows are counted over all pages by the name each list prints, as headings do not begin with
    // "Kund ". The count alone could hide one row printed twice and another left out, so the last
    // list is looked for as well.
    int rows = 0;
    for (const printing::Page& page : sink->documents.at(0).pages)
        for (const auto* text : page.texts())
            rows += text->text.starts_with("Kund ") ? 1 : 0;
    EXPECT_EQ(rows, 30003);
    EXPECT_NE(sink->documents.at(0).pages.back().findText("Kund 30003"), nullptr) << "the last list";
}
