// The customer register as the user works it: opening, browsing, new
// customers, searches, the first free number, the field rules, the
// post-code book, the number list, and the other windows' steps that move
// the register while a new customer is entered.
#include "customers/customers_fixture.h"

#include "backup/backup_messages.h"
#include "customers/customer_deletion.h"
#include "followup/address_updates.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "quotes/quote_editor.h"
#include "timereg/register_transfers.h"
#include "platform/forms/types.h"
#include "support/storage_faults.h"

#include <functional>

using namespace zk;
using customers::Form8;

namespace {

// Drives the customer register, Form8, as a user would and compares what its fields show with what
// the customer file holds. The class seeds four customers out of name order, and tests that need
// other rows replace them before opening the window. A test then clicks and types through user, or
// sets text directly inside app.dispatch. Results are read from the window, from the file with
// storedOf and stored, and from two channels of notices: message windows found with shown, and
// plain messages collected in dialogs->messages.
class Register : public test::CustomersTest {
protected:
    Register() { setCustomerNames({"Cedergren", "Andersson", "Berg", "Dahl"}); }
};

} // namespace

TEST_F(Register, OpensOnTheFirstCustomerByNameInEditing)
{
    auto& w = openRegister();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Kundregister");
    // Andersson is second in the file but first by name, so this shows that the register sorts
    // rather than taking the stored order.
    EXPECT_EQ(w.Text1.text(), "Andersson");
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_FALSE(w.Text11.visible());
    EXPECT_FALSE(w.Command10.visible());
    EXPECT_FALSE(w.Text16.visible());
    EXPECT_FALSE(w.Command6.visible());
    EXPECT_FALSE(w.Text41.visible());
    // The number list shows twelve places at a time, a[0] to a[11], so a[12] is the first hidden
    // one.
    EXPECT_TRUE(w.a[11].visible());
    EXPECT_FALSE(w.a[12].visible());
}

