// File operations with the run-time errors callers trap: a missing file is
// FileNotFound, a missing folder on the way PathNotFound, anything else the
// system refuses FileAccess.
#include "platform/system/files.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zk::sys {

namespace {

[[noreturn]] void fail(int number, const fs::path& p)
{
    const char* what = number == err::FileNotFound       ? "File not found"
                       : number == err::PathNotFound     ? "Path not found"
                       : number == err::InputPastEnd     ? "Input past end of file"
                       : number == err::DiskFull         ? "Disk full"
                       : number == err::PermissionDenied ? "Permission denied"
                       : number == err::DeviceIO         ? "Device I/O error"
                                                         : "Path/File access error";
    throw RuntimeError(number, std::string(what) + ": " + p.string());
}

// The run-time error of a failed read or write, from the system's reason;
// otherwise the caller's own number.
int errorFor(int errnoValue, int otherwise) { return errorOfErrno(errnoValue, otherwise); }

bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

fs::path parentOf(const fs::path& p)
{
    const fs::path parent = p.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Why opening `p` failed, in the caller's terms.
[[noreturn]] void failOpen(const fs::path& p, int errnoValue)
{
    if (!isFolder(parentOf(p))) fail(err::PathNotFound, p);
    if (errnoValue == ENOENT) fail(err::FileNotFound, p);
    fail(errorFor(errnoValue, err::FileAccess), p);
}

// Writes all of `data` to `fd`; false on failure.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// UTF-8 byte count of the character led by byte b (a stray byte counts 1).
std::size_t charBytes(unsigned char b)
{
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

std::string readChars(const fs::path& file, int n)
{
    if (n < 0) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failOpen(file, errno);
    if (isFolder(file)) {
        ::close(fd);
        fail(err::FileAccess, file);
    }
    std::string out;
    std::size_t need = 0;   // bytes still missing of the character being read
    int chars = 0;
    char buf[4096];
    while (chars < n || need > 0) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            fail(err::FileAccess, file);
        }
        if (got == 0) break;
        std::size_t i = 0;
        for (; i < static_cast<std::size_t>(got) && (chars < n || need > 0); ++i) {
            const auto b = static_cast<unsigned char>(buf[i]);
            if (need > 0 && (b & 0xC0) == 0x80) {
                --need;
            } else {
                if (chars == n) break;   // the last character was cut short
                need = charBytes(b) - 1;
                ++chars;
            }
            out += static_cast<char>(b);
        }
        if (i < static_cast<std::size_t>(got) && chars == n) break;
    }
    ::close(fd);
    if (chars < n) fail(err::InputPastEnd, file);
    return out;
}

void writeFile(const fs::path& file, std::string_view text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) failOpen(file, errno);
    const bool ok = writeAll(fd, text.data(), text.size());
    const int reason = ok ? 0 : errno;
    if (::close(fd) != 0 || !ok) fail(errorFor(reason ? reason : errno, err::FileAccess), file);
}

std::string printLine(const std::vector<PrintItem>& items)
{
    constexpr int Zone = 14;
    std::string line;
    int column = 0;   // 0-based
    for (const auto& item : items) {
        line += item.text;
        column += text::length(item.text);
        if (item.zoneAfter) {
            // Always moves on: at the start of a zone it goes to the next.
            const int next = (column / Zone + 1) * Zone;
            line.append(static_cast<std::size_t>(next - column), ' ');
            column = next;
        }
    }
    return line + "\r\n";
}

bool fileExists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec) && !fs::is_directory(p, ec);
}

bool folderExists(const fs::path& p) { return isFolder(p); }

void makeFolder(const fs::path& p)
{
    if (::mkdir(p.c_str(), 0777) == 0) return;
    if (errno == ENOENT) fail(err::PathNotFound, p);
    fail(err::FileAccess, p);   // already there, or not allowed
}

void deleteFile(const fs::path& p)
{
    if (isFolder(p)) fail(err::FileAccess, p);
    if (::unlink(p.c_str()) == 0) return;
    failOpen(p, errno);
}

namespace {

std::function<void(const fs::path&)>& beforeReplace()
{
    static std::function<void(const fs::path&)> hook;
    return hook;
}

} // namespace

void setBeforeReplace(std::function<void(const fs::path&)> hook) { beforeReplace() = std::move(hook); }

void copyFile(const fs::path& from, const fs::path& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) failOpen(from, errno);
    if (isFolder(from)) {
        ::close(in);
        fail(err::FileAccess, from);
    }
    const fs::path folder = parentOf(to);
    if (!isFolder(folder)) {
        ::close(in);
        fail(err::PathNotFound, to);
    }
    if (isFolder(to)) {
        ::close(in);
        fail(err::FileAccess, to);
    }

    // The new content goes to a temporary file beside the target and is
    // renamed over it only when complete, so a reader never sees a half
    // copy and a failed copy leaves the old file as it was.
    fs::path temp;
    int out = -1;
    for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
        temp = workPath(folder, to.filename().string(), "tmp");
        out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (out < 0 && errno != EEXIST) break;
    }
    if (out < 0) {
        const int reason = errno;
        ::close(in);
        fail(errorFor(reason, err::FileAccess), to);
    }
    // Nothing holds the old file open across the swap; a connection that
    // did would go on reading pages of the old file as if of the new.
    if (beforeReplace()) beforeReplace()(to);
    bool ok = true;
    int reason = 0;   // errno of the first failure
    auto failed = [&] {
        if (ok) reason = errno;
        ok = false;
    };
    char buf[65536];
    for (;;) {
        const ssize_t got = ::read(in, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) failed();
            break;
        }
        if (!writeAll(out, buf, static_cast<std::size_t>(got))) {
            failed();
            break;
        }
    }
    struct stat st {};
    if (ok && ::fstat(in, &st) == 0) ::fchmod(out, st.st_mode & 07777);
    if (ok && ::fsync(out) != 0) failed();
    if (::close(out) != 0) failed();
    ::close(in);
    if (ok && ::rename(temp.c_str(), to.c_str()) != 0) failed();
    if (!ok) {
        ::unlink(temp.c_str());
        fail(errorFor(reason, err::FileAccess), to);
    }
}

} // namespace zk::sys
