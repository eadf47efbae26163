#include "ui/qt/top_level_window.hpp"

#include <QCloseEvent>
#include <QCoreApplication>

namespace pixtallo::ui::qt {

// A normal window, so the desktop gives it a taskbar button and an Alt+Tab entry and the user
// finds it again behind the browser a sheet opens; only a close box where the desktop allows it,
// and a fixed frame that cannot be resized or maximised.
TopLevelWindow::TopLevelWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {}

// Closing ends the program even while a message box or menu of its own is open.
void TopLevelWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

}  // namespace pixtallo::ui::qt
