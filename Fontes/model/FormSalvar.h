#pragma once

// The save dialog TFrmSalvar ("Salvar como:"): the name to save the parametrization under. Its
// name field takes only letters A to Z, digits and blanks as they are typed. "&Salvar" saves
// through the parametrization model, which refuses an empty name and asks before overwriting;
// the dialog stays open until a save goes through or "Ca&ncelar" is pressed.

#include <QString>

#include "model/ModeloParametrizacao.h"
#include "support/QtDialogoBotoes.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace versalto {

// Whether a character typed into the name field is kept: A-Z, a-z, 0-9, the blank, and the
// Backspace, Enter and Esc keys.
bool CaractereNomeAceito(QChar caractere);

class TFrmSalvar : public DialogoDeBotoes {
  Q_OBJECT

 public:
  explicit TFrmSalvar(ModeloParametrizacao& modelo, QWidget* pai = nullptr);

  // The name offered when the dialog opens.
  void DefineNome(const QString& nome);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void BtnSalvarClick();
  void BtnCancelarClick();

  ModeloParametrizacao& modelo;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* TxtNome = nullptr;
  QPushButton* BtnSalvar = nullptr;
  QPushButton* BtnCancelar = nullptr;
};

}  // namespace versalto
