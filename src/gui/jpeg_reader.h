// The program's own JPEG pictures read straight with the JPEG library, for
// the screen: no image plugin is loaded for them, the rows come out in the
// image's own pixel layout, and only the top left part a view shows is
// decoded. The pixels are those Qt's own reader gives for the same file.
#pragma once

#include <QImage>
#include <QSize>

#include <optional>
#include <string>

namespace zk::gui {

struct JpegPart {
    QImage image;     // Format_RGB32
    QSize full;       // the whole picture's size
};

// The picture in the JPEG file at path, or at least its top left part of
// the size given (the whole picture when part is empty or covers it):
// nothing for a file that is not an ordinary colour JPEG (three components
// in YCbCr, no EXIF block), or whose reading met any error or warning, so
// that the caller reads it with Qt's reader instead.
std::optional<JpegPart> readJpegPart(const std::string& path, QSize part);

} // namespace zk::gui