TEST_F(Register, CustomerNumbersShowByTheSettingAndTheNumberSearchOnlyForSomeSpellings)
{
    struct Case {
        const char* knr;
        bool field, numberSearch;
    };
    // The two switches read the setting differently. "JA" shows the number field and its button
    // but leaves the search by number off, while "Ja", "j" and "ja" turn on both; "Nei" and an
    // empty setting turn on neither.
    const Case cases[] = {{"Nei", false, false}, {"", false, false}, {"JA", true, false},
                          {"Ja", true, true},    {"j", true, true},  {"ja", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knr);
        setSetting(&settings::Form6::Text5, c.knr);
        auto& w = openRegister();
        EXPECT_EQ(w.Text11.visible(), c.field);
        EXPECT_EQ(w.Label12.visible(), c.field);
        EXPECT_EQ(w.Command10.visible(), c.field);
        user.click(w.Command4);
        EXPECT_TRUE(w.Text16.visible());
        EXPECT_EQ(app.focused(), &w.Text16);
        EXPECT_EQ(w.Text12.visible(), c.numberSearch);
        EXPECT_EQ(w.Label15.visible(), c.numberSearch);
        EXPECT_EQ(w.Label16.caption(), c.numberSearch ? "Sök på Namn:" : "Skriv namn:");
        user.click(w.Command8);
        EXPECT_FALSE(w.Text16.visible());
        EXPECT_FALSE(w.Text12.visible());
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(Register, BrowsingStopsAtEitherEndAndWritesWhatWasTyped)
{
    auto& w = openRegister();
    struct Step {
        forms::CommandButton Form8::*button;
        const char* shown;
    };
    // Traced from Andersson: Command14 has nothing before it and stays, Command15 goes to Berg,
    // Command12 jumps to the last, Dahl, where Command15 stays, and Command13 returns to the
    // first. The edit mode is checked after each move because the fields must be ready for typing
    // again at once.
    const Step steps[] = {{&Form8::Command14, "Andersson"}, {&Form8::Command15, "Berg"},
                          {&Form8::Command12, "Dahl"},      {&Form8::Command15, "Dahl"},
                          {&Form8::Command13, "Andersson"}};
    for (const Step& s : steps) {
        user.click(w.*s.button);
        EXPECT_EQ(w.Text1.text(), s.shown);
        EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    }
    user.type(w.Text2, "Storgatan 1");
    // Ticking the box after the address is typed copies it to the delivery address, which is why
    // Ladr is expected to hold the same street as Adr1 although nobody typed it there.
    user.click(w.Check1);
    EXPECT_EQ(w.Check1.value(), 1);
    user.click(w.Command15);
    EXPECT_EQ(w.Check1.value(), 0) << "every move unticks the box";
    EXPECT_EQ(storedOf("Andersson", "Adr1"), "Storgatan 1");
    EXPECT_EQ(storedOf("Andersson", "Ladr"), "Storgatan 1");
}

TEST_F(Register, ANewCustomerIsSavedAndShownThenBrowsingReturns)
{
    auto& w = openRegister();
    user.click(w.Command1);
    EXPECT_TRUE(w.Command6.visible());
    EXPECT_EQ(w.Command6.top(), 5400);
    EXPECT_FALSE(w.Command15.visible());
    EXPECT_FALSE(w.Label28.visible());
    EXPECT_EQ(app.focused(), &w.Text1);
    EXPECT_EQ(w.Text1.text(), "");
    user.type(w.Text1, "Bertil AB");
    user.type(w.Text2, "Ågatan 2");
    user.click(w.Command6);
    EXPECT_FALSE(w.Command6.visible());
    EXPECT_TRUE(w.Command15.visible());
    EXPECT_EQ(w.Text1.text(), "Bertil AB") << "back in browse mode on the saved customer";
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(storedOf("Bertil AB", "Adr1"), "Ågatan 2");
    // By name the register now runs Andersson, Berg, Bertil AB, Cedergren, Dahl, so one step
    // forward reaches Cedergren only if the saved customer was placed in name order and is the
    // current one.
    user.click(w.Command15);
    EXPECT_EQ(w.Text1.text(), "Cedergren");
}

TEST_F(Register, AnEmptiedRegisterTakesAFirstCustomer)
{
    setCustomerNames({});
    auto& w = openRegister();
    user.click(w.Command1);
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_TRUE(w.Command6.visible()) << "a new customer is entered";
    user.type(w.Text1, "Första Kunden AB");
    user.click(w.Command6);
    EXPECT_FALSE(w.Command6.visible());
    EXPECT_EQ(storedOf("Första Kunden AB", "Navn"), "Första Kunden AB");
}

// The register's notice, which says a name is unique, is the one notice.
TEST_F(Register, ASecondCustomerOfTheSameNameIsRefusedAndStaysEntered)
{
    auto& w = openRegister();
    user.click(w.Command1);
    // "berg" differs from the stored "Berg" only in case, and names are unique without regard to
    // case.
    user.type(w.Text1, "berg");
    user.click(w.Command6);
    EXPECT_TRUE(shown<messages::FormMsgF8>());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(w.Command6.visible());
    EXPECT_EQ(w.Text1.text(), "berg");
    EXPECT_EQ(stored("Navn").size(), 4u);
    user.click(app.form<messages::FormMsgF8>().Command2);
    user.type(w.Text1, " & Co");
    user.click(w.Command6);
    EXPECT_FALSE(w.Command6.visible());
    EXPECT_EQ(storedOf("berg & Co", "Navn"), "berg & Co");
}

TEST_F(Register, ButtonsThatLeaveANewCustomerRefuseWithTheirNotice)
{
    auto& w = openRegister();
    user.click(w.Command1);
    struct Case {
        forms::CommandButton Form8::*button;
        const char* caption;
        const char* text;
    };
    // The wording is not uniform: the notice for Command5 says "måste" in caption and text where
    // the other five say "behöver".
    const Case cases[] = {
        {&Form8::Command1, "Kunden behöver först sparas", "Den nya kunden behöver sparas innan du upprättar en ny kund."},
        {&Form8::Command4, "Kunden behöver först sparas",
         "Den nya kunden behöver sparas innan du söker efter en annan kund."},
        {&Form8::Command2, "Kunden behöver först sparas",
         "Den nya kunden behöver sparas innan du tar bort en kund eller faktura."},
        {&Form8::Command3, "Kunden behöver först sparas",
         "Den nya kunden behöver sparas innan du väljer Gå till Faktura."},
        {&Form8::Command5, "Kunden måste först sparas", "Den nya kunden måste sparas innan du väljer att skriva ut."},
        {&Form8::Command7, "Kunden behöver först sparas",
         "Den nya kunden behöver sparas innan du väljer att skriva ut."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        user.click(w.*c.button);
        ASSERT_TRUE(shown<messages::FormMsgF55>());
        EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), c.caption);
        EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(), c.text);
        // Closing the notice here makes the next round prove that its own button raised one, not
        // that an earlier one was still open.
        user.click(app.form<messages::FormMsgF55>().Command2);
        EXPECT_TRUE(w.Command6.visible());
    }
    EXPECT_FALSE(app.isLoaded<customers::Form4>());
    EXPECT_EQ(dialogs->printerDialogs, 0);
}

TEST_F(Register, TillbakaWritesTheCustomerAndClosesButNotWithoutAName)
{
    auto& w = openRegister();
    // The contact is typed before the name is emptied, so the refused close is also seen to keep
    // it: "Eva" is stored once a name is back.
    user.type(w.Text15, "Eva");
    w.Text1.setText("");
    user.click(w.Command9);
    EXPECT_TRUE(w.visible());
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Namnet kan inte vara blankt");
    user.type(w.Text1, "Andersson");
    user.click(w.Command9);
    EXPECT_FALSE(app.isLoaded<Form8>());
    EXPECT_EQ(storedOf("Andersson", "Kontakt"), "Eva");
}

TEST_F(Register, TillbakaOnANewCustomerWritesIt)
{
    auto& w = openRegister();
    user.click(w.Command1);
    user.type(w.Text1, "Ek");
    user.click(w.Command9);
    EXPECT_FALSE(app.isLoaded<Form8>());
    // stored gives the rows in the order of the file, not by name, so the newest customer is the
    // last.
    EXPECT_EQ(stored("Navn").back(), "Ek");
}

