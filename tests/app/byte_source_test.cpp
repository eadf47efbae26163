// A small file read whole: up to a limit, and closed on every way out, an error included.

#include "app/quote/io/byte_source.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "app/quote/io/file_io.hpp"

namespace pixtallo::app::quote::io {
namespace {

// The descriptor the next open gets: the lowest free one, in POSIX and the Windows C runtime
// alike, so a file left open shows as a change.
int next_descriptor(const std::string& path) {
    const int fd = open_for_reading(path);
    close_file(fd);
    return fd;
}

TEST(ReadFileIfPresent, ReadsUpToTheLimitAndClosesTheFileEitherWay) {
    const std::string path = testing::TempDir() + "pixtallo_read_whole_" +
                             std::to_string(std::random_device{}()) + ".ini";
    const std::string bytes(10'000, 'x');  // more than one read's buffer
    std::ofstream(path, std::ios::binary) << bytes;
    const int free_descriptor = next_descriptor(path);
    ASSERT_GE(free_descriptor, 0);

    EXPECT_EQ(read_file_if_present(path, bytes.size()), bytes);
    EXPECT_EQ(next_descriptor(path), free_descriptor);
    try {
        read_file_if_present(path, bytes.size() - 1);
        ADD_FAILURE() << "read a file over the limit";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), "larger than the limit of 9999 bytes");
    }
    EXPECT_EQ(next_descriptor(path), free_descriptor);
    EXPECT_EQ(read_file_if_present(path + ".missing", bytes.size()), std::nullopt);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace pixtallo::app::quote::io
