// The desktop hand-over in force, and mail links.
#include "platform/system/shell.h"

#include "platform/system/text.h"

#include <string_view>

namespace zk::sys {

namespace {

// Keeps one process-wide desktop backend and builds mailto links. The backend sits in a
// function-local static that starts as a recorder, so shell() works before setShell() is called.
// mailtoLink() only composes text and does not touch the backend.
std::shared_ptr<Shell>& current()
{
    static std::shared_ptr<Shell> s = std::make_shared<RecordingShell>();
    return s;
}

// Percent-encodes every byte but the unreserved characters (and those in
// `keep`), so the text arrives as written and cannot open a new field.
std::string percentEncode(std::string_view s, std::string_view keep = {})
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size() * 3);
    for (char ch : s) {
        // Where char is signed, byte 0xC3 would be negative and index outside hex; unsigned, it
        // gives "%C3".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                                || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

} // namespace

Shell& shell() { return *current(); }

void setShell(std::shared_ptr<Shell> s)
{
    // Null installs a fresh recorder, so shell() can always dereference; references taken earlier
    // dangle if this drops the last owner.
    current() = s ? std::move(s) : std::make_shared<RecordingShell>();
}

bool isPlainMailAddress(const std::string& address)
{
    const std::string a = text::trim(address);
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == a.size()) return false;
    if (a.find('@', at + 1) != std::string::npos) return false;
    for (char ch : a) {
        const auto c = static_cast<unsigned char>(ch);
        // Trim strips only spaces, so a tab or line break at either end is refused here; bytes
        // from 0x80 up pass.
        if (c <= 0x20 || c == 0x7F) return false;
        if (std::string_view(",;<>\"()[]\\:").find(ch) != std::string_view::npos) return false;
    }
    return true;
}

std::string mailtoLink(const std::string& address, const std::string& subject, const std::string& body)
{
    // Trimmed again because the check trims only its own copy.
    const std::string to = isPlainMailAddress(address) ? percentEncode(text::trim(address), "@") : std::string();
    return "mailto:" + to + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

} // namespace zk::sys
