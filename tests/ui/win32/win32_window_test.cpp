// The real window on the Win32 adapter, run under Wine in CI: built from the layout, typed into
// and clicked with window messages, and driven through the window's key rules.

#include <windows.h>

#include <gtest/gtest.h>
#include <ole2.h>
#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "text/wide.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/tab_ring.hpp"
#include "ui/win32/hypertext_window.hpp"
#include "ui/win32/win32_backend.hpp"
#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {
namespace {

class CountingHandlers final : public BoundHandlers {
  public:
    void run_system_calculator() override {}
    void open_banner_web_page(const LeftPress&) override { ++web_page_opens; }
    void open_link(std::string_view address) override { opened_links.emplace_back(address); }
    int web_page_opens = 0;
    std::vector<std::string> opened_links;
};

// Notes every left press the adapter reports, and lets it through.
class PressRecorder final : public EventSink {
  public:
    bool key_pressed(const KeyPress&) override { return false; }
    PressOutcome left_pressed(ControlId target, Point, int) override {
        presses.push_back(target);
        return PressOutcome::Deliver;
    }
    void clicked(ControlId) override {}
    void timer_ticked(ControlId) override {}
    void link_pressed(ControlId, std::string_view) override {}
    std::vector<ControlId> presses;
};

class Win32Window : public testing::Test {
  protected:
    static void SetUpTestSuite() { OleInitialize(nullptr); }

    Win32Window() {
        window.open();
        backend.pump();
    }

    HWND hwnd(std::string_view name) { return backend.control_window(control_id(name)); }
    std::string text_of(HWND control) {
        wchar_t buffer[256] = {};
        GetWindowTextW(control, buffer, 256);
        return text::from_wide(buffer);
    }
    // A request of the given size with the worked example's prices, set into the input fields.
    void set_request(const char* width, const char* height) {
        const std::pair<const char*, const char*> inputs[] = {
            {"长", width},    {"高", height},     {"控制卡", "1500"},  {"电源单价", "75"},
            {"板单价", "95"}, {"边框单价", "30"}, {"其它费用", "500"}, {"报价", "2800"}};
        for (const auto& [name, text] : inputs) {
            SendMessageW(hwnd(name), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(text::to_wide(text).c_str()));
        }
    }
    void key(WPARAM virtual_key) {
        PostMessageW(GetFocus(), WM_KEYDOWN, virtual_key, 0);
        backend.pump();
    }
    void type(HWND control, std::wstring_view text) {
        for (wchar_t c : text) {
            PostMessageW(control, WM_CHAR, c, 0);
        }
        backend.pump();
    }
    // The messages a double-click queues: the second press comes as a double-click only to a
    // window whose class asks for them.
    void double_click(HWND control, POINT at) {
        const LPARAM where = MAKELPARAM(at.x, at.y);
        const bool takes_double_clicks = GetClassLongPtrW(control, GCL_STYLE) & CS_DBLCLKS;
        PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(control, WM_LBUTTONUP, 0, where);
        PostMessageW(control, takes_double_clicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON,
                     where);
        PostMessageW(control, WM_LBUTTONUP, 0, where);
        backend.pump();
    }

