// Two programs on one record: a window open on a record into which the
// user types, while another program (a connection of its own to the same
// file) changes the field typed, changes another field, or deletes the
// record, or does nothing; then the user takes one of the window's steps
// that write the record and go elsewhere: a save, a move, a new record, a
// search, a save-before dialog's "Spara och ...", another window,
// "Tillbaka", the close box. The table over all of these:
//   - the other program's change is never overwritten;
//   - the window asks the one question, once, and tells nothing else;
//   - what was typed stays in the window while the user keeps it, is
//     dropped only when the user reads the record anew, and is stored as a
//     new record when the user chooses that (where it is offered);
//   - kept, the step stops with the typing; read anew, it stops on the
//     record as stored now, unless it leaves the window ("Tillbaka", the
//     close box, another window's code that takes it elsewhere); stored as
//     new, it goes on;
//   - with the other program doing nothing, no question is asked, the
//     typing is stored and the step goes on.
// After the answer that keeps the typing the same step is taken again and
// answered otherwise (a search as the user types asks nothing at the keys
// that follow, only at Enter); a record read anew takes what is typed next, and the
// step then goes on without a question. A reading anew that fails (another
// program holds the file meanwhile) is told once, as what it is, and the
// typing stays.
#pragma once

#include "platform/data/changed_elsewhere.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/forms/types.h"
#include "platform/system/errors.h"
#include "support/storage_faults.h"
#include "support/what_came_before.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zk::test {

enum class Meanwhile { Nothing, ChangesTypedField, ChangesOtherField, Deletes };

inline const char* nameOf(Meanwhile m)
{
    switch (m) {
    case Meanwhile::Nothing:
        return "the other program does nothing";
    case Meanwhile::ChangesTypedField:
        return "the other program changes the field typed";
    case Meanwhile::ChangesOtherField:
        return "the other program changes another field";
    case Meanwhile::Deletes:
        return "the other program deletes the record";
    }
    return "";
}

// A step of the window's that writes the record shown and goes elsewhere.
struct Step {
    std::string what;
    std::function<void()> before = {};   // what the user does after opening, before typing
    std::function<void()> take = {};     // the step: the user's clicks
    // GoOn for a step that leaves the window and goes on once the record is
    // read anew ("Tillbaka", the close box); every other stops there.
    data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop;
    // Whether the step went on: the window shows what the step shows (a
    // new record, another one, the search field), or another window does.
    // Unset: whether the window is closed.
    std::function<bool()> wentOn = {};
    // A search as the user types: further keys after the typing was kept,
    // which ask nothing and leave the record as it was, and the step that
    // then asks again (Enter). Unset: the same step is taken again.
    std::function<void()> furtherKeys = {};
    std::function<void()> takeAgain = {};
    // False for a step that drops the typing as its window does (a
    // "Tillbaka" that leaves an open panel unstored): it writes nothing and
    // asks nothing.
    bool storesTyping = true;
};

// The window, its record and the steps that leave it.
struct RecordWindow {
    std::filesystem::path file;
    std::string table;
    std::string record;           // SQL condition that names the record the window opens on
    std::string typedField;       // the field typed into
    std::string otherField;       // another field of the record
    std::string uniqueField;      // a field no two records share ("" for none)
    bool storesChangedAsNew;      // a changed record may be stored as a new one (a deleted one always may)
    std::function<forms::Form&()> open;          // the window opened on the record, in editing
    std::function<forms::TextBox&()> typedBox;   // the box of typedField
    std::vector<Step> steps;
    // SQL condition that names the record the window shows now (one stored
    // as new has a number of its own); unset: `record`.
    std::function<std::string()> shownRecord = {};
    // Whether a record another program deleted may be stored as new.
    bool storesDeletedAsNew = true;
};

class TwoProgramsOnOneRecord {
public:
    TwoProgramsOnOneRecord(forms::Application& app, std::shared_ptr<forms::ScriptedDialogs> dialogs,
                           forms::Driver& user, RecordWindow window)
        : app_(app), shared_(std::move(dialogs)), dialogs_(*shared_), user_(user), w_(std::move(window)),
          watched_(std::make_shared<Watched>(shared_, app_, askedOver_))
    {
        app_.setDialogs(watched_);
        closeEverything();
        kept_ = w_.file.string() + ".as-delivered";
        std::filesystem::copy_file(w_.file, kept_, std::filesystem::copy_options::overwrite_existing);
        original_ = stored(w_.typedField);
        originalOther_ = stored(w_.otherField);
    }
    ~TwoProgramsOnOneRecord()
    {
        app_.setDialogs(shared_);
        reader_.reset();
        std::filesystem::remove(kept_);
    }