TEST_F(Register, NameSearchFindsTheFirstNameNotBeforeTheText)
{
    // O'Hara is added so that a search text with an apostrophe is tried against a name that has
    // one.
    setCustomerNames({"Cedergren", "Andersson", "O'Hara", "Berg", "Dahl"});
    auto& w = openRegister();
    user.click(w.Command4);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A lower-case "b" finds Berg, so case does not count, and an empty text finds Andersson, the
    // first name of all.
    const Case cases[] = {{"b", "Berg"}, {"C", "Cedergren"}, {"O'", "O'Hara"}, {"Ö", "O'Hara"}, {"", "Andersson"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        app.dispatch([&] { w.Text16.setText(c.typed); });
        EXPECT_EQ(w.Text1.text(), c.shown);
        EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    }
    EXPECT_FALSE(shown<messages::FormMsgF8>());
    EXPECT_TRUE(dialogs->messages.empty());
    // Enter runs the search as well, and goes no further.
    app.dispatch([&] { w.Text16.setText("D"); });
    // The carriage return must act as a key and not land in the box, where it would become part of
    // the text searched for.
    user.type(w.Text16, "\r");
    EXPECT_EQ(w.Text16.text(), "D");
    EXPECT_EQ(w.Text1.text(), "Dahl");
}

TEST_F(Register, SokKundKeepsWhatWasTypedIntoTheShownCustomer)
{
    auto& w = openRegister();
    // Moves from Andersson to Berg, so that the two effects of Command4 can be told apart: the
    // town is written to Berg, and the register then stands on the first customer again.
    user.click(w.Command15);
    user.type(w.Text5, "Visby");
    user.click(w.Command4);
    EXPECT_EQ(storedOf("Berg", "Sted"), "Visby");
    EXPECT_EQ(w.Text1.text(), "Andersson");
}

TEST_F(Register, NumberSearchComparesTheWholeTextAndKeepsTheBox)
{
    // Alfa comes before Beta and its 7 equals 007 as a number, so a numeric comparison would stop
    // at Alfa. Comparing text finds Beta.
    setCustomers({{{"Navn", "Alfa"}, {"Felt1", "7"}}, {{"Navn", "Beta"}, {"Felt1", "007"}}, {{"Navn", "Gamma"}}});
    setSetting(&settings::Form6::Text5, "Ja");
    auto& w = openRegister();
    user.click(w.Command4);
    user.click(w.Check1);
    user.type(w.Text12, "007");
    EXPECT_EQ(w.Text1.text(), "Beta");
    EXPECT_EQ(w.Check1.value(), 1);
    // Typing adds to the box, so the number searched for is now "0078".
    user.type(w.Text12, "8");
    EXPECT_EQ(w.Text1.text(), "Beta") << "a number no customer has keeps the shown one";
}

TEST_F(Register, FirstFreeNumberCountsUpFromTheFirstNumberedCustomer)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> customers;   // name, number
        const char* expected;
        const char* why;
    };
    // The count starts from the first customer by name who has a number, and goes up until it
    // meets a free one. In the second case it starts at B's 5, finds 6 with D and 7 with C, and
    // gives 8. In the last it starts at B's 3, passes C's 4 and gives 5, although 2 is free too.
    const Case cases[] = {
        {{{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}}, "1", "no customer has a number"},
        {{{"A", ""}, {"B", "5"}, {"C", "7"}, {"D", "6"}}, "8", "the first numbered customer has 5; 6 and 7 are taken"},
        {{{"A", ""}, {"B", "12A"}, {"C", ""}, {"D", "1"}}, "13", "12A counts as 12"},
        {{{"A", ""}, {"B", "3"}, {"C", "4"}, {"D", "1"}}, "5", "free numbers below the start are not considered"},
    };
    setSetting(&settings::Form6::Text5, "Ja");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<test::CustomerFields> rows;
        for (const auto& [name, number] : c.customers)
            rows.push_back({{"Navn", name}, {"Felt1", number}});
        setCustomers(rows);
        auto& w = openRegister();
        // The address is typed first to see that fetching a number does not lose unsaved changes;
        // both are stored when Command15 leaves the customer.
        user.type(w.Text2, "Väg 1");
        user.click(w.Command10);
        EXPECT_EQ(w.Text1.text(), "A");
        EXPECT_EQ(w.Text11.text(), c.expected);
        user.click(w.Command15);
        EXPECT_EQ(storedOf("A", "Felt1"), c.expected);
        EXPECT_EQ(storedOf("A", "Adr1"), "Väg 1");
        app.dispatch([&] { w.unload(); });
    }
    // A customer that has a number keeps it.
    auto& w = openRegister();
    // The rows of the last case are still stored, so one step forward reaches B, which has number
    // 3.
    user.click(w.Command15);
    user.click(w.Command10);
    EXPECT_EQ(w.Text11.text(), "3");
}

TEST_F(Register, FirstFreeNumberOfANewCustomerSavesIt)
{
    setCustomers({{{"Navn", "A"}, {"Felt1", "1"}}, {{"Navn", "B"}, {"Felt1", "2"}}, {{"Navn", "C"}}});
    setSetting(&settings::Form6::Text5, "Ja");
    auto& w = openRegister();
    user.click(w.Command1);
    user.type(w.Text1, "Ny");
    user.click(w.Command10);
    EXPECT_EQ(w.Text1.text(), "Ny");
    EXPECT_EQ(w.Text11.text(), "3");
    user.click(w.Command6);
    EXPECT_EQ(storedOf("Ny", "Felt1"), "3");
    // Three customers were set up, so four rows show that the number button and Command6 together
    // stored the new one once.
    EXPECT_EQ(stored("Navn").size(), 4u);
}

