#include "launch/file_url.hpp"

#include <gtest/gtest.h>

#include "tests/test_names.hpp"

namespace pixtallo::launch {
namespace {

struct UrlCase {
    std::string name;
    std::string path;
    std::string url;
};

class FileUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(FileUrl, EncodesTheFileNameWhole) {
    EXPECT_EQ(file_url_of_path(GetParam().path), GetParam().url);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUrl,
    testing::Values(
        UrlCase{"PosixPlain", "/tmp/sheet-1.html", "file:///tmp/sheet-1.html"},
        UrlCase{"PosixHashIsNoFragment", "/home/x/#1.html", "file:///home/x/%231.html"},
        UrlCase{"PosixQueryPercentAndBlank", "/a/b?c%d e.html", "file:///a/b%3Fc%25d%20e.html"},
        UrlCase{"PosixChineseAsUtf8Bytes", "/home/用户/报价单.html",
                "file:///home/%E7%94%A8%E6%88%B7/%E6%8A%A5%E4%BB%B7%E5%8D%95.html"},
        UrlCase{"PosixBackslashIsACharacter", "/tmp/a\\b.html", "file:///tmp/a%5Cb.html"},
        UrlCase{"UnreservedKept", "/x/A-z_0.9~", "file:///x/A-z_0.9~"},
        UrlCase{"WindowsDriveAndChinese", "C:\\客户资料\\a b.html",
                "file:///C:/%E5%AE%A2%E6%88%B7%E8%B5%84%E6%96%99/a%20b.html"},
        UrlCase{"WindowsForwardSlashes", "d:/Users/q&a.html", "file:///d:/Users/q%26a.html"},
        UrlCase{"WindowsServerShare", "\\\\server\\共享\\s.html",
                "file://server/%E5%85%B1%E4%BA%AB/s.html"}),
    test::names_from(&UrlCase::name));
// clang-format on

}  // namespace
}  // namespace pixtallo::launch
