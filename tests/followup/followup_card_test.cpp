// The follow-up card: opening, browsing, the new card and its save-first
// rule, "Tillbaka", deleting, the panels, the calendar, the count, the
// help texts, and the windows beside the card that move it over a new card.
#include "followup_fixture.h"

#include "backup/backup_messages.h"
#include "followup/address_updates.h"
#include "followup/customer_overview.h"
#include "followup/search_list.h"
#include "followup/followup_list.h"
#include "followup/todo_list.h"
#include "platform/data/changed_elsewhere.h"

#include "support/card_steps.h"
#include "support/storage_faults.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zk;
using followup::Form1001;
using followup::Form1003;
using followup::FormMsgF1008;

namespace {

class FollowUpCard : public test::FollowUpTest {};

} // namespace

TEST_F(FollowUpCard, OpensOnTheFirstNameWithTheSearchPanelReadyAndTheRecordInEditing)
{
    setCardNames({"Östlund", "berg", "Alm", "Ceder"});
    Form1001& c = openCard();
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.caption(), "Kund Uppföljning");
    EXPECT_EQ(c.Text1.text(), "Alm");
    EXPECT_TRUE(c.Text16.visible());
    EXPECT_TRUE(c.Text16.text().empty());
    EXPECT_EQ(app.focused(), &c.Text16);
    EXPECT_TRUE(c.Option1.value());
    EXPECT_TRUE(c.Option18.visible());
    EXPECT_FALSE(c.Command32.visible());
    EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(c.Data3.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(c.MonthView1.value(), rt::dateSerial(2026, 3, 10));

    // Browsing follows the names; the arrows stay at either end.
    struct Step {
        forms::CommandButton Form1001::*button;
        const char* name;
    };
    const Step steps[] = {{&Form1001::Command26, "Alm"},      {&Form1001::Command10, "berg"},
                          {&Form1001::Command29, "Östlund"},  {&Form1001::Command10, "Östlund"},
                          {&Form1001::Command31, "Alm"},      {&Form1001::Command10, "berg"}};
    for (const Step& s : steps) {
        user.click(c.*s.button);
        EXPECT_EQ(c.Text1.text(), s.name);
        EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
    }
}

TEST_F(FollowUpCard, WhatIsTypedIsStoredByBrowsingClosingAndSurvivesARestart)
{
    setCardNames({"Alm", "Berg", "Ceder", "Dahl"});
    Form1001& c = openCard();
    user.type(c.Text2, "Storgatan 1");
    user.click(c.Command10);
    EXPECT_EQ(cardField("Alm", "Adresse"), "Storgatan 1");
    user.click(c.Command12);                      // the document list
    user.type(c.Text28, "2026-01-02");
    user.type(c.Text27, "Offert 12");
    user.click(c.Command6);                       // the notes
    user.type(c.Text10, "Ring i april");
    user.click(c.Command9);                       // "Tillbaka"
    EXPECT_FALSE(app.isLoaded<Form1001>());
    EXPECT_EQ(cardField("Berg", "d1"), "2026-01-02");
    EXPECT_EQ(cardField("Berg", "e1"), "Offert 12");
    EXPECT_EQ(cardField("Berg", "Huske1"), "Ring i april");

    data::closeAll();
    Form1001& again = openCard();
    user.click(again.Command10);
    EXPECT_EQ(again.Text1.text(), "Berg");
    EXPECT_EQ(again.Text10.text(), "Ring i april");
    EXPECT_EQ(again.Text28.text(), "2026-01-02");
}

