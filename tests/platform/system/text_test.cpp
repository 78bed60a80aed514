// Character-counting text helpers and the Swedish comparison.
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zk::text;

namespace {

// Checks text helpers that take UTF-8 but count and cut by character, and the Swedish comparison
// used for sorting. The comparison is tried on chosen pairs, then on every triple from a word
// list, and last in a real sort. Only the sign of its result matters to the tests, so sign reduces
// it first: 5 and 1 both give 1.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(TextTest, LengthCountsCharacters)
{
    struct Case { std::string text; int length; };
    // A character is one code point: € takes three bytes and 😀 four, yet each counts one, while
    // \r\n counts two.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"åäö", 3}, {"a\r\nb", 4}, {" ", 1}, {"€", 1}, {"😀", 1},
        {"\xFF\xFE", 2},   // stray bytes count one each
        {"\xC3", 1},       // a cut-off sequence too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(length(c.text), c.length);
    }
}

TEST(TextTest, CuttingByCharacters)
{
    const std::string s = "Åsa Öberg";
    // Positions start at 0. Ö is character 4 but byte 5, since Å before it takes two bytes.
    EXPECT_EQ(mid(s, 4, 3), "Öbe");
    EXPECT_EQ(mid(s, 4), "Öberg");
    // Nine characters in all, so only two remain from position 7; a count past the end is cut
    // short.
    EXPECT_EQ(mid(s, 7, 10), "rg");
    EXPECT_EQ(mid(s, 20, 2), "");
    EXPECT_EQ(mid(s, 0, 0), "");
    EXPECT_EQ(left(s, 1), "Å");
    EXPECT_EQ(left(s, 50), s);
    EXPECT_EQ(left(s, 0), "");
    EXPECT_EQ(right(s, 5), "Öberg");
    EXPECT_EQ(right(s, 50), s);
    EXPECT_EQ(right(s, 0), "");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(mid("a\xFF" "b", 1, 1), "\xFF");   // bytes kept as they were
    // Five characters, then \r and \n as the sixth and seventh.
    EXPECT_EQ(left("rad 1\r\nrad 2", 7), "rad 1\r\n");
}

