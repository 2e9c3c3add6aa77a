#pragma once

// A one-line label that never widens its window: where its text does not fit, it is shown cut
// with "…", and the whole text is in its tooltip and its accessible description. text() keeps
// the whole text.

#include <QLabel>

namespace versalto {

class RotuloElidido : public QLabel {
 public:
  explicit RotuloElidido(QWidget* pai = nullptr);

  // Hide QLabel's own: they also set the tooltip and the accessible description.
  void setText(const QString& texto);
  void clear();

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace versalto
