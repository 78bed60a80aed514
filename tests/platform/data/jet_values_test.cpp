// Single stored values of a Jet file decoded as the old program stored
// them: the Jet 3 code page of Swedish and Norwegian, Jet 4 Unicode with
// and without compression, Memo fields in the row and on long-value pages,
// Single and the other numbers, dates; damaged bytes are told, never read.
#include "platform/data/jet_values.h"
#include "platform/system/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace zk::test {
namespace {

using data::Value;
using data::jet::Version;
namespace kind = data::jet::kind;
using Bytes = std::vector<unsigned char>;

// Taking ints lets character literals and values above 0x7F, such as 'R' and 0xE4, stand side by
// side in one list; the cast narrows each to a single byte.
Bytes bytes(std::initializer_list<int> list)
{
    Bytes out;
    for (int b : list)
        out.push_back(static_cast<unsigned char>(b));
    return out;
}

// Copies the value's own memory, so T must be trivially copyable and the bytes come out in the
// host's order. The type of the argument sets the width: std::int16_t{-222} gives two bytes and
// 1.1f four, so changing a literal's type changes the stored field. The hand-written little-endian
// lists below agree with this only on a little-endian host.
template <typename T>
Bytes stored(T v)
{
    Bytes out(sizeof v);
    std::memcpy(out.data(), &v, sizeof v);
    return out;
}

// Takes its left side by value, so a chain such as header + pointer + text extends a temporary and
// leaves named operands unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Copies the bytes without converting them, so it suits plain ASCII only; a letter like ö would go
// in as two UTF-8 bytes, which is why such texts are spelled out with bytes().
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A Memo's 12 bytes before its text: length and form, and where it lies.
Bytes memoHeader(std::uint32_t length, std::uint32_t form, std::uint32_t pageRow = 0)
{
    // The form sits in the top two bits of the length's word, so a length must stay below
    // 0x40000000. memoHeader(7, kInRow) stores 0x80000007, that is 07 00 00 80, followed by eight
    // more bytes.
    return stored(length | form) + stored(pageRow) + stored(std::uint32_t{0});
}
// With kInRow the text follows the header; with kOneRow, pageRow names the one row that holds it;
// with kChain, each row begins with four bytes naming the next row, and 0 ends the chain.
constexpr std::uint32_t kInRow = 0x80000000, kOneRow = 0x40000000, kChain = 0;

// Long-value rows of a made-up file.
data::jet::LongValueRows pages(std::map<std::uint32_t, Bytes> rows)
{
    // The map is captured by value because the returned function is called long after the argument
    // is gone. A row that isn't in the map gives false and leaves `out` untouched.
    return [rows](std::uint32_t pageRow, std::vector<unsigned char>& out) {
        auto it = rows.find(pageRow);
        if (it == rows.end())
            return false;
        out = it->second;
        return true;
    };
}

TEST(JetValues, StoredValuesDecodeAsTheOldProgramStoredThem)
{
    // `rows` comes last and has a default, so only memos stored outside the row need to supply it.
    struct Case {
        const char* what;
        int kind;
        Version version;
        Bytes bytes;
        Value expected;
        data::jet::LongValueRows rows = {};
    };
    const auto cp1252 = bytes({'R', 0xE4, 'k', 'n', 'i', 'n', 'g', ' ', 0xE5, 0xE4, 0xF6, 0xC5, 0xC4, 0xD6, ' ', 0xE6,
                               0xF8, 0xC6, 0xD8});
    // Expected texts are UTF-8. In compressed text after FF FE, a zero byte switches between one
    // and two bytes a character: 'a', 0, 1C 04, 0, 'b' reads as aМb. "Kvitto" is cut to the
    // header's length of 5, and the chain's length of 10 counts 5 + 5 text bytes without the row
    // pointers. Currency is scaled by 10000, so 35000 is 3.5. Dates count days from 1899-12-30,
    // and the fraction runs forward even below zero: -1.25 is 06:00 on the 29th. 29932.9999999
    // lies under a hundredth of a second before midnight, so it rounds to the next day.
    const Case cases[] = {
        // Jet 3: the Windows code page of Swedish and Norwegian.
        {"Jet 3 text", kind::Text, Version::Jet3, cp1252, std::string("Räkning åäöÅÄÖ æøÆØ")},
        {"Jet 3 signs of 0x80 to 0x9F", kind::Text, Version::Jet3, bytes({0x80, 0x96, 0x85, 0x8A, 0x9F, 0x81}),
         std::string("€–…ŠŸ\u0081")},
        {"Jet 3 Latin-1 letters", kind::Text, Version::Jet3, bytes({0xE9, 0xFC, 0xDF, 0xFF, 0xA3}),
         std::string("éüßÿ£")},
        {"Jet 3 empty text", kind::Text, Version::Jet3, {}, std::string()},
        // Jet 4: Unicode, compressed where one byte a character does.
        {"Jet 4 compressed", kind::Text, Version::Jet4, bytes({0xFF, 0xFE, 'G', 0xE5, 'r', 'd'}), std::string("Gård")},
        {"Jet 4 plain", kind::Text, Version::Jet4, bytes({0x1C, 0x04, 0x38, 0x04, 0x40, 0x04}), std::string("Мир")},
        {"Jet 4 compressed, a run of two bytes", kind::Text, Version::Jet4,
         bytes({0xFF, 0xFE, 'a', 0, 0x1C, 0x04, 0, 'b'}), std::string("aМb")},
        {"Jet 4 outside the first plane", kind::Text, Version::Jet4, bytes({0x3D, 0xD8, 0x00, 0xDE}),
         std::string("\xF0\x9F\x98\x80")},
        {"Jet 4 lone surrogate", kind::Text, Version::Jet4, bytes({0x3D, 0xD8, 'a', 0}), std::string("\uFFFDa")},
        // Memo: in the row, on one long-value row, along a chain of them.
        {"Jet 3 memo in the row", kind::Memo, Version::Jet3, memoHeader(7, kInRow) + bytes({'R', 0xE4, 'k', 'n', 'a', 0xE6, 0xF8}),
         std::string("Räknaæø")},
        {"Jet 4 memo in the row", kind::Memo, Version::Jet4, memoHeader(6, kInRow) + bytes({0xFF, 0xFE, 0xE5, 0xE4, 0xF6, '!'}),
         std::string("åäö!")},
        {"Jet 3 memo on one row", kind::Memo, Version::Jet3, memoHeader(5, kOneRow, 0x0301), std::string("Kvitt"),
         pages({{0x0301, text("Kvitto")}})},
        {"Jet 3 memo along a chain", kind::Memo, Version::Jet3, memoHeader(10, kChain, 0x0402),
         std::string("F\xC3\xB6rst Sist"),
         pages({{0x0402, stored(std::uint32_t{0x0500}) + bytes({'F', 0xF6, 'r', 's', 't'})},
                {0x0500, stored(std::uint32_t{0}) + text(" Sist")}})},
        {"empty memo", kind::Memo, Version::Jet4, {}, std::string()},
        // Single: the decimal the old program showed.
        {"Single 1.1", kind::Single, Version::Jet3, stored(1.1f), 1.1},
        {"Single 0.1", kind::Single, Version::Jet4, stored(0.1f), 0.1},
        {"Single -2.5", kind::Single, Version::Jet3, stored(-2.5f), -2.5},
        {"Single 123456.7", kind::Single, Version::Jet3, stored(123456.7f), 123456.7},
        {"Single 3.4E+38", kind::Single, Version::Jet3, stored(3.4e38f), 3.4e38},
        {"Double", kind::Double, Version::Jet3, stored(444.555), 444.555},
        {"Currency", kind::Currency, Version::Jet3, stored(std::int64_t{35000}), 3.5},
        {"Currency negative", kind::Currency, Version::Jet4, stored(std::int64_t{-12345678}), -1234.5678},
        {"Byte", kind::Byte, Version::Jet3, bytes({200}), std::int64_t{200}},
        {"Integer", kind::Integer, Version::Jet3, stored(std::int16_t{-222}), std::int64_t{-222}},
        {"Long", kind::Long, Version::Jet4, stored(std::int32_t{-333333333}), std::int64_t{-333333333}},
        {"empty number", kind::Long, Version::Jet3, {}, Value()},
        {"date", kind::DateTime, Version::Jet3, stored(29932.0), std::string("1981-12-12")},
        {"date and time", kind::DateTime, Version::Jet3, stored(29932.5), std::string("1981-12-12 12:00:00")},
        {"time", kind::DateTime, Version::Jet4, stored(0.25), std::string("06:00:00")},
        {"before 1899-12-30", kind::DateTime, Version::Jet4, stored(-1.25), std::string("1899-12-29 06:00:00")},
        {"a second before midnight rounds", kind::DateTime, Version::Jet4, stored(29932.9999999),
         std::string("1981-12-13")},
        {"empty date", kind::DateTime, Version::Jet3, {}, Value()},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ doesn't stop the loop, so one run reports each failing case, and the trace
        // says which it was.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(data::jet::decode(c.kind, c.bytes, c.version, c.rows), c.expected);
    }
}

TEST(JetValues, BytesThatCannotBeTheirKindAreToldAsDamaged)
{
    // The row under this key names itself as the next one. Each lap yields the four bytes of
    // "runt", so the announced 1000000 would take 250000 laps; the test expects an error instead
    // of a text.
    const std::uint32_t circle = 0x0600;
    struct Case {
        const char* what;
        int kind;
        Bytes bytes;
        data::jet::LongValueRows rows = {};
    };
    // Each entry breaks one rule: a width that doesn't fit the kind, a NaN, a header of 4 bytes
    // instead of 12, a length of 50 with only 4 bytes of text, a pointer to an absent row, or both
    // form bits set at once.
    const Case cases[] = {
        {"Long of three bytes", kind::Long, bytes({1, 2, 3})},
        {"Double of four bytes", kind::Double, bytes({1, 2, 3, 4})},
        {"Single that is no number", kind::Single, stored(std::uint32_t{0x7FC00000})},
        {"date beyond the year 9999", kind::DateTime, stored(1e300)},
        {"memo header cut short", kind::Memo, bytes({5, 0, 0, 0x80})},
        {"memo in the row longer than the row", kind::Memo, memoHeader(50, kInRow) + text("kort")},
        {"memo row missing", kind::Memo, memoHeader(5, kOneRow, 0x0301), pages({})},
        {"memo row too short", kind::Memo, memoHeader(50, kOneRow, 0x0301), pages({{0x0301, text("kort")}})},
        {"memo chain broken", kind::Memo, memoHeader(50, kChain, 0x0402),
         pages({{0x0402, stored(std::uint32_t{0x0500}) + text("abc")}})},
        {"memo chain in a circle", kind::Memo, memoHeader(1000000, kChain, circle),
         pages({{circle, stored(circle) + text("runt")}})},
        {"memo of an unknown form", kind::Memo, memoHeader(5, 0xC0000000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            data::jet::decode(c.kind, c.bytes, Version::Jet4, c.rows);
            // Reached only when decode returns a value, which would mean that damaged bytes passed
            // as data.
            ADD_FAILURE() << "decoded";
        } catch (const RuntimeError& e) {
            // Damage in a single value carries the same error number as a file that can't be
            // opened, so callers can handle both in one place.
            EXPECT_EQ(e.number(), err::DatabaseOpen);
        }
    }
}

TEST(JetValues, OnlyTheTenKindsAreRead)
{
    for (int k : {kind::Boolean, kind::Byte, kind::Integer, kind::Long, kind::Currency, kind::Single, kind::Double,
                  kind::DateTime, kind::Text, kind::Memo})
        EXPECT_TRUE(data::jet::isReadable(k)) << k;
    // These kinds must be turned down here, since a field that can't be read is listed and named
    // to the user instead of being decoded.
    for (int k : {kind::Binary, kind::Ole, kind::ReplicationId, kind::Decimal, kind::Attachment, 0x42})
        EXPECT_FALSE(data::jet::isReadable(k)) << k;
    EXPECT_EQ(data::jet::kindName(kind::ReplicationId), "Replikerings-ID");
    // The definition gives the size in bytes, while a field's size is in characters: 100 bytes
    // hold 50 characters at two bytes each in Jet 4, but 100 in Jet 3's single-byte code page.
    EXPECT_EQ(data::jet::fieldInfo("Namn", kind::Text, 100, Version::Jet4).size, 50);
    EXPECT_EQ(data::jet::fieldInfo("Namn", kind::Text, 100, Version::Jet3).size, 100);
}

} // namespace
} // namespace zk::test
