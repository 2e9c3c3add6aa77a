/*
 * Serves the cells of a shared Previa to a table view, asking the preview for a cell only when the
 * view calls data. MostraPrevia swaps the preview between beginResetModel and endResetModel, so
 * that views drop whatever they hold of the old preview. With no preview the model has no rows and
 * no columns.
 */
#include "source/previa/QtModeloGrade.h"

#include <algorithm>
#include <climits>

#include "support/QtTexto.h"

namespace versalto {

ModeloGrade::ModeloGrade(QObject* pai) : QAbstractTableModel(pai) {}

void ModeloGrade::MostraPrevia(std::shared_ptr<const Previa> nova) {
  // The reset must bracket the swap, so that no view reads the new preview through indexes of the
  // old one.
  beginResetModel();
  previa = std::move(nova);
  endResetModel();
}

int ModeloGrade::rowCount(const QModelIndex& pai) const {
  // The grid is flat, so only the invisible root has rows.
  if (pai.isValid() || !previa) return 0;
  // A sheet holds at most 1,048,576 rows; a delimited file beyond INT_MAX lines is cut here.
  return static_cast<int>(std::min<int64_t>(previa->QuantidadeLinhasGrade(), INT_MAX));
}

int ModeloGrade::columnCount(const QModelIndex& pai) const {
  if (pai.isValid() || !previa) return 0;
  return previa->QuantidadeColunasGrade();
}

QVariant ModeloGrade::data(const QModelIndex& indice, int papel) const {
  if (papel != Qt::DisplayRole || !previa || !indice.isValid()) return {};
  return TextoQt(previa->Celula(indice.row(), indice.column()));
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation, int papel) const {
  if (papel != Qt::DisplayRole) return {};
  // The orientation is ignored, so rows and columns both number from 1: section 0 shows 1.
  return secao + 1;
}

}  // namespace versalto
