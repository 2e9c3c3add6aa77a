/*
 * Presents a TabelaParametrizacao as a Qt table model with one column per table column. It listens
 * to the table, so row insertions and cell changes become model signals. The current LayoutGrade
 * supplies the column titles and, with the row, each cell's editing mode, which also decides the
 * editable flag. Edits go through AlteraCelula; a failure is reported through FalhaEdicao and the
 * edit is refused. AplicaLayout copies the layout's visibility and widths onto a view.
 */
#include "model/QtModeloTabela.h"

#include <QColor>
#include <QTableView>
#include <exception>

#include "model/GravacaoGrade.h"
#include "support/QtTexto.h"

namespace versalto {

// The table is held by reference and listened to until the destructor, so it must outlive the
// model. The layout starts as the Simples one until DefineLayout replaces it.
ModeloTabela::ModeloTabela(TabelaParametrizacao& tabelaGrade, QObject* pai)
    : QAbstractTableModel(pai),
      tabela(tabelaGrade),
      layout(LayoutGradeDoTipo(TipoArquivo::Simples)) {
  tabela.AdicionaOuvinte(*this);
}

ModeloTabela::~ModeloTabela() {
  tabela.RemoveOuvinte(*this);
}

void ModeloTabela::DefineLayout(const LayoutGrade& novo) {
  layout = novo;
  // Titles change with the layout; every cell is then reported changed, since its editing mode
  // depends on the layout.
  emit headerDataChanged(Qt::Horizontal, 0, kQuantidadeColunas - 1);
  // How each cell is edited follows the layout.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kQuantidadeColunas - 1));
}

EdicaoCelula ModeloTabela::Edicao(const QModelIndex& indice) const {
  if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= kQuantidadeColunas)
    return {};
  // Row and column were bounds-checked just above.
  return EdicaoDaCelula(tabela[static_cast<std::size_t>(indice.row())],
                        layout[static_cast<std::size_t>(indice.column())], listaColunas);
}

int ModeloTabela::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(tabela.Quantidade());
}

int ModeloTabela::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : kQuantidadeColunas;
}

QVariant ModeloTabela::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const LinhaParametrizacao& l = tabela[static_cast<std::size_t>(indice.row())];
  const ColunaTabela coluna = Coluna(indice.column());
  const bool inteiro = Definicao(coluna).inteiro;
  switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (inteiro) {
        const auto& v = l.Inteiro(coluna);
        // A null integer shows as an empty string, not 0.
        return v ? QString::number(*v) : QString();
      }
      return TextoQt(TextoOuVazio(l.Texto(coluna)));
    case Qt::BackgroundRole:
      // A mandatory row paints every one of its cells in kCorMandatorio; other rows keep the
      // view's background.
      if (LinhaMandatoria(l))
        return QColor(kCorMandatorio.vermelho, kCorMandatorio.verde, kCorMandatorio.azul);
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((inteiro ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ModeloTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 ||
      secao >= kQuantidadeColunas) {
    return {};
  }
  return TextoQt(layout[static_cast<std::size_t>(secao)].titulo);
}

Qt::ItemFlags ModeloTabela::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const ModoEdicao modo = Edicao(indice).modo;
  // Only free and list cells are editable; every other mode leaves the cell selectable only.
  if (modo == ModoEdicao::Livre || modo == ModoEdicao::Lista) f |= Qt::ItemIsEditable;
  return f;
}

bool ModeloTabela::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  // Refuses roles other than EditRole and cells that are not editable, so writes follow flags.
  if (papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable)) return false;
  try {
    // The text is converted with TextoCp1252 before it reaches the table. Any std::exception from
    // AlteraCelula becomes FalhaEdicao with its message, and setData returns false.
    AlteraCelula(tabela, static_cast<std::size_t>(indice.row()), Coluna(indice.column()),
                 TextoCp1252(valor.toString()));
  } catch (const std::exception& falha) {
    emit FalhaEdicao(TextoQt(falha.what()));
    return false;
  }
  return true;
}

void ModeloTabela::AntesDeIncluir(std::size_t linha) {
  // Opens a one-row insertion at `linha`, which the table signals before it adds the row.
  beginInsertRows({}, static_cast<int>(linha), static_cast<int>(linha));
}

void ModeloTabela::CelulaAlterada(std::size_t linha, ColunaTabela coluna) {
  const QModelIndex celula = index(static_cast<int>(linha), Indice(coluna));
  emit dataChanged(celula, celula);
  // MANDATORIO paints the whole row.
  if (coluna == ColunaTabela::Mandatorio) {
    // Only the background role is named, so views repaint the row's colour without re-reading its
    // text.
    emit dataChanged(index(celula.row(), 0), index(celula.row(), kQuantidadeColunas - 1),
                     {Qt::BackgroundRole});
  }
}

void AplicaLayout(QTableView& grade, const ModeloTabela& modelo) {
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    const ColunaGrade& c = modelo.Layout()[static_cast<std::size_t>(i)];
    // Hidden columns are only hidden; widths are set for the columns shown.
    grade.setColumnHidden(i, !c.visivel);
    if (c.visivel) grade.setColumnWidth(i, c.largura);
  }
}

}  // namespace versalto
