/*
 * The decimal dialog mirrors a FormatoDecimal read from the row's FORMATO. Ticking the separator
 * box changes the model through DefineSeparador, and then Mostra rewrites the controls. The two
 * text boxes write their text into the model as it is typed, except while Mostra is setting them.
 */
#include "transform/FormFormatoDecimal.h"

#include <QCheckBox>
#include <QLineEdit>

#include "support/QtControles.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

TFrmFormatoDecimal::TFrmFormatoDecimal(Dialogos& dialogos, TabelaParametrizacao& tabela,
                                       std::size_t linha, QWidget* pai)
    : TFrmFormato(dialogos, tabela, linha, pai),
      modelo(FormatoDecimal::Le(CamposFormato(FormatoAtual()))) {
  setObjectName(QStringLiteral("FrmFormatoDecimal"));
  ChkSeparador = CriaCheckBox("ChkSeparador");
  AdicionaLinha(QStringLiteral("Possui separador decimal: "), ChkSeparador);
  TxtSeparador = CriaTxtSeparador();
  AdicionaLinha(QStringLiteral("Separador: "), TxtSeparador);
  txtQtdDecimais = CriaCaixa("txtQtdDecimais");
  // Characters refused by AceitaNasCasasDecimais are dropped; any other character passes
  // unchanged.
  FiltraCaracteres(txtQtdDecimais, [](char c) -> std::optional<char> {
    if (!AceitaNasCasasDecimais(c)) return std::nullopt;
    return c;
  });
  AdicionaLinha(QStringLiteral("Quantidade de casas decimais: "), txtQtdDecimais);
  ChkCaracteres = AdicionaChkCaracteres();
  Mostra();
  // Mostra capitalised the separator and cut both boxes to one character, so the model takes back
  // what the boxes show, and Salvar writes that.
  modelo.separador = TextoCp1252(TxtSeparador->text());
  modelo.casasDecimais = TextoCp1252(txtQtdDecimais->text());

  connect(ChkSeparador, &QCheckBox::clicked, this,
          Guardado(DialogosFormato(), std::nullopt, [this] { ChkSeparadorClick(); }));
  connect(TxtSeparador, &QLineEdit::textChanged, this,
          Guardado(DialogosFormato(), std::nullopt, [this](const QString& texto) {
            if (!mostrando) modelo.separador = TextoCp1252(texto);
          }));
  connect(txtQtdDecimais, &QLineEdit::textChanged, this,
          Guardado(DialogosFormato(), std::nullopt, [this](const QString& texto) {
            if (!mostrando) modelo.casasDecimais = TextoCp1252(texto);
          }));
  connect(ChkCaracteres, &QCheckBox::toggled, this,
          [this](bool marcado) { modelo.retiraEspeciais = marcado; });
}

void TFrmFormatoDecimal::Mostra() {
  mostrando = true;
  ChkSeparador->setChecked(modelo.possuiSeparador);
  TxtSeparador->setText(TextoQt(Maiusculas(modelo.separador)));
  TxtSeparador->setEnabled(modelo.possuiSeparador);
  txtQtdDecimais->setText(TextoQt(modelo.casasDecimais));
  // A decimal separator and a fixed number of places exclude each other, so only one of the two
  // boxes is enabled.
  txtQtdDecimais->setEnabled(!modelo.possuiSeparador);
  ChkCaracteres->setChecked(modelo.retiraEspeciais);
  mostrando = false;
}

void TFrmFormatoDecimal::ChkSeparadorClick() {
  modelo.DefineSeparador(ChkSeparador->isChecked());
  Mostra();
  // FocoInicial picks the box that was just enabled.
  FocoInicial()->setFocus();
}

QWidget* TFrmFormatoDecimal::ControleDe(CampoFormato campo) {
  switch (campo) {
    case CampoFormato::Separador:
      return TxtSeparador;
    case CampoFormato::CasasDecimais:
      return txtQtdDecimais;
    // Only the two text boxes can be named by a refusal here; any other field gives nullptr and
    // the focus stays where it was.
    default:
      break;
  }
  return nullptr;
}

QWidget* TFrmFormatoDecimal::FocoInicial() {
  return modelo.possuiSeparador ? TxtSeparador : txtQtdDecimais;
}

}  // namespace versalto
