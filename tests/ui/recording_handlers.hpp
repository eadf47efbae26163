#pragma once
// Launchers and a quote history that record each call into the fake toolkit's own log, so the order
// relative to the toolkit calls shows.

#include <string>
#include <utility>
#include <vector>

#include "ui/fake/fake_backend.hpp"
#include "ui/main_window/launchers.hpp"
#include "ui/main_window/quote_history.hpp"

namespace pixtallo::ui {

class RecordingHandlers final : public Launchers, public QuoteHistory {
  public:
    explicit RecordingHandlers(fake::FakeBackend& fake) : fake_(fake) {}
    std::string run_system_calculator() override {
        fake_.note("handler run_system_calculator");
        return {};
    }
    void open_banner_web_page(const LeftPress& press) override {
        fake_.note("handler open_banner_web_page " + std::to_string(press.at.x) + " " +
                   std::to_string(press.at.y) + " " + std::to_string(press.modifiers));
    }
    void open_link(std::string_view address) override {
        fake_.note("handler open_link " + std::string(address));
    }
    // Notes the kind, the screen width, the amount payable and the number asked for; gives each
    // new sheet the next number, N1, N2, ..., and none when it fails.
    KeptSheet keep_and_open_sheet(const SheetOrder& order) override {
        note_order("keep_and_open_sheet", order);
        if (!sheet_failure.empty()) {
            return {{}, sheet_failure, {}};
        }
        return {order.number.empty() ? "N" + std::to_string(++numbers) : order.number,
                {},
                sheet_warning};
    }
    // Like keep_and_open_sheet, the sheet kept in /home/user/Documents/Pixtallo.
    KeptSheet keep_sheet(const SheetOrder& order) override {
        note_order("keep_sheet", order);
        if (!sheet_failure.empty()) {
            return {{}, sheet_failure, {}};
        }
        const std::string number =
            order.number.empty() ? "N" + std::to_string(++numbers) : order.number;
        const std::string name = std::string(documents::sheet_title(order.kind)) + "-" + number +
                                 (order.buyer.customer.empty() ? "" : "-" + order.buyer.customer) +
                                 ".html";
        return {number, {}, {}, sheet_folder + name, name};
    }
    std::string log_sheet(const SheetOrder& order, const KeptSheet& kept,
                          std::string_view file) override {
        fake_.note("handler log_sheet " + std::string(documents::sheet_title(order.kind)) + " " +
                   kept.number + " " + std::string(file) +
                   (order.screens.empty() ? ""
                                          : " (" + std::to_string(order.screens.size()) + " 块屏)"));
        return log_warning;
    }
    std::string open_quote_folder() override {
        fake_.note("handler open_quote_folder");
        return {};
    }
    std::string open_quote_log() override {
        fake_.note("handler open_quote_log");
        return log_problem;
    }

    std::string sheet_failure;
    std::string sheet_warning;
    std::string log_problem;
    std::string log_warning;  // what log_sheet says
    std::string sheet_folder = "/home/user/Documents/Pixtallo/";
    // The entries and profile each sheet was ordered with.
    std::vector<std::pair<engine::quote::BuyerEntries, engine::quote::SellerProfile>> orders;
    // Each order's screens, "名称 型号 总价(fen)"; empty for the current screen alone.
    std::vector<std::vector<std::string>> screens;
    int numbers = 0;

  private:
    // Notes the call with the order's kind, screen width, amount payable and number asked for,
    // and keeps its entries, profile and screens.
    void note_order(std::string_view call, const SheetOrder& order) {
        fake_.note("handler " + std::string(call) + " " +
                   std::string(documents::sheet_title(order.kind)) + " " +
                   order.quote.screen_width + " " + std::to_string(order.totals.payable) +
                   (order.number.empty() ? "" : " " + order.number));
        orders.push_back({order.buyer, order.seller});
        std::vector<std::string> named;
        for (const engine::quote::Screen& screen : order.screens) {
            named.push_back(screen.name + " " + screen.model.name + " " +
                            std::to_string(screen.quote.total));
        }
        screens.push_back(std::move(named));
    }

    fake::FakeBackend& fake_;
};

}  // namespace pixtallo::ui
