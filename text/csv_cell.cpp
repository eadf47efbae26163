#include "text/csv_cell.hpp"

namespace pixtallo::text {
namespace {

// A plain loop: find_first_of runs a memchr per byte of the cell, which shows in batch profiles.
bool needs_quotes(std::string_view cell) noexcept {
    for (const char c : cell) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            return true;
        }
    }
    return false;
}

// The characters a spreadsheet takes as the start of a formula (a tab and a CR, too, since some
// strip them before looking).
bool starts_a_formula(std::string_view cell) noexcept {
    if (cell.empty()) {
        return false;
    }
    const char first = cell.front();
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
           first == '\r';
}

// Digits, at least one, and the marks written between them; never a quote.
bool is_digits_and_marks(std::string_view cell) noexcept {
    bool digit = false;
    for (const char c : cell) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != ' ' && c != '-' && c != '(' && c != ')' && c != '.' && c != '/') {
            return false;
        }
    }
    return digit;
}

}  // namespace

void append_csv_cell(std::string& out, std::string_view cell) {
    if (!needs_quotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void append_csv_user_text(std::string& out, std::string_view cell) {
    if (!starts_a_formula(cell)) {
        append_csv_cell(out, cell);
        return;
    }
    std::string guarded = "'";
    guarded += cell;
    append_csv_cell(out, guarded);
}

// Other forms show junk: Calc keeps a leading tab or apostrophe in the cell it opens from CSV.
void append_csv_user_digits(std::string& out, std::string_view cell) {
    if (starts_a_formula(cell) || !is_digits_and_marks(cell)) {
        append_csv_user_text(out, cell);
        return;
    }
    out += "\"=\"\"";
    out += cell;
    out += "\"\"\"";
}

std::string_view csv_user_text_as_typed(std::string_view cell) noexcept {
    if (cell.starts_with('\'') && starts_a_formula(cell.substr(1))) {
        return cell.substr(1);
    }
    constexpr std::string_view open = "=\"";
    if (cell.size() > open.size() && cell.starts_with(open) && cell.ends_with('"')) {
        const std::string_view digits = cell.substr(open.size(), cell.size() - open.size() - 1);
        if (!starts_a_formula(digits) && is_digits_and_marks(digits)) {
            return digits;
        }
    }
    return cell;
}

}  // namespace pixtallo::text
