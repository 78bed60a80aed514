// The address updates between the follow-up cards and the customer
// register: the card's "Uppdatera" (Form1020), and the customer register's
// "Hämta in" -> "Kund Uppföljning" chooser Form1018 with its fetch
// (Form1022) and update (Form1019).
#include "followup_fixture.h"

#include "backup/backup_messages.h"
#include "customers/customer_register.h"
#include "followup/address_updates.h"
#include "followup/sync_notices.h"
#include "timereg/register_transfers.h"

#include <gtest/gtest.h>

using namespace zk;
using followup::Form1001;
using followup::Form1018;
using followup::Form1019;
using followup::Form1020;
using followup::Form1022;

namespace {

// Plays the address runs between the follow-up cards and the customer register through the windows
// a user would press. A test fills both stores, starts a run from the card or from the register,
// and then reads the stored fields back by SQL, so that a result is judged by what was written and
// not by what a window shows. What the user is told is read as one string from the notice windows.
class AddressUpdates : public test::FollowUpTest {
protected:
    std::string customerField(const std::string& name, const std::string& field)
    {
        auto rows = customers()->query("SELECT " + field + " FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    std::vector<std::string> customerNames() { return column(*customers(), "Kunde", "Navn"); }
    // Gives "" while the notice is not shown, so one helper serves both the tests that expect the
    // closing notice and those that expect none.
    std::string finished()
    {
        if (!shown<backup::FormMsgF57>())
            return "";
        auto& n = app.form<backup::FormMsgF57>();
        return n.caption() + " | " + n.Label7.caption();
    }
    // The register's "Hämta in", then "Kund Uppföljning" and the chooser's button.
    template <typename Run>
    Run& fromRegister(forms::CommandButton Form1018::*choice)
    {
        // The register stays loaded under the run, and tests read its Data1 afterwards to see that
        // it was read again. Run must fit the button passed: Command1 leads to Form1022, Command2
        // to Form1019.
        auto& reg = app.show<customers::Form8>();
        user.click(reg.Command16);
        auto& chooser = app.form<timereg::Form214>();
        user.click(chooser.Command2);
        // EXPECT and not ASSERT, here and below: a GoogleTest ASSERT returns without a value,
        // which a function returning a reference cannot do.
        EXPECT_FALSE(app.isLoaded<timereg::Form214>());
        EXPECT_TRUE(shown<Form1018>());
        user.click(app.form<Form1018>().*choice);
        EXPECT_FALSE(app.isLoaded<Form1018>());
        EXPECT_TRUE(shown<Run>());
        return app.form<Run>();
    }
};

// The nine fields after the name, as a card and as a customer.
const char* const kCardNine[] = {"Adresse", "Adresse2", "Postnr", "Sted", "Telefon", "Fax", "Mobil", "Over", "Kontakt"};
// Paired by index with kCardNine, so the order of both lists must stay the same: index 4 is
// Telefon and Tlf, index 7 is Over and Email. The name is the tenth pair and is checked apart.
const char* const kCustomerNine[] = {"Adr1", "Adr2", "Postnr", "Sted", "Tlf", "Fax", "Mob", "Email", "Kontakt"};

} // namespace

TEST_F(AddressUpdates, UppdateraGivesTheCardsTheAddressesOfTheCustomersOfTheirNames)
{
    // The first card holds a Telefon its customer lacks, to be emptied, and a Kundetype and Huske1
    // that lie outside the copied pairs. Berg and Ceder have no customer.
    setCards({{{"Navn", "alm & co"}, {"Adresse", "Gamla vägen"}, {"Telefon", "08-1"}, {"Over", "gammal@alm.se"},
               {"Kundetype", "Bygg"}, {"Huske1", "Ring i maj"}},
              {{"Navn", "Berg"}, {"Adresse", "Bergsgatan"}},
              {{"Navn", "O'Hara \"Bygg\""}, {"Sted", "Visby"}},
              {{"Navn", "Ceder"}, {"Adresse", "Cedervägen"}}});
    // Names in other letter case and with quotes find their cards; an empty
    // field empties its card's.
    setCustomers({{{"Navn", "ALM & CO"}, {"Adr1", "Nya vägen 1"}, {"Adr2", "Box 2"}, {"Postnr", "111 22"},
                   {"Sted", "Stockholm"}, {"Fax", "08-2"}, {"Mob", "070"}, {"Email", "ny@alm.se"},
                   {"Kontakt", "Eva"}, {"Felt1", "7"}},
                  {{"Navn", "o'hara \"bygg\""}, {"Adr1", "Hamngatan"}}});
    Form1001& c = openCard();
    user.click(c.Command10);  // the next card: the card stands on its first again after the run
    user.click(c.Command21);
    ASSERT_TRUE(shown<Form1020>());
    EXPECT_TRUE(c.visible()) << "the card stays open beneath";
    EXPECT_EQ(app.form<Form1020>().caption(), "Uppdatera adresser från Kundregistret");
    user.click(app.form<Form1020>().Command1);

    // In the order of kCardNine. Index 4 is empty because the customer has no Tlf, so the card's
    // old "08-1" must be gone.
    const char* alm[] = {"Nya vägen 1", "Box 2", "111 22", "Stockholm", "", "08-2", "070", "ny@alm.se", "Eva"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cardField("alm & co", kCardNine[k]), alm[k]) << kCardNine[k];
    EXPECT_EQ(cardField("alm & co", "Kundetype"), "Bygg") << "only the ten pairs pass";
    EXPECT_EQ(cardField("alm & co", "Huske1"), "Ring i maj");
    EXPECT_EQ(cardField("O'Hara \"Bygg\"", "Adresse"), "Hamngatan");
    EXPECT_EQ(cardField("O'Hara \"Bygg\"", "Sted"), "") << "an empty field empties the card's";
    EXPECT_EQ(cardField("Ceder", "Adresse"), "Cedervägen") << "a card without a customer is left alone";
    EXPECT_EQ(cardNames().size(), 4u) << "no card is added";
    EXPECT_EQ(customerField("ALM & CO", "Adr1"), "Nya vägen 1") << "the source is only read";

    EXPECT_FALSE(app.isLoaded<Form1020>());
    EXPECT_EQ(finished(), "Uppdateringen är färdig | Uppdateringen är nu färdig - Välj Tillbaka.");
    EXPECT_EQ(c.Text1.text(), "alm & co") << "the card read again, on its first card";
    EXPECT_EQ(c.Text2.text(), "Nya vägen 1");
    // Edit and not AddNew: the card stands on a stored record, ready for typing.
    EXPECT_EQ(c.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

TEST_F(AddressUpdates, UppdateraWaitsForANewCardToBeSavedAndTillbakaCopiesNothing)
{
    setCards({{{"Navn", "Alm"}}, {{"Navn", "Berg"}}, {{"Navn", "Ceder"}}});
    setCustomers({{{"Navn", "Alm"}, {"Adr1", "Ny"}}});
    Form1001& c = openCard();
    // Puts the card on a record not yet stored, where "Uppdatera" must answer with a notice
    // instead of opening Form1020.
    user.click(c.Command1);             // "Ny Kund"
    user.click(c.Command21);
    EXPECT_EQ(notice55(), "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att uppdatera.");
    EXPECT_FALSE(app.isLoaded<Form1020>());
    closeNotices();
    user.type(c.Text1, "Dahl");
    user.click(c.Command32);            // "Spara"
    user.click(c.Command21);
    ASSERT_TRUE(shown<Form1020>());
    user.click(app.form<Form1020>().Command2);
    EXPECT_FALSE(app.isLoaded<Form1020>());
    // The customer Alm has Adr1 "Ny", so a run would have filled this field; empty, it shows that
    // nothing was copied.
    EXPECT_EQ(cardField("Alm", "Adresse"), "");
    EXPECT_EQ(finished(), "");
}

TEST_F(AddressUpdates, UppdateraFromTheFollowUpGivesTheCustomersTheAddressesOfTheirCards)
{
    // Both kinds of mismatch are present: the card Ceder has no customer, and the customer Dahl
    // has no card. The customer alm has a Tlf that its card lacks, and Felt1, Betbet and Ladr,
    // which no card field feeds.
    setCards({{{"Navn", "ALM"}, {"Adresse", "Kortgatan 1"}, {"Over", "kort@alm.se"}, {"Kontakt", "Eva"}},
              {{"Navn", "Lund's"}, {"Adresse", "Lundavägen"}, {"Mobil", "070"}},
              {{"Navn", "Ceder"}, {"Adresse", "Cedervägen"}}});
    setCustomers({{{"Navn", "alm"}, {"Adr1", "Gamla"}, {"Tlf", "08-9"}, {"Email", "gammal@alm.se"}, {"Felt1", "12"},
                   {"Betbet", "30"}, {"Ladr", "Lagret"}},
                  {{"Navn", "LUND'S"}, {"Adr1", "Gamla"}},
                  {{"Navn", "Dahl"}, {"Adr1", "Dahlvägen"}}});
    auto& run = fromRegister<Form1019>(&Form1018::Command2);
    EXPECT_EQ(run.caption(), "Uppdatera adresser från Kund Uppföljning");
    user.click(run.Command1);

    // In the order of kCustomerNine. The card fills just indexes 0, 7 and 8, so the customer's old
    // "08-9" at index 4 is emptied.
    const char* alm[] = {"Kortgatan 1", "", "", "", "", "", "", "kort@alm.se", "Eva"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(customerField("alm", kCustomerNine[k]), alm[k]) << kCustomerNine[k];
    EXPECT_EQ(customerField("alm", "Navn"), "alm") << "the name is left as it is";
    EXPECT_EQ(customerField("alm", "Felt1"), "12") << "the customer's own fields stay";
    EXPECT_EQ(customerField("alm", "Ladr"), "Lagret");
    EXPECT_EQ(customerField("LUND'S", "Mob"), "070");
    EXPECT_EQ(customerField("Dahl", "Adr1"), "Dahlvägen");
    EXPECT_EQ(customerNames(), (std::vector<std::string>{"alm", "LUND'S", "Dahl"})) << "nothing is added";
    EXPECT_FALSE(app.isLoaded<Form1019>());
    EXPECT_EQ(finished(), "Uppdateringen är färdig | Uppdateringen är nu färdig - Välj Tillbaka.");
    auto& reg = app.form<customers::Form8>();
    EXPECT_EQ(reg.Data1.recordset().text("Navn"), "alm") << "the register read again, on its first customer";
    EXPECT_EQ(reg.Data1.recordset().text("Adr1"), "Kortgatan 1");
    EXPECT_EQ(reg.Data1.recordset().editMode(), data::EditMode::Edit);
}

// The run reads and writes the records without showing each one in its
// window's labels, and copies what the labels would have shown.
TEST_F(AddressUpdates, ARunDoesNotShowEachRecordItWalksFindsOrWrites)
{
    // Forty pairs, so that a run showing each record would pass the limit of two many times over.
    std::vector<test::Fields> cards, customers;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "Kund " + std::to_string(i);
        cards.push_back({{"Navn", name}, {"Adresse", "Kortgatan " + std::to_string(i)}, {"Over", "k@" + name}});
        customers.push_back({{"Navn", name}, {"Adr1", "Gamla"}, {"Email", "k@" + name}});
    }
    setCards(cards);
    setCustomers(customers);
    auto& run = fromRegister<Form1019>(&Form1018::Command2);
    int shown = 0;
    for (data::DataControl* data : {&run.Data1, &run.Data2}) {
        // The window's own handler is kept and called after the count, so the run behaves as it
        // would without the counter.
        const auto own = data->Reposition.handler();
        data->Reposition.set([&shown, own] {
            ++shown;
            if (own)
                own();
        });
    }
    user.click(run.Command1);
    // One showing for each of the two data controls at most.
    EXPECT_LE(shown, 2) << "each register shows where the run ended, once";
    // The first and the last customer are checked, so a walk that starts late or ends early is
    // caught.
    EXPECT_EQ(customerField("Kund 0", "Adr1"), "Kortgatan 0");
    EXPECT_EQ(customerField("Kund 39", "Adr1"), "Kortgatan 39");
    EXPECT_EQ(customerField("Kund 39", "Email"), "k@Kund 39");
    EXPECT_EQ(finished(), "Uppdateringen är färdig | Uppdateringen är nu färdig - Välj Tillbaka.");
}

TEST_F(AddressUpdates, HamtaInAddsTheCardsTheRegisterLacksWithTheirTenFields)
{
    // The card alm differs from the customer ALM in letter case and address, so it must count as
    // held already. Berg's fills all ten fields and two that are not copied; Ceder has a name
    // alone.
    setCards({{{"Navn", "alm"}, {"Adresse", "Kortgatan"}},
              {{"Navn", "Berg's"}, {"Adresse", "Bergsgatan 2"}, {"Adresse2", "Box 9"}, {"Postnr", "222 33"},
               {"Sted", "Lund"}, {"Telefon", "046-1"}, {"Fax", "046-2"}, {"Mobil", "070-3"}, {"Over", "b@berg.se"},
               {"Kontakt", "Per"}, {"Kundetype", "Bygg"}, {"Huske1", "Anteckning"}},
              {{"Navn", "Ceder"}}});
    setCustomers({{{"Navn", "ALM"}, {"Adr1", "Registrets"}}});
    auto& run = fromRegister<Form1022>(&Form1018::Command1);
    EXPECT_EQ(run.caption(), "Hämta in alla");
    EXPECT_EQ(run.Label11.caption(), "Alla företag som inte finns i kundregistret hämtas in.");
    user.click(run.Command1);

    EXPECT_EQ(customerNames(), (std::vector<std::string>{"ALM", "Berg's", "Ceder"}));
    EXPECT_EQ(customerField("ALM", "Adr1"), "Registrets") << "a customer the register holds is not changed";
    const char* berg[] = {"Bergsgatan 2", "Box 9", "222 33", "Lund", "046-1", "046-2", "070-3", "b@berg.se", "Per"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(customerField("Berg's", kCustomerNine[k]), berg[k]) << kCustomerNine[k];
    // Fields with no counterpart on the card stay empty in the added customer, a0 included: it
    // reads as "" and not as 0.
    for (const char* own : {"Felt1", "Ladr", "Lpostnr", "Lsted", "a0"})
        EXPECT_EQ(customerField("Berg's", own), "") << own;
    EXPECT_FALSE(app.isLoaded<Form1022>());
    EXPECT_EQ(finished(), "Överföringen är färdig | Överföringen är nu färdig - Välj Tillbaka.");
    EXPECT_EQ(app.form<customers::Form8>().Data1.recordset().text("Navn"), "ALM");
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // The chooser's "Tillbaka" opens nothing.
    app.dispatch([&] { app.unload<backup::FormMsgF57>(); });
    // Opened directly, because fromRegister expects a run window to follow the choice, and here
    // none may.
    app.show<Form1018>();
    user.click(app.form<Form1018>().Command3);
    EXPECT_FALSE(app.isLoaded<Form1018>());
    EXPECT_FALSE(app.isLoaded<Form1022>());
    EXPECT_FALSE(app.isLoaded<Form1019>());
}

TEST_F(AddressUpdates, AFailedRunKeepsWhatWasWrittenAndSaysWhereItStopped)
{
    setCards({{{"Navn", "Alm"}, {"Adresse", "Almgatan"}},
              {{"Navn", "Berg"}, {"Adresse", "Bergsgatan"}},
              {{"Navn", "Ceder"}, {"Adresse", "Cedergatan"}}});
    // The customers carry names alone, so an address found later can only come from the run.
    setCustomers({{{"Navn", "Alm"}}, {{"Navn", "Berg"}}, {{"Navn", "Ceder"}}});
    // A customer register whose second write fails.
    customers()->execute("CREATE TRIGGER stopp BEFORE UPDATE ON Kunde WHEN NEW.Navn = 'Berg' "
                         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    // RAISE(ABORT) undoes the failing statement alone. Alm's earlier write therefore stays unless
    // the run itself rolls it back, which the checks below would show.
    auto& run = fromRegister<Form1019>(&Form1018::Command2);
    user.click(run.Command1);
    EXPECT_EQ(customerField("Alm", "Adr1"), "Almgatan") << "written before the failure, and stays";
    EXPECT_EQ(customerField("Berg", "Adr1"), "");
    EXPECT_EQ(customerField("Ceder", "Adr1"), "") << "the run ended at the failure";
    EXPECT_FALSE(app.isLoaded<Form1019>()) << "an update closes";
    const std::string told = notice54();
    // Searched for in parts, since the error's own text follows the company name and is not fixed
    // here.
    EXPECT_NE(told.find("Uppdateringen avbröts | Uppdateringen avbröts vid företaget Berg: "), std::string::npos)
        << told;
    // The count is 1: Alm was handled, Berg failed and is not counted, Ceder was never reached.
    EXPECT_NE(told.find("| 1 företag gicks igenom före det och har uppdaterats. Övriga är oförändrade."),
              std::string::npos)
        << told;
    EXPECT_EQ(finished(), "");
    // The register is read again after a failed run too, and so shows the address that was
    // written.
    EXPECT_EQ(app.form<customers::Form8>().Data1.recordset().text("Adr1"), "Almgatan");
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // A fetch that fails stays open for another try.
    closeNotices();
    // The next trigger takes the same name, so the old one has to go first.
    customers()->execute("DROP TRIGGER stopp");
    customers()->execute("CREATE TRIGGER stopp BEFORE INSERT ON Kunde WHEN NEW.Navn = 'Dahl' "
                         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    // The register already holds the other three, so Dahl is the fetch's first insert and fails at
    // once. Ek, after it, must not be added either.
    cards()->execute("INSERT INTO kund (Navn) VALUES ('Dahl'), ('Ek')");
    auto& fetch = fromRegister<Form1022>(&Form1018::Command1);
    user.click(fetch.Command1);
    EXPECT_TRUE(shown<Form1022>());
    EXPECT_EQ(customerNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder"}));
    EXPECT_NE(notice54().find("vid företaget Dahl"), std::string::npos) << notice54();
}

TEST_F(AddressUpdates, ARunThatReachedTheEndTellsNothingOfItsOwn)
{
    // Calls the notice function directly with a finished walk. Three records handled must not
    // matter: with complete set it returns false and opens no notice, leaving the closing word to
    // the run.
    followup::StoredWalk whole;
    whole.walk = {.handled = 3, .complete = true};
    EXPECT_FALSE(followup::tellUnfinished(app, whole, followup::kSwedishUpdateCards));
    EXPECT_EQ(notice54(), "");
}
