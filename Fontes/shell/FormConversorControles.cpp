// TFrmConversor: its controls, their names and places, and their signals.

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "model/QtGradeParametrizacao.h"
#include "model/QtModeloTabela.h"
#include "shell/FormConversor.h"
#include "shell/QtEditorGrade.h"
#include "shell/QtPainelProgresso.h"
#include "source/previa/QtGradePrevia.h"
#include "source/previa/QtModeloLinhas.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/FormSeparador.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"
#include "support/TiposArquivo.h"

namespace versalto {

namespace {

// Names a control for the tests and for screen readers.
template <class T>
T* Nomeia(T* controle, const char* nome, const QString& acessivel) {
  controle->setObjectName(QString::fromLatin1(nome));
  controle->setAccessibleName(acessivel);
  return controle;
}

QPushButton* Botao(const QString& legenda, const char* nome, QWidget* pai) {
  auto* botao = Nomeia(new QPushButton(legenda, pai), nome,
                       QString(legenda).remove(QLatin1Char('&')).trimmed());
  // Enter presses the focused button, as the window system's buttons do.
  botao->setAutoDefault(true);
  return botao;
}

// A line list of a million items: no size worked out from every item, no completion over them.
QComboBox* ListaDeLinhas(const char* nome, const QString& acessivel, bool digitavel,
                         ModeloLinhas* modelo, QWidget* pai) {
  auto* lista = Nomeia(new QComboBox(pai), nome, acessivel);
  lista->setEditable(digitavel);
  lista->setModel(modelo);
  if (digitavel) {
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setCompleter(nullptr);
  }
  lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lista->setMinimumContentsLength(9);
  if (auto* visao = qobject_cast<QListView*>(lista->view())) visao->setUniformItemSizes(true);
  return lista;
}

QLabel* Rotulo(const QString& texto, QWidget* pai) {
  return new QLabel(texto, pai);
}

}  // namespace

void TFrmConversor::CriaControles() {
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPixelSize(11);
  fonte.setBold(true);
  setFont(fonte);
  setWindowTitle(QStringLiteral("QX-Versalto"));
  resize(1016, 720);

  auto* centro = new QWidget(this);
  auto* leiaute = new QVBoxLayout(centro);
  leiaute->setContentsMargins(6, 6, 6, 0);
  leiaute->addWidget(CriaAreaArquivo());

  divisor = new QSplitter(Qt::Vertical, centro);
  divisor->setObjectName(QStringLiteral("divisor"));
  divisor->setChildrenCollapsible(false);
  divisor->addWidget(CriaAreaPrevia());
  divisor->addWidget(CriaAreaParametrizacao());
  divisor->setStretchFactor(0, 1);
  divisor->setStretchFactor(1, 1);
  leiaute->addWidget(divisor, 1);
  setCentralWidget(centro);

  lblInformacaoArquivo =
      Nomeia(new QLabel(this), "lblInformacaoArquivo", QStringLiteral("Informações do arquivo"));
  statusBar()->addWidget(lblInformacaoArquivo, 1);

  DlgArquivo = Nomeia(new QFileDialog(this), "DlgArquivo", QStringLiteral("Abrir"));
  DlgArquivo->setFileMode(QFileDialog::ExistingFile);
  DlgArquivo->setAcceptMode(QFileDialog::AcceptOpen);
  DlgArquivo->setSizeGripEnabled(true);
  FrmSeparador = new TFrmSeparador(*this, this);
}

QWidget* TFrmConversor::CriaAreaArquivo() {
  auto* grupo = new QGroupBox(QStringLiteral(" Arquivo : "));
  grupo->setObjectName(QStringLiteral("GroupBox1"));
  auto* grade = new QGridLayout(grupo);
  grade->setHorizontalSpacing(6);

  CmbTipoArquivo =
      Nomeia(new QComboBox(grupo), "CmbTipoArquivo", QStringLiteral("Tipo de arquivo"));
  for (const DescricaoTipoArquivo& tipo : kTiposArquivo)
    CmbTipoArquivo->addItem(TextoQt(tipo.legenda));
  CmbTipoArquivo->setMinimumWidth(170);

  // lblArquivo fills a sunken panel; TxtArquivo, never shown, holds the path.
  auto* painelNome = new QLabel(grupo);
  painelNome->setObjectName(QStringLiteral("PnlArquivo"));
  painelNome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* leiauteNome = new QHBoxLayout(painelNome);
  leiauteNome->setContentsMargins(2, 1, 2, 1);
  lblArquivo = Nomeia(new QLabel(painelNome), "lblArquivo", QStringLiteral("Nome"));
  lblArquivo->setTextInteractionFlags(Qt::NoTextInteraction);
  lblArquivo->setMinimumWidth(120);
  lblArquivo->setToolTip(QStringLiteral("Clique duas vezes para escolher o arquivo."));
  leiauteNome->addWidget(lblArquivo);
  painelNome->installEventFilter(this);
  lblArquivo->installEventFilter(this);
  TxtArquivo = Nomeia(new QLineEdit(grupo), "TxtArquivo", QStringLiteral("Caminho do arquivo"));
  TxtArquivo->setReadOnly(true);
  TxtArquivo->hide();
  BtnArquivo = Botao(QStringLiteral("Procurar"), "BtnArquivo", grupo);

  lblQtde = Nomeia(new QLabel(grupo), "lblQtde", QStringLiteral("Total de registros"));
  lblQtde->setMinimumWidth(190);
  modeloLinhas = new ModeloLinhas(this);
  CmbLinha = ListaDeLinhas("CmbLinha", QStringLiteral("Linha inicial"), true, modeloLinhas, grupo);
  cmbLinhaFinal =
      ListaDeLinhas("cmbLinhaFinal", QStringLiteral("Linha final"), false, modeloLinhas, grupo);

  auto* saida = new QGroupBox(QStringLiteral(" Gerar : "), grupo);
  saida->setObjectName(QStringLiteral("GrpSaida"));
  auto* leiauteSaida = new QHBoxLayout(saida);
  leiauteSaida->setContentsMargins(8, 2, 8, 2);
  rbtLayoutPadrao = Nomeia(new QRadioButton(QStringLiteral("Txt-Layout  Padrão "), saida),
                           "rbtLayoutPadrao", QStringLiteral("Txt-Layout Padrão"));
  rbtXmlOutros = Nomeia(new QRadioButton(QStringLiteral("Xml-Outros Docs"), saida), "rbtXmlOutros",
                        QStringLiteral("Xml-Outros Docs"));
  rbtLayoutPadrao->setChecked(true);
  leiauteSaida->addWidget(rbtLayoutPadrao);
  leiauteSaida->addWidget(rbtXmlOutros);

  CmdProcessar = Botao(QStringLiteral("&Converter"), "CmdProcessar", grupo);
  CmdSair = Botao(QStringLiteral("Sai&r"), "CmdSair", grupo);
  for (QPushButton* botao : {BtnArquivo, CmdProcessar, CmdSair})
    botao->setMinimumSize(96, 26);

  grade->addWidget(Rotulo(QStringLiteral("Tipo : "), grupo), 0, 0);
  grade->addWidget(CmbTipoArquivo, 0, 1);
  grade->addWidget(Rotulo(QStringLiteral("Nome : "), grupo), 0, 2, Qt::AlignRight);
  grade->addWidget(painelNome, 0, 3, 1, 6);
  grade->addWidget(BtnArquivo, 0, 9);
  grade->addWidget(lblQtde, 1, 0, 1, 2);
  grade->addWidget(Rotulo(QStringLiteral("Linha inicial : "), grupo), 1, 2, Qt::AlignRight);
  grade->addWidget(CmbLinha, 1, 3);
  grade->addWidget(Rotulo(QStringLiteral("Linha final : "), grupo), 1, 4, Qt::AlignRight);
  grade->addWidget(cmbLinhaFinal, 1, 5);
  grade->addWidget(saida, 1, 6);
  grade->addWidget(CmdProcessar, 1, 8);
  grade->addWidget(CmdSair, 1, 9);
  grade->setColumnStretch(7, 1);
  return grupo;
}

QWidget* TFrmConversor::CriaAreaPrevia() {
  auto* painel = new QWidget;
  auto* leiaute = new QVBoxLayout(painel);
  leiaute->setContentsMargins(0, 0, 0, 0);
  leiaute->setSpacing(3);

  areaPrevia = new QWidget(painel);
  areaPrevia->setObjectName(QStringLiteral("areaPrevia"));
  areaPrevia->setMinimumHeight(120);
  StgXls = Nomeia(new GradePrevia(areaPrevia), "StgXls", QStringLiteral("Prévia da planilha"));
  TXTArqTexto =
      Nomeia(new VisaoTexto(areaPrevia), "TXTArqTexto", QStringLiteral("Prévia do arquivo"));
  StgXls->hide();
  TXTArqTexto->hide();
  PnlStatus = Nomeia(new QLabel(areaPrevia), "PnlStatus", QStringLiteral("Situação"));
  PnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PnlStatus->setAlignment(Qt::AlignCenter);
  PnlStatus->setAutoFillBackground(true);
  QFont fonteStatus = PnlStatus->font();
  fonteStatus.setPixelSize(16);
  PnlStatus->setFont(fonteStatus);
  PnlProgresso = new PainelProgresso(areaPrevia);
  areaPrevia->installEventFilter(this);
  leiaute->addWidget(areaPrevia, 1);

  auto* barra = new QHBoxLayout;
  lblSelecao = Nomeia(new QLabel(painel), "lblSelecao", QStringLiteral("Trecho selecionado"));
  lblSelecao->setTextInteractionFlags(Qt::TextSelectableByMouse);
  BtnMarcarCampo = Botao(QStringLiteral("&Marcar no campo atual"), "BtnMarcarCampo", painel);
  BtnMarcarCampo->setToolTip(
      QStringLiteral("Grava a posição e o tamanho do trecho selecionado na prévia na linha "
                     "atual da parametrização."));
  barra->addWidget(lblSelecao, 1);
  barra->addWidget(BtnMarcarCampo);
  leiaute->addLayout(barra);
  return painel;
}

QWidget* TFrmConversor::CriaAreaParametrizacao() {
  GroupBox3 = new QGroupBox(QStringLiteral(" Parametrização : "));
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* leiaute = new QVBoxLayout(GroupBox3);

  auto* linha = new QHBoxLayout;
  CmbArquivos = Nomeia(new QComboBox(GroupBox3), "CmbArquivos", QStringLiteral("Parametrização"));
  CmbArquivos->setEditable(true);
  CmbArquivos->setInsertPolicy(QComboBox::NoInsert);
  CmbArquivos->setMinimumWidth(280);
  CmdSalvar = Botao(QStringLiteral("&Salvar Parametrização  "), "CmdSalvar", GroupBox3);
  CmdSalvar->setMinimumHeight(26);
  linha->addWidget(Rotulo(QStringLiteral("Nome : "), GroupBox3));
  linha->addWidget(CmbArquivos);
  linha->addWidget(CmdSalvar);
  linha->addStretch(1);
  leiaute->addLayout(linha);

  GrdTemp = Nomeia(new GradeParametrizacao(GroupBox3), "GrdTemp", QStringLiteral("Parametrização"));
  GrdTemp->setMinimumHeight(120);
  leiaute->addWidget(GrdTemp, 1);

  // The Editar buttons float over the focused cell of the grid (EditorGrade places them).
  BtnEditCondicao = Botao(QStringLiteral("Editar"), "BtnEditCondicao", GroupBox3);
  BtnEditFormat = Botao(QStringLiteral("Editar"), "BtnEditFormat", GroupBox3);

  edtObservacao = Nomeia(new QLineEdit(GroupBox3), "edtObservacao", QStringLiteral("Observações"));
  leiaute->addWidget(edtObservacao);
  lblAmostra = Nomeia(new QLabel(GroupBox3), "lblAmostra", QStringLiteral("Amostra do campo"));
  leiaute->addWidget(lblAmostra);
  return GroupBox3;
}

void TFrmConversor::ConectaControles() {
  GrdTemp->DefineModelo(modeloTabela.get());
  editorGrade = new EditorGrade(
      EditorGrade::Controles{GrdTemp, BtnEditFormat, BtnEditCondicao, edtObservacao, lblAmostra},
      *this, this);
  editorGrade->DefineTelefoneSuporte(TelefoneSuporteConfigurado());
  // Every signal reaches the window through the guard: a failure is shown, never thrown on.
  Dialogos& eu = *this;
  connect(CmbTipoArquivo, &QComboBox::activated, this,
          Guardado(eu, Operacao::CarregarTipoArquivo, [this] { CmbTipoArquivoClick(); }));
  connect(BtnArquivo, &QPushButton::clicked, this,
          Guardado(eu, Operacao::AbrirArquivo, [this] { BtnArquivoClick(); }));
  connect(TxtArquivo, &QLineEdit::textChanged, this,
          Guardado(eu, std::nullopt, [this] { TxtArquivoChange(); }));
  connect(CmdSair, &QPushButton::clicked, this,
          Guardado(eu, std::nullopt, [this] { CmdSairClick(); }));
  connect(CmbArquivos, &QComboBox::activated, this,
          Guardado(eu, Operacao::CarregarArquivo, [this] { CmbArquivosClick(); }));
  connect(CmdSalvar, &QPushButton::clicked, this,
          Guardado(eu, Operacao::AbrirTelaSalvar, [this] { CmdSalvarClick(); }));
  connect(TXTArqTexto, &VisaoTexto::SelecaoAlterada, this,
          Guardado(eu, std::nullopt, [this](const std::optional<LeituraSelecao>& leitura) {
            TXTArqTextoSelectionChange(leitura);
          }));
  connect(StgXls->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Guardado(eu, std::nullopt, [this] { StgXlsCelulaAtual(); }));
  connect(BtnMarcarCampo, &QPushButton::clicked, this,
          Guardado(eu, std::nullopt, [this] { BtnMarcarCampoClick(); }));
  connect(modeloTabela.get(), &ModeloTabela::FalhaEdicao, this,
          Guardado(eu, std::nullopt, [this](const QString& mensagem) {
            MostraMensagem(TextoCp1252(mensagem), TipoDialogo::Erro);
          }));
  connect(CmbLinha, &QComboBox::currentTextChanged, this,
          Guardado(eu, std::nullopt, [this] { AtualizaAmostra(); }));
}

void TFrmConversor::PosicionaAreaPrevia() {
  const QRect area = areaPrevia->rect();
  for (QWidget* controle : std::initializer_list<QWidget*>{StgXls, TXTArqTexto, PnlStatus})
    controle->setGeometry(area);
  PnlStatus->raise();
  PnlProgresso->Centraliza();
  PnlProgresso->raise();
}

}  // namespace versalto
