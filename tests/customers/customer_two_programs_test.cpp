// The customer register and another program on one drive: a customer the
// other program changed or deleted while the register showed it is never
// overwritten. Every step that leaves the customer (a move, a find,
// "Tillbaka", the close box) asks the one question of a record changed
// elsewhere and goes on as the user answers; a name another customer
// carries is told as that alone.
#include "customers/customers_fixture.h"

#include "app/menu_actions.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "quotes/quote_editor.h"
#include "support/customer_conflicts.h"

using namespace zk;
using customers::Form8;

namespace {

using Leave = test::Leave<Form8>;

class TwoPrograms : public test::CustomerConflicts<Form8, test::CustomersTest> {
protected:
    TwoPrograms() { setAlmBergCeder(); }

    std::shared_ptr<data::Database> customerDb() override { return CustomersTest::customerDb(); }
    std::filesystem::path customerFile() override { return drive.root() / "Tavrino" / "kunder.mdb"; }
    Form8& openRegister() override { return CustomersTest::openRegister(); }
    void toNextCustomer(Form8& w) override { user.click(w.Command15); }
    bool ownNoticeLoaded() override { return app.isLoaded<messages::FormMsgF8>(); }
    using CustomerConflicts::storedOf;
};

std::vector<Leave> leaves()
{
    const auto nothing = [](forms::Driver&, Form8&) {};
    return {
        {"->", nothing, [](forms::Driver& u, Form8& w) { u.click(w.Command15); }, false},
        {"<-", nothing, [](forms::Driver& u, Form8& w) { u.click(w.Command14); }, false},
        {"the name search", [](forms::Driver& u, Form8& w) { u.click(w.Command4); },
         [](forms::Driver& u, Form8& w) { u.type(w.Text16, "C"); }, false, false,
         [](forms::Driver& u, Form8& w) { u.type(w.Text16, "ed"); }},
        {"the invoice editor's \"Gå till Kund\"", nothing,
         [](forms::Driver& u, Form8& w) {
             w.app().dispatch([&] { app::visFakturor(w.app()); });
             u.click(w.app().form<invoicing::Form5>().Command6);
         },
         false, false, {}, true},
        {"the quote editor's \"Gå till Kund\"", nothing,
         [](forms::Driver& u, Form8& w) {
             // A quote to a customer the register holds.
             w.app().dispatch([&] {
                 auto& quote = w.app().show<quotes::Form3005>();
                 quote.visSisteTilbud();
                 quote.Text1.setText("Alm");
             });
             u.click(w.app().form<quotes::Form3005>().Command6);
         },
         false, false, {}, true},
        {"Tillbaka", nothing, [](forms::Driver& u, Form8& w) { u.click(w.Command9); }, true},
        {"the close box", nothing, [](forms::Driver& u, Form8& w) { u.closeByTitleBar(w); }, true},
    };
}

} // namespace

TEST_F(TwoPrograms, ACustomerChangedOrDeletedElsewhereIsAskedAboutAndNeverOverwritten)
{
    everyStepAsksAndNeverOverwrites(leaves());
}

namespace {

// The steps taken after a history: those that leave the customer at once.
std::vector<Leave> stepsAfterAHistory()
{
    std::vector<Leave> steps = leaves();
    std::erase_if(steps, [](const Leave& l) { return std::string(l.what) == "the name search"; });
    return steps;
}

// The step that meets an earlier conflict.
void toNext(forms::Driver& u, Form8& w) { u.click(w.Command15); }

} // namespace

// Whatever the register did before (its own write of the customer, its
// customers deleted and added again, its files opened again, an earlier
// conflict answered each way), the check holds at every step.
TEST_F(TwoPrograms, AfterItsOwnWritesAChangeOrDeletionElsewhereIsAskedAboutAndNeverOverwritten)
{
    whateverCameBeforeEveryStepAsksAndNeverOverwrites(stepsAfterAHistory(), toNext, test::Histories::OwnWrites);
}

TEST_F(TwoPrograms, AfterAnEarlierConflictAChangeOrDeletionElsewhereIsAskedAboutAndNeverOverwritten)
{
    whateverCameBeforeEveryStepAsksAndNeverOverwrites(stepsAfterAHistory(), toNext,
                                                      test::Histories::EarlierConflicts);
}

