// The Qt adapter's keys, searched list, file chooser and suggestion fields, driven the way a user
// drives them, on a bare window with no product logic above it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

#include "tests/ui/qt/test_files.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/qt/qt_backend.hpp"
#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {
namespace {

// Keeps the keys the window's rules are asked about, and takes every one.
class KeyLog final : public EventSink {
  public:
    // Every key the sink is given, in the order it arrives. Modifier presses come before the
    // letter, so the key tests read back() and clear the log before each row.
    std::vector<KeyPress> keys;

    bool key_pressed(const KeyPress& key) override {
        keys.push_back(key);
        return true;
    }
    // The other callbacks are bare stubs, because only keys are watched here; a left press is
    // answered with Deliver every time.
    PressOutcome left_pressed(ControlId, Point, int) override { return PressOutcome::Deliver; }
    void clicked(ControlId) override {}
    void timer_ticked(ControlId) override {}
    void link_pressed(ControlId, std::string_view) override {}
    void text_edited(ControlId) override {}
    bool context_menu_requested(ControlId, std::optional<Point>) override { return false; }
};

// Runs `user` on the modal dialog once `open` has opened it; fails when none opened.
void as_user(const std::function<void(QWidget*)>& user, const std::function<void()>& open) {
    // Stays false if open() returns without running an event loop, because the zero-delay timer
    // below then has no chance to fire before the check at the end.
    bool seen = false;
    // A zero-delay single shot is queued now and runs only inside the event loop that open()
    // enters with its modal dialog, so the lambda sees the dialog already shown.
    QTimer::singleShot(0, [&] {
        // At that moment the active modal widget is the dialog that open() has just shown.
        QWidget* dialog = QApplication::activeModalWidget();
        seen = dialog != nullptr;
        if (seen) {
            // The user callback normally ends the dialog itself, with Enter, Escape or a button,
            // which lets open() return.
            user(dialog);
            // A check that failed left the dialog open: close it, so the test ends.
            if (auto* still_open = qobject_cast<QDialog*>(dialog); still_open->isVisible()) {
                // Rejecting ends the dialog's exec, so open() returns and the failure is reported
                // instead of the run waiting on a dialog nobody closes.
                still_open->reject();
            }
        }
    });
    // Blocks until the modal dialog is closed, so the checks that follow as_user see its final
    // state.
    open();
    // Fails the current test when no modal widget was active once the event loop turned.
    QVERIFY(seen);
}

// Text as an input method commits it, the way Chinese is typed: the whole string at once.
void commit_text(QWidget* box, const QString& text) {
    // A commit string with no preedit makes the box insert the whole text in one edit. The text
    // then changes once: committing "广州" gives one search for "广州", not one for "广" followed by
    // one for "广州".
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // sendEvent delivers synchronously, so the box's text and anything its change triggers are up
    // to date when this returns.
    QApplication::sendEvent(box, &commit);
}

// Matched on the accessible name the form gives each field. Returns nullptr when no combo matches,
// which callers check.
QComboBox* named_combo(QWidget* form, const QString& name) {
    for (QComboBox* box : form->findChildren<QComboBox*>()) {
        if (box->accessibleName() == name) {
            return box;
        }
    }
    return nullptr;
}

// The same search for line edits. At the end of the typed-only pick its result is compared with
// the focus widget, so a missing box fails that comparison.
QLineEdit* named_line(QWidget* form, const QString& name) {
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (box->accessibleName() == name) {
            return box;
        }
    }
    return nullptr;
}

// A record list: the whole list has a greyed row; "广州" finds two records with the second one
// selected and greyed; any other text finds nothing.
const std::string_view record_columns[] = {"日期", "编号", "客户", "项目",
                                           "型号", "面积", "总价", "文件"};

// Three records, no selected row (nullopt) and row 0 greyed. The searched-list test checks exactly
// these: no selected items at first, a foreground colour on row 0's 客户 column and no brush on row
// 1.
ListRows all_records() {
    return {{{"2026-05-01", "BJ-001", "深圳市甲公司", "门头屏", "P10", "10.92", "30576", "a.html"},
             {"2026-05-02", "BJ-002", "广州乙公司", "舞台屏", "P4", "6.00", "52000", "b.html"},
             {"2026-05-03", "BJ-003", "广州乙公司", "会议屏", "P2.5", "4.00", "88000", "c.html"}},
            std::nullopt,
            {0}};
}

