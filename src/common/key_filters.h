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
// A paste (Ctrl+V, the context menu) is checked as typed text
// (checkPastes; applyKeys sets it): the "|" and "'" a field swallows are
// dropped from it and the rest goes in, told once, with the notice
// kDroppedCaption / kDroppedText (with `refused` where the rule has it), so
// that a name copied from a letter can be entered; a character the field
// refuses with a word refuses the paste whole, and `refused` runs once (a
// number is never made another by losing a character). The platform has
// already made the paste one line for a one-line box (TextBox::pastable).
// Text read from a record or written by code is never filtered. applyKeys owns the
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

// A pasted text as typed under the rule: false, after rule.refused has run
// once, when the rule refuses one of its characters with a word; otherwise
// true, with the characters the rule swallows without a word ("|" and "'")
// taken out of `pasted` and `dropped` telling whether there were any.
// Line breaks (a multi-line box's Enter) pass.
bool pasteAsTyped(const KeyRule& rule, std::string& pasted, bool& dropped);
// The box's paste checks: pasteAsTyped with the rule (its Enter, `next`
// and shortcuts play no part), and, after the length check, the notice
// that characters were dropped; a paste of nothing but such characters
// enters nothing and is told at once.
inline constexpr int kPasteCharacters = 0;   // the slots of TextBox::setPasteCheck
inline constexpr int kPasteDroppedTold = 2;  // after common::kPasteLength
inline constexpr const char* kDroppedCaption = "Tecken har tagits bort";
inline constexpr const char* kDroppedText = "Tecknen ' och | kan inte användas här och har tagits bort.";
void checkPastes(forms::TextBox& box, const KeyRule& rule);

// An Enter chain of data-entry fields: each box swallows "|" and "'", and
// Enter moves to the next box, from the last one to `after` (null: stays).
void entryChain(std::initializer_list<forms::TextBox*> boxes, forms::Control* after);

// Moves the focus to `next` when it can take it now, as the user's Enter
// moves it (a box that selects on key entry has its text selected);
// otherwise nothing happens and nothing is reported.
void moveFocus(forms::Control* next);

} // namespace zk::common