TEST_F(TwoPrograms, WithoutAConflictEveryStepWritesTheTypingAndAsksNothing)
{
    withoutAConflictNothingIsAsked(leaves());
}

// The invoice editor's save registers its customer in the register, whose
// customer shown holds typing over a customer another program changed: the
// register's own question, over the register, and, the typing kept, the
// document is registered all the same while the register stays on the
// typing, unwritten.
TEST_F(TwoPrograms, TheEditorsSaveRegistersItsCustomerBesideTypingKeptInTheRegister)
{
    Form8& w = openRegister();
    typeOverBerg(w);
    otherProgramRuns("UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = 'Berg'");
    data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
        ->execute("UPDATE fakt SET Status = 'O', Navn = 'Ceder' WHERE Fakturanr = 4");
    app.dispatch([&] { app::visFakturor(app); });
    auto& editor = app.form<invoicing::Form5>();
    ASSERT_EQ(editor.Text8.text(), "4");
    dialogs->messages.clear();
    dialogs->messageAnswers = {forms::mb::Cancel};
    user.click(editor.Command1);
    user.click(app.form<invoicing::Form77>().Command2);
    ASSERT_EQ(dialogs->messages.size(), 1u) << "asked once";
    EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
    EXPECT_TRUE(w.visible()) << "asked over the register";
    EXPECT_EQ(w.Text1.text(), test::kTypedName) << "the typing stays";
    EXPECT_EQ(w.Text2.text(), test::kTypedAddress);
    EXPECT_EQ(storedOf("Berg", "Adr1"), "Annan väg 2");
    EXPECT_EQ(storedOf("Ceder", "a0"), "4") << "the document is registered";
    EXPECT_EQ(editor.Data1.recordset().editMode(), data::EditMode::AddNew) << "the editor went on";
}

// "Kund Översikt" walks the register: the typing over the shown customer is
// written first, unasked alone; over another program's change the user is
// asked, and typing kept or the customer read anew stops the printout.
TEST_F(TwoPrograms, TheListPrintoutWritesTheTypingFirstAndStopsWhereTheAnswerLeavesIt)
{
    struct Case {
        const char* meanwhile;
        int answer;   // 0: no question is to come
        bool printed;
        std::string shownName;
        std::string bergAddress;   // Berg's as stored afterwards
    };
    const Case cases[] = {
        {"", 0, true, "", "<none>"},
        {"UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = 'Berg'", forms::mb::Cancel, false, test::kTypedName,
         "Annan väg 2"},
        {"UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = 'Berg'", forms::mb::No, false, "Berg", "Annan väg 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.meanwhile) + ", answered " + std::to_string(k.answer));
        setAlmBergCeder();
        Form8& w = openRegister();
        typeOverBerg(w);
        if (*k.meanwhile)
            otherProgramRuns(k.meanwhile);
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        const int printerDialogs = dialogs->printerDialogs;
        dialogs->printerAnswers.push_back({"", "", 1, true});   // cancelled at its dialog
        user.click(w.Command7);
        dialogs->printerAnswers.clear();
        EXPECT_EQ(dialogs->messages.size(), k.answer ? 1u : 0u);
        EXPECT_EQ(dialogs->printerDialogs > printerDialogs, k.printed);
        EXPECT_EQ(storedOf("Berg", "Adr1"), k.bergAddress);
        if (k.printed) {
            EXPECT_EQ(storedOf(test::kTypedName, "Adr1"), test::kTypedAddress) << "written first";
        } else {
            EXPECT_EQ(w.Text1.text(), k.shownName);
        }
        dialogs->messageAnswers = {forms::mb::No};
        closeAll();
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
    EXPECT_EQ(customerCount(), 3u);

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

TEST_F(TwoPrograms, ANewCustomerUnderANameAddedMeanwhileIsToldOnceAsTaken)
{
    aNameAddedMeanwhileIsToldOnceAsTaken({
        {"Spara", [](forms::Driver& u, Form8& w) { u.click(w.Command6); }, true},
        {"Tillbaka", [](forms::Driver& u, Form8& w) { u.click(w.Command9); }, true},
        {"the close box", [](forms::Driver& u, Form8& w) { u.closeByTitleBar(w); }},
    });
}
