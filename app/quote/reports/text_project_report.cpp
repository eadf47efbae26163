#include <string>

#include "app/quote/reports/reports.hpp"
#include "app/quote/reports/text_table.hpp"
#include "engine/quote/money.hpp"

namespace pixtallo::app::quote::reports {

void append_text_project(std::string& out, const documents::ProjectJob& job) {
    namespace eq = engine::quote;
    for (std::size_t i = 0; i < job.screens.size(); ++i) {
        const eq::Screen& screen = job.screens[i];
        out += "屏" + std::to_string(i + 1) + (screen.name.empty() ? "" : " " + screen.name) + "\n";
        append_text_quote(out, quote_model(screen.model, screen.inputs));
        out += '\n';
    }
    const eq::Totals& totals = job.totals;
    if (!totals.lines.empty()) {
        TextTable lines(
            {Align::Left, Align::Left, Align::Right, Align::Left, Align::Right, Align::Right});
        lines.add_row({"名称", "规格", "数量", "单位", "单价", "金额"});
        for (const eq::PricedLine& line : totals.lines) {
            lines.add_row({line.name, line.details, line.quantity, line.unit,
                           eq::fen_to_grouped_text(line.unit_price),
                           eq::fen_to_grouped_text(line.amount)});
        }
        lines.render(out);
        out += '\n';
    }
    TextTable sums({Align::Left, Align::Right});
    sums.add_row({"屏体", eq::fen_to_grouped_text(totals.screen)});
    sums.add_row({"合计", eq::fen_to_grouped_text(totals.subtotal)});
    if (totals.tax_rate) {
        sums.add_row({"税率", totals.tax_rate->text + "%"});
        sums.add_row({"税额", eq::fen_to_grouped_text(totals.tax)});
        sums.add_row({"含税合计", eq::fen_to_grouped_text(totals.payable)});
    }
    sums.add_row({"大写", totals.payable_in_capitals});
    sums.render(out);
}

}  // namespace pixtallo::app::quote::reports