// Only "广州" finds rows. Erasing the first record leaves BJ-002 and BJ-003, and `selected = 1` and
// `greyed = {1}` both name BJ-003, the second row of the result. So the selection and the greying
// are checked on the same row.
ListRows records_for(std::string_view text) {
    if (text == "广州") {
        ListRows found = all_records();
        found.rows.erase(found.rows.begin());
        found.selected = 1;
        found.greyed = {1};
        return found;
    }
    // No rows, no selection and nothing greyed. Any other text lands here, "广州x" included, so the
    // table shows zero rows and the open button has no row to act on.
    return {{}, std::nullopt, {}};
}

// Button 0, 打开, is the one Enter presses in the search-box rows, so presses_ records index 0 for
// it. 关闭 is index 1.
const ListButton record_buttons[] = {{"打开", true}, {"关闭", false}};

// The three ways the 客户 field gets its text in the suggestion test: picked from the combo's own
// drop-down, taken from the completer's popup after typing, or typed with no suggestion taken.
enum class Pick : std::uint8_t { DropDown, Completer, TypedOnly };

}  // namespace

// One backend and one bare window serve every slot. Each slot opens a modal dialog through
// backend_ and drives it with as_user.
class QtDialogsTest : public QObject {
    Q_OBJECT

  private:
    // Created in initTestCase and reset in cleanupTestCase, so the window and its controls exist
    // only while the slots run.
    std::unique_ptr<QtBackend> backend_;
    // Handed to set_event_sink. cleanupTestCase resets backend_ while keys_ still exists; as a
    // member declared later, keys_ would otherwise be destroyed before backend_.
    KeyLog keys_;
    // Each press of the searched list's buttons: the button and the row.
    std::vector<std::pair<std::size_t, std::optional<std::size_t>>> presses_;
    // Each text the search callback was given, in order, the empty one included. An empty search_
    // after opening therefore shows that opening the list ran no search.
    std::vector<std::string> searches_;

    // Clears both logs so each slot sees only its own presses and searches. The callbacks capture
    // locals by reference, which holds because the list is shown and closed before this function
    // returns.
    void show_records(const std::function<void(QWidget*)>& user, bool with_search = true) {
        presses_.clear();
        searches_.clear();
        // Records the button index and the row selected at the press (nullopt when there is none).
        // The empty result closes the list.
        const ListAction act = [&](std::size_t button, std::optional<std::size_t> row) {
            presses_.emplace_back(button, row);
            return std::optional<ListRows>();  // every button closes the list
        };
        // An empty text gives the whole list back, so clearing the box restores all three records.
        // Any other text goes to records_for.
        const ListSearch search = [&](std::string_view text) {
            searches_.emplace_back(text);
            return text.empty() ? all_records() : records_for(text);
        };
        as_user(user, [&] {
            // Without search, an empty ListSearch is passed; the slot on the list with no search
            // checks that no search box is built then.
            backend_->show_list("报价记录", record_columns, all_records(), record_buttons, 0, act,
                                with_search ? search : ListSearch{});
        });
    }

  private slots:
    // The look is applied before any widget exists. The sink is set before the window is made, so
    // the first keys reach it. 按钮1 is created and shown to give the key tests a focusable control,
    // and the exposure wait lets focus and key delivery work.
    void initTestCase() {
        apply_application_look();
        backend_ = std::make_unique<QtBackend>();
        backend_->set_event_sink(keys_);
        backend_->create_window(main_window_settings(), std::nullopt);
        // Only 按钮1 is built from the main window's layout. There is no MainWindow here, so the
        // backend is exercised on its own.
        backend_->create_control(*control_by_name("按钮1"));
        backend_->show_control(control_by_name("按钮1")->id);
        backend_->show_window();
        QVERIFY(QTest::qWaitForWindowExposed(backend_->window()));
    }