TEST_F(Register, TheFieldsKeepTheirRulesWhenLeft)
{
    auto& w = openRegister();
    // An emptied delivery post code or town is kept as one blank, an
    // emptied payment days as 10.
    user.type(w.Text17, "x");
    app.dispatch([&] { w.Text17.setText(""); });
    // A rule runs when its field loses the focus, so the focus walks on: to Text18, leaving
    // Text17; to Text10, leaving Text18; to Text1, leaving Text10.
    user.focus(w.Text18);
    user.focus(w.Text10);
    user.focus(w.Text1);
    EXPECT_EQ(w.Text17.text(), " ");
    EXPECT_EQ(w.Text18.text(), " ");
    EXPECT_EQ(w.Text10.text(), "10");
    user.click(w.Command15);
    EXPECT_EQ(storedOf("Andersson", "Lpostnr"), " ");
    EXPECT_EQ(storedOf("Andersson", "Lsted"), " ");
    EXPECT_EQ(storedOf("Andersson", "Betbet"), "10");
}

TEST_F(Register, PaymentDaysReportOtherCharactersButTakeThem)
{
    auto& w = openRegister();
    // The notice only warns. The letter stays in the box, and the refusal comes later, when the
    // customer is written.
    user.type(w.Text10, "3x");
    EXPECT_EQ(w.Text10.text(), "3x");
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.caption(), "Endast tal kan användas här.");
    EXPECT_EQ(notice.Label7.caption(), "Fältet Betalningstid kan endast innehålla tal.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt andra tecken.");
    EXPECT_EQ(notice.Label3.caption(), "Other");
    user.click(notice.Command2);

    user.type(w.Text10, "|");
    EXPECT_EQ(w.Text10.text(), "3x") << "the bar is removed";
    EXPECT_TRUE(shown<messages::FormMsgF53>());
    user.click(app.form<messages::FormMsgF53>().Command2);

    // The notice was closed just above, so finding none after Ctrl+V means that the key of the
    // shortcut is not taken for a typed letter.
    app.screen().clipboard = "5";
    user.focus(w.Text10);
    user.press(forms::key::V, forms::key::CtrlMask);
    EXPECT_FALSE(shown<messages::FormMsgF53>()) << "the paste shortcut passes";

    // The store refuses the letters when the customer is written.
    app.dispatch([&] { w.Text10.setText("3x"); });
    // Command15 has to write the customer before it can move. The write fails on "3x", so the
    // register stays on Andersson.
    user.click(w.Command15);
    EXPECT_TRUE(shown<messages::FormMsgF8>());
    EXPECT_EQ(w.Text1.text(), "Andersson");
}

TEST_F(Register, EveryFieldReportsItsLimitAndTheNoticeSelectsTheExcess)
{
    // With the setting on "Ja" the number field is shown, so the focus can enter and leave it like
    // the others.
    setSetting(&settings::Form6::Text5, "Ja");
    auto& w = openRegister();
    struct Case {
        forms::TextBox Form8::*box;
        int limit;
        const char* label7;
        const char* code;
    };
    const Case cases[] = {
        {&Form8::Text1, 50, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "8-1"},
        {&Form8::Text11, 10, "Fältet Kundnummer kan ha 10 tecken inkl. mellanslag.", "8-11"},
        {&Form8::Text2, 30, "Fältet Adress kan ha 30 tecken inkl. mellanslag.", "8-2"},
        {&Form8::Text3, 30, "Fältet Adress 2 kan ha 30 tecken inkl. mellanslag.", "8-3"},
        {&Form8::Text4, 10, "Fältet Postnr kan ha 10 tecken inkl. mellanslag.", "8-4"},
        {&Form8::Text5, 30, "Fältet Ort kan ha 30 tecken inkl. mellanslag.", "8-5"},
        {&Form8::Text15, 30, "Fältet Kontakt kan ha 30 tecken inkl. mellanslag.", "8-15"},
        {&Form8::Text9, 40, "Fältet Email kan ha 40 tecken inkl. mellanslag.", "8-9"},
        {&Form8::Text6, 20, "Fältet Telefon kan ha 20 tecken inkl. mellanslag.", "8-6"},
        {&Form8::Text8, 15, "Fältet Mobil kan ha 15 tecken inkl. mellanslag.", "8-8"},
        {&Form8::Text7, 20, "Fältet Telefax kan ha 20 tecken inkl. mellanslag.", "8-7"},
        {&Form8::Text13, 30, "Fältet Adress kan ha 30 tecken inkl. mellanslag.", "8-13"},
        {&Form8::Text17, 10, "Fältet Postnr kan ha 10 tecken inkl. mellanslag.", "8-17"},
        {&Form8::Text18, 30, "Fältet Ort kan ha 30 tecken inkl. mellanslag.", "8-18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        forms::TextBox& box = w.*c.box;
        // One character over the limit: 51 for the name, whose limit is 50. The notice then has to
        // select from position 50 for a length of 1, which is just the excess.
        std::string text(static_cast<std::size_t>(c.limit + 1), 'x');
        app.dispatch([&] { box.setText(text); });
        user.focus(box);
        // The field is entered and left before the notice is looked for. Text10 is not in the
        // table, so it can be the place to go in every round.
        user.focus(w.Text10);
        ASSERT_TRUE(shown<messages::FormMsgF53>());
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label7.caption(), c.label7);
        EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: " + std::to_string(c.limit + 1) + " tecken.");
        EXPECT_EQ(notice.Label3.caption(), c.code);
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), &box);
        EXPECT_EQ(box.selStart(), c.limit);
        EXPECT_EQ(box.selLength(), 1);
        EXPECT_EQ(box.text(), text) << "the text is not cut";
        // A short text is put back, so this field raises no further notice when a later round
        // moves the focus.
        app.dispatch([&] { box.setText("ok"); });
    }
}

