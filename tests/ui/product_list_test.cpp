// The user's own products in the window, on the fake toolkit: the list kept in the settings store,
// its form and refusals, and quoting a product as a preset button quotes its preset.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "recording_handlers.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "tests/test_names.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/remembered_products.hpp"

namespace pixtallo::ui {
namespace {

using engine::Field;
using engine::Product;
using engine::ProductKind;

const Product indoor{
    "P2.5 室内全彩", ProductKind::Module, "320", "160", "128", "64", "40", "8", "30", "160"};
const Product cabinet{
    "P3.91 租赁箱体", ProductKind::Cabinet, "500", "1000", "128", "256", "0", "0.5", "", ""};

// The starter catalogue's P2.5 module as the form shows it, field by field.
const std::vector<std::string> starter_p25 = {
    "P2.5 单元板 320×160", "单元板", "320", "160", "128", "64", "40", "8", "", ""};

TEST(RememberedProducts, StarterCatalogueUntilAListIsKeptThenTheListWhole) {
    settings::FakeSettingsFile file;
    settings::Store store(file);
    EXPECT_EQ(remembered_products(store), engine::starter_catalogue());

    ASSERT_TRUE(remember_products(store, std::vector{indoor, cabinet, indoor}));
    EXPECT_EQ(remembered_products(store), (std::vector{indoor, cabinet, indoor}));

    // A shorter list leaves nothing of the longer one behind.
    ASSERT_TRUE(remember_products(store, std::vector{cabinet}));
    EXPECT_EQ(remembered_products(store), std::vector{cabinet});
    EXPECT_FALSE(file.settings.contains("products/2_name"));
    EXPECT_FALSE(file.settings.contains("products/3_kind"));

    // Emptied by the user, the list stays empty: the catalogue does not come back.
    ASSERT_TRUE(remember_products(store, std::vector<Product>{}));
    EXPECT_TRUE(remembered_products(store).empty());
}

class ProductsInTheWindow : public testing::Test {
  protected:
    ProductsInTheWindow() {
        settings_file.settings["profile/company"] = "星辉光电";
        window.open();
    }

