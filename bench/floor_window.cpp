/*
 * Shows the start-up floor: one sized top-level window, filled by the caller, running Qt's event
 * loop.
 */
#include "bench/floor_window.hpp"

#include <QApplication>

namespace pixtallo::bench {

int show_floor_window(int argc, char** argv, const std::function<void(QWidget& window)>& fill) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(910, 469);  // the program's client size
    fill(window);
    window.show();
    return QApplication::exec();
}

}  // namespace pixtallo::bench
