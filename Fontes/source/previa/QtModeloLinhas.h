#pragma once

// The items of the two line lists (CmbLinha, cmbLinhaFinal): the record numbers of the loaded
// file, worked out when the list asks for them, so a file of a million lines costs the lists
// nothing.

#include <QAbstractListModel>

#include "source/previa/CarregaArquivo.h"

namespace versalto {

class ModeloLinhas : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ModeloLinhas(QObject* pai = nullptr);

  // Shows these items; an empty list clears them.
  void DefineLinhas(const ListaLinhas& linhas);
  const ListaLinhas& Linhas() const { return linhas; }

  int rowCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;

 private:
  ListaLinhas linhas;
};

}  // namespace versalto
