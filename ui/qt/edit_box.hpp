#pragma once
// An edit box of the window: a QLineEdit that can show a text too wide for it cut with "…" while
// it has no focus, and grey its text, without changing the text itself.

#include <QColor>
#include <QLineEdit>

namespace pixtallo::ui::qt {

class EditBox final : public QLineEdit {
  public:
    // `colour` is the text's own colour.
    EditBox(QColor colour, QWidget* parent);

    void set_elided(bool elided);
    void set_dimmed(bool dimmed);
    // The width the box leaves for its text, inside its frame and margins.
    int text_room() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect text_area() const;

    QColor colour_;
    bool elided_ = false;
};

}  // namespace pixtallo::ui::qt
