#include "app/quote/batch/column_map.hpp"

#include <gtest/gtest.h>
#include <utility>

namespace pixtallo::app::quote::batch {
namespace {

TEST(ColumnMap, EitherNameInAnyOrder) {
    const HeaderCheck check = map_columns({"高", "preset", "width", "其它费用", "module-price"});
    ASSERT_EQ(check.problems, std::vector<std::string>{});
    EXPECT_EQ(check.map.preset, 1u);
    // By position in engine::input_fields: 长 高 控制卡 板单价 电源单价 边框单价 其它费用 报价.
    const std::array<std::optional<std::size_t>, 8> expected = {
        2, 0, std::nullopt, 4, std::nullopt, std::nullopt, 3, std::nullopt};
    EXPECT_EQ(check.map.inputs, expected);
}

TEST(ColumnMap, EveryInputByBothNames) {
    const HeaderCheck chinese = map_columns(
        {"preset", "长", "高", "控制卡", "板单价", "电源单价", "边框单价", "其它费用", "报价"});
    const HeaderCheck ascii = map_columns({"preset", "width", "height", "card", "module-price",
                                           "psu-price", "frame-price", "other", "price"});
    for (const HeaderCheck* check : {&chinese, &ascii}) {
        ASSERT_TRUE(check->problems.empty());
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(check->map.inputs[i], i + 1);
        }
    }
}

// Office sheets name the preset column 型号 or 规格; blanks, ideographic spaces and a byte-order
// mark around a name do not count.
TEST(ColumnMap, OfficeNamesAndBlanksAroundNames) {
    const std::pair<std::vector<std::string_view>, std::size_t> presets[] = {
        {{"客户", "型号", "长"}, 1},     {{"规格", "长"}, 0},
        {{"长", " preset\t"}, 1},        {{"\xEF\xBB\xBF型号", "长"}, 0},
        {{"长", "\u3000规格\u3000"}, 1},
    };
    for (const auto& [header, preset] : presets) {
        const HeaderCheck check = map_columns(header);
        ASSERT_EQ(check.problems, std::vector<std::string>{}) << header[preset];
        EXPECT_EQ(check.map.preset, preset);
    }
    const HeaderCheck blanks = map_columns({"preset", " 长 ", "\t报价", "型号 x"});
    ASSERT_EQ(blanks.problems, std::vector<std::string>{});
    EXPECT_EQ(blanks.map.inputs[0], 1u);
    EXPECT_EQ(blanks.map.inputs[7], 2u);
    EXPECT_EQ(blanks.map.passed_through, std::vector<std::size_t>{3});
}

struct BadHeader {
    std::vector<std::string_view> header;
    std::vector<std::string> problems;
};

TEST(ColumnMap, NamesEveryProblemOfABadHeader) {
    const BadHeader cases[] = {
        {{"width", "长"},
         {"duplicate column '长' (field 长, already column 1)",
          "no 'preset', '型号' or '规格' column"}},
        {{"preset", "price", "preset", "报价"},
         {"duplicate column 'preset' (the preset, already column 1)",
          "duplicate column '报价' (field 报价, already column 2)"}},
        {{"客户", "width"}, {"no 'preset', '型号' or '规格' column"}},
        {{"型号", "长", "preset"}, {"duplicate column 'preset' (the preset, already column 1)"}},
        {{"规格", " 型号 "}, {"duplicate column '型号' (the preset, already column 1)"}},
        {{"preset", "\xEF\xBB\xBF长", "长\u3000"},
         {"duplicate column '长' (field 长, already column 2)"}},
    };
    for (const BadHeader& c : cases) {
        EXPECT_EQ(map_columns(c.header).problems, c.problems);
    }
}

// Exact names only: no case folding, no near misses, results are not inputs; anything else is
// passed through, in every position, and never stands for a field.
TEST(ColumnMap, OtherColumnsArePassedThroughInHeaderOrder) {
    const HeaderCheck check =
        map_columns({"客户", "preset", "widht", "长", "Width", "总价", "", "备注"});
    EXPECT_EQ(check.problems, std::vector<std::string>{});
    EXPECT_EQ(check.map.preset, 1u);
    EXPECT_EQ(check.map.passed_through, (std::vector<std::size_t>{0, 2, 4, 5, 6, 7}));
    EXPECT_EQ(check.map.inputs[0], 3u);
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_FALSE(check.map.inputs[i]) << i;
    }
}

}  // namespace
}  // namespace pixtallo::app::quote::batch
