// Every save registers the document's customer: a new customer is added
// with the document's name and addresses, a known one gains only the
// document's number in its list, and going to the customer opens the
// register there.
#include "editor_fixture.h"

#include "customers/customer_register.h"
#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "support/storage_faults.h"

namespace zk::test {
namespace {

using invoicing::Form5;

class RegistrationTest : public EditorTest {
protected:
    std::shared_ptr<data::Database> customerDb() { return data::openWindowsPath("C:\\Tavrino\\kunder.mdb"); }
    // A customer's field, or "<none>".
    std::string customer(const std::string& name, const std::string& field)
    {
        auto rows = customerDb()->query("SELECT \"" + field + "\" FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    int customerCount()
    {
        return static_cast<int>(
            std::get<std::int64_t>(customerDb()->query("SELECT COUNT(*) FROM Kunde").front().front()));
    }
    // A new order for `name`, saved by "->".
    Form5& saveNewOrder(const std::string& name)
    {
        Form5& e = openEditor();
        user.click(e.Command1);   // the last document is printed: at once
        app.dispatch([&] {
            e.Text1.setText(name);
            e.Text2.setText("Kungsgatan 1");
            e.Text3.setText("Plan 2");
            e.Text4.setText("111 11");
            e.Text11.setText("Stockholm");
            e.Text15.setText("Eva");
            e.Text16.setText("K-9");
            e.Text19.setText("Lagret");
            e.Text21.setText("111 12");
            e.Text18.setText("Solna");
            e.Text25.setText("eva@kund.se");
        });
        user.click(e.Command10);
        return e;
    }
};

// A name pasted from a letter goes in as it would have been typed: its two
// lines as one, its apostrophe and bar dropped (told once); the document
// and its customer are stored with that one-line name, and a line's text
// the same.
TEST_F(RegistrationTest, APastedNameIsStoredAndRegisteredAsTyped)
{
    const struct {
        const char* pasted;
        const char* name;
    } cases[] = {
        {"Rad ett AB\r\nAvd. två", "Rad ett AB Avd. två"},
        {"O'Brien \"Kalle\" AB", "OBrien \"Kalle\" AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        Form5& e = openEditor();
        user.click(e.Command1);   // the first round's new order, the second's own
        app.dispatch([&] { app.unload<invoicing::Form77>(); });
        user.select(e.Text1, 0, 100);
        user.paste(e.Text1, c.pasted);
        EXPECT_EQ(e.Text1.text(), c.name);
        app.dispatch([&] { app.unload<messages::FormMsgF55>(); });
        user.select(e.lines().g[0], 0, 100);
        user.paste(e.lines().g[0], "10' kabel\r\n");
        EXPECT_EQ(e.lines().g[0].text(), "10 kabel");
        EXPECT_TRUE(messages::isShown<messages::FormMsgF55>(app));
        app.dispatch([&] { app.unload<messages::FormMsgF55>(); });
        user.click(e.Command10);
        const int number = std::stoi(e.Text8.text());
        EXPECT_EQ(stored(number, "Navn"), c.name);
        EXPECT_EQ(customer(c.name, "a0"), std::to_string(number));
    }
}

TEST_F(RegistrationTest, ANewCustomerIsAddedWithTheDocumentsAddressAndNumber)
{
    const int before = customerCount();
    saveNewOrder("Nya Kunden AB");
    EXPECT_EQ(customerCount(), before + 1);
    const std::pair<const char*, const char*> fields[] = {
        {"Tlf", " "},       {"Adr1", "Kungsgatan 1"}, {"Adr2", "Plan 2"},    {"Postnr", "111 11"},
        {"Sted", "Stockholm"}, {"Kontakt", "Eva"},    {"Betbet", "30"},      {"Felt1", "K-9"},
        {"Ladr", "Lagret"}, {"Lpostnr", "111 12"},    {"Lsted", "Solna"},    {"Email", "eva@kund.se"},
        {"a0", "10001"},    {"a1", ""},               {"Fax", ""},           {"Mob", ""},
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(customer("Nya Kunden AB", field), value) << field;
    // The register is loaded, not shown, its customer in editing.
    auto& customers = app.form<customers::Form8>();
    EXPECT_FALSE(customers.visible());
    EXPECT_EQ(customers.Data1.recordset().editMode(), data::EditMode::Edit);
}

TEST_F(RegistrationTest, AKnownCustomerOnlyGainsTheNumberOnce)
{
    Form5& e = saveNewOrder("Berg & Söner HB");
    EXPECT_EQ(customer("Berg & Söner HB", "a1"), "10001");
    EXPECT_EQ(customer("Berg & Söner HB", "Adr1"), "Kvarngatan 4");
    user.click(e.Command11);
    user.click(e.Command12);   // saved again on the way back
    EXPECT_EQ(customer("Berg & Söner HB", "a2"), "");
}

// A document looked at, nothing typed, whose customer another program
// changed meanwhile: the way on registers the customer the document holds
// now, not the name the window read before; the document itself is left
// as the other program stored it. The same document browsed unchanged
// again adds its number once.
TEST_F(RegistrationTest, BrowsingOnRegistersTheCustomerTheDocumentHoldsNow)
{
    Form5& e = openEditor();
    const std::string number = e.Text8.text();
    const std::string before = e.Text1.text();
    {
        OtherProgram other(drive.root() / "Tavrino" / "fakt.mdb");
        ASSERT_EQ(other.run("UPDATE fakt SET Navn = 'Annan Kund AB' WHERE Fakturanr = " + number), 0);
    }
    user.click(e.Command11);
    ASSERT_NE(e.Text8.text(), number);
    EXPECT_EQ(customer("Annan Kund AB", "a0"), number);
    EXPECT_EQ(stored(std::stoi(number), "Navn"), "Annan Kund AB");
    user.click(e.Command10);
    ASSERT_EQ(e.Text8.text(), number);
    EXPECT_EQ(e.Text1.text(), "Annan Kund AB");
    user.click(e.Command11);
    EXPECT_EQ(customer("Annan Kund AB", "a0"), number);
    EXPECT_EQ(customer("Annan Kund AB", "a1"), "");
    EXPECT_NE(before, "Annan Kund AB");
}

TEST_F(RegistrationTest, TheNumberIsLookedForOnlyBeforeTheFirstFreePlace)
{
    customerDb()->execute("UPDATE Kunde SET a0 = 10001, a1 = NULL, a2 = 10007 WHERE Navn = 'Café Solrosen'");
    invoices()->execute("UPDATE fakt SET Fakturanr = 10007 WHERE Fakturanr = 3");
    Form5& e = openEditor();
    user.click(e.Command11);
    ASSERT_EQ(e.Text8.text(), "10007");
    user.click(e.Command10);
    EXPECT_EQ(customer("Café Solrosen", "a1"), "10007");
}

TEST_F(RegistrationTest, AFullListIsReportedAndTheDocumentIsSavedAllTheSame)
{
    std::string sets;
    for (int j = 0; j < 100; ++j)
        sets += (j ? ", a" : "a") + std::to_string(j) + " = " + std::to_string(20000 + j);
    customerDb()->execute("UPDATE Kunde SET " + sets + " WHERE Navn = 'Berg & Söner HB'");
    saveNewOrder("Berg & Söner HB");
    EXPECT_EQ(stored(10001, "Navn"), "Berg & Söner HB");
    EXPECT_EQ(customer("Berg & Söner HB", "a99"), "20099");
    auto& notice = app.form<messages::FormMsgF55>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Kundens lista över fakturanummer är full");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
}

TEST_F(RegistrationTest, NamesWithAnApostropheOrOfOneBlankAreCustomersLikeAnyOther)
{
    saveNewOrder("O'Hara & Co");
    EXPECT_EQ(customer("O'Hara & Co", "a0"), "10001");
    app.dispatch([&] { app.unload<Form5>(); });
    invoices()->execute("UPDATE fakt SET Status = 'F' WHERE Fakturanr = 10001");   // printed: "Ny" at once
    saveNewOrder(" ");
    EXPECT_EQ(customer(" ", "a0"), "10002");
}

TEST_F(RegistrationTest, SavingAndGoingToTheCustomerOpensTheRegisterOnIt)
{
    Form5& e = openEditor();
    user.click(e.Command11);   // the order of Café Solrosen
    user.click(e.Command6);
    user.click(app.form<invoicing::Form79>().Command2);
    EXPECT_FALSE(app.isLoaded<Form5>());
    auto& customers = app.form<customers::Form8>();
    EXPECT_TRUE(customers.visible());
    EXPECT_EQ(customers.Text1.text(), "Café Solrosen");
    EXPECT_EQ(customers.Data1.recordset().editMode(), data::EditMode::Edit);
}

TEST_F(RegistrationTest, GoingToTheCustomerWithoutSavingFindsTheFirstNameAtOrAfterIt)
{
    Form5& e = openEditor();
    user.click(e.Command11);
    app.dispatch([&] { e.Text15.setText("Ändrad"); });
    user.click(e.Command6);
    user.click(app.form<invoicing::Form79>().Command1);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_EQ(stored(3, "Kontakt"), "Anna Lind");
    EXPECT_EQ(app.form<customers::Form8>().Text1.text(), "Café Solrosen");

    // A printed document goes there at once; a name not registered stops at
    // the next one in the register's order.
    invoices()->execute("UPDATE fakt SET Navn = 'Mattsson AB' WHERE Fakturanr = 4");
    Form5& printed = openEditor();
    user.click(printed.Command6);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_EQ(app.form<customers::Form8>().Text1.text(), "Nilssons Måleri");
}

} // namespace
} // namespace zk::test
