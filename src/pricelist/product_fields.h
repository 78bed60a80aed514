// The number fields of a product (purchase price, price, stock) as the
// price list and the stock receipt edit them: digits, backspace, Enter, ","
// "-" and "." pass; any other key is reported with the number-only notice
// and entered all the same; the key after Ctrl+A, C, V, X, Y or Z passes
// unchecked. Leaving the field empty fills in its default ("0", or "1" for
// the stock), and the price list also reports a text that is no number.
#pragma once

#include "common/key_filters.h"
#include "platform/forms/application.h"

namespace zk::pricelist {

struct ProductNumberField {
    forms::TextBox* box;
    forms::Control* next;        // Enter moves here and is swallowed; null: Enter passes
    const char* name;            // "Inpris", "Pris", "Antal"
    const char* emptyBecomes;    // "0" or "1"
    const char* code;            // the feltkode of the leave notice ("13-3")
};

enum class NumberLeaveCheck { Report, None };

// Wires the box's KeyDown, KeyPress and LostFocus. keyCaption is the
// caption of the refused-key notice ("Endast tal kan användas här." in the
// price list, without the full stop in the stock receipt).
void wireNumberField(forms::Application& app, common::CtrlShortcuts& ctrlKeys, const ProductNumberField& field,
                     const char* keyCaption, NumberLeaveCheck leave);

// "Fältet Pris kan endast innehålla tal och decimal tecken."
std::string numberKeyText(const char* name);

} // namespace zk::pricelist
