#pragma once
// The one-quote and all-presets reports in each output format. Every function appends to `out`.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/quote/preset_quote.hpp"
#include "documents/project_job.hpp"
#include "engine/quote/buyer_entries.hpp"

namespace pixtallo::app::quote::reports {

// Text: the window's labels and the texts beside them, inputs then results, then 外框尺寸.
void append_text_quote(std::string& out, const PresetQuote& quote);
// Text: the request's inputs, then one row per preset with its eleven results.
void append_text_comparison(std::string& out, std::span<const PresetQuote> quotes);

// CSV, one row per quote: the preset's key, button and caption, the inputs, the results.
void append_csv_quotes(std::string& out, std::span<const PresetQuote> quotes);

// JSON: {"preset": {...}, "inputs": {...}, "results": {...}, "quote": {...}}. "quote" holds the
// customer quote's figures as texts, then the buyer's entries and the 报价单's totals with
// `buyer`'s extra lines and tax ("客户" ... "附加", "合计分" ... "应付大写"; 毛利 and 毛利率 on
// 合计). It is null with "quote_problem" giving the reason after it when there is no quote, or
// when the entries stop a sheet (an amount payable below 0).
void append_json_quote(std::string& out, const PresetQuote& quote,
                       const engine::quote::BuyerEntries& buyer);
// JSON: {"inputs": {...}, "quotes": [{"preset": {...}, "results": {...}, "quote": ...}, ...]},
// each entry's "quote" (or null and "quote_problem") as for one quote.
void append_json_comparison(std::string& out, std::span<const PresetQuote> quotes,
                            const engine::quote::BuyerEntries& buyer);

// JSON of a quoted project: {"quote": {"总价分" (the screens'), "成本分" (the screens' costs
// summed), "毛利" and "毛利率" on 合计, then the buyer, "附加", "屏", "明细" and the totals as for
// one quote}}.
void append_json_project(std::string& out, const documents::ProjectJob& job,
                         const engine::quote::BuyerEntries& buyer);
// Text of a quoted project: each screen headed "屏N 名称" as one quote's text, then the item
// lines and the totals.
void append_text_project(std::string& out, const documents::ProjectJob& job);

// A batch row's passed-through columns: each header name with the row's text.
using JsonColumns = std::span<const std::pair<std::string_view, std::string_view>>;

// One JSON Lines line for a batch row: {"line": N, the passed-through columns by their header
// names, the members of one quote's JSON with no buyer's entries, then "warnings": [the row's
// warnings]}, on one line.
void append_json_line(std::string& out, std::size_t line, JsonColumns columns,
                      const engine::quote::QuotedModel& model, const engine::FieldTexts& fields,
                      std::span<const std::string> warnings);

// One JSON Lines line for a bad batch row: {"line": N, the passed-through columns, "problem":
// why}, on one line.
void append_json_problem_line(std::string& out, std::size_t line, JsonColumns columns,
                              std::string_view problem);

}  // namespace pixtallo::app::quote::reports
