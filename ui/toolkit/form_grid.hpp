#pragma once
// How the cells of a form make its grid, worked out once for every adapter.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui {

// A form's grid: its cells are the fields first .. first + columns.size() * rows - 1, row after
// row, each row from the first column to the last. It stands where its first cell stands among
// the labelled fields; the headings show once above it and each row's number (from 1) at its
// left. Tab goes along a row and then to the next, as it goes down the fields.
struct FormGrid {
    std::size_t first = 0;
    std::vector<FormCell> columns;
    std::size_t rows = 0;

    bool holds(std::size_t field) const noexcept {
        return field >= first && field < first + columns.size() * rows;
    }
};

// The grid of the form's fields, none when no field is a cell. Its columns are the headings from
// the first cell up to that heading again; its rows, as many whole rows as the run of cells
// from the first one holds.
std::optional<FormGrid> form_grid(std::span<const FormField> fields);

}  // namespace pixtallo::ui
