// Key filters of the text fields, applied on KeyPress (the typed character
// as an in/out value; 0 drops it). One KeyRule describes a field:
//
//   - dropBarAndQuote: "|" and "'" are swallowed (data-entry fields; they
//     would end up in stored texts and criteria).
//   - accepts: which characters pass without a notice. Number fields take
//     digits, backspace, Enter, ",", "-" and "."; digit fields (payment
//     days) digits, backspace and Enter; amount cells of the calculation
//     module digits, backspace, Enter and ","; date fields digits,
//     backspace, Enter, blank, ",", "-", "." and "/". Any other character, a
//     swallowed "|" or "'" included, runs `refused` (which opens the
//     window's notice) and is still entered unless it was swallowed, or
//     unless `swallowRefused` is set (the calculation module's cells: the
//     notice tells, and nothing is entered in the key's place).
//   - shortcuts: the window's Ctrl flags. The key press that follows
//     Ctrl+A, C, V, X, Y or Z clears one flag and passes unchecked, so the
//     clipboard and undo shortcuts work in number fields.
//   - Enter: swallowed and moves the focus to `next` (when `next` cannot
//     take the focus, or is null, the focus stays), or swallowed and runs
//     `onEnter` (search fields). With enter = Enter::Pass nothing happens to it.
//
// Steps, in this order: swallow "|" "'"; a set Ctrl flag ends the key; test
// the character; Enter.
//
//     common::applyKeys(Text14, {.next = &Text13});                     // data entry
//     common::applyKeys(Text4, {.accepts = common::Accepts::Number,
//                               .shortcuts = &ctrlKeys, .next = &Text5,
//                               .refused = [&] { messages::reportNumberKey(
//                                   app, messages::kNumberKeyCaption,
//                                   "Fältet Pris kan endast innehålla tal och decimal tecken."); }});
//     common::applyKeys(Text9, {.dropBarAndQuote = false, .enter = common::Enter::Run,
//                               .onEnter = [&] { search(); }});
//
// The editing keys of a text box (Ctrl+A, C, V, X, Y, Z and the other
// Ctrl+letters, Esc) reach KeyPress with their control character; they are
// no typed character: the Ctrl flags see them, the test of the character
// does not, so no field refuses them or tells anything.
//
// A paste (Ctrl+V, the context menu) is checked as typed text: when the
// rule refuses or swallows any of its characters, the paste is refused
// whole and `refused` runs once (checkPastes; applyKeys sets it). Text read
// from a record or written by code is never filtered. applyKeys owns the
// box's KeyPress event; a window that needs more wires KeyPress itself,
// calls filterKey(), and gives the box its paste check with checkPastes().
#pragma once

#include "platform/forms/control.h"

#include <functional>
#include <string>

namespace zk::common {

inline constexpr int kEnterKey = 13;
inline constexpr int kBackspaceKey = 8;

enum class Accepts { Any, Number, Digits, DigitsAndComma, Date };
enum class Enter { MoveFocus, Run, Pass };

bool isBarOrQuote(int keyAscii);
bool isNumberKey(int keyAscii);   // digit, backspace, Enter, "," "-" "."
bool isDigitKey(int keyAscii);    // digit, backspace, Enter
bool isDateKey(int keyAscii);     // digit, backspace, Enter, blank, "," "-" "." "/"
bool isAmountCellKey(int keyAscii); // digit, backspace, Enter, ","
bool accepted(Accepts accepts, int keyAscii);
// A key of the box's own editing with a control character: anything below
// a blank but Backspace and Enter.
bool isEditingKey(int keyAscii);

// The Ctrl+letter flags of one window. Wire keyDown to the KeyDown event of
// the window's number fields (shiftWithCtrlOnly: Ctrl alone, no Shift or
// Alt).
class CtrlShortcuts {
public:
    void keyDown(int keyCode, int shift);
    // When a flag is set, clears the first in the order A, Y, Z, X, C, V and
    // returns true: this key press is the shortcut's own character.
    bool consume();
    bool anySet() const;

private:
    bool a_ = false, y_ = false, z_ = false, x_ = false, c_ = false, v_ = false;
};

struct KeyRule {
    bool dropBarAndQuote = true;
    Accepts accepts = Accepts::Any;
    CtrlShortcuts* shortcuts = nullptr;
    Enter enter = Enter::MoveFocus;
    forms::Control* next = nullptr;
    std::function<void()> refused = nullptr;
    std::function<void()> onEnter = nullptr;
    bool swallowRefused = false;       // a refused key is not entered
};

// Applies the rule to one typed character.
void filterKey(const KeyRule& rule, int& keyAscii);
// Sets the box's KeyPress to filterKey with the rule; with rule.shortcuts
// also its KeyDown to shortcuts->keyDown; and its paste check.
void applyKeys(forms::TextBox& box, KeyRule rule);

// Whether the rule lets every character of a pasted text in as typed;
// when not, rule.refused has run, once.
bool pasteAccepted(const KeyRule& rule, const std::string& pasted);
// The box's paste check: pasteAccepted with the rule (its Enter, `next`
// and shortcuts play no part).
inline constexpr int kPasteCharacters = 0;   // the slot of TextBox::setPasteCheck
void checkPastes(forms::TextBox& box, const KeyRule& rule);

// An Enter chain of data-entry fields: each box swallows "|" and "'", and
// Enter moves to the next box, from the last one to `after` (null: stays).
void entryChain(std::initializer_list<forms::TextBox*> boxes, forms::Control* after);

// Moves the focus to `next` when it can take it now, as the user's Enter
// moves it (a box that selects on key entry has its text selected);
// otherwise nothing happens and nothing is reported.
void moveFocus(forms::Control* next);

} // namespace zk::common
