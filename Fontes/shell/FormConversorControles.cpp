// TFrmConversor: its controls, their names and places, and their signals.

#include <QComboBox>
#include <QFileDialog>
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
#include "support/QtAcesso.h"
#include "support/QtGuarda.h"
#include "support/QtRotuloElidido.h"
#include "support/QtTexto.h"
#include "support/TiposArquivo.h"

namespace versalto {

namespace {

// Names a control for the tests and for screen readers.
template <class T>
T* Nomeia(T* controle, const char* nome, const QString& acessivel) {
  // The object name is what findChild and the tests look for; the accessible name is what screen
  // readers announce.
  controle->setObjectName(QString::fromLatin1(nome));
  controle->setAccessibleName(acessivel);
  return controle;
}

QPushButton* Botao(const QString& legenda, const char* nome, QWidget* pai) {
  // The accessible name drops the mnemonic's '&' and the trailing blanks: "&Salvar Parametrização
  // " becomes "Salvar Parametrização".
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
    // Typed text is never added as an item, so typing leaves unchanged the ModeloLinhas that both
    // lists share.
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setCompleter(nullptr);
  }
  lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The width is worked out from 9 characters, not from the items.
  lista->setMinimumContentsLength(9);
  // Uniform sizes let the popup measure one row instead of each one; the cast skips this if the
  // view is not a QListView.
  if (auto* visao = qobject_cast<QListView*>(lista->view())) visao->setUniformItemSizes(true);
  return lista;
}

// A label that names `controle` (its buddy) for the keyboard and the screen readers.
QLabel* Rotulo(const QString& texto, QWidget* controle, QWidget* pai) {
  auto* rotulo = new QLabel(texto, pai);
  LigaRotulo(rotulo, controle);
  return rotulo;
}

// A label that shows a text of the program's (a file name, a total, a status): screen readers
// read what it shows, and `descricao` says what that is.
QLabel* Mostrador(const char* nome, const QString& descricao, QWidget* pai) {
  auto* mostrador = new QLabel(pai);
  mostrador->setObjectName(QString::fromLatin1(nome));
  DescreveMostrador(mostrador, descricao);
  return mostrador;
}

// A group box announced by its caption without the blanks and the colon around it.
QGroupBox* Grupo(const QString& legenda, const char* nome, QWidget* pai) {
  auto* grupo = new QGroupBox(legenda, pai);
  grupo->setObjectName(QString::fromLatin1(nome));
  grupo->setAccessibleName(NomeDoRotulo(legenda));
  return grupo;
}

}  // namespace

void TFrmConversor::CriaControles() {
  // Runs before any control is made.
  InstalaAcessibilidade();
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setStyleHint(QFont::SansSerif);
  // The window's font passes on to every child that sets none of its own; PnlStatus starts from it
  // and only changes the size.
  fonte.setPixelSize(11);
  fonte.setBold(true);
  setFont(fonte);
  // Only until FormCreate replaces it with the caption that carries the version.
  setWindowTitle(QStringLiteral("QX-Versalto"));
  // The size before Mostra restores the remembered geometry or maximizes the window.
  resize(1016, 720);

  auto* centro = new QWidget(this);
  auto* leiaute = new QVBoxLayout(centro);
  leiaute->setContentsMargins(6, 6, 6, 0);
  leiaute->addWidget(CriaAreaArquivo());

  divisor = new QSplitter(Qt::Vertical, centro);
  divisor->setObjectName(QStringLiteral("divisor"));
  // With both areas' minimum heights of 60, dragging the splitter can shrink either area but never
  // hide it.
  divisor->setChildrenCollapsible(false);
  divisor->addWidget(CriaAreaPrevia());
  divisor->addWidget(CriaAreaParametrizacao());
  // Equal factors split any extra height evenly between the preview and the parametrization.
  divisor->setStretchFactor(0, 1);
  divisor->setStretchFactor(1, 1);
  leiaute->addWidget(divisor, 1);
  setCentralWidget(centro);

  lblInformacaoArquivo = new RotuloElidido(this);
  lblInformacaoArquivo->setObjectName(QStringLiteral("lblInformacaoArquivo"));
  DescreveMostrador(lblInformacaoArquivo, QStringLiteral("Informações do arquivo"));
  statusBar()->addWidget(lblInformacaoArquivo, 1);

  // DlgArquivo is still null here, so the first dialog keeps its own default folder.
  CriaDlgArquivo();
  FrmSeparador = new TFrmSeparador(*this, this);
}

