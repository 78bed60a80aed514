// The member card: the delivered register, opening, browsing and keeping
// what is typed, the new member and the save-first rule, "Tillbaka",
// deleting, "Räkna", the panels, the field rules and the help texts.
#include "member_fixture.h"

#include "members/member_lists.h"
#include "platform/forms/dialogs.h"
#include "support/card_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace zk;
using members::Form2003;
using members::Form2004;
using members::Form2006;
using members::Form2007;
using members::FormMsgF2008;

namespace {

// Works the member card as a user does, through clicks, typing and mouse moves, and compares what
// the controls show with what is stored in kund. The first test reads the delivered register; the
// others replace it before opening the card, so that order and counts are known. Data1 stands in
// Edit while browsing and in AddNew while a new member is entered. Typed text reaches the table
// only when a step stores it, such as browsing, "Spara" or "Tillbaka", so the stored value is read
// after such a step. Later tests let a second program change the same record.
class MemberCard : public test::MembersTest {};

} // namespace

TEST_F(MemberCard, TheDeliveredRegisterOpensOnItsFirstMemberReadyForASearch)
{
    const std::vector<std::string> names = memberNames();
    // Three members must always remain, so at least four are needed for a deletion to succeed on
    // the delivered data.
    ASSERT_GE(names.size(), 4u) << "one can be deleted at once";
    // A multiset keeps repeated types, so count() can tell how many members share one; a plain set
    // would reduce each to a single entry.
    std::multiset<std::string> types;
    for (const std::string& n : names)
        types.insert(memberField(n, "Kundetype"));
    EXPECT_TRUE(std::any_of(types.begin(), types.end(), [&](const std::string& t) { return types.count(t) >= 2; }))
        << "two members share a member type, for a list and a member run";
    EXPECT_EQ(column("Folgupp", "Navn").size(), 1u) << "the work table keeps its one row";

    members::Form2005& menu = openMenu();
    EXPECT_EQ(menu.caption(), "Medlems Register och Fakturering");
    user.click(menu.Command1);
    Form2003& c = card();
    EXPECT_FALSE(app.isLoaded<members::Form2005>()) << "the menu closes";
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.caption(), "Medlems Register");
    EXPECT_EQ(c.Text1.text(), "Bergström, Karin");
    EXPECT_TRUE(c.Text16.visible());
    // The search box has the focus from the start, so the user can type a name without clicking
    // first.
    EXPECT_EQ(app.focused(), &c.Text16);
    EXPECT_TRUE(c.Option1.value());
    EXPECT_EQ(c.Option14.caption(), "Medlemstyp");
    EXPECT_FALSE(c.Command32.visible());
    EXPECT_FALSE(c.Label40.visible());
    // All three data controls must already be in Edit, so that typing into a box changes the
    // current record without an extra step.
    for (data::DataControl* d : {&c.Data1, &c.Data2, &c.Data6})
        EXPECT_EQ(d->recordset().editMode(), data::EditMode::Edit) << d->name();
    const std::pair<forms::CommandButton*, const char*> buttons[] = {
        {&c.Command1, "Ny Medlem"}, {&c.Command4, "Sök Medlem"}, {&c.Command27, "Medlems Översikt"},
        {&c.Command2, "Ta Bort Medlem"}, {&c.Command5, "Skriv Ut"}, {&c.Command21, "Räkna"},
        {&c.Command9, "Tillbaka"}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->caption(), caption);
        EXPECT_TRUE(button->visible()) << caption;
    }
    EXPECT_EQ(c.Label42.caption(), "Bläddra mellan medlemmar");

    // "Medlems Register" with the card open: the card in front, the box emptied.
    user.type(c.Text16, "Ny");
    EXPECT_EQ(c.Text1.text(), "Nyström, Erik");
    // The menu is opened a second time while the card is loaded. The click must reuse the same
    // form, which the comparison of addresses below proves, and not build another card.
    user.click(openMenu().Command1);
    EXPECT_EQ(&card(), &c);
    EXPECT_EQ(app.activeForm(), &c);
    EXPECT_TRUE(c.Text16.text().empty());
    EXPECT_EQ(c.Text1.text(), "Bergström, Karin") << "emptying the box searched the first name";
}