TEST_F(FollowUpCard, ANewCardIsStoredBySparaAndEveryOtherButtonWaitsForIt)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    user.click(c.Command1);                       // "Ny Kund"
    EXPECT_TRUE(c.Command32.visible());
    EXPECT_EQ(c.Command32.top(), 6000);
    EXPECT_EQ(app.focused(), &c.Text1);
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&c.Command10, &c.Command31, &c.Label42,
                                                                        &c.Command30, &c.Text16, &c.Option4})
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_TRUE(c.Text1.text().empty());

    struct Refusal {
        forms::CommandButton Form1001::*button;
        const char* notice;
    };
    const Refusal refusals[] = {
        {&Form1001::Command1, "Kunden behöver först sparas | Den nya kunden behöver sparas innan du skapar en ny kund."},
        {&Form1001::Command2, "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer Ta Bort."},
        {&Form1001::Command4,
         "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att söka efter en annan kund."},
        {&Form1001::Command5, "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att Skriva Ut."},
        {&Form1001::Command20, "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer Att Göra."},
        {&Form1001::Command21, "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att uppdatera."},
        {&Form1001::Command22,
         "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer Skicka till Uppföljning."},
        {&Form1001::Command23,
         "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer Uppföljningslista."},
        {&Form1001::Command25,
         "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att räkna kunder."},
        {&Form1001::Command27, "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer Översikt."},
    };
    for (const Refusal& r : refusals) {
        user.click(c.*r.button);
        EXPECT_EQ(notice55(), r.notice);
        closeNotices();
        EXPECT_TRUE(c.Command32.visible());
        EXPECT_TRUE(c.visible());
    }
    EXPECT_FALSE(app.isLoaded<followup::Form1007>());
    EXPECT_FALSE(app.isLoaded<followup::Form1012>());
    EXPECT_FALSE(app.isLoaded<Form1003>());
    EXPECT_EQ(cardNames().size(), 3u);

    // A taken name is refused by the register: the notice, the card stays new.
    user.type(c.Text1, "berg");
    user.click(c.Command32);
    EXPECT_TRUE(shown<FormMsgF1008>());
    EXPECT_TRUE(c.Command32.visible());
    closeNotices();
    user.type(c.Text1, " AB");
    user.click(c.Command32);
    EXPECT_FALSE(c.Command32.visible());
    EXPECT_EQ(cardNames().size(), 4u);
    EXPECT_EQ(c.Text1.text(), "berg AB");
    EXPECT_EQ(app.focused(), &c.Text16);
    EXPECT_TRUE(c.Command10.visible());
    EXPECT_FALSE(c.Command30.visible()) << "Uppgradering waits for Dölj Anteckningar";
}

TEST_F(FollowUpCard, SparaLandsOnTheFirstCardWhenTheSearchBoxHeldAName)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    user.type(c.Text16, "Ce");
    EXPECT_EQ(c.Text1.text(), "Ceder");
    user.click(c.Command1);
    user.type(c.Text1, "Dahl");
    user.click(c.Command32);
    EXPECT_EQ(cardField("Dahl", "Navn"), "Dahl");
    EXPECT_EQ(c.Text1.text(), "Alm");
}

TEST_F(FollowUpCard, NyKundOnACardWithoutANameAddsNothing)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    user.type(c.Text1, "");
    c.Text1.setText("");
    user.click(c.Command1);
    EXPECT_TRUE(shown<FormMsgF1008>());
    EXPECT_FALSE(c.Command32.visible());
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder"}));
}

TEST_F(FollowUpCard, TillbakaStoresTheCardAndClosesTheModulesWindows)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    app.dispatch([&] {
        app.load<followup::Form1007>();
        app.load<followup::Form1012>();
    });
    c.Text1.setText("");
    user.click(c.Command9);
    EXPECT_EQ(notice55(), "Namnet kan inte vara blankt. | Kundens namn kan inte vara blankt. Vänligen korrigera detta.");
    EXPECT_TRUE(c.visible());
    closeNotices();

    // A new card with a name another card has stays open on its notice.
    c.Text1.setText("Alm");
    user.click(c.Command1);
    user.type(c.Text1, "Berg");
    user.click(c.Command9);
    EXPECT_TRUE(shown<FormMsgF1008>());
    EXPECT_TRUE(app.isLoaded<Form1001>());
    closeNotices();

    user.select(c.Text1, 0, 4);
    user.type(c.Text1, "Dahl");
    user.click(c.Command9);
    EXPECT_FALSE(app.isLoaded<Form1001>());
    EXPECT_FALSE(app.isLoaded<followup::Form1007>());
    EXPECT_FALSE(app.isLoaded<followup::Form1012>());
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder", "Dahl"}));
}

