/*
 * A table view that shows a grid preview through its own ModeloGrade, in a bold 11-pixel monospace
 * font with fixed 15-pixel rows. MostraPrevia hands the preview to the model, sets the row-number
 * column's minimum width and returns to the top. Every event of the view and of its viewport
 * passes through DespachaGuardado.
 */
#include "source/previa/QtGradePrevia.h"

#include <QHeaderView>

#include "support/QtGuarda.h"

namespace versalto {

GradePrevia::GradePrevia(QWidget* pai) : QTableView(pai) {
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setFixedPitch(true);
  fonte.setBold(true);
  fonte.setPixelSize(11);
  setFont(fonte);
  // The model is a member of the view, so the view and the model are made and unmade together.
  setModel(&modelo);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  horizontalHeader()->setDefaultSectionSize(139);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Rows of one height let the view place a million rows without measuring any.
  verticalHeader()->setMinimumSectionSize(15);
  verticalHeader()->setDefaultSectionSize(15);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void GradePrevia::MostraPrevia(std::shared_ptr<const Previa> previa, int larguraColunaNumeros) {
  modelo.MostraPrevia(std::move(previa));
  // This is only a floor: the header can still grow when the row numbers need more room.
  verticalHeader()->setMinimumWidth(larguraColunaNumeros);
  // A newly shown preview always opens at its first row and column.
  scrollToTop();
}

bool GradePrevia::event(QEvent* evento) {
  return DespachaGuardado([&] { return QTableView::event(evento); });
}

bool GradePrevia::viewportEvent(QEvent* evento) {
  return DespachaGuardado([&] { return QTableView::viewportEvent(evento); });
}

}  // namespace versalto
