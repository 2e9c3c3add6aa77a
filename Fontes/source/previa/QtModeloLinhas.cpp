/*
 * A list model whose rows are the numbers of a ListaLinhas, each turned into decimal text only
 * when a view asks for it. DefineLinhas copies the list inside a model reset.
 */
#include "source/previa/QtModeloLinhas.h"

#include <algorithm>
#include <limits>

namespace versalto {

ModeloLinhas::ModeloLinhas(QObject* pai) : QAbstractListModel(pai) {}

void ModeloLinhas::DefineLinhas(const ListaLinhas& novas) {
  beginResetModel();
  linhas = novas;
  endResetModel();
}

int ModeloLinhas::rowCount(const QModelIndex& pai) const {
  if (pai.isValid()) return 0;
  // A negative quantity gives no rows, and a count beyond int's range is cut at INT_MAX.
  return static_cast<int>(
      std::clamp<int64_t>(linhas.quantidade, 0, std::numeric_limits<int>::max()));
}

QVariant ModeloLinhas::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  // Answering EditRole as well lets a view that reads either role get the same number.
  if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
  return QString::number(linhas.Numero(indice.row()));
}

}  // namespace versalto
