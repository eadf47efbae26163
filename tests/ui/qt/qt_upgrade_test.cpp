// A Linux user of an older version starts this one: the settings its window kept through
// QSettings are found, and from then on everything is kept in pixtallo.ini, the last buyer too.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "engine/fields.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "launch/xdg/xdg_process_services.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/store.hpp"
#include "tests/ui/qt/test_files.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/qt/qt_backend.hpp"

namespace pixtallo::ui::qt {

// One start of the program: its own window over the user's settings file.
struct Start {
    // The members are built in declaration order, so `browsers` exists before `history` takes it.
    // open() runs in the body, after the window and everything it uses are built.
    explicit Start(launch::xdg::XdgProcessServices& processes)
        : launchers(processes), history(processes, browsers) {
        window.open();
    }
    QtBackend backend;
    Toolkit toolkit{backend};
    app::window::DesktopLaunchers launchers;
    launch::fake::FakeBrowserServices browsers;
    app::window::DesktopQuoteHistory history;
    // Found through HOME and XDG_CONFIG_HOME as the test sets them, so every Start reads and
    // writes the same file in the temporary home.
    std::unique_ptr<settings::SettingsFile> file = settings::user_settings_file();
    settings::Store store{*file};
    MainWindow window{toolkit, store, launchers, history, browsers};

    // Looks up the field's box by the control name of the field.
    QLineEdit* edit(engine::Field field) {
        return qobject_cast<QLineEdit*>(backend.widget(control_id(engine::field_name(field))));
    }
    // The first preset over the inputs the settings do not keep, then Ctrl+P with `answer` on
    // the buyer's form. Gives the form's first entry as offered.
    QString sheet(const std::function<void(QDialog&, const QList<QLineEdit*>&)>& answer) {
        // Card and ModulePrice are left out on purpose: their values must come from the older
        // version's settings.
        const std::pair<engine::Field, const char*> typed[] = {
            {engine::Field::Width, "5.2"},   {engine::Field::Height, "2.1"},
            {engine::Field::PsuPrice, "75"}, {engine::Field::FramePrice, "30"},
            {engine::Field::Other, "500"},   {engine::Field::Price, "2800"}};
        for (const auto& [field, text] : typed) {
            edit(field)->setText(QString::fromUtf8(text));
        }
        QWidget* preset = backend.widget(control_id("按钮1"));
        // Clicking 按钮1 quotes with the first preset, so the sheet has results to show.
        QTest::mouseClick(preset, Qt::LeftButton);
        QString offered;
        // Queued now and run inside the event loop of the modal dialog that Ctrl+P opens.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (form == nullptr) {  // a question instead: fail, not hang
                // Closing the unexpected dialog lets the keyClick below return, so the failure is
                // reported instead of the run hanging.
                QApplication::activeModalWidget()->close();
                QFAIL("no buyer's form");
            }
            const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
            if (fields.size() != 65) {  // the buyer's five, then 12 lines of five cells
                form->close();
                QFAIL("not the buyer's form of 65 fields");
            }
            // Read before `answer` changes anything: this is the buyer the form offers on opening.
            offered = fields[0]->text();
            answer(*form, fields);
        });
        // Blocks until the form is closed, so `offered` has been filled when this returns.
        QTest::keyClick(preset, Qt::Key_P, Qt::ControlModifier);
        return offered;
    }
};

class QtUpgradeTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    // Holds the stub xdg-open. Its log gives the path of each sheet the program hands over.
    QTemporaryDir stubs_;
    // Receives any error the process services report.
    std::ostringstream errors_;
    // The folder QSettings uses under XDG_CONFIG_HOME, which is set inside the temporary home.
    QString config(const char* name) const {
        return home_.filePath(QStringLiteral(".config/Pixtallo/") + QString::fromUtf8(name));
    }

  private slots:
    void an_old_users_settings_come_along_and_the_last_buyer_is_kept() {
        QVERIFY(home_.isValid() && stubs_.isValid());
        // Set before any QSettings or settings file is created, so the old settings and the new
        // ones both land in the temporary home.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        {  // as the older version's window kept them
            // The native format writes Pixtallo.conf under the config folder. The scope ends so
            // the QSettings object is destroyed, which writes the file before it is read below.
            QSettings old(QSettings::NativeFormat, QSettings::UserScope, "Pixtallo", "Pixtallo");
            old.setValue("prices/card", QStringLiteral("1500"));
            old.setValue("prices/module", QStringLiteral("95"));
            old.setValue("profile/company", QStringLiteral("星辉光电"));
            old.setValue("profile/payment", QStringLiteral("预付30%\n余款发货前付清"));
        }
        // Its contents are kept so the end of the test can show that the upgrade left the old file
        // untouched.
        const QString old_file = read_file(config("Pixtallo.conf"));
        QVERIFY(!old_file.isEmpty());
        const QString opener = stubs_.filePath(QStringLiteral("xdg-open"));
        // The stub appends each argument on its own line to xdg-open.log next to itself, so the
        // log holds the path of the sheet opened.
        write_stub(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
        launch::xdg::XdgProcessServices processes(stubs_.path().toStdString(), errors_);

        // Held by a unique_ptr so it can be destroyed, as a program that exits is, before the next
        // start.
        auto first = std::make_unique<Start>(processes);
        QCOMPARE(first->edit(engine::Field::Card)->text(), QStringLiteral("1500"));
        QCOMPARE(first->edit(engine::Field::ModulePrice)->text(), QStringLiteral("95"));
        // Fields 0 and 2 are the buyer's name and contact. Return in the first field accepts the
        // form, which writes the sheet.
        const QString offered = first->sheet([](QDialog&, const QList<QLineEdit*>& fields) {
            fields[0]->setText(QStringLiteral("甲公司"));
            fields[2]->setText(QStringLiteral("李经理"));
            QTest::keyClick(fields[0], Qt::Key_Return);
        });
        // No buyer had been kept yet, so the first start offers an empty name.
        QCOMPARE(offered, QString());
        QTRY_VERIFY(!read_file(opener + ".log").isEmpty());
        // The log's only line is the sheet's path; trimmed() drops the newline.
        const QString sheet = read_file(read_file(opener + ".log").trimmed());
        QVERIFY(sheet.contains(QStringLiteral("星辉光电")));  // the old profile's seller
        QVERIFY(sheet.contains(QStringLiteral("余款发货前付清")));
        first.reset();

        Start next(processes);
        QCOMPARE(next.edit(engine::Field::Card)->text(), QStringLiteral("1500"));
        QString contact;
        const QString offered_next =
            next.sheet([&](QDialog& form, const QList<QLineEdit*>& fields) {
                contact = fields[2]->text();
                QTest::keyClick(&form, Qt::Key_Escape);
            });
        // The second start offers the buyer and contact typed in the first, so both were saved and
        // read back.
        QCOMPARE(offered_next, QStringLiteral("甲公司"));
        QCOMPARE(contact, QStringLiteral("李经理"));
        // The old file is read but never written; the new settings, the buyer among them, go to
        // pixtallo.ini.
        QCOMPARE(read_file(config("Pixtallo.conf")), old_file);  // left as it was
        QVERIFY(
            read_file(config("pixtallo.ini")).contains(QStringLiteral("buyer/customer=甲公司")));
    }
};

}  // namespace pixtallo::ui::qt

QTEST_MAIN(pixtallo::ui::qt::QtUpgradeTest)
#include "qt_upgrade_test.moc"