    void runAll()
    {
        for (const Step& step : w_.steps) {
            runUnchallenged(step);
            for (Meanwhile m : {Meanwhile::ChangesTypedField, Meanwhile::ChangesOtherField, Meanwhile::Deletes}) {
                runChallenged(m, step, data::WayOn::ReadAnew);
                if (offersNew(m))
                    runChallenged(m, step, data::WayOn::StoredAsNew);
            }
            runReadAnewWhileHeld(step);
        }
    }

    // Whatever came before (historiesOf(which)), the check holds: another
    // program's change or deletion of the record the typing is over is
    // asked about once, by the one question, at every way out, and never
    // written over; the typing stays while kept and goes only when read
    // anew; with the other program idle nothing is asked and the typing is
    // stored, unless an earlier conflict was kept (the typing would still go
    // over what the other program stored then).
    void runAfterEveryHistory(Histories which)
    {
        const bool storesAsNew = w_.storesDeletedAsNew || w_.storesChangedAsNew;
        for (const std::vector<Before>& history :
             storesAsNew ? historiesOf(which) : historiesStoringNothingAsNew(which)) {
            for (Meanwhile m : {Meanwhile::ChangesTypedField, Meanwhile::ChangesOtherField, Meanwhile::Deletes,
                                Meanwhile::Nothing})
                for (const Step& step : w_.steps)
                    runAfter(history, m, step);
        }
    }

private:
    static constexpr const char* kTyped = "Skrivet här";
    static constexpr const char* kTypedAgain = "Skrivet sedan";
    static constexpr const char* kOthers = "Andra programmet";

    bool offersNew(Meanwhile m) const
    {
        return m == Meanwhile::Deletes ? w_.storesDeletedAsNew : w_.storesChangedAsNew;
    }

    // What the file holds, read by a program of its own that only reads
    // (one for each start of a case, so that it never holds pages of a
    // file put in its place).
    std::string query(const std::string& sql)
    {
        if (!reader_)
            reader_ = std::make_unique<OtherProgram>(w_.file);
        return reader_->text(sql);
    }
    std::string stored(const std::string& field)
    {
        return query("SELECT \"" + field + "\" FROM " + w_.table + " WHERE " + w_.record);
    }
    int count(const std::string& where)
    {
        return std::stoi(query("SELECT COUNT(*) FROM " + w_.table + " WHERE " + where));
    }
    int holdingTyped() { return count("\"" + w_.typedField + "\" = '" + kTyped + "'"); }

    void closeEverything()
    {
        dialogs_.messageAnswers.clear();
        app_.dispatch([&] {
            for (forms::Form* f : app_.loadedForms())
                app_.unloadForm(*f);
        });
        data::closeAll();
    }
    void startAgain()
    {
        closeEverything();
        reader_.reset();
        std::filesystem::copy_file(kept_, w_.file, std::filesystem::copy_options::overwrite_existing);
        dialogs_.messages.clear();
        askedOver_.clear();
    }
    // A notice window that is on the screen, "" when none.
    std::string noticeShown()
    {
        for (forms::Form* f : app_.loadedForms())
            if (f->visible() && f->name().rfind("FormMsg", 0) == 0)
                return f->name();
        return "";
    }
    forms::Form& openAndType(const Step& step)
    {
        forms::Form& window = w_.open();
        if (step.before)
            step.before();
        forms::TextBox& box = w_.typedBox();
        EXPECT_EQ(box.text(), original_) << "opened on the record";
        type(box);
        window_ = window.name();
        return window;
    }
    void type(forms::TextBox& box)
    {
        user_.focus(box);
        user_.select(box, 0, 1000);
        user_.type(box, kTyped);
    }
    bool windowLoaded() { return app_.findLoaded(window_) != nullptr; }
    bool wentOn(const Step& step) { return step.wentOn ? step.wentOn() : !windowLoaded(); }

