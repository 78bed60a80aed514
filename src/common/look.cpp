/*
 * Loads the shared background picture on first use and sets the captions beside the header fields.
 */
#include "common/look.h"

#include "platform/system/images.h"

#include <exception>

namespace zk::common {

std::filesystem::path backgroundPictureFile() { return std::filesystem::path(ZK_PICTURE_DIR) / "bakgrund.jpg"; }

const forms::Picture& backgroundPicture()
{
    // The first call decides for the whole run: a failed read keeps its empty picture, and later
    // calls don't try the file again.
    static const forms::Picture picture = [] {
        try {
            return sys::loadDeliveredPicture(backgroundPictureFile());
        } catch (const std::exception&) {
            return forms::Picture{};   // the windows open on their back colour
        }
    }();
    return picture;
}

void placeFieldCaption(forms::Label& label, int left, int top, int width, const std::string& text)
{
    // 30 down and 255 high ends at 285, level with the bottom edge of a box placed at the same
    // `top`.
    label.move(left, top + 30, width, 255);
    label.setFont(arial());
    label.setCaption(text);
}

} // namespace zk::common
