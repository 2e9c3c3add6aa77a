/*
 * Builds the frame shared by the format dialogs and runs their save-and-close cycle. The
 * constructor copies the row's FORMATO once into formatoAtual for the subclass to parse, sizes the
 * window, and lays out a group box whose grid the subclass fills line by line through
 * AdicionaLinha and AdicionaLinhaOrdem. Salvar asks the subclass's Verifica, then writes its Texto
 * into the row; a refusal or a failed write keeps the dialog open. closeEvent turns away every
 * close until one of the two button handlers sets podeFechar, and Esc is routed to Cancelar.
 */
#include "transform/FormFormato.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <initializer_list>

#include "model/GravacaoGrade.h"
#include "support/MostraFalha.h"
#include "support/QtControles.h"
#include "support/QtGuarda.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// Wide enough for "Segundo" beside its arrow.
constexpr int kLarguraOrdem = 72;

// The derived third part of the order is not typed, but it reads as easily as the boxes beside
// it: a disabled box would grey its text out.
void MostraSomenteLeitura(QLineEdit* caixa) {
  caixa->setReadOnly(true);
  // NoFocus keeps Tab from stopping on a box the user cannot change.
  caixa->setFocusPolicy(Qt::NoFocus);
  QPalette paleta = caixa->palette();
  // The base takes the window colour, so the box still stands apart from the editable ones.
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
  caixa->setPalette(paleta);
}

}  // namespace

// Qt::WindowCloseButtonHint is not among the customised hints, so the title bar shows no close
// button; that leaves Salvar and Cancelar as the ways out.
TFrmFormato::TFrmFormato(Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                         QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowMinMaxButtonsHint),
      dialogos_(dialogos),
      tabela_(tabela),
      linha_(linha),
      formatoAtual(TextoOuVazio(tabela.Linhas().at(linha).formato)) {
  setWindowTitle(QStringLiteral("Formato:"));
  setFont(FonteTahoma());
  // The fixed size fits the absolute geometries below: the buttons sit at y 188 with height 30, so
  // they end at 218, inside the 227 height.
  setFixedSize(308, 227);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 292, 176);
  leiaute = new QGridLayout(GroupBox1);
  leiaute->setContentsMargins(8, 8, 8, 8);
  // Column 0 holds the right-aligned labels, and column 1, the controls, takes the spare width.
  leiaute->setColumnStretch(1, 1);
  // Rows stay packed at the top however few of them a dialog adds.
  leiaute->setAlignment(Qt::AlignTop);
  leiaute->setVerticalSpacing(6);

  BtnSalvar = CriaBotao(this, "BtnSalvar", QStringLiteral("&Salvar"), Glifo::Ok);
  BtnSalvar->setGeometry(120, 188, 88, 30);
  BtnSalvar->setDefault(true);
  BtnCancelar = CriaBotao(this, "BtnCancelar", QStringLiteral("Ca&ncelar"), Glifo::Cancelar);
  BtnCancelar->setGeometry(212, 188, 88, 30);
  connect(BtnSalvar, &QPushButton::clicked, this,
          Guardado(dialogos_, std::nullopt, [this] { BtnSalvarClick(); }));
  connect(BtnCancelar, &QPushButton::clicked, this,
          Guardado(dialogos_, std::nullopt, [this] { BtnCancelarClick(); }));
}

void TFrmFormato::AdicionaLinha(const QString& legenda, QWidget* controle) {
  // rowCount is past every row already placed, so each call appends below them.
  const int n = leiaute->rowCount();
  QLabel* rotulo = CriaRotulo(GroupBox1, legenda, controle);
  rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  leiaute->addWidget(rotulo, n, 0);
  leiaute->addWidget(controle, n, 1, Qt::AlignLeft);
}

void TFrmFormato::AdicionaLinhaOrdem(QComboBox* ordem1, QComboBox* ordem2, QLineEdit* ordem3) {
  const int n = leiaute->rowCount();
  auto* linhaOrdem = new QHBoxLayout;
  linhaOrdem->setSpacing(2);
  QLabel* rotulo = CriaRotulo(GroupBox1, QStringLiteral("Ordem: "), ordem1);
  linhaOrdem->addWidget(rotulo);
  // The label and the three boxes share one horizontal layout spanning both grid columns, and each
  // box is 72 pixels wide.
  for (QWidget* parte : std::initializer_list<QWidget*>{ordem1, ordem2, ordem3}) {
    parte->setFixedWidth(kLarguraOrdem);
    linhaOrdem->addWidget(parte);
  }
  linhaOrdem->addStretch();
  leiaute->addLayout(linhaOrdem, n, 0, 1, 2);
  // Only ordem1 is named by the label, so the other two get accessible names of their own.
  ordem2->setAccessibleName(QStringLiteral("Ordem, segunda parte"));
  ordem3->setAccessibleName(QStringLiteral("Ordem, terceira parte"));
  // CriaCaixa limited the box to one character; raising the limit lets setText show a whole unit
  // name instead of only its first letter.
  ordem3->setMaxLength(32767);
  MostraSomenteLeitura(ordem3);
}