TEST_F(FollowUpCard, DeletingKeepsThreeCards)
{
    setCardNames({"Alm", "Berg", "Ceder", "Dahl"});
    Form1001& c = openCard();
    user.click(c.Command29);                      // the last card
    user.click(c.Command2);
    auto& question = app.form<Form1003>();
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.caption(), "Ta Bort Kund");
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<Form1003>());
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder"}));
    EXPECT_EQ(c.Text1.text(), "Ceder") << "the new last card";

    user.click(c.Command2);
    user.click(app.form<Form1003>().Command1);
    EXPECT_EQ(notice54(), "Vänligen lägg in flera kunder | Av tekniska orsaker måste det alltid finnas minst 3 "
                          "kunder i registret. Vänligen lägg därför in | fler kunder innan du tar bort denna kund.");
    EXPECT_FALSE(app.isLoaded<Form1003>());
    EXPECT_EQ(cardNames().size(), 3u);
}

TEST_F(FollowUpCard, AnEmptyRegisterOpensOnABlankCardThatTakesTheFirstCustomer)
{
    // Nothing in either register: the card opens blank, without a word.
    setCardNames({});
    Form1001& c = openCard();
    EXPECT_TRUE(c.visible());
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
    EXPECT_TRUE(c.Text1.text().empty());
    EXPECT_EQ(app.focused(), &c.Text16);

    // Leaving it untouched stores nothing and needs no name.
    user.click(c.Command9);
    EXPECT_FALSE(app.isLoaded<Form1001>());
    EXPECT_TRUE(cardNames().empty());

    // A name typed into the blank card is stored by "Tillbaka".
    user.type(openCard().Text1, "Alm");
    user.click(card().Command9);
    EXPECT_FALSE(app.isLoaded<Form1001>());
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm"}));

    // "Ny Kund" on the blank card begins the first card, and "Spara" stores it.
    setCardNames({});
    user.click(openCard().Command1);
    EXPECT_FALSE(shown<FormMsgF1008>());
    EXPECT_TRUE(card().Command32.visible());
    user.type(card().Text1, "Berg");
    user.click(card().Command32);
    EXPECT_FALSE(card().Command32.visible());
    EXPECT_EQ(card().Text1.text(), "Berg");
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Berg"}));
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
    user.click(card().Command9);

    // What was typed into the blank card before "Ny Kund" is stored first;
    // without a name it stays on the card, told as a save that failed.
    setCardNames({});
    user.type(openCard().Text1, "Ceder");
    user.click(card().Command1);
    EXPECT_TRUE(card().Command32.visible());
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Ceder"}));
    closeNotices();
    user.click(card().Command9);
    EXPECT_TRUE(shown<messages::FormMsgF55>()) << "a new card still needs its name";
    closeNotices();
    user.type(card().Text1, "Dahl");
    user.click(card().Command9);
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Ceder", "Dahl"}));
    EXPECT_FALSE(app.isLoaded<Form1001>());

    setCardNames({});
    user.type(openCard().Text2, "Storgatan 1");
    user.click(card().Command1);
    EXPECT_TRUE(shown<FormMsgF1008>());
    EXPECT_FALSE(card().Command32.visible());
    EXPECT_EQ(card().Text2.text(), "Storgatan 1");
    EXPECT_TRUE(cardNames().empty());
}

TEST_F(FollowUpCard, ACardRegisterEmptiedInTheOverviewStillKeepsWhatIsTypedOnTheCard)
{
    setCardNames({"Alm", "Berg"});
    user.click(openCard().Command27);
    auto& overview = app.form<followup::Form1005>();
    user.deleteGridRow(overview.DBGrid1, 0);
    user.deleteGridRow(overview.DBGrid1, 0);
    user.click(overview.Command1);                // back to the card
    Form1001& c = card();
    EXPECT_TRUE(c.visible());
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;

    // Browsing and counting have no card to go to; the blank card stays.
    for (forms::CommandButton* b : {&c.Command10, &c.Command31, &c.Command29, &c.Command26, &c.Command25}) {
        user.click(*b);
        EXPECT_FALSE(shown<FormMsgF1008>()) << b->caption();
        EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::AddNew) << b->caption();
    }
    user.type(c.Text1, "Ceder");
    user.type(c.Text2, "Gatan 3");
    user.click(c.Command10);
    EXPECT_EQ(cardField("Ceder", "Adresse"), "Gatan 3") << "browsing stores the first card";
    EXPECT_EQ(c.Text1.text(), "Ceder");

    // Emptied again behind the card's back: typed on the blank card, kept by the close box.
    user.click(c.Command9);
    setCardNames({});
    user.click(openCard().Command25);
    user.type(card().Text1, "Dahl");
    user.closeByTitleBar(card());
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Dahl"}));
}

