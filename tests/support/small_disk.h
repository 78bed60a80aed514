// A disk of its own for one folder of a test's drive, to make that folder
// full or read-only the way a real disk is: a small tmpfs mounted over the
// folder, holding a copy of what the folder held. Writes then fail as they
// do on a full disk (ENOSPC) or on a write-protected one (EROFS), whoever
// the test runs as.
//
// Mounting needs the right to (root, or CAP_SYS_ADMIN); a test that cannot
// mount skips. The mount is made in a mount namespace of the test process's
// own, so it never shows outside the process and goes when the process ends,
// whatever happens to the test.
//
//     auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
//     if (!disk) GTEST_SKIP() << test::SmallDisk::whyNot();
//     disk->fill();
#pragma once

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

class SmallDisk {
public:
    // Mounts a disk of `bytes` over `folder` and copies the folder's content
    // onto it; null when this process cannot mount.
    static std::unique_ptr<SmallDisk> over(const std::filesystem::path& folder, std::size_t bytes = 16 << 20)
    {
        if (!privateMounts())
            return nullptr;
        namespace fs = std::filesystem;
        const fs::path copy = folder.parent_path() / (".small-disk-" + folder.filename().string());
        fs::remove_all(copy);
        fs::copy(folder, copy, fs::copy_options::recursive);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            reason() = std::string("cannot mount: ") + std::strerror(errno);
            fs::remove_all(copy);
            return nullptr;
        }
        fs::copy(copy, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(copy);
        return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
    }
    static const std::string& whyNot() { return reason(); }

    ~SmallDisk() { ::umount2(folder_.c_str(), MNT_DETACH); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Takes every free byte of the disk.
    void fill()
    {
        std::ofstream out(folder_ / ".filler", std::ios::binary);
        std::vector<char> block(4096, '\0');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
            out.flush();
    }
    // Gives the room back.
    void empty() { std::filesystem::remove(folder_ / ".filler"); }
    void makeReadOnly() { remount(MS_RDONLY); }
    void makeWritable() { remount(0); }

private:
    explicit SmallDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void remount(unsigned long flags)
    {
        if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | flags, nullptr) != 0)
            ADD_FAILURE() << "remount " << folder_ << ": " << std::strerror(errno);
    }

    // Moves the process into a mount namespace of its own once; false when
    // it may not.
    static bool privateMounts()
    {
        static const bool done = [] {
            if (::unshare(CLONE_NEWNS) != 0) {
                reason() = std::string("no mount namespace of its own: ") + std::strerror(errno);
                return false;
            }
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                reason() = std::string("mounts stay shared: ") + std::strerror(errno);
                return false;
            }
            return true;
        }();
        return done;
    }
    static std::string& reason()
    {
        static std::string text;
        return text;
    }

    std::filesystem::path folder_;
};

} // namespace zk::test
