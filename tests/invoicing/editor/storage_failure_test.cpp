// The invoice editor's saves when the disk or the file fails: the user is
// told what happened with the words the settings window uses (a full disk,
// a disk that cannot be written, a file that cannot be read, a file another
// program holds), never that too many characters were used; what was typed
// stays in the editor and is saved once the file can take it.
#include "editor_fixture.h"

#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/dialogs.h"
#include "support/storage_faults.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zk::test {
namespace {

using invoicing::Form5;
using messages::FormMsgF5;
using messages::FormMsgF54;

TEST_F(EditorTest, AFailedSaveSaysWhatFailedAndKeepsWhatWasTyped)
{
    auto disk = SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << SmallDisk::whyNot();
    ShortBusyWait shortWait;
    Form5& e = openEditor();
    const std::string number = e.Text8.text();
    int round = 0;
    for (const StorageFault& fault : storageFaults(*disk, drive.root() / "Tavrino" / "fakt.mdb")) {
        SCOPED_TRACE(fault.what);
        const std::string reference = "Referens " + std::to_string(++round);
        user.focus(e.Text15);
        user.select(e.Text15, 0, 100);
        user.type(e.Text15, reference);
        fault.fail();
        user.click(e.Command11);   // "<-" saves first

        EXPECT_FALSE(messages::isShown<FormMsgF5>(app)) << "nothing was too long";
        ASSERT_TRUE(messages::isShown<FormMsgF54>(app));
        EXPECT_EQ(app.form<FormMsgF54>().caption(), "Ändringar kan inte sparas");
        EXPECT_EQ(app.form<FormMsgF54>().Label7.caption(), fault.told);
        EXPECT_EQ(e.Text8.text(), number) << "the editor stays on the document";
        EXPECT_EQ(e.Text15.text(), reference) << "what was typed is kept";

        fault.mend();
        app.dispatch([&] { app.unload<FormMsgF54>(); });
        user.click(e.Command11);
        EXPECT_FALSE(messages::isShown<FormMsgF54>(app)) << "saved once the file can take it: " << app.form<FormMsgF54>().Label7.caption();
        EXPECT_EQ(stored(std::stoi(number), "Kontakt"), reference);
        user.click(e.Command10);   // back to the document
        ASSERT_EQ(e.Text8.text(), number);
    }
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// Another program restored fakt.mdb while the editor stood on a document:
// the document the restored file holds is not the one the editor read, and
// the save asks the one question instead of writing over it; read anew, the
// editor shows the document as the restored file holds it, and the next
// save goes into the file now there.
TEST_F(EditorTest, AFileAnotherProgramReplacedIsAskedAboutThenSavedIntoAndReadAgain)
{
    Form5& e = openEditor();
    const std::string number = e.Text8.text();
    const auto file = drive.root() / "Tavrino" / "fakt.mdb";
    const auto copy = drive.root() / "Tavrino" / "kopia.mdb";
    std::filesystem::copy_file(file, copy);
    {
        OtherProgram other(copy);
        other.run("UPDATE fakt SET Navn = 'Från backupen' WHERE Fakturanr = " + number);
        other.run("UPDATE fakt SET Navn = 'Äldre kund' WHERE Fakturanr <> " + number);
    }
    const std::string contact = OtherProgram(copy).text("SELECT Kontakt FROM fakt WHERE Fakturanr = " + number);
    std::filesystem::rename(copy, file);   // the other program's restore

    user.focus(e.Text15);
    user.select(e.Text15, 0, 100);
    user.type(e.Text15, "Efter återställningen");
    dialogs->messages.clear();
    dialogs->messageAnswers = {forms::mb::No};     // read anew
    user.click(e.Command11);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
    EXPECT_FALSE(messages::isShown<FormMsgF5>(app));
    EXPECT_FALSE(messages::isShown<FormMsgF54>(app));
    EXPECT_EQ(OtherProgram(file).text("SELECT Kontakt FROM fakt WHERE Fakturanr = " + number), contact)
        << "nothing written over the restored document";
    EXPECT_EQ(OtherProgram(file).text("SELECT Navn FROM fakt WHERE Fakturanr = " + number), "Från backupen");

    // Read anew, the editor writes the file now there.
    if (e.Text8.text() != number)
        user.click(e.Command10);
    ASSERT_EQ(e.Text8.text(), number);
    EXPECT_EQ(e.Text1.text(), "Från backupen") << "the document as the restored file holds it";
    user.focus(e.Text15);
    user.select(e.Text15, 0, 100);
    user.type(e.Text15, "Efter återställningen");
    dialogs->messages.clear();
    user.click(e.Command11);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(e.Text1.text(), "Äldre kund") << "the document before, as the restored file holds it";
    EXPECT_EQ(OtherProgram(file).text("SELECT Kontakt FROM fakt WHERE Fakturanr = " + number),
              "Efter återställningen");
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// A date field holding no date is never stored: the save stops at the
// field with its notice, the document keeps its stored dates, and no due
// date is computed from it; corrected, the save goes through. The delivery
// date, whose one blank says there is none, is held to the same.
TEST_F(EditorTest, ADateFieldHoldingNoDateIsToldAtTheFieldAndNotStored)
{
    const struct {
        forms::TextBox Form5::*box;
        const char* field;
        const char* date;
    } fields[] = {{&Form5::Text6, "Fakturadato", "2026-03-01"}, {&Form5::Text22, "Levdato", "2026-03-02"}};
    Form5& e = openEditor();
    const int number = std::stoi(e.Text8.text());
    for (const auto& f : fields) {
        forms::TextBox& box = e.*f.box;
        const std::string storedDate = stored(number, f.field);
        const std::string storedDue = stored(number, "Forfallsdato");
        for (const char* noDate : {"0000-00-00", "31/04", "2027-02-29"}) {
            SCOPED_TRACE(std::string(noDate) + " in " + f.field);
            const std::string dueBefore = e.Text7.text();
            app.dispatch([&] { box.setText(noDate); });
            user.click(e.Command11);
            auto& notice = app.form<messages::FormMsgF52>();
            ASSERT_TRUE(notice.visible());
            EXPECT_EQ(notice.caption(), "Fel datum format har använts");
            EXPECT_EQ(e.Text8.text(), std::to_string(number)) << "the editor stays on the document";
            EXPECT_EQ(box.text(), noDate) << "what was typed is kept";
            EXPECT_EQ(e.Text7.text(), dueBefore) << "no due date from no date";
            EXPECT_EQ(stored(number, f.field), storedDate);
            EXPECT_EQ(stored(number, "Forfallsdato"), storedDue);
            app.dispatch([&] { app.unload<messages::FormMsgF52>(); });
        }
        app.dispatch([&] { box.setText(f.date); });
        user.click(e.Command11);
        EXPECT_EQ(stored(number, f.field), f.date);
        user.click(e.Command10);
        ASSERT_EQ(e.Text8.text(), std::to_string(number));
    }
    // One blank is no delivery date, and is stored as such.
    app.dispatch([&] { e.Text22.setText(" "); });
    user.click(e.Command11);
    EXPECT_FALSE(messages::isShown<messages::FormMsgF52>(app));
    EXPECT_EQ(stored(number, "Levdato"), " ");
}

// Wherever the write of a document with no date in a date box is refused,
// the user is told once that the box holds no date, at the box, with its
// notice (never that only numbers may be used): "Ny" on a printed document,
// and the close box, which keeps the editor open with what was typed.
TEST_F(EditorTest, ANoDateIsToldOnceAsNoDate)
{
    for (const char* noDate : {"0000-00-00", "31/04", "2027-02-29"}) {
        for (forms::TextBox Form5::*box : {&Form5::Text6, &Form5::Text7, &Form5::Text22}) {
            Form5& e = openEditor();   // the last document, printed
            SCOPED_TRACE(std::string(noDate) + " in " + (e.*box).name());
            const std::string number = e.Text8.text();
            dialogs->messages.clear();
            app.dispatch([&] { (e.*box).setText(noDate); });
            user.click(e.Command1);
            ASSERT_TRUE(messages::isShown<messages::FormMsgF52>(app)) << "told at the box";
            EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Fel datum format har använts");
            EXPECT_EQ((e.*box).text(), noDate) << "what was typed is kept";
            EXPECT_EQ(e.Text8.text(), number) << "no new order";
            EXPECT_TRUE(dialogs->messages.empty());
            app.dispatch([&] { app.unload<messages::FormMsgF52>(); });

            user.closeByTitleBar(e);
            ASSERT_TRUE(app.isLoaded<Form5>()) << "the editor stays with what was typed";
            ASSERT_TRUE(messages::isShown<messages::FormMsgF52>(app)) << "told at the box";
            EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Fel datum format har använts");
            EXPECT_EQ(e.activeControl(), &(e.*box));
            EXPECT_EQ((e.*box).text(), noDate);
            EXPECT_TRUE(dialogs->messages.empty());
            app.dispatch([&] {
                app.unload<messages::FormMsgF52>();
                e.forkastEndringer();
                app.unload<Form5>();
            });
        }
    }
}

// A text that is no date, typed into a date box, and the editor left any
// way it can be: the document is not stored and the editor stays on it,
// at the box, with what was typed, and the refusal is told by one notice,
// the one of the box's own checks: the date-key notice of a key the box
// did not take ("Endast datum kan användas här.", standing from the
// typing), or else the date-format notice ("Fel datum format har
// använts"), of Enter in the box or of the box left. No other notice and
// no message is added, the close box included. A document not printed is
// left through its save-before dialog's choice to save.
TEST_F(EditorTest, ATextThatIsNoDateIsToldByOneNoticeWhicheverWayTheEditorIsLeft)
{
    const struct {
        const char* text;
        bool keyRefused;   // a character the box does not take
    } texts[] = {{"abc", true},       {"32/13", false}, {"2026-02-30", false}, {"1.1", false},
                 {"12345678", false}, {"0", false},     {" x", true},          {"31-12", false}};
    const struct {
        forms::TextBox Form5::*box;
        const char* field;
    } boxes[] = {{&Form5::Text6, "Fakturadato"}, {&Form5::Text7, "Forfallsdato"}, {&Form5::Text22, "Levdato"}};
    // Each way out; a document not printed is left by its save-before
    // dialog's choice to save.
    auto click = [this](forms::CommandButton& button) { user.click(button); };
    auto clickAndSave = [this]<typename Dialog>(forms::CommandButton& button) {
        user.click(button);
        if (app.isLoaded<Dialog>())
            user.click(app.form<Dialog>().Command2);
    };
    const struct {
        const char* name;
        std::function<void(Form5&)> leave;
    } ways[] = {
        {"the close box", [this](Form5& e) { user.closeByTitleBar(e); }},
        {"<-", [&](Form5& e) { click(e.Command11); }},
        {"->", [&](Form5& e) { click(e.Command10); }},
        {"<<-", [&](Form5& e) { click(e.Command13); }},
        {"->>", [&](Form5& e) { click(e.Command12); }},
        {"Tillbaka", [&](Form5& e) { clickAndSave.operator()<invoicing::Form75>(e.Command9); }},
        {"Ny", [&](Form5& e) { clickAndSave.operator()<invoicing::Form77>(e.Command1); }},
        {"Sök", [&](Form5& e) { clickAndSave.operator()<invoicing::Form76>(e.Command8); }},
        {"Kopiera", [&](Form5& e) { clickAndSave.operator()<invoicing::Form78>(e.Command14); }},
        {"Gå till Kund", [&](Form5& e) { clickAndSave.operator()<invoicing::Form79>(e.Command6); }},
    };
    const std::string number = numbers().back();
    const int documents = documentCount();
    for (const char* status : {"F", "O"}) {
        invoices()->execute("UPDATE fakt SET Status = ? WHERE Fakturanr = ?",
                            {std::string(status), std::int64_t{std::stoi(number)}});
        for (bool enter : {false, true}) {
            for (const auto& b : boxes) {
                const std::string storedBefore = stored(std::stoi(number), b.field);
                for (const auto& t : texts) {
                    if (enter && std::string(t.text) != "abc" && std::string(t.text) != "32/13")
                        continue;
                    for (const auto& way : ways) {
                        Form5& e = openEditor();
                        forms::TextBox& box = e.*b.box;
                        SCOPED_TRACE(std::string("status ") + status + ", '" + t.text + "' in " + b.field +
                                     (enter ? " and Enter" : "") + ", " + way.name);
                        ASSERT_EQ(e.Text8.text(), number);
                        dialogs->messages.clear();
                        user.focus(box);
                        user.select(box, 0, 100);
                        user.type(box, t.text);
                        // A key the box does not take brings its notice
                        // forward, which the keys after it reach.
                        const std::string typed = box.text();
                        ASSERT_FALSE(typed.empty() || rt::isDate(typed));
                        if (enter)
                            user.press(forms::key::Return);   // over the date-key notice, it closes it
                        way.leave(e);

                        ASSERT_TRUE(app.isLoaded<Form5>()) << "the editor stays";
                        EXPECT_EQ(e.Text8.text(), number) << "on the document";
                        EXPECT_EQ(box.text(), typed) << "with what was typed";
                        EXPECT_EQ(e.activeControl(), &box) << "at the box";
                        std::vector<std::string> told;
                        for (forms::Form* f : app.shownForms())
                            if (f->staysAboveOpener)
                                told.push_back(f->caption());
                        const char* notice = t.keyRefused && !enter ? "Endast datum kan användas här."
                                                                    : "Fel datum format har använts";
                        EXPECT_EQ(told, std::vector<std::string>{notice});
                        EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
                        EXPECT_EQ(stored(std::stoi(number), b.field), storedBefore) << "nothing stored";
                        EXPECT_EQ(documentCount(), documents) << "no new document";

                        app.dispatch([&] {
                            for (forms::Form* f : app.shownForms())
                                if (f->staysAboveOpener)
                                    f->unload();
                            e.forkastEndringer();
                            app.unload<Form5>();
                        });
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// Answers the question whether to wait for a held file as scripted, and
// lets the other program end its write as the question is asked, so that
// whatever the click does after the answer finds the file free.
struct AnswerAsTheFileFrees : forms::ScriptedDialogs {
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        if (prompt.find("används just nu av ett annat program") != std::string::npos && other)
            other->run("ROLLBACK");
        return ScriptedDialogs::messageBox(prompt, buttons, title);
    }
    OtherProgram* other = nullptr;
};

// One "->" with fakt.mdb held by another program asks once whether to
// wait. "Nej" gives up the whole click: nothing of it is stored, even
// though the file is free again before the click is over, and the typed
// change stays in the window. "Ja" waits and stores it.
TEST_F(EditorTest, OneClickOnAHeldFileAsksOnceAndANejStoresNothing)
{
    ShortBusyWait shortWait;
    auto answering = std::make_shared<AnswerAsTheFileFrees>();
    app.setDialogs(answering);
    const struct {
        int answer;
        const char* reference;
        const char* storedAfter;
        const char* standsOn;
    } cases[] = {
        {forms::mb::No, "Medan filen hölls", "Anna Lind", "3"},
        {forms::mb::Yes, "Sparad när filen blev ledig", "Sparad när filen blev ledig", "4"},
    };
    Form5& e = openEditor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        openEditor();
        user.click(e.Command11);   // "<-" to the document before the last
        ASSERT_EQ(e.Text8.text(), "3");
        ASSERT_EQ(stored(3, "Kontakt"), "Anna Lind");
        user.focus(e.Text15);
        user.select(e.Text15, 0, 100);
        user.type(e.Text15, c.reference);

        OtherProgram other(drive.root() / "Tavrino" / "fakt.mdb");
        ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), 0);
        answering->other = &other;
        answering->messages.clear();
        answering->messageAnswers = {c.answer};
        // A moment passes before the click, as it does for a user, so that
        // its first read looks for the other program's writes and waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        user.click(e.Command10);   // "->"
        answering->other = nullptr;
        other.run("ROLLBACK");

        int asked = 0;
        for (const auto& m : answering->messages)
            asked += m.prompt.find("Filen fakt.mdb används just nu av ett annat program.") == 0;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(stored(3, "Kontakt"), c.storedAfter);
        EXPECT_EQ(e.Text8.text(), c.standsOn);
        if (c.answer == forms::mb::No) {
            EXPECT_EQ(e.Text15.text(), c.reference) << "the change stays in the window";
            ASSERT_TRUE(messages::isShown<FormMsgF54>(app));
            EXPECT_EQ(app.form<FormMsgF54>().Label7.caption(), "Filen används av ett annat program.");
            app.dispatch([&] { app.unload<FormMsgF54>(); });
            // Given up once, the next click asks again and stores.
            answering->messageAnswers.clear();
            user.click(e.Command10);
            EXPECT_EQ(stored(3, "Kontakt"), c.reference);
            invoices()->execute("UPDATE fakt SET Kontakt = 'Anna Lind' WHERE Fakturanr = 3");
        }
    }
}

} // namespace
} // namespace zk::test