    void runUnchallenged(const Step& step)
    {
        SCOPED_TRACE(std::string(nameOf(Meanwhile::Nothing)) + ", left by " + step.what);
        startAgain();
        openAndType(step);
        step.take();
        for (const auto& m : dialogs_.messages)
            ADD_FAILURE() << "asked: " << m.prompt;
        EXPECT_EQ(noticeShown(), "");
        EXPECT_TRUE(wentOn(step)) << "the step goes on";
        EXPECT_EQ(stored(w_.typedField), kTyped) << "the typing is stored";
        EXPECT_EQ(holdingTyped(), 1);
    }

    // The record as the other program left it.
    void expectOthersChangeKept(Meanwhile m)
    {
        if (m == Meanwhile::Deletes) {
            EXPECT_EQ(count(w_.record + " AND \"" + w_.typedField + "\" <> '" + kTyped + "'"), 0)
                << "the deleted record is not written again";
            return;
        }
        EXPECT_EQ(stored(w_.typedField), m == Meanwhile::ChangesTypedField ? kOthers : original_);
        EXPECT_EQ(stored(w_.otherField), m == Meanwhile::ChangesOtherField ? kOthers : originalOther_);
    }

    // The window still on the screen with the typing, unwritten, and the
    // step not gone on.
    void expectKept(const Step& step, Meanwhile m)
    {
        forms::Form* stays = app_.findLoaded(window_);
        ASSERT_TRUE(stays && stays->visible()) << "the window stays";
        EXPECT_FALSE(wentOn(step)) << "the step stops";
        EXPECT_EQ(w_.typedBox().text(), kTyped) << "the typing is kept";
        expectOthersChangeKept(m);
        EXPECT_EQ(holdingTyped(), 0);
    }

    void runChallenged(Meanwhile m, const Step& step, data::WayOn second)
    {
        SCOPED_TRACE(std::string(nameOf(m)) + ", left by " + step.what + ", then " +
                     (second == data::WayOn::ReadAnew ? "read anew" : "stored as new"));
        startAgain();
        openAndType(step);
        {
            OtherProgram other(w_.file);
            const std::string change = m == Meanwhile::Deletes ? "DELETE FROM " + w_.table + " WHERE " + w_.record
                                       : "UPDATE " + w_.table + " SET \"" +
                                             (m == Meanwhile::ChangesTypedField ? w_.typedField : w_.otherField) +
                                             "\" = '" + kOthers + "' WHERE " + w_.record;
            ASSERT_EQ(other.run(change), SQLITE_OK);
        }
        const bool removed = m == Meanwhile::Deletes;
        const bool asNew = offersNew(m);
        const std::string question = data::changedElsewhereQuestion(removed, asNew);

        // Kept: the window stays with the typing, nothing written.
        dialogs_.messageAnswers = {asNew ? forms::mb::Cancel : forms::mb::No};
        step.take();
        ASSERT_EQ(dialogs_.messages.size(), 1u) << "asked once";
        EXPECT_EQ(dialogs_.messages[0].prompt, question);
        EXPECT_EQ(dialogs_.messages[0].buttons & 7, asNew ? forms::mb::YesNoCancel : forms::mb::YesNo);
        expectAskedOverTheWindow();
        EXPECT_EQ(noticeShown(), "") << "told once, by the question";
        expectKept(step, m);
        if (step.furtherKeys) {
            dialogs_.messages.clear();
            step.furtherKeys();
            for (const auto& shown : dialogs_.messages)
                ADD_FAILURE() << "asked again at a key: " << shown.prompt;
            EXPECT_EQ(noticeShown(), "");
            expectKept(step, m);
        }

        // Then the other answer.
        dialogs_.messages.clear();
        dialogs_.messageAnswers = {second == data::WayOn::StoredAsNew ? forms::mb::Yes
                                   : asNew                            ? forms::mb::No
                                                                      : forms::mb::Yes};
        (step.takeAgain ? step.takeAgain : step.take)();
        ASSERT_EQ(dialogs_.messages.size(), 1u) << "asked again";
        EXPECT_EQ(dialogs_.messages[0].prompt, question);
        EXPECT_EQ(noticeShown(), "");
        expectAskedOverTheWindow();
        const bool goesOn = second == data::WayOn::StoredAsNew || step.afterReadAnew == data::AfterReadAnew::GoOn;
        EXPECT_EQ(wentOn(step), goesOn) << (goesOn ? "the step goes on" : "the step stops");
        if (second == data::WayOn::ReadAnew) {
            EXPECT_EQ(holdingTyped(), 0) << "the typing is dropped";
            if (windowLoaded() && !removed && !goesOn) {
                EXPECT_EQ(w_.typedBox().text(), m == Meanwhile::ChangesTypedField ? kOthers : original_)
                    << "the record as stored now";
                // Read anew, the record is the one read: typed again, it is
                // stored without a question, over nobody's change, and the
                // step goes on.
                dialogs_.messages.clear();
                type(w_.typedBox());
                step.take();
                for (const auto& shown : dialogs_.messages)
                    ADD_FAILURE() << "asked: " << shown.prompt;
                EXPECT_TRUE(wentOn(step)) << "the step goes on";
                EXPECT_EQ(stored(w_.typedField), kTyped);
                EXPECT_EQ(stored(w_.otherField), m == Meanwhile::ChangesOtherField ? kOthers : originalOther_);
                return;
            }
            if (windowLoaded() && removed) {
                EXPECT_NE(w_.typedBox().text(), kTyped);
            }
        } else {
            EXPECT_EQ(holdingTyped(), 1) << "the typing is stored as a new record";
        }
        expectOthersChangeKept(m);
        if (!w_.uniqueField.empty()) {
            EXPECT_EQ(query("SELECT COUNT(*) - COUNT(DISTINCT \"" + w_.uniqueField + "\") FROM " + w_.table), "0");
        }
    }

