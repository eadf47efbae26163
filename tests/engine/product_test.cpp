/*
 * Tests user products: product_panel turning a Product's millimetre texts into a PanelPreset in
 * metres, and product_problems listing every bad field at once against the rest of the catalogue.
 * It also covers the starter catalogue's contents, lookups by product and kind name, and a
 * QuotationProcedure run on a product's panel. Problem rows start from p25_module and change it
 * through one lambda each, so a row differs from a valid product only in the fields it sets.
 */
#include "engine/product.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/convert.hpp"
#include "engine/quotation.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

// Every case starts from this valid module: 320 by 160 mm, 128 by 64 pixels, a 40 mm allowance, 8
// units per supply, and no watts or price.
Product p25_module() {
    return {"P2.5 室内全彩", ProductKind::Module, "320", "160", "128", "64", "40", "8", "", ""};
}

struct PanelCase {
    std::string label;
    std::string typed;   // what is typed in 宽, in millimetres
    const char* metres;  // the decimal in metres, as strtod reads it
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.label;
}

class ProductPanel : public testing::TestWithParam<PanelCase> {};

// Each size is the double nearest to the decimal in metres, never mm / 1000 in floating point
// (2.1 / 1000 misses 0.0021 by an ulp).
TEST_P(ProductPanel, SizeIsTheDoubleNearestToTheDecimalInMetres) {
    // Width, height and allowance get the same text, so one row checks all three conversions.
    Product p = p25_module();
    p.width_mm = GetParam().typed;
    p.height_mm = GetParam().typed;
    p.allowance_mm = GetParam().typed;
    const std::optional<PanelPreset> panel = product_panel(p);
    ASSERT_TRUE(panel.has_value());
    // strtod reads the metre text to the nearest double, so the 25-digit row demands one correct
    // rounding of the whole decimal.
    const double expected = std::strtod(GetParam().metres, nullptr);
    EXPECT_EQ(panel->module_width, expected);
    EXPECT_EQ(panel->module_height, expected);
    EXPECT_EQ(panel->frame_allowance, expected);
}

// The typed texts include full-width digits and an ideographic blank (U+3000), both of which must
// be accepted.
INSTANTIATE_TEST_SUITE_P(Sizes, ProductPanel,
                         testing::Values(PanelCase{"module_320", "320", "0.32"},
                                         PanelCase{"module_160", "160", "0.16"},
                                         PanelCase{"allowance_40", "40", "0.04"},
                                         PanelCase{"tenths", "2.1", "0.0021"},
                                         PanelCase{"decimals", "192.5", "0.1925"},
                                         PanelCase{"trailing_zeros", "500.000", "0.5"},
                                         PanelCase{"full_width", "３２０", "0.32"},
                                         PanelCase{"blanks_around", "\u3000 640 ", "0.64"},
                                         PanelCase{"many_digits", "0.1234567890123456789012345",
                                                   "0.0001234567890123456789012345"}),
                         pixtallo::test::names_from(&PanelCase::label));

// Every preset divides by 8, while a product's divisor comes from its own text and may be a
// fraction; "0.5" gives 72 supplies for 36 cabinets in the quote tests.
TEST(ProductPanel, DivisorIsEveryPresetsEightOrTheProductsOwn) {
    for (const PresetEntry& entry : preset_table()) {
        EXPECT_EQ(entry.preset.units_per_supply, 8.0) << entry.key;
    }
    Product half = p25_module();
    half.units_per_supply = "0.5";
    ASSERT_TRUE(product_panel(half).has_value());
    EXPECT_EQ(product_panel(half)->units_per_supply, 0.5);
}

TEST(ProductPanel, NoneForAProductWithProblems) {
    Product p = p25_module();
    p.width_mm = "0";
    EXPECT_FALSE(product_panel(p).has_value());
}

struct ProblemCase {
    std::string label;
    Product product;
    std::vector<std::string> problems;
};

// A captureless lambda converts to this function pointer, and the base module is rebuilt for each
// call, so every row starts alike.
Product changed(void (*change)(Product&)) {
    Product p = p25_module();
    change(p);
    return p;
}

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.label;
}

class ProductProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProductProblems, NamesEveryFieldAtOnce) {
    // Names are compared ignoring letter case and surrounding blanks, so " p3 室内" counts as this
    // product's name.
    const std::vector<Product> others = {
        {"P3 室内", ProductKind::Module, "192", "192", "64", "64", "40", "8", "", ""}};
    // Vector equality fixes the order of the messages: name, width, height, pixels across and
    // down, allowance, units per supply, then watts and price.
    EXPECT_EQ(product_problems(GetParam().product, others), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ProductProblems,
    testing::Values(
        ProblemCase{"good", p25_module(), {}},
        ProblemCase{"optional_set",
                    changed([](Product& p) {
                        // Watts and price are optional: they are absent from the all_empty
                        // messages and accepted when set.
                        p.watts = "30";
                        p.unit_price = "160.5";
                    }),
                    {}},
        ProblemCase{
            "whole_pixels_with_point", changed([](Product& p) { p.pixels_across = "128.0"; }), {}},
        ProblemCase{"cabinet_without_allowance",
                    changed([](Product& p) {
                        p.kind = ProductKind::Cabinet;
                        p.allowance_mm = "0";
                        p.units_per_supply = "0.5";
                    }),
                    {}},
        ProblemCase{"no_name", changed([](Product& p) { p.name = " \u3000"; }), {"名称为空"}},
        ProblemCase{
            "name_twice", changed([](Product& p) { p.name = " p3 室内"; }), {"名称“p3 室内”已有"}},
        ProblemCase{"preset_name",
                    changed([](Product& p) { p.name = "P10-4090"; }),
                    {"名称“P10-4090”是预设型号的名称"}},
        ProblemCase{"all_empty",
                    Product{},
                    {"名称为空", "宽为空", "高为空", "像素宽为空", "像素高为空", "边框余量为空",
                     "每电源带为空"}},
        ProblemCase{"zero_sizes",
                    changed([](Product& p) {
                        p.width_mm = "0";
                        // A negative height gets the same message as the zero width.
                        p.height_mm = "-160";
                        p.units_per_supply = "0.0";
                    }),
                    {"宽必须大于 0", "高必须大于 0", "每电源带必须大于 0"}},
        ProblemCase{"not_numbers",
                    changed([](Product& p) {
                        // A unit suffix, Chinese numerals or a thousands comma each make the field
                        // not a number, reported with the text as typed.
                        p.width_mm = "320mm";
                        p.allowance_mm = "四十";
                        p.watts = "30W";
                        p.unit_price = "1,600";
                    }),
                    {"宽“320mm”不是数字", "边框余量“四十”不是数字", "功率“30W”不是数字",
                     "单价“1,600”不是数字"}},
        ProblemCase{"negatives",
                    changed([](Product& p) {
                        p.allowance_mm = "-1";
                        p.watts = "-30";
                        p.unit_price = "-5";
                    }),
                    {"边框余量不能小于 0", "功率不能小于 0", "单价不能小于 0"}},
        ProblemCase{
            "bad_pixels",
            changed([](Product& p) {
                // Pixel counts must be whole numbers from 1 to 100000; "128.0" passes in an
                // earlier row, while "12.5" and "0" do not.
                p.pixels_across = "12.5";
                p.pixels_down = "0";
            }),
            {"像素宽“12.5”不是 1 到 100000 之间的整数", "像素高“0”不是 1 到 100000 之间的整数"}},
        ProblemCase{"too_many_pixels",
                    changed([](Product& p) { p.pixels_across = "100001"; }),
                    {"像素宽“100001”不是 1 到 100000 之间的整数"}},
        ProblemCase{"sizes_out_of_range",
                    changed([](Product& p) {
                        // A 1 followed by 400 zeros is beyond the double range and is reported as
                        // too large, not as having too many digits.
                        p.width_mm = "1" + std::string(400, '0');
                        // A 1 after 400 zeros is smaller than the least double and gets the
                        // must-be-greater-than-0 message.
                        p.height_mm = "0." + std::string(400, '0') + "1";
                        // 1e13 fits a double yet is a too-large price, so price has a limit below
                        // the double range.
                        p.unit_price = "10000000000000";
                    }),
                    {"宽过大", "高必须大于 0", "单价过大"}},
        ProblemCase{"too_many_digits",
                    changed([](Product& p) { p.width_mm = "1" + std::string(38, '0') + "1"; }),
                    {"宽“1" + std::string(38, '0') + "1”位数过多"}}),
    pixtallo::test::names_from(&ProblemCase::label));

// The thirteen starter products are checked in listed order, with a 0 allowance for cabinets and
// 40 mm for modules.
TEST(StarterCatalogue, HoldsTheListedSizesAndPixelsWithoutPrices) {
    struct Listed {
        const char* width;
        const char* height;
        const char* across;
        const char* down;
        ProductKind kind;
    };
    constexpr auto module = ProductKind::Module;
    constexpr auto cabinet = ProductKind::Cabinet;
    const std::vector<Listed> listed = {
        {"320", "160", "172", "86", module},   {"320", "160", "160", "80", module},
        {"320", "160", "128", "64", module},   {"320", "160", "104", "52", module},
        {"320", "160", "80", "40", module},    {"320", "160", "64", "32", module},
        {"320", "160", "40", "20", module},    {"320", "160", "32", "16", module},
        {"192", "192", "64", "64", module},    {"192", "192", "32", "32", module},
        {"640", "480", "256", "192", cabinet}, {"500", "500", "128", "128", cabinet},
        {"960", "960", "96", "96", cabinet},
    };
    const std::vector<Product>& catalogue = starter_catalogue();
    ASSERT_EQ(catalogue.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Product& p = catalogue[i];
        EXPECT_EQ(p.width_mm, listed[i].width) << p.name;
        EXPECT_EQ(p.height_mm, listed[i].height) << p.name;
        EXPECT_EQ(p.pixels_across, listed[i].across) << p.name;
        EXPECT_EQ(p.pixels_down, listed[i].down) << p.name;
        EXPECT_EQ(p.kind, listed[i].kind) << p.name;
        EXPECT_EQ(p.allowance_mm, p.kind == cabinet ? "0" : "40") << p.name;
        EXPECT_TRUE(p.watts.empty() && p.unit_price.empty()) << p.name;
        // Each product is checked against the catalogue without itself, since its own name would
        // otherwise count as already taken.
        std::vector<Product> others = catalogue;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(product_problems(p, others), std::vector<std::string>{}) << p.name;
    }
}

TEST(ProductNames, FoundWithBlanksAroundAndInEitherCase) {
    const std::vector<Product>& catalogue = starter_catalogue();
    // Lookup trims blanks and ignores letter case but needs the whole name, so "P2.5" alone finds
    // nothing.
    const Product* found = find_product(" p2.5 单元板 320×160 ", catalogue);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "P2.5 单元板 320×160");
    EXPECT_EQ(find_product("P2.5", catalogue), nullptr);
    EXPECT_EQ(product_kind_by_name(" 箱体 "), ProductKind::Cabinet);
    EXPECT_EQ(product_kind_by_name("单元板"), ProductKind::Module);
    EXPECT_EQ(product_kind_by_name("模组"), std::nullopt);
}

