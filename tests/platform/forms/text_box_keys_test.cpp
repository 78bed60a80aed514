// The editing keys of a text box, as a desktop text box has them: Shift
// selects, Ctrl moves by words, Ctrl+A/C/X/V/Z, and the paste checks.
#include "platform/forms/application.h"
#include "platform/forms/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zk::forms;

namespace {

// Presses editing keys in a text box and compares text, selection and caret with tables of cases.
// Entry records the KeyPress characters and counts UserChange; boxWith puts text and caret in
// place and gives Text1 the focus. A selection is checked as start and length, and the caret tells
// at which end of it the user stands. Positions count characters, a line end being two. Within a
// test the cases share one window, so what a case changes stays until it is set again.
class Entry : public Form {
public:
    explicit Entry(Application& a) : Form(a, "Entry")
    {
        Text1.setTabIndex(0);
        Text2.setTabIndex(1);
        Text1.KeyPress.set([this](int& ascii) { presses.push_back(ascii); });
        Text1.UserChange.set([this] { ++userChanges; });
    }
    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    std::vector<int> presses;
    int userChanges = 0;
};

class TextBoxKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = &app.show<Entry>();
        app.runPendingFocusEvents();
    }
    // The box holds the text with the caret at `caret`, and has the focus.
    TextBox& boxWith(const std::string& text, int caret)
    {
        // The text goes in first, since the caret is placed in it. Written by code, it raises no
        // UserChange and leaves nothing to undo.
        f->Text1.setText(text);
        drive.focus(f->Text1);
        drive.select(f->Text1, caret, 0);
        return f->Text1;
    }
    Application app;
    Driver drive{app};
    Entry* f = nullptr;
};

constexpr int Shift = key::ShiftMask, Ctrl = key::CtrlMask;

struct Key {
    int code;
    int shift;
};

} // namespace