TEST_F(MemberCard, WhatIsTypedIsStoredByBrowsingAndClosingAndSurvivesARestart)
{
    // The names are given out of order and in mixed case. The card is expected to browse them as
    // Alm, berg, Ceder, Östlund: case is ignored and Ö comes last.
    setMemberNames({"Östlund", "berg", "Alm", "Ceder"});
    Form2003& c = openCard();
    // The button is held as a pointer to member, so the table can be written without a card and
    // applied to one with c.*s.button.
    struct Step {
        forms::CommandButton Form2003::*button;
        const char* name;
    };
    // Traced from Alm: back at the first member stays on Alm, forward gives berg, last gives
    // Östlund, forward at the end stays there, and first returns to Alm. Neither end wraps round
    // or leaves the card without a record.
    const Step steps[] = {{&Form2003::Command26, "Alm"}, {&Form2003::Command10, "berg"},
                          {&Form2003::Command29, "Östlund"}, {&Form2003::Command10, "Östlund"},
                          {&Form2003::Command31, "Alm"}};
    for (const Step& s : steps) {
        user.click(c.*s.button);
        EXPECT_EQ(c.Text1.text(), s.name);
        EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
    }
    user.type(c.Text8, "070-1");
    // Moving on is what stores the number. The value is looked up under Alm, the member being
    // left, and the card then stands on berg.
    user.click(c.Command10);
    EXPECT_EQ(memberField("Alm", "Mobil"), "070-1");
    // The boxes of the document list and of the notes belong to panels that a button brings
    // forward, so each panel is opened before its boxes are typed in. Both entries go to berg.
    user.click(c.Command12);                      // the document list
    user.type(c.Text28, "2026-01-02");
    user.type(c.Text27, "Faktura 10007");
    user.click(c.Command6);                       // the notes
    user.type(c.Text10, "Betalt för 2026");
    user.click(c.Command9);                       // "Tillbaka"
    EXPECT_FALSE(app.isLoaded<Form2003>());
    EXPECT_EQ(memberField("berg", "e1"), "Faktura 10007");
    EXPECT_EQ(memberField("berg", "Huske1"), "Betalt för 2026");

    // Closing all databases makes the next card read from the files again, so the values below
    // cannot come from a record set still held in memory.
    data::closeAll();
    Form2003& again = openCard();
    user.click(again.Command10);
    EXPECT_EQ(again.Text1.text(), "berg");
    EXPECT_EQ(again.Text10.text(), "Betalt för 2026");
    EXPECT_EQ(again.Text28.text(), "2026-01-02");
}

TEST_F(MemberCard, ANewMemberIsStoredBySparaAndTheOtherButtonsWaitForIt)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    user.click(c.Command1);                       // "Ny Medlem"
    EXPECT_TRUE(c.Command32.visible());
    EXPECT_EQ(c.Command32.top(), 6000);
    EXPECT_EQ(app.focused(), &c.Text1);
    // Browsing and searching would leave the unfinished record, so their controls are hidden while
    // it is being entered. The list type is spelled out because the pointers have different types.
    for (forms::Control* hidden :
         std::initializer_list<forms::Control*>{&c.Command10, &c.Command31, &c.Label42, &c.Text16, &c.Option18})
        EXPECT_FALSE(hidden->visible()) << hidden->name();

    // These buttons stay visible on a new card, but each must answer with its own text and do
    // nothing else.
    struct Refusal {
        forms::CommandButton Form2003::*button;
        const char* text;
    };
    const Refusal refusals[] = {
        {&Form2003::Command1, "Den nya medlemmen måste sparas innan du skapar en ny medlem i registret."},
        {&Form2003::Command2, "Den nya medlemmen måste sparas innan du väljer att ta bort."},
        {&Form2003::Command21, "Den nya medlemmen måste sparas innan du väljer att räkna."},
        {&Form2003::Command5, "Den nya medlemmen måste sparas innan du skriver ut."},
        {&Form2003::Command4, "Den nya medlemmen måste sparas innan du väljer att söka."},
        {&Form2003::Command27, "Den nya medlemmen måste sparas innan du går till Översikt."},
    };
    for (const Refusal& r : refusals) {
        user.click(c.*r.button);
        EXPECT_EQ(notice55(), std::string("Medlemmen måste först sparas. | ") + r.text);
        // Closed every time, so the next comparison sees the notice of its own button.
        closeNotices();
        EXPECT_TRUE(c.Command32.visible());
        EXPECT_TRUE(c.visible());
    }
    // Checked once after all refusals: no question, no overview, no count and no print came of
    // them, and the register still has its three members.
    EXPECT_FALSE(app.isLoaded<Form2007>());
    EXPECT_FALSE(app.isLoaded<Form2004>());
    EXPECT_FALSE(c.Text40.visible());
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(memberNames().size(), 3u);

    // A name another member has is refused by the register: the notice, and
    // the member stays new with what was typed.
    user.type(c.Text1, "berg");
    user.type(c.Text2, "Gatan 1");
    // The register holds "Berg" and the box "berg". The save is refused all the same, so names
    // that differ only in case count as equal.
    user.click(c.Command32);
    ASSERT_TRUE(shown<FormMsgF2008>());
    auto& notice = app.form<FormMsgF2008>();
    EXPECT_EQ(notice.caption(), "Ändringar kan inte sparas");
    EXPECT_EQ(notice.Label1.caption(),
              "Ändringar kan inte sparas.  Detta normalt pga. att för många tecken har använts.");
    EXPECT_EQ(notice.Label2.caption(), "(Om ni önskar att använda samma namn flera ggr så kan ni använda tecken som , "
                                       ". osv efter namnet.)");
    EXPECT_EQ(notice.Label3.caption(), "Vänligen korrigera detta så kommer det att fungera.");
    EXPECT_EQ(notice.Command2.caption(), "Tillbaka");
    user.click(notice.Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF2008>());
    EXPECT_TRUE(c.Command32.visible());
    EXPECT_EQ(c.Text2.text(), "Gatan 1");

    // The typing continues after the text already in the box, so the name becomes "berg 2" and the
    // address typed earlier is stored with it.
    user.type(c.Text1, " 2");
    user.click(c.Command32);
    EXPECT_FALSE(c.Command32.visible());
    EXPECT_EQ(memberField("berg 2", "Adresse"), "Gatan 1");
    EXPECT_EQ(c.Text1.text(), "berg 2") << "the card stands on the member stored";
    EXPECT_EQ(app.focused(), &c.Text16);
    EXPECT_TRUE(c.Command10.visible());
}

