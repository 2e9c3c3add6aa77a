/*
 * Draws its own text, cut with an ellipsis to the width it is given, while text() and the tooltip
 * keep the whole string.
 */
#include "support/QtRotuloElidido.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace versalto {

RotuloElidido::RotuloElidido(QWidget* pai) : QLabel(pai) {
  // The Ignored horizontal policy lets the layout give the label any width, so a long text never
  // pushes its window wider.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void RotuloElidido::setText(const QString& texto) {
  QLabel::setText(texto);
  // The whole text where the line shows only its start; a screen reader reads text() whole.
  setToolTip(texto);
}

void RotuloElidido::clear() {
  setText(QString());
}

QSize RotuloElidido::minimumSizeHint() const {
  const QSize completo = QLabel::minimumSizeHint();
  // At least one letter plus the ellipsis stays visible. A text shorter than that asks for less.
  return QSize(std::min(completo.width(), fontMetrics().horizontalAdvance(QStringLiteral("W…"))),
               completo.height());
}

void RotuloElidido::paintEvent(QPaintEvent* evento) {
  // QFrame's paint draws only the frame. Skipping QLabel's own paint keeps the full text from
  // being drawn under the cut one.
  QFrame::paintEvent(evento);
  QPainter pintor(this);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString visivel = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  style()->drawItemText(&pintor, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                        palette(), isEnabled(), visivel, foregroundRole());
}

}  // namespace versalto