    Win32Backend backend{GetModuleHandleW(nullptr)};
    Toolkit toolkit{backend};
    CountingHandlers handlers;
    MainWindow window{toolkit, handlers};
};

TEST_F(Win32Window, HasItsTitleOuterSizeAndToolFrame) {
    RECT outer{};
    GetWindowRect(backend.window(), &outer);
    EXPECT_EQ(outer.right - outer.left, 916);
    EXPECT_EQ(outer.bottom - outer.top, 491);
    EXPECT_EQ(text_of(backend.window()), "Quillorn Pixtallo V2010.05.29");
    const auto ex_style = GetWindowLongPtrW(backend.window(), GWL_EXSTYLE);
    EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(GetWindowLongPtrW(backend.window(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_NE(SendMessageW(backend.window(), WM_GETICON, ICON_BIG, 0), 0);
    // The client area is what the frame leaves: the same on Windows and Wine for these metrics.
    const Size client = toolkit.client_size();
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(backend.window(), GWL_STYLE)),
                       FALSE, static_cast<DWORD>(ex_style));
    EXPECT_EQ(frame.right - frame.left, 916);
    EXPECT_EQ(frame.bottom - frame.top, 491);
    // The link strip was built before the window was shown, and runs.
    EXPECT_EQ(toolkit.geometry(control_id("简单超文本框1")).width, 792);
    EXPECT_EQ(toolkit.timer_interval(control_id("时钟1")), 180);
    EXPECT_EQ(GetFocus(), hwnd("按钮1"));
}

TEST_F(Win32Window, EveryControlMatchesTheLayout) {
    for (const ControlLayout& layout : controls()) {
        if (layout.kind == Kind::Timer) {
            EXPECT_EQ(toolkit.geometry(layout.id), layout.rect) << layout.name;
            continue;
        }
        SCOPED_TRACE(std::string(layout.name));
        HWND handle = hwnd(layout.name);
        if (layout.name == "简单超文本框1") {
            // Built and moving by now: its width from the links, 20 above the bottom.
            const Rect strip = toolkit.geometry(layout.id);
            EXPECT_EQ(strip.width, 792);
            EXPECT_EQ(strip.top, toolkit.client_size().height - 20);
        } else {
            EXPECT_EQ(toolkit.geometry(layout.id), layout.rect);
        }
        EXPECT_EQ(GetParent(handle), layout.parent == window_id
                                         ? backend.window()
                                         : hwnd(ui::control(layout.parent).name));
        EXPECT_TRUE(IsWindowVisible(handle));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        if (layout.kind != Kind::PicBox && layout.kind != Kind::SimpleHtml) {
            const FontStyle want = layout.font.value_or(FontStyle{12, false});
            EXPECT_EQ(font.lfHeight, -want.pixel_size);
            EXPECT_EQ(font.lfWeight, want.bold ? FW_BOLD : FW_NORMAL);
            EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
            EXPECT_EQ(std::wstring(font.lfFaceName), L"SimSun");
        }
        if (layout.kind == Kind::Label || layout.kind == Kind::Button ||
            layout.kind == Kind::GroupBox) {
            EXPECT_EQ(text_of(handle), layout.text);
        }
    }
}

TEST_F(Win32Window, TypingTheWorkedExampleAndClickingTheFirstPreset) {
    set_request("5.2", "2.1");
    SendMessageW(hwnd("按钮1"), BM_CLICK, 0, 0);
    backend.pump();
    std::vector<std::string> shown;
    for (engine::Field field : engine::result_fields) {
        shown.push_back(text_of(hwnd(engine::field_name(field))));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"16", "13", "5.2", "2.16", "11.232", "26", "208",
                                               "5.12", "2.08", "24142", "31449.6"}));
}

