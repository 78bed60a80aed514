// The member card's search: the name search as typed, the stepping search
// on the other fields with the card's own notices and question, and "Sök
// och Lista" with its list window.
#include "member_fixture.h"

#include "platform/forms/dialogs.h"

#include <gtest/gtest.h>

using namespace zk;
using members::Form2003;
using members::Form2006;

namespace {

// The tests share one small set of members and one way to run the stepping search. The results are
// read from three places: the card's own fields, the notices, and the list's work table, which can
// still be read once the list window is closed.
class MemberSearch : public test::MembersTest {
protected:
    // Five members with three exact matches for "Umeå": Alm, Ceder (stored in small letters, so
    // case must not count) and O'Hara. "Umeå C" is there to fail, since the whole field has to
    // match and not just its beginning. Fields left out of a row matter too: Ceder has no mobile
    // number, which the list test expects as an empty cell.
    void threeInUmea()
    {
        setMembers({{{"Navn", "Alm"}, {"Sted", "Umeå"}, {"Mobil", "070-1"}, {"Telefon", "090-1"}, {"Felt4", "Röd"},
                     {"Kundetype", "Senior"}},
                    {{"Navn", "Berg"}, {"Sted", "Luleå"}, {"Kontakt", "Per"}},
                    {{"Navn", "Ceder"}, {"Sted", "umeå"}, {"Felt4", "Röd"}, {"Kundetype", "Senior"}},
                    {{"Navn", "O'Hara"}, {"Sted", "Umeå"}, {"Mobil", "070-3"}, {"Kontakt", "Sean"}},
                    {{"Navn", "Dahl"}, {"Sted", "Umeå C"}}});
    }
    // Chooses an option, types the search text and presses "Sök".
    void search(forms::OptionButton& option, const std::string& text)
    {
        // The option comes before the text, because while the name search is chosen every key
        // typed moves the card.
        user.click(option);
        // Marks whatever an earlier search left in the box, so that the new text replaces it
        // instead of being added to it. The length only has to exceed the longest text used here.
        user.select(card().Text16, 0, 100);
        user.type(card().Text16, text);
        user.click(card().Command8);
    }
};

} // namespace

// The name search goes to the first name, in alphabetical order, that is not less than the text so
// far. It never gives a notice or asks a question, not even when no name is left to find.
TEST_F(MemberSearch, TheNameSearchFollowsEveryKeyAndSaysNothing)
{
    threeInUmea();
    Form2003& c = openCard();
    user.type(c.Text16, "c");
    EXPECT_EQ(c.Text1.text(), "Ceder");
    // The box now holds "co". Ceder sorts before that, so the search moves on to Dahl, although
    // Dahl is stored last of the five.
    user.type(c.Text16, "o");
    EXPECT_EQ(c.Text1.text(), "Dahl") << "the first name not less than the text";
    user.select(c.Text16, 0, 10);
    // The keys build up "O", "O'" and "O'z". The apostrophe has to pass as ordinary text. No name
    // is at or after "O'z", so the last key leaves the card on O'Hara.
    const std::pair<const char*, const char*> typed[] = {{"O", "O'Hara"}, {"'", "O'Hara"}, {"z", "O'Hara"}};
    for (const auto& [key, name] : typed) {
        user.type(c.Text16, key);
        EXPECT_EQ(c.Text1.text(), name) << c.Text16.text();
    }
    EXPECT_EQ(c.Text16.text(), "O'z") << "the search box takes every key";
    EXPECT_EQ(notice55(), "");
    user.select(c.Text16, 0, 10);
    user.type(c.Text16, "O'H");
    EXPECT_EQ(c.Text1.text(), "O'Hara");
    user.type(c.Text16, "\r");
    EXPECT_EQ(c.Text1.text(), "O'Hara") << "Enter repeats the same search";
    EXPECT_TRUE(dialogs->messages.empty());
}

