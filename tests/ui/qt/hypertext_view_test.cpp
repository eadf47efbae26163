// The hypertext view lays its content out on first use, in the font it has then: whatever was
// changed before, hit-testing, link boxes and painting agree with the newest content and font.

#include "ui/qt/hypertext_view.hpp"

#include <QImage>
#include <QTest>

namespace pixtallo::ui::qt {
namespace {

// The smallest rectangle around the pixels painted in the link colour, blue, or in a blend of it
// with the background (the text is smoothed).
QRect link_coloured_pixels(const QImage& image) {
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.blue() > pixel.red() + 64 && pixel.blue() > pixel.green() + 64) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

}  // namespace

class HypertextViewTest : public QObject {
    Q_OBJECT

  private slots:
    void boxes_follow_the_newest_content_and_font_data() {
        QTest::addColumn<QString>("before_link");
        QTest::addColumn<int>("pixel_size");
        QTest::newRow("as built") << QString() << 12;
        QTest::newRow("content moves the link right") << QStringLiteral("说明：") << 12;
        QTest::newRow("larger font") << QString() << 24;
        QTest::newRow("content and font") << QStringLiteral("说明：") << 24;
    }

    // Each link box asked for lays the content out; a change after it must not leave it stale.
    void boxes_follow_the_newest_content_and_font() {
        QFETCH(QString, before_link);
        QFETCH(int, pixel_size);
        HypertextView view(true, nullptr);
        view.resize(400, 60);
        view.set_content("<a href=x>链接</a>");
        const QRect first = view.link_rect(0);
        QVERIFY(!first.isEmpty());

        view.set_content(before_link.toStdString() + "<a href=x>链接</a>");
        const QRect moved = view.link_rect(0);
        QCOMPARE(moved.left() > first.left(), !before_link.isEmpty());

        QFont font = view.font();
        font.setPixelSize(pixel_size);
        view.setFont(font);
        const QRect box = view.link_rect(0);
        QCOMPARE(box.width() > moved.width(), pixel_size > 12);
        QCOMPARE(view.link_at(box.center()), std::optional<std::size_t>(0));
        QCOMPARE(view.link_at(box.topLeft() - QPoint(1, 0)), std::optional<std::size_t>());
        // What is painted lies where the link is hit.
        const QRect painted = link_coloured_pixels(view.grab().toImage());
        QVERIFY(!painted.isEmpty());
        QVERIFY2(box.contains(painted), qPrintable(QStringLiteral("painted at (%1, %2) %3 x %4")
                                                       .arg(painted.left())
                                                       .arg(painted.top())
                                                       .arg(painted.width())
                                                       .arg(painted.height())));
    }
};

}  // namespace pixtallo::ui::qt

QTEST_MAIN(pixtallo::ui::qt::HypertextViewTest)
#include "hypertext_view_test.moc"
