#include "text/csv/row_decoder.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pixtallo::text::csv {
namespace {

// GBK bytes as Python's gb18030 codec writes them.
const std::string gbk_model = "\xD0\xCD\xBA\xC5";             // 型号
const std::string gbk_customer = "\xBC\xD7\xB9\xAB\xCB\xBE";  // 甲公司
const std::string gbk_lead = "\xD6";                          // the first byte of 中

struct DecodedRow {
    std::vector<std::string> cells;
    RowError error;
    std::vector<std::string> decoded;  // the cells in UTF-8 when the row is good
    InputEncoding encoding;            // after the row
};

struct ChoiceCase {
    const char* name;
    bool byte_order_mark;
    std::vector<DecodedRow> rows;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

using enum InputEncoding;

const ChoiceCase choice_cases[] = {
    {"AsciiLeavesTheChoiceOpen",
     false,
     {{{"preset", "width"}, RowError::None, {"preset", "width"}, Undecided}}},
    {"FirstNonAsciiRowInUtf8ChoosesUtf8",
     false,
     {{{"a"}, RowError::None, {"a"}, Undecided},
      {{"甲公司", "1"}, RowError::None, {"甲公司", "1"}, Utf8},
      {{gbk_customer}, RowError::InvalidUtf8, {}, Utf8},
      {{"乙"}, RowError::None, {"乙"}, Utf8}}},
    {"FirstNonAsciiRowInGbkChoosesGb18030",
     false,
     {{{gbk_model, "5.2"}, RowError::None, {"型号", "5.2"}, Gb18030},
      {{"P10", gbk_customer}, RowError::None, {"P10", "甲公司"}, Gb18030},
      // 甲 in UTF-8 is three bytes: its last has no trail byte in GB18030.
      {{"甲", "1"}, RowError::InvalidGb18030, {}, Gb18030}}},
    {"ByteOrderMarkChoosesUtf8",
     true,
     {{{gbk_model}, RowError::InvalidUtf8, {}, Utf8}, {{"型号"}, RowError::None, {"型号"}, Utf8}}},
    {"RowInNeitherLeavesTheChoiceOpen",
     false,
     {{{"\xFF"}, RowError::UnknownEncoding, {}, Undecided},
      {{gbk_model}, RowError::None, {"型号"}, Gb18030}}},
    // A lead byte ending one cell and a trail byte starting the next are no character.
    {"CharacterAcrossACommaIsNone",
     false,
     {{{gbk_model}, RowError::None, {"型号"}, Gb18030},
      {{gbk_lead, "@"}, RowError::InvalidGb18030, {}, Gb18030}}},
    {"Utf8CharacterAcrossACommaIsNone",
     true,
     {{{"\xE4\xB8", "\xAD"}, RowError::InvalidUtf8, {}, Utf8}}},
};

class EncodingChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(EncodingChoice, SettlesOnTheFirstNonAsciiRow) {
    RowDecoder decoder;
    if (GetParam().byte_order_mark) {
        decoder.choose_utf8();
    }
    for (const DecodedRow& row : GetParam().rows) {
        std::string text;
        std::vector<std::size_t> ends;
        for (const std::string& cell : row.cells) {
            text += cell;
            ends.push_back(text.size());
        }
        const std::string before = text;
        const RowError error = decoder.decode(text, ends);
        EXPECT_EQ(error, row.error) << describe(error);
        if (error == RowError::None) {
            std::vector<std::string> decoded;
            for (std::size_t i = 0; i < ends.size(); ++i) {
                decoded.push_back(
                    text.substr(i == 0 ? 0 : ends[i - 1], ends[i] - (i == 0 ? 0 : ends[i - 1])));
            }
            EXPECT_EQ(decoded, row.decoded);
        } else {
            EXPECT_EQ(text, before);
        }
        EXPECT_EQ(decoder.encoding(), row.encoding);
    }
}

INSTANTIATE_TEST_SUITE_P(RowDecoder, EncodingChoice, testing::ValuesIn(choice_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace pixtallo::text::csv