    bool shown(const std::string& window)
    {
        forms::Form* f = app_.findLoaded(window);
        return f && f->visible();
    }
    void typeAgain(const Step& step)
    {
        if (step.before && !w_.typedBox().visible())
            step.before();
        forms::TextBox& box = w_.typedBox();
        user_.focus(box);
        user_.select(box, 0, 1000);
        user_.type(box, kTypedAgain);
    }

    // The record named by `where` as it stands: its two fields, or
    // "<none>".
    std::string rowOf(const std::string& where)
    {
        return query("SELECT COALESCE((SELECT IFNULL(\"" + w_.typedField + "\", '') || '|' || IFNULL(\"" +
                     w_.otherField + "\", '') FROM " + w_.table + " WHERE " + where + "), '<none>')");
    }
    int answerKeeping(bool asNew) const { return asNew ? forms::mb::Cancel : forms::mb::No; }
    int answerReadingAnew(bool asNew) const { return asNew ? forms::mb::No : forms::mb::Yes; }

    // The first step that stays in the window once the record is read anew:
    // the window's save, where earlier conflicts are answered.
    const Step& save() const
    {
        return *std::find_if(w_.steps.begin(), w_.steps.end(),
                             [](const Step& s) { return s.afterReadAnew == data::AfterReadAnew::Stop; });
    }