    void cleanupTestCase() { backend_.reset(); }

    // Each row gives the Qt key, whether Shift is held and the Key value expected. Ctrl+J has no
    // shortcut: it still arrives, as Key::Other with ctrl set.
    void ctrl_letters_reach_the_window_as_their_keys_data() {
        QTest::addColumn<int>("qt_key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << false << int(Key::H);
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << false << int(Key::O);
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << false << int(Key::K);
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << false << int(Key::P);
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << true << int(Key::C);
        QTest::newRow("Ctrl+J, no shortcut") << int(Qt::Key_J) << false << int(Key::Other);
    }
    void ctrl_letters_reach_the_window_as_their_keys() {
        QFETCH(int, qt_key);
        QFETCH(bool, shift);
        QFETCH(int, key);
        // The log is shared by every row, so it starts empty for this one.
        keys_.keys.clear();
        QWidget* button = backend_->widget(control_by_name("按钮1")->id);
        // Gives the button the focus, so the click travels the same key path a user's press would.
        button->setFocus();
        // Shift is added only in the Ctrl+Shift+C row. Every other row sends Ctrl alone.
        QTest::keyClick(button, static_cast<Qt::Key>(qt_key),
                        Qt::ControlModifier | (shift ? Qt::ShiftModifier : Qt::NoModifier));
        QVERIFY(!keys_.keys.empty());  // the modifiers' own presses come first
        // The last entry is the letter itself; only that one is compared.
        QCOMPARE(int(keys_.keys.back().key), key);
        QVERIFY(keys_.keys.back().ctrl);
        QCOMPARE(keys_.keys.back().shift, shift);
    }

    // The search box has the focus and the list is wide enough for its columns; each text shows
    // the rows found, with the selection and the greyed rows as found.
    void a_searched_list_shows_the_rows_each_text_finds() {
        // The dialog's widgets are gone once it closes, so everything the checks need is copied
        // into these locals while it is open and compared afterwards.
        int widest = 0;
        QStringList shown;
        bool greyed_row_selected = false;
        QColor normal;
        QColor greyed;
        QColor greyed_after_search;
        show_records([&](QWidget* list) {
            auto* box = list->findChild<QLineEdit*>();
            auto* table = list->findChild<QTreeWidget*>();
            QVERIFY(box != nullptr && table != nullptr);
            // The focus reaches the box only after the dialog is shown and its events are
            // processed, so the check retries instead of reading it once.
            QTRY_COMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->placeholderText(), QStringLiteral("搜索客户、项目、型号、编号或日期"));
            QVERIFY(table->selectedItems().isEmpty());
            // Taken before any search, while all three rows are shown; it must be at least 900 for
            // the columns to fit.
            widest = table->width();
            // Column 2 is 客户. Row 0 is greyed in all_records, so its foreground carries the grey.
            greyed = table->topLevelItem(0)->foreground(2).color();
            QVERIFY(table->topLevelItem(1)->foreground(2).style() == Qt::NoBrush);
            // Row 1 has no brush of its own, so it is drawn in the palette's text colour. Reading
            // that colour lets the grey be shown to differ from it.
            normal = table->palette().color(QPalette::Text);  // what a plain row is drawn in
            // One commit gives exactly one search for "广州", which leaves BJ-002 and BJ-003 in that
            // order.
            commit_text(box, QStringLiteral("广州"));
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                shown << table->topLevelItem(row)->text(1);
            }
            // Row 1 of the result is BJ-003, which the search marked as both selected and greyed.
            // A greyed row can therefore still be selected.
            greyed_row_selected = table->topLevelItem(1)->isSelected();
            // Column 7 (文件) of the greyed row must carry the same grey as column 2 did before the
            // search. The greying covers every column and survives a search.
            greyed_after_search = table->topLevelItem(1)->foreground(7).color();
            // Appends one character, so the next search is for "广州x", which finds nothing.
            QTest::keyClicks(box, QStringLiteral("x"));
            QCOMPARE(table->topLevelItemCount(), 0);
            QVERIFY(!list->findChild<QPushButton*>()->isEnabled());  // 打开 wants a row
            // Escape closes the list without pressing any button, so presses_ stays empty.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QVERIFY(widest >= 900);
        // Exactly two searches: none when the list opened, one for the commit and one for the
        // added character.
        QCOMPARE(searches_, (std::vector<std::string>{"广州", "广州x"}));
        QCOMPARE(shown, (QStringList{QStringLiteral("BJ-002"), QStringLiteral("BJ-003")}));
        QVERIFY(greyed_row_selected);
        QVERIFY(greyed != normal);
        QCOMPARE(greyed_after_search, greyed);
        QVERIFY(presses_.empty());  // Escape presses nothing
    }

    void keys_in_the_search_box_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("table_focused");
        QTest::addColumn<std::optional<std::size_t>>("row");
        // Enter presses 打开 with the row the search selected.
        QTest::newRow("Enter after a search")
            << QStringLiteral("广州") << QList<int>{Qt::Key_Return} << false
            << std::optional<std::size_t>(1);
        // Down lands on the first row when none is selected; Enter there presses 打开 too.
        QTest::newRow("Down then Enter") << QString() << QList<int>{Qt::Key_Down, Qt::Key_Return}
                                         << true << std::optional<std::size_t>(0);
        // Down moves the focus into the table but keeps the row the search selected, so Enter
        // presses 打开 with row 1, not row 0.
        QTest::newRow("Down keeps the row found")
            << QStringLiteral("广州") << QList<int>{Qt::Key_Down, Qt::Key_Return} << true
            << std::optional<std::size_t>(1);
        // With no row, 打开 is greyed: Enter does nothing and Escape closes the list.
        QTest::newRow("Enter with no row")
            << QString() << QList<int>{Qt::Key_Return, Qt::Key_Escape} << false
            << std::optional<std::size_t>();
    }
    void keys_in_the_search_box() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(bool, table_focused);
        QFETCH(std::optional<std::size_t>, row);
        // Set when Enter is about to be sent; it shows whether the earlier Down moved the focus
        // into the table.
        bool focus_in_table = false;
        show_records([&](QWidget* list) {
            auto* box = list->findChild<QLineEdit*>();
            auto* table = list->findChild<QTreeWidget*>();
            QTRY_COMPARE(QApplication::focusWidget(), box);
            // An empty string commits nothing, so the rows with no text keep the full list.
            commit_text(box, typed);
            for (const int key : keys) {
                if (key == Qt::Key_Return) {
                    focus_in_table = QApplication::focusWidget() == table;
                }
                // Each key goes to whatever holds the focus at that moment, as a user's keys
                // would.
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
            }
        });
        QCOMPARE(focus_in_table, table_focused);
        // With a row expected, 打开 (index 0) must have been pressed once, with that row. Otherwise
        // nothing may be pressed, because 打开 is greyed and Escape presses no button.
        if (row) {
            QCOMPARE(presses_.size(), std::size_t{1});
            QCOMPARE(presses_.front().first, std::size_t{0});
            QCOMPARE(presses_.front().second, row);
        } else {
            QVERIFY(presses_.empty());
        }
    }

    // The product list has no search: the table has the focus, as it always had.
    void a_list_without_search_has_no_box() {
        // Starts true, so the check fails if the dialog callback never ran.
        bool has_box = true;
        show_records(
            [&](QWidget* list) {
                has_box = list->findChild<QLineEdit*>() != nullptr;
                auto* table = list->findChild<QTreeWidget*>();
                // Without a search box the table itself gets the focus once the dialog is shown.
                QTRY_COMPARE(QApplication::focusWidget(), table);
                QTest::keyClick(table, Qt::Key_Escape);
            },
            false);
        QVERIFY(!has_box);
        // With no search callback given, no search was ever recorded.
        QVERIFY(searches_.empty());
    }

    void the_file_chooser_gives_the_file_chosen_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    // Qt's own chooser in a folder with a Chinese name, listing the kind and every file.
    void the_file_chooser_gives_the_file_chosen() {
        QFETCH(bool, accept);
        // The temporary folder and the stub in it are removed when `home` goes out of scope.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // A folder with a Chinese name checks that non-ASCII paths reach the chooser and come back
        // intact.
        const QString folder = home.filePath(QStringLiteral("客户资料"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("报价单-测试.html"));
        write_stub(file, "<html></html>");
        QString title;
        QStringList filters;
        QString shown_folder;
        // The widget-based chooser is required: the "fileNameEdit" box found below exists only in
        // Qt's own dialog.
        bool own_dialog = false;
        std::optional<std::string> chosen;
        as_user(
            [&](QWidget* modal) {
                auto* chooser = qobject_cast<QFileDialog*>(modal);
                QVERIFY(chooser != nullptr);
                title = chooser->windowTitle();
                filters = chooser->nameFilters();
                shown_folder = chooser->directory().absolutePath();
                own_dialog = chooser->testOption(QFileDialog::DontUseNativeDialog);
                // Qt's own QFileDialog names its file-name box "fileNameEdit". Typing there
                // selects the file as a user would.
                auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name != nullptr);
                commit_text(name, QStringLiteral("报价单-测试.html"));
                // Return accepts the typed name; Escape cancels and leaves `chosen` empty.
                QTest::keyClick(name, accept ? Qt::Key_Return : Qt::Key_Escape);
            },
            [&] {
                // Title, starting folder, name of the filter and its patterns. The filters checked
                // below show the patterns joined as "报价单 (*.html *.pdf)" with an all-files filter
                // after it.
                chosen = backend_->ask_open_file(
                    {"打开报价单", folder.toStdString(), "报价单", {"*.html", "*.pdf"}});
            });
        QCOMPARE(title, QStringLiteral("打开报价单"));
        QCOMPARE(filters, (QStringList{QStringLiteral("报价单 (*.html *.pdf)"),
                                       QStringLiteral("所有文件 (*)")}));
        QCOMPARE(shown_folder, folder);
        QVERIFY(own_dialog);
        if (accept) {
            QVERIFY(chosen.has_value());
            // The chosen path comes back with the platform's separators.
            QCOMPARE(QString::fromStdString(*chosen), QDir::toNativeSeparators(file));
        } else {
            QVERIFY(!chosen.has_value());
        }
    }

    // `fills` is how many times the fill callback must be called. `untouched` holds the starting
    // texts of the three fields, which stay as they were when the typed name is no suggestion.
    void a_picked_suggestion_fills_the_other_fields_data() {
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("fills");
        const QStringList untouched{QStringLiteral("东莞丙厂"), QStringLiteral("陈经理"),
                                    QStringLiteral("0769-1")};
        QTest::newRow("drop-down") << int(Pick::DropDown) << QString()
                                   << QStringList{QStringLiteral("广州乙公司"),
                                                  QStringLiteral("李四"), QStringLiteral("020-2")}
                                   << 1;
        QTest::newRow("completer") << int(Pick::Completer) << QStringLiteral("广")
                                   << QStringList{QStringLiteral("广州乙公司"),
                                                  QStringLiteral("李四"), QStringLiteral("020-2")}
                                   << 1;
        // Typing "abc" must complete to "ABC光电": the completer ignores case.
        QTest::newRow("completer, case ignored")
            << int(Pick::Completer) << QStringLiteral("abc")
            << QStringList{QStringLiteral("ABC光电"), QStringLiteral("王五"),
                           QStringLiteral("0755-3")}
            << 1;
        QTest::newRow("typed only")
            << int(Pick::TypedOnly) << QStringLiteral("东莞丙厂") << untouched << 0;
    }
    // 客户 suggests the customers met before; picking one writes its 联系人 and 电话. Enter in
    // the box, the completion taken, is OK.
    void a_picked_suggestion_fills_the_other_fields() {
        QFETCH(int, pick);
        QFETCH(QString, typed);
        QFETCH(QStringList, texts);
        QFETCH(int, fills);
        int asked = 0;
        // Counts each call, so the test can tell a pick that filled the other fields from typing
        // that did not. The returned fills name fields by their position in `fields`: 1 is 联系人 and
        // 2 is 电话.
        const SuggestionFills fill = [&asked](std::string_view chosen) {
            ++asked;
            const std::map<std::string_view, std::pair<std::string, std::string>> known = {
                {"深圳市甲公司", {"张三", "0755-1"}},
                {"广州乙公司", {"李四", "020-2"}},
                {"ABC光电", {"王五", "0755-3"}}};
            const auto& [person, phone] = known.at(chosen);
            return std::vector<FieldFill>{{1, person}, {2, phone}};
        };
        // Only 客户 carries suggestions and the fill callback. 联系人 and 电话 have just a label and a
        // starting text.
        const FormField fields[] = {
            {"客户",
             "",
             FieldLines::Single,
             {},
             {},
             {"深圳市甲公司", "广州乙公司", "ABC光电"},
             fill},
            {"联系人", "陈经理"},
            {"电话", "0769-1"},
        };
        // Finds no problem in any entry, so OK always closes the form and returns the texts.
        const FormCheck no_problems = [](const std::vector<std::string>&) {
            return std::vector<FormProblem>{};
        };
        std::optional<std::vector<std::string>> result;
        as_user(
            [&](QWidget* form) {
                QComboBox* customer = named_combo(form, QStringLiteral("客户"));
                QVERIFY(customer != nullptr);
                QVERIFY(customer->isEditable());
                // The first field takes the focus once the form is shown; the check retries until
                // it has.
                QTRY_VERIFY(customer->hasFocus());  // the first field
                // All three suggestions are offered, and the field starts empty instead of showing
                // the first one.
                QCOMPARE(customer->count(), 3);
                QCOMPARE(customer->currentText(), QString());
                switch (static_cast<Pick>(pick)) {
                    case Pick::DropDown: {
                        customer->showPopup();
                        QAbstractItemView* view = customer->view();
                        QTRY_VERIFY(view->isVisible());
                        // Model row 1 is 广州乙公司. Return in the popup picks it and closes the popup.
                        view->setCurrentIndex(customer->model()->index(1, 0));
                        QTest::keyClick(view, Qt::Key_Return);
                        QTRY_VERIFY(!view->isVisible());
                        // A second Return, now in the field, is the form's OK.
                        QTest::keyClick(customer->lineEdit(), Qt::Key_Return);  // OK
                        break;
                    }
                    case Pick::Completer: {
                        // Committing "广" or "abc" opens the completer's popup with the matching
                        // suggestion.
                        commit_text(customer->lineEdit(), typed);
                        QAbstractItemView* popup = customer->completer()->popup();
                        QTRY_VERIFY(popup->isVisible());
                        // Down highlights the first completion and Return takes it, which closes
                        // the popup at once.
                        QTest::keyClick(popup, Qt::Key_Down);
                        QTest::keyClick(popup, Qt::Key_Return);  // takes the completion
                        QVERIFY(!popup->isVisible());
                        QTest::keyClick(customer->lineEdit(), Qt::Key_Return);  // OK
                        break;
                    }
                    case Pick::TypedOnly:
                        commit_text(customer->lineEdit(), typed);
                        // Tab leaves the field with no pick made; the focus moves to 联系人, and
                        // Return there is OK.
                        QTest::keyClick(customer->lineEdit(), Qt::Key_Tab);
                        QCOMPARE(QApplication::focusWidget(),
                                 named_line(form, QStringLiteral("联系人")));
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                        break;
                }
            },
            [&] { result = backend_->ask_form("客户资料", fields, no_problems); });
        // The form returns one text per field, in field order. These are compared with the row's
        // `texts`.
        QVERIFY(result.has_value());
        QStringList returned;
        for (const std::string& text : *result) {
            returned << QString::fromStdString(text);
        }
        QCOMPARE(returned, texts);
        // One call for each pick, and none when the name was only typed.
        QCOMPARE(asked, fills);
    }
};

}  // namespace pixtallo::ui::qt

QTEST_MAIN(pixtallo::ui::qt::QtDialogsTest)
#include "qt_dialogs_test.moc"
