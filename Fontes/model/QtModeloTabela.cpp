#include "model/QtModeloTabela.h"

#include <exception>

#include "model/GravacaoGrade.h"
#include "support/QtTexto.h"

namespace versalto {

ModeloTabela::ModeloTabela(TabelaParametrizacao& tabelaSeguida, QObject* pai)
    : QAbstractTableModel(pai),
      tabela(tabelaSeguida),
      layout(LayoutGradeDoTipo(TipoArquivo::Simples)) {
  tabela.AdicionaOuvinte(*this);
}

ModeloTabela::~ModeloTabela() {
  tabela.RemoveOuvinte(*this);
}

void ModeloTabela::DefineLayout(const LayoutGrade& novo) {
  layout = novo;
  emit headerDataChanged(Qt::Horizontal, 0, kQuantidadeColunas - 1);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kQuantidadeColunas - 1));
}

int ModeloTabela::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(tabela.Quantidade());
}

int ModeloTabela::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : kQuantidadeColunas;
}

QVariant ModeloTabela::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
  const LinhaParametrizacao& linha = tabela[static_cast<std::size_t>(indice.row())];
  const auto coluna = static_cast<ColunaTabela>(indice.column());
  if (Definicao(coluna).inteiro) {
    const std::optional<int32_t>& valor = linha.Inteiro(coluna);
    return valor ? QString::number(*valor) : QString();
  }
  return TextoQt(TextoOuVazio(linha.Texto(coluna)));
}

QVariant ModeloTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
  if (secao < 0 || secao >= kQuantidadeColunas) return {};
  return TextoQt(layout[static_cast<std::size_t>(secao)].titulo);
}

Qt::ItemFlags ModeloTabela::flags(const QModelIndex& indice) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(indice);
  if (indice.isValid() && !layout[static_cast<std::size_t>(indice.column())].somenteLeitura) {
    f |= Qt::ItemIsEditable;
  }
  return f;
}

bool ModeloTabela::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (!indice.isValid() || papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable)) {
    return false;
  }
  try {
    AlteraCelula(tabela, static_cast<std::size_t>(indice.row()),
                 static_cast<ColunaTabela>(indice.column()), TextoCp1252(valor.toString()));
    return true;
  } catch (const std::exception& falha) {
    emit FalhaEdicao(TextoQt(falha.what()));
    return false;
  }
}

void ModeloTabela::AntesDeIncluir(std::size_t linha) {
  const int l = static_cast<int>(linha);
  beginInsertRows({}, l, l);
}

void ModeloTabela::CelulaAlterada(std::size_t linha, ColunaTabela coluna) {
  const QModelIndex celula = index(static_cast<int>(linha), static_cast<int>(coluna));
  emit dataChanged(celula, celula, {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace versalto
