// A customer register and another program on one drive, as one table of
// cases for either register (the invoicing one and the time registration's,
// both of table Kunde, with the name in Text1, the address in Text2 and
// "Tillbaka" on Command9). The register shows its three customers; the user
// types over the second, Berg, while the other program changes the field
// typed, changes another field or deletes the customer, and then leaves it
// by each of the register's steps and answers the question each way. A
// register's test derives from CustomerConflicts with its own fixture and
// gives its file, its opening, its move to Berg and its own notice.
#pragma once

#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/database.h"
#include "platform/forms/driver.h"
#include "platform/forms/types.h"
#include "platform/system/errors.h"
#include "support/storage_faults.h"
#include "support/what_came_before.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zk::test {

inline std::vector<std::map<std::string, std::string>> almBergCeder()
{
    return {{{"Navn", "Alm"}, {"Adr1", "Ekvägen 3"}}, {{"Navn", "Berg"}, {"Adr1", "Bergsgatan 5"}}, {{"Navn", "Ceder"}}};
}

// The typing over Berg, and what another program does to Berg meanwhile.
inline constexpr const char* kTypedName = "Berg AB";
inline constexpr const char* kTypedAddress = "Storgatan 1";
struct Meanwhile {
    const char* what;
    const char* sql;
    bool removed;
    const char* storedAdr1;   // Berg's address as the other program left it
    const char* storedTlf;
};
inline const Meanwhile kMeanwhile[] = {
    {"changes the field typed", "UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = 'Berg'", false, "Annan väg 2",
     ""},
    {"changes another field", "UPDATE Kunde SET Tlf = '08-123' WHERE Navn = 'Berg'", false, "Bergsgatan 5",
     "08-123"},
    {"deletes the customer", "DELETE FROM Kunde WHERE Navn = 'Berg'", true, "<none>", "<none>"},
};

struct Answer {
    const char* what;
    int button;
    data::WayOn way;
};
inline const Answer kAnswers[] = {{"kept", forms::mb::Cancel, data::WayOn::Kept},
                                  {"read anew", forms::mb::No, data::WayOn::ReadAnew},
                                  {"stored as new", forms::mb::Yes, data::WayOn::StoredAsNew}};

// How the user leaves the customer: what comes before the typing (the
// search panel opened), the step, whether it closes the window when it goes
// on, and whether it is a browse bar of the data control, whose question
// the data control asks and whose move waits for the next click. A search
// as the user types gives the keys that follow the answer that kept the
// typing: they ask nothing and leave the customer as it was. Another
// window's step goes on once the customer is read anew.
template <typename Window>
struct Leave {
    using Step = std::function<void(forms::Driver&, Window&)>;
    const char* what;
    Step before;
    Step leave;
    bool closes;
    bool browseBar = false;
    Step furtherKeys{};
    // Code of another window that takes the register to another customer:
    // read anew, it goes on.
    bool readAnewGoesOn = false;
};

template <typename Window, typename Fixture>
class CustomerConflicts : public Fixture {
protected:
    using Step = typename Leave<Window>::Step;

    // What the register's test gives.
    virtual std::shared_ptr<data::Database> customerDb() = 0;
    virtual std::filesystem::path customerFile() = 0;
    virtual Window& openRegister() = 0;
    virtual void toNextCustomer(Window& w) = 0;
    // The register's own notice of a refused write, the too-many-characters
    // one, is loaded.
    virtual bool ownNoticeLoaded() = 0;

