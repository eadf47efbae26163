#include <QApplication>
#include <iostream>

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "app/window/display_check.hpp"
#include "launch/xdg/xdg_browser_services.hpp"
#include "launch/xdg/xdg_process_services.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/store.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/qt/qt_backend.hpp"
#include "ui/qt/qt_looks.hpp"
#include "ui/qt/qt_translations.hpp"

// The window takes no command line; whatever is given is ignored.
int main(int argc, char** argv) {
    if (const auto message = pixtallo::app::window::missing_display_message(argv[0])) {
        std::cerr << *message;
        return 1;
    }
    QApplication application(argc, argv);
    pixtallo::ui::qt::apply_application_look();
    const auto translations = pixtallo::ui::qt::install_chinese_translations();
    pixtallo::ui::qt::QtBackend backend;
    pixtallo::ui::Toolkit toolkit(backend);
    pixtallo::launch::xdg::XdgProcessServices processes(pixtallo::launch::xdg::user_search_path(),
                                                        std::cerr);
    pixtallo::app::window::DesktopLaunchers launchers(processes);
    pixtallo::launch::xdg::XdgBrowserServices browsers(pixtallo::launch::xdg::user_search_path());
    pixtallo::app::window::DesktopQuoteHistory history(processes, browsers);
    const auto settings_file = pixtallo::settings::user_settings_file();
    pixtallo::settings::Store store(*settings_file);
    pixtallo::ui::MainWindow window(toolkit, store, launchers, history, browsers);
    window.open();
    return window.run();
}
