// Picture files: measuring, converting and loading them for display.
//
// Two readers with different reach, on purpose:
// - readImageInfo and convertImage read every picture kind the program meets
//   (BMP, JPEG, GIF, ICO, PNG), as a general imaging library does;
// - loadPicture is the picture loader of image controls and picture boxes,
//   which takes BMP, JPEG, GIF and ICO only and rejects PNG. The logo windows
//   rely on that refusal: it is what sends a picture through conversion.
// Both decide the kind from the file's content, never from its name.
//
// Errors: a missing file raises RuntimeError(FileNotFound); a file that cannot
// be decoded, or a PNG given to the picture loader, raises
// RuntimeError(InvalidPicture); a file that cannot be written raises
// RuntimeError(FileAccess).
#pragma once

#include "platform/forms/control.h"

#include <filesystem>

namespace zk {
namespace err {
inline constexpr int InvalidPicture = 481;
} // namespace err

namespace sys {

enum class ImageFormat { Png, Jpeg };

struct ImageInfo {
    int width = 0;                        // pixels
    int height = 0;
    double horizontalResolution = 96;     // pixels per inch
    double verticalResolution = 96;
};

// Pixel size and resolution of a picture file. The resolution is the one the
// file stores (PNG pHYs, JPEG JFIF or EXIF, BMP header), rounded to whole
// pixels per inch; files that store none (GIF, ICO, most others) read 96.
ImageInfo readImageInfo(const std::filesystem::path& file);

// Writes the picture at `from` as a new file of the given kind at `to`
// (replacing one that exists), at the writer's default quality. The written
// file keeps the source's resolution. JPEG holds no transparency: transparent
// parts are written white.
void convertImage(const std::filesystem::path& from, const std::filesystem::path& to, ImageFormat format);

// The picture loader: the file's bytes and pixel size, for an image control
// or picture box. Takes BMP, JPEG, GIF and ICO; PNG and undecodable files
// raise InvalidPicture.
forms::Picture loadPicture(const std::filesystem::path& file);
// For the pictures the program delivers with itself: the same result as
// loadPicture, but the pixel size comes from the file's header and the
// pixels are left to be decoded when the picture is drawn. It refuses what
// loadPicture refuses by kind; a damaged body is only found when drawn.
forms::Picture loadDeliveredPicture(const std::filesystem::path& file);

} // namespace sys
} // namespace zk