TEST_F(TextBoxKeys, ShiftSelectsAndCtrlMovesByWords)
{
    struct Case {
        const char* why;
        std::string text;
        int caret;
        std::vector<Key> keys;
        int selStart, selLength, caretAfter;
    };
    // Hej is 0-2, och 4-6 and hå 8-9, so words start at 0, 4 and 8 and the text ends at 10; å
    // counts as one.
    const std::string t = "Hej och hå";   // 10 characters
    // Back over the anchor, step by step: from 5 the caret goes 6, 7, 6, 5, 4 while the anchor
    // stays at 5, which leaves one character from 4 selected. Shift+Home from 10 and then
    // Shift+Right puts the caret at 1 with the anchor at 10, so 9 are selected. Ctrl+Right lands
    // on the next word's first letter, past the blank: 4, not 3.
    const Case cases[] = {
        {"Shift+Right three times", t, 0, {{key::Right, Shift}, {key::Right, Shift}, {key::Right, Shift}}, 0, 3, 3},
        {"Shift+Home from the end", t, 10, {{key::Home, Shift}}, 0, 10, 0},
        {"Shift+End from the middle", t, 3, {{key::End, Shift}}, 3, 7, 10},
        {"the anchor stays where the selection began", t, 10, {{key::Home, Shift}, {key::Right, Shift}}, 1, 9, 1},
        {"back over the anchor", t, 5, {{key::Right, Shift}, {key::Right, Shift}, {key::Left, Shift}, {key::Left, Shift}, {key::Left, Shift}},
         4, 1, 4},
        {"Ctrl+Right to the next word", t, 0, {{key::Right, Ctrl}}, 4, 0, 4},
        {"Ctrl+Right twice, then to the end", t, 0, {{key::Right, Ctrl}, {key::Right, Ctrl}, {key::Right, Ctrl}}, 10, 0, 10},
        {"Ctrl+Left to the word's start", t, 10, {{key::Left, Ctrl}}, 8, 0, 8},
        {"Ctrl+Left from inside a word", t, 6, {{key::Left, Ctrl}, {key::Left, Ctrl}}, 0, 0, 0},
        {"Ctrl+Shift+Right selects a word", t, 0, {{key::Right, Ctrl | Shift}}, 0, 4, 4},
        {"Ctrl+Shift+Left selects back", t, 7, {{key::Left, Ctrl | Shift}}, 4, 3, 4},
        {"Left ends a selection at its start", t, 2, {{key::End, Shift}, {key::Left, 0}}, 2, 0, 2},
        {"Right ends a selection at its end", t, 8, {{key::Home, Shift}, {key::Right, 0}}, 8, 0, 8},
        {"Home and End without Shift select nothing", t, 4, {{key::End, Shift}, {key::Home, 0}}, 0, 0, 0},
        {"a line end is one step", "a\r\nb", 1, {{key::Right, 0}}, 3, 0, 3},
        {"and one step selected", "a\r\nb", 3, {{key::Left, Shift}}, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TextBox& box = boxWith(c.text, c.caret);
        for (const Key& k : c.keys)
            drive.press(k.code, k.shift);
        EXPECT_EQ(box.selStart(), c.selStart);
        EXPECT_EQ(box.selLength(), c.selLength);
        // Start and length are the same whichever way a selection was made; the caret alone shows
        // its direction.
        EXPECT_EQ(box.caret(), c.caretAfter);
        EXPECT_EQ(box.text(), c.text) << "moving changes nothing";
    }
}

TEST_F(TextBoxKeys, AMultiLineBoxMovesByLines)
{
    // "Rad ett" 0-7, CR LF, "två" 9-12, CR LF, "Rad tre" 14-21.
    const std::string t = "Rad ett\r\ntvå\r\nRad tre";
    struct Case {
        const char* why;
        int caret;
        std::vector<Key> keys;
        int selStart, selLength, caretAfter;
    };
    // Columns are counted from a line's start: 1 in the first line goes down to 9 + 1 = 10, while
    // 6 would give 15 and stops at 12, the end of två. Up twice from 16 keeps column 2. Shift+Down
    // from 0 reaches 9, so the line end is selected with the line: 7 + 2.
    const Case cases[] = {
        {"Home to its line's start", 17, {{key::Home, 0}}, 14, 0, 14},
        {"End to its line's end", 10, {{key::End, 0}}, 12, 0, 12},
        {"Shift+End selects to the line's end", 2, {{key::End, Shift}}, 2, 5, 7},
        {"Ctrl+Home to the text's start", 17, {{key::Home, Ctrl}}, 0, 0, 0},
        {"Ctrl+Shift+End selects to the text's end", 10, {{key::End, Ctrl | Shift}}, 10, 11, 21},
        {"Down keeps the column", 1, {{key::Down, 0}}, 10, 0, 10},
        {"Down to a shorter line stops at its end", 6, {{key::Down, 0}}, 12, 0, 12},
        {"Up keeps the column", 16, {{key::Up, 0}, {key::Up, 0}}, 2, 0, 2},
        {"Up from the first line goes to its start", 3, {{key::Up, 0}}, 0, 0, 0},
        {"Down from the last line goes to its end", 15, {{key::Down, 0}}, 21, 0, 21},
        {"Shift+Down selects a line", 0, {{key::Down, Shift}}, 0, 9, 9},
    };
    f->Text2.setMultiLine(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        f->Text2.setText(t);
        drive.focus(f->Text2);
        drive.select(f->Text2, c.caret, 0);
        for (const Key& k : c.keys)
            drive.press(k.code, k.shift);
        EXPECT_EQ(f->Text2.selStart(), c.selStart);
        EXPECT_EQ(f->Text2.selLength(), c.selLength);
        EXPECT_EQ(f->Text2.caret(), c.caretAfter);
    }
    // A single-line box has no lines to go up and down.
    TextBox& line = boxWith("Hej", 1);
    drive.press(key::Up, 0);
    drive.press(key::Down, Shift);
    EXPECT_EQ(line.selStart(), 1);
    EXPECT_EQ(line.selLength(), 0);
}

TEST_F(TextBoxKeys, CtrlLettersSelectAllCopyCutPasteAfterTheirKeyPress)
{
    TextBox& box = boxWith("Soffa", 5);
    f->presses.clear();
    drive.press(key::A, Ctrl);
    EXPECT_EQ(box.selLength(), 5);
    drive.press(key::C, Ctrl);
    EXPECT_EQ(app.screen().clipboard, "Soffa");
    drive.press(key::End, 0);
    // End has dropped the selection and put the caret at 5, so this selects the one word back to 0
    // and the cut empties the box.
    drive.press(key::Left, Ctrl | Shift);
    drive.press(key::X, Ctrl);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(app.screen().clipboard, "Soffa");
    drive.press(key::C, Ctrl);
    EXPECT_EQ(app.screen().clipboard, "Soffa") << "nothing selected, nothing copied";
    drive.press(key::V, Ctrl);
    drive.press(key::V, Ctrl | Shift);
    EXPECT_EQ(box.text(), "SoffaSoffa");
    // Ctrl with a letter gives its place in the alphabet: A 1, C 3, X 24, V 22. The C that copied
    // nothing is there too, while End and Ctrl+Shift+Left add no entry.
    const std::vector<int> controlCharacters = {1, 3, 24, 3, 22, 22};
    EXPECT_EQ(f->presses, controlCharacters) << "KeyPress fires with the control character, Shift or not";
}

TEST_F(TextBoxKeys, CtrlZTakesBackTheUsersEditsOneAtATime)
{
    TextBox& box = boxWith("", 0);
    drive.type(box, "Hej");
    drive.type(box, " du");       // typed on: one step with "Hej"
    // Moving the caret ends the typing step, so the X is undone apart from Hej du.
    drive.press(key::Home, 0);
    drive.type(box, "X");
    drive.press(key::End, 0);
    drive.press(key::Back);
    drive.press(key::Home, Shift);
    drive.paste(box, "Ny");
    EXPECT_EQ(box.text(), "Ny");

    f->userChanges = 0;
    f->presses.clear();
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "XHej d");
    EXPECT_EQ(box.selStart(), 0) << "the text the paste replaced is selected again";
    EXPECT_EQ(box.selLength(), 6);
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "XHej du");
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "Hej du");
    EXPECT_EQ(box.selStart(), 0);
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "");
    EXPECT_FALSE(box.canUndo());
    // Nothing is left to take back: the key still gives its KeyPress but no UserChange, hence five
    // presses and four changes below.
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(f->userChanges, 4) << "each undo is the user's change";
    EXPECT_EQ(f->presses, std::vector<int>(5, 26));

    // A text written by code (a record shown) ends what can be taken back;
    // a locked box keeps its text.
    drive.type(box, "abc");
    box.setText("Från posten");
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "Från posten");
    // Goes in at the start, where the caret is after setText. The undo that follows would remove
    // it if the box were not locked.
    drive.type(box, "!");
    box.setLocked(true);
    drive.press(key::Z, Ctrl);
    EXPECT_EQ(box.text(), "!Från posten");
}