TEST(TextTest, CaseOfNordicAndAccentedLetters)
{
    struct Case { const char* lower; const char* upper; };
    const Case cases[] = {
        {"abc xyz 123", "ABC XYZ 123"}, {"åäö", "ÅÄÖ"}, {"æø", "ÆØ"}, {"éüñç", "ÉÜÑÇ"},
        {"łž", "ŁŽ"}, {"c:\\tavrino\\logo.png", "C:\\TAVRINO\\LOGO.PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lower);
        EXPECT_EQ(upper(c.lower), c.upper);
        EXPECT_EQ(lower(c.upper), c.lower);
    }
    // The usual capital form is the two letters SS; here the letter is left as it is, so the
    // length does not change.
    EXPECT_EQ(upper("ß"), "ß");
    EXPECT_EQ(upper("\xFF" "a"), "\xFF" "A");
}

TEST(TextTest, TrimReplaceSplit)
{
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");   // blanks only
    // Only the whole pair matches; the lone \r and \n stay.
    EXPECT_EQ(replaceAll("a\r\nb\rc\nd", "\r\n", "%0D%0A"), "a%0D%0Ab\rc\nd");
    EXPECT_EQ(replaceAll("x.png.PNG", ".png", ".jpg"), "x.jpg.PNG");
    // The search runs from the left and goes on after each match: the first two letters become b
    // and the third is left over.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // An empty search text would match everywhere, so the text comes back unchanged.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(split("c:\\bilder\\logo.v2.png", "\\"), (std::vector<std::string>{"c:", "bilder", "logo.v2.png"}));
    EXPECT_EQ(split("logo.v2.png", ".").front(), "logo");
    // There is one part more than there are separators, so even an empty text gives one part and
    // front() is valid.
    EXPECT_EQ(split("", ","), std::vector<std::string>{""});
    EXPECT_EQ(split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(TextTest, CodePointConversions)
{
    EXPECT_EQ(toU32("aå€😀"), U"aå€😀");
    EXPECT_EQ(fromU32(U"aå€😀"), "aå€😀");
    EXPECT_EQ(fromCodePoint(U'ö'), "ö");
    // A stray byte becomes the replacement character, so converting back does not restore it,
    // unlike mid, which keeps the byte.
    EXPECT_EQ(toU32("\xFF"), U"\uFFFD");
}

TEST(TextTest, SwedishOrder)
{
    struct Case { const char* a; const char* b; int expected; };
    // Å, ä and ö follow z in that order; æ ranks as ä and ø as ö, while é and ü rank as e and u.
    // Zero therefore means equal rank, not equal text. The case with { shows that ö stays among
    // the letters, although { comes right after z in ASCII.
    const Case cases[] = {
        {"a", "B", -1}, {"ÅSA", "åsa", 0}, {"Z", "å", -1}, {"zz", "å", -1},
        {"å", "ä", -1}, {"ä", "ö", -1}, {"Ö", "ä", 1},
        {"æ", "ä", 0}, {"Æble", "äble", 0}, {"ø", "ö", 0}, {"Øst", "öst", 0},
        {"é", "e", 0}, {"ü", "u", 0}, {"Müller", "Muller", 0}, {"Ängel", "Zorn", 1},
        {"Öberg", "Zorn", 1}, {"Ärlig", "Åberg", 1}, {"ab", "abc", -1}, {"", "a", -1},
        {"", "", 0}, {"a1", "a2", -1}, {"1", "a", -1}, {"ö", "{", -1}, {"a b", "ab", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(compareSwedish(c.a, c.b)), c.expected);
        // Swapping the arguments must turn the sign around, and equal pairs must stay equal.
        EXPECT_EQ(sign(compareSwedish(c.b, c.a)), -c.expected);
    }
}

// The store sorts and indexes with this comparison: it must be a consistent
// order or an index gets corrupted.
TEST(TextTest, SwedishOrderIsConsistent)
{
    const std::vector<std::string> words = {
        "", "a", "A", "å", "Å", "ä", "æ", "ö", "ø", "Ø", "z", "Z", "é", "e", "E",
        "ab", "aB", "Ab", "äb", "öl", "Öl", "ol", "1", "10", "2", " ", "-", "{", "~",
        "\xFF", "a\xFF", "€", "ß", "ss", "ł", "l", "ÿ", "y",
    };
    for (const auto& a : words) {
        EXPECT_EQ(compareSwedish(a, a), 0) << a;
        for (const auto& b : words) {
            EXPECT_EQ(sign(compareSwedish(a, b)), -sign(compareSwedish(b, a))) << a << " / " << b;
            for (const auto& c : words) {
                const int ab = sign(compareSwedish(a, b));
                const int bc = sign(compareSwedish(b, c));
                // Only triples with a <= b <= c say anything about a and c; the loops reach the
                // other arrangements in their own turn. One strict step makes the whole strict: ä
                // equals æ and æ comes before ö, so ä must come before ö.
                if (ab > 0 || bc > 0) continue;
                const int ac = sign(compareSwedish(a, c));
                if (ab < 0 || bc < 0) EXPECT_LT(ac, 0) << a << " / " << b << " / " << c;
                else EXPECT_EQ(ac, 0) << a << " / " << b << " / " << c;
            }
        }
    }
    std::vector<std::string> names = {"Östlund", "Zetterberg", "Åberg", "Ärnström", "Andersson",
                                      "østby", "Ødegaard", "Aagesen", "Érik", "Eriksson"};
    // std::sort needs a strict weak order, which is what the triples above check; without one its
    // behaviour is undefined.
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return compareSwedish(x, y) < 0; });
    // No two names rank equal, so just one result is possible although std::sort is not stable.
    // Aagesen sorts as two plain a's, not as Å.
    EXPECT_EQ(names, (std::vector<std::string>{"Aagesen", "Andersson", "Érik", "Eriksson", "Zetterberg",
                                               "Åberg", "Ärnström", "Ødegaard", "østby", "Östlund"}));
}

} // namespace
