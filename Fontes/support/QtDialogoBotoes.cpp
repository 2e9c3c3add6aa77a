/*
 * Closes the dialog only through Fecha, which raises the flag that closeEvent checks. Esc goes
 * through reject and clicks the cancel button, and every event passes through the guard.
 */
#include "support/QtDialogoBotoes.h"

#include <QCloseEvent>
#include <QPushButton>

#include "support/QtGuarda.h"
#include "support/QtTela.h"

namespace versalto {

// The customize and title hints, with no close-button hint, give a title bar without a close box.
DialogoDeBotoes::DialogoDeBotoes(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void DialogoDeBotoes::Fecha(int resultado) {
  podeFechar = true;
  done(resultado);
  podeFechar = false;  // the same dialog may be shown again
}

void DialogoDeBotoes::closeEvent(QCloseEvent* evento) {
  if (podeFechar) {
    QDialog::closeEvent(evento);
  } else {
    evento->ignore();
  }
}

void DialogoDeBotoes::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CabeNaTela(this);
}

void DialogoDeBotoes::reject() {
  // If the cancel button is unset, hidden or disabled, Esc does nothing.
  if (botaoCancelar != nullptr && botaoCancelar->isVisible() && botaoCancelar->isEnabled()) {
    botaoCancelar->click();
  }
}

bool DialogoDeBotoes::event(QEvent* evento) {
  return DespachaGuardado([&] { return QDialog::event(evento); });
}

}  // namespace versalto
