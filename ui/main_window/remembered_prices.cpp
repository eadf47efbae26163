#include "ui/main_window/remembered_prices.hpp"

namespace pixtallo::ui {

bool remember_prices(Toolkit& toolkit, const engine::Fields& fields) {
    bool stored = true;
    for (const auto& [field, key] : remembered_price_keys) {
        stored = toolkit.write_setting(key, fields.read(field)) && stored;
    }
    return stored;
}

void forget_prices(Toolkit& toolkit) {
    for (const auto& [field, key] : remembered_price_keys) {
        toolkit.remove_setting(key);
    }
}

bool prices_remembered(const Toolkit& toolkit) {
    for (const auto& [field, key] : remembered_price_keys) {
        if (toolkit.read_setting(key)) {
            return true;
        }
    }
    return false;
}

void restore_prices(const Toolkit& toolkit, engine::Fields& fields) {
    for (const auto& [field, key] : remembered_price_keys) {
        if (const auto text = toolkit.read_setting(key)) {
            fields.write(field, *text);
        }
    }
}

}  // namespace pixtallo::ui