// With a name left in the search box the card ends on Alm, the first member, and not on the new
// Dahl. With an empty box it stands on the member just stored, as the test before this one shows.
TEST_F(MemberCard, SparaLandsOnTheFirstMemberWhenTheSearchBoxHeldAName)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    user.type(c.Text16, "Ce");
    EXPECT_EQ(c.Text1.text(), "Ceder");
    user.click(c.Command1);
    user.type(c.Text1, "Dahl");
    user.click(c.Command32);
    EXPECT_EQ(memberField("Dahl", "Navn"), "Dahl");
    EXPECT_EQ(c.Text1.text(), "Alm");
}

TEST_F(MemberCard, TillbakaStoresTheMemberAndClosesTheListsButNotWithoutAName)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    // Both list windows are loaded before the card closes, so the end of the test can show that
    // "Tillbaka" takes them along.
    app.dispatch([&] {
        app.load<Form2006>();
        app.load<Form2004>();
    });
    c.Text1.setText("");
    // The blank name stops the button before anything closes: the notice appears and the card
    // stays.
    user.click(c.Command9);
    EXPECT_EQ(notice55(), "Namnet kan inte vara blankt | Namnet på medlemmen kan inte vara blankt. Vänligen korrigera "
                          "detta.");
    EXPECT_TRUE(c.visible());
    closeNotices();

    // The name is put back before "Ny Medlem", because leaving Alm stores it and a blank name
    // would be in the way.
    c.Text1.setText("Alm");
    user.click(c.Command1);
    user.type(c.Text1, "Dahl");
    // "Tillbaka" on an unsaved new member stores it first, so Dahl is in the register although
    // "Spara" was not clicked.
    user.click(c.Command9);
    EXPECT_FALSE(app.isLoaded<Form2003>());
    EXPECT_FALSE(app.isLoaded<Form2006>());
    EXPECT_FALSE(app.isLoaded<Form2004>());
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder", "Dahl"}));
}

// Closing by the title bar takes another way than "Tillbaka": the refusal arrives as a plain
// message box and is read from the recorded messages instead of from a notice window.
TEST_F(MemberCard, AFailureOfTheDataControlItselfIsToldInTheMembersWords)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    // The selection covers the whole name, so "Berg" replaces "Alm" and is not added to it.
    user.select(c.Text1, 0, 10);
    user.type(c.Text1, "Berg");                   // another member's name
    user.closeByTitleBar(c);
    // Asserted, because front() on an empty list is undefined.
    ASSERT_FALSE(dialogs->messages.empty());
    EXPECT_EQ(dialogs->messages.front().prompt, "Inga ändringar kan sparas. Kontrollera att Fältet Namn är fyllt ut. "
                                                 "Tänk också på att samma namn kan inte användas på 2 medlemmar.");
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder"}));
}

