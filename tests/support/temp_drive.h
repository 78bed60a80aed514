// A temporary drive C for one test: a fresh folder that the drive mapping
// points at, removed again at the end.
#pragma once

#include "platform/system/paths.h"

#include <filesystem>
#include <random>
#include <string>

namespace zk::test {

class TempDrive {
public:
    // The root folder is named but not created, as on a machine where the
    // program never ran; call create() for an existing, empty root.
    TempDrive()
    {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("zk-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        sys::DriveC::setRoot(root_);
    }
    ~TempDrive()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void create() { std::filesystem::create_directories(root_); }
    void createFolder(const std::string& relative) { std::filesystem::create_directories(root_ / relative); }

private:
    std::filesystem::path root_;
};

} // namespace zk::test
