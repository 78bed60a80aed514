/*
 * Turns the bytes a Jet row holds for one field into a data layer value, and describes fields and
 * their kinds for the code that loads a file. decode is the entry for values: it settles empty
 * fields first, then checks the byte count and converts by kind. A Memo takes two steps, its bytes
 * being gathered from the row or through the caller's row lookup and then read as text like any
 * Text field. Bytes that don't fit their kind end in damaged. Nothing is kept between calls.
 */
#include "platform/data/jet_values.h"

#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

namespace zk::data::jet {

namespace {

// Windows code page 1252 from 0x80 to 0x9F; the five places it leaves open
// read as the control characters of the same number, as Windows reads them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t c) { out += text::fromCodePoint(c); }

// Bytes below 0x80 and from 0xA0 up have the same number as their Unicode character, so only the
// 32 between them go through the table: 0x80 takes entry 0 and gives U+20AC, while 0xE5 passes
// straight through as U+00E5.
std::string fromCp1252(std::span<const unsigned char> bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
    return out;
}

// UTF-16, little end first; a lone surrogate becomes U+FFFD and an odd last
// byte is dropped.
void appendUtf16(std::string& out, std::span<const unsigned char> bytes)
{
    // Zero means no high surrogate is waiting; it can't be mistaken for one, since those start at
    // 0xD800.
    char16_t high = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (high) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // U+1F600.
                appendUtf8(out, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00));
                high = 0;
                continue;
            }
            // The waiting half had no partner. Only that half is replaced; the unit just read goes
            // on to the tests below, as it may be a plain character or start a new pair.
            appendUtf8(out, 0xFFFD);
            high = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            high = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF)
            appendUtf8(out, 0xFFFD);
        else
            appendUtf8(out, unit);
    }
    if (high)
        appendUtf8(out, 0xFFFD);
}

std::uint32_t le32(const unsigned char* p)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Copies sizeof(T) bytes without looking at the span's length, so the caller must have checked it
// first, as decode does with need. The copy also spares the bytes from having to be aligned for T.
template <typename T>
T little(std::span<const unsigned char> bytes)
{
    T v;
    std::memcpy(&v, bytes.data(), sizeof v);   // the machine is little-endian, as the files are
    return v;
}

[[noreturn]] void damaged(const std::string& what)
{
    throw RuntimeError(err::DatabaseOpen, "Damaged value: " + what);
}

// A Memo's bytes: in the row after its header, in one row of a long-value
// page, or in a chain of such rows, each starting with the next one's place.
std::vector<unsigned char> memoBytes(std::span<const unsigned char> stored, const LongValueRows& rows)
{
    if (stored.size() < 12)
        damaged("memo header of " + std::to_string(stored.size()) + " bytes");
    const std::uint32_t word = le32(stored.data());
    // The first word holds two things: the low 30 bits are the memo's length in bytes, the top two
    // tell where those bytes lie. With both top bits set it matches no form and is refused below.
    const std::uint32_t length = word & 0x3FFFFFFF;
    const std::uint32_t flags = word & 0xC0000000;
    if (flags == 0x80000000) {
        // Subtracting is sound because at least 12 bytes are there. Bytes after the stated length
        // are left out, not refused.
        if (stored.size() - 12 < length)
            damaged("memo in the row longer than the row");
        return {stored.begin() + 12, stored.begin() + 12 + length};
    }
    if (!rows)
        damaged("memo outside the row");
    std::uint32_t at = le32(stored.data() + 4);
    std::vector<unsigned char> row;
    if (flags == 0x40000000) {
        if (!rows(at, row) || row.size() < length)
            damaged("memo page missing");
        row.resize(length);
        return row;
    }
    if (flags != 0)
        damaged("memo of an unknown form");
    // A chain: every row is read once and gives at least one byte.
    std::vector<unsigned char> out;
    // Places already read. A chain that leads back to one of them would otherwise go round until
    // the length was reached, filling the memo with repeated bytes.
    std::set<std::uint32_t> visited;
    while (out.size() < length) {
        // The order matters: the place is tested and noted before the row is fetched, and a row of
        // 4 bytes or fewer has only the link and no text. A link of 0 is an error only while bytes
        // are still wanted, so the last row may carry it.
        if (at == 0 || !visited.insert(at).second || !rows(at, row) || row.size() <= 4)
            damaged("memo chain broken");
        at = le32(row.data());
        out.insert(out.end(), row.begin() + 4, row.end());
    }
    // The last row may hold more than is needed: for a length of 10, two rows giving 6 bytes each
    // make 12, and the last 2 are cut.
    out.resize(length);
    return out;
}

