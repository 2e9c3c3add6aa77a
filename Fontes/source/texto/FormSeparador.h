#pragma once

// The separator dialog TFrmSeparador ("Separador:"): asks for the field separator of delimited
// text before such a file is loaded. It lives as long as the main window and keeps what was
// typed between uses. Only its buttons close it.

#include <string>

#include "support/Interacao.h"
#include "support/QtDialogoBotoes.h"

class QLineEdit;
class QPushButton;

namespace versalto {

class TFrmSeparador : public DialogoDeBotoes {
  Q_OBJECT

 public:
  explicit TFrmSeparador(Dialogos& dialogos, QWidget* pai = nullptr);

  // Shows the dialog modally: the separator typed, trimmed of blanks, or "" when cancelled.
  std::string PedeSeparador();

 private:
  void BtnOkClick();
  void BtnCancelarClick();

  Dialogos& dialogos;
  QLineEdit* TxtNome = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancelar = nullptr;
  std::string separador;
};

}  // namespace versalto
