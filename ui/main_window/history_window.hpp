#pragma once
// 报价记录: the quote log as a table, newest first, searched as the salesperson types, each row's
// file opened, shown in its folder or quoted again. It only reads the log.

#include <optional>
#include <string>

#include "ui/main_window/quote_history.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

inline constexpr std::string_view history_title = "报价记录";

// Shows the history until it is closed; the path of the kept sheet whose quote 重新报价 asked
// for (the sheet itself, or the one kept beside a PDF or picture), none otherwise.
std::optional<std::string> show_history(Toolkit& toolkit, QuoteHistory& history);

// The sheet kept beside a file: the file itself when it is a sheet, else the same name ending
// in .html (a PDF or picture is always saved beside its sheet).
std::string sheet_beside(std::string_view path);

}  // namespace pixtallo::ui
