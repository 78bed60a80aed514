// The card's field rules, its search panel (the name search as typed, the
// stepping search on the other fields) and "Sök och Lista" with its list.
#include "followup_fixture.h"

#include "followup/search_list.h"
#include "support/storage_faults.h"

#include <gtest/gtest.h>

using namespace zk;
using followup::Form1001;
using followup::Form1006;

namespace {

// Types into the card's fields and search panel as a user would, and checks what the card shows,
// which notice opens and what the work table Folgupp holds. The name search moves the card with
// each key, the other options step from match to match with a question in between, and "Sök och
// Lista" collects all matches into Folgupp and shows them in Form1006. The option and the search
// text stay on the card between clicks, so later steps of a test build on earlier ones. Message
// answers must be queued before the search that asks, and an open notice is closed before the next
// check.
class CardSearch : public test::FollowUpTest {
protected:
    // Five cards, of which three match "Visby" whatever the case of the letters: Alm, Ceder
    // (stored as "visby") and O'Hara. Berg lives elsewhere, and Dahl's "Visby C" catches a search
    // that would accept a mere beginning of the town.
    void threeInVisby()
    {
        setCards({{{"Navn", "Alm"}, {"Sted", "Visby"}, {"Kontakt", "Eva"}, {"Telefon", "0498-1"}},
                  {{"Navn", "Berg"}, {"Sted", "Umeå"}, {"Telefon", "090-1"}, {"Mobil", "070-1"}},
                  {{"Navn", "Ceder"}, {"Sted", "visby"}, {"Kontaktdato", "2026-04-01"}},
                  {{"Navn", "O'Hara"}, {"Sted", "Visby"}, {"Kontakt", "Sean"}},
                  {{"Navn", "Dahl"}, {"Sted", "Visby C"}}});
    }
    // Chooses an option and types the search text, then "Sök".
    void search(forms::OptionButton& option, const std::string& text)
    {
        user.click(option);
        // Selecting 100 characters covers the whole earlier text, so the typing replaces it and
        // does not add to it.
        user.select(card().Text16, 0, 100);
        user.type(card().Text16, text);
        user.click(card().Command8);
    }
    // Reads the work table itself and not the grid, so it also tells what is left after the list
    // form is gone.
    std::vector<std::string> listed() { return column(*cards(), "Folgupp", "Navn"); }
};

} // namespace

TEST_F(CardSearch, ContactFieldsChainOnEnterAndSwallowBarAndQuote)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    // Each pair is a box and the one that Enter must lead to. The last pair, Text43 to Text1,
    // closes the ring.
    const std::pair<forms::TextBox*, forms::TextBox*> chain[] = {
        {&c.Text1, &c.Text2},   {&c.Text5, &c.Text15},  {&c.Text15, &c.Text9},  {&c.Text7, &c.Text12},
        {&c.Text12, &c.Text17}, {&c.Text17, &c.Text24}, {&c.Text39, &c.Text43}, {&c.Text43, &c.Text1}};
    for (const auto& [from, to] : chain) {
        user.type(*from, "\r");
        EXPECT_EQ(app.focused(), to) << from->name();
    }
    user.select(c.Text2, 0, 100);
    user.type(c.Text2, "a|b'c");
    EXPECT_EQ(c.Text2.text(), "abc");
    // In the notes Enter is text too: the typed "\r" is kept as the line break "\r\n" and does not
    // move on to another box.
    user.type(c.Text10, "a|b'c\r");
    EXPECT_EQ(c.Text10.text(), "a|b'c\r\n") << "the notes take every key";
    user.type(c.Text12, "x'");
    EXPECT_EQ(c.Text12.text(), "x") << "the dates take letters, not the quote";
}

