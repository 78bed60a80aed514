/*
 * Turns a palette number into one of sixteen fixed colours.
 */
#include "platform/forms/types.h"

namespace zk::forms {

Color qbColor(int n)
{
    static constexpr Color palette[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0),   rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),     rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255)};
    // Only the low four bits count, so 16 gives black again and -1 gives white.
    return palette[n & 15];
}

} // namespace zk::forms
