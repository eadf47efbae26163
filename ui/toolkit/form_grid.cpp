/*
 * Finds the first run of cell fields, takes the first row's headings as the columns, and counts
 * how many whole rows the run fills.
 */
#include "ui/toolkit/form_grid.hpp"

#include <algorithm>

namespace pixtallo::ui {

std::optional<FormGrid> form_grid(std::span<const FormField> fields) {
    const auto first =
        std::ranges::find_if(fields, [](const FormField& f) { return f.cell.has_value(); });
    if (first == fields.end()) {
        return std::nullopt;
    }
    FormGrid grid;
    grid.first = static_cast<std::size_t>(first - fields.begin());
    // The first row: its headings are the columns.
    for (auto field = first; field != fields.end() && field->cell; ++field) {
        if (field != first && field->cell->heading == first->cell->heading) {
            break;
        }
        grid.columns.push_back(*field->cell);
    }
    const auto end = std::ranges::find_if(first, fields.end(),
                                          [](const FormField& f) { return !f.cell.has_value(); });
    const auto cells = static_cast<std::size_t>(end - first);
    // The columns always hold at least the first cell, so there is no division by zero. For
    // example, 7 cells under 3 headings give 2 rows, and the seventh cell is left outside the
    // grid.
    grid.rows = cells / grid.columns.size();
    return grid;
}

}  // namespace pixtallo::ui
