#pragma once

// The grid preview's model (StgXls): the cells of a sheet or of split delimited lines, taken
// from the core's store only when the view asks for them; the row and column numbers (1-based)
// are the headers. Read-only.

#include <QAbstractTableModel>
#include <memory>

#include "source/previa/Previa.h"

namespace versalto {

class ModeloGrade : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeloGrade(QObject* pai = nullptr);

  // Shows a grid preview (kept alive by the model); null empties the grid.
  void MostraPrevia(std::shared_ptr<const Previa> previa);
  const std::shared_ptr<const Previa>& PreviaMostrada() const { return previa; }

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao,
                      int papel = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const Previa> previa;
};

}  // namespace versalto