QCheckBox* TFrmFormato::AdicionaChkCaracteres() {
  QCheckBox* caixa = CriaCheckBox("ChkCaracteres");
  AdicionaLinha(QStringLiteral("Retirar caracteres especiais\n(inclusive espaço em branco) : "),
                caixa);
  return caixa;
}

QCheckBox* TFrmFormato::CriaCheckBox(const char* nome) {
  auto* caixa = new QCheckBox(GroupBox1);
  caixa->setObjectName(QString::fromLatin1(nome));
  return caixa;
}

QComboBox* TFrmFormato::CriaLista(const char* nome) {
  auto* lista = new QComboBox(GroupBox1);
  lista->setObjectName(QString::fromLatin1(nome));
  lista->setMinimumContentsLength(7);
  // The list's width follows seven characters, not its longest item.
  lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return lista;
}

QLineEdit* TFrmFormato::CriaCaixa(const char* nome) {
  auto* caixa = new QLineEdit(GroupBox1);
  caixa->setObjectName(QString::fromLatin1(nome));
  caixa->setFixedWidth(30);
  caixa->setMaxLength(1);
  return caixa;
}

QLineEdit* TFrmFormato::CriaTxtSeparador() {
  QLineEdit* caixa = CriaCaixa("TxtSeparador");
  FiltraCaracteres(caixa, CaractereDoSeparador);
  return caixa;
}

void TFrmFormato::MostraUnidades(QComboBox* lista, std::span<const UnidadeOrdem> unidades,
                                 std::string_view letras, char escolhida) {
  QStringList nomes;
  for (char letra : letras)
    nomes << NomeDaUnidade(unidades, letra);
  QStringList atuais;
  for (int i = 0; i < lista->count(); ++i)
    atuais << lista->itemText(i);
  // Items are replaced only when the names differ, so repainting an unchanged list keeps its items
  // as they are.
  if (atuais != nomes) {
    lista->clear();
    lista->addItems(nomes);
  }
  // The selection is the position of escolhida in letras: with letras "DMA" and escolhida 'M' the
  // index is 1. A 0, or a letter not offered, leaves no selection (-1).
  const std::size_t indice = escolhida == 0 ? std::string_view::npos : letras.find(escolhida);
  lista->setCurrentIndex(indice == std::string_view::npos ? -1 : static_cast<int>(indice));
}

char TFrmFormato::LetraEscolhida(const QComboBox* lista, std::span<const UnidadeOrdem> unidades) {
  for (const UnidadeOrdem& u : unidades) {
    // The unit is found by the text shown, so no selection (index -1) gives 0.
    if (lista->currentIndex() >= 0 && lista->currentText() == TextoQt(u.nome)) return u.letra;
  }
  return 0;
}

QString TFrmFormato::NomeDaUnidade(std::span<const UnidadeOrdem> unidades, char letra) {
  for (const UnidadeOrdem& u : unidades) {
    // A letter with no unit gives the empty text.
    if (u.letra == letra) return TextoQt(u.nome);
  }
  return {};
}

void TFrmFormato::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Only the first show fits the dialog on the screen and sets the initial focus; later shows
  // leave both alone.
  if (mostrado) return;
  mostrado = true;
  CabeNaTela(this);
  if (QWidget* foco = FocoInicial()) foco->setFocus();
}

void TFrmFormato::BtnSalvarClick() {
  if (std::optional<RecusaFormato> recusa = Verifica()) {
    dialogos_.MostraMensagem(recusa->mensagem, TipoDialogo::Informacao);
    // ControleDe may give nullptr, and then the focus stays where it was.
    if (QWidget* controle = ControleDe(recusa->foco)) controle->setFocus();
    return;
  }
  try {
    AlteraCelula(tabela_, linha_, ColunaTabela::Formato, Texto());
  } catch (const std::exception& falha) {
    // The row refused the text: the dialog stays open with what was chosen.
    MostraFalha(dialogos_, falha);
    return;
  }
  podeFechar = true;
  accept();
}

void TFrmFormato::BtnCancelarClick() {
  podeFechar = true;
  // QDialog::reject is called directly because this class's reject clicks BtnCancelar, which would
  // lead back here without end.
  QDialog::reject();
}

void TFrmFormato::reject() {
  // Esc goes through the button, so it runs the same guarded handler as a click.
  BtnCancelar->click();
}

void TFrmFormato::closeEvent(QCloseEvent* evento) {
  if (podeFechar) {
    QDialog::closeEvent(evento);
  } else {
    // A close from the window system is ignored until a button handler has run.
    evento->ignore();
  }
}

bool TFrmFormato::event(QEvent* evento) {
  return DespachaGuardado(dialogos_, [&] { return QDialog::event(evento); });
}

}  // namespace versalto
