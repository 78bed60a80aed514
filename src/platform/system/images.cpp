/*
 * Turns picture files into sizes, resolutions, converted copies and the byte blocks that picture
 * controls keep. Measuring, converting and normal loading go through decode, which reads the whole
 * file into memory, lets Qt recognise and decode it, and then searches the same bytes for a stored
 * resolution. The loader for delivered pictures avoids decoding pixels: it tries a small JPEG
 * header walk first and asks Qt for the size only when that gives nothing. The functions share no
 * state, so each call reads its file afresh, and failures leave as RuntimeError.
 */
#include "platform/system/images.h"

#include "platform/system/errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zk::sys {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr double kDefaultDpi = 96;
constexpr double kMetresPerInch = 0.0254;

Bytes readBytes(const std::filesystem::path& file)
{
    // Only a regular file is read as a picture: a folder, a device or a
    // pipe is none, whatever its name.
    std::error_code ec;
    // With an error code status does not throw. A path it cannot examine yields some other type
    // than regular and so ends as InvalidPicture.
    const auto kind = std::filesystem::status(file, ec).type();
    if (kind == std::filesystem::file_type::not_found)
        throw RuntimeError(err::FileNotFound, "File not found: " + file.string());
    if (kind != std::filesystem::file_type::regular)
        throw RuntimeError(err::InvalidPicture, "Not a picture file: " + file.string());
    // Opened at the end so that tellg gives the size at once.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw RuntimeError(err::FileNotFound, "File not found: " + file.string());
    // In one read where the size is known.
    const std::streamoff size = in.tellg();
    if (size > 0 && in.seekg(0)) {
        Bytes b(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(b.data()), size);
        b.resize(static_cast<std::size_t>(in.gcount()));
        // The quick read counts only if it got every byte and nothing follows. A file that shrank
        // or grew in the meantime is read again below.
        if (in.gcount() == size && in.peek() == std::ifstream::traits_type::eof())
            return b;
    }
    // A short read leaves the stream failed, and seekg does nothing on a failed stream, so the
    // state is cleared first.
    in.clear();
    in.seekg(0);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ------------------------------------------------ resolution in the headers

struct Density {
    double x = kDefaultDpi, y = kDefaultDpi;
};

// Callers must have checked that four bytes exist from `at`. The bytes 00 00 0E C4 give 3780. Each
// byte is widened to unsigned before the shift, since a high bit moved into an int's sign would
// spoil the value.
std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}
std::uint16_t be16(const Bytes& b, std::size_t at) { return std::uint16_t((b[at] << 8) | b[at + 1]); }
std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

// Whole pixels per inch: 3780 dots per metre is 96, not 96.01.
double dpiFromPerMetre(double perMetre) { return std::round(perMetre * kMetresPerInch); }

std::optional<Density> pngDensity(const Bytes& b)
{
    // Chunks follow the 8-byte signature: length, type, data, CRC.
    for (std::size_t at = 8; at + 12 <= b.size();) {
        std::uint32_t length = be32(b, at);
        std::string type(b.begin() + static_cast<long>(at) + 4, b.begin() + static_cast<long>(at) + 8);
        std::size_t data = at + 8;
        // pHYs has to stand before the image data, so the search ends at the first IDAT. A chunk
        // claiming more bytes than the file holds also ends it.
        if (type == "IDAT" || type == "IEND" || data + length > b.size())
            break;
        if (type == "pHYs" && length >= 9) {
            if (b[data + 8] != 1)       // unit 0: an aspect ratio only
                return std::nullopt;
            return Density{dpiFromPerMetre(be32(b, data)), dpiFromPerMetre(be32(b, data + 4))};
        }
        // Past the data and its 4-byte CRC: a 13-byte chunk at 8 has its data at 16, and the next
        // chunk starts at 33.
        at = data + length + 4;
    }
    return std::nullopt;
}