// The side screen of the worked job: P2.5 320 x 160 with a 40 mm allowance, 2 m by 1 m.
TEST(ProductQuotation, SideScreenOfTheWorkedJob) {
    FieldTexts fields;
    const std::vector<std::pair<Field, std::string>> inputs = {
        {Field::Width, "2"},         {Field::Height, "1"},    {Field::Card, "800"},
        {Field::ModulePrice, "160"}, {Field::PsuPrice, "75"}, {Field::FramePrice, "30"},
        {Field::Other, "0"},         {Field::Price, "5200"},
    };
    for (const auto& [field, text] : inputs) {
        fields.write(field, text);
    }
    // run reads the inputs written to fields and writes its results back into the same FieldTexts.
    // Six units of 0.32 m and six of 0.16 m give 1.92 by 0.96 m, and adding 0.04 m allowance gives
    // the 1.96 by 1 screen; 36 / 8 gives 4.5 supplies.
    QuotationProcedure(*product_panel(p25_module())).run(fields);
    std::vector<std::string> results;
    for (const Field field : result_fields) {
        results.push_back(fields.text(field));
    }
    // 板长 板高 整屏长 整屏高 整屏面积 电源块数 单元板 边框长 边框高 成本 总价
    EXPECT_EQ(results, (std::vector<std::string>{"6", "6", "1.96", "1", "1.96", "4.5", "36", "1.92",
                                                 "0.96", "7070.3", "10192"}));
}

}  // namespace
}  // namespace pixtallo::engine