TEST_F(Register, EnterMovesAlongTheFieldsAndDataFieldsDropBarAndQuote)
{
    auto& w = openRegister();
    user.type(w.Text1, "\r");
    EXPECT_EQ(app.focused(), &w.Text2) << "the hidden number field is passed over";
    // The apostrophe and the bar are dropped from the text, and the carriage return at its end
    // moves the focus instead of being kept.
    user.type(w.Text2, "Ö'ster|gatan\r");
    EXPECT_EQ(w.Text2.text(), "Östergatan");
    EXPECT_EQ(app.focused(), &w.Text3);
    user.type(w.Text18, "\r");
    EXPECT_EQ(app.focused(), &w.Text10);
    user.type(w.Text10, "\r");
    EXPECT_EQ(app.focused(), &w.Text1);
}

// A name and a contact pasted from a letter go in as typed: one line, the
// apostrophe dropped and told once; the customer is stored so.
TEST_F(Register, PastedTextGoesInAsTyped)
{
    auto& w = openRegister();
    user.click(w.Command1);
    // The break between the lines becomes one blank and the one at the end is dropped. Neither
    // counts as a refused character, so no notice comes up.
    user.paste(w.Text1, "Rad ett AB\r\nAvd. två\r\n");
    EXPECT_EQ(w.Text1.text(), "Rad ett AB Avd. två");
    EXPECT_FALSE(shown<messages::FormMsgF55>());
    user.paste(w.Text15, "Kalle's Bil AB");
    EXPECT_EQ(w.Text15.text(), "Kalles Bil AB");
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    user.click(app.form<messages::FormMsgF55>().Command2);
    user.click(w.Command9);
    EXPECT_FALSE(app.isLoaded<Form8>());
    EXPECT_EQ(storedOf("Rad ett AB Avd. två", "Kontakt"), "Kalles Bil AB");
}

TEST_F(Register, TheDeliveryBoxCopiesThePostalAddressWhenTicked)
{
    auto& w = openRegister();
    app.dispatch([&] {
        w.Text2.setText("Gatan 1");
        w.Text4.setText("111 22");
        w.Text5.setText("Stockholm");
    });
    user.click(w.Check1);
    EXPECT_EQ(w.Text13.text(), "Gatan 1");
    EXPECT_EQ(w.Text17.text(), "111 22");
    EXPECT_EQ(w.Text18.text(), "Stockholm");
    // The postal address changes after the copy was made, so an unticking that copied again or
    // cleared the fields would show up in Text13.
    user.type(w.Text2, "X");
    user.click(w.Check1);
    EXPECT_EQ(w.Text13.text(), "Gatan 1") << "unticking changes nothing";
}

// The delivered book holds the Swedish and the Norwegian post codes.
TEST_F(Register, PostCodeBookCompletesTheEmptyOneOfTheTwoFields)
{
    auto& w = openRegister();
    struct Case {
        const char* postnr;
        const char* town;
        forms::TextBox Form8::*left;
        const char* postnrAfter;
        const char* townAfter;
        const char* notice;
    };
    // The lookup fills in the empty field and keeps the typed one as it stands: "oslo" stays in
    // lower case while 0001 is added, and 0010 brings "OSLO" as the book spells it. "11122" is not
    // found without its blank. When both fields are filled nothing is changed or told, so 111 22
    // may stand beside Uppsala.
    const Case cases[] = {
        {"111 22", "", &Form8::Text4, "111 22", "Stockholm", nullptr},
        {"", "oslo", &Form8::Text5, "0001", "oslo", nullptr},
        {"0010", "", &Form8::Text4, "0010", "OSLO", nullptr},
        {"11122", "", &Form8::Text4, "11122", "", "Detta postnummer finns inte."},
        {"", "Lundx", &Form8::Text5, "", "Lundx", "Det finns inte någon ort med denna stavning."},
        {"111 22", "Uppsala", &Form8::Text4, "111 22", "Uppsala", nullptr},
        {"111 22", "Uppsala", &Form8::Text5, "111 22", "Uppsala", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.postnr) + "/" + c.town);
        app.dispatch([&] {
            w.Text4.setText(c.postnr);
            w.Text5.setText(c.town);
        });
        user.focus(w.*c.left);
        user.focus(w.Text15);
        EXPECT_EQ(w.Text4.text(), c.postnrAfter);
        EXPECT_EQ(w.Text5.text(), c.townAfter);
        EXPECT_EQ(shown<messages::FormMsgF60>(), c.notice != nullptr);
        if (c.notice) {
            auto& n = app.form<messages::FormMsgF60>();
            EXPECT_EQ(n.caption(), "Finns inte");
            EXPECT_EQ(n.Label7.caption(), c.notice);
            user.click(n.Command2);
        }
    }
}

