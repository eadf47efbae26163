/*
 * Writes the job part of a quote's JSON through ObjectWriter: the "屏" list of screens, the "明细"
 * list of priced lines, and the buyer with "附加" and the totals. Lists are built by
 * append_object_list, which opens a child writer for each entry on the parent's own buffer, one
 * level deeper. Amounts in fen are written as decimal strings, not JSON numbers.
 */
#include "app/quote/reports/json_job.hpp"

#include <string>

#include "app/quote/preset_quote.hpp"

namespace pixtallo::app::quote::reports {
namespace {

// A list of objects under `name`, each written by `write(entry, i)`: one per line when pretty.
template <class Write>
void append_object_list(ObjectWriter& parent, std::string_view name, std::size_t count,
                        Write write) {
    // key() writes the separator and the name and returns the parent's buffer, so the list is
    // written straight into the parent's output.
    std::string& list = parent.key(name);
    list += '[';
    // For a parent at indent 4, each entry starts on a new line at 6 spaces, its members sit at 8,
    // its brace closes at 6, and the ] closes at 4 on its own line.
    const std::string line_start = "\n" + std::string(parent.inner(), ' ');
    for (std::size_t i = 0; i < count; ++i) {
        list += i == 0 ? "" : ",";
        // In compact output entries are separated by ", " and nothing precedes the first.
        list += parent.pretty() ? line_start : (i == 0 ? "" : " ");
        ObjectWriter entry(list, parent.inner() + 2, parent.pretty());
        write(entry, i);
        entry.close();
    }
    // An empty list stays "[]" on one line.
    if (parent.pretty() && count > 0) {
        list += '\n';
        list.append(parent.indent(), ' ');
    }
    list += ']';
}

void append_fen(ObjectWriter& object, std::string_view name, engine::quote::Fen value) {
    // The fen amount is written as a quoted string via std::to_string.
    object.text(name, std::to_string(value));
}

}  // namespace

void append_screens(ObjectWriter& object, std::span<const ScreenFigures> screens) {
    append_object_list(object, "屏", screens.size(), [&](ObjectWriter& entry, std::size_t i) {
        const ScreenFigures& screen = screens[i];
        entry.text("名称", screen.name);
        entry.text("型号", model_key(screen.model));
        for (const engine::Field field : engine::result_fields) {
            entry.text(engine::field_name(field), screen.fields.text(field));
        }
        append_fen(entry, "总价分", screen.total);
        append_fen(entry, "成本分", screen.cost);
    });
}

void append_item_lines(ObjectWriter& object, std::span<const engine::quote::PricedLine> lines) {
    append_object_list(object, "明细", lines.size(), [&](ObjectWriter& entry, std::size_t i) {
        const engine::quote::PricedLine& line = lines[i];
        entry.text("名称", line.name);
        entry.text("规格", line.details);
        entry.text("数量", line.quantity);
        entry.text("单位", line.unit);
        append_fen(entry, "单价分", line.unit_price);
        append_fen(entry, "金额分", line.amount);
    });
}

void append_job_totals(ObjectWriter& object, const engine::quote::BuyerEntries& buyer,
                       const engine::quote::Totals& totals,
                       std::span<const ScreenFigures> screens) {
    object.text("客户", buyer.customer);
    object.text("项目", buyer.project);
    object.text("联系人", buyer.contact);
    object.text("电话", buyer.phone);
    // "附加" is always written compactly, one object per line entry; a compact writer never reads
    // its indent, so 0 is passed.
    std::string& list = object.key("附加");
    list += '[';
    for (std::size_t i = 0; i < totals.lines.size(); ++i) {
        list += i == 0 ? "" : ", ";
        ObjectWriter extra(list, 0, false);
        extra.text("名称", totals.lines[i].name);
        append_fen(extra, "金额分", totals.lines[i].amount);
        extra.close();
    }
    list += ']';
    append_screens(object, screens);
    // "附加" and "明细" both come from totals.lines: the first gives only name and amount, the second
    // the full priced line.
    append_item_lines(object, totals.lines);
    append_fen(object, "合计分", totals.subtotal);
    // With no tax rate, "税率" is an empty string.
    object.text("税率", totals.tax_rate ? std::string_view(totals.tax_rate->text) : "");
    append_fen(object, "税额分", totals.tax);
    append_fen(object, "含税合计分", totals.payable);
    object.text("应付大写", totals.payable_in_capitals);
}

}  // namespace pixtallo::app::quote::reports
