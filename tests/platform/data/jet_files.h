// The two Jet database files of the older versions' format that the tests
// read, kept in tests/data/jet with their source and licence; a test copies
// one onto its drive C where a window would find an older version's file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zk::test {

inline std::filesystem::path jetFile(const std::string& name)
{
    const auto file = std::filesystem::path(ZK_TEST_DATA_DIR) / "jet" / name;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file << " is missing from the project's test data";
    return file;
}

// Jet 3: Table1 (Text, Byte, Integer, Long, Double, DateTime, Currency,
// Boolean; two rows), the empty Table2 and Table3, and Table4 with a
// Replication ID field.
inline std::filesystem::path jet3File() { return jetFile("testV1997.mdb"); }
// Jet 4: Table (ID Long, Unicode Text(255)), eight rows of text beyond ASCII.
inline std::filesystem::path jet4File() { return jetFile("testUnicodeCompV2003.mdb"); }

inline std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the first `size` bytes of `from` as `to` (a copy cut short).
inline void writeCut(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t size)
{
    std::filesystem::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary | std::ios::trunc) << bytesOf(from).substr(0, size);
}

} // namespace zk::test