// Called again on each change of kind. The old dialog's folder is read before it is deleted, so
// the operator stays where they last browsed.
void TFrmConversor::CriaDlgArquivo() {
  auto* novo = Nomeia(new QFileDialog(this), "DlgArquivo", QStringLiteral("Abrir"));
  // Only a single existing file can be accepted; EscolheNoDialogo takes the first of
  // selectedFiles.
  novo->setFileMode(QFileDialog::ExistingFile);
  novo->setAcceptMode(QFileDialog::AcceptOpen);
  novo->setSizeGripEnabled(true);
  if (DlgArquivo != nullptr) {
    novo->setDirectory(DlgArquivo->directory());
    delete DlgArquivo;
  }
  DlgArquivo = novo;
}

QWidget* TFrmConversor::CriaAreaArquivo() {
  // Made without a parent; adding it to the central layout gives it one.
  auto* grupo = Grupo(QStringLiteral(" Arquivo : "), "GroupBox1", nullptr);
  auto* leiaute = new QVBoxLayout(grupo);
  leiaute->setSpacing(4);

  CmbTipoArquivo = Nomeia(new QComboBox(grupo), "CmbTipoArquivo", QString());
  // The combo's index is used as the TipoArquivo value (TipoSelecionado, MostraTipoDaTabela), so
  // kTiposArquivo must list the kinds in the enum's order.
  for (const DescricaoTipoArquivo& tipo : kTiposArquivo)
    CmbTipoArquivo->addItem(TextoQt(tipo.legenda));
  CmbTipoArquivo->setMinimumWidth(170);

  // lblArquivo fills a sunken panel; TxtArquivo, never shown, holds the path.
  auto* painelNome = new QLabel(grupo);
  painelNome->setObjectName(QStringLiteral("PnlArquivo"));
  painelNome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* leiauteNome = new QHBoxLayout(painelNome);
  leiauteNome->setContentsMargins(2, 1, 2, 1);
  lblArquivo = Mostrador("lblArquivo", QStringLiteral("Nome do arquivo"), painelNome);
  // The label takes no text selection, so a double click there reaches eventFilter as a choice of
  // file.
  lblArquivo->setTextInteractionFlags(Qt::NoTextInteraction);
  lblArquivo->setMinimumWidth(120);
  lblArquivo->setToolTip(QStringLiteral("Clique duas vezes para escolher o arquivo."));
  leiauteNome->addWidget(lblArquivo);
  // Filters on both the panel and the label: eventFilter accepts a double click on lblArquivo or
  // on its parent, which is this panel.
  painelNome->installEventFilter(this);
  lblArquivo->installEventFilter(this);
  TxtArquivo = Nomeia(new QLineEdit(grupo), "TxtArquivo", QStringLiteral("Caminho do arquivo"));
  // It is changed only by code: its textChanged runs TxtArquivoChange, which copies the path into
  // lblArquivo.
  TxtArquivo->setReadOnly(true);
  TxtArquivo->hide();
  BtnArquivo = Botao(QStringLiteral("Procurar"), "BtnArquivo", grupo);

  lblQtde = Mostrador("lblQtde", QStringLiteral("Total de registros"), grupo);
  lblQtde->setMinimumWidth(120);
  // One model for both lists: one DefineLinhas fills the initial and the final lists together, and
  // both indices name the same lines.
  modeloLinhas = new ModeloLinhas(this);
  CmbLinha = ListaDeLinhas("CmbLinha", QString(), true, modeloLinhas, grupo);
  // Not editable: PreparaConfiguracao reads only its index, and -1 means no final line.
  cmbLinhaFinal = ListaDeLinhas("cmbLinhaFinal", QString(), false, modeloLinhas, grupo);

  auto* saida = Grupo(QStringLiteral(" Gerar : "), "GrpSaida", grupo);
  // One above the other: side by side they would not leave the row room on a small screen.
  auto* leiauteSaida = new QVBoxLayout(saida);
  leiauteSaida->setContentsMargins(8, 0, 8, 2);
  leiauteSaida->setSpacing(0);
  rbtLayoutPadrao = Nomeia(new QRadioButton(QStringLiteral("Txt-Layout  Padrão "), saida),
                           "rbtLayoutPadrao", QStringLiteral("Txt-Layout Padrão"));
  rbtXmlOutros = Nomeia(new QRadioButton(QStringLiteral("Xml-Outros Docs"), saida), "rbtXmlOutros",
                        QStringLiteral("Xml-Outros Docs"));
  // The two buttons share the parent saida, so they exclude each other. PreparaConfiguracao maps
  // any state other than rbtXmlOutros checked to LayoutPadrao.
  rbtLayoutPadrao->setChecked(true);
  leiauteSaida->addWidget(rbtLayoutPadrao);
  leiauteSaida->addWidget(rbtXmlOutros);

  CmdProcessar = Botao(QStringLiteral("&Converter"), "CmdProcessar", grupo);
  // Esc also reaches this button through keyPressEvent, and its click closes the window.
  CmdSair = Botao(QStringLiteral("Sai&r"), "CmdSair", grupo);
  for (QPushButton* botao : {BtnArquivo, CmdProcessar, CmdSair})
    botao->setMinimumSize(96, 26);

  // Two rows, each short enough for a small screen (1024 x 768, or 1366 x 768 at 150%): the
  // name's panel takes what the first row leaves, a stretch what the second leaves.
  auto* primeira = new QHBoxLayout;
  primeira->addWidget(Rotulo(QStringLiteral("Tipo : "), CmbTipoArquivo, grupo));
  primeira->addWidget(CmbTipoArquivo);
  primeira->addSpacing(6);
  // The file's name is a display: its label is its buddy, not its accessible name.
  auto* rotuloNome = new QLabel(QStringLiteral("Nome : "), grupo);
  rotuloNome->setBuddy(lblArquivo);
  primeira->addWidget(rotuloNome);
  primeira->addWidget(painelNome, 1);
  primeira->addWidget(BtnArquivo);
  primeira->addSpacing(6);
  primeira->addWidget(lblQtde);
  auto* segunda = new QHBoxLayout;
  segunda->addWidget(Rotulo(QStringLiteral("Linha inicial : "), CmbLinha, grupo));
  segunda->addWidget(CmbLinha);
  segunda->addSpacing(6);
  segunda->addWidget(Rotulo(QStringLiteral("Linha final : "), cmbLinhaFinal, grupo));
  segunda->addWidget(cmbLinhaFinal);
  segunda->addSpacing(6);
  segunda->addWidget(saida);
  // The stretch keeps CmdProcessar and CmdSair at the right end of the second row.
  segunda->addStretch(1);
  segunda->addWidget(CmdProcessar);
  segunda->addWidget(CmdSair);
  leiaute->addLayout(primeira);
  leiaute->addLayout(segunda);
  return grupo;
}

