/*
 * Builds the fixed-size separator dialog and runs it modally. PedeSeparador clears the last
 * result, shows the dialog and returns what BtnOkClick stored, or the empty string that
 * BtnCancelarClick leaves. Both button handlers are connected through Guardado with the dialogs
 * object.
 */
#include "source/texto/FormSeparador.h"

#include <QLineEdit>
#include <QPushButton>

#include "source/texto/SeparadorCampos.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"

namespace versalto {

TFrmSeparador::TFrmSeparador(Dialogos& dialogosUsados, QWidget* pai)
    : DialogoDeBotoes(pai), dialogos(dialogosUsados) {
  setObjectName(QStringLiteral("FrmSeparador"));
  setWindowTitle(QStringLiteral("Separador:"));
  setFixedSize(216, 72);

  TxtNome = new QLineEdit(this);
  TxtNome->setObjectName(QStringLiteral("TxtNome"));
  TxtNome->setAccessibleName(QStringLiteral("Separador"));
  TxtNome->setGeometry(8, 8, 200, 23);

  BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
  BtnOk->setObjectName(QStringLiteral("BtnOk"));
  BtnOk->setGeometry(48, 40, 78, 25);
  BtnOk->setDefault(true);
  BtnCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
  BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
  BtnCancelar->setGeometry(130, 40, 78, 25);
  for (QPushButton* botao : {BtnOk, BtnCancelar}) {
    // The accessible name is the caption without its mnemonic marker, so "Ca&ncelar" is read as
    // "Cancelar".
    botao->setAccessibleName(botao->text().remove(QLatin1Char('&')));
    botao->setAutoDefault(true);
  }
  DefineBotaoCancelar(BtnCancelar);
  connect(BtnOk, &QPushButton::clicked, this,
          Guardado(dialogos, std::nullopt, [this] { BtnOkClick(); }));
  connect(BtnCancelar, &QPushButton::clicked, this,
          Guardado(dialogos, std::nullopt, [this] { BtnCancelarClick(); }));
}

std::string TFrmSeparador::PedeSeparador() {
  // Cleared on each call so that a cancelled run never returns the previous separator; the text
  // box keeps its text.
  separador.clear();
  TxtNome->setFocus();
  exec();
  return separador;
}

void TFrmSeparador::BtnOkClick() {
  if (std::optional<std::string> digitado = SeparadorDigitado(TextoCp1252(TxtNome->text()))) {
    separador = *digitado;
    Fecha(QDialog::Accepted);
    return;
  }
  // A blank entry keeps the dialog open: the notice is shown and focus goes back to the field.
  dialogos.MostraMensagem(std::string(kMensagemSeparadorInvalido), TipoDialogo::Informacao);
  TxtNome->setFocus();
}

void TFrmSeparador::BtnCancelarClick() {
  separador.clear();
  Fecha(QDialog::Rejected);
}

}  // namespace versalto
