// Character-counting text helpers over UTF-8.
//
// A byte that does not start a valid UTF-8 sequence counts as one character
// of its own and is carried through unchanged, so cutting and measuring never
// lose or alter bytes of a text that came from an older file.
#include "platform/system/text.h"

#include <array>
#include <cstdint>

namespace zk::text {

namespace {

constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes the character at s[i]; sets len to its byte count (1 for a stray
// byte, whose value is then Invalid).
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& len)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        len = 1;
        return b0;
    }
    std::size_t n = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) { n = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { n = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { n = 4; cp = b0 & 0x07; min = 0x10000; }
    else { len = 1; return Invalid; }
    if (i + n > s.size()) { len = 1; return Invalid; }
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { len = 1; return Invalid; }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { len = 1; return Invalid; }
    len = n;
    return cp;
}

// Byte offset of character number `index` (clamped to the end).
std::size_t byteOffset(std::string_view s, int index)
{
    std::size_t i = 0;
    for (int k = 0; k < index && i < s.size(); ++k) {
        std::size_t len = 0;
        decodeAt(s, i, len);
        i += len;
    }
    return i;
}

// Case pairs outside ASCII: Latin-1 (à..þ without ÷) and Latin Extended-A,
// which covers the Nordic letters and the accented letters of names.
char32_t toUpperChar(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Pairs run upper/lower on even/odd code points, except the block
        // 0x139..0x148 and 0x179..0x17E, which start on odd ones.
        const bool oddStart = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        const bool isLower = oddStart ? (c % 2 == 0) : (c % 2 == 1);
        return isLower ? c - 1 : c;
    }
    return c;
}

char32_t toLowerChar(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        const bool oddStart = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        const bool isUpper = oddStart ? (c % 2 == 1) : (c % 2 == 0);
        return isUpper ? c + 1 : c;
    }
    return c;
}

template <typename Map>
std::string mapChars(std::string_view s, Map map)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 0;
        const char32_t c = decodeAt(s, i, len);
        if (c == Invalid || c < 0x80) {
            out += (c < 0x80) ? static_cast<char>(map(c)) : s[i];
        } else {
            out += fromCodePoint(map(c));
        }
        i += len;
    }
    return out;
}

// Sort keys of the Swedish comparison. A key is the code point shifted left
// by 8, so the three Swedish letters can sit between "z" and "{":
// a..z < å < ä < ö < "{". Case is folded, æ counts as ä, ø as ö, and other
// accented Latin letters count as their base letter.
constexpr std::uint32_t key(char32_t c) { return static_cast<std::uint32_t>(c) << 8; }
constexpr std::uint32_t KeyAring = key('z') + 1;
constexpr std::uint32_t KeyAuml = key('z') + 2;
constexpr std::uint32_t KeyOuml = key('z') + 3;

// Base letters of U+00C0..U+017F ('\0' where the character is no letter
// with a base, such as × ÷ ß).
constexpr char kLatinBase[] =
    // C0-DF: ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
    "aaaaaaaceeeeiiiidnooooo\0ouuuuyt\0"
    // E0-FF: àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ
    "aaaaaaaceeeeiiiidnooooo\0ouuuuyty"
    // 100-17F: Latin Extended-A
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllll"
    "lllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(sizeof(kLatinBase) - 1 == 0x180 - 0xC0);

std::uint32_t sortKey(char32_t c)
{
    if (c < 0x80) {
        if (c >= 'A' && c <= 'Z') c += 32;
        return key(c);
    }
    if (c == Invalid) return 0xFFFFFF00u;   // stray bytes after everything
    switch (c) {
    case 0xE5: case 0xC5: return KeyAring;                    // å Å
    case 0xE4: case 0xC4: case 0xE6: case 0xC6: return KeyAuml; // ä Ä æ Æ
    case 0xF6: case 0xD6: case 0xF8: case 0xD8: return KeyOuml; // ö Ö ø Ø
    default: break;
    }
    if (c >= 0xC0 && c < 0x180) {
        const char base = kLatinBase[c - 0xC0];
        if (base != '\0') return key(static_cast<char32_t>(base));
    }
    return key(toLowerChar(c));
}

} // namespace

std::u32string toU32(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 0;
        const char32_t c = decodeAt(utf8, i, len);
        out += (c == Invalid) ? char32_t(0xFFFD) : c;
        i += len;
    }
    return out;
}

std::string validUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 0;
        if (decodeAt(utf8, i, len) != Invalid)
            out.append(utf8.substr(i, len));
        i += len;
    }
    return out;
}

std::string fromCodePoint(char32_t c)
{
    std::string out;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string fromU32(std::u32string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) out += fromCodePoint(c);
    return out;
}

int length(std::string_view utf8)
{
    int n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) {
        std::size_t len = 0;
        decodeAt(utf8, i, len);
        i += len;
    }
    return n;
}

std::string mid(std::string_view utf8, int start, int count)
{
    if (start < 0) start = 0;
    const std::size_t from = byteOffset(utf8, start);
    if (count < 0) return std::string(utf8.substr(from));
    const std::size_t to = from + byteOffset(utf8.substr(from), count);
    return std::string(utf8.substr(from, to - from));
}

std::string left(std::string_view utf8, int count)
{
    if (count <= 0) return {};
    return std::string(utf8.substr(0, byteOffset(utf8, count)));
}

std::string right(std::string_view utf8, int count)
{
    if (count <= 0) return {};
    const int n = length(utf8);
    return count >= n ? std::string(utf8) : mid(utf8, n - count);
}

std::string upper(std::string_view utf8) { return mapChars(utf8, toUpperChar); }
std::string lower(std::string_view utf8) { return mapChars(utf8, toLowerChar); }

std::string trim(std::string_view utf8)
{
    const auto first = utf8.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = utf8.find_last_not_of(' ');
    return std::string(utf8.substr(first, last - first + 1));
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to)
{
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (;;) {
        const auto hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view sep)
{
    std::vector<std::string> parts;
    if (sep.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t pos = 0;
    for (;;) {
        const auto hit = s.find(sep, pos);
        if (hit == std::string_view::npos) break;
        parts.emplace_back(s.substr(pos, hit - pos));
        pos = hit + sep.size();
    }
    parts.emplace_back(s.substr(pos));
    return parts;
}

int compareSwedish(std::string_view a, std::string_view b)
{
    // Runs as the store's collation on every comparison of a sort or index
    // walk, so it works in place: no allocation, ASCII bytes decoded inline.
    // The sort key of the character at pos, which then steps past it.
    auto nextKey = [](std::string_view s, std::size_t& pos) -> std::uint32_t {
        const auto c = static_cast<unsigned char>(s[pos]);
        if (c < 0x80) {
            ++pos;
            return key(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
        std::size_t len = 0;
        const std::uint32_t k = sortKey(decodeAt(s, pos, len));
        pos += len;
        return k;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t ka = nextKey(a, i);
        const std::uint32_t kb = nextKey(b, j);
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    const bool aDone = i >= a.size();
    const bool bDone = j >= b.size();
    if (aDone && bDone) return 0;
    return aDone ? -1 : 1;
}

std::string shortened(std::string_view utf8, int maxChars)
{
    if (length(utf8) <= maxChars)
        return std::string(utf8);
    return left(utf8, maxChars) + "…";
}

} // namespace zk::text