TEST_F(FollowUpCard, PanelsShowOneAtATimeAndUppgraderingFollowsTheNotes)
{
    Form1001& c = openCard();
    auto shownOf = [&] {
        std::string s;
        for (forms::Control* x : std::initializer_list<forms::Control*>{
                 &c.Text10, &c.Text28, &c.Text18, &c.Command6, &c.Command7, &c.Command12, &c.Command11, &c.Command14,
                 &c.Command13, &c.Command3, &c.Command30})
            s += x->visible() ? "1" : "0";
        return s;
    };
    // notes, documents, transfer; the six buttons; "->"; "Uppgradering"
    EXPECT_EQ(shownOf(), "10001101001");
    struct Step {
        forms::CommandButton* button;
        const char* after;
        forms::Control* focus;
    };
    const Step steps[] = {
        {&c.Command12, "01010011001", &c.Text28},   // "Dokumentlista"
        {&c.Command14, "00110100111", &c.Text18},   // "Överföring"
        {&c.Command13, "00010101001", nullptr},     // "Dölj Överföring"
        {&c.Command6, "10001101000", &c.Text10},    // "Anteckningar" hides Uppgradering
        {&c.Command7, "00010101001", nullptr},      // "Dölj Anteckningar" shows it again
        {&c.Command12, "01010011001", &c.Text28},
        {&c.Command11, "00010101001", nullptr},     // "Dölj Dokumentlista"
    };
    for (const Step& s : steps) {
        user.click(*s.button);
        EXPECT_EQ(shownOf(), s.after) << s.button->caption();
        if (s.focus) {
            EXPECT_EQ(app.focused(), s.focus);
        }
    }
}

TEST_F(FollowUpCard, TheTransferBlockHoldsTheAddressAndCopiesWhatItShows)
{
    setCards({{{"Navn", "Alm AB"}, {"Adresse", "Gatan 1"}, {"Adresse2", "Box 7"}, {"Postnr", "111 22"},
               {"Sted", "Stockholm"}, {"Kontakt", "Eva"}},
              {{"Navn", "Berg"}, {"Adresse", "Vägen 2"}},
              {{"Navn", "Ceder"}}});
    Form1001& c = openCard();
    user.click(c.Command14);
    EXPECT_EQ(c.Text18.text(), "Alm AB\r\nGatan 1\r\nBox 7\r\n111 22 Stockholm\r\nEva");
    user.click(c.Command10);
    EXPECT_EQ(c.Text18.text(), "Alm AB\r\nGatan 1\r\nBox 7\r\n111 22 Stockholm\r\nEva") << "browsing keeps it";
    user.click(c.Command3);                       // "->"
    EXPECT_EQ(c.Text18.text(), "Berg\r\nVägen 2\r\n \r\n");

    user.paste(c.Text18, "Till: ");
    user.click(c.Command16);                      // "Kopiera"
    EXPECT_EQ(app.screen().clipboard, c.Text18.text());
    EXPECT_EQ(app.screen().clipboard.substr(0, 6), "Till: ");
    EXPECT_EQ(app.focused(), &c.Command13);
}

TEST_F(FollowUpCard, CountingWalksTheRegisterAndLeavesTheFirstCard)
{
    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i)
        names.push_back("Kund " + std::to_string(100 + i));
    setCardNames(names);
    Form1001& c = openCard();
    user.click(c.Command29);
    user.type(c.Text2, "Sist");
    user.click(c.Command25);
    EXPECT_TRUE(c.Text40.visible());
    EXPECT_TRUE(c.Label24.visible());
    EXPECT_EQ(c.Text40.text(), "25");
    EXPECT_EQ(c.Text1.text(), "Kund 100");
    EXPECT_EQ(cardField("Kund 124", "Adresse"), "Sist");
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