    void setAlmBergCeder()
    {
        auto db = customerDb();
        db->execute("DELETE FROM Kunde");
        for (const auto& customer : almBergCeder())
            db->execute("INSERT INTO Kunde (Navn, Adr1) VALUES (?, ?)",
                        {customer.at("Navn"), customer.count("Adr1") ? customer.at("Adr1") : std::string()});
    }
    std::string storedOf(const std::string& name, const std::string& field)
    {
        auto rows = customerDb()->query("SELECT " + field + " FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    std::size_t customerCount() { return customerDb()->query("SELECT Navn FROM Kunde").size(); }
    void otherProgramRuns(const std::string& sql)
    {
        OtherProgram other(customerFile());
        ASSERT_EQ(other.run(sql), SQLITE_OK) << sql;
    }
    void retype(forms::TextBox& box, const std::string& text)
    {
        this->user.focus(box);
        this->user.select(box, 0, 100);
        this->user.type(box, text);
        ASSERT_EQ(box.text(), text);
    }
    void typeOverBerg(Window& w)
    {
        toNextCustomer(w);
        ASSERT_EQ(w.Text1.text(), "Berg");
        retype(w.Text1, kTypedName);
        retype(w.Text2, kTypedAddress);
    }
    void closeAll()
    {
        this->app.dispatch([&] {
            for (forms::Form* f : this->app.loadedForms())
                this->app.unloadForm(*f);
        });
    }
    bool loaded() { return this->app.template isLoaded<Window>(); }

    // Every way of leaving a customer another program changed or deleted,
    // with every answer: the other program's change stays, the question is
    // the one of every window, the typing stays unless it was read anew,
    // and stored as new it is a new customer; stored as new, the step goes
    // on; read anew, only a step that closes the register goes on, and any
    // other stops on the customer as stored now (deleted: the register read
    // again, on its first customer).
    void everyStepAsksAndNeverOverwrites(const std::vector<Leave<Window>>& leaves)
    {
        auto& dialogs = this->dialogs;
        for (const Meanwhile& m : kMeanwhile) {
            for (const Leave<Window>& l : leaves) {
                for (const Answer& a : kAnswers) {
                    SCOPED_TRACE(std::string("the other program ") + m.what + ", left by " + l.what + ", " + a.what);
                    setAlmBergCeder();
                    dialogs->messages.clear();
                    Window& w = openRegister();
                    l.before(this->user, w);
                    typeOverBerg(w);
                    otherProgramRuns(m.sql);

                    dialogs->messageAnswers = {a.button};
                    l.leave(this->user, w);

                    ASSERT_EQ(dialogs->messages.size(), 1u) << "asked once";
                    EXPECT_FALSE(ownNoticeLoaded()) << "nothing was too long";
                    EXPECT_FALSE(this->app.template isLoaded<messages::FormMsgF54>());
                    // The other program's change stands.
                    EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                    EXPECT_EQ(storedOf("Berg", "Tlf"), m.storedTlf);
                    // The browse bar's question for a customer deleted is
                    // the data control's, whose ways on are its own.
                    if (l.browseBar && m.removed) {
                        EXPECT_NE(storedOf(kTypedName, "Adr1"), "Annan väg 2");
                        closeAll();
                        continue;
                    }
                    EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(m.removed, true));
                    EXPECT_EQ(dialogs->messages[0].buttons & 0xF, forms::mb::YesNoCancel);
                    const bool asNew = a.way == data::WayOn::StoredAsNew;
                    EXPECT_EQ(customerCount(), (m.removed ? 2u : 3u) + (asNew ? 1u : 0u));
                    EXPECT_EQ(storedOf(kTypedName, "Adr1"), asNew ? kTypedAddress : "<none>");

                    EXPECT_EQ(loaded(), !(a.way != data::WayOn::Kept && l.closes));
                    if (!loaded())
                        continue;
                    if (a.way == data::WayOn::Kept) {
                        EXPECT_EQ(w.Text1.text(), kTypedName) << "the typing stays";
                        EXPECT_EQ(w.Text2.text(), kTypedAddress);
                        if (l.furtherKeys) {
                            dialogs->messages.clear();
                            l.furtherKeys(this->user, w);
                            if (!dialogs->messages.empty()) {
                                ADD_FAILURE() << "asked again at a key: " << dialogs->messages[0].prompt;
                                closeAll();
                                continue;
                            }
                            EXPECT_EQ(w.Text1.text(), kTypedName) << "the search stays on the customer";
                            EXPECT_EQ(w.Text2.text(), kTypedAddress);
                            EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                        }
                        // Asked again at the next step, until the way on is
                        // taken.
                        dialogs->messages.clear();
                        dialogs->messageAnswers = {forms::mb::Cancel};
                        this->user.click(w.Command9);
                        EXPECT_EQ(dialogs->messages.size(), 1u);
                        EXPECT_EQ(w.Text1.text(), kTypedName);
                        EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                        dialogs->messageAnswers = {forms::mb::No};
                        this->user.click(w.Command9);
                        EXPECT_FALSE(loaded()) << "read anew, \"Tillbaka\" goes on";
                    } else if (a.way == data::WayOn::ReadAnew && l.readAnewGoesOn) {
                        EXPECT_NE(w.Text1.text(), kTypedName) << "the step went on";
                        EXPECT_NE(w.Text2.text(), kTypedAddress);
                    } else if (a.way == data::WayOn::ReadAnew) {
                        EXPECT_EQ(w.Text1.text(), m.removed ? "Alm" : "Berg") << "the step stops";
                        EXPECT_EQ(w.Text2.text(), m.removed ? "Ekvägen 3" : m.storedAdr1) << "as stored now";
                    } else if (!l.browseBar) {
                        EXPECT_NE(w.Text1.text(), kTypedName) << "the step went on";
                        EXPECT_NE(w.Text2.text(), kTypedAddress);
                    }
                    closeAll();
                    EXPECT_EQ(storedOf("Berg", "Adr1"), m.storedAdr1);
                }
            }
        }
    }

    // Whatever came before, the register holds its check: another
    // program's change or deletion of the customer the typing is over is
    // asked about once, by the one question, at every step, and never
    // written over; the typing stays while kept and goes only when read
    // anew; with the other program idle nothing is asked and the typing is
    // stored, unless an earlier conflict was kept (the typing would still
    // go over what the other program stored then). firstStep is the step
    // that meets the earlier conflict; `which` the histories run (this
    // program's own writes and openings, or earlier conflicts).
    void whateverCameBeforeEveryStepAsksAndNeverOverwrites(const std::vector<Leave<Window>>& leaves,
                                                           const Step& firstStep, Histories which)
    {
        auto& dialogs = this->dialogs;
        const char* const kTypedAgainName = "Berg HB";
        const char* const kTypedAgainAddress = "Torget 4";
        struct Now {
            const char* what;
            const char* sql;        // with %s for the customer's name; "" for nothing
            bool removed;
        };
        const Now nows[] = {
            {"changes the field typed", "UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = '%s'", false},
            {"changes another field", "UPDATE Kunde SET Tlf = '08-123' WHERE Navn = '%s'", false},
            {"deletes the customer", "DELETE FROM Kunde WHERE Navn = '%s'", true},
            {"does nothing", "", false},
        };
        auto row = [&](const std::string& name) {
            return storedOf(name, "Adr1") + "|" + storedOf(name, "Adr2") + "|" + storedOf(name, "Tlf");
        };
        for (const std::vector<Before>& history : historiesOf(which)) {
            const std::string what = nameOf(history);
            const bool kept = std::find(history.begin(), history.end(), Before::Kept) != history.end();
            for (const Now& now : nows) {
                for (const Leave<Window>& l : leaves) {
                    SCOPED_TRACE(what + ", the other program " + now.what + ", left by " + l.what);
                    setAlmBergCeder();
                    dialogs->messages.clear();
                    Window& w = openRegister();
                    typeOverBerg(w);
                    // The customer the typing is over once the history is done.
                    std::string over = "Berg";
                    const auto ownWrite = [&] {
                        customerDb()->execute("UPDATE Kunde SET Adr2 = 'Eget program' WHERE Navn = 'Berg'");
                    };
                    const auto earlierConflict = [&](Before before) {
                        otherProgramRuns(before == Before::StoredAsNew
                                             ? "DELETE FROM Kunde WHERE Navn = 'Berg'"
                                             : "UPDATE Kunde SET Tlf = '08-999' WHERE Navn = 'Berg'");
                        dialogs->messageAnswers = {before == Before::Kept       ? forms::mb::Cancel
                                                   : before == Before::ReadAnew ? forms::mb::No
                                                                                : forms::mb::Yes};
                        firstStep(this->user, w);
                        ASSERT_EQ(dialogs->messages.size(), 1u) << "the earlier conflict is asked about";
                        ASSERT_TRUE(loaded());
                        if (before != Before::Kept)
                            over = w.Text1.text();
                    };
                    if (!takeHistory(history, *customerDb(), "Kunde", ownWrite, earlierConflict))
                        return;
                    ASSERT_NE(over, "");
                    ASSERT_NE(over, kTypedAgainName);
                    retype(w.Text1, kTypedAgainName);
                    retype(w.Text2, kTypedAgainAddress);
                    const std::string ownAdr2 = storedOf(over, "Adr2");
                    if (*now.sql) {
                        char sql[200];
                        std::snprintf(sql, sizeof sql, now.sql, over.c_str());
                        otherProgramRuns(sql);
                    }
                    const std::string othersLeft = row(over);

                    dialogs->messages.clear();
                    dialogs->messageAnswers = {forms::mb::Cancel};
                    l.leave(this->user, w);
                    EXPECT_FALSE(ownNoticeLoaded()) << "nothing was too long";
                    EXPECT_FALSE(this->app.template isLoaded<messages::FormMsgF54>());
                    if (!*now.sql && !kept) {
                        for (const auto& m : dialogs->messages)
                            ADD_FAILURE() << "asked: " << m.prompt;
                        EXPECT_EQ(storedOf(kTypedAgainName, "Adr1"), kTypedAgainAddress) << "the typing is stored";
                        EXPECT_EQ(storedOf(kTypedAgainName, "Adr2"), ownAdr2) << "this program's own write stays";
                        EXPECT_EQ(loaded(), !l.closes);
                        closeAll();
                        continue;
                    }
                    ASSERT_EQ(dialogs->messages.size(), 1u) << "asked once";
                    if (l.browseBar && now.removed) {
                        EXPECT_EQ(dialogs->messages[0].prompt.rfind(kRemovedElsewhereText, 0), 0u);
                    } else {
                        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(now.removed, true));
                    }
                    EXPECT_EQ(row(over), othersLeft) << "the other program's change stands";
                    EXPECT_EQ(storedOf(kTypedAgainName, "Adr1"), "<none>") << "nothing typed is written";
                    ASSERT_TRUE(loaded()) << "kept, the register stays";
                    EXPECT_EQ(w.Text1.text(), kTypedAgainName) << "with the typing";
                    EXPECT_EQ(w.Text2.text(), kTypedAgainAddress);

                    // Read anew, the step goes on and the typing is dropped.
                    dialogs->messages.clear();
                    dialogs->messageAnswers = {forms::mb::No};
                    l.leave(this->user, w);
                    EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
                    EXPECT_FALSE(ownNoticeLoaded());
                    EXPECT_EQ(row(over), othersLeft) << "the other program's change stands";
                    EXPECT_EQ(storedOf(kTypedAgainName, "Adr1"), "<none>");
                    if (loaded() && !l.browseBar) {
                        EXPECT_NE(w.Text2.text(), kTypedAgainAddress) << "the typing is dropped";
                    }
                    closeAll();
                    EXPECT_EQ(row(over), othersLeft);
                    EXPECT_EQ(storedOf(kTypedAgainName, "Adr1"), "<none>");
                }
            }
        }
    }

