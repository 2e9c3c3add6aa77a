#pragma once

// What the main window does around its parametrization grid GrdTemp: the Editar buttons
// BtnEditFormat and BtnEditCondicao placed over the focused FORMATO or CONDICAO cell that is
// edited through them, their clicks opening the format dialog of the row's TIPO or the condition
// dialog; the note edtObservacao under the grid (MostraObservacao); and the live sample of the
// focused row (lblAmostra): the value it takes from a record of the loaded source and what the
// run would make of it, with validation's problems.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "source/execucao/AmostraCampo.h"
#include "support/Interacao.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace versalto {

class GradeParametrizacao;

// The support telephone the message about a condition list too long for its column ends with:
// the value "TelefoneSuporte" of the program's settings (QSettings("OV&E", "Versalto"); on
// Windows the registry key HKCU\Software\OV&E\Versalto), kTelefoneSuportePadrao when it holds
// none.
std::string TelefoneSuporteConfigurado();

class EditorGrade : public QObject {
  Q_OBJECT

 public:
  struct Controles {
    GradeParametrizacao* GrdTemp;  // with its model
    QPushButton* BtnEditFormat;
    QPushButton* BtnEditCondicao;
    QLineEdit* edtObservacao;
    QLabel* lblAmostra;
  };

  EditorGrade(const Controles& controles, Dialogos& dialogos, QObject* pai = nullptr);

  // The telephone the message about a condition list too long for its column names.
  void DefineTelefoneSuporte(std::string telefone) { telefoneSuporte = std::move(telefone); }
  // The source the sample reads its record from (the record as the run numbers it: the first
  // line chosen); a null preview leaves the sample empty.
  void DefineFonte(TipoArquivo tipo, std::shared_ptr<const Previa> previa, std::string separador,
                   int64_t registro);

  // Both buttons hidden (at start-up and on a change of kind).
  void EscondeBotoes();
  // edtObservacao := the focused row's OBSERVACAO.
  void MostraObservacao();
  // The button of the focused cell over it, the other hidden.
  void PosicionaBotaoEditar();
  void MostraAmostra();

  void BtnEditFormatClick();
  void BtnEditCondicaoClick();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // A key in a cell edited through its button (Enter, F2, a character): the button is pressed.
  void PressionaBotao(bool condicao);
  std::size_t LinhaAtual() const;

  Controles c;
  Dialogos& dialogos;
  std::string telefoneSuporte;
  std::shared_ptr<const Previa> previa;
  FonteAmostra fonte;
};

}  // namespace versalto