// Resolution tags of an EXIF block (TIFF layout), starting at `tiff`.
std::optional<Density> exifDensity(const Bytes& b, std::size_t tiff, std::size_t end)
{
    if (tiff + 8 > end)
        return std::nullopt;
    // "II" marks little-endian numbers; any other first byte is read as big-endian.
    bool little = b[tiff] == 'I';
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        return little ? std::uint32_t(b[at] | (b[at + 1] << 8)) : be16(b, at);
    };
    auto u32 = [&](std::size_t at) -> std::uint32_t { return little ? le32(b, at) : be32(b, at); };
    // Offsets inside the block count from `tiff`, not from the start of the file.
    std::size_t ifd = tiff + u32(tiff + 4);
    if (ifd + 2 > end)
        return std::nullopt;
    std::uint32_t count = u16(ifd);
    std::optional<double> x, y;
    int unit = 2;       // inches unless the block says otherwise
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t entry = ifd + 2 + i * 12;
        // The entry count comes from the file, so it is the block's end that stops the loop when
        // the count is too large.
        if (entry + 12 > end)
            break;
        std::uint32_t tag = u16(entry);
        if (tag == 0x0128) {
            // The unit is short enough to stand in the entry itself. The two resolutions are
            // fractions of 8 bytes, so their entries hold only an offset to them.
            unit = static_cast<int>(u16(entry + 8));
        } else if (tag == 0x011A || tag == 0x011B) {
            std::size_t at = tiff + u32(entry + 8);
            if (at + 8 > end)
                continue;
            std::uint32_t num = u32(at), den = u32(at + 4);
            if (den == 0)
                continue;
            (tag == 0x011A ? x : y) = static_cast<double>(num) / den;
        }
    }
    // Judged after the loop, so the unit may come before or after the resolutions. Both axes are
    // needed; 2 is inches and 3 centimetres, where 118 per cm becomes 299.72, rounded to 300.
    if (!x || !y || *x <= 0 || *y <= 0 || (unit != 2 && unit != 3))
        return std::nullopt;
    if (unit == 3)
        return Density{std::round(*x * 2.54), std::round(*y * 2.54)};
    return Density{std::round(*x), std::round(*y)};
}

std::optional<Density> jpegDensity(const Bytes& b)
{
    // Kept while the walk goes on, because a usable JFIF density returns at once and wins over
    // EXIF wherever the two stand.
    std::optional<Density> exif;
    for (std::size_t at = 2; at + 4 <= b.size();) {
        if (b[at] != 0xFF)
            break;
        unsigned char marker = b[at + 1];
        if (marker == 0xDA || marker == 0xD9)       // image data follows
            break;
        std::size_t length = be16(b, at + 2);
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // ends at 20.
        std::size_t data = at + 4, end = at + 2 + length;
        if (length < 2 || end > b.size())
            break;
        if (marker == 0xE0 && length >= 16 && std::string(b.begin() + long(data), b.begin() + long(data) + 5) ==
                                                   std::string("JFIF\0", 5)) {
            unsigned char unit = b[data + 7];
            double x = be16(b, data + 8), y = be16(b, data + 10);
            if (unit == 1 && x > 0 && y > 0)
                return Density{x, y};
            // Unit 2 is dots per centimetre. Unit 0 gives only an aspect ratio, so the walk
            // continues and EXIF may still supply a density.
            if (unit == 2 && x > 0 && y > 0)
                return Density{std::round(x * 2.54), std::round(y * 2.54)};
        } else if (marker == 0xE1 && length >= 16 &&
                   std::string(b.begin() + long(data), b.begin() + long(data) + 6) == std::string("Exif\0\0", 6)) {
            exif = exifDensity(b, data + 6, end);
        }
        at = end;
    }
    return exif;
}

std::optional<Density> bmpDensity(const Bytes& b)
{
    // The vertical resolution ends at byte 46, and an info header under 40 bytes has no resolution
    // fields.
    if (b.size() < 46 || le32(b, 14) < 40)
        return std::nullopt;
    auto x = static_cast<std::int32_t>(le32(b, 38)), y = static_cast<std::int32_t>(le32(b, 42));
    if (x <= 0 || y <= 0)
        return std::nullopt;
    return Density{dpiFromPerMetre(x), dpiFromPerMetre(y)};
}

Density densityOf(const Bytes& b, const QByteArray& format)
{
    std::optional<Density> d;
    if (format == "png")
        d = pngDensity(b);
    else if (format == "jpeg" || format == "jpg")
        d = jpegDensity(b);
    else if (format == "bmp")
        d = bmpDensity(b);
    return d.value_or(Density{});
}

// ------------------------------------------------ decoding

struct Decoded {
    // Kept beside the decoded image because loadPicture hands on the file's own bytes, not the
    // pixels.
    Bytes bytes;
    QImage image;
    QByteArray format;      // "png", "jpeg", "bmp", "gif", "ico"
    Density density;
};

Decoded decode(const std::filesystem::path& file)
{
    Decoded d;
    d.bytes = readBytes(file);
    QByteArray data(reinterpret_cast<const char*>(d.bytes.data()), static_cast<qsizetype>(d.bytes.size()));
    // The buffer reads from `data` without owning it, so `data` must outlive both buffer and
    // reader.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    d.format = reader.format().toLower();
    d.image = reader.read();
    if (d.image.isNull())
        throw RuntimeError(err::InvalidPicture, "Invalid picture: " + file.string());
    d.density = densityOf(d.bytes, d.format);
    return d;
}

// The way back from dpiFromPerMetre: 96 gives 3779.53, written as 3780, which reads as 96 again.
int dotsPerMetre(double dpi) { return static_cast<int>(std::lround(dpi / kMetresPerInch)); }

