#include "documents/quote_log_row.hpp"

#include <array>
#include <cstdio>

#include "text/csv_cell.hpp"

namespace pixtallo::documents {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::PricedLine;
using engine::quote::Fen;
using engine::quote::fen_to_text;
using engine::quote::Quote;
using engine::quote::Totals;

constexpr std::array<std::string_view, 23> columns = {
    "编号", "时间", "类别",     "客户",   "项目", "联系人", "电话", "型号",
    "长",   "高",   "整屏长",   "整屏高", "面积", "单价",   "屏体", "附加",
    "合计", "税率", "含税合计", "成本",   "毛利", "毛利率", "文件",
};

// "2026-12-12 15:49:38": a form every spreadsheet reads as a date and time.
std::string log_time(const engine::CalendarTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

Fen lines_sum(const Totals& totals) {
    Fen sum = 0;
    for (const PricedLine& line : totals.lines) {
        sum += line.amount;
    }
    return sum;
}

// Cells are added with the comma before all but the first.
class Row {
  public:
    // Our own figures and words: never formulas, and numbers must stay numbers.
    Row& cell(std::string_view value) {
        separate();
        text::append_csv_cell(text_, value);
        return *this;
    }
    Row& amount(Fen fen) { return cell(fen_to_text(fen)); }
    // What people typed, and file names made from it.
    Row& typed(std::string_view value) {
        separate();
        text::append_csv_user_text(text_, value);
        return *this;
    }
    // A typed phone number: text, with its leading 0, in the spreadsheet.
    Row& typed_digits(std::string_view value) {
        separate();
        text::append_csv_user_digits(text_, value);
        return *this;
    }
    std::string end() {
        text_ += text::csv_line_end;
        return std::move(text_);
    }

  private:
    void separate() {
        if (started_) {
            text_ += ',';
        }
        started_ = true;
    }
    std::string text_;
    bool started_ = false;
};

}  // namespace

std::string quote_log_start() {
    Row header;
    for (const std::string_view column : columns) {
        header.cell(column);
    }
    return "\xEF\xBB\xBF" + header.end();
}

std::string quote_log_row(const QuoteLogEntry& entry) {
    const Quote& quote = entry.quote;
    const Totals& totals = entry.totals;
    const BuyerEntries& buyer = entry.buyer;
    Row row;
    row.cell(entry.number)
        .cell(log_time(entry.time))
        .cell(sheet_title(entry.kind))
        .typed(buyer.customer)
        .typed(buyer.project)
        .typed(buyer.contact)
        .typed_digits(buyer.phone)
        .cell(quote.model)
        .cell(quote.requested_width)
        .cell(quote.requested_height)
        .cell(quote.screen_width)
        .cell(quote.screen_height)
        .cell(quote.screen_area)
        .cell(quote.price_per_square_metre)
        .amount(totals.screen)
        .amount(lines_sum(totals))
        .amount(totals.subtotal)
        .cell(totals.tax_rate ? totals.tax_rate->text + "%" : std::string())
        .amount(totals.payable)
        .amount(quote.cost)
        .amount(totals.margin)
        .cell(totals.margin_rate)
        .typed(entry.file_name);
    return row.end();
}

}  // namespace pixtallo::documents
