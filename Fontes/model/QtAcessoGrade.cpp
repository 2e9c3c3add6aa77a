/*
 * Gives each table view registered through AcompanhaColunasVisiveis its own accessible interface.
 * A factory installed with Qt builds an AcessoTabela for each registered view, and that table
 * hands out CelulaAcessivel objects for body cells, column titles, row headers and the corner.
 * Children are indexed as a full grid over every model column plus one title row and one header
 * column. The table interface (cellAt, columnCount, columnDescription) counts only the visible
 * columns, in their visual order. Cells are made on demand, registered with Qt's accessibility
 * registry and cached by (row, column); the table deletes them when it is destroyed.
 */
#include "model/QtAcessoGrade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <map>
#include <utility>

namespace versalto {

namespace {

// The logical columns shown, in the order they are shown.
QList<int> ColunasVisiveis(const QTableView& tabela) {
  QList<int> colunas;
  const QHeaderView* titulos = tabela.horizontalHeader();
  // Walks visual positions left to right and maps each one to its logical column, so a moved
  // column appears where it is shown. With three columns, logical 2 dragged first and logical 1
  // hidden, the result is [2, 0].
  for (int visual = 0; visual < titulos->count(); ++visual) {
    const int logica = titulos->logicalIndex(visual);
    // logicalIndex gives -1 for a position it does not know; that position and any hidden column
    // are skipped.
    if (logica >= 0 && !tabela.isColumnHidden(logica)) colunas << logica;
  }
  return colunas;
}

int Linhas(const QTableView& tabela) {
  // Zero rows when the view has no model, so callers can compare row numbers against it without a
  // null check.
  return tabela.model() != nullptr ? tabela.model()->rowCount() : 0;
}

class AcessoTabela;

// A cell of model row `linha` and logical column `coluna`; with `linha` -1 the title of its
// column, with `coluna` -1 the header of its row, with both the corner. It follows its row and
// column while columns hide and show; a hidden column's cells and title are invisible.
class CelulaAcessivel : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CelulaAcessivel(QTableView* tabelaDaCelula, int linhaModelo, int colunaLogica)
      : tabela(tabelaDaCelula), linha(linhaModelo), coluna(colunaLogica) {}

