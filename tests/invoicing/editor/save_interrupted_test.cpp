// The editor cut off between the two files a save writes: the document in
// fakt.mdb, then its customer in kunder.mdb. The editor is a second program
// on the drive (a child process), killed once the document is stored; the
// next start registers the customer the document named, with the number,
// as the save would have, and says so.
#include "editor_fixture.h"

#include "app/start_up.h"
#include "support/child_program.h"

namespace zk::test {
namespace {

// The child program on the parent's drive, the editor opened on its last
// document; `act` is what the user does there.
void inChildEditor(const std::string& drive,
                   const std::function<void(forms::Application&, forms::Driver&, invoicing::Form5&)>& act)
{
    sys::DriveC::setRoot(drive);
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    app.dispatch([&] { app::visFakturor(app); });
    act(app, user, app.form<invoicing::Form5>());
    data::closeAll();
}

// The child: a new order for a new customer, saved by "->".
TEST(EditorSaveChild, DISABLED_NewOrder)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the editor's save tests only";
    inChildEditor(*drive, [](forms::Application& app, forms::Driver& user, invoicing::Form5& e) {
        user.click(e.Command1);   // the last document is printed: a new order at once
        app.dispatch([&] {
            e.Text1.setText("Avbrutna Kunden AB");
            e.Text2.setText("Kungsgatan 1");
            e.Text4.setText("111 11");
            e.Text11.setText("Stockholm");
        });
        user.click(e.Command10);
    });
}

// The child: the last document, whose customer lists it already, changed
// and saved by "->".
TEST(EditorSaveChild, DISABLED_ListedCustomer)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the editor's save tests only";
    inChildEditor(*drive, [](forms::Application& app, forms::Driver& user, invoicing::Form5& e) {
        app.dispatch([&] { e.Text15.setText("Andra referensen"); });
        user.click(e.Command10);
    });
}

class SaveInterrupted : public EditorTest {
protected:
    std::string customerField(const std::string& field)
    {
        auto rows = data::openWindowsPath("C:\\Tavrino\\kunder.mdb")
                        ->query("SELECT \"" + field + "\" FROM Kunde WHERE Navn = 'Avbrutna Kunden AB'");
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
};

TEST_F(SaveInterrupted, ACustomerNotYetRegisteredWhenTheEditorWasCutOffIsRegisteredByTheNextStart)
{
    data::closeAll();
    const ChildEnd end =
        runChild("EditorSaveChild.DISABLED_NewOrder", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                       {"ZK_KILL_AT", "faktura-sparad:1"}});
    ASSERT_TRUE(end.killed);
    auto stored = invoices()->query("SELECT Fakturanr FROM fakt WHERE Navn = 'Avbrutna Kunden AB'");
    ASSERT_EQ(stored.size(), 1u) << "the document was stored";
    const std::string number = data::displayText(stored[0][0]);
    EXPECT_EQ(customerField("a0"), "<none>") << "its customer not yet";
    data::closeAll();

    const std::vector<std::string> told = app::finishInterruptedWork();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Kunden till fakturan har nu lagts in i kundregistret."), std::string::npos) << told[0];
    EXPECT_EQ(customerField("a0"), number);
    EXPECT_EQ(customerField("Adr1"), "Kungsgatan 1");
    EXPECT_EQ(customerField("Sted"), "Stockholm");
    EXPECT_FALSE(invoices()->hasTable("zk_kundregistrering")) << "nothing owed any more";
    data::closeAll();
    EXPECT_TRUE(app::finishInterruptedWork().empty()) << "told once";

    // A save that runs to its end owes nothing.
    const ChildEnd whole = runChild("EditorSaveChild.DISABLED_NewOrder", {{"ZK_CHILD_DRIVE", drive.root().string()}});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_FALSE(invoices()->hasTable("zk_kundregistrering"));
    data::closeAll();
    EXPECT_TRUE(app::finishInterruptedWork().empty());
}

TEST_F(SaveInterrupted, ADocumentWhoseCustomerListsItAlreadyOwesNothingWhenTheEditorIsCutOff)
{
    // The last document saved once with its customer, who lists it since.
    auto& e = openEditor();
    app.dispatch([&] { e.Text1.setText("Avbrutna Kunden AB"); });
    user.click(e.Command10);
    const std::string number = e.Text8.text();
    ASSERT_EQ(customerField("a0"), number);
    app.dispatch([&] { app.unload<invoicing::Form5>(); });
    data::closeAll();

    const ChildEnd end =
        runChild("EditorSaveChild.DISABLED_ListedCustomer", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                             {"ZK_KILL_AT", "faktura-sparad:1"}});
    ASSERT_TRUE(end.killed);
    EXPECT_EQ(stored(std::stoi(number), "Kontakt"), "Andra referensen") << "the change was stored";
    EXPECT_FALSE(invoices()->hasTable("zk_kundregistrering")) << "nothing was owed";
    data::closeAll();
    EXPECT_TRUE(app::finishInterruptedWork().empty());
    EXPECT_EQ(customerField("a0"), number);
    EXPECT_EQ(customerField("a1"), "") << "listed once";
}

} // namespace
} // namespace zk::test
