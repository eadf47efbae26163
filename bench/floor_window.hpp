#pragma once
// What the start-up floors share: a Qt 6 Widgets program that shows one top-level window of the
// program's client size and runs until it is ended.

#include <QWidget>
#include <functional>

namespace pixtallo::bench {

// Starts the application, lets `fill` give the window the floor's own content, shows the window
// and runs the event loop; returns the loop's exit code.
int show_floor_window(int argc, char** argv, const std::function<void(QWidget& window)>& fill);

}  // namespace pixtallo::bench
