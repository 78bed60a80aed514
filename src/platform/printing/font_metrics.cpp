/*
 * Measures text from fixed tables. A FontMetrics picks its face once from the font's name, bold
 * and italic, and keeps the factor from font units to twips; its methods then only scale table
 * values. For a width, each character's advance is looked up first in the dense table and then in
 * the sparse one.
 */
#include "platform/printing/font_metrics.h"

#include "platform/printing/font_metrics_data.h"
#include "platform/system/text.h"

#include <algorithm>

namespace zk::printing {

namespace {

const metrics_data::FaceData& faceOf(const forms::Font& font)
{
    using namespace metrics_data;
    if (familyOf(font.name) == FontFamily::Serif) {
        if (font.bold)
            return font.italic ? kSerifBoldItalic : kSerifBold;
        return font.italic ? kSerifItalic : kSerifRegular;
    }
    if (font.bold)
        return font.italic ? kSansBoldItalic : kSansBold;
    return font.italic ? kSansItalic : kSansRegular;
}

int advanceOf(const metrics_data::FaceData& face, char32_t c)
{
    if (c < metrics_data::kDenseFirst)
        return 0;
    unsigned int index = c - metrics_data::kDenseFirst;
    if (index < static_cast<unsigned int>(face.denseCount))
        return face.dense[index];
    const auto* end = face.sparse + face.sparseCount;
    // The binary search relies on the sparse table being sorted by code point. It stops at the
    // first entry not below c, which may be a different character, so equality is checked
    // afterwards.
    const auto* it = std::lower_bound(face.sparse, end, static_cast<unsigned int>(c),
                                      [](const metrics_data::CodeAdvance& a, unsigned int cp) {
                                          return a.codePoint < cp;
                                      });
    if (it != end && it->codePoint == c)
        return it->advance;
    return face.missingAdvance;
}

} // namespace

// Every text run asks for its face, so the name is compared in place: no
// letter outside ASCII lowers to one of "times new roman".
FontFamily familyOf(std::string_view fontName)
{
    constexpr std::string_view serif = "times new roman";
    // The four-iterator form also compares lengths, so a longer name that merely begins with the
    // serif one does not match. Only the given name is lowered; the constant must stay in lower
    // case.
    const bool isSerif = std::equal(fontName.begin(), fontName.end(), serif.begin(), serif.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
    return isSerif ? FontFamily::Serif : FontFamily::Sans;
}

const char* renderFamily(FontFamily family)
{
    return family == FontFamily::Serif ? "Liberation Serif" : "Liberation Sans";
}

// face_ is declared before twipsPerUnit_ and so is set first, as the factor needs its unitsPerEm.
// At 10 points and 2048 units a unit is 200 / 2048 = 0.09765625 twips.
FontMetrics::FontMetrics(const forms::Font& font)
    : face_(&faceOf(font)), twipsPerUnit_(font.size * 20.0 / face_->unitsPerEm)
{
}

double FontMetrics::lineHeight() const
{
    // The face's lineGap is left out of the height.
    return (face_->ascent + face_->descent) * twipsPerUnit_;
}

double FontMetrics::ascent() const
{
    return face_->ascent * twipsPerUnit_;
}

double FontMetrics::averageCharWidth() const
{
    return face_->averageWidth * twipsPerUnit_;
}

double FontMetrics::width(std::string_view utf8) const
{
    // Advances are summed as whole units and scaled once at the end; an empty text gives 0.
    long units = 0;
    // Texts of ASCII characters alone, most of what is printed, are measured
    // byte by byte.
    if (std::all_of(utf8.begin(), utf8.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        for (char ch : utf8)
            units += advanceOf(*face_, static_cast<unsigned char>(ch));
    } else {
        for (char32_t c : text::toU32(utf8))
            units += advanceOf(*face_, c);
    }
    return units * twipsPerUnit_;
}

} // namespace zk::printing