TEST_F(CardSearch, LeavingAFieldChecksItsLengthAndTheDatesAsDates)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    struct Case {
        forms::TextBox* box;
        int limit;
        const char* notice;
        const char* code;
    };
    const Case cases[] = {
        {&c.Text1, 50, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "1001-1"},
        {&c.Text24, 20, "Fältet Kundtyp kan ha 20 tecken inkl. mellanslag.", "1001-24"},
        {&c.Text10, 250, "Fältet Anteckningar 1 kan ha 250 tecken inkl. mellanslag.", "1001-10"},
        {&c.Text20, 13, "Fältet Datum kan ha 13 tecken inkl. mellanslag.", "1001-20"},
        {&c.Text19, 25, "Fältet Dokument kan ha 25 tecken inkl. mellanslag.", "1001-19"},
    };
    user.click(c.Command12);     // the document list shows its boxes
    for (const Case& k : cases) {
        // The notes and the document list each need their button before their boxes can be used.
        // Command12 is clicked again for Text20 because the notes were brought up in between;
        // Text19 follows with the list still showing.
        if (k.box == &c.Text10)
            user.click(c.Command6);
        else if (k.box == &c.Text20)
            user.click(c.Command12);
        // The check runs when the box loses the focus, so the text may be set directly and Text16
        // serves as the place to go. For Text1, 50 characters pass and 51 open the notice.
        k.box->setText(std::string(static_cast<std::size_t>(k.limit), 'x'));
        user.focus(*k.box);
        user.focus(c.Text16);
        EXPECT_FALSE(shown<messages::FormMsgF53>()) << k.code << ": the limit itself passes";
        k.box->setText(std::string(static_cast<std::size_t>(k.limit) + 1, 'x'));
        user.focus(*k.box);
        user.focus(c.Text16);
        ASSERT_TRUE(shown<messages::FormMsgF53>()) << k.code;
        auto& n = app.form<messages::FormMsgF53>();
        EXPECT_EQ(n.Label7.caption(), k.notice);
        EXPECT_EQ(n.Label1.caption(), "Du har nu använt: " + std::to_string(k.limit + 1) + " tecken.");
        EXPECT_EQ(n.Label3.caption(), k.code);
        user.click(n.Command2);
        EXPECT_EQ(app.focused(), k.box);
        // The caret stands right after the last character allowed, in front of the surplus: at 50
        // in Text1, with all 51 characters still there.
        EXPECT_EQ(k.box->selStart(), k.limit);
        EXPECT_EQ(k.box->text().size(), static_cast<std::size_t>(k.limit) + 1) << "nothing is cut";
        // The box gets a valid text again; otherwise the next change of focus would open the same
        // notice and disturb the following case.
        k.box->setText(k.box == &c.Text1 ? "Alm" : "");
    }

    // The dates: empty or a date passes; anything else opens the notice and the calendar.
    user.select(c.Text12, 0, 100);
    user.type(c.Text12, "snart");
    user.focus(c.Text16);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    auto& n = app.form<messages::FormMsgF53>();
    EXPECT_EQ(n.caption(), "Datum är inte lagt in på rätt sätt");
    EXPECT_EQ(n.Label2.caption(), "Normalt YYYY-MM-DD (t.ex. 2030-10-10).");
    EXPECT_EQ(n.Label3.caption(), "1001-12");
    EXPECT_TRUE(c.MonthView1.visible());
    EXPECT_EQ(c.Label18.caption(), "NKD");
    // While the notice is open, a date left is not tested again.
    user.type(c.Text17, "sen");
    user.focus(c.Text16);
    EXPECT_EQ(n.Label3.caption(), "1001-12");
    user.click(n.Command2);
    // Unlike the length notice, which returns to its box, the date notice leads on to the
    // calendar. The date clicked there goes into Text12, the box that was refused.
    EXPECT_EQ(app.focused(), &c.MonthView1);
    user.clickDate(c.MonthView1, rt::dateSerial(2026, 6, 1));
    EXPECT_EQ(c.Text12.text(), "2026-06-01");
    // Setting the text also replaces the "sen" that was left unchecked while the notice was open.
    for (const char* fine : {"", "2030-10-10"}) {
        c.Text17.setText(fine);
        user.focus(c.Text17);
        user.focus(c.Text16);
        EXPECT_FALSE(shown<messages::FormMsgF53>()) << fine;
    }
    c.Text17.setText(" ");
    user.focus(c.Text17);
    user.focus(c.Text16);
    EXPECT_TRUE(shown<messages::FormMsgF53>()) << "a blank is no date";
    EXPECT_EQ(c.Label18.caption(), "NFD");
}