TEST_F(MemberCard, DeletingKeepsThreeMembers)
{
    setMemberNames({"Alm", "Berg", "Ceder", "Dahl"});
    Form2003& c = openCard();
    // Starts on Dahl, the last member, so that a step back later reaches a different one while the
    // question is open.
    user.click(c.Command29);                      // the last member
    user.click(c.Command2);
    auto& question = app.form<Form2007>();
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.caption(), "Ta Bort Medlem");
    EXPECT_EQ(question.Label1.caption(), "Medlemmen blir permanent borttagen.");
    EXPECT_EQ(question.Command1.caption(), "Ta Bort");
    EXPECT_EQ(question.Command2.caption(), "Tillbaka");
    // Backing out of the question must leave all four members in place.
    user.click(question.Command2);
    EXPECT_FALSE(app.isLoaded<Form2007>());
    EXPECT_EQ(memberNames().size(), 4u);

    // The member shown when "Ta Bort" is pressed goes, not the one asked about.
    user.click(c.Command2);
    // The card steps back from Dahl to Ceder behind the open question. Ceder is then the one
    // deleted, and the card moves on to the member after it, Dahl.
    user.click(c.Command26);
    user.click(app.form<Form2007>().Command1);
    EXPECT_FALSE(app.isLoaded<Form2007>());
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Alm", "Berg", "Dahl"}));
    EXPECT_EQ(c.Text1.text(), "Dahl");
    EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);

    // Now three members are left. The question still opens; the limit is tested only when "Ta
    // Bort" is pressed, and then both the question closes and the member stays.
    user.click(c.Command2);
    user.click(app.form<Form2007>().Command1);
    EXPECT_EQ(notice54(), "Vänligen lägg in fler medlemmar | Av tekniska orsaker måste det alltid vara minst 3 "
                          "medlemmar i registret. Vänligen lägg | därför in fler medlemmar innan du tar bort denna "
                          "medlem.");
    EXPECT_FALSE(app.isLoaded<Form2007>());
    EXPECT_EQ(memberNames().size(), 3u);
}

TEST_F(MemberCard, RaknaCountsTheRegisterAndLeavesTheFirstMember)
{
    std::vector<std::string> names;
    // Numbers from 100 to 124 have the same width, so order by name equals order by number:
    // "Medlem 100" is first and "Medlem 124" last.
    for (int i = 0; i < 25; ++i)
        names.push_back("Medlem " + std::to_string(100 + i));
    setMemberNames(names);
    Form2003& c = openCard();
    user.click(c.Command29);
    // This address is still unsaved when "Räkna" is clicked. Counting moves the card to the first
    // member, so the text must be stored before the move.
    user.type(c.Text2, "Sist");
    user.click(c.Command21);                      // "Räkna"
    EXPECT_TRUE(c.Text40.visible());
    EXPECT_EQ(c.Label24.caption(), "Antal medlemmar:");
    EXPECT_TRUE(c.Label24.visible());
    EXPECT_EQ(c.Text40.text(), "25");
    EXPECT_EQ(c.Text1.text(), "Medlem 100");
    EXPECT_EQ(memberField("Medlem 124", "Adresse"), "Sist");
    // The pointer must be back at its default once the count is done; otherwise the wait cursor
    // would stay on the screen.
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // The count stays as it was while members come and go.
    user.click(c.Command1);
    user.type(c.Text1, "Medlem 200");
    user.click(c.Command32);
    // The register now has 26 members, but the box keeps the 25 of the last count until "Räkna" is
    // clicked again.
    EXPECT_EQ(c.Text40.text(), "25");
}

// Every member, however many (the count once stopped at 100,002), and
// none: an empty register shows 0.
TEST_F(MemberCard, RaknaShowsTheNumberOfMembersAtEverySize)
{
    // The two sizes are the edges: no member at all, and the first number beyond the old stop.
    for (const int count : {0, 100003}) {
        SCOPED_TRACE(count);
        setMemberNames({});
        // One recursive statement fills the table instead of a hundred thousand separate inserts.
        // The recursion always yields its first row, i = 1, so the outer condition on the count is
        // needed to insert nothing for 0. The six-digit padding keeps name order equal to number
        // order.
        members()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO kund (Navn) SELECT printf('Medlem %06d', i) FROM n WHERE ? > 0",
                           {std::int64_t{count}, std::int64_t{count}});
        Form2003& c = openCard();
        user.click(c.Command21);                  // "Räkna"
        EXPECT_TRUE(c.Text40.visible());
        EXPECT_EQ(c.Text40.text(), std::to_string(count));
        EXPECT_EQ(c.Text1.text(), count > 0 ? "Medlem 000001" : "");
        // The card is closed so that the next size opens on the replaced register.
        user.click(c.Command9);
    }
}

// With no record to stand on, the card must still open, count and accept a new member without a
// message from the data control.
TEST_F(MemberCard, AnEmptyRegisterOpensOnABlankCardThatTakesTheFirstMember)
{
    setMemberNames({});
    members::Form2005& menu = openMenu();
    user.click(menu.Command1);
    EXPECT_FALSE(app.isLoaded<members::Form2005>()) << "the card opens as on any register";
    Form2003& c = card();
    EXPECT_TRUE(c.visible());
    // The text after << is evaluated only when the expectation fails, that is when a message
    // exists, so front() has something to return.
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
    user.click(c.Command21);                      // "Räkna": nobody
    EXPECT_TRUE(c.Text40.visible());
    EXPECT_EQ(c.Text40.text(), "0");
    // The empty register takes the same care with the pointer as a full one; a count that ends
    // early must not leave it changed.
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    user.click(c.Command1);                       // "Ny Medlem"
    EXPECT_TRUE(c.Command32.visible());
    user.type(c.Text1, "Alm");
    user.click(c.Command32);
    // Exactly one member is stored: the blank card shown before "Ny Medlem" has not left a
    // nameless record behind.
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"Alm"}));
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
}

