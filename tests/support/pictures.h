// Picture files for tests: BMP, PNG, JPEG and ICO drawn with Qt at a chosen
// size and resolution, a GIF written byte by byte (Qt writes none), and
// files that store no resolution at all.
#pragma once

#include <QImage>
#include <QImageWriter>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace zk::test {

using Bytes = std::vector<unsigned char>;

enum class PictureKind { Bmp, Png, Jpeg, Ico };

inline Bytes fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const Bytes& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool isJpeg(const Bytes& b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
inline bool isPng(const Bytes& b) { return b.size() > 8 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G'; }

namespace detail {

inline std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}

// Drops the pHYs chunk of a PNG.
inline Bytes withoutPngDensity(Bytes b)
{
    for (std::size_t at = 8; at + 12 <= b.size();) {
        std::size_t length = be32(b, at);
        if (std::string(b.begin() + long(at) + 4, b.begin() + long(at) + 8) == "pHYs") {
            b.erase(b.begin() + long(at), b.begin() + long(at + 12 + length));
            return b;
        }
        at += 12 + length;
    }
    return b;
}

// Sets the JFIF density unit of a JPEG to 0 (an aspect ratio, no density).
inline Bytes withoutJpegDensity(Bytes b)
{
    if (b.size() > 13 && b[2] == 0xFF && b[3] == 0xE0)
        b[13] = 0;
    return b;
}

} // namespace detail

// A w x h picture of the kind; dpi 0 makes a file that stores no resolution.
inline void writePicture(const std::filesystem::path& file, PictureKind kind, int w, int h, int dpi)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 30));
    for (int x = 0; x < w; ++x)
        image.setPixel(x, h / 2, qRgb(0, 0, 255));
    int dpm = static_cast<int>(std::lround((dpi > 0 ? dpi : 96) / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temp = file.string() + ".tmp";
    const char* format = kind == PictureKind::Bmp ? "bmp" : kind == PictureKind::Png ? "png"
                       : kind == PictureKind::Jpeg ? "jpeg" : "ico";
    QImageWriter writer(QString::fromStdString(temp.string()), format);
    if (!writer.write(image))
        throw std::runtime_error("cannot write test picture " + file.string());
    Bytes bytes = fileBytes(temp);
    std::filesystem::remove(temp);
    if (dpi == 0 && kind == PictureKind::Png)
        bytes = detail::withoutPngDensity(bytes);
    if (dpi == 0 && kind == PictureKind::Jpeg)
        bytes = detail::withoutJpegDensity(bytes);
    if (dpi == 0 && kind == PictureKind::Bmp)
        std::fill(bytes.begin() + 38, bytes.begin() + 46, 0);
    writeBytes(file, bytes);
}

// A JPEG whose resolution is only in an EXIF block (as cameras write them).
inline void writeExifJpeg(const std::filesystem::path& file, int w, int h, int dpi)
{
    writePicture(file, PictureKind::Jpeg, w, h, 0);
    Bytes b = fileBytes(file);
    // TIFF block, little-endian: XResolution, YResolution (rationals after the
    // directory) and ResolutionUnit 2 (inches).
    Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 3, 0};
    auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
        Bytes e = {Bytes::value_type(tag & 0xFF), Bytes::value_type(tag >> 8), Bytes::value_type(type), 0, 1, 0, 0, 0,
                   Bytes::value_type(value & 0xFF), Bytes::value_type((value >> 8) & 0xFF), 0, 0};
        tiff.insert(tiff.end(), e.begin(), e.end());
    };
    const std::uint32_t rationals = 10 + 3 * 12 + 4;
    entry(0x011A, 5, rationals);
    entry(0x011B, 5, rationals + 8);
    entry(0x0128, 3, 2);
    tiff.insert(tiff.end(), {0, 0, 0, 0});
    for (int i = 0; i < 2; ++i)
        tiff.insert(tiff.end(), {Bytes::value_type(dpi & 0xFF), Bytes::value_type(dpi >> 8), 0, 0, 1, 0, 0, 0});
    Bytes app1 = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    app1.insert(app1.end(), tiff.begin(), tiff.end());
    std::size_t length = app1.size() - 2;
    app1[2] = Bytes::value_type(length >> 8);
    app1[3] = Bytes::value_type(length & 0xFF);
    std::size_t afterApp0 = 4 + ((std::size_t(b[4]) << 8) | b[5]);
    b.insert(b.begin() + long(afterApp0), app1.begin(), app1.end());
    writeBytes(file, b);
}

// A 1 x 1 GIF; GIF files store no resolution.
inline void writeGif(const std::filesystem::path& file)
{
    writeBytes(file, {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF,
                      0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C,
                      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B});
}

} // namespace zk::test
