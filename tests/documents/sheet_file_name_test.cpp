// Sheet file names: the number, and the customer as a part every file system takes.

#include <gtest/gtest.h>
#include <string>

#include "documents/sheet_heading.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::documents {
namespace {

// One case: label names the test through test::names_from, customer is the raw text, and part is
// what customer_file_part must return for it.
struct PartCase {
    const char* label;
    std::string customer;
    std::string part;
};

class CustomerFilePart : public testing::TestWithParam<PartCase> {};

TEST_P(CustomerFilePart, KeepsWhatEveryFileSystemTakes) {
    EXPECT_EQ(customer_file_part(GetParam().customer), GetParam().part);
}

// The raw texts use C++ escapes: "\\\\" is two backslashes. The control case appends the NUL with
// + '\0' because a NUL inside the literal would end the std::string there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomerFilePart,
    testing::Values(PartCase{"chinese_name", "甲公司", "甲公司"},
                    PartCase{"refused_signs", "A/B\\\\C:D*E?F\"G<H>I|J", "ABCDEFGHIJ"},
                    PartCase{"control_characters", std::string("甲\t乙\r\n丙\x7f") + '\0',
                             "甲乙丙"},
                    PartCase{"blanks_and_dots_at_the_ends", " 　甲公司. 　..", "甲公司"},
                    PartCase{"inner_blanks_stay", "甲 公 司", "甲 公 司"},
                    PartCase{"invalid_bytes", "甲\xff\xfe公司", "甲公司"},
                    PartCase{"nothing_left", "/:*?", ""}),
    test::names_from(&PartCase::label));

TEST(CustomerFilePart, CutsAtFortyCharactersNotBytes) {
    std::string long_name;
    for (int i = 0; i < 45; ++i) {
        long_name += "甲";
    }
    const std::string part = customer_file_part(long_name);
    // Each 甲 is three bytes in UTF-8, so 45 of them cut to 40 × 3 = 120 bytes. The 44 ASCII
    // characters cut to 40 bytes, ending at "abcd".
    EXPECT_EQ(part.size(), 40u * 3);
    EXPECT_EQ(customer_file_part("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefgh"),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
}

TEST(SheetFileName, CarriesTheCustomerWhenThereIsOne) {
    EXPECT_EQ(sheet_file_name("报价单", "20261212-211827", "甲公司"),
              "报价单-20261212-211827-甲公司.html");
    EXPECT_EQ(sheet_file_name("报价单", "20261212-211827"), "报价单-20261212-211827.html");
    // A customer of only blanks adds no part, just as no customer does. The number keeps a suffix
    // such as -2 as it is.
    EXPECT_EQ(sheet_file_name("成本明细", "20261212-211827-2", "  "),
              "成本明细-20261212-211827-2.html");
}

}  // namespace
}  // namespace pixtallo::documents
