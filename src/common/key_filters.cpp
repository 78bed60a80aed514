#include "common/key_filters.h"

#include "platform/forms/types.h"
#include "platform/system/text.h"

namespace zk::common {

namespace {
bool isDigit(int c) { return c >= '0' && c <= '9'; }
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
    return keyAscii > 0 && keyAscii < ' ' && keyAscii != kBackspaceKey && keyAscii != kEnterKey;
}

void CtrlShortcuts::keyDown(int keyCode, int shift)
{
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
    const int typed = keyAscii;
    if (rule.dropBarAndQuote && isBarOrQuote(typed))
        keyAscii = 0;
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

void applyKeys(forms::TextBox& box, KeyRule rule)
{
    if (rule.shortcuts) {
        CtrlShortcuts* shortcuts = rule.shortcuts;
        box.KeyDown.set([shortcuts](int& keyCode, int shift) { shortcuts->keyDown(keyCode, shift); });
    }
    checkPastes(box, rule);
    box.KeyPress.set([rule = std::move(rule)](int& keyAscii) { filterKey(rule, keyAscii); });
}

bool pasteAccepted(const KeyRule& rule, const std::string& pasted)
{
    for (char32_t ch : text::toU32(pasted)) {
        // As typed: a swallowed "|" or "'" goes without a word where the
        // field takes it otherwise; a character the field refuses is told.
        const int c = static_cast<int>(ch);
        const bool told = !accepted(rule.accepts, c);
        if (told || (rule.dropBarAndQuote && isBarOrQuote(c))) {
            if (told && rule.refused)
                rule.refused();
            return false;
        }
    }
    return true;
}

void checkPastes(forms::TextBox& box, const KeyRule& rule)
{
    box.setPasteCheck(kPasteCharacters, [rule](const forms::TextBox&, const std::string& pasted) {
        return pasteAccepted(rule, pasted);
    });
}

void entryChain(std::initializer_list<forms::TextBox*> boxes, forms::Control* after)
{
    const auto* it = boxes.begin();
    for (; it != boxes.end(); ++it) {
        const auto* next = it + 1;
        applyKeys(**it, {.next = next == boxes.end() ? after : static_cast<forms::Control*>(*next)});
    }
}

void moveFocus(forms::Control* next)
{
    if (next && next->canTakeFocusNow())
        next->setFocus(forms::FocusBy::Key);
}

} // namespace zk::common
