/*
 * Finds an input field's position by name, and checks at compile time that input_names lists its
 * fields in engine::input_fields order, so one position indexes both arrays.
 */
#include "app/quote/input_names.hpp"

namespace pixtallo::app::quote {
namespace {

constexpr bool in_engine_order() {
    for (std::size_t i = 0; i < input_names.size(); ++i) {
        if (input_names[i].field != engine::input_fields[i]) {
            return false;
        }
    }
    return true;
}
// The build fails if a row of input_names is moved out of the engine's order.
static_assert(in_engine_order());

}  // namespace

std::optional<std::size_t> input_by_ascii_name(std::string_view name) noexcept {
    for (std::size_t i = 0; i < input_names.size(); ++i) {
        if (input_names[i].ascii == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Field names are tried across every entry before any ASCII name is.
std::optional<std::size_t> input_by_any_name(std::string_view name) noexcept {
    for (std::size_t i = 0; i < input_names.size(); ++i) {
        if (engine::field_name(input_names[i].field) == name) {
            return i;
        }
    }
    return input_by_ascii_name(name);
}

}  // namespace pixtallo::app::quote
