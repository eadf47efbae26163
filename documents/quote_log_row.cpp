/*
 * Builds the text of the quote log. quote_log_start gives the header row once, for a new file, and
 * quote_log_row gives one row for each kept sheet. Both go through Row, which joins cells with
 * commas and picks the CSV guard for each cell. The cells that quote_log_row adds must follow
 * log_columns one for one, since read_quote_log finds its columns by these header names. For a job
 * of several screens, the helpers derive the joined models and the exact total area.
 */
#include "documents/quote_log_row.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "engine/decimal.hpp"
#include "text/csv_cell.hpp"

namespace pixtallo::documents {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::Fen;
using engine::quote::fen_to_text;
using engine::quote::PricedLine;
using engine::quote::Quote;
using engine::quote::Totals;

constexpr std::array<std::string_view, 24> log_columns = {
    "编号", "时间", "类别",     "客户",   "项目", "联系人", "电话", "型号",
    "长",   "高",   "整屏长",   "整屏高", "面积", "单价",   "屏体", "附加",
    "合计", "税率", "含税合计", "成本",   "毛利", "毛利率", "文件", "修订自",
};

// "2026-12-12 15:49:38": a form every spreadsheet reads as a date and time.
std::string log_time(const engine::CalendarTime& time) {
    // Nineteen characters and a terminator fit; snprintf cuts the text short rather than overrun
    // if a field is out of range.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

// The extra lines' amounts, which fill the 附加 cell; zero when the quote has none.
Fen lines_sum(const Totals& totals) {
    Fen sum = 0;
    for (const PricedLine& line : totals.lines) {
        sum += line.amount;
    }
    return sum;
}

// The exact sum of decimal texts as number_to_text writes them ("11.232" + "1.96" is "13.192");
// empty when one does not read, which no quote's area does.
std::string decimal_sum(std::span<const engine::quote::Screen> screens) {
    constexpr engine::DecimalForms forms{.exponent = true};
    std::vector<engine::Decimal> terms;
    // Starts at 0 and can only fall, so it ends as the smallest exponent, the most decimals that
    // any term has.
    std::int64_t exponent = 0;
    for (const engine::quote::Screen& screen : screens) {
        const auto read = engine::read_decimal(screen.quote.screen_area, forms);
        // Areas have a few digits after the point; 24 keeps every power below 10^38.
        if (!read || read->overflow || read->negative || read->exponent < -24 ||
            read->exponent > 0 || read->digits >= engine::Wide{1} << 64) {
            // An empty cell, rather than a sum that might be wrong.
            return {};
        }
        terms.push_back(*read);
        exponent = std::min(exponent, read->exponent);
    }
    engine::Wide sum = 0;
    for (const engine::Decimal& term : terms) {
        engine::Wide scaled = term.digits;
        // Brings each term to the common exponent: "11.232" (11232, −3) and "1.96" (196, −2) give
        // 11232 + 1960 = 13192.
        for (std::int64_t e = term.exponent; e > exponent; --e) {
            scaled *= 10;
        }
        sum += scaled;
    }
    std::string digits;
    do {
        // Digits come out least significant first, so each is put in at the front; the do-while
        // gives "0" for a zero sum, as with no screens.
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(sum % 10)));
        sum /= 10;
    } while (sum != 0);
    const auto decimals = static_cast<std::size_t>(-exponent);
    if (digits.size() <= decimals) {
        // Pads so that a digit stands before the point: 5 with two decimals becomes "005", then
        // "0.05".
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, ".");
        // Trailing zeros go, then a bare point: "2.50" gives "2.5", and "2.00" gives "2".
        while (digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.back() == '.') {
            digits.pop_back();
        }
    }
    return digits;
}

// 型号 of each screen, joined by "；".
std::string joined_models(std::span<const engine::quote::Screen> screens) {
    std::string models;
    for (const engine::quote::Screen& screen : screens) {
        models += models.empty() ? "" : "；";
        models += screen.quote.model;
    }
    return models;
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
        // The text is moved out, so end must be the last call on a Row.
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
    for (const std::string_view column : log_columns) {
        header.cell(column);
    }
    return "\xEF\xBB\xBF" + header.end();
}

std::string quote_log_row(const QuoteLogEntry& entry) {
    const Quote& quote = entry.quote;
    const Totals& totals = entry.totals;
    const BuyerEntries& buyer = entry.buyer;
    // One screen, or none listed, counts as a single quote, and the quote's own figures fill every
    // cell.
    const bool several = entry.screens.size() > 1;
    // Empty for the sizes and price, since a job of several screens has no single value for them.
    const auto of_one = [several](const std::string& text) {
        return several ? std::string_view() : std::string_view(text);
    };
    Row row;
    // Twenty-four cells in the order of log_columns; adding, dropping or moving one here must be
    // matched there.
    row.cell(entry.number)
        .cell(log_time(entry.time))
        .cell(sheet_title(entry.kind))
        .typed(buyer.customer)
        .typed(buyer.project)
        .typed(buyer.contact)
        .typed_digits(buyer.phone)
        .cell(several ? joined_models(entry.screens) : quote.model)
        .cell(of_one(quote.requested_width))
        .cell(of_one(quote.requested_height))
        .cell(of_one(quote.screen_width))
        .cell(of_one(quote.screen_height))
        .cell(several ? decimal_sum(entry.screens) : quote.screen_area)
        .cell(of_one(quote.price_per_square_metre))
        .amount(totals.screen)
        .amount(lines_sum(totals))
        .amount(totals.subtotal)
        .cell(totals.tax_rate ? totals.tax_rate->text + "%" : std::string())
        .amount(totals.payable)
        .amount(several ? engine::quote::screens_cost(entry.screens) : quote.cost)
        .amount(totals.margin)
        .cell(totals.margin_rate)
        .typed(entry.file_name)
        .cell(entry.revises);
    return row.end();
}

}  // namespace pixtallo::documents
