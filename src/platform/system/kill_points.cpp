/*
 * Reads the environment once, on the first call, and from then on counts only passes of the chosen
 * point.
 */
#include "platform/system/kill_points.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zk::sys {

namespace {

struct Target {
    std::string point;
    long count = 0;
};

const Target* target()
{
    static const Target* chosen = [] () -> const Target* {
        const char* value = std::getenv("ZK_KILL_AT");
        if (!value || !*value)
            return nullptr;
        static Target t;
        const std::string text = value;
        // Splitting at the last colon lets "a:b:3" give point "a:b" and count 3; without a colon
        // the whole text is the point.
        const std::size_t colon = text.rfind(':');
        t.point = text.substr(0, colon);
        t.count = colon == std::string::npos ? 1 : std::strtol(text.c_str() + colon + 1, nullptr, 10);
        return &t;
    }();
    return chosen;
}

} // namespace

void killPoint(const char* point)
{
    const Target* t = target();
    if (!t || t->point != point)
        return;
    static long passed = 0;
    // SIGKILL cannot be caught, so no destructors or stream flushes run.
    if (++passed >= t->count)
        std::raise(SIGKILL);
}

} // namespace zk::sys