// The stepping search asks after every match, the last one included, and tells that there are no
// more only when a Yes finds nothing further.
TEST_F(MemberSearch, TheSteppingSearchAsksForMoreInTheCardsWords)
{
    threeInUmea();
    Form2003& c = openCard();
    user.click(c.Option4);                        // "Ort"
    user.type(c.Text16, "umeå");
    EXPECT_EQ(c.Text1.text(), "Alm") << "with another option typing alone does not search";
    // Three matches take three answers: Yes on Alm leads to Ceder, Yes on Ceder to O'Hara, and Yes
    // on O'Hara to the notice, with the card staying on O'Hara.
    dialogs->messageAnswers = {forms::mb::Yes, forms::mb::Yes, forms::mb::Yes};
    user.click(c.Command8);
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Vill du söka efter fler?");
    EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
    EXPECT_EQ(c.Text1.text(), "O'Hara") << "Alm, Ceder, O'Hara; never Umeå C";
    EXPECT_EQ(notice55(), "Kan inte finna något med denna text | Det finns inte några fler medlemmar med denna Ort.");
    closeNotices();

    // "Val 4" asks with a trailing blank; No ends on the member found.
    dialogs->messages.clear();
    // Alm and Ceder both have "Röd". The No comes on Ceder, so no further search is made and no
    // notice is due. The card is left ready for editing on the member found.
    dialogs->messageAnswers = {forms::mb::Yes, forms::mb::No};
    search(c.Option18, "Röd");
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Vill du söka efter fler? ");
    EXPECT_EQ(c.Text1.text(), "Ceder");
    EXPECT_EQ(notice55(), "");
    EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
}

// The words are compared whole for each option, first when nothing matches at all and then, for
// three options, when a Yes after the only match finds no other.
TEST_F(MemberSearch, EachOptionSaysInItsOwnWordsThatNothingMatches)
{
    threeInUmea();
    // Gives Alm a telephone number and a contact date that no other member has, for the searches
    // at the end that need exactly one match. It is done before the card is opened.
    members()->execute("UPDATE kund SET Telefon = '090-9', Kontaktdato = '2030-10-10' WHERE Navn = 'Alm'");
    Form2003& c = openCard();
    constexpr const char* kCaption = "Kan inte finna något med denna text";
    // The options are fields of the open card, so the tables below can only be built after
    // openCard and hold only while that card is there.
    struct Case {
        forms::OptionButton* option;
        const char* caption;
        const char* text;
    };
    // Option1 is not in the table, as its search is the silent one on names. The words do not
    // follow one pattern: Option8 has a caption of its own, and Option3 and Option15 say "några
    // fler" even on a first search.
    const Case cases[] = {
        {&c.Option2, kCaption, "Det finns inte några medlemmar med denna adress."},
        {&c.Option3, kCaption, "Det finns inte några fler medlemmar med denna adress."},
        {&c.Option4, kCaption, "Det finns inte några medlemmar med denna Ort."},
        {&c.Option6, kCaption, "Det finns inte några medlemmar med detta postnummer."},
        {&c.Option7, kCaption, "Det finns inte några medlemmar med denna söktext."},
        {&c.Option8, "Det finns inte något med denna text",
         "Kan inte hitta numret. Numret måste skrivas in som i listan."},
        {&c.Option9, kCaption, "Det finns inte några medlemmar med detta nummer."},
        {&c.Option10, kCaption, "Kan inte finna numret. Den måste skrivas in exakt som i listan."},
        {&c.Option11, kCaption, "Det finns inte några medlemmar med denna söktext."},
        {&c.Option12, kCaption, "Det finns inte någon medlem som är registrerad med denna söktext."},
        {&c.Option13, kCaption, "Det finns inte några medlemmar med detta datum."},
        {&c.Option14, kCaption, "Det finns inte några medlemmar med denna söktext."},
        {&c.Option15, kCaption, "Det finns inte några fler medlemmar med denna söktext."},
        {&c.Option16, kCaption, "Det finns inte några medlemmar med denna söktext."},
        {&c.Option17, kCaption, "Det finns inte några medlemmar med denna söktext."},
        {&c.Option18, kCaption, "Det finns inte några medlemmar med denna söktext."},
    };
    // A search without a match leaves the card where it was, so every round begins on Alm. The
    // notices are closed each time so that the next round reads only its own.
    for (const Case& k : cases) {
        search(*k.option, "saknas");
        EXPECT_EQ(notice55(), std::string(k.caption) + " | " + k.text) << k.option->caption();
        EXPECT_TRUE(dialogs->messages.empty()) << "no question without a match";
        EXPECT_EQ(c.Text1.text(), "Alm") << "the card stays";
        closeNotices();
    }

    // The last match of the options whose words differ most.
    const Case further[] = {
        {&c.Option8, kCaption, "Det finns inte några fler medlemmar med detta nummer."},
        {&c.Option12, kCaption, "Det finns inte några fler medlemmar på dette datumet."},
        {&c.Option7, kCaption, "Det finns inte några fler medlemmar med denna söktext."},
    };
    // Paired by position with the table above: the telephone number and the date find Alm, "Sean"
    // finds O'Hara. A new row there needs its value here at the same place.
    const char* values[] = {"090-9", "2030-10-10", "Sean"};
    for (std::size_t i = 0; i < std::size(further); ++i) {
        // One Yes is enough, since each value has a single match: found, asked, searched on, then
        // the notice. Option8 now uses the common caption, unlike when it finds nothing at all.
        dialogs->messageAnswers = {forms::mb::Yes};
        search(*further[i].option, values[i]);
        EXPECT_EQ(notice55(), std::string(further[i].caption) + " | " + further[i].text);
        closeNotices();
    }
}

