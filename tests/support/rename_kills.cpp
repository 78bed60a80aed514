// The renames and unlinks of the test program pass through here
// (rename_kills.h): these
// definitions come before the C library's in the program's symbol lookup,
// so the program's own code, the standard library and Qt all reach them.
// The C library's headers are not included, so that nothing here depends
// on how they declare the functions.
#include "support/rename_kills.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>

namespace zk::test {

namespace {

std::atomic<bool> armed{false};
std::atomic<int> made{0};
std::atomic<int> removed{0};

// The call to kill at, 0 for none, and whether after it was made.
struct Target {
    int at = 0;
    bool after = false;
};

Target readTarget(const char* variable)
{
    Target out;
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return out;
    char* end = nullptr;
    out.at = static_cast<int>(std::strtol(value, &end, 10));
    out.after = end && *end == '+';
    return out;
}

const Target& target()
{
    static const Target t = readTarget("ZK_KILL_AT_RENAME");
    return t;
}

const Target& unlinkTarget()
{
    static const Target t = readTarget("ZK_KILL_AT_UNLINK");
    return t;
}

// Around one call: `call` makes it, `count` counts it.
template <typename Call>
int counted(Call call, std::atomic<int>& count = made, const Target& t = target())
{
    if (!armed.load())
        return call();
    const int n = count.fetch_add(1) + 1;
    if (t.at == n && !t.after)
        ::raise(SIGKILL);
    const int result = call();
    if (t.at == n && t.after)
        ::raise(SIGKILL);
    return result;
}

void writeCount(const char* variable, int count)
{
    const char* file = std::getenv(variable);
    if (!file || !std::getenv("ZK_CHILD"))
        return;
    char text[16];
    const auto written = std::to_chars(text, text + sizeof text, count);
    const auto len = static_cast<unsigned>(written.ptr - text);
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)!::write(fd, text, len);
    ::fsync(fd);
    ::close(fd);
}

template <typename Fn>
Fn next(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void armRenameKills()
{
    made.store(0);
    removed.store(0);
    armed.store(true);
}

int renamesSinceArmed() { return made.load(); }
int unlinksSinceArmed() { return removed.load(); }

void writeRenameCount()
{
    writeCount("ZK_CHILD_RENAMES", renamesSinceArmed());
    writeCount("ZK_CHILD_UNLINKS", unlinksSinceArmed());
}

} // namespace zk::test

extern "C" {

int rename(const char* from, const char* to) noexcept
{
    using Fn = int (*)(const char*, const char*);
    static const Fn real = zk::test::next<Fn>("rename");
    return zk::test::counted([&] { return real(from, to); });
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept
{
    using Fn = int (*)(int, const char*, int, const char*);
    static const Fn real = zk::test::next<Fn>("renameat");
    return zk::test::counted([&] { return real(fromDir, from, toDir, to); });
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept
{
    using Fn = int (*)(int, const char*, int, const char*, unsigned int);
    static const Fn real = zk::test::next<Fn>("renameat2");
    return zk::test::counted([&] { return real(fromDir, from, toDir, to, flags); });
}

int unlink(const char* path) noexcept
{
    using Fn = int (*)(const char*);
    static const Fn real = zk::test::next<Fn>("unlink");
    return zk::test::counted([&] { return real(path); }, zk::test::removed, zk::test::unlinkTarget());
}

} // extern "C"
