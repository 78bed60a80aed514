// A file made unchangeable the way an administrator makes one (the
// file system's immutable flag): it is read as always, and every write to
// it is refused by the disk, also through a descriptor opened for writing
// before. Setting the flag needs the right to (root, or
// CAP_LINUX_IMMUTABLE) and a file system that has it; a test that cannot
// set it skips. The flag is taken off again when the object goes, so that
// the test's drive can be removed.
//
//     test::UnchangeableFile locked(file);
//     if (!locked.set()) GTEST_SKIP() << locked.whyNot();
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace zk::test {

class UnchangeableFile {
public:
    explicit UnchangeableFile(std::filesystem::path file) : file_(std::move(file)) {}
    ~UnchangeableFile() { clear(); }
    UnchangeableFile(const UnchangeableFile&) = delete;
    UnchangeableFile& operator=(const UnchangeableFile&) = delete;

    bool set() { return flag(true); }
    void clear()
    {
        if (set_)
            flag(false);
    }
    const std::string& whyNot() const { return why_; }

private:
    bool flag(bool on)
    {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!done)
            why_ = "cannot make " + file_.string() + " unchangeable: " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        set_ = on && done;
        return done;
    }

    std::filesystem::path file_;
    bool set_ = false;
    std::string why_;
};

} // namespace zk::test
