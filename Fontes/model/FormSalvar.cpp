/*
 * Builds the save dialog from widgets at fixed pixel positions. Keystrokes in the name field go
 * through eventFilter and CaractereNomeAceito. On Salvar, the dialog passes the typed name,
 * converted by TextoCp1252, to ModeloParametrizacao::SalvaParametrizacao. It closes as Accepted
 * only when the model answers Salvo. Any other answer, or an exception, leaves it open with focus
 * back in the name field.
 */
#include "model/FormSalvar.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "support/FormShowMessage.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"

namespace versalto {

// Backspace, Enter and Esc arrive as the characters \b, \r and \x1b in the key text. They are
// accepted so that eventFilter does not swallow those keys.
bool CaractereNomeAceito(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
         u == u' ' || u == u'\b' || u == u'\r' || u == u'\x1b';
}

TFrmSalvar::TFrmSalvar(ModeloParametrizacao& modeloUsado, QWidget* pai)
    : DialogoDeBotoes(pai), modelo(modeloUsado) {
  setObjectName(QStringLiteral("FrmSalvar"));
  setWindowTitle(QStringLiteral("Salvar como:"));
  setWindowFlag(Qt::WindowMinMaxButtonsHint);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(11);
  setFont(fonte);
  // A fixed size matches the absolute geometry given to every child widget below.
  setFixedSize(308, 91);

  GroupBox1 = new QGroupBox(QStringLiteral(" Nome : "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(6, 2, 296, 50);
  TxtNome = new QLineEdit(GroupBox1);
  TxtNome->setObjectName(QStringLiteral("TxtNome"));
  TxtNome->setAccessibleName(QStringLiteral("Nome"));
  TxtNome->setGeometry(10, 19, 276, 22);
  // Without this filter, eventFilter would never see the name field's key presses and nothing
  // would be dropped.
  TxtNome->installEventFilter(this);

  BtnSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
  BtnSalvar->setObjectName(QStringLiteral("BtnSalvar"));
  BtnSalvar->setGeometry(146, 59, 75, 25);
  // As the default button, Salvar is triggered by Enter in the name field.
  BtnSalvar->setDefault(true);
  BtnCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
  BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
  BtnCancelar->setGeometry(227, 59, 75, 25);
  for (QPushButton* botao : {BtnSalvar, BtnCancelar}) {
    // Removes the '&' mnemonic marker, so the accessible names read "Salvar" and "Cancelar".
    botao->setAccessibleName(botao->text().remove(QLatin1Char('&')));
    botao->setAutoDefault(true);
  }
  DefineBotaoCancelar(BtnCancelar);
  connect(BtnSalvar, &QPushButton::clicked, this, Guardado([this] { BtnSalvarClick(); }));
  connect(BtnCancelar, &QPushButton::clicked, this, Guardado([this] { BtnCancelarClick(); }));
  TxtNome->setFocus();
}

void TFrmSalvar::DefineNome(const QString& nome) {
  TxtNome->setText(nome);
}

// TxtNomeKeyPress: a character outside the allowed ones is dropped as it is typed.
bool TFrmSalvar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == TxtNome && evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Delete and Tab edit and move as keys, not as characters typed.
    const bool digitado = tecla->key() != Qt::Key_Delete && tecla->key() != Qt::Key_Tab &&
                          tecla->key() != Qt::Key_Backtab && !tecla->text().isEmpty();
    // Returning true consumes the event, so the line edit never receives the character. A typed
    // '-' or 'ç' is dropped this way.
    if (digitado && !CaractereNomeAceito(tecla->text().front())) return true;
  }
  return DialogoDeBotoes::eventFilter(objeto, evento);
}

void TFrmSalvar::BtnSalvarClick() {
  try {
    // A NomeInvalido or NaoSobrepor result falls through without closing. The model has already
    // shown its own message.
    if (modelo.SalvaParametrizacao(TextoCp1252(TxtNome->text())) == ResultadoSalvar::Salvo) {
      Fecha(QDialog::Accepted);
      return;
    }
  } catch (const std::exception& falha) {
    // A folder or file that cannot be written: the platform's own error box, and the dialog
    // stays open for another name.
    QMessageBox::critical(this, TituloDialogos(), TextoQt(falha.what()));
  }
  // Reached on every path that does not close the dialog, so the user can type another name right
  // away.
  TxtNome->setFocus();
}

void TFrmSalvar::BtnCancelarClick() {
  Fecha(QDialog::Rejected);
}

}  // namespace versalto
