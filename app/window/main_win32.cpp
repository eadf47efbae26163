#include <windows.h>

#include <ole2.h>  // needs windows.h first

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "launch/win32/win32_browser_services.hpp"
#include "launch/win32/win32_process_services.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/store.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/win32/win32_backend.hpp"

// The window takes no command line; whatever is given is ignored.
int main() {
    // COM for decoding the banner picture and for the shell's verbs.
    OleInitialize(nullptr);
    int status = 0;
    {
        pixtallo::ui::win32::Win32Backend backend(GetModuleHandleW(nullptr));
        pixtallo::ui::Toolkit toolkit(backend);
        pixtallo::launch::win32::Win32ProcessServices processes;
        pixtallo::app::window::DesktopLaunchers launchers(processes);
        pixtallo::launch::win32::Win32BrowserServices browsers;
        pixtallo::app::window::DesktopQuoteHistory history(processes, browsers);
        const auto settings_file = pixtallo::settings::user_settings_file();
        pixtallo::settings::Store store(*settings_file);
        pixtallo::ui::MainWindow window(toolkit, store, launchers, history, browsers);
        window.open();
        status = window.run();
    }
    OleUninitialize();
    return status;
}
