#pragma once

// The table model of the parametrization grid GrdTemp: the 14 columns of the core's table, one
// row per parametrization row, following the table through OuvinteTabela (resets, insertions,
// changed cells). Titles and read-only flags come from the grid layout of the kind; a cell that
// is not read-only takes what is typed as the grid stores it (AlteraCelula), and a value the
// table refuses is reported by FalhaEdicao, the cell keeping its value. The COLUNA pick list of
// the last sheet or delimited load is kept here for the grid's editors.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "model/LayoutGrade.h"
#include "model/OuvinteTabela.h"
#include "model/TabelaParametrizacao.h"

namespace versalto {

class ModeloTabela : public QAbstractTableModel, private OuvinteTabela {
  Q_OBJECT

 public:
  // Follows `tabela`, which must outlive the model.
  explicit ModeloTabela(TabelaParametrizacao& tabela, QObject* pai = nullptr);
  ~ModeloTabela() override;
  ModeloTabela(const ModeloTabela&) = delete;
  ModeloTabela& operator=(const ModeloTabela&) = delete;

  TabelaParametrizacao& Tabela() { return tabela; }

  // FormataGrid: the titles and read-only flags of the kind.
  void DefineLayout(const LayoutGrade& layout);
  const LayoutGrade& Layout() const { return layout; }

  // The COLUNA pick list ("0", "1", ...); empty before any sheet or delimited load.
  void DefineListaColunas(std::vector<std::string> lista) { listaColunas = std::move(lista); }
  const std::vector<std::string>& ListaColunas() const { return listaColunas; }

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao,
                      int papel = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;

 signals:
  // A typed value the table refused, with the message to show (Windows-1252 turned to text).
  void FalhaEdicao(const QString& mensagem);

 private:
  void AntesDeReiniciar() override { beginResetModel(); }
  void Reiniciada() override { endResetModel(); }
  void AntesDeIncluir(std::size_t linha) override;
  void Incluida(std::size_t) override { endInsertRows(); }
  void CelulaAlterada(std::size_t linha, ColunaTabela coluna) override;

  TabelaParametrizacao& tabela;
  LayoutGrade layout;
  std::vector<std::string> listaColunas;
};

}  // namespace versalto