TEST_F(MemberCard, TheTransferBlockAndTheHelpTextsSpeakOfMembers)
{
    // Only Alm has address data, and the post code is left out on purpose to show how the block is
    // built when a part is missing.
    setMembers({{{"Navn", "Alm"}, {"Adresse", "Gatan 1"}, {"Sted", "Umeå"}, {"Kontakt", "Eva"}},
                {{"Navn", "Berg"}},
                {{"Navn", "Ceder"}}});
    Form2003& c = openCard();
    user.click(c.Command14);                      // "Överföring"
    EXPECT_EQ(c.Text18.text(), "Alm\r\nGatan 1\r\n Umeå\r\nEva") << "no post code: the town line starts with a blank";
    EXPECT_EQ(app.focused(), &c.Text18);
    EXPECT_TRUE(c.Command13.visible());
    // The transfer block takes the place of the notes, so their box must be hidden while it is
    // shown.
    EXPECT_FALSE(c.Text10.visible());
    // The clipboard receives the block exactly as shown, line breaks included, and the focus moves
    // on to Command13.
    user.click(c.Command16);                      // "Kopiera"
    EXPECT_EQ(app.screen().clipboard, c.Text18.text());
    EXPECT_EQ(app.focused(), &c.Command13);

    // Only the exact text "Ja" turns the help on. Lower case, an empty setting and a trailing
    // blank all count as off.
    for (const char* off : {"ja", "", "Ja "}) {
        helpTexts(off);
        user.mouseMove(c.Text18);
        EXPECT_FALSE(c.Text41.visible()) << off;
    }
    helpTexts("Ja");
    const std::pair<forms::Control*, const char*> helps[] = {
        {&c.Command1, "Klicka här för att skapa en ny medlem. Välj Spara när du är färdig. Om du inte vill ha "
                      "hjälptexter - Stäng av dem på Mitt Företag."},
        {&c.Command14, "Här kopierar du medlemmens kontaktinformation som den visas i fönstret. Klicka Kopiera och "
                       "använd därefter Klistra in (Ctrl +V) i det program där du vill använda adressen."},
        {&c.Command16, "Här kopierar du medlemmens kontaktinformation som den visas i fönstret. Klicka Kopiera och "
                       "använd därefter Klistra in (Ctrl +V) i det program där du vill använda adressen."},
        {&c.Text18, "Här kopierar du medlemmens kontaktinformation som den visas i fönstret. Klicka Kopiera och "
                    "använd därefter Klistra in (Ctrl +V) i det program där du vill andvända adressen."},
        {&c.Command4, "Klicka här om Söktext inte visas - Därefter i fältet Söktext - Skriv in de första bokstäverna "
                      "i namnet för att finna fram en medlem."},
    };
    // The same help box is reused and placed for every control, so text, position and size are
    // checked after each move.
    for (const auto& [control, text] : helps) {
        user.mouseMove(*control);
        EXPECT_TRUE(c.Text41.visible());
        EXPECT_EQ(c.Text41.text(), text) << control->name();
        EXPECT_EQ(c.Text41.left(), 90);
        EXPECT_EQ(c.Text41.top(), 6650);
        EXPECT_EQ(c.Text41.width(), 4600);
        EXPECT_EQ(c.Text41.height(), 1100);
    }
    // Moving over the bare form, away from the controls, is what hides the help again.
    user.mouseMove(c);
    EXPECT_FALSE(c.Text41.visible());
}

