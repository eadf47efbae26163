// The bare floor for start-up: the least a Qt 6 Widgets program does to show one window.

#include "bench/floor_window.hpp"

int main(int argc, char** argv) {
    return pixtallo::bench::show_floor_window(argc, argv, [](QWidget&) {});
}
