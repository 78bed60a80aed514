/*
 * Works out page sizes for either orientation and picks drawings out of a recorded page. The three
 * list methods of Page share one filter by variant type, while columnOf turns a run's x back into
 * a Tab column through FontMetrics.
 */
#include "platform/printing/display_list.h"

#include "platform/printing/font_metrics.h"

namespace zk::printing {

namespace page_geometry {

double paperWidth(Orientation o)
{
    return o == Orientation::Landscape ? kPaperHeight : kPaperWidth;
}

double paperHeight(Orientation o)
{
    return o == Orientation::Landscape ? kPaperWidth : kPaperHeight;
}

double printableWidth(Orientation o)
{
    // The border comes off both sides: portrait leaves 11906 - 480 = 11426 twips.
    return paperWidth(o) - 2 * kBorder;
}

double printableHeight(Orientation o)
{
    return paperHeight(o) - 2 * kBorder;
}

} // namespace page_geometry

namespace {

// The pointers lead into the given vector, so adding drawings to it later can leave them dangling.
template <typename T>
std::vector<const T*> drawingsOf(const std::vector<Drawing>& drawings)
{
    std::vector<const T*> found;
    for (const auto& d : drawings)
        if (const T* t = std::get_if<T>(&d))
            found.push_back(t);
    return found;
}

} // namespace

std::vector<const TextRun*> Page::texts() const
{
    return drawingsOf<TextRun>(drawings);
}

std::vector<const LineDrawing*> Page::lines() const
{
    return drawingsOf<LineDrawing>(drawings);
}

std::vector<const PictureDrawing*> Page::pictures() const
{
    return drawingsOf<PictureDrawing>(drawings);
}

const TextRun* Page::findText(std::string_view text) const
{
    for (const auto& d : drawings)
        if (const auto* run = std::get_if<TextRun>(&d); run && run->text == text)
            return run;
    return nullptr;
}

double columnOf(const TextRun& run)
{
    // With an average width of 100 twips, x = 250 is column 3.5.
    return 1 + run.x / FontMetrics(run.font).averageCharWidth();
}

} // namespace zk::printing
