/*
 * Builds each grid cell's editor from the editing mode the model reports. A list cell gets a combo
 * box filled from its pick list, a free cell gets the default line edit limited in length and
 * filtered by the grid's key rules, and any other cell gets no editor. A list choice is committed
 * and the editor closed as soon as an entry is activated. setEditorData and setModelData move the
 * text between the combo box and the model, and leave other editors to the base delegate.
 */
#include "model/QtDelegadoGrade.h"

#include <QComboBox>
#include <QLineEdit>

#include "model/QtModeloTabela.h"
#include "support/QtControles.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

EdicaoCelula EdicaoDe(const QModelIndex& indice) {
  const auto* modelo = qobject_cast<const ModeloTabela*>(indice.model());
  // A default EdicaoCelula when the index's model is not a ModeloTabela.
  return modelo != nullptr ? modelo->Edicao(indice) : EdicaoCelula{};
}

}  // namespace

DelegadoGrade::DelegadoGrade(QObject* pai) : QStyledItemDelegate(pai) {}

QWidget* DelegadoGrade::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                     const QModelIndex& indice) const {
  const EdicaoCelula edicao = EdicaoDe(indice);
  if (edicao.modo == ModoEdicao::Lista) {
    auto* lista = new QComboBox(pai);
    lista->setObjectName(QStringLiteral("ListaEscolha"));
    for (std::string_view entrada : edicao.lista)
      lista->addItem(TextoQt(entrada));
    lista->setMaxVisibleItems(30);
    // A choice goes into the table at once, as the pick list of the grid stores it.
    connect(lista, &QComboBox::activated, this, Guardado([this, lista] {
              // createEditor is const but the signals are not; commitData goes first so the value
              // is stored before the editor closes.
              auto* delegado = const_cast<DelegadoGrade*>(this);
              emit delegado->commitData(lista);
              emit delegado->closeEditor(lista);
            }));
    return lista;
  }
  if (edicao.modo != ModoEdicao::Livre) return nullptr;
  auto* caixa = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(pai, opcao, indice));
  // Only a QLineEdit default editor is kept; anything else gives no editor.
  if (caixa == nullptr) return nullptr;
  if (edicao.largura > 0) caixa->setMaxLength(edicao.largura);
  // Characters the grid rules would discard are dropped as they are typed.
  FiltraCaracteres(caixa, [edicao](char c) -> std::optional<char> {
    if (TeclaNaGrade(edicao, TeclaGrade::Caractere, c).efeito == EfeitoTecla::Descartada)
      return std::nullopt;
    return c;
  });
  return caixa;
}

void DelegadoGrade::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  if (auto* lista = qobject_cast<QComboBox*>(editor)) {
    // findText gives -1 for a value not in the list, which leaves the combo box with no choice.
    lista->setCurrentIndex(lista->findText(indice.data(Qt::EditRole).toString()));
    return;
  }
  QStyledItemDelegate::setEditorData(editor, indice);
}

void DelegadoGrade::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                 const QModelIndex& indice) const {
  if (auto* lista = qobject_cast<QComboBox*>(editor)) {
    // With no choice made, the model keeps its value.
    if (lista->currentIndex() >= 0) modelo->setData(indice, lista->currentText(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, modelo, indice);
}

}  // namespace versalto
