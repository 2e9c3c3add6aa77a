#pragma once

// A small modal dialog that only its buttons close: it has no close box, a close request from
// the system is refused, and Esc presses its cancel button. Each button decides when closing is
// allowed.

#include <QDialog>

class QPushButton;

namespace versalto {

class DialogoDeBotoes : public QDialog {
  Q_OBJECT

 public:
  explicit DialogoDeBotoes(QWidget* pai = nullptr);

 protected:
  // Allows closing and closes with this result.
  void Fecha(int resultado);
  // The button Esc presses.
  void DefineBotaoCancelar(QPushButton* botao) { botaoCancelar = botao; }

  void closeEvent(QCloseEvent* evento) override;
  // Within the screen, centred, each time it opens.
  void showEvent(QShowEvent* evento) override;
  // Every event of the dialog runs guarded.
  bool event(QEvent* evento) override;
  void reject() override;

 private:
  QPushButton* botaoCancelar = nullptr;
  bool podeFechar = false;
};

}  // namespace versalto