    void runAfter(const std::vector<Before>& history, Meanwhile m, const Step& way)
    {
        SCOPED_TRACE(nameOf(history) + ", " + nameOf(m) + ", left by " + way.what);
        startAgain();
        const std::string window = openAndType(way).name();
        std::string where = w_.record;
        bool kept = false;
        const auto ownWrite = [&] {
            data::open(w_.file)->execute("UPDATE " + w_.table + " SET \"" + w_.otherField +
                                         "\" = 'Eget program' WHERE " + where);
        };
        const auto earlierConflict = [&](Before before) {
            // Stored as new is offered for a deleted record, where the
            // window offers it at all.
            const bool removed = before == Before::StoredAsNew && w_.storesDeletedAsNew;
            {
                OtherProgram other(w_.file);
                ASSERT_EQ(other.run(removed ? "DELETE FROM " + w_.table + " WHERE " + where
                                            : "UPDATE " + w_.table + " SET \"" + w_.otherField +
                                                  "\" = 'Förra ändringen' WHERE " + where),
                          SQLITE_OK);
            }
            const bool asNew = removed ? w_.storesDeletedAsNew : w_.storesChangedAsNew;
            dialogs_.messages.clear();
            dialogs_.messageAnswers = {before == Before::Kept       ? answerKeeping(asNew)
                                       : before == Before::ReadAnew ? answerReadingAnew(asNew)
                                                                    : forms::mb::Yes};
            save().take();
            ASSERT_EQ(dialogs_.messages.size(), 1u) << "the earlier conflict is asked about";
            ASSERT_TRUE(shown(window));
            kept = kept || before == Before::Kept;
            if (before != Before::Kept && w_.shownRecord)
                where = w_.shownRecord();
        };
        if (!takeHistory(history, *data::open(w_.file), w_.table, ownWrite, earlierConflict))
            return;
        ASSERT_NE(rowOf(where), "<none>") << "the typing is over a stored record";
        typeAgain(way);
        const std::string otherBefore =
            query("SELECT \"" + w_.otherField + "\" FROM " + w_.table + " WHERE " + where);
        if (m != Meanwhile::Nothing) {
            OtherProgram other(w_.file);
            const std::string change = m == Meanwhile::Deletes ? "DELETE FROM " + w_.table + " WHERE " + where
                                       : "UPDATE " + w_.table + " SET \"" +
                                             (m == Meanwhile::ChangesTypedField ? w_.typedField : w_.otherField) +
                                             "\" = '" + kOthers + "' WHERE " + where;
            ASSERT_EQ(other.run(change), SQLITE_OK);
        }
        const std::string othersLeft = rowOf(where);
        const auto holdingTypedAgain = [&] { return count("\"" + w_.typedField + "\" = '" + kTypedAgain + "'"); };

        dialogs_.messages.clear();
        const bool removed = m == Meanwhile::Deletes;
        const bool asNew = offersNew(m);
        dialogs_.messageAnswers = {answerKeeping(asNew)};
        way.take();
        EXPECT_EQ(noticeShown(), "") << "told by the question alone";
        if (!way.storesTyping) {
            for (const auto& asked : dialogs_.messages)
                ADD_FAILURE() << "asked: " << asked.prompt;
            EXPECT_EQ(holdingTypedAgain(), 0) << "the typing is dropped, as this way out drops it";
            EXPECT_EQ(rowOf(where), othersLeft);
            EXPECT_FALSE(shown(window));
            return;
        }
        if (m == Meanwhile::Nothing && !kept) {
            for (const auto& asked : dialogs_.messages)
                ADD_FAILURE() << "asked: " << asked.prompt;
            EXPECT_EQ(holdingTypedAgain(), 1) << "the typing is stored";
            EXPECT_EQ(query("SELECT \"" + w_.typedField + "\" FROM " + w_.table + " WHERE " + where), kTypedAgain);
            EXPECT_EQ(query("SELECT \"" + w_.otherField + "\" FROM " + w_.table + " WHERE " + where), otherBefore)
                << "this program's own write stays";
            return;
        }
        ASSERT_EQ(dialogs_.messages.size(), 1u) << "asked once";
        EXPECT_EQ(dialogs_.messages[0].prompt, data::changedElsewhereQuestion(removed, asNew));
        expectAskedOverTheWindow();
        ASSERT_TRUE(shown(window)) << "kept, the window stays";
        EXPECT_EQ(w_.typedBox().text(), kTypedAgain) << "with the typing";
        EXPECT_EQ(rowOf(where), othersLeft) << "the other program's change stands";
        EXPECT_EQ(holdingTypedAgain(), 0) << "nothing typed is written";

        // Read anew, the typing is dropped (whether the way out then goes on
        // is the window's own).
        dialogs_.messages.clear();
        dialogs_.messageAnswers = {answerReadingAnew(asNew)};
        way.take();
        EXPECT_EQ(dialogs_.messages.size(), 1u) << "asked again";
        EXPECT_EQ(noticeShown(), "");
        if (shown(window)) {
            EXPECT_NE(w_.typedBox().text(), kTypedAgain) << "the typing is dropped";
        }
        EXPECT_EQ(rowOf(where), othersLeft) << "the other program's change stands";
        EXPECT_EQ(holdingTypedAgain(), 0) << "the typing is dropped";
    }

