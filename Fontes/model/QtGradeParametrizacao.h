#pragma once

// The parametrization grid GrdTemp: a table view over ModeloTabela with the one delegate of its
// editors, the "Tahoma" bold titles, and the grid's key rules (RegrasGrade): no key adds or
// deletes a row, a pick-list cell takes no typing nor Delete, and Enter, F2 or a character in
// CONDICAO or in a formattable FORMATO presses that cell's Editar button (EditarPedido). A
// click, F4 or Alt+Down on a pick-list cell opens its list at once. The arrows move between
// cells; Tab and Shift+Tab leave the grid, from an open cell too. The note under the grid
// follows the rule of ObservacaoPedida.

#include <QTableView>

#include "model/QtModeloTabela.h"

class QKeyEvent;

namespace versalto {

class GradeParametrizacao : public QTableView {
  Q_OBJECT

 public:
  explicit GradeParametrizacao(QWidget* pai = nullptr);

  // The model must be a ModeloTabela, which the grid does not own.
  void DefineModelo(ModeloTabela* modelo);
  ModeloTabela* Modelo() const { return modelo; }
  // FormataGrid: the columns of the model's layout, hidden or with their widths.
  void FormataGrid();

  // How the focused cell is edited.
  EdicaoCelula EdicaoAtual() const;

 signals:
  // A key in a cell edited through its Editar button (CONDICAO's when `condicao`, FORMATO's
  // otherwise): the button is to be pressed.
  void EditarPedido(bool condicao);
  // The note under the grid is to show the focused row's again: a click, a double click, a
  // row or column entered, any key.
  void ObservacaoPedida();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  // Every event of the view and of its viewport runs guarded.
  bool event(QEvent* evento) override;
  bool viewportEvent(QEvent* evento) override;
  void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;

 private:
  // Opens the pick list of the cell, when it has one, as soon as its editor is up.
  void AbreLista(const QModelIndex& celula);

  ModeloTabela* modelo = nullptr;
};

}  // namespace versalto