TEST_F(Register, TheNumberListScrollsTwelvePlacesAtATime)
{
    std::vector<test::CustomerFields> rows = {{{"Navn", "A"}}, {{"Navn", "B"}}, {{"Navn", "C"}}};
    for (int i = 0; i < 100; ++i)
        rows[0]["a" + std::to_string(i)] = std::to_string(10001 + i);
    setCustomers(rows);
    auto& w = openRegister();
    EXPECT_EQ(w.VScroll1.min(), 0);
    EXPECT_EQ(w.VScroll1.max(), 99);
    auto visible = [&] {
        std::vector<int> shownPlaces;
        for (int i = 0; i < 100; ++i)
            if (w.a[i].visible())
                shownPlaces.push_back(i);
        return shownPlaces;
    };
    struct Case {
        int value, first;
    };
    // The first place shown follows the scroll value but stops at 88, since 88 + 11 = 99 is the
    // last place: 99 gives 88, and 88 gives 88 as well.
    for (const Case& c : {Case{1, 1}, Case{99, 88}, Case{0, 0}, Case{88, 88}, Case{50, 50}}) {
        SCOPED_TRACE(c.value);
        user.scroll(w.VScroll1, c.value);
        auto places = visible();
        ASSERT_EQ(places.size(), 12u);
        EXPECT_EQ(places.front(), c.first);
        EXPECT_EQ(places.back(), c.first + 11);
        for (int r = 0; r < 12; ++r) {
            EXPECT_EQ(w.a[c.first + r].left(), 5640);
            // The places are moved into fixed rows rather than staying put: the first row is at
            // 3360 and the twelfth at 3360 + 210 * 11 = 5670, whichever places fill them.
            EXPECT_EQ(w.a[c.first + r].top(), 3360 + 210 * r);
        }
    }
    EXPECT_EQ(w.a[99].caption(), "10100");
}

TEST_F(Register, HelpTextsShowOnlyWhenTheSettingIsExactlyJa)
{
    auto& w = openRegister();
    // The setting is changed while the register is open, so it has to be read when the mouse moves
    // and not once at opening. "ja" does not count here, though it is accepted for the customer
    // numbers.
    setSetting(&settings::Form6::Text34, "ja");
    user.mouseMove(w.Command1);
    EXPECT_FALSE(w.Text41.visible());
    setSetting(&settings::Form6::Text34, "Ja");
    user.mouseMove(w.Command4);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.top(), 6000);
    EXPECT_EQ(w.Text41.left(), 5640);
    EXPECT_EQ(w.Text41.height(), 1100);
    EXPECT_EQ(w.Text41.width(), 4800);
    EXPECT_EQ(w.Text41.text(),
              "Klicka här och skriv därefter in de första bokstäverna i namnet för att söka efter en kund. Om du "
              "inte vill ha hjälptexter - Stäng av dem på Mitt Företag.");
    user.mouseMove(w.Text1);
    EXPECT_FALSE(w.Text41.visible()) << "the text goes with the mouse leaving its button";
    user.mouseMove(w.Command4);
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible());
}

// A write the file refuses at the close box keeps the window open over
// what was typed. An empty name is told by the register's own message and
// then the data control's; a name taken, by the data control's alone.
TEST_F(Register, AWriteRefusedAtTheCloseBoxShowsTheRegistersMessage)
{
    struct Case {
        const char* name;
        std::size_t notices;
        const char* last;
    };
    const Case cases[] = {{"", 2u, "Fältet får inte vara tomt."},
                          {"Berg", 1u, "Värdet finns redan och kan inte sparas en gång till."}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The messages of the round before are cleared, because the count below is compared
        // exactly.
        dialogs->messages.clear();
        auto& w = openRegister();
        app.dispatch([&] { w.Text1.setText(k.name); });
        user.closeByTitleBar(w);
        ASSERT_TRUE(app.isLoaded<Form8>());
        EXPECT_EQ(w.Text1.text(), k.name);
        ASSERT_EQ(dialogs->messages.size(), k.notices);
        EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
        // The empty name alone brings the register's own message. rfind with a start of 0 tries
        // position 0 and no other, so a result of 0 means that the prompt begins with this text.
        if (k.notices == 2u) {
            EXPECT_EQ(
                dialogs->messages[0].prompt.rfind("Ändringar kan inte sparas. Kontrollera att Fältet namn är fyllt ut. ", 0),
                0u);
            EXPECT_NE(dialogs->messages[0].prompt.find("Postnr  10 tecken, Ort  30 tecken"), std::string::npos);
        }
        EXPECT_EQ(dialogs->messages.back().prompt, k.last);
        EXPECT_EQ(stored("Navn"), (std::vector<std::string>{"Cedergren", "Andersson", "Berg", "Dahl"}));
        // Typed again, the window closes and keeps it.
        app.dispatch([&] { w.Text1.setText("Andersson & Co"); });
        user.closeByTitleBar(w);
        EXPECT_FALSE(app.isLoaded<Form8>());
        EXPECT_EQ(stored("Navn"), (std::vector<std::string>{"Cedergren", "Andersson & Co", "Berg", "Dahl"}));
        // The accepted retry renamed Andersson, so the rows are put back for the next round.
        setCustomerNames({"Cedergren", "Andersson", "Berg", "Dahl"});
    }
}