TEST_F(CardSearch, ThePostCodeBookCompletesTownOrPostCodeAndNeverOverwrites)
{
    Form1001& c = openCard();
    user.click(c.Command1);
    user.type(c.Text1, "Ny AB\r");
    user.type(c.Text3, "\r");
    // Enter leaves the post code box, and that is when the book is asked. The town is still empty
    // on the new card, so it is filled in.
    user.type(c.Text4, "111 22\r");
    EXPECT_EQ(c.Text5.text(), "Stockholm");
    // The book gives Stockholm for 111 22, as just seen. Leaving the post code again with Visby in
    // place shows that a filled town wins over the book.
    c.Text5.setText("Visby");
    c.Text4.setText("111 22");
    user.focus(c.Text4);
    user.focus(c.Text2);
    EXPECT_EQ(c.Text5.text(), "Visby") << "a town on the card stays";
    // Now the other way round: a town without a post code. The book does not know this town, so
    // the post code stays empty and FormMsgF60 opens, not the usual notice that notice55() reads.
    c.Text4.setText("");
    c.Text5.setText("Finns Ej");
    user.focus(c.Text5);
    user.focus(c.Text2);
    EXPECT_EQ(notice55(), "");
    ASSERT_TRUE(shown<messages::FormMsgF60>());
    EXPECT_EQ(app.form<messages::FormMsgF60>().Label7.caption(), "Det finns inte någon ort med denna stavning.");
    EXPECT_TRUE(c.Text4.text().empty());
}

TEST_F(CardSearch, TheNameSearchFollowsTheTypingAndOtherFieldsWaitForEnter)
{
    setCardNames({"Alm", "Andersson", "Berg", "Ceder"});
    Form1001& c = openCard();
    // The card goes to the first name that fits the text so far: "A" gives Alm, "An" gives
    // Andersson, and Backspace searches again with the shorter text and returns to Alm.
    user.type(c.Text16, "A");
    EXPECT_EQ(c.Text1.text(), "Alm");
    user.type(c.Text16, "n");
    EXPECT_EQ(c.Text1.text(), "Andersson");
    user.press(8);                                // Backspace
    EXPECT_EQ(c.Text1.text(), "Alm");
    user.select(c.Text16, 0, 100);
    // Already the first "z" sorts after Ceder, the last name, so the card has nowhere to go. It
    // stays on Alm without a notice.
    user.type(c.Text16, "zzz");
    EXPECT_EQ(c.Text1.text(), "Alm") << "nothing after every name: the card stays";
    EXPECT_EQ(notice55(), "");
    user.select(c.Text16, 0, 100);
    user.type(c.Text16, "b");
    EXPECT_EQ(c.Text1.text(), "Berg");
    user.click(c.Command17);                      // "Stäng"
    EXPECT_FALSE(c.Text16.visible());
    EXPECT_FALSE(c.Option9.visible());
    EXPECT_EQ(c.Text16.text(), "b");
    // Closing the panel kept the "b". Opening it again empties the text and takes the card from
    // Berg back to the first name, Alm.
    user.click(c.Command4);                       // "Sök Kund"
    EXPECT_TRUE(c.Text16.visible());
    EXPECT_TRUE(c.Text16.text().empty());
    EXPECT_EQ(c.Text1.text(), "Alm");
}

