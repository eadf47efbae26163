#include "ui/main_window/product_list.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/main_window/product_form.hpp"
#include "ui/main_window/remembered_products.hpp"

namespace pixtallo::ui {
namespace {

using engine::Product;

constexpr std::array<std::string_view, 8> product_columns = {
    "名称", "类型", "尺寸(mm)", "像素", "边框余量(mm)", "每电源带", "功率(W)", "单价(元)"};

enum class ListCommand : std::uint8_t { Quote, Add, Change, Remove, Close };

struct ListEntry {
    ListCommand command;
    ListButton button;
};

constexpr ListEntry quote_entry{ListCommand::Quote, {"报价", true}};
constexpr ListEntry add_entry{ListCommand::Add, {"新建…", false}};
constexpr ListEntry change_entry{ListCommand::Change, {"修改…", true}};
constexpr ListEntry remove_entry{ListCommand::Remove, {"删除", true}};
constexpr ListEntry close_entry{ListCommand::Close, {"关闭", false}};

// In the order the buttons stand; the first is the default (Enter, a double click).
constexpr std::array<ListEntry, 5> choosing = {quote_entry, add_entry, change_entry, remove_entry,
                                               close_entry};
constexpr std::array<ListEntry, 4> managing = {change_entry, add_entry, remove_entry, close_entry};

std::vector<std::string> row_of(const Product& p) {
    return {p.name,
            std::string(engine::product_kind_name(p.kind)),
            p.width_mm + "×" + p.height_mm,
            p.pixels_across + "×" + p.pixels_down,
            p.allowance_mm,
            p.units_per_supply,
            p.watts,
            p.unit_price};
}

class ProductList {
  public:
    ProductList(Toolkit& toolkit, settings::Store& store)
        : toolkit_(toolkit), store_(store), products_(remembered_products(store)) {}

    std::optional<Product> run(std::string_view title, std::span<const ListEntry> entries) {
        std::vector<ListButton> buttons;
        for (const ListEntry& entry : entries) {
            buttons.push_back(entry.button);
        }
        std::optional<Product> chosen;
        toolkit_.show_list(title, product_columns, rows(0), buttons, 0,
                           [&](std::size_t button, std::optional<std::size_t> row) {
                               return act(entries[button].command, row, chosen);
                           });
        return chosen;
    }

  private:
    ListRows rows(std::optional<std::size_t> selected) const {
        ListRows shown;
        for (const Product& product : products_) {
            shown.rows.push_back(row_of(product));
        }
        if (selected && *selected < products_.size()) {
            shown.selected = selected;
        }
        return shown;
    }

    std::optional<ListRows> act(ListCommand command, std::optional<std::size_t> row,
                                std::optional<Product>& chosen) {
        switch (command) {
            case ListCommand::Quote:
                chosen = products_.at(*row);
                return std::nullopt;
            case ListCommand::Add:
                return rows(add().value_or(row.value_or(0)));
            case ListCommand::Change:
                change(*row);
                return rows(row);
            case ListCommand::Remove:
                remove(*row);
                // The row that took its place, or the new last one.
                return rows(products_.empty()
                                ? std::nullopt
                                : std::optional(std::min(*row, products_.size() - 1)));
            case ListCommand::Close:
                return std::nullopt;
        }
        return std::nullopt;
    }

    // A new product from an empty form (a 单元板); its place in the list, none when cancelled.
    std::optional<std::size_t> add() {
        const auto texts = toolkit_.ask_form("新建产品", product_form({}), [&](const auto& typed) {
            return product_form_problems(typed, products_);
        });
        if (!texts) {
            return std::nullopt;
        }
        products_.push_back(product_from_form(*texts));
        keep();
        return products_.size() - 1;
    }

    void change(std::size_t index) {
        std::vector<Product> others = products_;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
        const auto texts = toolkit_.ask_form(
            "修改产品", product_form(products_[index]),
            [&](const auto& typed) { return product_form_problems(typed, others); });
        if (texts) {
            products_[index] = product_from_form(*texts);
            keep();
        }
    }

    void remove(std::size_t index) {
        if (toolkit_.ask_to_proceed("删除产品“" + products_[index].name + "”？", "取消", "删除")) {
            products_.erase(products_.begin() + static_cast<std::ptrdiff_t>(index));
            keep();
        }
    }

    // The list stays as the user made it for this session even when it cannot be saved.
    void keep() {
        if (!remember_products(store_, products_)) {
            toolkit_.show_warning("无法保存我的产品。");
        }
    }

    Toolkit& toolkit_;
    settings::Store& store_;
    std::vector<Product> products_;
};

}  // namespace

void manage_products(Toolkit& toolkit, settings::Store& store) {
    ProductList(toolkit, store).run(my_products_title, managing);
}

std::optional<Product> choose_product(Toolkit& toolkit, settings::Store& store) {
    return ProductList(toolkit, store).run(choose_product_title, choosing);
}

}  // namespace pixtallo::ui