TEST_F(TextBoxKeys, APasteItsChecksRefuseLeavesTheBoxAsItWas)
{
    TextBox& box = boxWith("12", 2);
    std::vector<std::string> checked;
    // Slot 1 is filled before slot 0, yet slot 0 is asked first: the number sets the order, not
    // the time of setting. This check measures the pasted text alone, so 3456 is refused for its
    // own 4 characters.
    box.setPasteCheck(1, [&](const TextBox&, const std::string& p) {
        checked.push_back("length:" + p);
        return p.size() <= 3;
    });
    box.setPasteCheck(0, [&](const TextBox& b, const std::string& p) {
        // Records the box's text as well, which is still 12: the checks run before anything is
        // entered.
        checked.push_back("keys:" + p + "@" + b.text());
        return p.find('x') == std::string::npos;
    });
    struct Case {
        const char* why;
        std::string pasted;
        bool byKey;
        std::string text;
        std::vector<std::string> checked;
    };
    const Case cases[] = {
        {"a paste both checks let in", "3", true, "123", {"keys:3@12", "length:3"}},
        {"refused by the first check: the second is not asked", "3x", true, "12", {"keys:3x@12"}},
        {"refused by the second", "3456", false, "12", {"keys:3456@12", "length:3456"}},
        {"the context menu's paste is checked too", "x", false, "12", {"keys:x@12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The first case leaves 123 behind, so text and caret are set anew.
        box.setText("12");
        drive.select(box, 2, 0);
        checked.clear();
        if (c.byKey) {
            app.screen().clipboard = c.pasted;
            drive.press(key::V, Ctrl);
        } else {
            drive.paste(box, c.pasted);
        }
        EXPECT_EQ(box.text(), c.text);
        EXPECT_EQ(checked, c.checked);
    }
    // A check set again replaces the one in its slot; an empty one goes.
    box.setPasteCheck(0, nullptr);
    box.setPasteCheck(1, [](const TextBox&, const std::string&) { return true; });
    // The old check in slot 0 would have refused an x, so its entering shows that the check is
    // gone.
    drive.paste(box, "x");
    EXPECT_EQ(box.text(), "12x");
}

// A paste is the text as typing would have entered it: no control
// character or byte that is no UTF-8 gets in, and a one-line box stays one
// line, its lines joined with a blank; a multi-line box keeps its lines.
TEST_F(TextBoxKeys, APasteIsTheTextTypingWouldEnter)
{
    using namespace std::string_literals;
    struct Case {
        std::string pasted;
        const char* oneLine;      // what a one-line box holding "[]" shows, the caret between
        const char* multiLine;
        const char* why;
    };
    // In a one-line box a run of breaks between texts becomes one blank and breaks at the ends
    // none, so the third case gives a b. The s after the literal with the NUL keeps its whole
    // length; as a plain literal it would stop at Kal. In the sixth case \xc3 opens a two-byte
    // character that has no second byte, so it is dropped and the blank before it stays.
    const Case cases[] = {
        {"Rad ett AB\r\nAvd. två", "[Rad ett AB Avd. två]", "[Rad ett AB\r\nAvd. två]", "two lines"},
        {"a\nb\rc", "[a b c]", "[a\r\nb\r\nc]", "line feeds and returns alone are line breaks too"},
        {"\r\na\r\n\r\nb\r\n", "[a b]", "[\r\na\r\n\r\nb\r\n]", "empty lines and a last break add no blank"},
        {"Kal\0le"s, "[Kalle]", "[Kalle]", "a NUL byte"},
        {"Kal\x01le\x1b", "[Kalle]", "[Kalle]", "other control characters"},
        {"Kal\xffle \xc3", "[Kalle ]", "[Kalle ]", "bytes that are no UTF-8"},
        {"Ort\tPostnr", "[Ort Postnr]", "[Ort Postnr]", "a tab is a blank"},
        {"\r\n", "[]", "[\r\n]", "nothing left for a one-line box: the box stays as it was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (bool multi : {false, true}) {
            TextBox& box = boxWith("[]", 1);
            box.setMultiLine(multi);
            drive.paste(box, c.pasted);
            EXPECT_EQ(box.text(), multi ? c.multiLine : c.oneLine) << (multi ? "multi-line" : "one line");
        }
    }
    // The checks see the text the box would take.
    TextBox& box = boxWith("", 0);
    // The loop's last round left the box multi-line, where the break would be kept.
    box.setMultiLine(false);
    std::string seen;
    box.setPasteCheck(0, [&](const TextBox&, std::string& p) {
        seen = p;
        return true;
    });
    drive.paste(box, "a\r\nb");
    EXPECT_EQ(seen, "a b");
    // The check writes to a local of this test while the box lives on in the fixture, so it is
    // taken out first.
    box.setPasteCheck(0, nullptr);
}