// The invoice editor completes its address from its own copy of the book.
TEST_F(Register, TheInvoiceEditorCompletesTheTownFromItsCopyOfTheBook)
{
    app.dispatch([&] { app::visFakturor(app); });
    auto& editor = app.form<invoicing::Form5>();
    app.dispatch([&] {
        editor.Text4.setText("0010");
        editor.Text11.setText("");
    });
    user.focus(editor.Text4);
    user.focus(editor.Text15);
    EXPECT_EQ(editor.Text11.text(), "OSLO");
}

// What the user typed is kept by the close box and found after a restart.
TEST_F(Register, ATypedChangeSurvivesTheCloseBoxAndARestart)
{
    auto& w = openRegister();
    user.click(w.Command15);
    user.type(w.Text6, "0498-123");
    user.closeByTitleBar(w);
    EXPECT_TRUE(dialogs->messages.empty());
    // The data files are closed first, so the second application has to read the change from disk
    // and not through what the first one holds open.
    data::closeAll();

    forms::Application restarted;
    restarted.setDialogs(dialogs);
    restarted.dispatch([&] { app::visKundregister(restarted); });
    auto& again = restarted.form<Form8>();
    forms::Driver user2{restarted};
    user2.click(again.Command15);
    EXPECT_EQ(again.Text1.text(), "Berg");
    EXPECT_EQ(again.Text6.text(), "0498-123");
    restarted.dispatch([&] { again.unload(); });
}

// A failed write told as what it is, with the words of the settings
// window; what was typed stays and is written once the file can take it.
TEST_F(Register, AFailedWriteSaysWhatFailedAndKeepsWhatWasTyped)
{
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    test::ShortBusyWait shortWait;
    auto& w = openRegister();
    int round = 0;
    for (const test::StorageFault& fault : test::storageFaults(*disk, drive.root() / "Tavrino" / "kunder.mdb")) {
        SCOPED_TRACE(fault.what);
        // Each round types an address of its own, so an address stored by the round before cannot
        // pass for this one's.
        const std::string address = "Storgatan " + std::to_string(++round);
        user.focus(w.Text2);
        // Selects the old address, so the typing replaces it and does not add to it.
        user.select(w.Text2, 0, 100);
        user.type(w.Text2, address);
        // The fault begins after the typing and before the click, so it is the write made by
        // Command15 that meets it.
        fault.fail();
        user.click(w.Command15);

        EXPECT_FALSE(messages::isShown<messages::FormMsgF8>(app)) << "nothing was too long";
        ASSERT_TRUE(messages::isShown<messages::FormMsgF54>(app));
        EXPECT_EQ(app.form<messages::FormMsgF54>().caption(), "Ändringar kan inte sparas");
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), fault.told);
        EXPECT_EQ(w.Text1.text(), "Andersson");
        EXPECT_EQ(w.Text2.text(), address);

        fault.mend();
        app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
        // This is the same click that failed, with nothing typed again: the kept text is written
        // and the register moves on to Berg. Command14 below then returns to Andersson for the
        // next round.
        user.click(w.Command15);
        EXPECT_EQ(w.Text1.text(), "Berg");
        EXPECT_EQ(storedOf("Andersson", "Adr1"), address);
        user.click(w.Command14);
    }
}