TEST_F(CardSearch, TheSteppingSearchAsksForMoreUntilTheLastMatch)
{
    threeInVisby();
    Form1001& c = openCard();
    user.click(c.Option4);                        // "Ort"
    user.type(c.Text16, "visby");
    EXPECT_EQ(c.Text1.text(), "Alm") << "typing alone searches only by name";
    // One answer for each match: the question comes after Alm, after Ceder and after O'Hara. The
    // third Yes finds nothing more and ends in the notice, with the card still on O'Hara.
    dialogs->messageAnswers = {forms::mb::Yes, forms::mb::Yes, forms::mb::Yes};
    user.click(c.Command8);
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Vill du söka efter flera? ");
    EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
    EXPECT_EQ(c.Text1.text(), "O'Hara") << "Alm, Ceder, O'Hara; never Visby C";
    EXPECT_EQ(notice55(), "Det finns inte något med denna text | Det finns inte några fler kunder med denna text.");
    closeNotices();

    // The recorded questions are cleared so that the next count starts from 0.
    dialogs->messages.clear();
    dialogs->messageAnswers = {forms::mb::Yes, forms::mb::No};
    // Enter in the search box does the same as Command8, and the search starts from the top again:
    // Alm, Yes, Ceder, No. That makes two questions, and the card stays on Ceder, open for
    // editing.
    user.type(c.Text16, "\r");
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(c.Text1.text(), "Ceder");
    EXPECT_EQ(notice55(), "") << "No ends without a word";
    EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
}

TEST_F(CardSearch, EachOptionSaysNothingMatchesInItsOwnWords)
{
    threeInVisby();
    Form1001& c = openCard();
    struct Case {
        forms::OptionButton* option;
        const char* notice;
    };
    // The wordings differ from option to option, down to capitals and full stops, and are compared
    // letter for letter. Evening them out here would make the test fail.
    const Case cases[] = {
        {&c.Option8, "Det finns inte något med denna text | HIttar inte numret. Numret måste skrivas som i listan."},
        {&c.Option10, "Det finns inte något med denna text | Hittar inte numret. Numret måste skrivas som i listan."},
        {&c.Option12,
         "Det finns inte något med denna text. | Det finns ingen kund som är registrerad med denna söktext."},
        {&c.Option18, "Det finns inte något med denna text | Det finns ingen kund som är registrerad med denna söktext."},
    };
    for (const Case& k : cases) {
        search(*k.option, "saknas");
        EXPECT_EQ(notice55(), k.notice);
        EXPECT_TRUE(dialogs->messages.empty()) << "no question without a match";
        closeNotices();
    }
    // A text with an apostrophe is a value like any other.
    dialogs->messageAnswers = {forms::mb::No};
    // Sean is O'Hara's contact, so one match means one question, answered with the No above. The
    // search by name then needs only the beginning "O'H".
    search(c.Option7, "Sean");
    EXPECT_EQ(c.Text1.text(), "O'Hara");
    search(c.Option1, "O'H");
    EXPECT_EQ(c.Text1.text(), "O'Hara");
}

TEST_F(CardSearch, SokKundWaitsForANewCard)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    // The panel is closed first, so that the last check can tell that "Sök Kund" did not open it
    // while the new card was unsaved.
    user.click(c.Command17);
    user.click(c.Command1);
    user.click(c.Command4);
    EXPECT_EQ(notice55(),
              "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att söka efter en annan kund.");
    EXPECT_FALSE(c.Text16.visible());
}

