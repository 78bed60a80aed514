// Two programs on one drive number new invoices: both press "Ny" before
// either saves, or both work on at the same time. No number is stored twice:
// a number the program gave that another program stored meanwhile moves on
// to the next free one as the document is stored, and the editor shows it.
// The other program is a child process, or a plain connection to the file.
#include "editor_fixture.h"

#include "app/start_up.h"
#include "customers/customer_register.h"
#include "invoicing/credit/credit_note_dialogs.h"
#include "invoicing/editor/save_dialogs.h"
#include "invoicing/journal/document_dialogs.h"
#include "invoicing/journal/invoice_journal.h"
#include "messages/message_windows.h"
#include "platform/data/backup_copy.h"
#include "quotes/quote_editor.h"
#include "quotes/quote_to_invoice.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/storage_faults.h"
#include "support/two_programs_on_one_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <thread>

namespace zk::test {
namespace {

using invoicing::Form5;

// "Ny" on the editor's document, a customer's name, the document marked
// printed (so that the next "Ny" asks nothing), and "->", which saves.
void newInvoice(forms::Application& app, forms::Driver& user, const std::string& name)
{
    Form5& e = app.form<Form5>();
    user.click(e.Command1);
    app.dispatch([&] {
        e.Text1.setText(name);
        e.Text17.setText("P");
    });
    user.click(e.Command10);
}

// The child: another program adding invoices on the parent's drive.
TEST(NumberingChild, DISABLED_NewInvoices)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto count = childSetting("ZK_CHILD_COUNT");
    if (!drive || !count)
        GTEST_SKIP() << "run by the numbering tests only";
    sys::DriveC::setRoot(*drive);
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    app.dispatch([&] { app::visFakturor(app); });
    // Each save done is written down (on the disk) as the user would know
    // it: the number the editor shows once the save returned.
    const auto log = childSetting("ZK_CHILD_LOG");
    for (int i = 0; i < std::stoi(*count); ++i) {
        const std::string name = "Annan kund " + std::to_string(i);
        newInvoice(app, user, name);
        if (log) {
            const std::string line = app.form<Form5>().Text8.text() + "\t" + name + "\n";
            const int fd = ::open(log->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            (void)!::write(fd, line.data(), line.size());
            ::fsync(fd);
            ::close(fd);
        }
    }
}

class TwoPrograms : public EditorTest {
protected:
    // How many documents carry each number.
    std::map<std::string, int> numberCounts()
    {
        std::map<std::string, int> counts;
        for (const std::string& n : numbers())
            ++counts[n];
        return counts;
    }
    void expectEveryNumberOnce()
    {
        for (const auto& [number, count] : numberCounts())
            EXPECT_EQ(count, 1) << "number " << number;
    }
};

TEST_F(TwoPrograms, ANumberAnotherProgramStoredMeanwhileMovesOnAsTheDocumentIsStored)
{
    Form5& e = openEditor();
    user.click(e.Command1);
    const int given = std::stoi(e.Text8.text());

    // The other program's "Ny" gives the same number, and it saves first.
    data::closeAll();
    const ChildEnd other = runChild("NumberingChild.DISABLED_NewInvoices",
                                    {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_CHILD_COUNT", "1"}});
    ASSERT_EQ(other.exitCode, 0);
    ASSERT_EQ(stored(given, "Navn"), "Annan kund 0");

    app.dispatch([&] { e.Text1.setText("Ny Kund AB"); });
    user.click(e.Command10);
    EXPECT_FALSE(messages::isShown<messages::FormMsgF52>(app)) << "no notice: the number was the program's";
    EXPECT_EQ(stored(given + 1, "Navn"), "Ny Kund AB");
    EXPECT_EQ(stored(given, "Navn"), "Annan kund 0");
    expectEveryNumberOnce();
    user.click(e.Command11);
    EXPECT_EQ(e.Text8.text(), std::to_string(given));
    user.click(e.Command10);
    EXPECT_EQ(e.Text8.text(), std::to_string(given + 1)) << "the editor shows the number stored";
}

// The same with a document another program wrote straight into the file,
// while the user still types: a number typed by the user that another
// document carries is refused as before.
TEST_F(TwoPrograms, OnlyANumberTheProgramGaveMovesOnATypedOneIsRefused)
{
    Form5& e = openEditor();
    user.click(e.Command1);
    const std::string given = e.Text8.text();
    OtherProgram(drive.root() / "Tavrino" / "fakt.mdb")
        .run("INSERT INTO fakt (Fakturanr, Navn, Status, Betalt) VALUES (" + given + ", 'Annan kund', 'O', 'Nej')");
    app.dispatch([&] {
        e.Text1.setText("Ny Kund AB");
        e.Text17.setText("P");   // printed: the next "Ny" asks nothing
    });
    user.click(e.Command10);
    const std::string moved = std::to_string(std::stoi(given) + 1);
    EXPECT_EQ(stored(std::stoi(moved), "Navn"), "Ny Kund AB");

    user.click(e.Command1);
    const std::string next = e.Text8.text();
    user.focus(e.Text8);
    user.select(e.Text8, 0, 10);
    user.type(e.Text8, given);
    app.dispatch([&] { e.Text1.setText("Tredje Kund AB"); });
    user.click(e.Command10);
    EXPECT_EQ(stored(std::stoi(given), "Navn"), "Annan kund");
    EXPECT_EQ(stored(std::stoi(next), "Navn"), "<none>");
    expectEveryNumberOnce();
}

// The document shown here while another program changes or deletes it:
// never overwritten, told by the one question, the typing kept until the
// user reads the document anew; stored as a new document it gets a number
// no other document carries. `steps` leave document 4, printed or not.
class DocumentChangedElsewhere : public TwoPrograms {
protected:
    RecordWindow document4(std::vector<Step> steps)
    {
        return {drive.root() / "Tavrino" / "fakt.mdb", "fakt", "Fakturanr = 4", "Kontakt", "Adresse", "Fakturanr",
                true, [&]() -> forms::Form& { return openEditor(); },
                [&]() -> forms::TextBox& { return editor().Text15; }, std::move(steps),
                [&] { return "Fakturanr = " + editor().Text8.text(); }};
    }
    void runSteps(std::vector<Step> steps)
    {
        TwoProgramsOnOneRecord table(app, dialogs, user, document4(std::move(steps)));
        table.runAll();
    }
    // Whatever the editor did before (its own write of the document, the
    // documents deleted and added again, its files opened again, an earlier
    // conflict answered each way), the check holds at every step.
    void runAfterEveryHistory(Histories which)
    {
        const auto closed = [this] { return !app.isLoaded<Form5>(); };
        TwoProgramsOnOneRecord table(
            app, dialogs, user,
            document4({{.what = "\"Sök\" (a printed document is saved)", .take = click(&Form5::Command8),
                        .wentOn = [this] { return searchShown(); }},
                       {.what = "\"->\"", .take = click(&Form5::Command11)},
                       {.what = "\"Tillbaka\"", .take = click(&Form5::Command9),
                        .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = closed},
                       {.what = "the close box", .take = [this] { user.closeByTitleBar(editor()); },
                        .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = closed}}));
        table.runAfterEveryHistory(which);
    }
    // The step's own click on the editor.
    std::function<void()> click(forms::CommandButton Form5::*button)
    {
        return [this, button] { user.click(editor().*button); };
    }
    // Clicks on the windows that open one after another.
    template <typename... Windows, typename... Buttons>
    std::function<void()> through(Buttons... buttons)
    {
        return [this, buttons...] { (user.click(app.form<Windows>().*buttons), ...); };
    }
    // The editor's button, then "Spara och ..." of the save-before dialog
    // it shows.
    template <typename Dialog>
    std::function<void()> saveFirst(forms::CommandButton Form5::*button)
    {
        return [this, button] {
            user.click(editor().*button);
            user.click(app.form<Dialog>().Command2);
        };
    }
    bool addsNew() { return editor().Data1.recordset().editMode() == data::EditMode::AddNew; }
    bool addsCreditNote() { return addsNew() && editor().Text17.text() == invoicing::status::CreditNoteNew; }
    bool searchShown() { return editor().Text10.visible(); }
    // The editor closed for the customer register.
    bool atTheCustomer() { return !app.isLoaded<Form5>() && app.form<customers::Form8>().visible(); }
    // "Kreditfaktura", "Skapa Kreditfaktura", then `how` in Form70.
    std::function<void()> creditNote(forms::CommandButton invoicing::Form70::*how, std::function<void()> then)
    {
        return [this, how, then] {
            user.click(editor().Command15);
            user.click(app.form<invoicing::Form69>().Command1);
            user.click(app.form<invoicing::Form70>().*how);
            then();
        };
    }
};

using invoicing::Form69;
using invoicing::Form70;
using invoicing::Form71;
using invoicing::Form72;
using invoicing::Form74;

TEST_F(DocumentChangedElsewhere, IsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    const auto closed = [this] { return !app.isLoaded<Form5>(); };
    runSteps({{.what = "\"Sök\" (a printed document is saved)", .take = click(&Form5::Command8),
               .wentOn = [this] { return searchShown(); }},
              {.what = "\"<<-\"", .take = click(&Form5::Command13),
               .wentOn = [this] { return editor().Text8.text() == "1"; }},
              {.what = "\"Tillbaka\"", .take = click(&Form5::Command9), .afterReadAnew = data::AfterReadAnew::GoOn,
               .wentOn = closed},
              {.what = "the close box", .take = [this] { user.closeByTitleBar(editor()); },
               .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = closed}});
}

// A printed document is written by the editor's commands themselves before
// they go elsewhere; read anew, each stops on the document as stored now.
TEST_F(DocumentChangedElsewhere, EveryCommandThatWritesAPrintedDocumentStopsOnItReadAnew)
{
    runSteps({{.what = "\"Ny\"", .take = click(&Form5::Command1), .wentOn = [this] { return addsNew(); }},
              {.what = "\"Kopiera\"", .take = click(&Form5::Command14), .wentOn = [this] { return addsNew(); }},
              {.what = "\"Gå till Kund\"", .take = click(&Form5::Command6),
               .wentOn = [this] { return atTheCustomer(); }},
              {.what = "a credit note from start",
               .take = creditNote(&Form70::Command2, through<Form74>(&Form74::Command1)),
               .wentOn = [this] { return addsCreditNote(); }},
              {.what = "a credit note of the invoice",
               .take = creditNote(&Form70::Command1, through<Form71, Form72>(&Form71::Command1, &Form72::Command1)),
               .wentOn = [this] { return addsCreditNote(); }},
              {.what = "the search for a number",
               .before = click(&Form5::Command8),
               .take =
                   [this] {
                       app.dispatch([&] { editor().Text10.setText("2"); });
                       user.click(editor().Command3);
                   },
               .wentOn = [this] { return editor().Text8.text() == "2"; }}});
}

// An order not yet printed is written by the save-before dialogs'
// "Spara och ..."; read anew, each stops on the order as stored now, but
// "Avsluta och Spara", which leaves the editor.
TEST_F(DocumentChangedElsewhere, EverySaveBeforeDialogStopsOnAnOrderReadAnew)
{
    invoices()->execute("UPDATE fakt SET Status = 'O' WHERE Fakturanr = 4");
    using namespace invoicing;
    runSteps({{.what = "\"Spara och Sök\"", .take = saveFirst<Form76>(&Form5::Command8),
               .wentOn = [this] { return searchShown(); }},
              {.what = "\"Spara och Skapa Ny Faktura\"", .take = saveFirst<Form77>(&Form5::Command1),
               .wentOn = [this] { return addsNew(); }},
              {.what = "\"Spara och Kopiera Fakturan\"", .take = saveFirst<Form78>(&Form5::Command14),
               .wentOn = [this] { return addsNew(); }},
              {.what = "\"Spara och Gå till Kund\"", .take = saveFirst<Form79>(&Form5::Command6),
               .wentOn = [this] { return atTheCustomer(); }},
              {.what = "\"Spara och Skapa Kreditfaktura\"",
               .take = creditNote(&Form70::Command2, through<Form74, Form82>(&Form74::Command1, &Form82::Command2)),
               .wentOn = [this] { return addsCreditNote(); }},
              {.what = "\"Spara och Sök\" of a credit note of an invoice",
               .take = creditNote(&Form70::Command1, through<Form71, Form84>(&Form71::Command2, &Form84::Command2)),
               .wentOn = [this] { return app.isLoaded<Form84>() && app.form<Form84>().Command4.visible(); }},
              {.what = "\"Avsluta och Spara\"", .take = saveFirst<Form75>(&Form5::Command9),
               .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = [this] { return !app.isLoaded<Form5>(); }}});
}

// Code of another window that takes the editor to another document writes
// the one open there first: another program's change is told by the
// editor's own question, over the editor, which offers to store the
// document as a new one; read anew or stored as new, the other window's
// step goes on, kept it stops and the editor stays with the typing.
TEST_F(DocumentChangedElsewhere, AnotherWindowThatTakesTheEditorElsewhereAsksTheEditorsQuestion)
{
    const auto shows = [this](const char* number) { return editor().visible() && editor().Text8.text() == number; };
    runSteps({{.what = "the journal's \"Gå till Faktura\"",
               .take =
                   [this] {
                       app.dispatch([&] { app::visFakturajournal(app); });
                       auto& journal = app.form<invoicing::Form29>();
                       user.selectGridRow(journal.DBGrid1, 0);
                       user.click(journal.Command3);
                   },
               .afterReadAnew = data::AfterReadAnew::GoOn,
               .wentOn = [this, shows] { return !app.isLoaded<invoicing::Form29>() && shows("1"); }},
              {.what = "the customer register's \"Gå till Faktura\"",
               .take =
                   [this] {
                       app.dispatch([&] { app.show<invoicing::Form16>(); });
                       auto& goTo = app.form<invoicing::Form16>();
                       app.dispatch([&] { goTo.Text1.setText("2"); });
                       user.click(goTo.Command1);
                   },
               .afterReadAnew = data::AfterReadAnew::GoOn,
               .wentOn = [this, shows] { return !app.isLoaded<invoicing::Form16>() && shows("2"); }},
              {.what = "a document of the customer register's list",
               .take =
                   [this] {
                       app.dispatch([&] { app::visKundregister(app); });
                       user.dblClick(app.form<customers::Form8>().a[0]);
                   },
               .afterReadAnew = data::AfterReadAnew::GoOn,
               .wentOn = [this, shows] { return !app.isLoaded<customers::Form8>() && shows("1"); }},
              {.what = "the quote's \"Skapa Faktura\"",
               .take =
                   [this] {
                       app.dispatch([&] { app.show<quotes::Form3005>(); });
                       user.click(app.form<quotes::Form3005>().Command2);
                       user.click(app.form<quotes::Form3002>().Command2);
                   },
               .afterReadAnew = data::AfterReadAnew::GoOn,
               .wentOn = [this] { return !app.isLoaded<quotes::Form3005>() && editor().visible() && addsNew(); }}});
}

// Whatever the editor did before (its own write of the document, the
// documents deleted and added again, its files opened again, an earlier
// conflict answered each way), the check holds at every way out.
TEST_F(DocumentChangedElsewhere, AfterItsOwnWritesIsAskedAboutAndNeverOverwritten)
{
    runAfterEveryHistory(Histories::OwnWrites);
}

TEST_F(DocumentChangedElsewhere, AfterAnEarlierConflictIsAskedAboutAndNeverOverwritten)
{
    runAfterEveryHistory(Histories::EarlierConflicts);
}

// An order not yet printed is left by "Tillbaka" through "Avsluta och
// Spara": another program's change is told by the one question there too;
// kept, the editor stays with the typing; stored as a new order, the
// editor closes as the user asked.
TEST_F(TwoPrograms, AvslutaOchSparaOnAnOrderAnotherProgramChangedAsksTheOneQuestion)
{
    invoices()->execute("UPDATE fakt SET Status = 'O' WHERE Fakturanr = 4");
    Form5& e = openEditor();
    ASSERT_EQ(e.Text8.text(), "4");
    user.focus(e.Text15);
    user.select(e.Text15, 0, 100);
    user.type(e.Text15, "Skrivet här");
    ASSERT_EQ(OtherProgram(drive.root() / "Tavrino" / "fakt.mdb")
                  .run("UPDATE fakt SET Kontakt = 'Andra programmet' WHERE Fakturanr = 4"),
              SQLITE_OK);
    const std::string question = data::changedElsewhereQuestion(false, true);
    for (int answer : {forms::mb::Cancel, forms::mb::Yes}) {
        SCOPED_TRACE(answer);
        dialogs->messages.clear();
        dialogs->messageAnswers = {answer};
        user.click(e.Command9);
        user.click(app.form<invoicing::Form75>().Command2);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        EXPECT_FALSE(messages::isShown<messages::FormMsgF5>(app));
        EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
        EXPECT_EQ(stored(4, "Kontakt"), "Andra programmet");
        EXPECT_FALSE(app.isLoaded<invoicing::Form75>());
        if (answer == forms::mb::Cancel) {
            ASSERT_TRUE(app.isLoaded<Form5>());
            EXPECT_EQ(e.Text15.text(), "Skrivet här");
        }
    }
    EXPECT_FALSE(app.isLoaded<Form5>());
    const auto asNew = invoices()->query("SELECT Fakturanr, Status FROM fakt WHERE Kontakt = 'Skrivet här'");
    ASSERT_EQ(asNew.size(), 1u) << "stored as a new order";
    EXPECT_NE(data::displayText(asNew.front().front()), "4");
    EXPECT_EQ(data::displayText(asNew.front().back()), "O");
    expectEveryNumberOnce();
}

// Both programs add invoices at the same time: every number once.
TEST_F(TwoPrograms, WorkingAtTheSameTimeTheyNeverStoreOneNumberTwice)
{
    constexpr int kEach = 25;
    openEditor();
    data::closeAll();
    Child other("NumberingChild.DISABLED_NewInvoices",
                {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_CHILD_COUNT", std::to_string(kEach)}});
    for (int i = 0; i < kEach; ++i)
        newInvoice(app, user, "Ny kund " + std::to_string(i));
    EXPECT_EQ(other.wait().exitCode, 0);
    EXPECT_EQ(documentCount(), 4 + 2 * kEach);
    expectEveryNumberOnce();
}

// Saves killed at random moments: every invoice whose save had returned is
// stored with its name, no number twice, nothing half-made left, the file
// whole.
TEST_F(TwoPrograms, SavesKilledAtRandomMomentsLoseNothing)
{
    KillCampaign campaign("sparande");
    const std::filesystem::path log = drive.root().string() + "-sparat";
    const std::map<std::string, std::string> child = {
        {"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_CHILD_COUNT", "8"}, {"ZK_CHILD_LOG", log.string()}};
    data::closeAll();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild("NumberingChild.DISABLED_NewInvoices", child).exitCode, 0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    for (int run = 0; run < campaign.runs(); ++run) {
        std::filesystem::remove(log);
        data::closeAll();
        Child program("NumberingChild.DISABLED_NewInvoices", child);
        const ChildEnd end = program.waitOrKillAfter(campaign.nextDelay(span));
        app::finishInterruptedWork();
        int lost = 0;
        std::ifstream saved(log);
        for (std::string line; std::getline(saved, line);) {
            const std::size_t tab = line.find('\t');
            lost += stored(std::stoi(line.substr(0, tab)), "Navn") != line.substr(tab + 1);
        }
        for (const auto& [number, count] : numberCounts())
            lost += count != 1;
        lost += !data::checkDatabase(drive.root() / "Tavrino" / "fakt.mdb").ok();
        for (const auto& entry : std::filesystem::directory_iterator(drive.root() / "Tavrino"))
            lost += entry.path().filename().string()[0] == '.' || entry.path().string().ends_with("-journal");
        campaign.record(end.killed, lost);
    }
    std::filesystem::remove(log);
}

} // namespace
} // namespace zk::test
