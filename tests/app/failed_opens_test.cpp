// The window on the fake toolkit, with its own launchers and quote history over desktop services
// whose opener and program start fail: each failed open is shown in a message naming what was not
// opened.

#include <gtest/gtest.h>
#include <string>

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "launch/fake/fake_process_services.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "tests/test_names.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"

namespace pixtallo::app::window {
namespace {

const std::string opened_folder = "/home/user/Documents/Pixtallo";

struct FailedOpen {
    std::string name;
    // Does what the user does: a menu item chosen on the background, or a button clicked.
    void (*act)(ui::fake::FakeBackend& fake, launch::fake::FakeProcessServices& services);
    std::string message;
};

void choose(ui::fake::FakeBackend& fake, const char* item) {
    fake.menu_choice = item;
    fake.right_press(ui::window_id);
}

class FailedOpens : public testing::TestWithParam<FailedOpen> {
  protected:
    FailedOpens() {
        settings_file.settings["profile/company"] = "星辉光电";  // nothing asked about it
        services.shell_ok = false;
        services.start_ok = false;
        window.open();
        for (const auto& [box, text] : {std::pair{"长", "5.2"}, std::pair{"高", "2.1"},
                                        std::pair{"报价", "2800"}, std::pair{"板单价", "95"}}) {
            fake.type(ui::control_id(box), text);
        }
        fake.click(ui::control_id("按钮1"));
    }

    ui::fake::FakeBackend fake;
    ui::Toolkit toolkit{fake};
    launch::fake::FakeProcessServices services;
    DesktopLaunchers launchers{services};
    launch::fake::FakeBrowserServices browsers;
    DesktopQuoteHistory history{services, browsers};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    ui::MainWindow window{toolkit, store, launchers, history, browsers};
};

TEST_P(FailedOpens, AreShownWithWhatWasNotOpened) {
    GetParam().act(fake, services);
    EXPECT_EQ(fake.warnings(), std::vector<std::string>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    EachOpening, FailedOpens,
    testing::Values(FailedOpen{"Folder",
                               [](ui::fake::FakeBackend& f, launch::fake::FakeProcessServices&) {
                                   choose(f, "打开报价单文件夹");
                               },
                               "无法打开文件夹 " + opened_folder + "。"},
                    FailedOpen{"HistoryRow",
                               [](ui::fake::FakeBackend& f, launch::fake::FakeProcessServices& s) {
                                   s.files[opened_folder + "/报价记录.csv"] =
                                       "编号,时间,客户,文件\r\n20261212-154938,2026-12-12 "
                                       "15:49:38,甲公司,报价单-甲.pdf\r\n";
                                   s.files[opened_folder + "/报价单-甲.pdf"] = "%PDF-";
                                   f.list_presses = {{"打开", 0}};
                                   choose(f, "报价记录…");
                               },
                               "无法打开 " + opened_folder + "/报价单-甲.pdf。"},
                    FailedOpen{"Sheet",
                               [](ui::fake::FakeBackend& f, launch::fake::FakeProcessServices&) {
                                   // The buyer's form accepted as it opens.
                                   f.fill_form = [](std::vector<std::string> texts,
                                                    const std::vector<std::string>&) {
                                       return std::optional(std::move(texts));
                                   };
                                   choose(f, "生成成本明细…");
                               },
                               "成本明细已保存在 " + opened_folder +
                                   "/成本明细-20261212-154938.html，但无法打开它。"},
                    FailedOpen{"Calculator",
                               [](ui::fake::FakeBackend& f, launch::fake::FakeProcessServices&) {
                                   f.click(ui::control_id("按钮10"));
                               },
                               "无法启动计算器 /usr/bin/gnome-calculator。"},
                    FailedOpen{"NoCalculator",
                               [](ui::fake::FakeBackend& f, launch::fake::FakeProcessServices& s) {
                                   s.calculator.clear();
                                   f.click(ui::control_id("按钮10"));
                               },
                               "找不到系统计算器。"}),
    test::names_from([](const FailedOpen& c) { return c.name; }));

}  // namespace
}  // namespace pixtallo::app::window
