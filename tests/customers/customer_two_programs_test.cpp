// The customer register and another program on one drive: a customer the
// other program changed or deleted while the register showed it is never
// overwritten. Every step that leaves the customer (a move, a find,
// "Tillbaka", the close box) asks the one question of a record changed
// elsewhere and goes on as the user answers; a name another customer
// carries is told as that alone.
#include "customers/customers_fixture.h"

#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/types.h"
#include "support/storage_faults.h"

#include <functional>

using namespace zk;
using customers::Form8;

namespace {

class TwoPrograms : public test::CustomersTest {
protected:
    TwoPrograms() { setAlmBergCeder(); }

    void setAlmBergCeder()
    {
        setCustomers({{{"Navn", "Alm"}, {"Adr1", "Ekvägen 3"}},
                      {{"Navn", "Berg"}, {"Adr1", "Bergsgatan 5"}},
                      {{"Navn", "Ceder"}}});
    }
    std::filesystem::path customerFile() { return drive.root() / "Tavrino" / "kunder.mdb"; }
    void otherProgramRuns(const std::string& sql)
    {
        test::OtherProgram other(customerFile());
        ASSERT_EQ(other.run(sql), SQLITE_OK) << sql;
    }
    void retype(forms::TextBox& box, const std::string& text)
    {
        user.focus(box);
        user.select(box, 0, 100);
        user.type(box, text);
        ASSERT_EQ(box.text(), text);
    }
    // The name and the address typed over Berg's, the register's second
    // customer.
    void typeOverBerg(Form8& w)
    {
        user.click(w.Command15);
        ASSERT_EQ(w.Text1.text(), "Berg");
        retype(w.Text1, "Berg AB");
        retype(w.Text2, "Storgatan 1");
    }
    void closeAll()
    {
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
};

// How the user leaves the customer: what comes before the typing (the
// search panel opened), the step, and whether it closes the window when it
// goes on.
struct Leave {
    const char* what;
    std::function<void(forms::Driver&, Form8&)> before;
    std::function<void(forms::Driver&, Form8&)> leave;
    bool closes;
};

std::vector<Leave> leaves()
{
    const auto nothing = [](forms::Driver&, Form8&) {};
    return {
        {"->", nothing, [](forms::Driver& u, Form8& w) { u.click(w.Command15); }, false},
        {"<-", nothing, [](forms::Driver& u, Form8& w) { u.click(w.Command14); }, false},
        {"the name search", [](forms::Driver& u, Form8& w) { u.click(w.Command4); },
         [](forms::Driver& u, Form8& w) { u.type(w.Text16, "C"); }, false},
        {"Tillbaka", nothing, [](forms::Driver& u, Form8& w) { u.click(w.Command9); }, true},
        {"the close box", nothing, [](forms::Driver& u, Form8& w) { u.closeByTitleBar(w); }, true},
    };
}

struct Meanwhile {
    const char* what;
    const char* sql;
    bool removed;
    const char* storedAdr1;   // Berg's address as the other program left it
    const char* storedTlf;
};
const Meanwhile kMeanwhile[] = {
    {"changes the field typed", "UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = 'Berg'", false, "Annan väg 2",
     ""},
    {"changes another field", "UPDATE Kunde SET Tlf = '08-123' WHERE Navn = 'Berg'", false, "Bergsgatan 5",
     "08-123"},
    {"deletes the customer", "DELETE FROM Kunde WHERE Navn = 'Berg'", true, "<none>", "<none>"},
};

} // namespace

// Every way of leaving a customer another program changed or deleted, with
// every answer: the other program's change stays, the question is the one
// of every window, the typing stays unless it was read anew, and stored as
// new it is a new customer; read anew or stored as new, the step goes on.
TEST_F(TwoPrograms, ACustomerChangedOrDeletedElsewhereIsAskedAboutAndNeverOverwritten)
{
    struct Answer {
        const char* what;
        int button;
        data::WayOn way;
    };
    const Answer answers[] = {{"kept", forms::mb::Cancel, data::WayOn::Kept},
                              {"read anew", forms::mb::No, data::WayOn::ReadAnew},
                              {"stored as new", forms::mb::Yes, data::WayOn::StoredAsNew}};
    for (const Meanwhile& m : kMeanwhile) {
        for (const Leave& l : leaves()) {
            for (const Answer& a : answers) {
                SCOPED_TRACE(std::string("the other program ") + m.what + ", left by " + l.what + ", " + a.what);
                setAlmBergCeder();
                dialogs->messages.clear();
                Form8& w = openRegister();
                l.before(user, w);
                typeOverBerg(w);
                otherProgramRuns(m.sql);

                dialogs->messageAnswers = {a.button};
                l.leave(user, w);

                ASSERT_EQ(dialogs->messages.size(), 1u) << "asked once";
                EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(m.removed, true));
                EXPECT_EQ(dialogs->messages[0].buttons & 0xF, forms::mb::YesNoCancel);
                EXPECT_FALSE(app.isLoaded<messages::FormMsgF8>()) << "nothing was too long";
                EXPECT_FALSE(app.isLoaded<messages::FormMsgF54>());
                // The other program's change stands.
                EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                EXPECT_EQ(storedOf("Berg", "Tlf"), m.storedTlf);
                const bool asNew = a.way == data::WayOn::StoredAsNew;
                EXPECT_EQ(stored("Navn").size(), (m.removed ? 2u : 3u) + (asNew ? 1u : 0u));
                EXPECT_EQ(storedOf("Berg AB", "Adr1"), asNew ? "Storgatan 1" : "<none>");

                const bool goesOn = a.way != data::WayOn::Kept;
                EXPECT_EQ(app.isLoaded<Form8>(), !(goesOn && l.closes));
                if (!app.isLoaded<Form8>())
                    continue;
                EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
                if (goesOn) {
                    EXPECT_NE(w.Text1.text(), "Berg AB") << "the step went on";
                    EXPECT_NE(w.Text2.text(), "Storgatan 1");
                } else {
                    EXPECT_EQ(w.Text1.text(), "Berg AB") << "the typing stays";
                    EXPECT_EQ(w.Text2.text(), "Storgatan 1");
                    // Asked again at the next step, until the way on is
                    // taken: read anew, the register moves on.
                    dialogs->messages.clear();
                    dialogs->messageAnswers = {forms::mb::No};
                    user.click(w.Command15);
                    EXPECT_EQ(dialogs->messages.size(), 1u);
                    EXPECT_EQ(w.Text1.text(), "Ceder");
                    EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                }
                closeAll();
                EXPECT_TRUE(dialogs->messages.size() <= 1u);
                EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
            }
        }
    }
}