TEST_F(MemberCard, LeavingAFieldChecksItsLengthUnderTheCardsOwnCodes)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    struct Case {
        forms::CommandButton* panel;   // shows the box first
        forms::TextBox* box;
        int typed;
        const char* text;
        const char* code;
        int limit;
    };
    // Each case types one character more than its limit, the smallest text that must be reported.
    // The date box lies in the document list, so that case opens its panel first.
    const Case cases[] = {
        {nullptr, &c.Text1, 51, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "2003-1", 50},
        {nullptr, &c.Text24, 21, "Fältet Medlemstyp kan ha 20 tecken inkl. mellanslag.", "2003-24", 20},
        {nullptr, &c.Text13, 251, "Fältet Anteckningar 3 kan ha 250 tecken inkl. mellanslag.", "2003-13", 250},
        {&c.Command12, &c.Text20, 14, "Fältet Datum kan ha 13 tecken inkl. mellanslag.", "2003-20", 13},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        if (k.panel)
            user.click(*k.panel);
        // Kept so that the box can be restored at the end of the case. A text that is too long
        // would otherwise trouble the next case or a later save.
        const std::string before = k.box->text();
        // Setting the text does not run the check. It runs on leaving the box, so the test clicks
        // into the box and then into another one.
        app.dispatch([&] { k.box->setText(std::string(static_cast<std::size_t>(k.typed), 'x')); });
        user.click(*k.box);
        user.click(c.Text2);
        ASSERT_TRUE(shown<messages::FormMsgF53>());
        auto& n = app.form<messages::FormMsgF53>();
        EXPECT_EQ(n.Label7.caption(), k.text);
        EXPECT_EQ(n.Label1.caption(), "Du har nu använt: " + std::to_string(k.typed) + " tecken.");
        // The code is made of the number of the card's window and that of the box: Text24 on
        // Form2003 gives 2003-24.
        EXPECT_EQ(n.Label3.caption(), k.code);
        user.click(n.Command2);                   // "Tillbaka"
        EXPECT_EQ(app.focused(), k.box);
        // "Tillbaka" selects just the excess: with 51 typed and a limit of 50 the selection starts
        // at 50 and is 1 long, so one key press removes it.
        EXPECT_EQ(k.box->selStart(), k.limit);
        EXPECT_EQ(k.box->selLength(), k.typed - k.limit);
        EXPECT_EQ(k.box->text().size(), static_cast<std::size_t>(k.typed)) << "nothing is cut";
        app.dispatch([&] { k.box->setText(before); });
    }
}

TEST_F(MemberCard, TheDatesAreTestedAsDatesAndTheCalendarFillsThem)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    user.type(c.Text12, "2030-10-10");
    // Clicking into the next date box is what leaves Text12 and starts its test.
    user.click(c.Text17);
    EXPECT_FALSE(shown<messages::FormMsgF53>()) << "a date passes as typed";
    user.type(c.Text17, "snart");
    user.click(c.Text24);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    auto& n = app.form<messages::FormMsgF53>();
    EXPECT_EQ(n.caption(), "Datum är inte lagt in på rätt sätt");
    EXPECT_EQ(n.Label7.caption(), "Datum är inte lagt in på rätt sätt.");
    EXPECT_EQ(n.Label1.caption(), "Använd samma datumformat som på PCen.");
    EXPECT_EQ(n.Label2.caption(), "Normalt YYYY-MM-DD (t.ex. 2030-10-10).");
    EXPECT_EQ(n.Label3.caption(), "2003-17");
    EXPECT_TRUE(c.MonthView1.visible());
    EXPECT_EQ(c.Label18.caption(), "NFD");
    // After the notice the focus goes to the calendar and not back to the box, so the date can be
    // picked straight away.
    user.click(n.Command2);
    EXPECT_EQ(app.focused(), &c.MonthView1);
    // The picked day must land in the box that failed, replacing "snart", and leave the valid date
    // in Text12 alone.
    user.clickDate(c.MonthView1, rt::dateSerial(2026, 5, 4));
    EXPECT_EQ(c.Text17.text(), "2026-05-04");
    EXPECT_EQ(c.Text12.text(), "2030-10-10");
    // Browsing on stores both dates under Alm, whether they were typed or picked.
    user.click(c.Command10);
    EXPECT_EQ(memberField("Alm", "Fakturedato"), "2026-05-04");
    EXPECT_EQ(memberField("Alm", "Kontaktdato"), "2030-10-10");
}

TEST_F(MemberCard, PostCodeAndTownCompleteEachOtherFromTheMembersBook)
{
    setMemberNames({"Alm", "Berg", "Ceder"});
    Form2003& c = openCard();
    // Each direction is tried on a member of its own with both boxes empty. Leaving the post code
    // looks up the town.
    user.type(c.Text4, "903 29");
    user.click(c.Text5);
    EXPECT_EQ(c.Text5.text(), "Umeå");

    user.click(c.Command10);
    user.type(c.Text5, "Skellefteå");
    user.click(c.Text15);
    EXPECT_FALSE(c.Text4.text().empty());
    // Only the first two digits are compared, since a town can have several post codes and any of
    // them would do.
    EXPECT_EQ(c.Text4.text().substr(0, 2), "93");

    user.click(c.Command10);
    user.type(c.Text4, "999 99");
    user.click(c.Text5);
    // An unknown code is reported and the town stays empty, so nothing is guessed.
    ASSERT_TRUE(shown<messages::FormMsgF60>());
    EXPECT_EQ(app.form<messages::FormMsgF60>().caption(), "Finns inte");
    EXPECT_EQ(app.form<messages::FormMsgF60>().Label7.caption(), "Detta postnummer finns inte.");
    EXPECT_TRUE(c.Text5.text().empty());
}

