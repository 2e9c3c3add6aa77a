#pragma once

// The grid preview StgXls: a table view over ModeloGrade in the preview's font, columns 139
// pixels wide and resizable, rows 15 high, the row numbers in a column at least as wide as the
// loaded kind asks (50 pixels, 30 for .xlsx).

#include <QTableView>
#include <memory>

#include "source/previa/Previa.h"
#include "source/previa/QtModeloGrade.h"

namespace versalto {

class GradePrevia : public QTableView {
  Q_OBJECT

 public:
  explicit GradePrevia(QWidget* pai = nullptr);

  void MostraPrevia(std::shared_ptr<const Previa> previa, int larguraColunaNumeros);
  ModeloGrade& Modelo() { return modelo; }

 protected:
  // Every event of the view and of its viewport (painting reads the preview) runs guarded.
  bool event(QEvent* evento) override;
  bool viewportEvent(QEvent* evento) override;

 private:
  ModeloGrade modelo;
};

}  // namespace versalto