    // The test's dialogs as the program meets them: the window each
    // question of another program's change stands over is noted, and
    // something may be done on the drive at the first such question,
    // before it is answered.
    class Watched : public forms::Dialogs {
    public:
        Watched(std::shared_ptr<forms::ScriptedDialogs> inner, forms::Application& app,
                std::vector<std::string>& askedOver)
            : inner_(std::move(inner)), app_(app), askedOver_(askedOver)
        {
        }
        void atTheQuestion(std::function<void()> meanwhile) { meanwhile_ = std::move(meanwhile); }
        int messageBox(const std::string& prompt, int buttons, const std::string& title) override
        {
            const bool question =
                prompt.rfind(kChangedElsewhereText, 0) == 0 || prompt.rfind(kRemovedElsewhereText, 0) == 0;
            if (question) {
                askedOver_.push_back(app_.activeForm() ? app_.activeForm()->name() : "");
                if (meanwhile_)
                    std::exchange(meanwhile_, {})();
            }
            return inner_->messageBox(prompt, buttons, title);
        }
        std::string inputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) override
        {
            return inner_->inputBox(prompt, title, defaultText);
        }
        forms::PrinterChoice showPrinter(const forms::PrinterChoice& current) override
        {
            return inner_->showPrinter(current);
        }
        std::optional<std::string> showOpen(const std::string& filter) override { return inner_->showOpen(filter); }

    private:
        std::shared_ptr<forms::ScriptedDialogs> inner_;
        forms::Application& app_;
        std::vector<std::string>& askedOver_;
        std::function<void()> meanwhile_;
    };

    // Every question since the last look stood over the window typed into.
    void expectAskedOverTheWindow()
    {
        for (const std::string& over : askedOver_)
            EXPECT_EQ(over, window_) << "the question stands over the window whose typing it is";
        askedOver_.clear();
    }

    // The record read anew while another program holds its file: told once,
    // as the held file, with the typing kept in the window; once the file
    // is free again the same step asks again and reads it anew.
    void runReadAnewWhileHeld(const Step& step)
    {
        SCOPED_TRACE("read anew while another program holds the file, left by " + step.what);
        startAgain();
        openAndType(step);
        {
            OtherProgram other(w_.file);
            ASSERT_EQ(other.run("UPDATE " + w_.table + " SET \"" + w_.otherField + "\" = '" + kOthers +
                                "' WHERE " + w_.record),
                      SQLITE_OK);
        }
        const bool asNew = offersNew(Meanwhile::ChangesOtherField);
        ShortBusyWait shortWait;
        std::unique_ptr<OtherProgram> holder;
        watched_->atTheQuestion([&] {
            holder = std::make_unique<OtherProgram>(w_.file);
            holder->run("BEGIN EXCLUSIVE");
        });
        dialogs_.messageAnswers = {asNew ? forms::mb::No : forms::mb::Yes};
        step.take();
        holder.reset();
        EXPECT_EQ(noticeShown(), "FormMsgF54") << "no other notice";
        expectToldOnceByTheStorageNotice(app_, dialogs_, data::changedElsewhereQuestion(false, asNew),
                                         errorText(err::Locked), data::WayOn::ReadAnew);
        expectKept(step, Meanwhile::ChangesOtherField);

        dialogs_.messages.clear();
        dialogs_.messageAnswers = {asNew ? forms::mb::No : forms::mb::Yes};
        step.take();
        ASSERT_EQ(dialogs_.messages.size(), 1u) << "asked again";
        EXPECT_EQ(noticeShown(), "");
        EXPECT_EQ(wentOn(step), step.afterReadAnew == data::AfterReadAnew::GoOn);
        EXPECT_EQ(holdingTyped(), 0) << "read anew";
        expectOthersChangeKept(Meanwhile::ChangesOtherField);
    }

    forms::Application& app_;
    std::shared_ptr<forms::ScriptedDialogs> shared_;
    forms::ScriptedDialogs& dialogs_;
    forms::Driver& user_;
    RecordWindow w_;
    std::filesystem::path kept_;
    std::string original_;
    std::string originalOther_;
    std::string window_;   // the name of the window typed into
    std::unique_ptr<OtherProgram> reader_;
    std::vector<std::string> askedOver_;   // the window each question stood over
    std::shared_ptr<Watched> watched_;
};

} // namespace zk::test
