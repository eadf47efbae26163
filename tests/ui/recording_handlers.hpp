#pragma once
// Handlers that record each call into the fake toolkit's own log, so the order relative to the
// toolkit calls shows.

#include <string>

#include "ui/fake/fake_backend.hpp"
#include "ui/main_window/bound_handlers.hpp"

namespace pixtallo::ui {

class RecordingHandlers final : public BoundHandlers {
  public:
    explicit RecordingHandlers(fake::FakeBackend& fake) : fake_(fake) {}
    void run_system_calculator() override { fake_.note("handler run_system_calculator"); }
    void open_banner_web_page(const LeftPress& press) override {
        fake_.note("handler open_banner_web_page " + std::to_string(press.at.x) + " " +
                   std::to_string(press.at.y) + " " + std::to_string(press.modifiers));
    }
    void open_link(std::string_view address) override {
        fake_.note("handler open_link " + std::string(address));
    }
    std::string keep_and_open_sheet(engine::quote::SheetKind kind,
                                    const engine::quote::Quote& quote) override {
        fake_.note("handler keep_and_open_sheet " + std::string(engine::quote::sheet_title(kind)) +
                   " " + quote.screen_width + " " + std::to_string(quote.total));
        return sheet_problem;
    }
    std::string open_quote_folder() override {
        fake_.note("handler open_quote_folder");
        return {};
    }

    std::string sheet_problem;

  private:
    fake::FakeBackend& fake_;
};

}  // namespace pixtallo::ui
