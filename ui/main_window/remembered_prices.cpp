#include "ui/main_window/remembered_prices.hpp"

#include <vector>

namespace pixtallo::ui {
namespace {

// Every remembered price key with the text it is to keep, none to remove it.
template <typename Value>
std::vector<settings::Setting> price_settings(Value&& value) {
    std::vector<settings::Setting> group;
    for (const auto& [field, key] : remembered_price_keys) {
        group.push_back({std::string(key), value(field)});
    }
    return group;
}

}  // namespace

bool remember_prices(settings::Store& store, const engine::Fields& fields) {
    return store.save(price_settings(
        [&](engine::Field field) { return std::optional<std::string>(fields.read(field)); }));
}

void forget_prices(settings::Store& store) {
    store.save(price_settings([](engine::Field) { return std::optional<std::string>(); }));
}

bool prices_remembered(const settings::Store& store) {
    for (const auto& [field, key] : remembered_price_keys) {
        if (store.read(key)) {
            return true;
        }
    }
    return false;
}

void restore_prices(const settings::Store& store, engine::Fields& fields) {
    for (const auto& [field, key] : remembered_price_keys) {
        if (const auto text = store.read(key)) {
            fields.write(field, *text);
        }
    }
}

}  // namespace pixtallo::ui
