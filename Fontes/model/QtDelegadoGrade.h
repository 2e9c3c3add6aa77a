#pragma once

// The parametrization grid's one delegate: a cell edited from its pick list (PADRAO by CAMPO,
// the document number's FORMATO, REGISTRO, COLUNA after a load) gets a drop-down list of the
// entries RegrasGrade gives it, and a choice is stored at once; a cell typed freely gets a box
// that holds no more than its column and, in an integer column, takes digits and a sign only.
// The model must be a ModeloTabela.

#include <QStyledItemDelegate>

namespace versalto {

class DelegadoGrade : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit DelegadoGrade(QObject* pai = nullptr);

  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                        const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                    const QModelIndex& indice) const override;
};

}  // namespace versalto
