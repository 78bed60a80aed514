// The quote editor cut off between the two files its "Tillbaka" writes: the
// quote in Tilbud.mdb, then its customer in kunder.mdb. The editor is a
// second program on the drive (a child process), killed once the quote is
// stored; the next start registers the customer the quote named, with the
// quote's number, as the editor would have, and says so.
#include "quotes_fixture.h"

#include "app/start_up.h"
#include "support/child_program.h"

namespace zk::test {
namespace {

// The child: the open quote given a new customer (ZK_CHILD_CUSTOMER, or
// "Avbrutna Offertkunden"), and "Tillbaka".
TEST(QuoteSaveChild, DISABLED_Back)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the quote editor's save tests only";
    sys::DriveC::setRoot(*drive);
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    app.dispatch([&] { app::visOffert(app); });
    auto& e = app.form<quotes::Form3005>();
    const std::string customer = childSetting("ZK_CHILD_CUSTOMER").value_or("Avbrutna Offertkunden");
    app.dispatch([&] {
        e.Text1.setText(customer);
        e.Text2.setText("Torget 3");
        e.Text11.setText("Visby");
    });
    user.click(e.Command9);
    data::closeAll();
}

class QuoteSaveInterrupted : public QuoteTest {
protected:
    std::string customerField(const std::string& field, const std::string& name = "Avbrutna Offertkunden")
    {
        auto rows = customersFile()->query("SELECT \"" + field + "\" FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
};

TEST_F(QuoteSaveInterrupted, ACustomerNotYetRegisteredWhenTheEditorWasCutOffIsRegisteredByTheNextStart)
{
    data::closeAll();
    const ChildEnd end = runChild("QuoteSaveChild.DISABLED_Back", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                                   {"ZK_KILL_AT", "offert-sparad:1"}});
    ASSERT_TRUE(end.killed);
    auto stored = quotesFile()->query("SELECT Fakturanr FROM fakt WHERE Navn = 'Avbrutna Offertkunden'");
    ASSERT_EQ(stored.size(), 1u) << "the quote was stored";
    const std::string number = data::displayText(stored[0][0]);
    EXPECT_EQ(customerField("a0"), "<none>") << "its customer not yet";
    data::closeAll();

    const std::vector<std::string> told = app::finishInterruptedWork();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("efter att offerterna hade sparats"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Kunden till offerten har nu lagts in i kundregistret."), std::string::npos) << told[0];
    EXPECT_EQ(customerField("a0"), number);
    EXPECT_EQ(customerField("Adr1"), "Torget 3");
    EXPECT_FALSE(quotesFile()->hasTable("zk_kundregistrering")) << "nothing owed any more";
    data::closeAll();
    EXPECT_TRUE(app::finishInterruptedWork().empty()) << "told once";

    // A save that runs to its end owes nothing: for a customer registered
    // already (no mark is made) and for a new one (the mark made with the
    // quote goes once the customer is registered).
    for (const char* customer : {"Avbrutna Offertkunden", "Hela Offertkunden"}) {
        SCOPED_TRACE(customer);
        const ChildEnd whole = runChild("QuoteSaveChild.DISABLED_Back", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                                         {"ZK_CHILD_CUSTOMER", customer}});
        EXPECT_EQ(whole.exitCode, 0);
        EXPECT_FALSE(quotesFile()->hasTable("zk_kundregistrering"));
        auto saved = quotesFile()->query("SELECT Fakturanr FROM fakt WHERE Navn = ?", {std::string(customer)});
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(customerField("Adr1", customer), "Torget 3") << "registered by the save itself";
        data::closeAll();
        EXPECT_TRUE(app::finishInterruptedWork().empty());
    }
}

} // namespace
} // namespace zk::test
