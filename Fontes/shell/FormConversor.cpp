// TFrmConversor: creation, closing, the keys of the window, and its dialogs.

#include "shell/FormConversor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <exception>

#include "model/QtModeloTabela.h"
#include "output/FormErros.h"
#include "shell/QtConfiguracoes.h"
#include "shell/QtPainelProgresso.h"
#include "shell/QtPonteExecucao.h"
#include "support/FormShowMessage.h"
#include "support/Inicializacao.h"
#include "support/MostraFalha.h"
#include "support/QtGuarda.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"
#include "support/TiposArquivo.h"

namespace versalto {

namespace {

// The arrow instead of the hourglass while a dialog waits for the operator.
class CursorDeSeta {
 public:
  CursorDeSeta() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~CursorDeSeta() { QApplication::restoreOverrideCursor(); }
  CursorDeSeta(const CursorDeSeta&) = delete;
  CursorDeSeta& operator=(const CursorDeSeta&) = delete;
};

}  // namespace

TFrmConversor::TFrmConversor(Dialogos& dialogosUsados, QWidget* pai)
    : QMainWindow(pai), dialogos(dialogosUsados) {
  setObjectName(QStringLiteral("FrmConversor"));
  CriaControles();
  CriaControlesConversao();
  ponte = new PonteExecucao(static_cast<Dialogos&>(*this), *PnlProgresso, this);
  conversor = std::make_unique<Conversor>(*ponte, *ponte);
  modeloTabela = std::make_unique<ModeloTabela>(conversor->Modelo().CdsTemp());
  ConectaControles();
  ConectaConversao();
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          Guardado(static_cast<Dialogos&>(*this), std::nullopt,
                   [this](QSessionManager& sessao) { FimDeSessao(sessao); }));
  MostraTrechoMarcado(QString());
  // The widgets that have no dialogs of their own show their failures through the window's.
  DefineDialogosDaGuarda(this);
  FormCreate();
  MostraAlteracao();
}

TFrmConversor::~TFrmConversor() {
  DefineDialogosDaGuarda(nullptr);
}

void TFrmConversor::FormCreate() {
  const QString titulo = QStringLiteral("QX-Versalto - ") + TextoQt(PegaVersao());
  setWindowTitle(titulo);
  // The message dialogs take this caption too. Not through the application's display name: Qt
  // would append that to every other window's title.
  DefineTituloDialogos(titulo);
  try {
    PreparaPastasIniciais(dialogos);
    filtroDialogo.clear();
    // Making the kinds' folders leaves the last kind selected, until the initial load.
    CmbTipoArquivo->setCurrentIndex(CmbTipoArquivo->count() - 1);
    InicializaTela();
  } catch (const std::exception& falha) {
    MostraFalha(*this, Operacao::CriarFormulario, falha);
  }
}

void TFrmConversor::Mostra() {
  const QByteArray geometria = LeGeometriaJanela();
  if (!geometria.isEmpty() && restoreGeometry(geometria)) {
    // A place remembered on a larger screen, or at another scale, is brought back onto this one.
    CabeNaTela(this, Lugar::Atual);
    show();
  } else {
    // Where nothing maximizes the window it still opens within the screen.
    CabeNaTela(this);
    showMaximized();
  }
}

void TFrmConversor::CmdSairClick() {
  close();
}

void TFrmConversor::closeEvent(QCloseEvent* evento) {
  if (EmConversao()) {
    evento->ignore();
    PedeFechamentoDuranteConversao();
    return;
  }
  if (!ConfirmaAlteracoes()) {
    evento->ignore();
    return;
  }
  SalvaConfiguracoes();
  GravaGeometriaJanela(saveGeometry());
  evento->accept();
}

void TFrmConversor::FimDeSessao(QSessionManager& sessao) {
  if (!conversor->Modelo().Alterada() || !sessao.allowsInteraction()) return;
  const bool seguir = ConfirmaAlteracoes();
  sessao.release();
  if (!seguir) sessao.cancel();
}

void TFrmConversor::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (CmdSalvar->isEnabled()) CmdSalvar->click();
      return;
    case Qt::Key_Escape:
      CmdSair->click();
      return;
    default:
      QMainWindow::keyPressEvent(evento);
  }
}

// Every event handler of the window (keys, closing, painting) runs guarded. A close request whose
// handler failed still closes: the event comes accepted.
bool TFrmConversor::event(QEvent* evento) {
  return DespachaGuardado(*this, [&] { return QMainWindow::event(evento); });
}

bool TFrmConversor::eventFilter(QObject* objeto, QEvent* evento) {
  // lblArquivoDblClick: a double click on the file's name (or its panel) chooses a file.
  if (evento->type() == QEvent::MouseButtonDblClick &&
      (objeto == lblArquivo || objeto == lblArquivo->parent())) {
    // The file chooser stays locked while a run goes.
    if (BtnArquivo->isEnabled())
      ExecutaGuardado(*this, Operacao::AbrirArquivo, [this] { BtnArquivoClick(); });
    return true;
  }
  if (objeto == areaPrevia && evento->type() == QEvent::Resize) PosicionaAreaPrevia();
  return QMainWindow::eventFilter(objeto, evento);
}

void TFrmConversor::PreparaConfiguracao() {
  ConfiguracaoConversao& c = conversor->Configuracao();
  c.tipo = TipoSelecionado();
  c.saida = rbtXmlOutros->isChecked() ? TipoSaida::XmlOutros : TipoSaida::LayoutPadrao;
  c.arquivo = CaminhoDeQt(TxtArquivo->text());
  c.parametrizacao = TextoCp1252(CmbArquivos->currentText());
  c.linhaInicial = TextoCp1252(CmbLinha->currentText());
  // The line number of the item picked in the last-line list.
  const int final = cmbLinhaFinal->currentIndex();
  c.linhaFinal = final < 0 ? std::nullopt : std::optional<int64_t>(previa.linhas.Numero(final));
  c.separador = SeparadorCampos;
  c.colunasPrevia = previa.previa ? previa.previa->QuantidadeColunasGrade() : 0;
  c.registros = previa.previa ? std::optional<ListaLinhas>(previa.linhas) : std::nullopt;
  c.planilha.reset();
}

void TFrmConversor::MostraMensagem(const std::string& texto, TipoDialogo tipo) {
  CursorDeSeta seta;
  dialogos.MostraMensagem(texto, tipo);
}

int TFrmConversor::Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) {
  CursorDeSeta seta;
  return dialogos.Pergunta(texto, tipo, botoes);
}

void TFrmConversor::MostraJanelaErros(const JanelaErros& janela) {
  CursorDeSeta seta;
  TFrmErros FrmErros(janela, ponte->LogLido(), this);
  connect(&FrmErros, &TFrmErros::RegistroEscolhido, this,
          Guardado(static_cast<Dialogos&>(*this), std::nullopt,
                   [this](int64_t numero) { MostraRegistroNaPrevia(numero); }));
  ultimoLogErros = TextoQt(janela.caminhoLog);
  FrmErros.exec();
}

}  // namespace versalto
