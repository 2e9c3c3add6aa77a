/*
 * The date dialog keeps its choices in a FormatoData read from the row's FORMATO, and the controls
 * only mirror it. Each user action changes the model, and then Mostra rewrites every control from
 * it. The mostrando flag keeps the separator box's textChanged handler from writing back while
 * Mostra sets it. Salvar's checks, the control to focus on a refusal and the text written all come
 * from the model.
 */
#include "transform/FormFormatoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "support/QtGuarda.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// The letters offered in the first order box, in this order; the second box takes the model's
// remaining options instead.
constexpr std::string_view kLetrasData = "DMA";

}  // namespace

TFrmFormatoData::TFrmFormatoData(Dialogos& dialogos, TabelaParametrizacao& tabela,
                                 std::size_t linha, QWidget* pai)
    : TFrmFormato(dialogos, tabela, linha, pai),
      modelo(FormatoData::Le(CamposFormato(FormatoAtual()))) {
  setObjectName(QStringLiteral("FrmFormatoData"));
  CmbOrdem1 = CriaLista("CmbOrdem1");
  CmbOrdem2 = CriaLista("CmbOrdem2");
  cmbOrdem3 = CriaCaixa("cmbOrdem3");
  AdicionaLinhaOrdem(CmbOrdem1, CmbOrdem2, cmbOrdem3);
  ChkSeparador = CriaCheckBox("ChkSeparador");
  AdicionaLinha(QStringLiteral("Possui separador: "), ChkSeparador);
  TxtSeparador = CriaTxtSeparador();
  AdicionaLinha(QStringLiteral("Separador: "), TxtSeparador);
  txtQtdAno = CriaLista("txtQtdAno");
  txtQtdAno->setMinimumContentsLength(2);
  txtQtdAno->addItems({QStringLiteral("2"), QStringLiteral("4")});
  AdicionaLinha(QStringLiteral("Quantidade de dígitos do ano: "), txtQtdAno);
  ChkCaracteres = AdicionaChkCaracteres();
  Mostra();
  // What the box shows (one character, in capitals) is what Salvar writes.
  modelo.separador = TextoCp1252(TxtSeparador->text());

  // activated fires only on a user's choice, not on the setCurrentIndex calls in Mostra, so these
  // handlers never feed back into themselves.
  connect(CmbOrdem1, &QComboBox::activated, this, Guardado(DialogosFormato(), std::nullopt, [this] {
            modelo.EscolheOrdem1(LetraEscolhida(CmbOrdem1, kUnidadesData));
            Mostra();
          }));
  connect(CmbOrdem2, &QComboBox::activated, this, Guardado(DialogosFormato(), std::nullopt, [this] {
            modelo.EscolheOrdem2(LetraEscolhida(CmbOrdem2, kUnidadesData));
            Mostra();
          }));
  connect(ChkSeparador, &QCheckBox::clicked, this,
          Guardado(DialogosFormato(), std::nullopt, [this] { ChkSeparadorClick(); }));
  connect(TxtSeparador, &QLineEdit::textChanged, this,
          Guardado(DialogosFormato(), std::nullopt, [this](const QString& texto) {
            // While Mostra sets the box, the model already holds the value, so the signal is
            // skipped.
            if (!mostrando) modelo.separador = TextoCp1252(texto);
          }));
  connect(txtQtdAno, &QComboBox::activated, this,
          [this] { modelo.digitosAno = TextoCp1252(txtQtdAno->currentText()); });
  connect(ChkCaracteres, &QCheckBox::toggled, this,
          [this](bool marcado) { modelo.retiraEspeciais = marcado; });
}

void TFrmFormatoData::Mostra() {
  mostrando = true;
  MostraUnidades(CmbOrdem1, kUnidadesData, kLetrasData, modelo.ordem1);
  // The second box is filled after the first, from options that depend on ordem1.
  MostraUnidades(CmbOrdem2, kUnidadesData, modelo.OpcoesOrdem2(), modelo.ordem2);
  CmbOrdem2->setEnabled(modelo.ordem1 != 0);
  cmbOrdem3->setText(NomeDaUnidade(kUnidadesData, modelo.Ordem3()));
  ChkSeparador->setChecked(modelo.possuiSeparador);
  TxtSeparador->setText(TextoQt(Maiusculas(modelo.separador)));
  TxtSeparador->setEnabled(modelo.possuiSeparador);
  // findText gives -1 when digitosAno is neither "2" nor "4", which leaves the list without a
  // selection.
  txtQtdAno->setCurrentIndex(txtQtdAno->findText(TextoQt(modelo.digitosAno)));
  // The separator and the year's digits exclude each other, so only one of the two controls is
  // enabled at a time.
  txtQtdAno->setEnabled(!modelo.possuiSeparador);
  ChkCaracteres->setChecked(modelo.retiraEspeciais);
  mostrando = false;
}

void TFrmFormatoData::ChkSeparadorClick() {
  modelo.DefineSeparador(ChkSeparador->isChecked());
  Mostra();
  (modelo.possuiSeparador ? static_cast<QWidget*>(TxtSeparador) : txtQtdAno)->setFocus();
}

QWidget* TFrmFormatoData::ControleDe(CampoFormato campo) {
  switch (campo) {
    case CampoFormato::Ordem1:
      return CmbOrdem1;
    case CampoFormato::Ordem2:
      return CmbOrdem2;
    case CampoFormato::Separador:
      return TxtSeparador;
    case CampoFormato::DigitosAno:
      return txtQtdAno;
    // A date has no decimal places, so that refusal gives nullptr and the focus stays where it
    // was.
    case CampoFormato::CasasDecimais:
      break;
  }
  return nullptr;
}

QWidget* TFrmFormatoData::FocoInicial() {
  return CmbOrdem1;
}

}  // namespace versalto
