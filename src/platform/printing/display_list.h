// What the printer records: each ended document as pages of drawings in the
// order they were made. The renderers draw these lists, and tests read them
// to see what was printed, where and in which font.
//
// Coordinates are twips from the top-left corner of the page's printable
// area (see page_geometry below); y grows downwards. A text run's y is the
// top of its line; its baseline lies FontMetrics::ascent() lower.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/types.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zk::printing {

enum class Orientation { Portrait = 1, Landscape = 2 };

// A4 with the unprintable border of a typical laser printer: 240 twips
// (1/6 inch, 4.2 mm) on every side. Landscape swaps width and height.
namespace page_geometry {
inline constexpr double kPaperWidth = 11906;     // A4 portrait, twips
inline constexpr double kPaperHeight = 16838;
inline constexpr double kBorder = 240;
double paperWidth(Orientation o);
double paperHeight(Orientation o);
double printableWidth(Orientation o);
double printableHeight(Orientation o);
} // namespace page_geometry

struct TextRun {
    double x = 0, y = 0;
    std::string text;
    forms::Font font;
    forms::Color color = forms::kBlack;
    double width = 0;            // measured with FontMetrics
};

// A straight line, or with box set the outline of the rectangle that has the
// two points as opposite corners (never filled).
struct LineDrawing {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    forms::Color color = forms::kBlack;
    int drawWidth = 1;           // device pixels at 600 dpi
    bool box = false;
    double penWidth() const { return drawWidth * kTwipsPerPixel; }
    static constexpr double kTwipsPerPixel = 1440.0 / 600.0;
};

struct PictureDrawing {
    double x = 0, y = 0, width = 0, height = 0;
    forms::Picture picture;
};

using Drawing = std::variant<TextRun, LineDrawing, PictureDrawing>;

struct Page {
    Orientation orientation = Orientation::Portrait;
    std::vector<Drawing> drawings;

    // The drawings of one kind, in drawing order; they point into the page.
    std::vector<const TextRun*> texts() const;
    std::vector<const LineDrawing*> lines() const;
    std::vector<const PictureDrawing*> pictures() const;
    // The first run whose text is exactly text, or null.
    const TextRun* findText(std::string_view text) const;
};

// One ended print document: one copy of one printout.
struct Document {
    std::string printer;         // a system printer's name, or "PDF"
    std::string pdfFile;         // the file name chosen for "PDF" ("" = a new name)
    int sequence = 1;            // 1 for the first document after the printer
                                 // was chosen, then 2, 3 ...
    std::vector<Page> pages;
};

// The Tab column at which a run starts: 1 + x / the run font's average
// character width (fractional when the run does not start on a column).
double columnOf(const TextRun& run);

} // namespace zk::printing
