// Customers moved between the invoicing and the time registers, both ways:
// fetching all or one, updating the addresses, the refused customer that is
// left out and named, and the ways in from both registers.
#include "timereg_fixture.h"

#include "backup/backup_messages.h"
#include "customers/customer_register.h"
#include "timereg/register_transfers.h"
#include "timereg/time_customers.h"

using namespace zk;

namespace {

// Moves customers between the two registers by clicking through the transfer windows, and then
// reads the target's Kunde table to see what was added, changed or left alone. The constructor
// fills both registers so that one customer is in both under names that differ only in case, two
// are only in the invoicing register and one only in the time register. A test needing other
// customers sets them before it opens a window. Every run that reaches its end shows the same
// message window, which expectFinished checks.
class Transfers : public test::TimeRegTest {
protected:
    Transfers()
    {
        // Berg has an empty telephone where "berg" in the time register has one, which shows
        // whether an update copies empty fields. O'Brien AB has an apostrophe and a customer
        // number that must not be carried over.
        setInvoicingCustomers({
            {{"Navn", "O'Brien AB"}, {"Adr1", "Storgatan 1"}, {"Postnr", "111 22"}, {"Sted", "Stockholm"},
             {"Tlf", "08-1"}, {"Email", "info@obrien.se"}, {"Kontakt", "Sean"}, {"Felt1", "7"}, {"Ladr", "Lager 2"}},
            {{"Navn", "Berg"}, {"Adr1", "Ny väg 3"}, {"Tlf", ""}, {"Mob", "070-1"}},
            {{"Navn", "Dahl"}, {"Fax", "08-9"}},
        });
        setTimeCustomers({{{"Navn", "berg"}, {"Adr1", "Gamla vägen"}, {"Tlf", "08-555"}, {"a0", "10001"}},
                          {{"Navn", "Ek"}, {"Adr1", "Ekvägen"}}});
    }
    std::string timeField(const std::string& name, const std::string& field)
    {
        return fieldOf(*timeCustomerDb(), "Kunde", name, field);
    }
    std::string invoicingField(const std::string& name, const std::string& field)
    {
        return fieldOf(*invoicingCustomerDb(), "Kunde", name, field);
    }
    timereg::Form108& openTimeRegister()
    {
        auto& main = openMainWindow();
        user.click(main.Command13);
        return app.form<timereg::Form108>();
    }
    void expectFinished(const char* caption, const char* text)
    {
        // The window must be there before its texts are read. A failure here ends only the helper,
        // and the test goes on to its checks of the stored customers.
        ASSERT_TRUE(shown<backup::FormMsgF57>());
        EXPECT_EQ(app.form<backup::FormMsgF57>().caption(), caption);
        EXPECT_EQ(app.form<backup::FormMsgF57>().Label7.caption(), text);
    }
};

} // namespace

// An invoicing register without customers, and an empty kunder.mdb (a file
// without any table): the run ends as any run does, told as finished, with
// nothing added.
TEST_F(Transfers, FetchingAllFromAnEmptyRegisterIsToldAsFinished)
{
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile ? "empty file" : "no customers");
        setInvoicingCustomers({});
        if (emptyFile) {
            // The connections are closed before the file is cut, so that none goes on working with
            // the old contents. SQLite takes a file of zero length as a database without tables.
            data::closeAll();
            std::filesystem::resize_file(drive.root() / "Tavrino" / "kunder.mdb", 0);
        }
        auto& reg = openTimeRegister();
        // The way to the transfer from the time register: Form115 chooses the direction of work,
        // Form118 leads on to fetching all, and Form121 runs it.
        user.click(reg.Command6);
        user.click(app.form<timereg::Form115>().Command1);
        user.click(app.form<timereg::Form118>().Command1);
        user.click(app.form<timereg::Form121>().Command1);
        expectFinished("Överföringen är färdig", "Överföringen är nu färdig - Välj Tillbaka.");
        EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn"), (std::vector<std::string>{"berg", "Ek"}));
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}

