#pragma once
// Launchers and a quote history that record each call into the fake toolkit's own log, so the order
// relative to the toolkit calls shows.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "documents/sheets.hpp"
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
    // new sheet the next number, N1, N2, ..., and none when it fails. The sheet is kept in
    // /home/user/Documents/Pixtallo: its HTML is among `files` from then on.
    KeptSheet keep_and_open_sheet(const SheetOrder& order) override {
        KeptSheet kept = keep("keep_and_open_sheet", order);
        if (kept.failure.empty()) {
            kept.warning = sheet_warning;
        }
        return kept;
    }
    KeptSheet keep_sheet(const SheetOrder& order) override { return keep("keep_sheet", order); }
    std::string log_sheet(const SheetOrder& order, const KeptSheet& kept,
                          std::string_view file) override {
        fake_.note(
            "handler log_sheet " + std::string(documents::sheet_title(order.kind)) + " " +
            kept.number + " " + std::string(file) +
            (order.screens.empty() ? "" : " (" + std::to_string(order.screens.size()) + " 块屏)"));
        return log_warning;
    }
    std::string open_quote_folder() override {
        fake_.note("handler open_quote_folder");
        return {};
    }
    launch::PathOrProblem quote_folder() override {
        return {sheet_folder.substr(0, sheet_folder.size() - 1), {}};
    }
    LogRecords read_log() override { return {log_records, log_problem}; }
    std::string kept_file_path(std::string_view name) override {
        return sheet_folder + std::string(name);
    }
    bool file_exists(const std::string& path) override { return files.contains(path); }
    std::optional<std::string> read_file(const std::string& path) override {
        const auto file = files.find(path);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    }
    std::string open_file(const std::string& path) override {
        fake_.note("handler open_file " + path);
        return {};
    }
    std::string show_file(const std::string& path) override {
        fake_.note("handler show_file " + path);
        return {};
    }
    launch::PathOrProblem keep_log_export(std::string_view bytes) override {
        exported = bytes;
        return {sheet_folder + "报价记录-导出.csv", {}};
    }

    std::string sheet_failure;
    std::string sheet_warning;
    std::string log_problem;                             // what read_log says
    std::string log_warning;                             // what log_sheet says
    std::vector<documents::QuoteLogRecord> log_records;  // what read_log gives
    std::map<std::string, std::string> files;            // the files there, by path
    std::string exported;
    std::string sheet_folder = "/home/user/Documents/Pixtallo/";
    // The entries and profile each sheet was ordered with.
    std::vector<std::pair<engine::quote::BuyerEntries, engine::quote::SellerProfile>> orders;
    // Each order's screens, "名称 型号 总价(fen)"; empty for the current screen alone.
    std::vector<std::vector<std::string>> screens;
    int numbers = 0;

  private:
    KeptSheet keep(std::string_view call, const SheetOrder& order) {
        note_order(call, order);
        if (!sheet_failure.empty()) {
            return {{}, sheet_failure, {}};
        }
        const std::string number =
            order.number.empty() ? "N" + std::to_string(++numbers) : order.number;
        const std::string name = std::string(documents::sheet_title(order.kind)) + "-" + number +
                                 (order.buyer.customer.empty() ? "" : "-" + order.buyer.customer) +
                                 ".html";
        files[sheet_folder + name] =
            documents::sheet_html(order.kind, {order.quote,
                                               order.totals,
                                               order.buyer,
                                               order.seller,
                                               {number, "2026年12月13日", order.revises},
                                               order.screens});
        return {number, {}, {}, sheet_folder + name, name};
    }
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