// Holds for 0 to 99 only; a larger number would give a first character that is no digit.
std::string twoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

} // namespace

bool isReadable(int fieldKind)
{
    switch (fieldKind) {
    case kind::Boolean:
    case kind::Byte:
    case kind::Integer:
    case kind::Long:
    case kind::Currency:
    case kind::Single:
    case kind::Double:
    case kind::DateTime:
    case kind::Text:
    case kind::Memo:
        return true;
    default:
        return false;
    }
}

bool isKnownKind(int fieldKind)
{
    switch (fieldKind) {
    case kind::Binary:
    case kind::Ole:
    case kind::ReplicationId:
    case kind::Decimal:
    case kind::Attachment:
        return true;
    default:
        // Readable kinds are known by way of isReadable, so a kind added there needs no second
        // entry here.
        return isReadable(fieldKind);
    }
}

std::string kindName(int fieldKind)
{
    switch (fieldKind) {
    case kind::Boolean:
        return "Ja/Nej";
    case kind::Byte:
        return "Byte";
    case kind::Integer:
        return "Heltal";
    case kind::Long:
        return "Långt heltal";
    case kind::Currency:
        return "Valuta";
    case kind::Single:
        return "Enkel";
    case kind::Double:
        return "Dubbel";
    case kind::DateTime:
        return "Datum/tid";
    case kind::Binary:
        return "Binär";
    case kind::Text:
        return "Text";
    case kind::Ole:
        return "OLE-objekt";
    case kind::Memo:
        return "PM";
    case kind::ReplicationId:
        return "Replikerings-ID";
    case kind::Decimal:
        return "Decimal";
    case kind::Attachment:
        return "Bilaga";
    default:
        return "okänd typ " + std::to_string(fieldKind);
    }
}

FieldInfo fieldInfo(const std::string& name, int fieldKind, int storedSize, Version version)
{
    FieldInfo f;
    f.name = name;
    f.size = 0;
    switch (fieldKind) {
    case kind::Text:
        f.type = FieldType::Text;
        // A Jet 4 size of 100 bytes becomes 50 characters; a size that comes out as zero or less
        // becomes 255.
        f.size = version == Version::Jet4 ? storedSize / 2 : storedSize;
        if (f.size <= 0)
            f.size = 255;
        // Holds for loaded rows because decode gives an empty Text or Memo as "" and not as Null.
        f.notNull = true;
        break;
    case kind::Memo:
        f.type = FieldType::Memo;
        f.size = 65535;
        f.notNull = true;
        break;
    case kind::DateTime:
        f.type = FieldType::Date;
        f.notNull = true;
        break;
    case kind::Boolean:
        f.type = FieldType::Boolean;
        break;
    case kind::Byte:
        f.type = FieldType::Byte;
        break;
    case kind::Integer:
        f.type = FieldType::Integer;
        break;
    case kind::Long:
        f.type = FieldType::Long;
        break;
    case kind::Currency:
        f.type = FieldType::Currency;
        break;
    case kind::Single:
        f.type = FieldType::Single;
        break;
    case kind::Double:
        f.type = FieldType::Double;
        break;
    default:
        f.type = FieldType::Binary;
        break;
    }
    return f;
}