TEST_F(Transfers, FetchingAllIntoTheTimeRegisterAddsOnlyTheMissingWithTenFields)
{
    auto& reg = openTimeRegister();
    // The register is moved off its first customer, so that the check for "berg" after the run
    // proves it was read anew and did not just stay where it was.
    app.dispatch([&] { reg.Data1.browse(data::DataControl::Arrow::Last); });   // Ek
    user.click(reg.Command6);
    user.click(app.form<timereg::Form115>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form115>());
    user.click(app.form<timereg::Form118>().Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form118>());
    auto& all = app.form<timereg::Form121>();
    EXPECT_EQ(all.caption(), "Hämta in alla");
    user.click(all.Command1);

    expectFinished("Överföringen är färdig", "Överföringen är nu färdig - Välj Tillbaka.");
    EXPECT_FALSE(app.isLoaded<timereg::Form121>());
    // The customers added come last, in the order they have in the invoicing register. Berg is not
    // among them, because "berg" counts as the same name.
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn"),
              (std::vector<std::string>{"berg", "Ek", "O'Brien AB", "Dahl"}));
    // The e-mail address goes into a field of another name: Email in the invoicing register is
    // Annet in the time register.
    EXPECT_EQ(timeField("O'Brien AB", "Annet"), "info@obrien.se");
    EXPECT_EQ(timeField("O'Brien AB", "Kontakt"), "Sean");
    EXPECT_EQ(timeField("O'Brien AB", "Felt1"), "") << "no customer number comes along";
    EXPECT_EQ(timeField("Dahl", "Fax"), "08-9");
    EXPECT_EQ(timeField("berg", "Adr1"), "Gamla vägen") << "a customer the target has stays as it was";
    EXPECT_EQ(reg.Text1.text(), "berg") << "the register shows its first customer again";
    // The register must be left on a stored customer, not on one that the run was adding.
    EXPECT_EQ(reg.Data1.recordset().editMode(), data::EditMode::Edit);

    // Nothing changed: a second run adds nothing.
    user.click(app.form<backup::FormMsgF57>().Command2);
    // The window is shown directly this time, as the way to it has been tested above. All the
    // names exist now, so the count stays at four.
    app.dispatch([&] { app.show<timereg::Form121>(); });
    user.click(app.form<timereg::Form121>().Command1);
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn").size(), 4u);
}

TEST_F(Transfers, UpdatingWritesNineFieldsOfEveryCustomerOfTheSameNameAndAddsNone)
{
    openTimeRegister();
    app.dispatch([&] { app.show<timereg::Form119>(); });
    user.click(app.form<timereg::Form119>().Command1);
    expectFinished("Uppdateringen är färdig", "Uppdateringen är nu färdig - Välj Tillbaka.");
    // O'Brien AB and Dahl are only in the source, and an update may not add them.
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn"), (std::vector<std::string>{"berg", "Ek"}));
    EXPECT_EQ(timeField("berg", "Adr1"), "Ny väg 3");
    // The 08-555 that "berg" had is gone, since the source's empty telephone is written over it.
    EXPECT_EQ(timeField("berg", "Tlf"), "") << "an empty source field empties the target";
    EXPECT_EQ(timeField("berg", "Mob"), "070-1");
    EXPECT_EQ(timeField("berg", "Navn"), "berg") << "the name is never changed";
    EXPECT_EQ(timeField("berg", "a0"), "10001");
    // Ek has no customer of the same name in the source, so nothing is written to it.
    EXPECT_EQ(timeField("Ek", "Adr1"), "Ekvägen");
}

TEST_F(Transfers, FetchingOneTakesTheShownCustomerFoundByName)
{
    openTimeRegister();
    app.dispatch([&] { app.show<timereg::Form122>(); });
    auto& one = app.form<timereg::Form122>();
    // The window goes by name and not by the order of storing, in which O'Brien AB would be first.
    EXPECT_EQ(one.Label1.caption(), "Berg") << "the first customer by name";
    EXPECT_TRUE(one.Label1.visible());
    EXPECT_FALSE(one.Label6.visible()) << "the telephone stays hidden";
    // The text finds the customer by the beginning of the name, without regard to case, and the
    // apostrophe in it must not disturb the search.
    user.type(one.Text1, "o'b");
    EXPECT_EQ(one.Label1.caption(), "O'Brien AB");
    EXPECT_EQ(one.Label5.caption(), "Stockholm");
    user.click(one.Command1);
    expectFinished("Överföringen är färdig", "Överföringen är nu färdig - Välj Tillbaka.");
    EXPECT_EQ(timeField("O'Brien AB", "Adr1"), "Storgatan 1");
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn").size(), 3u);

    // A name the target has: nothing is written, and the same message shows.
    user.click(app.form<backup::FormMsgF57>().Command2);
    app.dispatch([&] { app.show<timereg::Form122>(); });
    // The window opens on Berg again, so it can be fetched without a search. The old address
    // afterwards shows that fetching does not update.
    user.click(app.form<timereg::Form122>().Command1);   // Berg, as "berg" in the target
    expectFinished("Överföringen är färdig", "Överföringen är nu färdig - Välj Tillbaka.");
    EXPECT_EQ(timeField("berg", "Adr1"), "Gamla vägen");
}

