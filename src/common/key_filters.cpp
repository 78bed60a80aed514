/*
 * Decides which typed and pasted characters a text box takes, and what Enter does in it. applyKeys
 * puts one shared copy of a rule behind the box's key and paste handlers: typed characters go
 * through filterKey one at a time, pasted text through pasteAsTyped as a whole. Both ask
 * accepted() about the character, so typing and pasting follow the same character sets.
 * CtrlShortcuts carries state from KeyDown to the KeyPress after it, so both events must reach the
 * same object.
 */
#include "common/key_filters.h"

#include "messages/message_windows.h"
#include "platform/forms/application.h"
#include "platform/forms/types.h"
#include "platform/system/text.h"

#include <memory>

namespace zk::common {

namespace {
// Compared as a range because pasted characters arrive as whole code points, which may lie outside
// what std::isdigit can be given.
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Characters a paste lost are told with the field's own message where it
// has one, otherwise with the common notice.
void tellDropped(const KeyRule& rule, forms::Application& app)
{
    if (rule.refused)
        rule.refused();
    else
        messages::showMsgF55(app, kDroppedCaption, kDroppedText);
}
} // namespace

bool isBarOrQuote(int keyAscii) { return keyAscii == '|' || keyAscii == '\''; }

bool isDigitKey(int keyAscii) { return isDigit(keyAscii) || keyAscii == kBackspaceKey || keyAscii == kEnterKey; }

bool isNumberKey(int keyAscii)
{
    return isDigitKey(keyAscii) || keyAscii == ',' || keyAscii == '-' || keyAscii == '.';
}

bool isDateKey(int keyAscii) { return isNumberKey(keyAscii) || keyAscii == ' ' || keyAscii == '/'; }

bool isAmountCellKey(int keyAscii) { return isDigitKey(keyAscii) || keyAscii == ','; }

bool accepted(Accepts accepts, int keyAscii)
{
    switch (accepts) {
    case Accepts::Any: return true;
    case Accepts::Number: return isNumberKey(keyAscii);
    case Accepts::Digits: return isDigitKey(keyAscii);
    case Accepts::DigitsAndComma: return isAmountCellKey(keyAscii);
    case Accepts::Date: return isDateKey(keyAscii);
    }
    return true;
}

bool isEditingKey(int keyAscii)
{
    // Ctrl+C, for example, arrives as 3 and counts as editing, while 8 and 13 are left to the
    // rule. A dropped key, 0, does not count.
    return keyAscii > 0 && keyAscii < ' ' && keyAscii != kBackspaceKey && keyAscii != kEnterKey;
}

void CtrlShortcuts::keyDown(int keyCode, int shift)
{
    // An exact comparison: Ctrl together with Shift or Alt sets no flag.
    if (shift != forms::key::CtrlMask)
        return;
    switch (keyCode) {
    case forms::key::A: a_ = true; break;
    case forms::key::C: c_ = true; break;
    case forms::key::V: v_ = true; break;
    case forms::key::X: x_ = true; break;
    case forms::key::Y: y_ = true; break;
    case forms::key::Z: z_ = true; break;
    default: break;
    }
}

bool CtrlShortcuts::consume()
{
    for (bool* flag : {&a_, &y_, &z_, &x_, &c_, &v_}) {
        if (*flag) {
            *flag = false;
            return true;
        }
    }
    return false;
}

bool CtrlShortcuts::anySet() const { return a_ || y_ || z_ || x_ || c_ || v_; }

void filterKey(const KeyRule& rule, int& keyAscii)
{
    // The tests below need the character as typed, since keyAscii may already be 0. A quote in a
    // number field is thus swallowed and still reported through refused.
    const int typed = keyAscii;
    if (rule.dropBarAndQuote && isBarOrQuote(typed))
        keyAscii = 0;
    // Comes before the editing-key test so that the flag is used up by its own character. Ctrl+V
    // sets a flag and then sends 22; were that key let through first, the flag would stay set and
    // pass the next ordinary character unchecked.
    if (rule.shortcuts && rule.shortcuts->consume())
        return;
    if (isEditingKey(typed))
        return;
    if (!accepted(rule.accepts, typed)) {
        if (rule.refused)
            rule.refused();
        if (rule.swallowRefused)
            keyAscii = 0;
        return;
    }
    if (typed != kEnterKey)
        return;
    switch (rule.enter) {
    case Enter::MoveFocus:
        keyAscii = 0;
        moveFocus(rule.next);
        break;
    case Enter::Run:
        keyAscii = 0;
        if (rule.onEnter)
            rule.onEnter();
        break;
    case Enter::Pass:
        break;
    }
}

namespace {

// A box's rule with what its paste checks remember between them: one for
// the box's key and paste handlers, which hold it by a pointer (a window
// of a hundred boxes makes and drops no copies of the rule's functions).
struct BoxRule {
    KeyRule rule;
    bool dropped = false;       // a paste under way lost characters
};

void setPasteChecks(forms::TextBox& box, const std::shared_ptr<BoxRule>& shared)
{
    // What was dropped is told once the other checks (the length) let the
    // rest in, or at once when nothing is left of the paste.
    box.setPasteCheck(kPasteCharacters, [shared](const forms::TextBox& b, std::string& pasted) {
        if (!pasteAsTyped(shared->rule, pasted, shared->dropped))
            return false;
        if (shared->dropped && pasted.empty()) {
            // Cleared before the notice, so that the same loss is not told again by the other
            // slot.
            shared->dropped = false;
            tellDropped(shared->rule, b.app());
            return false;
        }
        return true;
    });
    box.setPasteCheck(kPasteDroppedTold, [shared](const forms::TextBox& b, std::string&) {
        if (shared->dropped) {
            shared->dropped = false;
            tellDropped(shared->rule, b.app());
        }
        return true;
    });
}

} // namespace

void applyKeys(forms::TextBox& box, KeyRule rule)
{
    if (rule.shortcuts) {
        CtrlShortcuts* shortcuts = rule.shortcuts;
        // The handler keeps only the pointer, so the window's flags must outlive the box's events.
        box.KeyDown.set([shortcuts](int& keyCode, int shift) { shortcuts->keyDown(keyCode, shift); });
    }
    auto shared = std::make_shared<BoxRule>(BoxRule{std::move(rule)});
    // Must precede the next line, which moves the shared pointer away.
    setPasteChecks(box, shared);
    box.KeyPress.set([shared = std::move(shared)](int& keyAscii) { filterKey(shared->rule, keyAscii); });
}

bool pasteAsTyped(const KeyRule& rule, std::string& pasted, bool& dropped)
{
    dropped = false;
    std::u32string kept;
    for (char32_t ch : text::toU32(pasted)) {
        // The line breaks of a multi-line box are its Enter key.
        const int c = static_cast<int>(ch);
        if (c == '\r' || c == '\n') {
            kept += ch;
            continue;
        }
        // Tested before the swallowing below, so in a number field "12'5" is refused whole and
        // stays unaltered. Where any character is accepted, "a'b|c" becomes "abc" with dropped
        // set.
        if (!accepted(rule.accepts, c)) {
            if (rule.refused)
                rule.refused();
            return false;
        }
        if (rule.dropBarAndQuote && isBarOrQuote(c)) {
            dropped = true;
            continue;
        }
        kept += ch;
    }
    // Without a loss the caller's text is left untouched rather than converted back.
    if (dropped)
        pasted = text::fromU32(kept);
    return true;
}

void checkPastes(forms::TextBox& box, const KeyRule& rule)
{
    setPasteChecks(box, std::make_shared<BoxRule>(BoxRule{rule}));
}

void entryChain(std::initializer_list<forms::TextBox*> boxes, forms::Control* after)
{
    const auto* it = boxes.begin();
    // An empty list wires nothing. With two boxes, the first leads to the second and the second to
    // the control given as after.
    for (; it != boxes.end(); ++it) {
        const auto* next = it + 1;
        applyKeys(**it, {.next = next == boxes.end() ? after : static_cast<forms::Control*>(*next)});
    }
}

void moveFocus(forms::Control* next)
{
    // Covers null as well as a control that cannot take the focus at this moment; the Enter key
    // has already been swallowed by filterKey in both cases.
    if (next && next->canTakeFocusNow())
        next->setFocus(forms::FocusBy::Key);
}

} // namespace zk::common
