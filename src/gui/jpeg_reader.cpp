#include "gui/jpeg_reader.h"

#include <QtGlobal>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace zk::gui {

namespace {

#ifdef JCS_EXTENSIONS

// QImage::Format_RGB32 as bytes in memory.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32 = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kRgb32 = JCS_EXT_XRGB;
#endif

// The library reports a failure by calling error_exit, which must not
// return: it jumps back to the step that was running, which gives up.
struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf step;
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<Failure*>(info->err)->step, 1); }
void silent(j_common_ptr) {}

struct Reader {
    jpeg_decompress_struct info{};
    Failure failure{};
    std::FILE* file = nullptr;
    bool created = false;

    ~Reader()
    {
        if (created)
            jpeg_destroy_decompress(&info);
        if (file)
            std::fclose(file);
    }
};

// The steps below each set their own jump point and hold no object that a
// jump back would leave undestroyed.

// Reads the headers and starts the decoding, up to crop columns wide from
// the left (all when crop is 0); false for a file this reader leaves to Qt.
bool start(Reader& r, JDIMENSION crop)
{
    r.info.err = jpeg_std_error(&r.failure.manager);
    r.failure.manager.error_exit = jumpBack;
    r.failure.manager.output_message = silent;
    if (setjmp(r.failure.step))
        return false;
    jpeg_create_decompress(&r.info);
    r.created = true;
    jpeg_stdio_src(&r.info, r.file);
    jpeg_save_markers(&r.info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&r.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (r.info.num_components != 3 || r.info.jpeg_color_space != JCS_YCbCr)
        return false;
    for (jpeg_saved_marker_ptr m = r.info.marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1)
            return false;   // EXIF, which may turn the picture
    }
    r.info.out_color_space = kRgb32;
    jpeg_start_decompress(&r.info);
    if (r.info.output_components != 4)
        return false;
    if (crop > 0 && crop < r.info.output_width) {
        JDIMENSION left = 0;
        jpeg_crop_scanline(&r.info, &left, &crop);
    }
    return r.info.err->num_warnings == 0;
}

// Decodes the first rows into the image's memory.
bool readRows(Reader& r, uchar* bits, qsizetype bytesPerLine, JDIMENSION rows)
{
    if (setjmp(r.failure.step))
        return false;
    while (r.info.output_scanline < rows) {
        JSAMPROW row = bits + bytesPerLine * static_cast<qsizetype>(r.info.output_scanline);
        if (jpeg_read_scanlines(&r.info, &row, 1) != 1)
            return false;
    }
    return r.info.err->num_warnings == 0;
}

#endif

} // namespace

std::optional<JpegPart> readJpegPart(const std::string& path, QSize part)
{
#ifdef JCS_EXTENSIONS
    Reader r;
    r.file = std::fopen(path.c_str(), "rb");
    if (!r.file)
        return std::nullopt;
    // A part is decoded a block column wider than asked: the columns at the
    // edge of a cropped decoding may be upsampled differently from the
    // whole picture's, and those are not shown.
    const JDIMENSION crop = part.isEmpty() ? 0 : static_cast<JDIMENSION>(part.width()) + 16;
    if (!start(r, crop))
        return std::nullopt;
    const QSize full(static_cast<int>(r.info.image_width), static_cast<int>(r.info.image_height));
    const JDIMENSION rows = part.isEmpty() ? r.info.output_height
                                           : std::min(r.info.output_height, static_cast<JDIMENSION>(part.height()));
    QImage image(static_cast<int>(r.info.output_width), static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull() || !readRows(r, image.bits(), image.bytesPerLine(), rows))
        return std::nullopt;
    return JpegPart{image, full};
#else
    (void)path;
    (void)part;
    return std::nullopt;
#endif
}

} // namespace zk::gui