    // Each form is filled with the next of `typed`, field by field; a form left without any is
    // cancelled.
    void fill_forms(std::vector<std::vector<std::string>> typed) {
        fake.fill_form = [typed = std::move(typed), next = std::size_t{0}](
                             std::vector<std::string>, const std::vector<std::string>&) mutable {
            return next < typed.size() ? std::optional(typed[next++]) : std::nullopt;
        };
    }
    void open_my_products() {
        fake.menu_choice = "我的产品…";
        ASSERT_TRUE(fake.right_press(window_id));
    }
    const std::vector<std::string>& rows_shown_last() const {
        return fake.lists().back().views.back();
    }
    std::string text(Field field) const { return fake.text(control_id(engine::field_name(field))); }
    void type(Field field, std::string_view text) {
        fake.type(control_id(engine::field_name(field)), text);
    }

    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    Toolkit toolkit{fake};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

TEST_F(ProductsInTheWindow, ANewProductIsListedSelectedAndKept) {
    fake.list_presses = {{"新建…", std::nullopt}};
    fill_forms({{"P1.5 小间距", "箱体", "600", "337.5", "400", "225", "0", "0.5", "", "980"}});
    open_my_products();

    ASSERT_EQ(fake.lists().size(), 1u);
    EXPECT_EQ(fake.lists()[0].title, "我的产品");
    EXPECT_EQ(fake.lists()[0].buttons,
              (std::vector<std::string>{"修改…", "新建…", "删除", "关闭"}));
    EXPECT_EQ(fake.lists()[0].views[0].size(), engine::starter_catalogue().size());
    EXPECT_EQ(fake.lists()[0].views[0][2],
              "P2.5 单元板 320×160 | 单元板 | 320×160 | 128×64 | 40 | 8 |  | ");
    EXPECT_EQ(rows_shown_last().back(),
              "> P1.5 小间距 | 箱体 | 600×337.5 | 400×225 | 0 | 0.5 |  | 980");
    ASSERT_EQ(fake.forms().size(), 1u);
    EXPECT_EQ(fake.forms()[0].title, "新建产品");
    EXPECT_EQ(fake.forms()[0].choices, std::vector<std::string>{"类型=单元板/箱体"});

    const std::vector<Product> kept = remembered_products(store);
    ASSERT_EQ(kept.size(), engine::starter_catalogue().size() + 1);
    EXPECT_EQ(kept.back(), (Product{"P1.5 小间距", ProductKind::Cabinet, "600", "337.5", "400",
                                    "225", "0", "0.5", "", "980"}));
}

struct RefusalCase {
    std::string name;
    std::size_t field;  // the form's place of the field spoilt
    std::string typed;
    std::string focused;  // the label the focus goes to
};

[[maybe_unused]] void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class ProductRefusals : public ProductsInTheWindow,
                        public testing::WithParamInterface<RefusalCase> {};

// A refused product names its field, and the focus goes to that field, not to a shorter name the
// message also starts with (像素宽 is not 宽).
TEST_P(ProductRefusals, NameTheFieldAndFocusIt) {
    std::vector<std::string> spoilt = starter_p25;
    spoilt[0] = "P2.5 户外";
    spoilt[GetParam().field] = GetParam().typed;
    fake.list_presses = {{"新建…", std::nullopt}};
    fill_forms({spoilt});
    open_my_products();

    ASSERT_EQ(fake.forms().size(), 1u);
    ASSERT_EQ(fake.forms()[0].refusals.size(), 1u);
    EXPECT_EQ(fake.forms()[0].refusals[0].focused, GetParam().focused);
    EXPECT_EQ(remembered_products(store), engine::starter_catalogue());  // nothing kept
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ProductRefusals,
    testing::Values(RefusalCase{"no name", 0, "", "名称"},
                    RefusalCase{"a name twice", 0, "p2 单元板 320×160", "名称"},
                    RefusalCase{"width 0", 2, "0", "宽(mm)"},
                    RefusalCase{"height not a number", 3, "一六零", "高(mm)"},
                    RefusalCase{"pixels across not whole", 4, "12.5", "像素宽"},
                    RefusalCase{"pixels down empty", 5, "", "像素高"},
                    RefusalCase{"allowance below 0", 6, "-1", "边框余量(mm)"},
                    RefusalCase{"per supply 0", 7, "0", "每电源带"},
                    RefusalCase{"watts below 0", 8, "-30", "功率(W)"},
                    RefusalCase{"price not a number", 9, "一百", "单价(元)"}),
    test::names_from([](const RefusalCase& c) { return c.name; }));

TEST_F(ProductsInTheWindow, EveryProblemIsListedAtOnce) {
    fake.list_presses = {{"新建…", std::nullopt}};
    fill_forms({{"P2.5 单元板 320×160", "单元板", "0", "160", "12.5", "64", "40", "8", "", ""}});
    open_my_products();
    ASSERT_EQ(fake.forms().size(), 1u);
    ASSERT_EQ(fake.forms()[0].refusals.size(), 1u);
    EXPECT_EQ(fake.forms()[0].refusals[0].problems.size(), 3u);
}

// A product keeps its own name when changed; only another product's name is refused.
TEST_F(ProductsInTheWindow, ChangingAProductKeepsItsOwnName) {
    fake.list_presses = {{"修改…", 2}, {"修改…", 3}};
    std::vector<std::string> priced = starter_p25;
    priced[9] = "160";
    std::vector<std::string> clash = starter_p25;  // P3.076 renamed to P2.5's name
    fill_forms({priced, clash});
    open_my_products();

    ASSERT_EQ(fake.forms().size(), 2u);
    EXPECT_EQ(fake.forms()[0].title, "修改产品");
    EXPECT_TRUE(fake.forms()[0].refusals.empty());
    ASSERT_EQ(fake.forms()[1].refusals.size(), 1u);
    EXPECT_EQ(fake.forms()[1].refusals[0].problems,
              std::vector<std::string>{"名称“P2.5 单元板 320×160”已有"});
    EXPECT_EQ(remembered_products(store)[2].unit_price, "160");
    EXPECT_EQ(remembered_products(store)[3], engine::starter_catalogue()[3]);
}

TEST_F(ProductsInTheWindow, DeletingAsksFirstAndSelectsTheNextRow) {
    fake.list_presses = {{"删除", 0}};
    open_my_products();
    EXPECT_EQ(remembered_products(store), engine::starter_catalogue());  // 取消, the default

    fake.proceed_on_questions = true;
    fake.list_presses.push_back({"删除", 0});
    open_my_products();
    ASSERT_EQ(fake.questions().size(), 2u);
    EXPECT_EQ(fake.questions()[1].message, "删除产品“P1.86 单元板 320×160”？");
    const std::vector<Product> kept = remembered_products(store);
    ASSERT_EQ(kept.size(), engine::starter_catalogue().size() - 1);
    EXPECT_EQ(kept.front(), engine::starter_catalogue()[1]);
    EXPECT_EQ(rows_shown_last().front().substr(0, 2), "> ");
}

// The side screen of the worked job: a 320 x 160 module with a 40 mm allowance, one supply to 8,
// over 2 x 1 m fits 6 x 6 modules, 1.96 x 1 m, 4.5 supplies, 10192 in all.
TEST_F(ProductsInTheWindow, ChoosingAProductQuotesItWithItsPriceFirst) {
    ASSERT_TRUE(remember_products(store, std::vector{cabinet, indoor}));
    for (const auto& [field, typed] :
         std::initializer_list<std::pair<Field, const char*>>{{Field::Width, "2"},
                                                              {Field::Height, "1"},
                                                              {Field::Card, "800"},
                                                              {Field::PsuPrice, "75"},
                                                              {Field::FramePrice, "30"},
                                                              {Field::Other, "0"},
                                                              {Field::Price, "5200"}}) {
        type(field, typed);
    }
    fake.list_presses = {{"double click", 1}};
    EXPECT_TRUE(fake.press_key(Key::K, false, true));  // no preset needed first

    EXPECT_EQ(fake.beeps(), 0);
    ASSERT_EQ(fake.lists().size(), 1u);
    EXPECT_EQ(fake.lists()[0].title, "其他产品报价");
    EXPECT_EQ(fake.lists()[0].buttons.front(), "报价");
    EXPECT_EQ(text(Field::ModulePrice), "160");
    EXPECT_EQ(text(Field::ModulesAcross), "6");
    EXPECT_EQ(text(Field::ModulesDown), "6");
    EXPECT_EQ(text(Field::ScreenWidth), "1.96");
    EXPECT_EQ(text(Field::ScreenHeight), "1");
    EXPECT_EQ(text(Field::PowerSupplies), "4.5");
    EXPECT_EQ(text(Field::Total), "10192");

    // The menu names the product quoted, until a preset is.
    fake.right_press(window_id);
    EXPECT_EQ(fake.last_menu().front(), "当前产品：P2.5 室内全彩 (disabled)");
    fake.click(control_id("按钮1"));
    fake.right_press(window_id);
    EXPECT_EQ(fake.last_menu().front(), "复制报价文字");
}

// The quote commands re-run the product quoted last, as they re-run a preset: the summary and
// the sheets are the product's, and its two sheets pair up.
TEST_F(ProductsInTheWindow, TheQuoteCommandsUseTheProductQuoted) {
    ASSERT_TRUE(remember_products(store, std::vector{indoor}));
    type(Field::Width, "2");
    type(Field::Height, "1");
    type(Field::Price, "5200");
    fake.list_presses = {{"报价", 0}};
    fake.press_key(Key::K, false, true);
    type(Field::Width, "2.3");  // 7 across now: 2.28 wide

    fake.menu_choice = "复制报价文字";
    fake.right_press(window_id);
    EXPECT_TRUE(fake.clipboard().starts_with("P2.5 室内全彩")) << fake.clipboard();
    fake.fill_form = [](std::vector<std::string> texts, const auto&) {
        return std::optional(texts);
    };
    fake.press_key(Key::P, false, true);
    fake.menu_choice = "生成成本明细…";
    fake.right_press(window_id);
    std::vector<std::string> sheets;
    for (const std::string& line : fake.log()) {
        if (line.starts_with("handler keep_and_open_sheet")) {
            sheets.push_back(line);
        }
    }
    // 2.28 x 1 m at 5200 a square metre.
    EXPECT_EQ(sheets,
              (std::vector<std::string>{"handler keep_and_open_sheet 报价单 2.28 1185600",
                                        "handler keep_and_open_sheet 成本明细 2.28 1185600 N1"}));
    EXPECT_EQ(fake.beeps(), 0);
}

TEST_F(ProductsInTheWindow, AProductWithoutAPriceLeavesTheTypedOne) {
    type(Field::ModulePrice, "95");
    fake.list_presses = {{"报价", 2}};
    fake.menu_choice = "其他产品报价…";
    fake.right_press(window_id);
    EXPECT_EQ(text(Field::ModulePrice), "95");
    EXPECT_EQ(fake.last_menu().size(), 19u);
}

TEST_F(ProductsInTheWindow, ClosingTheListQuotesNothing) {
    type(Field::Width, "2");
    type(Field::Height, "1");
    fake.list_presses = {{"关闭", 2}};
    fake.press_key(Key::K, false, true);
    EXPECT_EQ(text(Field::Total), "");
    fake.right_press(window_id);
    EXPECT_EQ(fake.last_menu().front(), "复制报价文字 (disabled)");
}

}  // namespace
}  // namespace pixtallo::ui
