/*
 * Turns the layout's font styles, colours and UTF-8 texts into Qt values, and sets the
 * application-wide style and font. Every font comes from song_font, including the default one, so
 * all text shares one family list and fallback order. The UTF-8 conversions pass explicit lengths
 * in both directions, so neither relies on a terminating NUL.
 */
#include "ui/qt/qt_looks.hpp"

#include <QApplication>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace pixtallo::ui::qt {

QFont song_font(const FontStyle& layout) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setStyleHint(QFont::Serif);
    // Pixels rather than points, so the size does not follow the screen's DPI setting and the
    // fixed layout keeps its measure.
    font.setPixelSize(layout.pixel_size);
    font.setWeight(layout.bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont default_font() {
    return song_font(default_font_style);
}

void apply_application_look() {
    // Where the classic style cannot be made, the platform's own style and palette stay and only
    // the font changes.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
        QApplication::setPalette(classic->standardPalette());
    }
    QApplication::setFont(default_font());
}

QColor text_colour(const std::optional<Rgb>& colour) {
    return colour ? QColor(colour->red(), colour->green(), colour->blue()) : QColor(Qt::black);
}

QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace pixtallo::ui::qt