// A member another program changed or deleted while the card showed it is
// never overwritten, told by the one question, and what was typed stays on
// the card until the user reads the member anew; a deleted member may be
// stored as a new member (a changed one keeps its name, which no two
// members share).
namespace {

// The card on the member Alm, with the address typed, as the tables of two
// programs on one record take it.
test::RecordWindow cardOnAlm(const std::filesystem::path& root, std::function<forms::Form&()> open,
                             std::function<followup::RegisterCard&()> card, forms::Driver& user)
{
    // The window under test is described by its file, table, record and columns, and by functions
    // that open the card and reach its box. The inner function keeps its own copy of card, because
    // it is called after this function has returned and its parameters are gone.
    return {root / "Tavrino" / "Medlem.mdb", "kund", "Navn = 'Alm'", "Adresse", "Adresse2", "Navn", false,
            std::move(open), [card]() -> forms::TextBox& { return card().Text2; },
            test::cardStepsAfterAHistory(user, card), test::cardShown(card)};
}

} // namespace

TEST_F(MemberCard, AMemberAnotherProgramChangedOrDeletedIsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    setMemberNames({"Alm", "Berg", "Ceder", "Dahl"});
    // The update has no condition, so every member starts from the same two address values,
    // whichever one a run stops on.
    members()->execute("UPDATE kund SET Adresse = 'Storgatan 1', Adresse2 = 'Box 2'");
    members()->execute("UPDATE kund SET Sted = 'Visby'");
    // The card is passed as functions, not as a reference. The table can open the card again
    // during its runs, and a kept reference would not follow it to the new form.
    test::TwoProgramsOnOneRecord table(
        app, dialogs, user,
        {drive.root() / "Tavrino" / "Medlem.mdb", "kund", "Navn = 'Alm'", "Adresse", "Adresse2", "Navn", false,
         [&]() -> forms::Form& { return openCard(); }, [&]() -> forms::TextBox& { return card().Text2; },
         test::cardSteps(
             user, [&]() -> followup::RegisterCard& { return card(); },
             [&]() -> forms::CommandButton& { return card().Command21; },
             [&] { return app.isLoaded<members::Form2006>() && app.form<members::Form2006>().visible(); })});
    // The table does the checking. Up to this point the test has only prepared the register and
    // described the card.
    table.runAll();
}

// Whatever the card did before (its own write of the member, the members
// deleted and added again, its files opened again, an earlier conflict
// answered each way), the check holds at every way out.
TEST_F(MemberCard, AfterItsOwnWritesAMemberAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setMemberNames({"Alm", "Berg", "Ceder", "Dahl"});
    members()->execute("UPDATE kund SET Adresse = 'Storgatan 1', Adresse2 = 'Box 2'");
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       cardOnAlm(drive.root(), [&]() -> forms::Form& { return openCard(); },
                                                 [&]() -> followup::RegisterCard& { return card(); }, user));
    // This run covers the histories in which the card itself wrote before the other program did;
    // those that start from an earlier conflict have the next test to themselves.
    table.runAfterEveryHistory(test::Histories::OwnWrites);
}

TEST_F(MemberCard, AfterAnEarlierConflictAMemberAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    // The register is set up exactly as in the test before, so a difference in outcome can only
    // come from the history.
    setMemberNames({"Alm", "Berg", "Ceder", "Dahl"});
    members()->execute("UPDATE kund SET Adresse = 'Storgatan 1', Adresse2 = 'Box 2'");
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       cardOnAlm(drive.root(), [&]() -> forms::Form& { return openCard(); },
                                                 [&]() -> followup::RegisterCard& { return card(); }, user));
    // Here a conflict has already been answered once. The earlier answer must not count for a
    // later change of the record.
    table.runAfterEveryHistory(test::Histories::EarlierConflicts);
}

