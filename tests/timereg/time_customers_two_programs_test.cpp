// The time registration's customer register and another program on one
// drive: a customer the other program changed or deleted while the register
// showed it is never overwritten. Every step that leaves the customer ("Ny",
// the browse bar, a find, "Tillbaka", the close box) asks the one question
// of a record changed elsewhere and goes on as the user answers; a name
// another customer carries is told as that alone.
#include "timereg_fixture.h"

#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/types.h"
#include "support/storage_faults.h"
#include "timereg/time_customers.h"

#include <functional>

using namespace zk;
using timereg::Form108;

namespace {

class TimeCustomersOfTwoPrograms : public test::TimeRegTest {
protected:
    TimeCustomersOfTwoPrograms() { setAlmBergCeder(); }

    void setAlmBergCeder()
    {
        setTimeCustomers({{{"Navn", "Alm"}, {"Adr1", "Ekvägen 3"}},
                          {{"Navn", "Berg"}, {"Adr1", "Bergsgatan 5"}},
                          {{"Navn", "Ceder"}}});
    }
    Form108& openRegister()
    {
        app.form<timereg::Form106>().Text17.setText("Nei");
        auto& main = openMainWindow();
        user.click(main.Command13);
        return app.form<Form108>();
    }
    std::string storedOf(const std::string& name, const std::string& field)
    {
        return fieldOf(*timeCustomerDb(), "Kunde", name, field);
    }
    std::size_t customerCount() { return column(*timeCustomerDb(), "Kunde", "Navn").size(); }
    void otherProgramRuns(const std::string& sql)
    {
        test::OtherProgram other(drive.root() / "Tavrino" / "kunde2.mdb");
        ASSERT_EQ(other.run(sql), SQLITE_OK) << sql;
    }
    void retype(forms::TextBox& box, const std::string& text)
    {
        user.focus(box);
        user.select(box, 0, 100);
        user.type(box, text);
        ASSERT_EQ(box.text(), text);
    }
    void browse(Form108& w, data::DataControl::Arrow arrow)
    {
        app.dispatch([&] { w.Data1.browse(arrow); });
    }
    // The name and the address typed over Berg's, the register's second
    // customer.
    void typeOverBerg(Form108& w)
    {
        browse(w, data::DataControl::Arrow::Next);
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

using Step = std::function<void(forms::Driver&, Form108&)>;

// How the user leaves the customer: what comes before the typing (the
// search panel opened), the step, whether it closes the window when it goes
// on, and whether it is the browse bar, whose question the data control
// asks and whose move waits for the next click.
struct Leave {
    const char* what;
    Step before;
    Step leave;
    bool closes;
    bool browseBar;
};

std::vector<Leave> leaves(forms::Application& app)
{
    const auto nothing = [](forms::Driver&, Form108&) {};
    const auto arrow = [&app](data::DataControl::Arrow a) {
        return [&app, a](forms::Driver&, Form108& w) { app.dispatch([&] { w.Data1.browse(a); }); };
    };
    return {
        {"Ny", nothing, [](forms::Driver& u, Form108& w) { u.click(w.Command1); }, false, false},
        {"->", nothing, arrow(data::DataControl::Arrow::Next), false, true},
        {"<-", nothing, arrow(data::DataControl::Arrow::Previous), false, true},
        {"the name search", [](forms::Driver& u, Form108& w) { u.click(w.Command4); },
         [](forms::Driver& u, Form108& w) { u.type(w.Text16, "C"); }, false, false},
        {"Tillbaka", nothing, [](forms::Driver& u, Form108& w) { u.click(w.Command9); }, true, false},
        {"the close box", nothing, [](forms::Driver& u, Form108& w) { u.closeByTitleBar(w); }, true, false},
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
TEST_F(TimeCustomersOfTwoPrograms, ACustomerChangedOrDeletedElsewhereIsAskedAboutAndNeverOverwritten)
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
        for (const Leave& l : leaves(app)) {
            for (const Answer& a : answers) {
                SCOPED_TRACE(std::string("the other program ") + m.what + ", left by " + l.what + ", " + a.what);
                setAlmBergCeder();
                dialogs->messages.clear();
                Form108& w = openRegister();
                l.before(user, w);
                typeOverBerg(w);
                otherProgramRuns(m.sql);

                dialogs->messageAnswers = {a.button};
                l.leave(user, w);

                ASSERT_EQ(dialogs->messages.size(), 1u) << "asked once";
                EXPECT_FALSE(app.isLoaded<messages::FormMsgF108>()) << "nothing was too long";
                EXPECT_FALSE(app.isLoaded<messages::FormMsgF54>());
                // The other program's change stands.
                EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                EXPECT_EQ(storedOf("Berg", "Tlf"), m.storedTlf);
                // The browse bar's question for a customer deleted is the
                // data control's, whose ways on are its own.
                if (l.browseBar && m.removed) {
                    EXPECT_NE(storedOf("Berg AB", "Adr1"), "Annan väg 2");
                    closeAll();
                    continue;
                }
                EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(m.removed, true));
                EXPECT_EQ(dialogs->messages[0].buttons & 0xF, forms::mb::YesNoCancel);
                const bool asNew = a.way == data::WayOn::StoredAsNew;
                EXPECT_EQ(customerCount(), (m.removed ? 2u : 3u) + (asNew ? 1u : 0u));
                EXPECT_EQ(storedOf("Berg AB", "Adr1"), asNew ? "Storgatan 1" : "<none>");

                const bool goesOn = a.way != data::WayOn::Kept;
                EXPECT_EQ(app.isLoaded<Form108>(), !(goesOn && l.closes));
                if (!app.isLoaded<Form108>())
                    continue;
                if (!goesOn) {
                    EXPECT_EQ(w.Text1.text(), "Berg AB") << "the typing stays";
                    EXPECT_EQ(w.Text2.text(), "Storgatan 1");
                    // Asked again at the next step, until the way on is
                    // taken.
                    dialogs->messages.clear();
                    dialogs->messageAnswers = {forms::mb::Cancel};
                    user.click(w.Command9);
                    EXPECT_EQ(dialogs->messages.size(), 1u);
                    EXPECT_EQ(w.Text1.text(), "Berg AB");
                    EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                    dialogs->messageAnswers = {forms::mb::No};
                    user.click(w.Command9);
                    EXPECT_FALSE(app.isLoaded<Form108>());
                } else if (!l.browseBar) {
                    EXPECT_NE(w.Text1.text(), "Berg AB") << "the step went on";
                    EXPECT_NE(w.Text2.text(), "Storgatan 1");
                } else if (a.way == data::WayOn::ReadAnew) {
                    EXPECT_NE(w.Text2.text(), "Storgatan 1") << "the typing is dropped";
                }
                closeAll();
                EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
            }
        }
    }
}

// The same steps with the other program doing nothing, or changing another
// customer: no question, and the typing is written.
TEST_F(TimeCustomersOfTwoPrograms, WithoutAConflictEveryStepWritesTheTypingAndAsksNothing)
{
    const char* others[] = {"", "UPDATE Kunde SET Tlf = '08-123' WHERE Navn = 'Ceder'"};
    for (const char* sql : others) {
        for (const Leave& l : leaves(app)) {
            SCOPED_TRACE(std::string(*sql ? "another customer changed" : "nothing done") + ", left by " + l.what);
            setAlmBergCeder();
            dialogs->messages.clear();
            Form108& w = openRegister();
            l.before(user, w);
            typeOverBerg(w);
            if (*sql)
                otherProgramRuns(sql);
            l.leave(user, w);
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_FALSE(app.isLoaded<messages::FormMsgF108>());
            EXPECT_EQ(storedOf("Berg AB", "Adr1"), "Storgatan 1");
            EXPECT_EQ(storedOf("Berg", "Adr1"), "<none>");
            EXPECT_EQ(app.isLoaded<Form108>(), !l.closes);
            closeAll();
        }
    }
}

// A new customer under a name another program's "Hämta in alla" added
// meanwhile: one notice, saying the name is taken (not FormMsgF108, which
// speaks of too many characters), at the browse bar, "Tillbaka" and the
// close box; the new customer keeps what was typed, and under another name
// it is stored.
TEST_F(TimeCustomersOfTwoPrograms, ANewCustomerUnderANameAddedMeanwhileIsToldOnceAsTaken)
{
    const std::pair<const char*, Step> ways[] = {
        {"->", [this](forms::Driver&, Form108& w) { browse(w, data::DataControl::Arrow::Next); }},
        {"Tillbaka", [](forms::Driver& u, Form108& w) { u.click(w.Command9); }},
        {"the close box", [](forms::Driver& u, Form108& w) { u.closeByTitleBar(w); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        setAlmBergCeder();
        dialogs->messages.clear();
        Form108& w = openRegister();
        user.click(w.Command1);
        user.type(w.Text1, "Dahl");
        user.type(w.Text2, "Storgatan 1");
        otherProgramRuns("INSERT INTO Kunde (Navn, Adr1) VALUES ('Dahl', 'Hamnvägen 9')");
        leave(user, w);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, errorText(err::DuplicateValue));
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF108>()) << "nothing was too long";
        ASSERT_TRUE(app.isLoaded<Form108>());
        EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
        EXPECT_EQ(w.Text1.text(), "Dahl");
        EXPECT_EQ(w.Text2.text(), "Storgatan 1");
        EXPECT_EQ(storedOf("Dahl", "Adr1"), "Hamnvägen 9");
        retype(w.Text1, "Dahl AB");
        dialogs->messages.clear();
        user.click(w.Command9);
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_FALSE(app.isLoaded<Form108>());
        EXPECT_EQ(storedOf("Dahl AB", "Adr1"), "Storgatan 1");
        closeAll();
    }
}
