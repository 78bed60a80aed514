// Writing and reading whole files in tests, independent of the code under
// test.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zk::test {

// Writes the file as given, creating its folders.
inline void putFile(const std::filesystem::path& p, std::string_view content)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

inline std::string fileText(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` over the file from offset `at` on, the rest left as it
// is: a file spoilt in place.
inline void overwriteAt(const std::filesystem::path& p, std::size_t at, std::string_view bytes)
{
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f << bytes;
}

} // namespace zk::test