// The time register keeps 30 characters of e-mail: a longer address keeps
// its customer out whole, named at the end, and the walk goes on.
TEST_F(Transfers, ACustomerTheTimeRegisterRefusesIsLeftOutAndNamed)
{
    // 35 characters and the 5 of "@x.se" make 40, well over the 30 that fit. The two apostrophes
    // in the statement stand for the one in the name.
    invoicingCustomerDb()->execute("UPDATE Kunde SET Email = ? WHERE Navn = 'O''Brien AB'",
                                   {std::string(35, 'e') + "@x.se"});
    openTimeRegister();
    app.dispatch([&] { app.show<timereg::Form121>(); });
    user.click(app.form<timereg::Form121>().Command1);
    expectFinished("Överföringen är färdig", "Överföringen är nu färdig - Välj Tillbaka.");
    // The customer is left out altogether, and not stored with the address cut off or missing.
    EXPECT_EQ(timeField("O'Brien AB", "Navn"), "<none>");
    EXPECT_EQ(timeField("Dahl", "Fax"), "08-9") << "the walk went on";
    // One message for the whole run, which names the customer refused.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("O'Brien AB"), std::string::npos) << dialogs->messages[0].prompt;
}

TEST_F(Transfers, TheInvoicingRegisterFetchesThroughItsChooserAndItsHiddenButton)
{
    // The other direction needs a customer that only the time register has, and one that both
    // have. "dahl" is again written with a small letter, so that it must be matched without regard
    // to case.
    setTimeCustomers({{{"Navn", "Tidskund"}, {"Annet", "tid@kund.se"}, {"Adr1", "Tidsgatan"}},
                      {{"Navn", "dahl"}, {"Adr1", "Dahlsväg 9"}}});
    app.dispatch([&] { app.show<customers::Form8>(); });
    auto& reg = app.form<customers::Form8>();
    EXPECT_FALSE(reg.Command11.visible());
    EXPECT_EQ(reg.Command11.caption(), "Pellum");
    user.click(reg.Command16);
    auto& chooser = app.form<timereg::Form214>();
    EXPECT_EQ(chooser.caption(), "Hämta in från Tids Registrering  &  Kund Uppföljning");
    user.click(chooser.Command1);
    EXPECT_FALSE(app.isLoaded<timereg::Form214>());
    user.click(app.form<timereg::Form215>().Command1);
    user.click(app.form<timereg::Form218>().Command1);
    user.click(app.form<timereg::Form221>().Command1);
    expectFinished("Överföring färdig", "Överföringen är färdig - Välj Tillbaka.");
    // The reverse of the other direction: Annet comes back as Email.
    EXPECT_EQ(invoicingField("Tidskund", "Email"), "tid@kund.se");
    EXPECT_EQ(invoicingField("Tidskund", "Adr1"), "Tidsgatan");
    EXPECT_EQ(invoicingField("Dahl", "Adr1"), "") << "a name the register has is not fetched";
    EXPECT_TRUE(reg.visible());

    user.click(app.form<backup::FormMsgF57>().Command2);
    // The button is hidden and cannot be clicked by a user, so its event is raised directly. It
    // leads to the same Form215 as the chooser.
    app.dispatch([&] { reg.Command11.Click(); });
    user.click(app.form<timereg::Form215>().Command2);
    user.click(app.form<timereg::Form219>().Command1);
    expectFinished("Uppdatering färdig", "Uppdateringen är färdig - Välj Tillbaka.");
    EXPECT_EQ(invoicingField("Dahl", "Adr1"), "Dahlsväg 9");
    // Dahl had the fax number 08-9. "dahl" in the time register has none, and the update empties
    // the field.
    EXPECT_EQ(invoicingField("Dahl", "Fax"), "") << "the update copies empty fields too";
}

TEST_F(Transfers, TillbakaClosesEachWindowAndNothingElse)
{
    openTimeRegister();
    // The return type is written out because a lambda would otherwise return the window by value
    // and not the one that is loaded.
    for (auto show : std::initializer_list<std::function<forms::Form&()>>{
             [&]() -> forms::Form& { return app.show<timereg::Form119>(); },
             [&]() -> forms::Form& { return app.show<timereg::Form122>(); },
             [&]() -> forms::Form& { return app.show<timereg::Form215>(); }}) {
        forms::Form* w = nullptr;
        app.dispatch([&] { w = &show(); });
        // Copied while the window still exists: the click unloads it, and after that only the name
        // may be used to look for it.
        const std::string name = w->name();
        SCOPED_TRACE(name);
        // Form215 already uses Command1 and Command2 for its two choices, so its Tillbaka is
        // Command3.
        auto* back = static_cast<forms::CommandButton*>(w->control(name == "Form215" ? "Command3" : "Command2"));
        user.click(*back);
        EXPECT_EQ(app.findLoaded(name), nullptr);
    }
    // Both customers are still the only ones and no finished message came, so going back has not
    // started a transfer.
    EXPECT_EQ(column(*timeCustomerDb(), "Kunde", "Navn").size(), 2u);
    EXPECT_FALSE(app.isLoaded<backup::FormMsgF57>());
}
