#include "ui/qt/list_dialog.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {
namespace {

constexpr int list_min_width = 560;
constexpr int list_min_height = 300;
// A searched list holds whole records (some eight columns of Chinese text): wider from the start.
constexpr int searched_list_min_width = 900;
constexpr int searched_list_min_height = 400;
// A long text (a project's name) is cut with "…" rather than pushing the other columns away.
constexpr int column_max_width = 320;
// Whole records read as a table with some room between the columns.
constexpr int searched_column_gap = 12;

// Down in the search box moves into the table, onto its first row when none is selected.
class DownEntersTable final : public QObject {
  public:
    DownEntersTable(QTreeWidget* table, QObject* parent) : QObject(parent), table_(table) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
            if (table_->selectedItems().isEmpty() && table_->topLevelItemCount() > 0) {
                table_->setCurrentItem(table_->topLevelItem(0));
            }
            table_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QTreeWidget* table_;
};

void fill(QTreeWidget* table, const ListRows& rows) {
    table->clear();
    // Greyed as disabled text is drawn, yet still selectable.
    const QBrush grey = table->palette().brush(QPalette::Disabled, QPalette::Text);
    for (std::size_t index = 0; index < rows.rows.size(); ++index) {
        const std::vector<std::string>& row = rows.rows[index];
        const bool greyed = std::ranges::binary_search(rows.greyed, index);
        auto* item = new QTreeWidgetItem(table);
        for (std::size_t column = 0; column < row.size(); ++column) {
            item->setText(static_cast<int>(column), from_utf8(row[column]));
            if (greyed) {
                item->setForeground(static_cast<int>(column), grey);
            }
        }
    }
    if (rows.selected && *rows.selected < rows.rows.size()) {
        QTreeWidgetItem* chosen = table->topLevelItem(static_cast<int>(*rows.selected));
        table->setCurrentItem(chosen);
        table->scrollToItem(chosen);
    }
}

// How the columns take their widths: as wide as their widest text, up to the cap, and a gap.
struct ColumnFit {
    int gap = 0;
    // While searching, columns only widen, so they do not jump about with each letter typed.
    bool widen_only = false;
};

void fit_columns(QTreeWidget* table, ColumnFit fit) {
    for (int column = 0; column < table->columnCount(); ++column) {
        const int before = table->columnWidth(column);
        table->resizeColumnToContents(column);
        const int fitted = std::min(table->columnWidth(column) + fit.gap, column_max_width);
        table->setColumnWidth(column, fit.widen_only ? std::max(before, fitted) : fitted);
    }
}

// As wide as the columns need, within the searched list's least width and the screen.
int searched_table_width(const QTreeWidget* table) {
    int columns = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        columns += table->columnWidth(column);
    }
    const int chrome = 2 * table->frameWidth() +
                       table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    const QScreen* screen = table->screen();
    const int room = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : columns;
    return std::max(searched_list_min_width, std::min(columns + chrome, room));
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
                     const ListAction& act, const ListSearch& search) {
    QDialog dialog(parent);
    dialog.setWindowTitle(from_utf8(title));
    auto* column_layout = new QVBoxLayout(&dialog);
    QLineEdit* search_box = nullptr;
    if (search) {
        search_box = new QLineEdit(&dialog);
        search_box->setPlaceholderText(QStringLiteral("搜索客户、项目、型号、编号或日期"));
        search_box->setClearButtonEnabled(true);
        column_layout->addWidget(search_box);
    }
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

    const int column_gap = search ? searched_column_gap : 0;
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
        fit_columns(table, {column_gap, false});
        enable();
        table->setFocus(Qt::OtherFocusReason);
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* push = new QPushButton(from_utf8(buttons[i].text), &dialog);
        push->setAutoDefault(false);
        // Enter, in the table or the search box, reaches the dialog, which clicks this one.
        push->setDefault(i == default_button);
        button_row->addWidget(push);
        QObject::connect(push, &QPushButton::clicked, &dialog, [&press, i] { press(i); });
        pushes.push_back(push);
    }
    QObject::connect(table, &QTreeWidget::itemSelectionChanged, &dialog, enable);
    QObject::connect(table, &QTreeWidget::itemDoubleClicked, &dialog,
                     [&] { press(default_button); });
    fill(table, rows);
    fit_columns(table, {column_gap, false});
    enable();
    if (search_box != nullptr) {
        QObject::connect(search_box, &QLineEdit::textChanged, &dialog, [&](const QString& text) {
            fill(table, search(to_utf8(text)));
            fit_columns(table, {searched_column_gap, true});
            enable();
        });
        search_box->installEventFilter(new DownEntersTable(table, &dialog));
        table->setMinimumSize(searched_table_width(table), searched_list_min_height);
        search_box->setFocus(Qt::OtherFocusReason);
    } else {
        table->setFocus(Qt::OtherFocusReason);
    }
    dialog.exec();
}

}  // namespace pixtallo::ui::qt
