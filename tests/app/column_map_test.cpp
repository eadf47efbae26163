#include "app/quote/batch/column_map.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include "ui/layout/main_window_layout.hpp"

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
        {{"客户", "型号", "长", "高"}, 1},     {{"规格", "长", "高"}, 0},
        {{"长", " preset\t", "高"}, 1},        {{"\xEF\xBB\xBF型号", "长", "高"}, 0},
        {{"长", "高", "\u3000规格\u3000"}, 2},
    };
    for (const auto& [header, preset] : presets) {
        const HeaderCheck check = map_columns(header);
        ASSERT_EQ(check.problems, std::vector<std::string>{}) << header[preset];
        EXPECT_EQ(check.map.preset, preset);
    }
    const HeaderCheck blanks = map_columns({"preset", " 长 ", "\t报价", "型号 x", "高\u3000"});
    ASSERT_EQ(blanks.problems, std::vector<std::string>{});
    EXPECT_EQ(blanks.map.inputs[0], 1u);
    EXPECT_EQ(blanks.map.inputs[1], 4u);
    EXPECT_EQ(blanks.map.inputs[7], 2u);
    EXPECT_EQ(blanks.map.passed_through, std::vector<std::size_t>{3});
}

struct BadHeader {
    std::vector<std::string_view> header;
    std::vector<std::string> problems;
};

TEST(ColumnMap, NamesEveryProblemOfABadHeader) {
    const BadHeader cases[] = {
        {{"width", "长", "高"},
         {"duplicate column '长' (field 长, already column 1)",
          "no 'preset', '型号' or '规格' column"}},
        {{"preset", "price", "preset", "报价", "长", "高"},
         {"duplicate column 'preset' (the preset, already column 1)",
          "duplicate column '报价' (field 报价, already column 2)"}},
        {{"客户", "width", "height"}, {"no 'preset', '型号' or '规格' column"}},
        {{"型号", "长", "preset", "高"},
         {"duplicate column 'preset' (the preset, already column 1)"}},
        {{"规格", " 型号 ", "长", "高"},
         {"duplicate column '型号' (the preset, already column 1)"}},
        {{"preset", "\xEF\xBB\xBF长", "长\u3000", "高"},
         {"duplicate column '长' (field 长, already column 2)"}},
        {{"长", "屏长(米):", "preset", "height"},
         {"duplicate column '屏长(米):' (field 长, already column 1)"}},
        // Without a size there is no quote: the headers found are named.
        {{"preset", "客户", "高"},
         {"no column for 长 (width); the header has 'preset', '客户', '高'"}},
        {{"型号", "屏长(毫米)", "屏宽"},
         {"no column for 长 (width); the header has '型号', '屏长(毫米)', '屏宽'",
          "no column for 高 (height); the header has '型号', '屏长(毫米)', '屏宽'"}},
        {{"客户"},
         {"no 'preset', '型号' or '规格' column", "no column for 长 (width); the header has '客户'",
          "no column for 高 (height); the header has '客户'"}},
    };
    for (const BadHeader& c : cases) {
        EXPECT_EQ(map_columns(c.header).problems, c.problems);
    }
}

// Exact names only: no case folding, no near misses, results are not inputs; anything else is
// passed through, in every position, and never stands for a field.
TEST(ColumnMap, OtherColumnsArePassedThroughInHeaderOrder) {
    const HeaderCheck check =
        map_columns({"客户", "preset", "widht", "长", "Width", "总价", "", "备注", "高"});
    EXPECT_EQ(check.problems, std::vector<std::string>{});
    EXPECT_EQ(check.map.preset, 1u);
    EXPECT_EQ(check.map.passed_through, (std::vector<std::size_t>{0, 2, 4, 5, 6, 7}));
    EXPECT_EQ(check.map.inputs[0], 3u);
    EXPECT_EQ(check.map.inputs[1], 8u);
    for (std::size_t i = 2; i < 8; ++i) {
        EXPECT_FALSE(check.map.inputs[i]) << i;
    }
}

// The labels beside the window's input boxes, as an office sheet copies them into its header.
TEST(ColumnMap, TheWindowsOwnLabelsNameTheirFields) {
    // By position in engine::input_fields, the label beside each input box.
    const char* const labels[] = {"标签1",  "标签3",  "标签11", "标签7",
                                  "标签12", "标签13", "标签24", "标签25"};
    std::vector<std::string_view> header = {"preset"};
    for (const char* label : labels) {
        header.push_back(ui::control(ui::control_id(label)).text);
    }
    const HeaderCheck check = map_columns(header);
    ASSERT_EQ(check.problems, std::vector<std::string>{}) << header[7];
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(check.map.inputs[i], i + 1) << header[i + 1];
    }
}

// A label with or without its colon, its group letter and its unit, in ASCII or full-width
// punctuation; a different unit, letter or text is another column.
TEST(ColumnMap, WindowCaptionsWithAndWithoutTheirTrimmings) {
    const std::pair<std::string_view, std::optional<std::size_t>> names[] = {
        {"屏长(米):", 0},
        {"屏长（米）：", 0},
        {"屏长(米)", 0},
        {"屏长：", 0},
        {"屏长", 0},
        {"屏长(米）", 0},
        {"控制卡单价", 2},
        {"单元板单价：", 3},
        {"电源单价:", 4},
        {"边框单价", 5},
        {"C、其它成本费用(元)：", 6},
        {"C、其它成本费用", 6},
        {"其它成本费用（元）", 6},
        {"其它成本费用", 6},
        {"D、整屏给客户报价:", 7},
        {"整屏给客户报价", 7},
        {"屏长(毫米)", std::nullopt},
        {"屏长()", std::nullopt},
        {"屏长米", std::nullopt},
        {"屏长(米)::", std::nullopt},
        {"屏长:(米)", std::nullopt},
        {"D、屏长", std::nullopt},
        {"C、整屏给客户报价", std::nullopt},
        {"控制卡单价(元)", std::nullopt},
        {"、其它成本费用", std::nullopt},
    };
    for (const auto& [name, input] : names) {
        const HeaderCheck check = map_columns({"preset", "长", "高", name});
        if (input && *input < 2) {  // a size named twice
            EXPECT_EQ(check.problems.size(), 1u) << name;
            continue;
        }
        ASSERT_EQ(check.problems, std::vector<std::string>{}) << name;
        if (input) {
            EXPECT_EQ(check.map.inputs[*input], 3u) << name;
        } else {
            EXPECT_EQ(check.map.passed_through, std::vector<std::size_t>{3}) << name;
        }
    }
}

}  // namespace
}  // namespace pixtallo::app::quote::batch