  // A column title has row -1 and a real column; a body cell has both. The row header and the
  // corner are told apart by `linha` alone.
  bool Titulo() const { return linha < 0 && coluna >= 0; }
  bool Dados() const { return linha >= 0 && coluna >= 0; }
  int Linha() const { return linha; }
  int Coluna() const { return coluna; }

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    // Only body cells expose the table-cell interface; titles, row headers and the corner answer
    // nullptr.
    if (tipo == QAccessible::TableCellInterface && Dados())
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isValid() const override {
    // Only upper bounds are checked, so -1 for a title, row header or corner stays valid. A row or
    // column the model has since lost makes the cell invalid, for example row 5 after the model
    // shrinks to 3 rows.
    return tabela && tabela->model() != nullptr && linha < Linhas(*tabela) &&
           coluna < tabela->model()->columnCount();
  }
  // The cell has no QObject of its own: it only reads the view, and AcessoTabela registers it.
  QObject* object() const override { return nullptr; }
  // Cells are leaves, with no children and no hit-testing below them.
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(tabela.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text tipo) const override {
    // An invalid cell and any text kind other than Name or Value give an empty string.
    if (!isValid() || (tipo != QAccessible::Name && tipo != QAccessible::Value)) return {};
    // A body cell gives its displayed text for both Name and Value.
    if (Dados()) return Indice().data(Qt::DisplayRole).toString();
    // Titles and row headers answer Name only, and the corner answers nothing.
    if (tipo == QAccessible::Value || (linha < 0 && coluna < 0)) return {};
    if (Titulo()) return tabela->model()->headerData(coluna, Qt::Horizontal).toString();
    return tabela->model()->headerData(linha, Qt::Vertical).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    // Each kind of cell is mapped to screen coordinates through the widget that draws it: titles
    // through the horizontal header's viewport, row headers through the vertical header's, and
    // body cells through the table viewport. The corner and invalid cells get an empty rectangle.
    if (!isValid() || (linha < 0 && coluna < 0)) return {};
    if (Titulo()) {
      const QHeaderView* titulos = tabela->horizontalHeader();
      const QRect local(titulos->sectionViewportPosition(coluna), 0, titulos->sectionSize(coluna),
                        titulos->height());
      return {titulos->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    if (coluna < 0) {
      const QHeaderView* linhas = tabela->verticalHeader();
      const QRect local(0, linhas->sectionViewportPosition(linha), linhas->width(),
                        linhas->sectionSize(linha));
      return {linhas->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    const QRect local = tabela->visualRect(Indice());
    return {tabela->viewport()->mapToGlobal(local.topLeft()), local.size()};
  }

  QAccessible::Role role() const override {
    if (Dados()) return QAccessible::Cell;
    if (Titulo()) return QAccessible::ColumnHeader;
    // Here a negative row with a negative column is the corner, reported as a Pane; the remaining
    // case is a row header.
    return linha < 0 ? QAccessible::Pane : QAccessible::RowHeader;
  }

  QAccessible::State state() const override {
    QAccessible::State estado;
    if (!isValid()) {
      estado.invalid = true;
      return estado;
    }
    // The table viewport in global coordinates. A body cell scrolled outside it is flagged
    // invisible, as is any cell of a hidden column, and any row header or corner while the
    // vertical header is hidden.
    const QRect area(tabela->viewport()->mapToGlobal(QPoint(0, 0)), tabela->viewport()->size());
    if ((coluna >= 0 && tabela->isColumnHidden(coluna)) ||
        (coluna < 0 && !tabela->verticalHeader()->isVisible()) ||
        (Dados() && !area.intersects(rect()))) {
      estado.invisible = true;
    }
    // Selection, focus and editability are reported for body cells only.
    if (!Dados()) return estado;
    estado.selectable = true;
    estado.focusable = true;
    estado.selected = isSelected();
    // Focused only while the view itself has focus and its current index is this cell.
    estado.focused = tabela->hasFocus() && tabela->currentIndex() == Indice();
    // Editability comes from the model's flags, so it follows whatever the model decides for each
    // cell.
    if (Indice().flags() & Qt::ItemIsEditable) {
      estado.editable = true;
    } else {
      estado.readOnly = true;
    }
    return estado;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override {
    return isValid() && tabela->selectionModel() != nullptr &&
           tabela->selectionModel()->isSelected(Indice());
  }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  int columnIndex() const override {
    // Position among the visible columns in visual order: -1 when the column is hidden or the view
    // is gone. rowIndex, by contrast, is the model row unchanged.
    return tabela ? static_cast<int>(ColunasVisiveis(*tabela).indexOf(coluna)) : -1;
  }
  int rowIndex() const override { return linha; }
  // Defined after AcessoTabela, whose Celula it needs.
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // Dereferences the view and its model, so callers check isValid before calling it.
  QModelIndex Indice() const { return tabela->model()->index(linha, coluna); }

  // Guarded pointer: it reads null once the view is destroyed, which isValid and columnIndex test
  // before using it.
  QPointer<QTableView> tabela;
  int linha;
  int coluna;
};

// The table: first the titles of the columns shown, then, row by row, their cells.
class AcessoTabela : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit AcessoTabela(QTableView* tabela) : QAccessibleWidget(tabela, QAccessible::Table) {}
  // The table deletes, by registry id, every cell it made.
  ~AcessoTabela() override {
    for (const auto& [chave, id] : celulas)
      QAccessible::deleteAccessibleInterface(id);
  }
  AcessoTabela(const AcessoTabela&) = delete;
  AcessoTabela& operator=(const AcessoTabela&) = delete;

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    // The table interface is served by this object; every other interface type falls back to the
    // widget's.
    if (tipo == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
  }

  // The cell of model row `linha` and logical column `coluna` (-1 as the row: its title),
  // made once and kept.
  QAccessibleInterface* Celula(int linha, int coluna) const {
    const auto chave = std::make_pair(linha, coluna);
    // Reuses the cached id while the registry still resolves it. Otherwise a new cell is made and
    // its new id replaces the old entry, which keeps one object per (row, column).
    if (const auto achada = celulas.find(chave); achada != celulas.end()) {
      if (QAccessibleInterface* celula = QAccessible::accessibleInterface(achada->second))
        return celula;
    }
    auto* celula = new CelulaAcessivel(&Tabela(), linha, coluna);
    celulas[chave] = QAccessible::registerAccessibleInterface(celula);
    return celula;
  }

  // The children are laid out as Qt's own table lays them out (the corner, the titles, then per
  // row its header and its cells, every model column in place), so the child a focus event of
  // the view names is the focused cell; the columns hidden are there as invisible.
  int Largura() const {
    // Model columns plus one for the row-header column: 5 model columns give a width of 6. With no
    // model it is 1, so the division in child never divides by zero.
    return Tabela().model() != nullptr ? Tabela().model()->columnCount() + 1 : 1;
  }

  // One extra row holds the titles: 5 columns and 3 rows give 6 × 4 = 24 children.
  int childCount() const override { return Largura() * (Linhas(Tabela()) + 1); }

  QAccessibleInterface* child(int indice) const override {
    if (indice < 0 || indice >= childCount()) return nullptr;
    // Row and column are both shifted by one, so index 0 is the corner. With width 6, index 3
    // gives (-1, 2), the title of column 2, and index 8 gives (0, 1).
    return Celula(indice / Largura() - 1, indice % Largura() - 1);
  }

  int indexOfChild(const QAccessibleInterface* filho) const override {
    const auto* celula = dynamic_cast<const CelulaAcessivel*>(filho);
    if (celula == nullptr || filho->parent() != this) return -1;
    // Inverse of child, only for a CelulaAcessivel whose parent is this table: (0, 1) with width 6
    // gives 1 × 6 + 2 = 8.
    return (celula->Linha() + 1) * Largura() + celula->Coluna() + 1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // Hit-tests in viewport coordinates; a point that lands on no cell gives nullptr.
    const QPoint local = Tabela().viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex indice = Tabela().indexAt(local);
    if (!indice.isValid()) return nullptr;
    return Celula(indice.row(), indice.column());
  }

  QAccessibleInterface* focusChild() const override {
    const QModelIndex atual = Tabela().currentIndex();
    // No focused child when there is no current cell or when its column is hidden.
    if (!atual.isValid() || Tabela().isColumnHidden(atual.column())) return nullptr;
    return Celula(atual.row(), atual.column());
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int linha, int coluna) const override {
    // The column here is a position among the visible columns, translated to its logical column.
    // With visible columns [2, 0], cellAt(1, 0) is model row 1, logical column 2.
    const QList<int> colunas = ColunasVisiveis(Tabela());
    if (linha < 0 || linha >= Linhas(Tabela()) || coluna < 0 || coluna >= colunas.size())
      return nullptr;
    return Celula(linha, colunas[coluna]);
  }
  // Counts only the columns shown, unlike childCount, which counts every model column.
  int columnCount() const override { return static_cast<int>(ColunasVisiveis(Tabela()).size()); }
  int rowCount() const override { return Linhas(Tabela()); }
  QString columnDescription(int coluna) const override {
    const QList<int> colunas = ColunasVisiveis(Tabela());
    if (coluna < 0 || coluna >= colunas.size() || Tabela().model() == nullptr) return {};
    return Tabela().model()->headerData(colunas[coluna], Qt::Horizontal).toString();
  }
  QString rowDescription(int) const override { return {}; }

  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> selecionadas;
    if (Tabela().selectionModel() == nullptr) return selecionadas;
    // Selected indexes, minus those in hidden columns; the result is empty when the view has no
    // selection model.
    for (const QModelIndex& indice : Tabela().selectionModel()->selectedIndexes()) {
      if (!Tabela().isColumnHidden(indice.column()))
        selecionadas << Celula(indice.row(), indice.column());
    }
    return selecionadas;
  }
  // Rebuilds the whole list on each call only to count it.
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  // The grid selects one cell at a time: never a whole row or column.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // widget() is the view given to the constructor, so this cast holds for the table's whole life.
  QTableView& Tabela() const { return *static_cast<QTableView*>(widget()); }

  // Maps (model row, logical column) to a registry id. It is mutable because the const queries
  // create cells on demand; entries are only ever replaced, never removed.
  mutable std::map<std::pair<int, int>, QAccessible::Id> celulas;
};

QList<QAccessibleInterface*> CelulaAcessivel::columnHeaderCells() const {
  if (!tabela) return {};
  // The title cell comes from the table interface Qt holds for the view, so it shares the cached
  // object with the child list. The result is empty when the view is gone or its interface is not
  // an AcessoTabela.
  auto* dona = dynamic_cast<AcessoTabela*>(QAccessible::queryAccessibleInterface(tabela.data()));
  if (dona == nullptr) return {};
  return {dona->Celula(-1, coluna)};
}

// The views that asked for this interface.
QList<QPointer<QTableView>>& Acompanhadas() {
  // Views registered so far; a destroyed view reads as null here.
  static QList<QPointer<QTableView>> tabelas;
  return tabelas;
}

QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
  auto* tabela = qobject_cast<QTableView*>(objeto);
  // Answers only for registered QTableViews and gives nullptr for every other object.
  if (tabela == nullptr || !Acompanhadas().contains(tabela)) return nullptr;
  return new AcessoTabela(tabela);
}

}  // namespace

void AcompanhaColunasVisiveis(QTableView* tabela) {
  QAccessible::installFactory(Fabrica);
  // Destroyed views are dropped before the new one is added.
  Acompanhadas().removeAll(nullptr);
  Acompanhadas() << tabela;
  QAccessibleInterface* atual = QAccessible::queryAccessibleInterface(tabela);
  // An interface Qt already built for the view that is not an AcessoTabela is deleted, so the next
  // query goes through Fabrica.
  if (atual != nullptr && dynamic_cast<AcessoTabela*>(atual) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(atual));
}

}  // namespace versalto
