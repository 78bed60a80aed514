// Text helpers that count characters, not bytes. All texts are UTF-8;
// a character is one Unicode code point, so "å" has length 1 and a CR LF
// pair has length 2.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zk::text {

std::u32string toU32(std::string_view utf8);
// The text without its bytes that are no UTF-8 (stray or cut sequences).
std::string validUtf8(std::string_view utf8);
std::string fromU32(std::u32string_view s);
std::string fromCodePoint(char32_t c);

// Number of characters.
int length(std::string_view utf8);
// Characters [start, start+count) (0-based); clamps at the end.
std::string mid(std::string_view utf8, int start, int count = -1);
std::string left(std::string_view utf8, int count);
std::string right(std::string_view utf8, int count);

std::string upper(std::string_view utf8); // Swedish/Norwegian letters included
std::string lower(std::string_view utf8);
std::string trim(std::string_view utf8);   // blanks only, like Trim
// The text as a message may quote it: the first maxChars characters, and
// "…" after them when there were more.
std::string shortened(std::string_view utf8, int maxChars);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view s, std::string_view sep);

// Case-insensitive comparison in Swedish letter order (a..z < å < ä < ö;
// æ sorts as ä, ø as ö; other accents are ignored). Returns <0, 0 or >0.
int compareSwedish(std::string_view a, std::string_view b);

} // namespace zk::text