    // The same steps with the other program doing nothing, or changing
    // another customer: no question, and the typing is written.
    void withoutAConflictNothingIsAsked(const std::vector<Leave<Window>>& leaves)
    {
        const char* others[] = {"", "UPDATE Kunde SET Tlf = '08-123' WHERE Navn = 'Ceder'"};
        for (const char* sql : others) {
            for (const Leave<Window>& l : leaves) {
                SCOPED_TRACE(std::string(*sql ? "another customer changed" : "nothing done") + ", left by " + l.what);
                setAlmBergCeder();
                this->dialogs->messages.clear();
                Window& w = openRegister();
                l.before(this->user, w);
                typeOverBerg(w);
                if (*sql)
                    otherProgramRuns(sql);
                l.leave(this->user, w);
                EXPECT_TRUE(this->dialogs->messages.empty());
                EXPECT_FALSE(ownNoticeLoaded());
                EXPECT_EQ(storedOf(kTypedName, "Adr1"), kTypedAddress);
                EXPECT_EQ(storedOf("Berg", "Adr1"), "<none>");
                EXPECT_EQ(loaded(), !l.closes);
                closeAll();
            }
        }
    }

    // A new customer ("Command1") under a name another program added
    // meanwhile (its "Hämta in alla", say): one notice, the data control's
    // saying that the name is taken, or where the register's own step
    // tells any failure by its notice (which says a name is unique), that
    // notice alone; the new customer keeps what was typed, and under
    // another name "Tillbaka" stores it.
    struct TakenWay {
        const char* what;
        Step leave;
        bool registersNotice = false;
    };
    void aNameAddedMeanwhileIsToldOnceAsTaken(const std::vector<TakenWay>& ways)
    {
        auto& dialogs = this->dialogs;
        for (const auto& [what, leave, registersNotice] : ways) {
            SCOPED_TRACE(what);
            setAlmBergCeder();
            dialogs->messages.clear();
            Window& w = openRegister();
            this->user.click(w.Command1);
            this->user.type(w.Text1, "Dahl");
            this->user.type(w.Text2, kTypedAddress);
            otherProgramRuns("INSERT INTO Kunde (Navn, Adr1) VALUES ('Dahl', 'Hamnvägen 9')");
            leave(this->user, w);
            if (registersNotice) {
                EXPECT_TRUE(dialogs->messages.empty());
                EXPECT_TRUE(ownNoticeLoaded());
            } else {
                ASSERT_EQ(dialogs->messages.size(), 1u);
                EXPECT_EQ(dialogs->messages[0].prompt, errorText(err::DuplicateValue));
                EXPECT_FALSE(ownNoticeLoaded()) << "nothing was too long";
            }
            ASSERT_TRUE(loaded());
            EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
            EXPECT_EQ(w.Text1.text(), "Dahl");
            EXPECT_EQ(w.Text2.text(), kTypedAddress);
            EXPECT_EQ(storedOf("Dahl", "Adr1"), "Hamnvägen 9");
            retype(w.Text1, "Dahl AB");
            dialogs->messages.clear();
            this->user.click(w.Command9);
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_FALSE(loaded());
            EXPECT_EQ(storedOf("Dahl AB", "Adr1"), kTypedAddress);
            closeAll();
        }
    }
};

} // namespace zk::test