// A window beside the card that goes to a member while a new member is
// entered ("Sök och Lista", the overview) stores it as "Spara" does first,
// and the card goes on in browsing: what is typed next goes into the member
// shown. A new member "Spara" refuses (no name) stays entered, the card's
// own notice tells why, and the window beside stays open.
TEST_F(MemberCard, AWindowBesideTheCardStoresAnOpenNewMemberAsSparaDoes)
{
    // Describes one window beside the card by three actions: bring it up, let it go to a member,
    // and tell whether it has closed. The loop below can then treat both windows alike.
    struct Step {
        const char* what;
        // The window beside, opened before "Ny Medlem" (the overview
        // replaces the card, which is opened again).
        std::function<void(Form2003&)> open;
        std::function<void()> take;
        std::function<bool()> done;
    };
    const Step steps[] = {
        {"Sök och Lista",
         [&](Form2003& c) {
             // "Visby" is the town of two of the three members set up for each run and part of no
             // name, so the list has something to show only when the town is searched.
             user.click(c.Option4);
             user.type(c.Text16, "Visby");
             user.click(c.Command18);
         },
         [&] { user.click(app.form<Form2006>().Command3); }, [&] { return !app.isLoaded<Form2006>(); }},
        {"Medlems Översikt",
         [&](Form2003& c) {
             user.click(c.Command27);
             openCard();
         },
         [&] {
             user.selectGridRow(app.form<Form2004>().DBGrid1, 2);
             user.click(app.form<Form2004>().Command3);
         },
         [&] { return !app.isLoaded<Form2004>(); }},
    };
    for (const Step& step : steps) {
        // Both windows are tried with and without a name, four runs in all, each on a register
        // written anew.
        for (bool named : {true, false}) {
            SCOPED_TRACE(std::string(step.what) + (named ? ", named" : ", no name"));
            // One name contains an apostrophe, the character that ends a quoted text in SQL, so a
            // name placed in a query without doubling it would fail here.
            setMembers({{{"Navn", "Alm"}, {"Sted", "Visby"}},
                        {{"Navn", "Berg"}, {"Sted", "Umeå"}},
                        {{"Navn", "O'Hara"}, {"Sted", "Visby"}}});
            step.open(openCard());
            // The card is fetched anew after open(), because the overview closes the card that was
            // passed in and another has been opened since.
            Form2003& c = card();
            user.click(c.Command1);                  // "Ny Medlem"
            // The rest makes sense only on a new card, so the run stops here if "Ny Medlem" did
            // not start one.
            ASSERT_TRUE(c.isNewCard());
            if (named)
                user.type(c.Text1, "Nymedlem");
            // This contact marks the new member. It is looked for later in the register, or in the
            // box when the save was refused.
            user.type(c.Text15, "kontakt-ny");
            step.take();
            if (named) {
                EXPECT_TRUE(step.done());
                EXPECT_FALSE(shown<FormMsgF2008>());
                EXPECT_FALSE(shown<messages::FormMsgF55>());
                EXPECT_TRUE(dialogs->messages.empty());
                EXPECT_EQ(memberField("Nymedlem", "Kontakt"), "kontakt-ny") << "stored as Spara stores it";
                EXPECT_FALSE(c.isNewCard()) << "the card is back in browsing";
                EXPECT_TRUE(c.Command10.visible());
                // Back in Edit, not AddNew: the next typing changes an existing member and does
                // not begin another new one.
                EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
                // What is typed next goes into the member shown.
                const std::string shownName = c.Text1.text();
                // The name was copied before this, since "Tillbaka" unloads the card and its boxes
                // with it.
                user.type(c.Text6, "Skrivet");
                user.click(c.Command9);                  // "Tillbaka"
                EXPECT_FALSE(app.isLoaded<Form2003>());
                EXPECT_EQ(memberField(shownName, "Telefon"), "Skrivet");
                // A single row with this number shows that the text went to the member on the card
                // alone and not also to the one just stored.
                EXPECT_EQ(members()->query("SELECT 1 FROM kund WHERE Telefon = 'Skrivet'").size(), 1u);
            } else {
                EXPECT_FALSE(step.done()) << "the window beside stays open";
                EXPECT_TRUE(shown<FormMsgF2008>()) << "the card's own notice";
                // Position 0 is the frontmost form, the notice, so the card at 1 lies directly
                // beneath it and the window beside is further back.
                EXPECT_EQ(app.shownForms().at(1), &c) << "over the card";
                EXPECT_TRUE(dialogs->messages.empty()) << "and nothing more";
                EXPECT_TRUE(c.isNewCard()) << "the new member stays entered";
                EXPECT_FALSE(c.Command10.visible());
                // The pending record is still open, so the typed contact is kept and can be stored
                // once a name is given.
                EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::AddNew);
                EXPECT_EQ(c.Text15.text(), "kontakt-ny");
                EXPECT_EQ(memberNames(), (std::vector<std::string>{"Alm", "Berg", "O'Hara"}));
                // Named, "Spara" stores it.
                app.dispatch([&] { app.unload<FormMsgF2008>(); });
                // The refused entry is completed, not begun again: only the name is typed, and the
                // contact from before the refusal must be stored with it.
                user.type(c.Text1, "Nymedlem");
                user.click(c.Command32);
                EXPECT_EQ(memberField("Nymedlem", "Kontakt"), "kontakt-ny");
                EXPECT_FALSE(c.isNewCard());
                user.click(c.Command9);
                EXPECT_FALSE(app.isLoaded<Form2003>());
            }
            // The refused runs leave the window beside open, so all forms are unloaded before the
            // next run replaces the register.
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}
