// The real window on the Qt adapter, driven the way a user drives it.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <sstream>

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "engine/presets.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/seller_profile.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "launch/xdg/xdg_process_services.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/setting_in_file.hpp"
#include "settings/store.hpp"
#include "tests/ui/qt/test_files.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/result_boxes.hpp"
#include "ui/main_window/tab_ring.hpp"
#include "ui/qt/hypertext_view.hpp"
#include "ui/qt/qt_backend.hpp"
#include "ui/qt/qt_looks.hpp"
#include "ui/qt/qt_translations.hpp"

namespace pixtallo::ui::qt {
namespace {

// What a widget receives from a real double-click: the second press comes as a double-click event.
// Text as an input method commits it: a whole string at once.
void commit_text(QWidget* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // Delivered synchronously, so the text is in the box when this returns.
    QApplication::sendEvent(box, &commit);
}

// A form's box by its accessible name: the field's label, or for a cell "明细2数量".
QLineEdit* named_box(QWidget* form, std::string_view name) {
    // The name is converted from UTF-8 on each comparison. Returns nullptr when no box has that
    // name, which the spreadsheet test uses to collect missing cells.
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (box->accessibleName() == from_utf8(name)) {
            return box;
        }
    }
    return nullptr;
}

// Where the caret is drawn, after the box has scrolled to show it.
int caret_x(QLineEdit* box) {
    // Without a paint the box may not have scrolled to the caret yet, and the cursor rectangle
    // would show the old scroll.
    box->grab();  // lays the text out in the box as a paint does
    // The caret's left edge in the box's own coordinates.
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

// Press, release, double-click, release: the order Qt delivers a real double-click in. A widget
// must treat the double-click event as a second press, which is why each double-click below is
// expected to open twice.
void double_click(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    // Each event is handed straight to the application's notify, so the four arrive synchronously
    // and in this order.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::instance()->notify(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// The eight inputs used by the quote tests. The preset-button test runs the engine on this same
// table, so the window's results can be compared with it.
const std::pair<engine::Field, const char*> worked_example[] = {
    {engine::Field::Width, "5.2"},      {engine::Field::Height, "2.1"},
    {engine::Field::Card, "1500"},      {engine::Field::PsuPrice, "75"},
    {engine::Field::ModulePrice, "95"}, {engine::Field::FramePrice, "30"},
    {engine::Field::Other, "500"},      {engine::Field::Price, "2800"},
};

}  // namespace

// One MainWindow serves every slot, and the slots run in declaration order. State carries over:
// the history and Ctrl+O slots use the sheet an earlier Ctrl+P slot wrote, and Escape, which
// closes the window, comes last.
class QtWindowTest : public QObject {
    Q_OBJECT

  private:
    // Looks a control up by its layout name.
    QWidget* widget(std::string_view name) { return toolkit_->widget(control_id(name)); }
    QLineEdit* edit(engine::Field field) {
        return qobject_cast<QLineEdit*>(widget(engine::field_name(field)));
    }
    // Each box is clicked, its text selected, then typed over key by key, so every value arrives
    // as a user's edit. The greying of results depends on that, unlike a text set by the program.
    void type_worked_example() {
        for (const auto& [field, text] : worked_example) {
            QLineEdit* box = edit(field);
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(text));
        }
    }

    std::unique_ptr<QtBackend> toolkit_;
    std::unique_ptr<Toolkit> services_;
    QTemporaryDir stubs_;
    QTemporaryDir home_;
    std::ostringstream errors_;
    std::unique_ptr<launch::xdg::XdgProcessServices> processes_;
    // The stub's path; its log is this path with ".log" added.
    QString stub(const char* name) const { return stubs_.filePath(QString::fromLatin1(name)); }
    std::unique_ptr<app::window::DesktopLaunchers> launchers_;
    std::unique_ptr<app::window::DesktopQuoteHistory> history_;
    launch::fake::FakeBrowserServices browsers_;
    std::unique_ptr<settings::SettingsFile> settings_file_;
    std::unique_ptr<settings::Store> store_;
    // Declared after everything it is built over, so as a member it is destroyed before them.
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QTranslator> translations_;

    // True only when every result box's text is grey; the first box in another colour gives false.
    bool results_greyed() {
        for (const engine::Field field : engine::result_fields) {
            if (edit(field)->palette().color(QPalette::Text) != QColor(Qt::gray)) {
                return false;
            }
        }
        return true;
    }

  private slots:
    void initTestCase() {
        // The documents folder and the settings live in a home of the test's own.
        QVERIFY(home_.isValid());
        // Must come before the settings file and the documents folder are looked up, so both live
        // in the temporary home.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        apply_application_look();
        // Installed before any Qt dialog or menu is built, so Qt's own texts read Chinese.
        translations_ = install_chinese_translations();
        // Fails when Qt's Chinese translations are not installed.
        QVERIFY2(translations_ != nullptr, "Qt's Chinese translations are not installed");
        toolkit_ = std::make_unique<QtBackend>();
        services_ = std::make_unique<Toolkit>(*toolkit_);
        // The opener and the calculator are stubs found on the services' own search path.
        write_stub(stub("xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
        write_stub(stub("gnome-calculator"), "#!/bin/sh\necho started >> \"$0.log\"\n");
        // The services look for programs in the stubs' folder and report failures to errors_,
        // which the banner test checks is still empty.
        processes_ =
            std::make_unique<launch::xdg::XdgProcessServices>(stubs_.path().toStdString(), errors_);
        launchers_ = std::make_unique<app::window::DesktopLaunchers>(*processes_);
        history_ = std::make_unique<app::window::DesktopQuoteHistory>(*processes_, browsers_);
        settings_file_ = settings::user_settings_file();
        store_ = std::make_unique<settings::Store>(*settings_file_);
        window_ = std::make_unique<MainWindow>(*services_, *store_, *launchers_, *history_,
                                               browsers_);
        // The window is shown only after all the services it uses exist.
        window_->open();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit_->window()));
    }

    void window_has_its_title_icon_and_client_size() {
        QWidget* window = toolkit_->window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Quillorn Pixtallo V2010.05.29"));
        // The client size is fixed: the minimum and maximum sizes are equal, so the window cannot
        // be resized.
        QCOMPARE(window->size(), QSize(910, 469));
        QCOMPARE(window->minimumSize(), window->maximumSize());  // cannot be resized
        QVERIFY(!window->windowIcon().isNull());
        // A normal window: a taskbar button and an Alt+Tab entry, so it is found behind a browser.
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(!window->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(window->windowHandle()->type(), Qt::Window);
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // 按钮1 has the focus when the window opens; several slots send their shortcuts to it.
        QCOMPARE(QApplication::focusWidget(), widget("按钮1"));
    }

    // One row per control in the layout, named by the control's name.
    void every_control_matches_the_layout_data() {
        QTest::addColumn<int>("id");
        for (const ControlLayout& layout : controls()) {
            QTest::newRow(std::string(layout.name).c_str()) << layout.id;
        }
    }
    void every_control_matches_the_layout() {
        QFETCH(int, id);
        const ControlLayout& layout = control(id);
        QWidget* w = toolkit_->widget(id);
        QCOMPARE(w->objectName(), from_utf8(layout.name));
        QCOMPARE(w->accessibleName(), from_utf8(layout.name));
        // Two controls differ from the layout on purpose. The others must sit exactly on their
        // layout rectangle.
        if (layout.name == "简单超文本框1") {
            // Built and moving by now: its width from the links, 20 above the bottom.
            QCOMPARE(w->size(), QSize(792, 16));
            // 469 - 20 = 449: the strip sits 20 px above the bottom of the client area.
            QCOMPARE(w->y(), 469 - 20);
        } else if (layout.name == "按钮10") {
            // Ends clear of the frame of 分组框1 (right edge 903), which the layout puts it on.
            QCOMPARE(w->geometry(), QRect(768, 184, 903 - 3 - 768, 32));
        } else {
            QCOMPARE(w->geometry(), QRect(layout.rect.left, layout.rect.top, layout.rect.width,
                                          layout.rect.height));
        }
        // window_id as the parent means the control sits directly on the top-level window.
        QWidget* parent =
            layout.parent == window_id ? toolkit_->window() : toolkit_->widget(layout.parent);
        QCOMPARE(w->parentWidget(), parent);
        QCOMPARE(w->isVisible(), layout.visible());
        // Controls with no font of their own use 12 px, not bold.
        const FontStyle font = layout.font.value_or(FontStyle{12, false});
        QCOMPARE(w->font().pixelSize(), font.pixel_size);
        QCOMPARE(w->font().bold(), font.bold);
        QVERIFY(w->font().families().contains(QStringLiteral("AR PL UMing CN")));
        const QColor colour = text_colour(layout.text_colour);
        switch (layout.kind) {
            case Kind::Label:
                QCOMPARE(qobject_cast<QLabel*>(w)->text(), from_utf8(layout.text));
                // Plain text, so any markup characters in a label's text are shown as they are.
                QCOMPARE(qobject_cast<QLabel*>(w)->textFormat(), Qt::PlainText);
                QCOMPARE(w->palette().color(QPalette::WindowText), colour);
                break;
            case Kind::EditBox: {
                auto* box = qobject_cast<QLineEdit*>(w);
                QVERIFY(box->hasFrame());
                QVERIFY(!box->isReadOnly());
                QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask,
                         layout.centred ? Qt::AlignHCenter : Qt::AlignLeft);
                QCOMPARE(w->palette().color(QPalette::Text), colour);
                QCOMPARE(w->palette().color(QPalette::Base), QColor(Qt::white));
                break;
            }
            case Kind::Button:
                // The layout's text may hold "\r\n" breaks; the button shows them as "\n" alone.
                QCOMPARE(qobject_cast<QPushButton*>(w)->text(),
                         from_utf8(layout.text).remove(u'\r'));
                break;
            case Kind::GroupBox:
                QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), from_utf8(layout.text));
                QCOMPARE(w->palette().color(QPalette::WindowText), colour);
                break;
            default:
                break;
        }
    }

    void children_of_group_boxes_sit_relative_to_them() {
        // 长 shows at 215, 122 of the client area: 6 + 209, 100 + 22.
        QCOMPARE(widget("长")->mapTo(toolkit_->window(), QPoint(0, 0)), QPoint(215, 122));
    }

    void typing_the_worked_example_and_clicking_the_first_preset_shows_its_results() {
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        // In engine::result_fields order. For instance 208 is 16 × 13 and 11.232 is 5.2 × 2.16.
        const QStringList expected = {"16",  "13",   "5.2",  "2.16",  "11.232", "26",
                                      "208", "5.12", "2.08", "24142", "31449.6"};
        QStringList shown;
        for (engine::Field field : engine::result_fields) {
            shown << edit(field)->text();
        }
        QCOMPARE(shown, expected);
    }

    // Longer than the box: shown whole in a smaller font, with the whole text in the tooltip;
    // the results that fit look as before.
    void a_long_result_is_shown_whole_in_a_smaller_font_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("total");
        // Each row gives the two inputs, the preset whose button is clicked, and the cost and
        // total that must appear whole.
        QTest::newRow("large_screen_P10_3590") << "50"
                                               << "20"
                                               << "P10-3590"
                                               << "2041507.7"
                                               << "2809238.04";
        QTest::newRow("long_total_3.75_3590") << "40"
                                              << "10.5"
                                              << "3.75-3590"
                                              << "948464.345"
                                              << "1179362.3856";
    }
    void a_long_result_is_shown_whole_in_a_smaller_font() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, preset);
        QFETCH(QString, cost);
        QFETCH(QString, total);
        const std::pair<engine::Field, QString> inputs[] = {
            {engine::Field::Width, width},   {engine::Field::Height, height},
            {engine::Field::Card, "1500"},   {engine::Field::ModulePrice, "95"},
            {engine::Field::PsuPrice, "75"}, {engine::Field::FramePrice, "30"},
            {engine::Field::Other, "500"},   {engine::Field::Price, "2800"},
        };
        for (const auto& [field, text] : inputs) {
            edit(field)->setText(text);
        }
        // The preset is found by name so its own button can be clicked.
        const engine::PresetEntry* entry = engine::find_preset(preset.toStdString());
        QTest::mouseClick(widget(entry->button), Qt::LeftButton);
        for (const auto& [field, shown] :
             {std::pair{engine::Field::Total, total}, std::pair{engine::Field::Cost, cost}}) {
            QLineEdit* box = edit(field);
            QCOMPARE(box->text(), shown);
            // The box's size from the layout, or the default when the layout gives none; the
            // shrunk font must be below it.
            const int own_size = control(control_id(engine::field_name(field)))
                                     .font.value_or(default_font_style)
                                     .pixel_size;
            QVERIFY(box->font().pixelSize() < own_size);
            QVERIFY(box->font().pixelSize() >= min_result_pixel_size);
            const ControlId id = control_id(engine::field_name(field));
            // The text's width in the shrunk font must fit the room the backend reports for the
            // box's text.
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= toolkit_->text_room(id),
                     qPrintable(QStringLiteral("%1 px in %2 px")
                                    .arg(box->fontMetrics().horizontalAdvance(box->text()))
                                    .arg(toolkit_->text_room(id))));
            QCOMPARE(box->toolTip(), shown);
            // The caret sits at the start, so a long text is shown from its first digit.
            QCOMPARE(box->cursorPosition(), 0);
        }
        // A result that fits keeps the default size and has no tooltip.
        QLineEdit* across = edit(engine::Field::ModulesAcross);
        QCOMPARE(across->font().pixelSize(), default_font_style.pixel_size);
        QVERIFY(across->toolTip().isEmpty());
    }

    // Too long even at the smallest size: cut with "…" while the box has no focus, whole with it.
    void a_result_too_long_for_the_smallest_font_is_cut() {
        QLineEdit* total = edit(engine::Field::Total);
        // A price this long makes even the smallest font too wide for the total.
        edit(engine::Field::Price)->setText(QStringLiteral("12345678901234"));
        QTest::mouseClick(widget("按钮2"), Qt::LeftButton);
        QCOMPARE(total->font().pixelSize(), min_result_pixel_size);
        QCOMPARE(total->toolTip(), total->text());
        // Without focus the box is painted cut with "…"; with focus it paints differently, showing
        // the whole text.
        const QImage cut = total->grab().toImage();
        total->setFocus();
        const QImage whole = total->grab().toImage();
        QVERIFY(cut != whole);
        // Once the focus leaves, the box paints the same cut image again.
        widget("按钮2")->setFocus();
        QCOMPARE(total->grab().toImage(), cut);
        // Typing still scrolls with the caret.
        total->setFocus();
        // Moves the caret to the end without selecting. A caret in the right half after typing
        // shows the box scrolls with it.
        total->end(false);
        QTest::keyClicks(total, QStringLiteral("999"));
        QVERIFY(caret_x(total) > total->width() / 2);
        // Restores the price, since later slots share the window.
        edit(engine::Field::Price)->setText(QStringLiteral("2800"));
    }

    // From the user's first change of an input until the next preset click; a text the program
    // writes into an input greys nothing.
    void results_are_greyed_while_an_input_has_changed() {
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QVERIFY(!results_greyed());
        // A text the program writes is not a user's change, so nothing greys.
        toolkit_->set_text(control_id("报价"), "3000");
        QVERIFY(!results_greyed());
        QLineEdit* price = edit(engine::Field::Price);
        QTest::mouseClick(price, Qt::LeftButton);
        QTest::keyClicks(price, QStringLiteral("1"));
        // One typed character greys every result.
        QVERIFY(results_greyed());
        // Greying keeps the old results: the total still shows 31449.6.
        QCOMPARE(edit(engine::Field::Total)->text(), QStringLiteral("31449.6"));
        // The next preset click requotes and ungreys.
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QVERIFY(!results_greyed());
        QCOMPARE(edit(engine::Field::Cost)->palette().color(QPalette::Text), QColor(Qt::red));
    }

    // Qt's own texts read Chinese, as the rest of the window does.
    void edit_menu_and_message_box_buttons_are_chinese() {
        // createStandardContextMenu hands the menu to the caller, so the unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(edit(engine::Field::Width)->createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions()) {
            // Only the part before a tab is kept, dropping the shortcut text.
            items << action->text().section(u'\t', 0, 0);
        }
        // Qt's own wording: 撤消(&U) … 全选.
        QVERIFY2(items.first().startsWith(u'撤') && items.contains(QStringLiteral("全选")),
                 qPrintable(items.join(u'|')));
        QString title;
        QString button;
        // show_warning blocks in the message box's own loop, so the box is read from a queued
        // call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            button = box->button(QMessageBox::Ok)->text();
            box->accept();
        });
        toolkit_->show_warning("无法保存单价设置。");
        QCOMPARE(title, QStringLiteral("Pixtallo"));
        QCOMPARE(button, QStringLiteral("确定"));
        toolkit_->window()->activateWindow();  // offscreen, nothing gives the window back its focus
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    void every_preset_button_runs_its_own_preset_data() {
        QTest::addColumn<QString>("button");
        for (const engine::PresetEntry& entry : engine::preset_table()) {
            QTest::newRow(std::string(entry.button).c_str()) << from_utf8(entry.button);
        }
    }
    // The expected results come from running the engine's procedure for this preset on the same
    // inputs, so the window must show exactly what the engine gives.
    void every_preset_button_runs_its_own_preset() {
        QFETCH(QString, button);
        const engine::PresetEntry* entry = engine::preset_by_button(to_utf8(button));
        engine::FieldTexts expected;
        for (const auto& [field, text] : worked_example) {
            expected.write(field, text);
        }
        engine::QuotationProcedure(entry->preset).run(expected);
        type_worked_example();
        QTest::mouseClick(widget(entry->button), Qt::LeftButton);
        for (engine::Field field : engine::result_fields) {
            QCOMPARE(to_utf8(edit(field)->text()), expected.text(field));
        }
    }

    // The box is cleared first, so any quote would show in it. Enter and F1 on a preset button
    // leave it empty; Space, the key that activates a button, quotes and writes 16.
    void enter_on_a_preset_button_does_not_quote() {
        edit(engine::Field::ModulesAcross)->clear();
        widget("按钮2")->setFocus();
        QTest::keyClick(widget("按钮2"), Qt::Key_Return);
        QTest::keyClick(widget("按钮2"), Qt::Key_F1);
        QCOMPARE(edit(engine::Field::ModulesAcross)->text(), QString());
        QTest::keyClick(widget("按钮2"), Qt::Key_Space);  // the keyboard's own activation
        QCOMPARE(edit(engine::Field::ModulesAcross)->text(), QStringLiteral("16"));
    }

    void tab_moves_the_focus_around_the_ring() {
        widget("按钮1")->setFocus();
        // Starts from 按钮1 and expects ring[1] first, so 按钮1 is ring[0]. At i equal to the ring's
        // size, i % size wraps back to ring[0], closing the circuit.
        for (std::size_t i = 1; i <= tab_ring().size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(),
                     toolkit_->widget(tab_ring()[i % tab_ring().size()]));
        }
        // Backward from the ring's start lands on 简单超文本框2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), widget("简单超文本框2"));
    }

    void link_strip_scrolls_on_its_own() {
        QWidget* strip = widget("简单超文本框1");
        const int start = strip->x();
        // Waits up to 2 s for the strip to move at least 10 px to the left.
        QTRY_VERIFY_WITH_TIMEOUT(strip->x() <= start - 10, 2000);  // at least two ticks
    }

    // The strip held still at the left edge, so its links can be aimed at.
    void links_show_their_hover_style_and_open_on_press() {
        // Interval 0 on both timers, followed by moving the strip to x = 0, keeps it still there
        // for the pointer to aim at.
        services_->set_timer_interval(control_id("时钟2"), 0);
        services_->set_timer_interval(control_id("时钟1"), 0);
        services_->set_left(control_id("简单超文本框1"), 0);
        auto* strip = dynamic_cast<HypertextView*>(widget("简单超文本框1"));
        QVERIFY(strip != nullptr);
        QCOMPARE(strip->width(), 792);
        const QRect qq = strip->link_rect(4);  // link 5, "QQ客服在线  "
        QVERIFY(!qq.isEmpty());
        // A column the full height of the strip, so the grab includes the underline drawn under
        // the link.
        const QRect column(qq.left(), 0, qq.width(), strip->height());  // the underline included
        const QImage before = strip->grab(column).toImage();
        QTest::mouseMove(strip, qq.center());
        QCOMPARE(strip->hovered_link(), std::optional<std::size_t>(4));
        QCOMPARE(strip->cursor().shape(), Qt::PointingHandCursor);
        const QImage after = strip->grab(column).toImage();
        QVERIFY(before != after);  // underlined now
        // The link opens on the press. The stub runs as a separate process, so its log is waited
        // for.
        QTest::mousePress(strip, Qt::LeftButton, {}, qq.center());
        QTRY_COMPARE(read_file(stub("xdg-open.log")),
                     QStringLiteral("tencent://message/?uin=800012345&Site=pixtallo&Menu=yes\n"));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, qq.center());
        // The wait gives any open the release might cause time to show in the log.
        QTest::qWait(100);
        QCOMPARE(read_file(stub("xdg-open.log")).count(u'\n'),
                 1);  // the press opens, not the release
        QTest::mouseMove(strip, QPoint(1, 1));
        QCOMPARE(strip->cursor().shape(), Qt::ArrowCursor);
    }

    // Each click starts the calculator again, so the log gets one "started" per click.
    void calculator_button_starts_the_calculator() {
        QTest::mouseClick(widget("按钮10"), Qt::LeftButton);
        QTRY_COMPARE(read_file(stub("gnome-calculator.log")), QStringLiteral("started\n"));
        QTest::mouseClick(widget("按钮10"), Qt::LeftButton);
        QTRY_COMPARE(read_file(stub("gnome-calculator.log")), QStringLiteral("started\nstarted\n"));
    }

    void banner_press_opens_the_web_page_and_does_not_drag() {
        // The log is removed so the comparison sees only this press.
        QFile::remove(stub("xdg-open.log"));
        QWidget* banner = widget("图片框1");
        const QPoint before = toolkit_->window()->pos();
        QTest::mousePress(banner, Qt::LeftButton, {}, QPoint(100, 30));
        // Moving with the button held would drag from a label; from the banner the window must
        // stay put.
        QTest::mouseMove(banner, QPoint(180, 60));
        QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(180, 60));
        QCOMPARE(toolkit_->window()->pos(), before);
        QTRY_COMPARE(read_file(stub("xdg-open.log")), QStringLiteral("https://www.baidu.com/\n"));
        // No launch so far has reported an error.
        QCOMPARE(QString::fromStdString(errors_.str()), QString());
    }

    void double_click_is_two_presses_on_the_banner_and_on_a_link() {
        QFile::remove(stub("xdg-open.log"));
        // A double-click gives two presses, so the page opens twice. The same holds for the
        // strip's link below.
        double_click(widget("图片框1"), QPoint(100, 30));
        QTRY_COMPARE(read_file(stub("xdg-open.log")),
                     QStringLiteral("https://www.baidu.com/\nhttps://www.baidu.com/\n"));
        QFile::remove(stub("xdg-open.log"));
        auto* strip = dynamic_cast<HypertextView*>(widget("简单超文本框1"));
        double_click(strip, strip->link_rect(4).center());
        const QString qq =
            QStringLiteral("tencent://message/?uin=800012345&Site=pixtallo&Menu=yes\n");
        QTRY_COMPARE(read_file(stub("xdg-open.log")), qq + qq);
    }

    // With no window manager to move it (offscreen), the window follows the pointer itself.
    void a_press_on_a_label_drags_the_window_and_on_an_edit_box_does_not() {
        QWidget* window = toolkit_->window();
        const QPoint delta(37, 21);
        // The label moves the window by exactly the pointer's movement; the edit box leaves it
        // where it was.
        for (const auto& [name, drags] : {std::pair{"标签21", true}, std::pair{"长", false}}) {
            QWidget* target = widget(name);
            const QPoint before = window->pos();
            const QPoint at(4, 4);
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            QTest::mouseMove(target, at + delta);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at + delta);
            // Retried, since the window may move only after further events are processed.
            QTRY_COMPARE(window->pos(), drags ? before + delta : before);
        }
    }

    // A press and its release in one turn of the event loop (a quick click, a tap) start no
    // drag: the window stays, and the keys that follow reach the focused control.
    void a_quick_click_on_a_label_leaves_the_window_where_it_was() {
        QWidget* window = toolkit_->window();
        QWidget* label = widget("标签21");
        // Lets earlier moves finish so `before` is the window's settled position.
        QCoreApplication::processEvents();  // earlier moves settled
        const QPoint before = window->pos();
        const QPointF at(4, 4);
        const QPointF global(label->mapToGlobal(QPoint(4, 4)));
        // Posted, not sent: the press and the release wait in the queue together and are handled
        // in one processEvents, as a quick click or a tap is.
        QCoreApplication::postEvent(label, new QMouseEvent(QEvent::MouseButtonPress, at, at, global,
                                                           Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(
            label, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                                   Qt::NoButton, {}));
        QCoreApplication::processEvents();
        const QPointF away = at + QPointF(40, 30);
        // A move with no button held afterwards must not move the window.
        QMouseEvent move(QEvent::MouseMove, away, away, global + QPointF(40, 30), Qt::NoButton,
                         Qt::NoButton, {});
        QApplication::sendEvent(label, &move);
        QCOMPARE(window->pos(), before);
        QLineEdit* width = edit(engine::Field::Width);
        width->setFocus();
        width->clear();
        // The key reaches the focused box; the window did not keep it.
        QTest::keyClicks(width, QStringLiteral("7"));
        QCOMPARE(width->text(), QStringLiteral("7"));
    }

    // The same with the X server's own click, on a desktop with a window manager: the click
    // that once left the window following the pointer, and the window manager holding the keys,
    // until the next click. Runs where tests/ui/qt/run_on_desktop.sh starts it.
    void a_real_quick_click_leaves_the_window_where_it_was() {
        // Skipped unless Qt runs on X with xdotool on the path.
        if (QGuiApplication::platformName() != QStringLiteral("xcb") ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            QSKIP("needs an X desktop with a window manager, and xdotool");
        }
        QWidget* window = toolkit_->window();
        QLineEdit* width = edit(engine::Field::Width);
        width->clear();
        width->setFocus();
        QTRY_VERIFY(window->isActiveWindow());
        // The frame position includes the frame the window manager adds.
        const QPoint before = window->frameGeometry().topLeft();
        const QPoint label = widget("标签21")->mapToGlobal(QPoint(4, 4));
        // Each xdotool call must exit with 0. The 300 ms wait gives the window manager time to act
        // before anything is checked.
        const auto xdotool = [](const QStringList& arguments) {
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
            QTest::qWait(300);  // the window manager has had its turn
        };
        xdotool(
            {"mousemove", QString::number(label.x()), QString::number(label.y()), "click", "1"});
        xdotool({"mousemove", QString::number(label.x() + 60), QString::number(label.y() + 40)});
        QCOMPARE(window->frameGeometry().topLeft(), before);
        // The key must reach the focused width box.
        xdotool({"key", "7"});
        QTRY_COMPARE(width->text(), QStringLiteral("7"));
    }

    // Escape in a menu or a dialog the program opens closes that, not the window.
    void keys_in_a_popup_belong_to_the_popup() {
        QLineEdit* width = edit(engine::Field::Width);
        width->setText(QStringLiteral("5.2"));
        width->setFocus();
        // A mouse context-menu event at 5, 5 opens the edit box's own menu.
        QContextMenuEvent open_menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    width->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(width, &open_menu);  // the edit box's own menu pops up
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu != nullptr);
        // Escape closes the menu only; the window stays.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(toolkit_->window()->isVisible());

        // A dialog parented to the window: Escape closes it, and neither the window nor the width
        // text changes.
        QDialog dialog(toolkit_->window());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(toolkit_->window()->isVisible());
        QCOMPARE(width->text(), QStringLiteral("5.2"));
    }

    // The menu blocks while it is open: it is read and closed from the event loop.
    void a_right_click_on_a_label_opens_the_quote_menu() {
        QStringList shown;
        // The menu blocks inside sendEvent below, so it is read and closed from a queued call.
        QTimer::singleShot(0, [&shown] {
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu != nullptr);
            for (const QAction* action : menu->actions()) {
                // Separators become "---", and disabled actions get " (disabled)" added, so the
                // order and the state of every entry are compared.
                shown << (action->isSeparator()
                              ? QStringLiteral("---")
                              : action->text() + (action->isEnabled() ? "" : " (disabled)"));
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QWidget* label = widget("标签21");
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4),
                                  label->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(label, &request);
        QCOMPARE(shown,
                 (QStringList{"复制报价文字\tCtrl+Shift+C", "生成客户报价单…\tCtrl+P",
                              "生成成本明细…", "保存为 PDF…\tCtrl+Shift+P", "保存为图片…", "---",
                              "加入报价单\tCtrl+Enter", "清空报价单… (disabled)", "---",
                              "其他产品报价…\tCtrl+K", "我的产品…", "---",
                              "报价记录…\tCtrl+H", "打开报价单…\tCtrl+O", "打开报价单文件夹",
                              "报价单设置…", "---",
                              "记住当前单价", "清除记住的单价 (disabled)"}));
        QVERIFY(toolkit_->window()->isVisible());
    }

    // Ctrl+K opens the product list; 修改… opens the selected product's form over it (类型 a
    // drop-down list), and the list, still open, shows the change; Enter quotes the product.
    void ctrl_k_quotes_a_product_changed_in_the_list() {
        // ModulePrice is left out: it comes from the product chosen in the list.
        const std::pair<engine::Field, const char*> side_screen[] = {
            {engine::Field::Width, "2"},        {engine::Field::Height, "1"},
            {engine::Field::Card, "800"},       {engine::Field::PsuPrice, "75"},
            {engine::Field::FramePrice, "30"},  {engine::Field::Other, "0"},
            {engine::Field::Price, "5200"}};
        for (const auto& [field, text] : side_screen) {
            edit(field)->setText(QString::fromUtf8(text));
        }
        QString title;
        QString kind;
        QString price_in_row;
        bool list_stayed = false;
        // Runs inside the product list's loop, once Ctrl+K has opened it.
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(list != nullptr);
            title = list->windowTitle();
            auto* table = list->findChild<QTreeWidget*>();
            QVERIFY(table != nullptr);
            // The third product is selected for 修改….
            table->setCurrentItem(table->topLevelItem(2));
            QVERIFY(list->grab().save(QStringLiteral(PIXTALLO_LIST_SCREENSHOT)));
            // Queued before 修改… is clicked, so it runs inside the loop of the form that click
            // opens.
            QTimer::singleShot(0, [&] {
                auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(form != nullptr);
                QCOMPARE(form->windowTitle(), QStringLiteral("修改产品"));
                kind = form->findChild<QComboBox*>()->currentText();
                const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
                // Nine line edits; the last is the product's price.
                QCOMPARE(fields.size(), 9);
                fields.back()->setText(QStringLiteral("160"));  // 单价(元)
                QVERIFY(form->grab().save(QStringLiteral(PIXTALLO_PRODUCT_FORM_SCREENSHOT)));
                // Return in the last field accepts the form.
                QTest::keyClick(fields.back(), Qt::Key_Return);
            });
            for (QPushButton* button : list->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("修改…")) {
                    // The click blocks until the form is closed; the list is then checked while it
                    // is still open.
                    button->click();
                }
            }
            list_stayed = list->isVisible();
            // Column 7 of the edited row shows the price just set.
            price_in_row = table->topLevelItem(2)->text(7);
            // Return in the table presses the default 报价, which closes the list and quotes the
            // product.
            QTest::keyClick(table, Qt::Key_Return);  // 报价, the default
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("其他产品报价"));
        QCOMPARE(kind, QStringLiteral("单元板"));
        QVERIFY(list_stayed);
        QCOMPARE(price_in_row, QStringLiteral("160"));
        QCOMPARE(edit(engine::Field::ModulePrice)->text(), QStringLiteral("160"));
        // With the product's 160 as the module price, the side screen quotes to a screen width of
        // 1.96 and a total of 10192.
        QCOMPARE(edit(engine::Field::ScreenWidth)->text(), QStringLiteral("1.96"));
        QCOMPARE(edit(engine::Field::Total)->text(), QStringLiteral("10192"));
        QCOMPARE(store_->read("products/3_price").value_or(""), std::string("160"));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // Shift+F10 asks for the focused control's menu: the quote menu on a preset button, the edit
    // menu on an edit box.
    void shift_f10_opens_the_focused_controls_menu() {
        for (QWidget* focused :
             {widget("按钮1"), static_cast<QWidget*>(edit(engine::Field::Width))}) {
            // The request is posted, so the menu opens some time later: wait for it.
            QStringList shown;
            // Polled every 10 ms, because the menu opens only after the posted request is handled.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&shown, &poll] {
                QWidget* menu = QApplication::activePopupWidget();
                if (menu == nullptr) {
                    return;
                }
                // Stopped first, so the menu is read and closed once.
                poll.stop();
                for (const QAction* action : menu->actions()) {
                    shown << action->text();
                }
                QTest::keyClick(menu, Qt::Key_Escape);
            });
            poll.start(10);
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(!shown.isEmpty());
            // The quote menu is only on 按钮1; the edit box shows its own menu instead.
            QCOMPARE(shown.contains(QStringLiteral("生成客户报价单…\tCtrl+P")),
                     focused == widget("按钮1"));
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            QVERIFY(toolkit_->window()->isVisible());
        }
    }

    // While the profile is empty, the first sheet asks about it; 去填写 (Enter) opens its form,
    // whose terms are boxes of several lines: Enter starts a line, Ctrl+Enter is OK. The lines
    // come back from the user's settings as typed.
    void the_first_sheet_asks_about_the_empty_profile_and_the_terms_take_lines() {
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QString question;
        int multi_line_boxes = 0;
        int box_height = 0;
        // Three dialogs open one after another: the question, the profile form, then the buyer's
        // form. Each queued call is set up just before the key that opens the next dialog, so it
        // runs inside that dialog's loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            question = box->text();
            QTimer::singleShot(0, [&] {
                auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(form != nullptr);
                QCOMPARE(form->windowTitle(), QStringLiteral("报价单设置"));
                const QList<QPlainTextEdit*> terms = form->findChildren<QPlainTextEdit*>();
                multi_line_boxes = static_cast<int>(terms.size());
                QVERIFY(terms.size() == 5);
                box_height = terms[1]->height();
                commit_text(form->findChildren<QLineEdit*>()[0], QStringLiteral("星辉光电"));
                terms[1]->setFocus();  // 付款方式
                commit_text(terms[1], QStringLiteral("预付30%"));
                // In a multi-line box Return starts a new line instead of accepting.
                QTest::keyClick(terms[1], Qt::Key_Return);
                commit_text(terms[1], QStringLiteral("余款发货前付清"));
                QTimer::singleShot(0, [] {  // the buyer's form: Escape
                    QWidget* buyer = QApplication::activeModalWidget();
                    QVERIFY(buyer != nullptr);
                    QTest::keyClick(buyer, Qt::Key_Escape);
                });
                // Ctrl+Return is OK. Saving the profile then goes on to the buyer's form, which
                // the queued call above closes with Escape.
                QTest::keyClick(terms[1], Qt::Key_Return, Qt::ControlModifier);
            });
            // Return presses the default, 去填写, which opens the profile form.
            QTest::keyClick(box, Qt::Key_Return);  // the default: 去填写
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(question.contains(QStringLiteral("是否先填写报价单设置")), qPrintable(question));
        QCOMPARE(multi_line_boxes, 5);
        // The box is at least four lines tall in the application's font.
        QVERIFY2(box_height >= 4 * QFontMetrics(QApplication::font()).lineSpacing(),
                 qPrintable(QString::number(box_height)));
        QCOMPARE(store_->read("profile/company").value_or(""), std::string("星辉光电"));
        // The two lines come back joined by "\n", exactly as typed.
        QCOMPARE(store_->read("profile/payment").value_or(""),
                 std::string("预付30%\n余款发货前付清"));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // OK on faulty entries lists every problem in red above the buttons and keeps the form open
    // with what was typed, the focus on the first field named; each label is shown whole.
    void a_refused_form_lists_every_problem_and_stays_open() {
        QStringList shown;
        // indexOf gives -1 when the focus is not on one of the line edits.
        qsizetype focused = -1;  // which field has the form's focus
        bool open_after_ok = false;
        bool labels_whole = true;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(form != nullptr);
            const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
            QCOMPARE(fields.size(), 65);
            // Field 4 is 税率(%). "十三" is not a number, so it is one of the problems.
            fields[4]->setText(QStringLiteral("十三"));
            named_box(form, "明细1名称")->clear();
            named_box(form, "明细1单价")->setText(QStringLiteral("800"));
            // Return is OK. The form refuses it and must stay open.
            QTest::keyClick(named_box(form, "明细1单价"), Qt::Key_Return);
            open_after_ok = form->isVisible();
            for (const QLabel* label : form->findChildren<QLabel*>()) {
                if (label->isVisible()) {
                    shown << label->text();
                    // A label is whole when its width is at least its size hint.
                    labels_whole &= label->width() >= label->sizeHint().width();
                }
            }
            focused = fields.indexOf(form->focusWidget());
            QVERIFY(form->grab().save(QStringLiteral(PIXTALLO_FORM_SCREENSHOT)));
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(open_after_ok);
        // Both problems are in one label, one per line, in the order of the fields.
        QVERIFY(shown.contains(QStringLiteral(
            "税率“十三”不是 0 到 100 之间的数字（最多四位小数），如 13 或 1.5。\n"
            "明细1名称为空：请填写名称，或清空这一行。")));
        // The grid's headings and the numbers of its first and last lines must show.
        for (const char* heading : {"名称", "规格", "数量", "单位", "单价", "1", "12"}) {
            QVERIFY2(shown.contains(QString::fromUtf8(heading)), heading);
        }
        QVERIFY(labels_whole);
        // The focus goes to field 4, 税率(%), the first field the problems name.
        QCOMPARE(focused, 4);  // 税率(%)
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // Ctrl+P asks for the buyer first: Chinese typed into the form reaches the sheet and its name.
    void ctrl_p_writes_a_sheet_and_hands_its_path_to_the_opener() {
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QFile::remove(stub("xdg-open.log"));
        QStringList labels;
        QTimer::singleShot(0, [&labels] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(form != nullptr);
            QCOMPARE(form->windowTitle(), QStringLiteral("报价单：客户与附加项目"));
            const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
            QCOMPARE(fields.size(), 65);
            for (const QLabel* label : form->findChildren<QLabel*>()) {
                labels << label->text();
            }
            // As an input method commits text: a whole string at once.
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("甲公司"));
            QApplication::sendEvent(fields[0], &commit);
            QTest::keyClicks(fields[4], QStringLiteral("13"));
            // Return in the tax box accepts the form and writes the sheet.
            QTest::keyClick(fields[4], Qt::Key_Return);  // Enter accepts
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(labels.contains(QStringLiteral("税率(%)")), qPrintable(labels.join(u'|')));
        QTRY_VERIFY(!read_file(stub("xdg-open.log")).isEmpty());
        const QString opened = read_file(stub("xdg-open.log")).trimmed();
        // The sheet is written in the documents folder of the temporary home; its name starts with
        // "报价单-" and ends with the customer's name.
        QVERIFY2(opened.startsWith(home_.filePath(QStringLiteral("Documents/Pixtallo/报价单-"))),
                 qPrintable(opened));
        QVERIFY2(opened.endsWith(QStringLiteral("-甲公司.html")), qPrintable(opened));
        const QString sheet = read_file(opened);
        QVERIFY(sheet.contains(QStringLiteral(">甲公司<")));
        // 31449.60 x 1.13 = 35538.048, up at the fen.
        QVERIFY(sheet.contains(QStringLiteral("叁万伍仟伍佰叁拾捌元零伍分")));
        // The total is shown with a thousands separator and two decimals.
        QVERIFY(sheet.contains(QStringLiteral("31,449.60")));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // The ticker's ticks come from the event loop with the time since its start, and it can be
    // stopped from its own tick; the wait cursor is the application's while busy.
    void the_ticker_ticks_and_the_wait_cursor_covers_the_application() {
        std::vector<std::chrono::milliseconds> ticks;
        // A 10 ms ticker that stops itself from inside its third tick.
        services_->start_ticker(10, [&](std::chrono::milliseconds since_start) {
            ticks.push_back(since_start);
            if (ticks.size() == 3) {
                services_->stop_ticker();
            }
        });
        QTRY_COMPARE(ticks.size(), std::size_t{3});
        // A further 50 ms brings no tick, so the stop held.
        QTest::qWait(50);
        QCOMPARE(ticks.size(), std::size_t{3});
        // The time since the start grows from tick to tick.
        QVERIFY(ticks[0] < ticks[2]);
        services_->set_busy_cursor(true);
        // Set twice, yet a single false below removes the override, so busy is pushed only once.
        services_->set_busy_cursor(true);  // once on the stack
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        services_->set_busy_cursor(false);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Ctrl+Shift+P asks for the buyer, then the window waits on the browser with the wait
    // cursor; the message says where the PDF is, and the log's row names it.
    void ctrl_shift_p_saves_a_pdf_while_the_window_waits() {
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        browsers_.looks_until_exit = 3;
        QString told;
        // Polls every 20 ms and answers whatever modal is up: the form gets Return in its first
        // box, and a message box is accepted after its text is kept.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&told] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told = box->text();
                box->accept();
            } else if (auto* form = qobject_cast<QDialog*>(modal)) {
                QTest::keyClick(form->findChildren<QLineEdit*>().front(), Qt::Key_Return);
            }
        });
        user.start(20);
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // keyClick has returned while the PDF is still being made, so the wait cursor is still
        // set.
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTRY_VERIFY(!told.isEmpty());
        const QString folder = home_.filePath(QStringLiteral("Documents/Pixtallo/"));
        QVERIFY2(told.startsWith("报价单PDF已保存在 " + folder + "报价单-"), qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral(".pdf。")), qPrintable(told));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The file name: the text after the folder, with the final "。" removed.
        const QString pdf = told.mid(told.indexOf(folder) + folder.size()).chopped(1);
        // The log's last row ends with that file name, an empty field and a CRLF.
        QVERIFY2(read_file(folder + QStringLiteral("报价记录.csv")).endsWith("," + pdf + ",\r\n"),
                 qPrintable(pdf));
    }

    // Ctrl+Enter in an edit box adds the screen quoted to the quote being built, and says so in
    // an information box, which Enter closes.
    void ctrl_enter_adds_the_screen_to_the_quote_being_built() {
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QString told;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&told, &icon] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            told = box->text();
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Ctrl+Return in the width box adds the screen.
        QTest::keyClick(edit(engine::Field::Width), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY2(told.startsWith(QStringLiteral("已加入报价单：主屏（P10 4090边框")), qPrintable(told));
        QCOMPARE(icon, QMessageBox::Information);
        // The width box is left as it was: Ctrl+Return neither adds nor changes text in it.
        QCOMPARE(edit(engine::Field::Width)->text(), QStringLiteral("5.2"));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // A doubtful field stops the hand-over with a question: 返回修改 (Enter and Escape) copies
    // nothing and puts the focus on the field, 仍然生成 copies the quote as read.
    void a_misread_field_is_asked_about_before_the_quote_leaves() {
        type_worked_example();
        QLineEdit* card = edit(engine::Field::Card);
        // "1,500" cannot be read plainly as a number, so handing over the quote stops at a
        // question.
        card->setText(QStringLiteral("1,500"));
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        // A known clipboard text shows whether anything was copied.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Escape and Return both answer 返回修改.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            QString question;
            QTimer::singleShot(0, [&question, key] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                question = box->text();
                QTest::keyClick(box, key);
            });
            QTest::keyClick(widget("按钮1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(question.contains(QStringLiteral("控制卡 '1,500' 读作 1")), qPrintable(question));
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
            // The focus moves to the card box in the window even when the window is not active.
            QCOMPARE(toolkit_->window()->focusWidget(), card);  // the window's focus, active or not
        }
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            for (QAbstractButton* button : box->buttons()) {
                // 仍然生成 copies the quote as read.
                if (button->text() == QStringLiteral("仍然生成")) {
                    button->click();
                }
            }
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("叁万壹仟肆佰肆拾玖元陆角整")));
        // Restores the card box's text, since later slots share the window.
        card->setText(QStringLiteral("1500"));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // The item lines are a grid of boxes named by their cells: typing goes into a cell, Tab goes
    // along the row and on to the next, Enter accepts, and the lines reach the sheet. The form
    // fits a 1024 x 768 screen.
    void the_item_lines_are_filled_like_a_spreadsheet() {
        // With a company in the profile, the first sheet asks no question first.
        const settings::Setting letterhead{"profile/company", "星辉光电"};  // no question first
        QVERIFY(store_->save(std::span(&letterhead, 1)));
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QFile::remove(stub("xdg-open.log"));
        const QStringList lines[] = {
            {"接收卡", "A8s", "26", "张", "85"},
            {"视频处理器", "VX600 4K", "1", "台", "12500"},
            {"屏体钢结构", "镀锌方管 40×40", "11.232", "平方米", "120.5"}};
        QStringList visited;  // the cells' names in the order Tab reached them
        QStringList missing;  // cells with no box of their name
        QSize size;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(form != nullptr);
            // All twelve lines are cleared, so only the three typed here reach the sheet. A cell
            // whose box is missing is collected instead.
            for (int line = 1; line <= 12; ++line) {
                for (const char* column : {"名称", "规格", "数量", "单位", "单价"}) {
                    const std::string name = "明细" + std::to_string(line) + column;
                    if (QLineEdit* box = named_box(form, name)) {
                        box->clear();
                    } else {
                        missing << from_utf8(name);
                    }
                }
            }
            if (!missing.isEmpty()) {
                // Rejecting ends the form, so the failure is reported below instead of the run
                // hanging.
                form->reject();  // fail below, not hang here
                return;
            }
            named_box(form, "税率(%)")->setText(QStringLiteral("13"));
            named_box(form, "明细1名称")->setFocus();
            for (const QStringList& line : lines) {
                // Each cell is committed, then Tab moves on. After 15 cells the focus is on 明细4名称.
                for (const QString& text : line) {
                    visited << form->focusWidget()->accessibleName();
                    commit_text(form->focusWidget(), text);
                    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
                }
            }
            visited << form->focusWidget()->accessibleName();
            size = form->frameGeometry().size();
            QVERIFY(form->grab().save(QStringLiteral(PIXTALLO_LINES_SCREENSHOT)));
            QTest::keyClick(form->focusWidget(), Qt::Key_Return);  // Enter accepts
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        QCOMPARE(visited.mid(0, 7),
                 (QStringList{"明细1名称", "明细1规格", "明细1数量", "明细1单位", "明细1单价",
                              "明细2名称", "明细2规格"}));
        QCOMPARE(visited.back(), QStringLiteral("明细4名称"));
        // The form, frame included, fits a 1024 x 768 screen.
        QVERIFY2(size.width() <= 1024 && size.height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QTRY_VERIFY(!read_file(stub("xdg-open.log")).isEmpty());
        const QString sheet = read_file(read_file(stub("xdg-open.log")).trimmed());
        // The line amounts are 26 × 85 = 2,210.00, 1 × 12500 = 12,500.00 and 11.232 × 120.5 =
        // 1,353.456, shown as 1,353.46.
        for (const char* shown : {"接收卡", "镀锌方管 40×40", "2,210.00", "12,500.00", "1,353.46"}) {
            QVERIFY2(sheet.contains(QString::fromUtf8(shown)), shown);
        }
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // Escape on the form writes nothing.
    void escape_on_the_form_writes_no_sheet() {
        QFile::remove(stub("xdg-open.log"));
        QTimer::singleShot(0, [] {
            QWidget* form = QApplication::activeModalWidget();
            QVERIFY(form != nullptr);
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier);
        // Gives a late open time to reach the log before it is checked.
        QTest::qWait(50);
        QVERIFY(read_file(stub("xdg-open.log")).isEmpty());
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // The sheet Ctrl+P made has its row in the quote log; 报价记录 (Ctrl+H) shows it, the search
    // box finds it by its customer as an input method types it, and Enter opens its file.
    void the_history_finds_the_sheets_row_and_enter_opens_it() {
        const QString log = home_.filePath(QStringLiteral("Documents/Pixtallo/报价记录.csv"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString rows = QString::fromUtf8(file.readAll());
        // The row the earlier Ctrl+P slot added for 甲公司, with its model and size.
        QVERIFY2(rows.contains(QStringLiteral(",报价单,甲公司,,,,P10 4090边框,5.2,2.1,")),
                 qPrintable(rows));
        QFile::remove(stub("xdg-open.log"));
        QString title;
        int all = 0;
        int found = 0;
        int none = 0;
        QString customer;
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(list != nullptr);
            title = list->windowTitle();
            auto* table = list->findChild<QTreeWidget*>();
            // The search box holds the list's focus when it opens.
            auto* search = qobject_cast<QLineEdit*>(list->focusWidget());
            QVERIFY(table != nullptr && search != nullptr);
            all = table->topLevelItemCount();
            commit_text(search, QStringLiteral("没有这个客户"));
            none = table->topLevelItemCount();
            // Cleared first, so the next commit searches for "甲公司" alone.
            search->clear();
            commit_text(search, QStringLiteral("甲公司"));
            found = table->topLevelItemCount();
            // Column 3 is the customer.
            customer = found > 0 ? table->topLevelItem(0)->text(3) : QString();
            // Return presses the default, 打开, which hands the sheet to the opener.
            QTest::keyClick(search, Qt::Key_Return);  // 打开, the default
            QTest::keyClick(list, Qt::Key_Escape);
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("报价记录"));
        QVERIFY(all >= 1);
        QCOMPARE(none, 0);
        QVERIFY(found >= 1);
        QCOMPARE(customer, QStringLiteral("甲公司"));
        QTRY_VERIFY(read_file(stub("xdg-open.log")).contains(QStringLiteral("甲公司.html")));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    // 打开报价单… (Ctrl+O) is Qt's own file chooser: a kept sheet copied into a folder with a
    // Chinese name comes back into the window, and 客户 then offers the log's customers.
    void ctrl_o_reopens_a_sheet_from_a_chinese_folder() {
        const QString folder = home_.filePath(QStringLiteral("Documents/Pixtallo"));
        // The sheets an earlier Ctrl+P slot wrote for 甲公司.
        const QStringList sheets = QDir(folder).entryList({QStringLiteral("报价单-*甲公司.html")});
        QVERIFY(!sheets.isEmpty());
        QVERIFY(QDir(folder).mkpath(QStringLiteral("客户资料")));
        const QString copy = folder + QStringLiteral("/客户资料/旧报价.html");
        QVERIFY(QFile::copy(folder + u'/' + sheets.front(), copy));
        // The width is changed first, so reloading the sheet visibly brings back 5.2.
        edit(engine::Field::Width)->setText(QStringLiteral("9"));
        QString message;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(chooser != nullptr);
            chooser->setDirectory(folder + QStringLiteral("/客户资料"));
            chooser->selectFile(copy);
            // Queued before the chooser is accepted, so it runs in the loop of the message box
            // that the load shows.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                message = box->text();
                box->accept();
            });
            static_cast<QDialog*>(chooser)->accept();
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(message.startsWith(QStringLiteral("已载入报价单 ")), qPrintable(message));
        QCOMPARE(edit(engine::Field::Width)->text(), QStringLiteral("5.2"));

        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(form != nullptr);
            // The editable combo is 客户; its first offer is the log's customer.
            for (QComboBox* box : form->findChildren<QComboBox*>()) {
                if (box->isEditable()) {
                    for (int i = 0; i < box->count(); ++i) {
                        offered << box->itemText(i);
                    }
                }
            }
            form->reject();
        });
        QTest::keyClick(widget("按钮1"), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(offered.value(0), QStringLiteral("甲公司"));
        toolkit_->window()->activateWindow();
        QTRY_VERIFY(toolkit_->window()->isActiveWindow());
    }

    void settings_keep_chinese_texts_in_the_users_config() {
        // Full-width digits and Chinese must read back unchanged.
        const std::vector<settings::Setting> card = {{"prices/card", "１５００元"}};
        QVERIFY(store_->save(card));
        QCOMPARE(store_->read("prices/card").value_or(""), std::string("１５００元"));
        QVERIFY(QFile::exists(home_.filePath(QStringLiteral(".config/Pixtallo/pixtallo.ini"))));
        // A setting with no value removes the key, so reading it gives nothing.
        const std::vector<settings::Setting> forgotten = {{"prices/card", std::nullopt}};
        QVERIFY(store_->save(forgotten));
        QVERIFY(!store_->read("prices/card").has_value());
    }

    // The command line reads the profile from the file the window keeps: each text the window
    // saves comes back exactly.
    void profile_texts_read_back_without_qt() {
        // Each text holds characters an ini file may quote or escape; `setting_in_file` must
        // return each one unchanged.
        const std::string texts[] = {
            "<b>甲&乙\"</b>",
            "甲, 乙",
            "a;b",
            "x=y",
            " 前后空格 ",
            "@at",
            "@@two",
            "行一\n行二",
            "back\\slash",
            "[profile]",
            "tab\there",
            "\x01"
            "ctl",
            "",
            "#hash ;semi",
            "%41%U4E2D",
            "\\n literal",
            "ends\\",
            "\"quoted\"",
            std::string(10000, 'w'),
            "\x7f\x1f"
            "0",
        };
        const auto fields = engine::quote::profile_fields();
        // Cycles through the profile fields with i % size, as there are more texts than fields.
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            const std::vector<settings::Setting> text = {
                {std::string(engine::quote::profile_setting_key(fields[i % fields.size()])),
                 texts[i]}};
            QVERIFY(store_->save(text));
            const QString path = home_.filePath(QStringLiteral(".config/Pixtallo/pixtallo.ini"));
            const QByteArray file = read_file(path).toUtf8();
            // Reads the file's raw bytes with the program's own parser, not with Qt.
            const auto read = settings::setting_in_file(
                {file.constData(), static_cast<std::size_t>(file.size())},
                engine::quote::profile_setting_key(fields[i % fields.size()]));
            QVERIFY2(read == texts[i], texts[i].c_str());
        }
        // Every profile setting is removed afterwards, leaving the profile empty again.
        std::vector<settings::Setting> removed;
        for (const engine::quote::ProfileField& field : fields) {
            removed.push_back(
                {std::string(engine::quote::profile_setting_key(field)), std::nullopt});
        }
        QVERIFY(store_->save(removed));
    }

    void screenshot_for_a_person_to_look_at() {
        QVERIFY(toolkit_->window()->grab().save(QStringLiteral(PIXTALLO_SCREENSHOT)));
    }

    // Not a check: scripts/make-screenshot.sh runs this function alone, with
    // PIXTALLO_WINDOW_PICTURE naming the picture to write. The worked example is typed into its
    // fields by name and quoted with 按钮1, then the picture is taken once the strip's first link
    // has scrolled into view.
    void picture_of_the_worked_example() {
        // Skipped when the variable names no picture.
        const QString path = qEnvironmentVariable("PIXTALLO_WINDOW_PICTURE");
        if (path.isEmpty()) {
            QSKIP("PIXTALLO_WINDOW_PICTURE names no picture to write");
        }
        type_worked_example();
        QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
        QWidget* window = toolkit_->window();
        auto* strip = dynamic_cast<HypertextView*>(widget("简单超文本框1"));
        QVERIFY(strip != nullptr);
        // Waits up to 10 s until the right edge of the strip's first link is inside the window.
        QTRY_VERIFY_WITH_TIMEOUT(strip->x() + strip->link_rect(0).right() < window->width(), 10000);
        QVERIFY(window->grab().save(path));
    }

    // Last: it closes the window.
    void escape_closes_the_window() {
        edit(engine::Field::Width)->setFocus();
        // Escape in an edit box closes the window.
        QTest::keyClick(edit(engine::Field::Width), Qt::Key_Escape);
        QVERIFY(!toolkit_->window()->isVisible());
    }
};

}  // namespace pixtallo::ui::qt

QTEST_MAIN(pixtallo::ui::qt::QtWindowTest)
#include "qt_window_test.moc"
