// The raw font metric table that tools/gen_font_metrics.py writes into
// font_metrics_data.cpp. Only font_metrics.cpp reads it.
#pragma once

namespace zk::printing::metrics_data {

struct CodeAdvance {
    unsigned int codePoint;
    unsigned short advance;
};

// One face of a family, in font units (unitsPerEm to the em).
struct FaceData {
    int unitsPerEm;
    int ascent;              // above the baseline
    int descent;             // below the baseline, positive
    int lineGap;
    int averageWidth;        // weighted mean of the lower-case letters and the blank
    int missingAdvance;      // advance of a character the table lacks
    const unsigned short* dense;     // advances of U+0020 upwards
    int denseCount;
    const CodeAdvance* sparse;       // further characters, sorted by code point
    int sparseCount;
};

inline constexpr unsigned int kDenseFirst = 0x20;

extern const FaceData kSansRegular, kSansBold, kSansItalic, kSansBoldItalic;
extern const FaceData kSerifRegular, kSerifBold, kSerifItalic, kSerifBoldItalic;

} // namespace zk::printing::metrics_data
