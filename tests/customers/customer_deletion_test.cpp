// Deleting a customer from the register, and the register's minimum.
#include "customers/customers_fixture.h"

#include "customers/customer_deletion.h"
#include "messages/message_windows.h"

using namespace zk;
using customers::Form4;

namespace {

// Deletes customers through the register's question window and checks which names are left and
// which customer is shown next. The register's Command2 opens Form4, which does not block it;
// Command1 there deletes whoever is current at that moment, and Command2 goes back without
// deleting. At least three customers have to stay, so the number a test starts with decides
// whether a deletion can go through.
class Deletion : public test::CustomersTest {};

} // namespace

TEST_F(Deletion, TaBortDeletesTheShownCustomerAndShowsTheNext)
{
    // Five customers allow two deletions, down to the three that must stay. C has no a0 while B
    // has 10002, so a list still showing B's numbers would be noticed.
    setCustomers({{{"Navn", "A"}, {"a0", "10001"}}, {{"Navn", "B"}, {"a0", "10002"}}, {{"Navn", "C"}},
                  {{"Navn", "D"}, {"a0", "10004"}}, {{"Navn", "E"}}});
    auto& w = openRegister();
    user.click(w.Command2);
    auto& question = app.form<Form4>();
    ASSERT_TRUE(question.visible());
    EXPECT_EQ(question.caption(), "Ta Bort Kund");
    EXPECT_EQ(question.Label1.caption(), "Vill du ta bort kunden ?");
    // The question does not block the register: the customer current at
    // the click goes.
    user.click(w.Command15);
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<Form4>());
    EXPECT_EQ(stored("Navn"), (std::vector<std::string>{"A", "C", "D", "E"}));
    EXPECT_EQ(w.Text1.text(), "C");
    EXPECT_EQ(w.a[0].caption(), "") << "the list shows the new customer's numbers";
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);

    user.click(w.Command12);
    user.click(w.Command2);
    user.click(app.form<Form4>().Command1);
    EXPECT_EQ(stored("Navn"), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(w.Text1.text(), "D") << "deleting the last shows the new last";
}

// The question left open after the register closed has no customer to
// delete: it deletes nothing and closes.
TEST_F(Deletion, TaBortAfterTheRegisterClosedDeletesNothing)
{
    setCustomerNames({"A", "B", "C", "D"});
    auto& w = openRegister();
    user.click(w.Command15);
    user.click(w.Command2);
    // Fetched while the register is still open, so the click below goes to the question that was
    // asked from it. That click must not load the register again to find a customer.
    auto& question = app.form<Form4>();
    user.closeByTitleBar(w);
    ASSERT_FALSE(app.isLoaded<customers::Form8>());
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<Form4>());
    EXPECT_FALSE(app.isLoaded<customers::Form8>());
    EXPECT_EQ(stored("Navn"), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(Deletion, ThreeCustomersAreKept)
{
    setCustomerNames({"A", "B", "C"});
    auto& w = openRegister();
    user.click(w.Command2);
    user.click(app.form<Form4>().Command1);
    EXPECT_FALSE(app.isLoaded<Form4>());
    EXPECT_EQ(stored("Navn").size(), 3u);
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& notice = app.form<messages::FormMsgF54>();
    EXPECT_EQ(notice.caption(), "Vänligen lägg in fler kunder");
    // The sentence runs over two labels: this one ends with "fler" and Label1 goes on with
    // "kunder".
    EXPECT_EQ(notice.Label7.caption(),
              "Av tekniska orsaker måste det alltid vara minst 3 kunder i registret. Vänligen lägg därför in fler");
    EXPECT_EQ(notice.Label1.caption(), "kunder innan du tar bort denna kund.");
}

TEST_F(Deletion, TillbakaDeletesNothing)
{
    // Four customers, so that it is the click on Tillbaka and not the minimum of three that keeps
    // them all.
    setCustomerNames({"A", "B", "C", "D"});
    auto& w = openRegister();
    user.click(w.Command2);
    user.click(app.form<Form4>().Command2);
    EXPECT_FALSE(app.isLoaded<Form4>());
    EXPECT_EQ(stored("Navn").size(), 4u);
}