QWidget* TFrmConversor::CriaAreaPrevia() {
  auto* painel = new QWidget;
  auto* leiaute = new QVBoxLayout(painel);
  leiaute->setContentsMargins(0, 0, 0, 0);
  leiaute->setSpacing(3);

  // Has no layout. Its children are stacked by PosicionaAreaPrevia, called from eventFilter on
  // each resize of this widget.
  areaPrevia = new QWidget(painel);
  areaPrevia->setObjectName(QStringLiteral("areaPrevia"));
  areaPrevia->setMinimumHeight(60);
  StgXls = Nomeia(new GradePrevia(areaPrevia), "StgXls", QStringLiteral("Prévia da planilha"));
  TXTArqTexto =
      Nomeia(new VisaoTexto(areaPrevia), "TXTArqTexto", QStringLiteral("Prévia do arquivo"));
  // Both previews stay hidden until a load picks one in MostraEstadoPrevia.
  StgXls->hide();
  TXTArqTexto->hide();
  PnlStatus = Mostrador("PnlStatus", QStringLiteral("Situação"), areaPrevia);
  PnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PnlStatus->setAlignment(Qt::AlignCenter);
  // A filled background lets the raised status cover the previews under it rather than show them
  // through it.
  PnlStatus->setAutoFillBackground(true);
  QFont fonteStatus = PnlStatus->font();
  fonteStatus.setPixelSize(16);
  PnlStatus->setFont(fonteStatus);
  // Not stretched with the others: PosicionaAreaPrevia centres it.
  PnlProgresso = new PainelProgresso(areaPrevia);
  areaPrevia->installEventFilter(this);
  leiaute->addWidget(areaPrevia, 1);

  auto* barra = new QHBoxLayout;
  lblSelecao = Mostrador("lblSelecao", QStringLiteral("Trecho selecionado"), painel);
  // Selectable so the operator can copy the marked stretch.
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
  GroupBox3 = Grupo(QStringLiteral(" Parametrização : "), "GroupBox3", nullptr);
  auto* leiaute = new QVBoxLayout(GroupBox3);

  auto* linha = new QHBoxLayout;
  CmbArquivos = Nomeia(new QComboBox(GroupBox3), "CmbArquivos", QString());
  CmbArquivos->setEditable(true);
  // A typed name is not added to the list; the list comes from the model through
  // CopiaListaArquivos.
  CmbArquivos->setInsertPolicy(QComboBox::NoInsert);
  CmbArquivos->setMinimumWidth(280);
  CmdSalvar = Botao(QStringLiteral("&Salvar Parametrização  "), "CmdSalvar", GroupBox3);
  CmdSalvar->setMinimumHeight(26);
  linha->addWidget(Rotulo(QStringLiteral("Nome : "), CmbArquivos, GroupBox3));
  linha->addWidget(CmbArquivos);
  // The name box's mark of changes not saved; the name itself never carries it.
  lblAlterada = Nomeia(new QLabel(QStringLiteral("* Alterada, não salva"), GroupBox3),
                       "lblAlterada", QStringLiteral("Parametrização alterada, não salva"));
  // Hidden until MostraAlteracao finds changes not saved.
  lblAlterada->hide();
  linha->addWidget(lblAlterada);
  linha->addWidget(CmdSalvar);
  linha->addStretch(1);
  leiaute->addLayout(linha);

  GrdTemp = Nomeia(new GradeParametrizacao(GroupBox3), "GrdTemp", QStringLiteral("Parametrização"));
  GrdTemp->setMinimumHeight(60);
  leiaute->addWidget(GrdTemp, 1);

  // The Editar buttons float over the focused cell of the grid (EditorGrade places them).
  BtnEditCondicao = Botao(QStringLiteral("Editar"), "BtnEditCondicao", GroupBox3);
  BtnEditFormat = Botao(QStringLiteral("Editar"), "BtnEditFormat", GroupBox3);

  edtObservacao = Nomeia(new QLineEdit(GroupBox3), "edtObservacao", QStringLiteral("Observações"));
  leiaute->addWidget(edtObservacao);
  lblAmostra = Mostrador("lblAmostra", QStringLiteral("Amostra do campo"), GroupBox3);
  leiaute->addWidget(lblAmostra);
  return GroupBox3;
}