std::string decodeText(std::span<const unsigned char> stored, Version version)
{
    if (version == Version::Jet3)
        return fromCp1252(stored);
    std::string out;
    out.reserve(stored.size());
    // Without the mark FF FE at the front, the whole value is plain UTF-16.
    if (stored.size() < 2 || stored[0] != 0xFF || stored[1] != 0xFE) {
        appendUtf16(out, stored);
        return out;
    }
    // Compressed: runs between zero bytes take turns, one byte a character
    // (the first run) and then two.
    bool oneByte = true;
    // For example FF FE 41 00 AC 20 00 42 has the runs 41, AC 20 and 42, read as one byte, two
    // bytes and one byte a character: "A€B". The zero bytes only switch the width and give no
    // character. Single bytes are taken as Unicode numbers, not through the 1252 table.
    std::size_t start = 2;
    while (start <= stored.size()) {
        std::size_t end = start;
        while (end < stored.size() && stored[end] != 0)
            ++end;
        auto run = stored.subspan(start, end - start);
        if (oneByte)
            for (unsigned char b : run)
                appendUtf8(out, b);
        else
            appendUtf16(out, run);
        oneByte = !oneByte;
        start = end + 1;
    }
    return out;
}

std::string dateText(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 2958466.0)   // beyond the year 9999
        damaged("date serial " + std::to_string(serial));
    // The whole days count from 1899-12-30 either way; the fraction is the
    // time of that day also before it (-1.25 is 1899-12-29 06:00).
    double whole = std::trunc(serial);
    // Rounding to whole seconds can reach 86400 just before midnight; the step below then moves to
    // 00:00:00 of the next day, so that the hour never shows as 24.
    long long seconds = std::llround(std::fabs(serial - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds = 0;
        whole += 1;
    }
    const std::string& sep = rt::locale().timeSeparator;
    std::string time = twoDigits(static_cast<int>(seconds / 3600)) + sep +
                       twoDigits(static_cast<int>(seconds / 60 % 60)) + sep + twoDigits(static_cast<int>(seconds % 60));
    // Day zero stands for a time without a date, so serial 0 itself gives midnight as a time, and
    // -0.25 gives 06:00 just as 0.25 does.
    if (whole == 0)
        return time;
    std::string date = rt::shortDate(whole);
    return seconds == 0 ? date : date + " " + time;
}

Value decode(int fieldKind, std::span<const unsigned char> stored, Version version, const LongValueRows& rows)
{
    // Demands the exact size, and must run before little reads the bytes.
    auto need = [&](std::size_t n) {
        if (stored.size() != n)
            damaged(kindName(fieldKind) + " of " + std::to_string(stored.size()) + " bytes");
    };
    // Comes before the switch because the size checks there, and the memo header check, would
    // refuse an empty field as damaged.
    if (stored.empty())
        return fieldKind == kind::Text || fieldKind == kind::Memo ? Value(std::string()) : Value();
    switch (fieldKind) {
    case kind::Text:
        return decodeText(stored, version);
    case kind::Memo: {
        // The memo is joined before it is decoded: a character, or a compressed run, may be split
        // between two rows of a chain.
        std::vector<unsigned char> bytes = memoBytes(stored, rows);
        return decodeText(bytes, version);
    }
    case kind::Byte:
        need(1);
        return static_cast<std::int64_t>(stored[0]);
    case kind::Integer:
        need(2);
        return static_cast<std::int64_t>(little<std::int16_t>(stored));
    case kind::Long:
        need(4);
        return static_cast<std::int64_t>(little<std::int32_t>(stored));
    case kind::Currency:
        need(8);
        return rt::Currency::fromRaw(little<std::int64_t>(stored)).toDouble();
    case kind::Single: {
        need(4);
        // The shortest decimal that is this Single, as the old program
        // showed it.
        const float f = little<float>(stored);
        if (!std::isfinite(f))
            damaged("Single that is no number");
        char buf[32];
        // Without a precision, to_chars writes the fewest digits that read back as the same float:
        // the float nearest 1.1 gives "1.1", whereas a direct cast to double would give
        // 1.10000002384186. It writes no closing zero, so one byte of the buffer is held back for
        // the one strtod needs.
        auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
        *res.ptr = '\0';
        return std::strtod(buf, nullptr);
    }
    case kind::Double: {
        need(8);
        const double d = little<double>(stored);
        if (!std::isfinite(d))
            damaged("Double that is no number");
        return d;
    }
    case kind::DateTime:
        need(8);
        return dateText(little<double>(stored));
    default:
        throw RuntimeError(err::ObjectNotFound, "Field kind " + kindName(fieldKind) + " is not read");
    }
}

} // namespace zk::data::jet