// JPEG keeps no transparency. A logo's transparent background becomes the
// white of the page, not the colour the file happens to keep under it
// (mostly black).
QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// The pixel size in the frame header of a plain JPEG file, read without a
// decoder: one baseline, extended or progressive frame, no EXIF block (whose
// orientation may turn the picture), its headers whole up to the image data.
// Nothing for any other file.
std::optional<QSize> plainJpegSize(const Bytes& b)
{
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return std::nullopt;
    std::optional<QSize> size;
    for (std::size_t at = 2; at + 4 <= b.size();) {
        if (b[at] != 0xFF)
            return std::nullopt;
        unsigned char marker = b[at + 1];
        if (marker == 0xFF) {           // a fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA)             // the image data
            return size;
        // Apart from EXIF's 0xE1, these markers carry no length field or have no place before the
        // image data, so the walk cannot step over them.
        if (marker == 0xE1 || marker == 0xD9 || marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            return std::nullopt;
        std::size_t length = be16(b, at + 2);
        if (length < 2 || at + 2 + length > b.size())
            return std::nullopt;
        // Frame headers lie in 0xC0 to 0xCF, except 0xC4, 0xC8 and 0xCC, which are tables or
        // reserved.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // Eight bytes cover the length, precision, height, width and component count read from
            // here.
            if (marker > 0xC2 || length < 8 || size)
                return std::nullopt;
            // Height is stored before width: 01 E0 02 80 is 480 high and 640 wide.
            int height = be16(b, at + 5), width = be16(b, at + 7);
            if (width == 0 || height == 0)
                return std::nullopt;
            size = QSize(width, height);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// The kinds the picture loader takes; PNG is not among them.
bool loaderTakes(const QByteArray& format)
{
    // The names are compared in lower case, so callers lower the reader's format first.
    return format == "bmp" || format == "jpeg" || format == "jpg" || format == "gif" || format == "ico";
}

} // namespace

ImageInfo readImageInfo(const std::filesystem::path& file)
{
    Decoded d = decode(file);
    return {d.image.width(), d.image.height(), d.density.x, d.density.y};
}

void convertImage(const std::filesystem::path& from, const std::filesystem::path& to, ImageFormat format)
{
    // The source is wholly in memory before the target is removed, so both paths may name the same
    // file, and an undecodable source leaves the target untouched.
    Decoded d = decode(from);
    if (format == ImageFormat::Jpeg)
        d.image = onWhite(d.image);
    // Set after onWhite, whose flattened image is a new one without the source's resolution.
    d.image.setDotsPerMeterX(dotsPerMetre(d.density.x));
    d.image.setDotsPerMeterY(dotsPerMetre(d.density.y));
    std::error_code ec;
    std::filesystem::remove(to, ec);
    // The kind is passed explicitly, so the target's extension does not decide what is written.
    QImageWriter writer(QString::fromStdString(to.string()), format == ImageFormat::Png ? "png" : "jpeg");
    if (!writer.write(d.image))
        throw RuntimeError(err::FileAccess, "Cannot write picture: " + to.string());
}

forms::Picture loadPicture(const std::filesystem::path& file)
{
    Decoded d = decode(file);
    // decode accepts PNG, so the refusal has to be made here, by the kind found in the content.
    if (!loaderTakes(d.format))
        throw RuntimeError(err::InvalidPicture, "Invalid picture: " + file.string());
    forms::Picture p;
    p.path = file.string();
    // Moved, not copied; nothing may read d.bytes after this.
    p.bytes = std::move(d.bytes);
    p.pixelWidth = d.image.width();
    p.pixelHeight = d.image.height();
    return p;
}

forms::Picture loadDeliveredPicture(const std::filesystem::path& file)
{
    forms::Picture p;
    p.bytes = readBytes(file);
    // A plain JPEG file's header is read here, so that the program's start
    // loads no decoder for it; any other file is asked of the decoders.
    if (std::optional<QSize> size = plainJpegSize(p.bytes)) {
        p.path = file.string();
        p.pixelWidth = size->width();
        p.pixelHeight = size->height();
        return p;
    }
    QByteArray data(reinterpret_cast<const char*>(p.bytes.data()), static_cast<qsizetype>(p.bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    const QSize size = reader.size();
    // An invalid size means the reader could not tell it from the header. The file is then refused
    // rather than decoded to find out.
    if (!size.isValid() || !loaderTakes(format))
        throw RuntimeError(err::InvalidPicture, "Invalid picture: " + file.string());
    p.path = file.string();
    p.pixelWidth = size.width();
    p.pixelHeight = size.height();
    return p;
}

} // namespace zk::sys