// Every card, however many (the count once stopped at 100,002), and none:
// an empty register shows 0 on its blank card, a blank card typed into is
// stored and counted as any card left is.
TEST_F(FollowUpCard, CountingShowsTheNumberOfCardsAtEverySize)
{
    struct Case {
        int cards;
        const char* typed;      // into the first card before counting
        const char* shown;
        const char* first;      // the card's name afterwards
    };
    const Case cases[] = {
        {0, "", "0", ""},
        {0, "Alm", "1", "Alm"},
        {1, "", "1", "Kund 000001"},
        {100003, "", "100003", "Kund 000001"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.cards) + " " + k.typed);
        setCardNames({});
        cards()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO kund (Navn) SELECT printf('Kund %06d', i) FROM n WHERE ? > 0",
                         {std::int64_t{k.cards}, std::int64_t{k.cards}});
        Form1001& c = openCard();
        if (*k.typed)
            user.type(c.Text1, k.typed);
        user.click(c.Command25);
        EXPECT_TRUE(c.Text40.visible());
        EXPECT_TRUE(c.Label24.visible());
        EXPECT_EQ(c.Text40.text(), k.shown);
        EXPECT_EQ(c.Text1.text(), k.first);
        EXPECT_EQ(c.Data1.recordset().editMode(),
                  std::string(k.shown) == "0" ? data::EditMode::AddNew : data::EditMode::Edit);
        user.click(c.Command9);
    }
}

TEST_F(FollowUpCard, TheCalendarFillsTheDateOfItsModeOnly)
{
    setCardNames({"Alm", "Berg", "Ceder"});
    Form1001& c = openCard();
    user.click(c.Command24);                      // "Ny" beside the invoice date
    EXPECT_TRUE(c.MonthView1.visible());
    EXPECT_EQ(c.MonthView1.left(), 7530);
    EXPECT_EQ(c.MonthView1.top(), 3960);
    EXPECT_EQ(c.Command28.top(), 6800);
    EXPECT_EQ(c.Label18.caption(), "NFD");
    user.clickDate(c.MonthView1, rt::dateSerial(2026, 5, 4));
    EXPECT_EQ(c.Text17.text(), "2026-05-04");
    EXPECT_TRUE(c.Text12.text().empty());
    EXPECT_FALSE(c.MonthView1.visible());
    EXPECT_EQ(app.focused(), &c.Text16);

    user.click(c.Command19);
    user.click(c.Command28);                      // "Avbryt"
    EXPECT_FALSE(c.MonthView1.visible());
    EXPECT_FALSE(c.Command28.visible());
    EXPECT_TRUE(c.Text12.text().empty());
    EXPECT_EQ(c.Label18.caption(), "NKD") << "the mode stays";
    user.click(c.Command10);
    EXPECT_EQ(cardField("Alm", "Fakturedato"), "2026-05-04");
}

TEST_F(FollowUpCard, HelpTextsShowOnlyWithTheSettingExactlyJa)
{
    Form1001& c = openCard();
    for (const char* off : {"ja", "", "Ja "}) {
        helpTexts(off);
        user.mouseMove(c.Command1);
        EXPECT_FALSE(c.Text41.visible()) << off;
    }
    helpTexts("Ja");
    struct Help {
        forms::Control* control;
        const char* start;
    };
    const Help helps[] = {{&c.Command1, "Klicka här för att upprätta en ny kund."},
                          {&c.Command14, "Här kopierar du kundens kontaktinformation"},
                          {&c.Command4, "Klicka här om Söktext inte visas"},
                          {&c.Command21, "Klicka här för att uppdatera kunderna"},
                          {&c.Command30, "Klicka här för att uppgradera från en tidigare version."}};
    for (const Help& h : helps) {
        user.mouseMove(*h.control);
        EXPECT_TRUE(c.Text41.visible());
        EXPECT_EQ(c.Text41.text().rfind(h.start, 0), 0u) << c.Text41.text();
        EXPECT_EQ(c.Text41.left(), 90);
        EXPECT_EQ(c.Text41.top(), 6650);
    }
    user.mouseMove(c);
    EXPECT_FALSE(c.Text41.visible());
}

