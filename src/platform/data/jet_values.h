// Values as the older versions' Jet database files store them, decoded into
// the data layer's values (database.h), one stored value at a time:
//
//   Text, Memo       text; Jet 3 files keep it in the Windows code page of
//                    Swedish and Norwegian (1252), Jet 4 files as Unicode,
//                    mostly "compressed" (one byte a character where it can)
//   Byte, Integer,   whole numbers (8 bits unsigned, 16 and 32 bits signed)
//   Long
//   Currency         a 64-bit count of ten-thousandths, as a money value
//   Single, Double   floating numbers; a Single as the decimal it shows
//                    (1.1, not 1.10000002384186)
//   DateTime         a day serial, as the date text this program keeps in
//                    its date fields ("1981-12-12", "1981-12-12 08:30:00",
//                    "08:30:00")
//   Boolean          -1 for yes, 0 for no (kept in the row's null bits, so
//                    never decoded from bytes here)
//
// Any other kind of field is not decoded: a caller reports it by table and
// field. Bytes that cannot be a value of their kind raise
// RuntimeError(DatabaseOpen): the file is damaged.
#pragma once

#include "platform/data/database.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zk::data::jet {

enum class Version { Jet3, Jet4 };

// The field kinds, numbered as the files number them.
namespace kind {
inline constexpr int Boolean = 0x01;
inline constexpr int Byte = 0x02;
inline constexpr int Integer = 0x03;
inline constexpr int Long = 0x04;
inline constexpr int Currency = 0x05;
inline constexpr int Single = 0x06;
inline constexpr int Double = 0x07;
inline constexpr int DateTime = 0x08;
inline constexpr int Binary = 0x09;
inline constexpr int Text = 0x0A;
inline constexpr int Ole = 0x0B;
inline constexpr int Memo = 0x0C;
inline constexpr int ReplicationId = 0x0F;
inline constexpr int Decimal = 0x10;
inline constexpr int Attachment = 0x12;
} // namespace kind

// Whether values of the kind are read (the ten kinds above).
bool isReadable(int fieldKind);
// Whether the kind is one of those above: any other comes from a damaged
// table definition.
bool isKnownKind(int fieldKind);
// The kind's name as the user knows it from the old program ("Text",
// "Replikerings-ID", "OLE-objekt", ...).
std::string kindName(int fieldKind);
// The field as the data layer declares it (FieldInfo): Text keeps its size
// in characters (a Jet 4 file counts its bytes, two a character).
FieldInfo fieldInfo(const std::string& name, int fieldKind, int storedSize, Version version);

// The text of stored Text bytes (also the assembled bytes of a Memo).
std::string decodeText(std::span<const unsigned char> stored, Version version);

// A row of a long-value page, named by page and row (page * 256 + row), as
// a Memo's stored field points to it: its bytes into `row`; false when the
// file has no such row.
using LongValueRows = std::function<bool(std::uint32_t pageRow, std::vector<unsigned char>& row)>;

// The value of a stored field of a readable kind other than Boolean: the
// bytes the row holds for it (for a Memo, its 12-byte header and what
// follows it in the row; longer memos are read through `rows`). An empty
// field is Null for numbers and dates and "" for texts.
Value decode(int fieldKind, std::span<const unsigned char> stored, Version version, const LongValueRows& rows = {});

// The date text of a day serial (whole days since 1899-12-30, the fraction
// the time of day), as decode gives a DateTime.
std::string dateText(double serial);

} // namespace zk::data::jet