// The same steps with the other program doing nothing, or changing another
// customer: no question, and the typing is written.
TEST_F(TwoPrograms, WithoutAConflictEveryStepWritesTheTypingAndAsksNothing)
{
    const char* others[] = {"", "UPDATE Kunde SET Tlf = '08-123' WHERE Navn = 'Ceder'"};
    for (const char* sql : others) {
        for (const Leave& l : leaves()) {
            SCOPED_TRACE(std::string(*sql ? "another customer changed" : "nothing done") + ", left by " + l.what);
            setAlmBergCeder();
            dialogs->messages.clear();
            Form8& w = openRegister();
            l.before(user, w);
            typeOverBerg(w);
            if (*sql)
                otherProgramRuns(sql);
            l.leave(user, w);
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_FALSE(app.isLoaded<messages::FormMsgF8>());
            EXPECT_EQ(storedOf("Berg AB", "Adr1"), "Storgatan 1");
            EXPECT_EQ(storedOf("Berg", "Adr1"), "<none>");
            EXPECT_EQ(app.isLoaded<Form8>(), !l.closes);
            closeAll();
        }
    }
}

// Stored as new under the name of the customer it was typed over, the
// typing would be a second customer of one name: the refusal says that,
// once, and the typing stays until the name is changed.
TEST_F(TwoPrograms, StoringAsNewUnderANameTakenSaysSoAndKeepsTheTyping)
{
    Form8& w = openRegister();
    retype(w.Text2, "Storgatan 1");
    otherProgramRuns("UPDATE Kunde SET Tlf = '08-123' WHERE Navn = 'Alm'");
    dialogs->messageAnswers = {forms::mb::Yes};
    user.click(w.Command15);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
    EXPECT_EQ(dialogs->messages[1].prompt, errorText(err::DuplicateValue));
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF8>());
    EXPECT_EQ(w.Text1.text(), "Alm");
    EXPECT_EQ(w.Text2.text(), "Storgatan 1");
    EXPECT_EQ(storedOf("Alm", "Adr1"), "Ekvägen 3");
    EXPECT_EQ(storedOf("Alm", "Tlf"), "08-123");
    EXPECT_EQ(stored("Navn").size(), 3u);

    // Under a name of its own it is stored as new, and the step goes on.
    dialogs->messages.clear();
    retype(w.Text1, "Alm Syd");
    dialogs->messageAnswers = {forms::mb::Yes};
    user.click(w.Command15);
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(storedOf("Alm Syd", "Adr1"), "Storgatan 1");
    EXPECT_EQ(storedOf("Alm", "Adr1"), "Ekvägen 3");
    EXPECT_EQ(w.Text1.text(), "Berg");
    EXPECT_EQ(storedOf("Berg", "Adr1"), "Bergsgatan 5");
}

// A new customer under a name another program added meanwhile ("Hämta in
// alla" of the time registration, say): one notice, saying that the name is
// taken, at "Spara", "Tillbaka" and the close box; the new customer stays
// entered.
TEST_F(TwoPrograms, ANewCustomerUnderANameAddedMeanwhileIsToldOnceAsTaken)
{
    const std::pair<const char*, std::function<void(forms::Driver&, Form8&)>> ways[] = {
        {"Spara", [](forms::Driver& u, Form8& w) { u.click(w.Command6); }},
        {"Tillbaka", [](forms::Driver& u, Form8& w) { u.click(w.Command9); }},
        {"the close box", [](forms::Driver& u, Form8& w) { u.closeByTitleBar(w); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        setCustomers({{{"Navn", "Alm"}}, {{"Navn", "Berg"}}});
        dialogs->messages.clear();
        Form8& w = openRegister();
        user.click(w.Command1);
        user.type(w.Text1, "Dahl");
        user.type(w.Text2, "Storgatan 1");
        otherProgramRuns("INSERT INTO Kunde (Navn, Adr1) VALUES ('Dahl', 'Hamnvägen 9')");
        leave(user, w);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, errorText(err::DuplicateValue));
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF8>()) << "nothing was too long";
        ASSERT_TRUE(app.isLoaded<Form8>());
        EXPECT_TRUE(w.isNewCustomer());
        EXPECT_EQ(w.Text1.text(), "Dahl");
        EXPECT_EQ(w.Text2.text(), "Storgatan 1");
        EXPECT_EQ(storedOf("Dahl", "Adr1"), "Hamnvägen 9");
        // Under another name it is stored.
        retype(w.Text1, "Dahl AB");
        dialogs->messages.clear();
        user.click(w.Command6);
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(storedOf("Dahl AB", "Adr1"), "Storgatan 1");
        closeAll();
    }
}