// A card another program changed or deleted while it was open here is
// never overwritten, told by the one question, and what was typed stays on
// it until the user reads the card anew; a deleted card may be stored as a
// new card (a changed one keeps its name, which no two cards share).
namespace {

// The card on Alm, with the address typed, as the tables of two programs on
// one record take it.
test::RecordWindow cardOnAlm(const std::filesystem::path& root, std::function<forms::Form&()> open,
                             std::function<followup::RegisterCard&()> card, forms::Driver& user)
{
    return {root / "Tavrino" / "Kunde.mdb", "kund", "Navn = 'Alm'", "Adresse", "Adresse2", "Navn", false,
            std::move(open), [card]() -> forms::TextBox& { return card().Text2; },
            test::cardStepsAfterAHistory(user, card), test::cardShown(card)};
}

} // namespace

TEST_F(FollowUpCard, ACardAnotherProgramChangedOrDeletedIsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    setCardNames({"Alm", "Berg", "Ceder", "Dahl"});
    cards()->execute("UPDATE kund SET Adresse = 'Storgatan 1', Adresse2 = 'Box 2'");
    cards()->execute("UPDATE kund SET Sted = 'Visby'");
    test::TwoProgramsOnOneRecord table(
        app, dialogs, user,
        {drive.root() / "Tavrino" / "Kunde.mdb", "kund", "Navn = 'Alm'", "Adresse", "Adresse2", "Navn", false,
         [&]() -> forms::Form& { return openCard(); }, [&]() -> forms::TextBox& { return card().Text2; },
         test::cardSteps(
             user, [&]() -> followup::RegisterCard& { return card(); },
             [&]() -> forms::CommandButton& { return card().Command25; },
             [&] { return app.isLoaded<followup::Form1006>() && app.form<followup::Form1006>().visible(); })});
    table.runAll();
}

// Whatever the card did before (its own write of the card, the cards
// deleted and added again, its files opened again, an earlier conflict
// answered each way), the check holds at every way out.
TEST_F(FollowUpCard, AfterItsOwnWritesACardAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setCardNames({"Alm", "Berg", "Ceder", "Dahl"});
    cards()->execute("UPDATE kund SET Adresse = 'Storgatan 1', Adresse2 = 'Box 2'");
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       cardOnAlm(drive.root(), [&]() -> forms::Form& { return openCard(); },
                                                 [&]() -> followup::RegisterCard& { return card(); }, user));
    table.runAfterEveryHistory(test::Histories::OwnWrites);
}

TEST_F(FollowUpCard, AfterAnEarlierConflictACardAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setCardNames({"Alm", "Berg", "Ceder", "Dahl"});
    cards()->execute("UPDATE kund SET Adresse = 'Storgatan 1', Adresse2 = 'Box 2'");
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       cardOnAlm(drive.root(), [&]() -> forms::Form& { return openCard(); },
                                                 [&]() -> followup::RegisterCard& { return card(); }, user));
    table.runAfterEveryHistory(test::Histories::EarlierConflicts);
}