TEST_F(CardSearch, SokOchListaListsExactlyTheMatchesOfThisSearch)
{
    threeInVisby();
    Form1001& c = openCard();
    user.click(c.Command29);                      // the card moves while collecting
    user.click(c.Option4);
    user.type(c.Text16, "Visby");
    user.click(c.Command18);
    auto& list = app.form<Form1006>();
    ASSERT_TRUE(list.visible());
    EXPECT_EQ(list.Label1.caption(), "Ort:");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm", "Ceder", "O'Hara"}));
    // Variabel holds the text as it was typed, not the card's own value: Ceder is stored with
    // "visby" but is listed with "Visby".
    EXPECT_EQ(column(*cards(), "Folgupp", "Variabel"), (std::vector<std::string>{"Visby", "Visby", "Visby"}));
    EXPECT_EQ(column(*cards(), "Folgupp", "Kontakt"), (std::vector<std::string>{"Eva", "", "Sean"}));
    // The list's height is 210 per row plus 30: three rows give 660 here, and the two rows of the
    // second search give 450.
    EXPECT_EQ(list.DBGrid1.height(), 660);
    EXPECT_EQ(c.Text1.text(), "Alm") << "the card shows its first customer";

    // A second search with the list open lists only its own matches, in the open list.
    user.click(c.Option6);
    user.select(c.Text16, 0, 100);
    user.type(c.Text16, "");
    // The customers are stored afresh while the list is open, and Berg and Dahl then get a shared
    // post code, so that the second search matches none of the first three.
    setCards({});
    threeInVisby();
    cards()->execute("UPDATE kund SET Postnr = '621 00' WHERE Navn IN ('Berg', 'Dahl')");
    user.click(c.Command4);
    user.click(c.Option6);
    user.type(c.Text16, "621 00");
    user.click(c.Command18);
    // Had the rows of the first search stayed, Alm, Ceder and O'Hara would be listed too. The
    // checks after this one use the same list reference, as the form was never closed.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Berg", "Dahl"}));
    EXPECT_EQ(list.Data1.recordset().recordCount(), 2);
    EXPECT_EQ(list.Label1.caption(), "Postnr:");
    EXPECT_EQ(list.DBGrid1.height(), 450);

    user.click(list.Command1);                    // "Tillbaka"
    EXPECT_FALSE(app.isLoaded<Form1006>());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Berg"})) << "at rest: one row, the first of the list";
}

TEST_F(CardSearch, SokOchListaLeavesTheCardOnItsFirstCardWithWhatWasTypedStored)
{
    // The matches are neither the first cards by name nor by storing.
    setCards({{{"Navn", "Öberg"}, {"Sted", "Visby"}, {"Kontakt", "Eva"}},
              {{"Navn", "Berg"}, {"Sted", "Umeå"}},
              {{"Navn", "Alm"}, {"Sted", "Umeå"}},
              {{"Navn", "Dahl"}, {"Sted", "Visby"}, {"Kontakt", "Per"}},
              {{"Navn", "Ceder"}, {"Sted", "Lund"}}});
    Form1001& c = openCard();
    search(c.Option1, "Dahl");                    // the card on a later card
    ASSERT_EQ(c.Text1.text(), "Dahl");
    // The new contact is typed but not saved. The search has to store it before it collects, or
    // the list would still show "Per".
    user.select(c.Text15, 0, 100);
    user.type(c.Text15, "Per Ek");
    // The second round starts from another card, Berg, and from a work table that already went
    // through one list. Its result must be the same.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        user.click(c.Option4);
        user.select(c.Text16, 0, 100);
        user.type(c.Text16, "Visby");
        user.click(c.Command18);
        ASSERT_TRUE(app.isLoaded<Form1006>());
        // The list is in name order: Dahl comes before Öberg although Öberg was stored first.
        EXPECT_EQ(listed(), (std::vector<std::string>{"Dahl", "Öberg"}));
        EXPECT_EQ(column(*cards(), "Folgupp", "Kontakt"), (std::vector<std::string>{"Per Ek", "Eva"}));
        EXPECT_EQ(c.Text1.text(), "Alm") << "the card stands on its first card by name";
        EXPECT_EQ(c.Text5.text(), "Umeå");
        EXPECT_EQ(cardField("Dahl", "Kontakt"), "Per Ek");
        // The card browses on from there in name order.
        app.dispatch([&] { c.Data1.browse(data::DataControl::Arrow::Next); });
        EXPECT_EQ(c.Text1.text(), "Berg");
        user.click(app.form<Form1006>().Command1);   // "Tillbaka"
    }
}

