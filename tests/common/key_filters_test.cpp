// Key filters of data-entry, number, digit and date fields, typed through
// the driver as a user types.
#include "common/key_filters.h"
#include "common/length_check.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/stand_ins.h"

using namespace zk;
using common::Accepts;

namespace {

// The window the filters are tried on. Its tab order is Text1, Text2, Text3, which lets a test
// tell an Enter chain from plain tabbing. The tests have their refused callbacks count in
// refusals, and pass ctrlKeys to applyKeys by pointer, so both must live as long as the boxes that
// use them.
class Entry : public forms::Form {
public:
    explicit Entry(forms::Application& app) : Form(app, "Entry")
    {
        Text1.setTabIndex(0);
        Text2.setTabIndex(1);
        Text3.setTabIndex(2);
        Hidden.setTabIndex(3);
        // Invisible, so it cannot take the focus; it serves as a target that Enter must fail to
        // reach.
        Hidden.setVisible(false);
    }
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::TextBox Hidden{*this, "Hidden"};
    forms::CommandButton Command1{*this, "Command1"};
    common::CtrlShortcuts ctrlKeys;
    int refusals = 0;
};

class KeyFilters : public test::WindowsTest {
protected:
    Entry& window() { return app.show<Entry>(); }
};

} // namespace

TEST_F(KeyFilters, CharacterRules)
{
    // One typed text under one rule. Refusals and the resulting text are checked apart, because a
    // key can be answered and still entered, or answered and swallowed.
    struct Case {
        Accepts accepts;
        bool dropBarAndQuote;
        const char* typed;
        const char* text;      // in the box afterwards
        int refusals;
        const char* why;
        bool swallowRefused = false;
    };
    // Dropping and refusing are separate rules. With Any, a typed | or ' vanishes without an
    // answer; with Number the same | is both dropped and answered. Only the last case swallows
    // what it refuses: of "1.5-'" the point, the minus and the quote are answered, giving 3, and
    // "15" remains.
    const Case cases[] = {
        {Accepts::Any, true, "O'Ha|ra", "OHara", 0, "data entry drops | and '"},
        {Accepts::Any, false, "O'Hara", "O'Hara", 0, "a field without the rule keeps them"},
        {Accepts::Number, false, "-12,5.0", "-12,5.0", 0, "digits, minus, comma and point pass"},
        {Accepts::Number, false, "1a2", "1a2", 1, "a letter is answered and still entered"},
        {Accepts::Number, false, "1 2", "1 2", 1, "a blank is no number key"},
        {Accepts::Number, true, "1|2", "12", 1, "a swallowed | is answered all the same"},
        {Accepts::Digits, true, "30,5", "30,5", 1, "payment days take no comma"},
        {Accepts::Date, true, "2030-10-10", "2030-10-10", 0, "an ISO date"},
        {Accepts::Date, true, "10/10 2030.", "10/10 2030.", 0, "slash, blank and point pass in dates"},
        {Accepts::Date, true, "1x", "1x", 1, "a letter in a date is answered"},
        {Accepts::DigitsAndComma, false, "12,5", "12,5", 0, "an amount cell takes digits and the comma"},
        {Accepts::DigitsAndComma, false, "1.5-'", "15", 3, "any other key is answered and swallowed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Entry& w = window();
        // The window is not unloaded between cases, so text and count are set back by hand.
        w.Text1.setText("");
        w.refusals = 0;
        common::applyKeys(w.Text1, {.dropBarAndQuote = c.dropBarAndQuote,
                                    .accepts = c.accepts,
                                    .refused = [&w] { ++w.refusals; },
                                    .swallowRefused = c.swallowRefused});
        user.type(w.Text1, c.typed);
        EXPECT_EQ(w.Text1.text(), c.text);
        EXPECT_EQ(w.refusals, c.refusals);
    }
}

TEST_F(KeyFilters, EnterMovesAlongTheChainAndIsSwallowed)
{
    Entry& w = window();
    // The chain runs Text1, Text3, Text2 and then the button, against the tab order, so the focus
    // after each Enter shows which of the two was followed.
    common::entryChain({&w.Text1, &w.Text3, &w.Text2}, &w.Command1);
    user.type(w.Text1, "ab\r");
    EXPECT_EQ(app.focused(), &w.Text3) << "the chain, not the tab order";
    user.type(w.Text3, "\r");
    EXPECT_EQ(app.focused(), &w.Text2);
    // The chain also gives its boxes the data-entry rule: the bar and the quote are dropped, and
    // the Enter moves on without leaving a character, so "x" remains.
    user.type(w.Text2, "x|'\r");
    EXPECT_EQ(app.focused(), &w.Command1);
    EXPECT_EQ(w.Text2.text(), "x");
    EXPECT_EQ(w.Text1.text(), "ab");
}

TEST_F(KeyFilters, EnterToAFieldThatCannotTakeTheFocusStays)
{
    Entry& w = window();
    // Both ways of having nowhere to go are tried: a target that is hidden, and no target at all.
    // In each the focus must stay and no message may appear.
    common::applyKeys(w.Text1, {.next = &w.Hidden});
    common::applyKeys(w.Text2, {.next = nullptr});
    user.type(w.Text1, "a\r");
    EXPECT_EQ(app.focused(), &w.Text1);
    user.type(w.Text2, "b\r");
    EXPECT_EQ(app.focused(), &w.Text2);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(KeyFilters, EnterRunsTheSearchOrPasses)
{
    Entry& w = window();
    int searches = 0;
    // Dropping is turned off so that the quote stays in the search text. Enter::Run calls onEnter
    // once for the key, leaves the focus where it is and adds nothing to the box.
    common::applyKeys(w.Text1, {.dropBarAndQuote = false, .enter = common::Enter::Run,
                                .onEnter = [&] { ++searches; }});
    user.type(w.Text1, "Ab'\r");
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(app.focused(), &w.Text1);
    EXPECT_EQ(w.Text1.text(), "Ab'");

    // The box must be multi-line for a passed Enter to show: it is then entered as a line break of
    // two characters, "\r\n".
    w.Text2.setMultiLine(true);
    common::applyKeys(w.Text2, {.enter = common::Enter::Pass});
    user.type(w.Text2, "a\rb");
    EXPECT_EQ(w.Text2.text(), "a\r\nb") << "Enter reaches the box";
}

TEST_F(KeyFilters, TheKeyAfterACtrlShortcutPassesUnchecked)
{
    Entry& w = window();
    // The refused callback only counts, so a control character wrongly tested as a number key
    // would show up in refusals.
    common::applyKeys(w.Text1, {.accepts = Accepts::Number, .shortcuts = &w.ctrlKeys,
                                .refused = [&w] { ++w.refusals; }});
    app.screen().clipboard = "12";
    user.focus(w.Text1);
    user.press(forms::key::V, forms::key::CtrlMask);
    EXPECT_EQ(w.Text1.text(), "12");
    EXPECT_EQ(w.refusals, 0);
    // The mark set by Ctrl+V must be used up by that same key press; if it stayed, the next typed
    // character would slip past the filter.
    EXPECT_FALSE(w.ctrlKeys.anySet());

    // Ctrl with Shift sets no flag: the letter of the next key is tested
    // (its own control character is an editing key, never refused).
    user.press(forms::key::V, forms::key::CtrlMask | forms::key::ShiftMask);
    // Number refuses a letter, so the count of 1 shows that Ctrl+Shift+V left no mark behind to
    // let the x through.
    user.type(w.Text1, "x");
    EXPECT_EQ(w.refusals, 1) << "the x";
}

TEST_F(KeyFilters, EditingKeysAreNoTypedCharactersOfAnyField)
{
    using forms::key::CtrlMask;
    using forms::key::ShiftMask;
    struct Key {
        int code, shift;
    };
    // The order matters for the result. Ctrl+A must come before Ctrl+C and Ctrl+X so that there is
    // a selection to copy and cut, and Ctrl+Z must follow Ctrl+V so that it has a paste to take
    // back.
    const Key keys[] = {{forms::key::Home, ShiftMask}, {forms::key::End, ShiftMask},  {forms::key::Left, ShiftMask},
                        {forms::key::Right, ShiftMask}, {forms::key::Left, CtrlMask},  {forms::key::Right, CtrlMask | ShiftMask},
                        {forms::key::A, CtrlMask},      {forms::key::C, CtrlMask},     {forms::key::X, CtrlMask},
                        {forms::key::V, CtrlMask},      {forms::key::Z, CtrlMask},     {forms::key::Y, CtrlMask},
                        {forms::key::C, CtrlMask | ShiftMask}, {forms::key::Escape, 0}};
    for (Accepts accepts : {Accepts::Number, Accepts::Digits, Accepts::DigitsAndComma, Accepts::Date}) {
        // Every filter is tried with and without the shortcut marks: editing keys must go
        // unrefused even for a field that was given no CtrlShortcuts.
        for (bool marks : {false, true}) {
            SCOPED_TRACE(static_cast<int>(accepts));
            Entry& w = window();
            common::CtrlShortcuts* shortcuts = marks ? &w.ctrlKeys : nullptr;
            common::applyKeys(w.Text1, {.accepts = accepts, .shortcuts = shortcuts,
                                        .refused = [&w] { ++w.refusals; }, .swallowRefused = true});
            app.screen().clipboard = "12";
            w.Text1.setText("");
            user.type(w.Text1, "1");
            w.refusals = 0;
            for (const Key& k : keys)
                user.press(k.code, k.shift);
            EXPECT_EQ(w.refusals, 0);
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_FALSE(w.ctrlKeys.anySet()) << "each mark went with its own key";
            // Ctrl+A, Ctrl+C, Ctrl+X (the whole "1" to the clipboard), Ctrl+V, Ctrl+Z
            // (the paste taken back); nothing of the keys was typed.
            EXPECT_EQ(w.Text1.text(), "");
            // With the marks, Ctrl+V still pastes.
            if (shortcuts) {
                // The box receives "1" and not the "12" placed on the clipboard at the start of
                // the round, because the copy and cut among the keys have replaced it.
                user.press(forms::key::V, CtrlMask);
                EXPECT_EQ(w.Text1.text(), "1");
            }
            // This comes last in the round because w is not to be used once its window is
            // unloaded; the next round fetches its own through window().
            app.dispatch([&] { w.unload(); });
        }
    }
}

TEST_F(KeyFilters, APasteIsTakenAsTypedAndToldOnce)
{
    struct Case {
        Accepts accepts;
        bool dropBarAndQuote;
        const char* pasted;
        const char* text;      // in the box afterwards (it held "7")
        int refusals;
        const char* why;
    };
    // A paste is judged as a whole. One character the filter refuses keeps everything out, so
    // "1.5" leaves the "7" alone, although typing it into a swallowing amount cell gives "15".
    // Only a field that accepts anything loses just its bars and quotes and takes the rest; the
    // blanks on both sides of the bar then stay, hence two before AB. Unlike a typed one, a
    // dropped quote is answered here, and once however many there were.
    const Case cases[] = {
        {Accepts::Number, false, "12,5", "712,5", 0, "a number"},
        {Accepts::Number, false, "1a2b", "7", 1, "letters: refused whole, told once"},
        {Accepts::DigitsAndComma, false, "1.5", "7", 1, "a point in an amount cell: never 15"},
        {Accepts::Number, true, "1'000", "7", 1, "a quote a number field answers: refused whole"},
        {Accepts::Digits, true, "30", "730", 0, "payment days"},
        {Accepts::Any, true, "O'Brien \"Kalle\" | AB", "7OBrien \"Kalle\"  AB", 1,
         "the quote and the bar a field swallows are dropped, told once"},
        {Accepts::Any, true, "'|'", "7", 1, "nothing left: nothing entered, told all the same"},
        {Accepts::Any, false, "O'Hara", "7O'Hara", 0, "a field that takes quotes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Entry& w = window();
        common::applyKeys(w.Text1, {.dropBarAndQuote = c.dropBarAndQuote, .accepts = c.accepts,
                                    .refused = [&w] { ++w.refusals; }});
        // Ctrl+V and a paste without the key must end alike, so each case runs both ways from the
        // same start.
        for (bool byKey : {true, false}) {
            w.Text1.setText("7");
            // The caret goes behind the "7", so accepted text is appended: "12,5" gives "712,5".
            w.Text1.setSelStart(1);
            w.refusals = 0;
            if (byKey) {
                app.screen().clipboard = c.pasted;
                user.focus(w.Text1);
                user.press(forms::key::V, forms::key::CtrlMask);
            } else {
                user.paste(w.Text1, c.pasted);
            }
            EXPECT_EQ(w.Text1.text(), c.text);
            EXPECT_EQ(w.refusals, c.refusals);
            // The common notice stands in for fields without a refused callback; this one has its
            // own, so a second message would tell the same thing twice.
            EXPECT_FALSE(messages::isShown<messages::FormMsgF55>(app)) << "the field's own message told it";
        }
    }
}

// A data-entry field has no message of its own: what a paste lost is told
// by the common notice, once, and only when the rest goes in (a paste the
// length refuses is told by the length notice alone).
TEST_F(KeyFilters, WhatAPasteLostIsToldOnceByTheCommonNotice)
{
    Entry& w = window();
    // The chain gives Text1 the dropping rule but no refused callback, which is what brings up the
    // common notice. The nullptr means that nothing follows Text2.
    common::entryChain({&w.Text1, &w.Text2}, nullptr);
    common::checkPastedLength(w.Text1, {14, "Fältet Namn kan ha 14 tecken inkl. mellanslag.", "6-14"});
    // The limit is 14 characters. "Kalle's Bil AB" has 14 and goes in as 13 without its quote, so
    // the loss is told. "Kalle's Bil och Båt AB" has 22, still 21 without the quote, so nothing is
    // entered and the length notice appears alone. A lone quote leaves nothing to enter but is
    // told all the same.
    const struct {
        const char* pasted;
        const char* text;
        bool droppedTold, lengthTold;
    } cases[] = {
        {"Kalle's Bil AB", "Kalles Bil AB", true, false},
        {"10' kabel", "10 kabel", true, false},
        {"'", "", true, false},
        {"Kalle's Bil och Båt AB", "", false, true},
        {"Kalle Bil AB", "Kalle Bil AB", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        // Emptied first, so that only the pasted text counts towards the limit.
        w.Text1.setText("");
        user.paste(w.Text1, c.pasted);
        EXPECT_EQ(w.Text1.text(), c.text);
        EXPECT_EQ(messages::isShown<messages::FormMsgF55>(app), c.droppedTold);
        EXPECT_EQ(messages::isShown<messages::FormMsgF53>(app), c.lengthTold);
        if (c.droppedTold) {
            auto& n = app.form<messages::FormMsgF55>();
            EXPECT_EQ(n.caption(), "Tecken har tagits bort");
            EXPECT_EQ(n.Label7.caption(), "Tecknen ' och | kan inte användas här och har tagits bort.");
        }
        // Both notices are unloaded whichever one came up; one left open would be taken for the
        // answer to the next case.
        app.dispatch([&] {
            app.unload<messages::FormMsgF55>();
            app.unload<messages::FormMsgF53>();
        });
    }
}

TEST(CtrlShortcuts, OneKeyPressClearsOneFlagInTheOrderAYZXCV)
{
    // Each consume() clears a single flag and returns whether there was one. Ctrl+C and Ctrl+A set
    // two, so two calls succeed and the third finds nothing.
    common::CtrlShortcuts keys;
    keys.keyDown(forms::key::C, forms::key::CtrlMask);
    keys.keyDown(forms::key::A, forms::key::CtrlMask);
    keys.keyDown(81, forms::key::CtrlMask);   // Q
    keys.keyDown(forms::key::Z, forms::key::AltMask);
    EXPECT_TRUE(keys.consume());
    EXPECT_TRUE(keys.consume());
    EXPECT_FALSE(keys.consume()) << "Q and Alt+Z set nothing";
}

TEST_F(KeyFilters, NumberFieldAnswersWithTheFieldTooLongNotice)
{
    Entry& w = window();
    // Here the callback opens a real notice instead of counting. It is FormMsgF53, the window that
    // also tells of a paste that is too long, so the caption and text are checked to tell the two
    // uses apart.
    common::applyKeys(w.Text1, {.accepts = Accepts::Number, .next = &w.Text2, .refused = [this] {
                                    messages::reportNumberKey(
                                        app, messages::kNumberKeyCaption,
                                        "Fältet Pris kan endast innehålla tal och decimal tecken.");
                                }});
    user.type(w.Text1, "1x");
    // Asked before the window is fetched, because app.form also hands out windows that were never
    // shown.
    ASSERT_TRUE(messages::isShown<messages::FormMsgF53>(app));
    auto& n = app.form<messages::FormMsgF53>();
    EXPECT_EQ(n.caption(), "Endast tal kan användas här.");
    EXPECT_EQ(n.Label7.caption(), "Fältet Pris kan endast innehålla tal och decimal tecken.");
    EXPECT_EQ(n.Label3.caption(), "Other");
    // swallowRefused is not set, so the x is answered and still entered.
    EXPECT_EQ(w.Text1.text(), "1x");
}