// While a new member is unsaved, "Sök Medlem" is refused and the search panel stays hidden. Once
// the member is stored, the same button shows the panel, puts the focus in the search box and
// moves the card to the first member, Alm, not to the Dahl just entered.
TEST_F(MemberSearch, SokMedlemWaitsForANewMemberAndThenOpensThePanelOnTheFirst)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    user.click(c.Command17);                      // "Stäng"
    EXPECT_FALSE(c.Text16.visible());
    user.click(c.Command1);
    user.click(c.Command4);
    EXPECT_EQ(notice55(), "Medlemmen måste först sparas. | Den nya medlemmen måste sparas innan du väljer att söka.");
    EXPECT_FALSE(c.Text16.visible());
    closeNotices();
    user.type(c.Text1, "Dahl");
    user.click(c.Command32);
    user.click(c.Command10);
    user.click(c.Command4);                       // "Sök Medlem"
    EXPECT_EQ(c.Text1.text(), "Alm");
    EXPECT_TRUE(c.Text16.visible());
    EXPECT_EQ(app.focused(), &c.Text16);
}

// The matches are collected in the table Folgupp, which the list window shows. The search walks
// the card through the members, so the test also checks that the card and the mouse pointer are
// put back afterwards.
TEST_F(MemberSearch, SokOchListaListsExactlyTheMatchesWithTheirMobileNumbers)
{
    threeInUmea();
    Form2003& c = openCard();
    user.click(c.Command29);                      // the card moves while collecting
    user.click(c.Option4);
    user.type(c.Text16, "Umeå");
    user.click(c.Command18);
    auto& list = app.form<Form2006>();
    ASSERT_TRUE(list.visible());
    EXPECT_EQ(list.caption(), "Sök och Lista");
    EXPECT_EQ(list.Label1.caption(), "Ort:");
    EXPECT_EQ(list.Label2.caption(), "Namn:");
    EXPECT_EQ(list.Label4.caption(), "Mobil:");
    EXPECT_EQ(list.Label5.caption(), "Telefon:");
    EXPECT_EQ(list.Command3.caption(), "Gå till Medlem");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm", "Ceder", "O'Hara"}));
    // Ceder is stored as "umeå", yet its row reads "Umeå": the column holds the text searched for,
    // not the member's own spelling.
    EXPECT_EQ(column("Folgupp", "Variabel"), (std::vector<std::string>{"Umeå", "Umeå", "Umeå"}));
    EXPECT_EQ(column("Folgupp", "Kontakt"), (std::vector<std::string>{"070-1", "", "070-3"}))
        << "the mobile number, not the contact";
    // The grid is 210 high for each row plus 30: three matches give 3 * 210 + 30 = 660, and the
    // two of the second list below give 450.
    EXPECT_EQ(list.DBGrid1.height(), 660);
    EXPECT_EQ(c.Text1.text(), "Alm") << "the card shows its first member";
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // A second list with the first open lists only its own matches.
    user.click(c.Option14);
    // Replaces "Umeå", which is still in the box from the first list.
    user.select(c.Text16, 0, 100);
    user.type(c.Text16, "Senior");
    user.click(c.Command18);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm", "Ceder"}));
    EXPECT_EQ(list.Data1.recordset().recordCount(), 2);
    EXPECT_EQ(list.Label1.caption(), "Medlemstyp:");
    EXPECT_EQ(list.DBGrid1.height(), 450);

    user.click(list.Command1);                    // "Tillbaka"
    EXPECT_FALSE(app.isLoaded<Form2006>());
    // The work table is not emptied when the window closes but cut down to its first row, here Alm
    // of the two listed.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"})) << "at rest: one row, the first of the list";
}

