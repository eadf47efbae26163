// The floor for start-up with text: the bare window holding one label of Chinese text in the
// program's 宋体, so it pays for fontconfig and the first CJK font as the program does.

#include <QLabel>

#include "bench/floor_window.hpp"
#include "ui/qt/qt_looks.hpp"

int main(int argc, char** argv) {
    return pixtallo::bench::show_floor_window(argc, argv, [](QWidget& window) {
        auto* label = new QLabel(QStringLiteral("LED显示屏报价"), &window);
        label->setFont(pixtallo::ui::qt::default_font());
        label->move(8, 8);
    });
}