// A window beside the card that moves it while a new card is entered (a
// list going to a card, the overview, the run of "Uppdatera") stores the
// card as "Spara" does first, and goes on from the card in browsing: what
// is typed next goes into the card shown. A new card "Spara" refuses (no
// name) stays entered, the card's own notice tells why, and the other
// window's step stops there: the list and the overview stay open, the run
// writes nothing.
TEST_F(FollowUpCard, AWindowBesideTheCardStoresAnOpenNewCardAsSparaDoes)
{
    struct Step {
        const char* what;
        // The window beside, opened before "Ny" (the card refuses to open it
        // over a new card; the overview replaces the card, which is opened
        // again).
        std::function<void(Form1001&)> open;
        std::function<void()> take;
        // Whether the step did what it does.
        std::function<bool()> done;
    };
    const Step steps[] = {
        {"Sök och Lista",
         [&](Form1001& c) {
             user.click(c.Option4);
             user.type(c.Text16, "Visby");
             user.click(c.Command18);
         },
         [&] { user.click(app.form<followup::Form1006>().Command3); },
         [&] { return !app.isLoaded<followup::Form1006>(); }},
        {"Uppföljningslista", [&](Form1001& c) { user.click(c.Command23); },
         [&] { user.click(app.form<followup::Form1007>().Command3); },
         [&] { return !app.isLoaded<followup::Form1007>(); }},
        {"Översikt",
         [&](Form1001& c) {
             user.click(c.Command27);
             openCard();
         },
         [&] {
             user.selectGridRow(app.form<followup::Form1005>().DBGrid1, 1);
             user.click(app.form<followup::Form1005>().Command3);
         },
         [&] { return !app.isLoaded<followup::Form1005>(); }},
        {"Uppdatera", [&](Form1001& c) { user.click(c.Command21); },
         [&] { user.click(app.form<followup::Form1020>().Command1); },
         [&] { return cardField("Berg", "Adresse") == "Registervägen 2" && shown<backup::FormMsgF57>(); }},
    };
    for (const Step& step : steps) {
        for (bool named : {true, false}) {
            SCOPED_TRACE(std::string(step.what) + (named ? ", named" : ", no name"));
            setCards({{{"Navn", "Alm"}, {"Sted", "Visby"}}, {{"Navn", "Berg"}, {"Sted", "Umeå"}},
                      {{"Navn", "Ceder"}, {"Sted", "Visby"}}});
            setFollowUps({{{"Dato", "2026-04-01"}, {"Navn", "Ceder"}}});
            setCustomers({{{"Navn", "Berg"}, {"Adr1", "Registervägen 2"}}});
            step.open(openCard());
            Form1001& c = card();
            user.click(c.Command1);          // "Ny Kund"
            ASSERT_TRUE(c.isNewCard());
            if (named)
                user.type(c.Text1, "Nykort");
            user.type(c.Text15, "kontakt-ny");
            step.take();
            if (named) {
                EXPECT_TRUE(step.done());
                EXPECT_FALSE(shown<FormMsgF1008>());
                EXPECT_EQ(notice55(), "");
                EXPECT_TRUE(dialogs->messages.empty());
                EXPECT_EQ(cardField("Nykort", "Kontakt"), "kontakt-ny") << "stored as Spara stores it";
                EXPECT_FALSE(c.isNewCard()) << "the card is back in browsing";
                EXPECT_TRUE(c.Command10.visible());
                EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
                // What is typed next goes into the card shown.
                const std::string shownName = c.Text1.text();
                user.type(c.Text6, "Skrivet");
                user.click(c.Command9);                  // "Tillbaka"
                EXPECT_FALSE(app.isLoaded<Form1001>());
                EXPECT_EQ(cardField(shownName, "Telefon"), "Skrivet");
                EXPECT_EQ(cards()->query("SELECT 1 FROM kund WHERE Telefon = 'Skrivet'").size(), 1u);
            } else {
                EXPECT_FALSE(step.done()) << "the step stops";
                EXPECT_TRUE(shown<FormMsgF1008>()) << "the card's own notice";
                EXPECT_EQ(app.shownForms().at(1), &c) << "over the card";
                EXPECT_TRUE(dialogs->messages.empty()) << "and nothing more";
                EXPECT_FALSE(shown<backup::FormMsgF57>());
                EXPECT_TRUE(c.isNewCard()) << "the new card stays entered";
                EXPECT_FALSE(c.Command10.visible());
                EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::AddNew);
                EXPECT_EQ(c.Text15.text(), "kontakt-ny");
                EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder"}));
                // Named, "Spara" stores it.
                closeNotices();
                user.type(c.Text1, "Nykort");
                user.click(c.Command32);
                EXPECT_EQ(cardField("Nykort", "Kontakt"), "kontakt-ny");
                EXPECT_FALSE(c.isNewCard());
                user.click(c.Command9);
                EXPECT_FALSE(app.isLoaded<Form1001>());
            }
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}
