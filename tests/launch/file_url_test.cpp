#include "launch/file_url.hpp"

#include <gtest/gtest.h>
#include <string>

#include "tests/test_names.hpp"

namespace pixtallo::launch {
namespace {

struct Case {
    std::string name;
    std::string path;
    std::string url;
};

class FileUrlOfPath : public testing::TestWithParam<Case> {};

TEST_P(FileUrlOfPath, EncodesWhatAnAddressCannotHold) {
    EXPECT_EQ(file_url_of_path(GetParam().path), GetParam().url);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, FileUrlOfPath, testing::Values(
    Case{"posix", "/tmp/sheet.htm", "file:///tmp/sheet.htm"},
    Case{"posix blanks and signs", "/tmp/a b/#1?x%.htm", "file:///tmp/a%20b/%231%3Fx%25.htm"},
    Case{"posix backslash is a name", "/tmp/a\\b.htm", "file:///tmp/a%5Cb.htm"},
    Case{"posix chinese", "/home/u/客户资料/报价单.htm",
         "file:///home/u/%E5%AE%A2%E6%88%B7%E8%B5%84%E6%96%99/%E6%8A%A5%E4%BB%B7%E5%8D%95.htm"},
    Case{"drive", "C:\\Users\\u\\Documents\\q.htm", "file:///C:/Users/u/Documents/q.htm"},
    Case{"drive chinese and blank", "d:\\客户资料\\a b.htm",
         "file:///d:/%E5%AE%A2%E6%88%B7%E8%B5%84%E6%96%99/a%20b.htm"},
    Case{"drive forward slashes", "C:/x/y.htm", "file:///C:/x/y.htm"},
    Case{"share", "\\\\server\\share\\q.htm", "file://server/share/q.htm"}),
    test::names_from(&Case::name));
// clang-format on

}  // namespace
}  // namespace pixtallo::launch
