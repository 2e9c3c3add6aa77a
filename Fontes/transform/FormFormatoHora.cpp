/*
 * The time dialog mirrors a FormatoHora read from the row's FORMATO. Ticking the seconds, choosing
 * an order unit or ticking the separator changes the model through its methods, and then Mostra
 * rewrites every control. The separator box writes its text into the model as it is typed, except
 * while Mostra sets it. Salvar's checks, the focus on a refusal and the text written all come from
 * the model.
 */
#include "transform/FormFormatoHora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "support/QtGuarda.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

TFrmFormatoHora::TFrmFormatoHora(Dialogos& dialogos, TabelaParametrizacao& tabela,
                                 std::size_t linha, QWidget* pai)
    : TFrmFormato(dialogos, tabela, linha, pai),
      modelo(FormatoHora::Le(CamposFormato(FormatoAtual()))) {
  setObjectName(QStringLiteral("FrmFormatoHora"));
  ChkSegundos = CriaCheckBox("ChkSegundos");
  AdicionaLinha(QStringLiteral("Possui segundos: "), ChkSegundos);
  CmbOrdem1 = CriaLista("CmbOrdem1");
  CmbOrdem2 = CriaLista("CmbOrdem2");
  cmbOrdem3 = CriaCaixa("cmbOrdem3");
  AdicionaLinhaOrdem(CmbOrdem1, CmbOrdem2, cmbOrdem3);
  ChkSeparador = CriaCheckBox("ChkSeparador");
  AdicionaLinha(QStringLiteral("Possui separador: "), ChkSeparador);
  TxtSeparador = CriaTxtSeparador();
  AdicionaLinha(QStringLiteral("Separador: "), TxtSeparador);
  ChkCaracteres = AdicionaChkCaracteres();
  Mostra();
  // The model takes back the separator as the box shows it: in capitals and one character long.
  modelo.separador = TextoCp1252(TxtSeparador->text());

  connect(ChkSegundos, &QCheckBox::clicked, this,
          Guardado(DialogosFormato(), std::nullopt, [this](bool marcado) {
            modelo.DefineSegundos(marcado);
            Mostra();
          }));
  connect(CmbOrdem1, &QComboBox::activated, this, Guardado(DialogosFormato(), std::nullopt, [this] {
            modelo.EscolheOrdem1(LetraEscolhida(CmbOrdem1, kUnidadesHora));
            Mostra();
          }));
  connect(CmbOrdem2, &QComboBox::activated, this, Guardado(DialogosFormato(), std::nullopt, [this] {
            modelo.EscolheOrdem2(LetraEscolhida(CmbOrdem2, kUnidadesHora));
            Mostra();
          }));
  connect(ChkSeparador, &QCheckBox::clicked, this,
          Guardado(DialogosFormato(), std::nullopt, [this] { ChkSeparadorClick(); }));
  connect(TxtSeparador, &QLineEdit::textChanged, this,
          Guardado(DialogosFormato(), std::nullopt, [this](const QString& texto) {
            if (!mostrando) modelo.separador = TextoCp1252(texto);
          }));
  connect(ChkCaracteres, &QCheckBox::toggled, this,
          [this](bool marcado) { modelo.retiraEspeciais = marcado; });
}

void TFrmFormatoHora::Mostra() {
  mostrando = true;
  ChkSegundos->setChecked(modelo.possuiSegundos);
  // Both boxes take their options from the model, because the units offered depend on the seconds
  // and on the first choice.
  MostraUnidades(CmbOrdem1, kUnidadesHora, modelo.OpcoesOrdem1(), modelo.ordem1);
  MostraUnidades(CmbOrdem2, kUnidadesHora, modelo.OpcoesOrdem2(), modelo.ordem2);
  // Without seconds the second box holds the one unit left, chosen already.
  CmbOrdem2->setEnabled(modelo.ordem1 != 0 && modelo.possuiSegundos);
  cmbOrdem3->setText(NomeDaUnidade(kUnidadesHora, modelo.Ordem3()));
  ChkSeparador->setChecked(modelo.possuiSeparador);
  TxtSeparador->setText(TextoQt(Maiusculas(modelo.separador)));
  TxtSeparador->setEnabled(modelo.possuiSeparador);
  ChkCaracteres->setChecked(modelo.retiraEspeciais);
  mostrando = false;
}

void TFrmFormatoHora::ChkSeparadorClick() {
  modelo.DefineSeparador(ChkSeparador->isChecked());
  Mostra();
  // Only a separator that was just enabled takes the focus; clearing it leaves the focus where it
  // was.
  if (modelo.possuiSeparador) TxtSeparador->setFocus();
}

QWidget* TFrmFormatoHora::ControleDe(CampoFormato campo) {
  switch (campo) {
    case CampoFormato::Ordem1:
      return CmbOrdem1;
    case CampoFormato::Ordem2:
      return CmbOrdem2;
    case CampoFormato::Separador:
      return TxtSeparador;
    // A time has neither year digits nor decimal places, so those refusals give nullptr.
    case CampoFormato::DigitosAno:
    case CampoFormato::CasasDecimais:
      break;
  }
  return nullptr;
}

QWidget* TFrmFormatoHora::FocoInicial() {
  // With no separator, nullptr leaves the dialog's default first focus.
  return modelo.possuiSeparador ? TxtSeparador : nullptr;
}

}  // namespace versalto