void TFrmConversor::ConectaControles() {
  // Runs from the constructor after modeloTabela was made; before that, get() would give the grid
  // a null model.
  GrdTemp->DefineModelo(modeloTabela.get());
  editorGrade = new EditorGrade(
      EditorGrade::Controles{GrdTemp, BtnEditFormat, BtnEditCondicao, edtObservacao, lblAmostra},
      *this, this);
  editorGrade->DefineTelefoneSuporte(TelefoneSuporteConfigurado());
  // Every signal reaches the window through the guard: a failure is shown, never thrown on.
  Dialogos& eu = *this;
  // activated comes only from the operator's choice, so setCurrentIndex in MostraTipoDaTabela or
  // CarregaConfiguracoes does not run CmbTipoArquivoClick again.
  connect(CmbTipoArquivo, &QComboBox::activated, this,
          Guardado(eu, Operacao::CarregarTipoArquivo, [this] { CmbTipoArquivoClick(); }));
  connect(BtnArquivo, &QPushButton::clicked, this,
          Guardado(eu, Operacao::AbrirArquivo, [this] { BtnArquivoClick(); }));
  connect(TxtArquivo, &QLineEdit::textChanged, this,
          Guardado(eu, std::nullopt, [this] { TxtArquivoChange(); }));
  connect(CmdSair, &QPushButton::clicked, this,
          Guardado(eu, std::nullopt, [this] { CmdSairClick(); }));
  // Likewise only an operator's pick or typed entry loads a parametrization; setEditText from code
  // does not.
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
  // currentTextChanged fires on typing as well as on picking, so the sample follows both.
  connect(CmbLinha, &QComboBox::currentTextChanged, this,
          Guardado(eu, std::nullopt, [this] { AtualizaAmostra(); }));
  // dataChanged covers edits in cells and modelReset a whole table replaced; both refresh the mark
  // of changes not saved.
  connect(modeloTabela.get(), &QAbstractItemModel::dataChanged, this,
          Guardado(eu, std::nullopt, [this] { MostraAlteracao(); }));
  connect(modeloTabela.get(), &QAbstractItemModel::modelReset, this,
          Guardado(eu, std::nullopt, [this] { MostraAlteracao(); }));
}

// The previews and the status take the whole area, one over the other. The order of the raises
// keeps the status above the previews and the progress panel above everything.
void TFrmConversor::PosicionaAreaPrevia() {
  const QRect area = areaPrevia->rect();
  for (QWidget* controle : std::initializer_list<QWidget*>{StgXls, TXTArqTexto, PnlStatus})
    controle->setGeometry(area);
  PnlStatus->raise();
  PnlProgresso->Centraliza();
  PnlProgresso->raise();
}

}  // namespace versalto
