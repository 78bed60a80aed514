// Font metrics of the printer: line height, average character width (the
// width of a Tab column) and the width of a text, in twips.
//
// They come from one fixed table per face (font_metrics_data.cpp, written by
// tools/gen_font_metrics.py from Liberation Sans and Liberation Serif, which
// have the advance widths and vertical metrics of Arial and Times New Roman).
// Layout never asks the installed fonts, so the program and the tests place
// every item at the same twip.
//
// Values are exact: a font unit is size * 20 / 2048 twips, a binary fraction,
// so sums of widths compare exactly. There is no rounding to device pixels
// and no kerning.
//   line height         = (ascent + descent) of the face at the size
//   average char width  = weighted mean of the lower-case letters and the blank
//                         (the older definition of a font's average width; the
//                         free fonts' own average-width field is not used)
// A character the table lacks measures as the face's missing-glyph box;
// control characters measure nothing.
#pragma once

#include "platform/forms/types.h"

#include <string>
#include <string_view>

namespace zk::printing {

namespace metrics_data { struct FaceData; }

enum class FontFamily { Sans, Serif };

// "times new roman" in any case is the serif family; every other name,
// "Arial" first of all, prints in the sans family.
FontFamily familyOf(std::string_view fontName);
// The free font that draws the family: "Liberation Sans", "Liberation Serif".
const char* renderFamily(FontFamily family);

class FontMetrics {
public:
    explicit FontMetrics(const forms::Font& font);

    double lineHeight() const;
    double ascent() const;               // top of the line to the baseline
    double averageCharWidth() const;
    double width(std::string_view utf8) const;

private:
    const metrics_data::FaceData* face_;
    double twipsPerUnit_;
};

} // namespace zk::printing
