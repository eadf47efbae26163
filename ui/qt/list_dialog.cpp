#include "ui/qt/list_dialog.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {
namespace {

constexpr int list_min_width = 560;
constexpr int list_min_height = 300;

void fill(QTreeWidget* table, const ListRows& rows) {
    table->clear();
    for (const std::vector<std::string>& row : rows.rows) {
        auto* item = new QTreeWidgetItem(table);
        for (std::size_t column = 0; column < row.size(); ++column) {
            item->setText(static_cast<int>(column), from_utf8(row[column]));
        }
    }
    if (rows.selected && *rows.selected < rows.rows.size()) {
        QTreeWidgetItem* chosen = table->topLevelItem(static_cast<int>(*rows.selected));
        table->setCurrentItem(chosen);
        table->scrollToItem(chosen);
    }
    for (int column = 0; column < table->columnCount(); ++column) {
        table->resizeColumnToContents(column);
    }
}

std::optional<std::size_t> selected_row(const QTreeWidget* table) {
    const QList<QTreeWidgetItem*> chosen = table->selectedItems();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(table->indexOfTopLevelItem(chosen.front()));
}

}  // namespace

void run_list_dialog(QWidget* parent, std::string_view title,
                     std::span<const std::string_view> columns, const ListRows& rows,
                     std::span<const ListButton> buttons, std::size_t default_button,
                     const ListAction& act, const ListSearch& /*search*/) {
    QDialog dialog(parent);
    dialog.setWindowTitle(from_utf8(title));
    auto* column_layout = new QVBoxLayout(&dialog);
    auto* table = new QTreeWidget(&dialog);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMinimumSize(list_min_width, list_min_height);
    QStringList headings;
    for (const std::string_view heading : columns) {
        headings << from_utf8(heading);
    }
    table->setHeaderLabels(headings);
    table->header()->setStretchLastSection(true);
    column_layout->addWidget(table);
    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    column_layout->addLayout(button_row);

    std::vector<QPushButton*> pushes;
    const auto enable = [&] {
        const bool row = selected_row(table).has_value();
        for (std::size_t i = 0; i < pushes.size(); ++i) {
            pushes[i]->setEnabled(!buttons[i].acts_on_row || row);
        }
    };
    const auto press = [&](std::size_t index) {
        const std::optional<ListRows> now = act(index, selected_row(table));
        if (!now) {
            dialog.accept();
            return;
        }
        fill(table, *now);
        enable();
        table->setFocus(Qt::OtherFocusReason);
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* push = new QPushButton(from_utf8(buttons[i].text), &dialog);
        push->setAutoDefault(false);
        push->setDefault(i == default_button);
        button_row->addWidget(push);
        QObject::connect(push, &QPushButton::clicked, &dialog, [&press, i] { press(i); });
        pushes.push_back(push);
    }
    QObject::connect(table, &QTreeWidget::itemSelectionChanged, &dialog, enable);
    QObject::connect(table, &QTreeWidget::itemDoubleClicked, &dialog,
                     [&] { press(default_button); });
    fill(table, rows);
    enable();
    table->setFocus(Qt::OtherFocusReason);
    dialog.exec();
}

}  // namespace pixtallo::ui::qt