// Another window's step that moves the register while a new customer is
// entered stores it as "Spara" does first, and goes on from the register
// in browsing: what is typed next goes into the customer shown. A new
// customer "Spara" refuses (no name) stays entered, the register's own
// notice tells why, and the step stops there: a transfer or a run writes
// nothing and stays open, a way to the customer leaves the editor open; an
// editor's save registers its customer beside the register's new one.
TEST_F(Register, AnotherWindowsStepStoresAnOpenNewCustomerAsSparaDoes)
{
    // The sources of the two transfers: the time registration's customers are in kunde2.mdb, the
    // follow-up's cards in KUNDE.MDB.
    auto cards = data::openWindowsPath("C:\\Tavrino\\KUNDE.MDB");
    auto timeCustomers = data::openWindowsPath("C:\\Tavrino\\kunde2.mdb");
    struct Step {
        const char* what;
        // The other window, opened before the register (the editors close
        // the register as they open).
        std::function<void()> open;
        std::function<void(Form8&)> take;
        // Whether the step did what it does (its own result, whatever the
        // register holds).
        std::function<bool()> done;
        // True for the two transfers and the two ways to the customer. The invoice editor's save
        // has false, since it stores its own customer even when the register refuses the new one.
        bool stopsOverARefusedCustomer;
    };
    const Step steps[] = {
        {"Hämta in alla från Tids Registrering", [] {},
         [&](Form8& w) {
             user.click(w.Command16);
             user.click(app.form<timereg::Form214>().Command1);
             user.click(app.form<timereg::Form215>().Command1);
             user.click(app.form<timereg::Form218>().Command1);
             user.click(app.form<timereg::Form221>().Command1);
         },
         [&] { return storedOf("Tidskund", "Navn") == "Tidskund" && shown<backup::FormMsgF57>(); }, true},
        {"Hämta in alla från Kund Uppföljning", [] {},
         [&](Form8& w) {
             user.click(w.Command16);
             user.click(app.form<timereg::Form214>().Command2);
             user.click(app.form<followup::Form1018>().Command1);
             user.click(app.form<followup::Form1022>().Command1);
         },
         [&] { return storedOf("Kortkund", "Navn") == "Kortkund" && shown<backup::FormMsgF57>(); }, true},
        {"the invoice editor's Gå till Kund", [&] { app.dispatch([&] { app::visFakturor(app); }); },
         [&](Form8&) { user.click(app.form<invoicing::Form5>().Command6); },
         [&] { return !app.isLoaded<invoicing::Form5>(); }, true},
        {"the quote editor's Gå till Kund", [&] { app.dispatch([&] { app::visOffert(app); }); },
         [&](Form8&) { user.click(app.form<quotes::Form3005>().Command6); },
         [&] { return !app.isLoaded<quotes::Form3005>(); }, true},
        {"the invoice editor's save",
         [&] {
             // The editor is left with a new invoice for Fakturakund, a customer the register does
             // not have yet. The save counts as done when that customer exists and its a0 is
             // filled.
             app.dispatch([&] { app::visFakturor(app); });
             auto& e = app.form<invoicing::Form5>();
             user.click(e.Command1);
             app.dispatch([&] { e.Text1.setText("Fakturakund"); });
         },
         [&](Form8&) { user.click(app.form<invoicing::Form5>().Command10); },
         [&] { return storedOf("Fakturakund", "a0") != "<none>" && storedOf("Fakturakund", "a0") != ""; }, false},
    };
    for (const Step& step : steps) {
        for (bool named : {true, false}) {
            SCOPED_TRACE(std::string(step.what) + (named ? ", named" : ", no name"));
            setCustomerNames({"Cedergren", "Andersson", "Berg", "Dahl"});
            // One customer is put in each source every round, with a name the register lacks, so
            // finding that name afterwards proves the transfer.
            timeCustomers->execute("DELETE FROM Kunde");
            timeCustomers->execute("INSERT INTO Kunde (Navn) VALUES ('Tidskund')");
            cards->execute("DELETE FROM kund");
            cards->execute("INSERT INTO kund (Navn) VALUES ('Kortkund')");
            step.open();
            // Cleared after the other window has opened, so the messages counted below come from
            // the register and the step.
            dialogs->messages.clear();
            auto& w = openRegister();
            user.click(w.Command1);                  // "Skapa Ny Kund"
            ASSERT_TRUE(w.isNewCustomer());
            if (named)
                user.type(w.Text1, "Nykund");
            // The second address line marks the new customer: it can be looked for in the file
            // even when there is no name to look by.
            user.type(w.Text3, "adr2-ny");
            step.take(w);
            if (named) {
                EXPECT_TRUE(step.done());
                EXPECT_FALSE(messages::isShown<messages::FormMsgF8>(app));
                EXPECT_FALSE(messages::isShown<messages::FormMsgF55>(app));
                EXPECT_TRUE(dialogs->messages.empty());
                EXPECT_EQ(storedOf("Nykund", "Adr2"), "adr2-ny") << "stored as Spara stores it";
                EXPECT_FALSE(w.isNewCustomer()) << "the register is back in browsing";
                EXPECT_TRUE(w.Command15.visible());
                EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
                // What is typed next goes into the customer the register shows.
                const std::string shownName = w.Text1.text();
                // The steps may leave the register on different customers, so the name was read
                // from the window and not taken to be Nykund.
                user.focus(w.Text15);
                user.select(w.Text15, 0, 100);
                user.type(w.Text15, "Skrivet");
                user.click(w.Command9);
                EXPECT_FALSE(app.isLoaded<Form8>());
                EXPECT_EQ(storedOf(shownName, "Kontakt"), "Skrivet");
                // Exactly one row has the text, so it did not also reach the new customer or a
                // neighbour.
                EXPECT_EQ(customerDb()->query("SELECT 1 FROM Kunde WHERE Kontakt = 'Skrivet'").size(), 1u);
            } else {
                // The invoice editor's save should be done even here, and the other four steps
                // should not.
                EXPECT_EQ(step.done(), !step.stopsOverARefusedCustomer);
                EXPECT_TRUE(messages::isShown<messages::FormMsgF8>(app)) << "the register's own notice";
                EXPECT_TRUE(dialogs->messages.empty()) << "and nothing more";
                EXPECT_FALSE(shown<backup::FormMsgF57>());
                EXPECT_TRUE(w.isNewCustomer()) << "the new customer stays entered";
                EXPECT_FALSE(w.Command15.visible());
                EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
                EXPECT_EQ(w.Text3.text(), "adr2-ny");
                // Refused means that nothing of it is in the file, not even a row without a name.
                EXPECT_TRUE(customerDb()->query("SELECT 1 FROM Kunde WHERE Adr2 = 'adr2-ny'").empty());
                // Named, "Spara" stores it.
                user.click(app.form<messages::FormMsgF8>().Command2);
                user.type(w.Text1, "Nykund");
                user.click(w.Command6);
                EXPECT_EQ(storedOf("Nykund", "Adr2"), "adr2-ny");
                EXPECT_FALSE(w.isNewCustomer());
                user.click(w.Command9);
                EXPECT_FALSE(app.isLoaded<Form8>());
            }
            // The windows left open by the step are unloaded, so the next round's checks on loaded
            // and shown windows start from none.
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}