// Neither a refused field nor a search without a match may open the list window or touch the work
// table.
TEST_F(MemberSearch, SokOchListaRefusesFieldsThatCannotShareAndTellsNoMatch)
{
    threeInUmea();
    Form2003& c = openCard();
    // Taken before the first attempt, so that the comparison at the end covers the refusals as
    // well as the search for "Lund".
    const auto before = listed();
    for (forms::OptionButton* o : {&c.Option1, &c.Option8, &c.Option10, &c.Option11}) {
        user.click(*o);
        user.click(c.Command18);
        EXPECT_EQ(notice54(), "Information om Sök och Lista | Sök och Lista kan endast användas där flera kan vara "
                              "registrerade med samma information. | Välj att söka på Ort, Postnr, Nästa Kontakt "
                              "datum, Nästa Faktura datum, Medlemstyp eller Val 1-4.")
            << o->caption();
        closeNotices();
    }
    user.click(c.Option4);
    user.type(c.Text16, "Lund");
    user.click(c.Command18);
    // The list uses the general words "denna söktext" here, where "Sök" with the same option says
    // "denna Ort".
    EXPECT_EQ(notice55(), "Kan inte finna något med denna text | Det finns inte några medlemmar med denna söktext.");
    EXPECT_EQ(listed(), before);
    EXPECT_FALSE(app.isLoaded<Form2006>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

// The grid grows with the number of matches up to thirty and keeps its designed height beyond
// that, so the counts tried are the smallest and the two on either side of the limit.
TEST_F(MemberSearch, TheListsGridFitsUpToThirtyMatches)
{
    for (int matches : {1, 30, 31}) {
        std::vector<test::Fields> rows;
        // Counting from 100 keeps every name at three digits, so that text order and number order
        // agree.
        for (int i = 0; i < matches; ++i)
            rows.push_back({{"Navn", "M" + std::to_string(100 + i)}, {"Felt1", "Styrelse"}});
        setMembers(rows);
        Form2003& c = openCard();
        user.click(c.Option15);                   // "Val 1"
        user.type(c.Text16, "Styrelse");
        user.click(c.Command18);
        auto& list = app.form<Form2006>();
        EXPECT_EQ(list.Label1.caption(), "Val 1:");
        // By the rule of 210 a row plus 30, one match gives 240 and thirty give 30 * 210 + 30 =
        // 6330. Thirty-one would give 6540, but there the designed height applies.
        EXPECT_EQ(list.DBGrid1.height(), matches == 1 ? 240 : matches == 30 ? 6330 : Form2006::kDesignedGridHeight)
            << matches;
        user.click(list.Command1);
        user.click(c.Command9);
    }
}

// The button, a double click and the title bar all have to close the window and leave the work
// table with its one row. Grid rows are counted from 0: Alm is 0, Ceder 1 and O'Hara 2.
TEST_F(MemberSearch, GoingToAListedMemberMovesTheCardAndEveryWayOutClearsTheList)
{
    threeInUmea();
    Form2003& c = openCard();
    user.click(c.Option4);
    user.type(c.Text16, "Umeå");
    user.click(c.Command18);
    auto& list = app.form<Form2006>();
    user.selectGridRow(list.DBGrid1, 2);
    user.click(list.Command3);                    // "Gå till Medlem"
    EXPECT_EQ(c.Text1.text(), "O'Hara");
    EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_FALSE(app.isLoaded<Form2006>());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"}));

    // The option and the text "Umeå" are still set on the card, so pressing the button again makes
    // the same list.
    user.click(c.Command18);
    user.dblClickGridRow(app.form<Form2006>().DBGrid1, 1);
    EXPECT_EQ(c.Text1.text(), "Ceder");
    EXPECT_FALSE(app.isLoaded<Form2006>());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"}));

    // Closing the list by its frame clears the work table as "Tillbaka" does.
    user.click(c.Command18);
    user.closeByTitleBar(app.form<Form2006>());
    EXPECT_FALSE(app.isLoaded<Form2006>());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alm"}));

    // With the card closed meanwhile, "Gå till Medlem" opens it anew on the member.
    user.click(c.Command18);
    user.click(c.Command27);                      // the overview closes the card
    EXPECT_FALSE(app.isLoaded<Form2003>());
    // The list outlives the card it was made from. The reference taken at the start stood for the
    // card now closed, so the reopened one is reached through card().
    user.selectGridRow(app.form<Form2006>().DBGrid1, 2);
    user.click(app.form<Form2006>().Command3);
    ASSERT_TRUE(shown<Form2003>());
    EXPECT_EQ(card().Text1.text(), "O'Hara");
    EXPECT_TRUE(card().Text16.visible());
}

// No save button is pressed between typing and moving on: leaving a member has to store what was
// typed, whether a search, the collecting of a list or "Gå till Medlem" moves the card.
TEST_F(MemberSearch, WhatIsTypedIsStoredWhenASearchOrAListMovesTheCard)
{
    threeInUmea();
    Form2003& c = openCard();
    user.type(c.Text3, "Box 1");                  // Alm
    // The first match is Alm itself, where the card already stands. Only the Yes moves it on to
    // Ceder, and that move is what stores "Box 1".
    dialogs->messageAnswers = {forms::mb::Yes, forms::mb::No};
    search(c.Option4, "Umeå");                    // Alm, then Ceder
    EXPECT_EQ(c.Text1.text(), "Ceder");
    EXPECT_EQ(memberField("Alm", "Adresse2"), "Box 1");

    user.type(c.Text3, "Box 2");                  // Ceder
    user.click(c.Command18);                      // "Sök och Lista" walks the matches
    EXPECT_EQ(memberField("Ceder", "Adresse2"), "Box 2");
    // Alm's field already holds "Box 1", which is marked so that "Box 3" replaces it.
    user.select(c.Text3, 0, 100);
    user.type(c.Text3, "Box 3");                  // Alm again, the card's first
    user.selectGridRow(app.form<Form2006>().DBGrid1, 2);
    user.click(app.form<Form2006>().Command3);
    EXPECT_EQ(c.Text1.text(), "O'Hara");
    EXPECT_EQ(memberField("Alm", "Adresse2"), "Box 3");
    user.click(c.Command9);
    // With the databases closed, the last two checks read the values afresh from the file and not
    // from anything still held open.
    data::closeAll();
    EXPECT_EQ(memberField("Alm", "Adresse2"), "Box 3");
    EXPECT_EQ(memberField("Ceder", "Adresse2"), "Box 2");
}
