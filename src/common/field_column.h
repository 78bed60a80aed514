// A column of captioned fields, as the registers, pickers and the price
// list lay them out: each text box with its caption in a label to its
// left, the label set a little lower so that the two texts stand on one
// line. Rows follow each other a fixed step apart; a row may ask for extra
// room above it.
//
//     const common::CaptionedField rows[] = {
//         {&Label9, "Sök Produkt:", &Text4, nullptr, 2775},
//         {&Label1, "Produkt / Tjänst:", &Text1, "Produkt", 3615, 90},
//     };
//     int below = common::placeFieldColumn(
//         {.labelLeft = 120, .labelWidth = 1815, .labelDrop = 30, .boxLeft = 2040, .boxHeight = 285,
//          .step = 330, .data = &Data1, .locked = true},
//         rows, 120);
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/control.h"

#include <span>

namespace zk::common {

struct CaptionedField {
    forms::Label* label;
    const char* caption;
    forms::TextBox* box;
    const char* field;     // bound to this field of the column's data control; null: not bound here
    int width;             // of the box
    int gapBefore = 0;     // extra room above the row, in twips
};

// Places and sizes in twips.
struct FieldColumn {
    int labelLeft;
    int labelWidth;
    int labelDrop;               // the label's top below the box's
    int boxLeft;
    int boxHeight;
    int step;                    // from one row's top to the next
    int labelHeight = 255;
    int alignment = 1;           // the captions': right-aligned against their boxes
    double boxFontSize = 0;      // Arial of that size; 0 keeps the window's font
    data::DataControl* data = nullptr;
    bool locked = false;         // bound boxes only show their field
};

// Places the rows top down, the first at `top`; returns the top a next row
// would have.
int placeFieldColumn(const FieldColumn& column, std::span<const CaptionedField> rows, int top);

} // namespace zk::common