// Longer than the box: the program's write shows the first digits, even after typing had
// scrolled the box to its end.
TEST_F(Win32Window, AWrittenLongResultShowsFromItsFirstDigit) {
    set_request("40", "10.5");
    HWND total = hwnd("总价");
    SetFocus(total);
    type(total, L"88888888888888888888");
    SendMessageW(hwnd(engine::find_preset("3.75-3590")->button), BM_CLICK, 0, 0);
    backend.pump();
    EXPECT_EQ(text_of(total), "1179362.3856");
    RECT box{};
    GetClientRect(total, &box);
    const auto x_of = [&](int index) {
        return static_cast<short>(
            LOWORD(SendMessageW(total, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
    };
    EXPECT_GT(x_of(11), box.right);  // the last digit lies beyond the box
    EXPECT_GE(x_of(0), 0);           // the first is shown
    EXPECT_LT(x_of(0), box.right / 4);
    DWORD start = 1;
    SendMessageW(total, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_EQ(start, 0u);
}

// Switching away and back by the title bar puts the keys where they were going.
TEST_F(Win32Window, ActivationGivesTheFocusBackToTheControlThatHadIt) {
    HWND width = hwnd("长");
    SetFocus(width);  // as a click into it does
    type(width, L"5");
    HWND other =
        CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                        200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    backend.pump();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_NE(GetFocus(), width);
    SetActiveWindow(backend.window());
    backend.pump();
    EXPECT_EQ(GetFocus(), width);
    type(GetFocus(), L"6");
    EXPECT_EQ(text_of(width), "56");
    DestroyWindow(other);
}

TEST_F(Win32Window, DoubleClickIsTwoPressesOnTheBannerAndOnALink) {
    double_click(hwnd("图片框1"), {100, 30});
    EXPECT_EQ(handlers.web_page_opens, 2);
    const ControlId strip = control_id("简单超文本框1");
    toolkit.set_timer_interval(control_id("时钟2"), 0);
    toolkit.set_timer_interval(control_id("时钟1"), 0);
    toolkit.set_left(strip, 0);
    const RECT qq = object_of<HypertextWindow>(hwnd("简单超文本框1"))->link_rect(4);  // link 5
    double_click(hwnd("简单超文本框1"), {(qq.left + qq.right) / 2, (qq.top + qq.bottom) / 2});
    const std::string address = "tencent://message/?uin=800012345&Site=pixtallo&Menu=yes";
    EXPECT_EQ(handlers.opened_links, (std::vector<std::string>{address, address}));
}

// An edit box's class takes double-clicks; its second press is reported as a press.
TEST_F(Win32Window, EverySecondPressOfADoubleClickIsReportedAsAPress) {
    PressRecorder recorder;
    backend.set_event_sink(recorder);
    for (const char* name : {"长", "按钮1", "图片框1"}) {
        recorder.presses.clear();
        double_click(hwnd(name), {3, 3});
        EXPECT_EQ(recorder.presses, std::vector<ControlId>(2, control_id(name))) << name;
    }
}

TEST_F(Win32Window, GeometryIsCutToTheToolkitsLimits) {
    const ControlId strip = control_id("简单超文本框1");
    toolkit.set_left(strip, 5'000'000'000);
    toolkit.set_width(strip, -3);
    EXPECT_EQ(toolkit.geometry(strip).left, 32627);
    EXPECT_EQ(toolkit.geometry(strip).width, 0);
    toolkit.set_left(strip, -40000);
    EXPECT_EQ(toolkit.geometry(strip).left, -32627);
}

// 时钟1 moves the link strip five pixels a tick; 时钟2, which would set it back to 180, rests.
TEST_F(Win32Window, TimerTicksOnlyWhileItsIntervalIsAboveZero) {
    const ControlId strip = control_id("简单超文本框1");
    const auto ticks_since = [&](int left) { return (left - toolkit.geometry(strip).left) / 5; };
    toolkit.set_timer_interval(control_id("时钟2"), 0);
    toolkit.set_timer_interval(control_id("时钟1"), 20);
    const int start_left = toolkit.geometry(strip).left;
    const DWORD start = GetTickCount();
    while (ticks_since(start_left) < 3 && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        backend.pump();
    }
    EXPECT_GE(ticks_since(start_left), 3);
    toolkit.set_timer_interval(control_id("时钟1"), 0);
    backend.pump();
    const int stopped_at = toolkit.geometry(strip).left;
    Sleep(100);
    backend.pump();
    EXPECT_EQ(toolkit.geometry(strip).left, stopped_at);
}

TEST_F(Win32Window, TabGoesRoundTheRing) {
    for (std::size_t i = 1; i <= tab_ring().size(); ++i) {
        key(VK_TAB);
        EXPECT_EQ(GetFocus(), backend.control_window(tab_ring()[i % tab_ring().size()])) << i;
    }
}

TEST_F(Win32Window, EnterDoesNotQuoteAndEscapeCloses) {
    SendMessageW(hwnd("长"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"5.2"));
    key(VK_RETURN);
    key(VK_F1);
    EXPECT_EQ(text_of(hwnd("板长")), "");
    EXPECT_FALSE(backend.closed());
    key(VK_ESCAPE);
    EXPECT_TRUE(backend.closed());
}

}  // namespace
}  // namespace pixtallo::ui::win32
