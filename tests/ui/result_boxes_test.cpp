// The result boxes as the user reads them: a text too wide for its box is shown smaller or cut,
// with the whole text in the tooltip, and results are greyed once an input has changed.

#include "ui/main_window/result_boxes.hpp"

#include <gtest/gtest.h>
#include <string>

#include "tests/test_names.hpp"

#include "engine/fields.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "recording_handlers.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"

namespace pixtallo::ui {
namespace {

using engine::Field;

// Each character half an em wide.
int half_em_width(std::string_view text, const FontStyle& font) {
    return static_cast<int>(text.size()) * font.pixel_size / 2;
}

struct FitCase {
    const char* name;
    const char* text;
    int room;
    FontStyle font;
    TextFit expected;
};

class ChooseTextFit : public testing::TestWithParam<FitCase> {};

TEST_P(ChooseTextFit, ShrinksJustEnoughThenCutsAtTheFloor) {
    const FitCase& c = GetParam();
    EXPECT_EQ(choose_text_fit(c.text, c.room, c.font,
                              [&](const FontStyle& font) { return half_em_width(c.text, font); }),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseTextFit,
    testing::Values(
        // 9 characters of 12 px take 54: they fit in 54 as they are, with no tooltip.
        FitCase{"fits_exactly", "123456789", 54, {12, false}, {{12, false}, false, ""}},
        // In 53, 11 px (49 wide) is the largest size that fits; bold stays bold.
        FitCase{"one_pixel_smaller", "123456789", 53, {12, true}, {{11, true}, false, "123456789"}},
        // 12 characters in 48: 8 px, the floor, is just enough.
        FitCase{"down_to_the_floor", "1179362.3856", 48, {12, false},
                {{8, false}, false, "1179362.3856"}},
        // At the floor 13 characters take 52: the text is cut.
        FitCase{"cut_below_the_floor", "1179362.38561", 48, {12, false},
                {{8, false}, true, "1179362.38561"}},
        FitCase{"empty_text", "", 0, {14, false}, {{14, false}, false, ""}}),
    test::names_from(&FitCase::name));

class ResultBoxesInTheWindow : public testing::Test {
  protected:
    ResultBoxesInTheWindow() { window.open(); }

    static ControlId box(Field field) { return control_id(engine::field_name(field)); }
    // The worked example's prices at 50 x 20 m, quoted with P10 3590边框 (按钮2).
    void quote_large_screen() {
        const std::pair<Field, const char*> inputs[] = {
            {Field::Width, "50"},    {Field::Height, "20"},      {Field::Card, "1500"},
            {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
            {Field::Other, "500"},   {Field::Price, "2800"},
        };
        for (const auto& [field, text] : inputs) {
            fake.type(box(field), text);
        }
        fake.click(control_id("按钮2"));
    }
    bool any_result_dimmed() const {
        for (const Field field : engine::result_fields) {
            if (fake.dimmed(box(field))) {
                return true;
            }
        }
        return false;
    }
    bool all_results_dimmed() const {
        for (const Field field : engine::result_fields) {
            if (!fake.dimmed(box(field))) {
                return false;
            }
        }
        return true;
    }

    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    Toolkit toolkit{fake};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

TEST_F(ResultBoxesInTheWindow, ALongCostIsShownSmallerWithItsWholeTextInTheTooltip) {
    quote_large_screen();
    ASSERT_EQ(fake.text(box(Field::Cost)), "2041507.7");
    // 成本's own font is 14 px: 9 characters of 8 px take 72 in a room of 58; 11 px (6 each)
    // takes 54.
    EXPECT_EQ(fake.fit(box(Field::Cost)), (TextFit{{11, false}, false, "2041507.7"}));
    // A result that fits is shown as before.
    ASSERT_EQ(fake.text(box(Field::ModulesAcross)), "156");
    EXPECT_EQ(fake.fit(box(Field::ModulesAcross)), (TextFit{default_font_style, false, ""}));
}

TEST_F(ResultBoxesInTheWindow, ATextTooLongEvenAtTheFloorIsCutAndAShortOneGetsItsFontBack) {
    quote_large_screen();
    fake.type(box(Field::Price), "1234567890123");
    fake.click(control_id("按钮2"));
    const std::string total = fake.text(box(Field::Total));
    ASSERT_GT(total.size(), 14u) << total;  // more than 58 px even at 8 px (4 px each)
    EXPECT_EQ(fake.fit(box(Field::Total)), (TextFit{{min_result_pixel_size, false}, true, total}));
    // The same box with a short text again: its own font, whole, no tooltip.
    fake.type(box(Field::Width), "1");
    fake.type(box(Field::Height), "1");
    fake.type(box(Field::Price), "1");
    fake.click(control_id("按钮2"));
    EXPECT_EQ(fake.fit(box(Field::Total)), (TextFit{default_font_style, false, ""}));
}

TEST_F(ResultBoxesInTheWindow, ATextTypedIntoAResultIsFittedAsTyped) {
    fake.type(box(Field::Total), "1179362.3856");
    // 12 characters: 8 px (4 each) is the largest size within 58.
    EXPECT_EQ(fake.fit(box(Field::Total)), (TextFit{{8, false}, false, "1179362.3856"}));
    EXPECT_FALSE(any_result_dimmed());  // a result is no input
}

TEST_F(ResultBoxesInTheWindow, AnEditedInputGreysTheResultsUntilThePresetRunsAgain) {
    quote_large_screen();
    EXPECT_FALSE(any_result_dimmed());
    fake.type(box(Field::Price), "3000");
    EXPECT_TRUE(all_results_dimmed());
    EXPECT_EQ(fake.text(box(Field::Total)), "2809238.04");  // the procedure did not run
    fake.type(box(Field::Card), "1600");
    EXPECT_TRUE(all_results_dimmed());
    fake.click(control_id("按钮1"));
    EXPECT_FALSE(any_result_dimmed());
}

TEST_F(ResultBoxesInTheWindow, CopyingRerunsThePresetSoTheResultsAreCurrentAgain) {
    quote_large_screen();
    fake.type(box(Field::Price), "3000");
    ASSERT_TRUE(all_results_dimmed());
    fake.menu_choice = "复制报价文字";
    ASSERT_TRUE(fake.right_press(control_id("标签17")));
    EXPECT_FALSE(any_result_dimmed());
    EXPECT_NE(fake.text(box(Field::Total)), "2809238.04");
}

}  // namespace
}  // namespace pixtallo::ui
