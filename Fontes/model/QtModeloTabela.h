#pragma once

// The table model of the parametrization grid GrdTemp: the 14 columns of the core's table (the
// view hides those the kind's LayoutGrade hides), one row per parametrization row, following the
// table through OuvinteTabela (resets, insertions, changed cells). Titles come from the layout;
// rows of mandatory fields are painted with kCorMandatorio; integers stand to the right. A cell
// is editable when RegrasGrade lets it be typed or chosen from its pick list; what it stores goes
// through AlteraCelula, so the table's own checks hold, and a value the table refuses is reported
// by FalhaEdicao, the cell keeping its value. The COLUNA pick list of the last sheet or delimited
// load is kept here for the grid's editors.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "model/LayoutGrade.h"
#include "model/OuvinteTabela.h"
#include "model/RegrasGrade.h"
#include "model/TabelaParametrizacao.h"

class QTableView;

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
  const LayoutGrade& Layout() const { return layout; }
  // FormataGrid's columns: titles, read-only flags, visibility and the REGISTRO list.
  void DefineLayout(const LayoutGrade& novo);
  // The COLUNA pick list after a sheet or delimited load (ListaColunas); empty: none.
  void DefineListaColunas(std::vector<std::string> lista) { listaColunas = std::move(lista); }
  const std::vector<std::string>& ListaColunas() const { return listaColunas; }

  static ColunaTabela Coluna(int coluna) { return static_cast<ColunaTabela>(coluna); }
  static int Indice(ColunaTabela coluna) { return static_cast<int>(coluna); }
  // How the cell is edited (RegrasGrade); read-only outside the table.
  EdicaoCelula Edicao(const QModelIndex& indice) const;

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao,
                      int papel = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;

 signals:
  // A typed or chosen value the table refused, with the message to show.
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

// Lays the view's columns out as the model's layout says: hidden columns, widths.
void AplicaLayout(QTableView& grade, const ModeloTabela& modelo);

}  // namespace versalto
