#pragma once
// The window's context menu: what it holds, when each item can be chosen, and the two shortcuts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui {

enum class QuoteCommand : std::uint8_t {
    CopyText,
    CustomerSheet,
    CostingSheet,
    SavePdf,
    SavePicture,
    OpenFolder,
    History,
    OpenSheet,
    SheetSettings,
    RememberPrices,
    ForgetPrices,
    OtherProduct,
    MyProducts,
    AddToJob,
    ClearJob,
};

struct QuoteMenuEntry {
    QuoteCommand command;
    std::string_view text;
    std::string_view shortcut;
    bool separator_before;
};

// In the order the menu shows them.
inline constexpr std::array<QuoteMenuEntry, 15> quote_menu_entries = {{
    {QuoteCommand::CopyText, "复制报价文字", "Ctrl+Shift+C", false},
    {QuoteCommand::CustomerSheet, "生成客户报价单…", "Ctrl+P", false},
    {QuoteCommand::CostingSheet, "生成成本明细…", "", false},
    {QuoteCommand::SavePdf, "保存为 PDF…", "Ctrl+Shift+P", false},
    {QuoteCommand::SavePicture, "保存为图片…", "", false},
    {QuoteCommand::AddToJob, "加入报价单", "Ctrl+Enter", true},
    {QuoteCommand::ClearJob, "清空报价单…", "", false},
    {QuoteCommand::OtherProduct, "其他产品报价…", "Ctrl+K", true},
    {QuoteCommand::MyProducts, "我的产品…", "", false},
    {QuoteCommand::History, "报价记录…", "Ctrl+H", true},
    {QuoteCommand::OpenSheet, "打开报价单…", "Ctrl+O", false},
    {QuoteCommand::OpenFolder, "打开报价单文件夹", "", false},
    {QuoteCommand::SheetSettings, "报价单设置…", "", false},
    {QuoteCommand::RememberPrices, "记住当前单价", "", true},
    {QuoteCommand::ForgetPrices, "清除记住的单价", "", false},
}};

// The way in to the menu, shown as the tip of the results' group box and of the total's label: a
// right click alone opens it, and nothing else on the window says so.
inline constexpr std::string_view quote_menu_hint = "右键或 Ctrl+P：生成报价单";
inline constexpr std::array<std::string_view, 2> quote_menu_hint_controls = {"标签27", "分组框1"};

// Heads the menu once a product of the user's own has been quoted: the sheets are its.
std::string quoted_product_line(std::string_view name);

// Stands greyed above 清空报价单… while the quote being built holds screens.
std::string job_size_line(std::size_t screens);

// What the menu's items depend on.
struct QuoteMenuState {
    bool preset_clicked = false;  // or a product quoted
    bool prices_remembered = false;
    std::size_t job_screens = 0;  // screens added to the quote being built
    bool saving = false;          // a sheet is being saved as a PDF or a picture
};

// The commands that quote the current screen need a preset clicked (or a product quoted) first;
// the sheets may instead quote the screens added, and the two that save the customer sheet as a
// PDF or a picture wait while one is being saved; clearing needs screens added; forgetting needs
// prices remembered.
bool quote_command_enabled(QuoteCommand command, const QuoteMenuState& state);

// Ctrl+Shift+C copies the quote text, Ctrl+P makes the customer sheet, Ctrl+Shift+P saves it as
// a PDF, Ctrl+K quotes another product, Ctrl+Enter adds the screen to the quote being built,
// Ctrl+H opens the quote history and Ctrl+O a kept sheet; none for any other key.
std::optional<QuoteCommand> shortcut_command(const KeyPress& key);

}  // namespace pixtallo::ui
