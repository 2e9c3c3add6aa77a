#pragma once

// A one-line label that never widens its window: where its text does not fit, it is shown cut
// with "…", and the whole text is in its tooltip. text() keeps the whole text, which is what a
// screen reader reads.

#include <QLabel>

namespace versalto {

class RotuloElidido : public QLabel {
 public:
  explicit RotuloElidido(QWidget* pai = nullptr);

  // Hide QLabel's own: they also set the tooltip.
  void setText(const QString& texto);
  void clear();

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace versalto