TEST_F(CardSearch, SokOchListaRefusesOptionsThatCannotShareAndTellsNoMatch)
{
    threeInVisby();
    Form1001& c = openCard();
    // Neither a refused option nor a search without a match may change the work table, so its
    // content is kept here for comparison at the end.
    const auto before = listed();
    for (forms::OptionButton* o : {&c.Option1, &c.Option8, &c.Option11}) {
        user.click(*o);
        user.click(c.Command18);
        EXPECT_EQ(notice54(), "Information om Sök och Lista | Sök och Lista kan endast användas där flera kunder kan "
                              "vara registrerade med samma information. | Välj att söka på Ort, Postnr, Nästa "
                              "Kontakt datum, Nästa Faktura datum, Kundtyp eller Val 1-4.");
        closeNotices();
    }
    user.click(c.Option4);
    // None of the five cards has the town Lund. This path must also give the mouse pointer back,
    // which the last check covers.
    user.type(c.Text16, "Lund");
    user.click(c.Command18);
    EXPECT_EQ(notice55(), "Det finns inte något med denna text. | Det finns ingen kund som är registrerad med denna "
                          "söktext.");
    EXPECT_EQ(listed(), before);
    EXPECT_FALSE(app.isLoaded<Form1006>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

TEST_F(CardSearch, SokOchListaTellsADiskOrFileThatFailedAndKeepsTheEarlierList)
{
    // The small disk is laid over the program's folder before anything is stored there. Where it
    // cannot be set up, the test is skipped with the reason and does not fail.
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    // It is held in a named variable so that it lasts until the end of the test, through every
    // round.
    test::ShortBusyWait shortWait;
    threeInVisby();
    Form1001& c = openCard();
    user.click(c.Option4);
    user.type(c.Text16, "Visby");
    const std::vector<test::StorageFault> faults = test::storageFaults(*disk, drive.root() / "Tavrino" / "Kunde.mdb");
    // The faults are picked by their place in the vector, so a changed order in storageFaults
    // would change what is tested here.
    for (const test::StorageFault& fault : {faults[0], faults[1], faults[3]}) {
        SCOPED_TRACE(fault.what);
        // The table is read before the fault sets in and again only after it is mended, so the
        // comparison itself does not run on failing storage.
        const auto before = listed();
        fault.fail();
        user.click(c.Command18);
        EXPECT_EQ(notice54(), "Listan kan inte visas | " + fault.told + " | Försök igen när felet är åtgärdat.");
        EXPECT_FALSE(app.isLoaded<Form1006>());
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
        closeNotices();
        fault.mend();
        EXPECT_EQ(listed(), before);

        // The same click now succeeds without typing again, as the option and the search text
        // outlived the failure.
        user.click(c.Command18);
        EXPECT_EQ(notice54(), "");
        ASSERT_TRUE(app.isLoaded<Form1006>());
        EXPECT_EQ(listed(), (std::vector<std::string>{"Alm", "Ceder", "O'Hara"}));
        user.click(app.form<Form1006>().Command1);
        // Closing the list leaves its first row, Alm, which is also what the next round reads as
        // its starting state.
        EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"}));
    }
}

TEST_F(CardSearch, GoingToAListedCustomerMovesTheCardAndClosesTheList)
{
    threeInVisby();
    Form1001& c = openCard();
    user.click(c.Option4);
    user.type(c.Text16, "Visby");
    user.click(c.Command18);
    auto& list = app.form<Form1006>();
    // Rows count from 0, so 2 is the third name listed, O'Hara.
    user.selectGridRow(list.DBGrid1, 2);
    user.click(list.Command3);                    // "Gå till Kund"
    EXPECT_EQ(c.Text1.text(), "O'Hara");
    EXPECT_FALSE(app.isLoaded<Form1006>());
    // The row left at rest is the first of the list, Alm, and not the customer that was chosen.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"}));

    // The option and the text are unchanged, so the click brings the same three names again, and
    // row 1 is Ceder.
    user.click(c.Command18);
    user.dblClickGridRow(app.form<Form1006>().DBGrid1, 1);
    EXPECT_EQ(c.Text1.text(), "Ceder");
    EXPECT_FALSE(app.isLoaded<Form1006>());

    // Closing the list by its frame empties the work table as well.
    user.click(c.Command18);
    // Closing by the frame ends in the same state as the buttons: the form is gone and the one row
    // Alm remains.
    user.closeByTitleBar(app.form<Form1006>());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"}));
}
