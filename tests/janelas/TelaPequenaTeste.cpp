// Every window on a small or scaled screen: the offscreen platform given one screen, by default
// 1366 x 768 at 150% (a free area of 910 x 512), the smallest the program is made for; CTest
// runs it again at 1024 x 768 (100%) and 1920 x 1080 (200%) through VERSALTO_TELA. Each window
// and dialog lies within the free area, and the controls an operator needs are there whole.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/CatalogoInicial.h"
#include "model/FormSalvar.h"
#include "model/ModeloParametrizacao.h"
#include "output/FormErros.h"
#include "shell/FormConversor.h"
#include "source/texto/FormSeparador.h"
#include "support/Arquivos.h"
#include "support/FormShowMessage.h"
#include "support/QtRotuloElidido.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"
#include "transform/FormDePara.h"
#include "transform/FormFormatoData.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using teste::AmbienteMaquina;
using teste::Controle;
using teste::InteracaoFalsa;

// The primary screen's free area, read again on each call, so it matches whatever screen and scale
// factor main configured before the application started.
QRect Area() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The control lies inside its window, at least as large as it asks to be where it has text that
// would be cut.
void VerificaInteiro(const QWidget& janela, const char* nome) {
  auto* controle = Controle<QWidget>(janela, nome);
  QVERIFY2(controle->isVisible(), nome);
  // The control's top-left corner is mapped into the window's coordinates, so a control nested in
  // layouts or group boxes is compared against the window's rectangle and not its direct parent's.
  const QRect lugar(controle->mapTo(&janela, QPoint()), controle->size());
  QVERIFY2(janela.rect().contains(lugar), nome);
  // Only buttons must be at least as wide as their size hint; other controls only need to lie
  // inside the window.
  if (qobject_cast<QAbstractButton*>(controle) != nullptr)
    QVERIFY2(controle->width() >= controle->sizeHint().width(), nome);
}

// The window, shown, lies inside the screen's free area.
void VerificaNaTela(QWidget& janela) {
  // Waits until the window is exposed, so frameGeometry gives the size and position it really got
  // and not its values from before it was shown.
  QVERIFY(QTest::qWaitForWindowExposed(&janela));
  // frameGeometry includes the window frame, so the whole window must fit, not just its client
  // area.
  const QRect moldura = janela.frameGeometry();
  if (!Area().contains(moldura)) {
    // On failure the message names the window and gives its position and size against the free
    // area, for example "X em (0, 0) 1000 x 600 fora de 910 x 512".
    QFAIL(qPrintable(QStringLiteral("%1 em (%2, %3) %4 x %5 fora de %6 x %7")
                         .arg(janela.objectName())
                         .arg(moldura.x())
                         .arg(moldura.y())
                         .arg(moldura.width())
                         .arg(moldura.height())
                         .arg(Area().width())
                         .arg(Area().height())));
  }
}

}  // namespace

// Each slot builds one window or dialog, shows it on the screen that main configured, and checks
// where it lands and what it holds.
class TelaPequenaTeste : public QObject {
  Q_OBJECT

 private slots:
  // init runs before every test slot; clearing the stored settings makes each window start from
  // the same empty settings, whatever an earlier test or run stored.
  void init() { QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto")).clear(); }

  // Builds the main window, shows it and checks that it fits the free area and that each control
  // in the list below is visible and lies whole inside it.
  void JanelaPrincipalCabeComTodosOsControles() {
    AmbienteMaquina maquina;
    InteracaoFalsa dialogos;
    TFrmConversor janela(dialogos);
    janela.Mostra();
    VerificaNaTela(janela);
    // Fitting once shown is not enough: the smallest size the layout allows must also fit the free
    // area in both directions.
    QVERIFY(janela.minimumSizeHint().width() <= Area().width());
    QVERIFY(janela.minimumSizeHint().height() <= Area().height());
    for (const char* nome :
         {"CmbTipoArquivo", "lblArquivo", "BtnArquivo", "CmbLinha", "cmbLinhaFinal",
          "rbtLayoutPadrao", "rbtXmlOutros", "CmdProcessar", "CmdSair", "CmbArquivos", "CmdSalvar",
          "GrdTemp", "edtObservacao", "BtnMarcarCampo"}) {
      VerificaInteiro(janela, nome);
    }
  }

  // A 400-character status text in an eliding label must keep the window's minimum width under 200
  // px, while the label still holds the full text and shows it as its tooltip.
  void LinhaDeStatusLongaNaoAlargaAJanela() {
    QMainWindow janela;
    auto* rotulo = new RotuloElidido(&janela);
    janela.statusBar()->addWidget(rotulo, 1);
    janela.setCentralWidget(new QWidget(&janela));
    const QString longo = QStringLiteral("Gerado o arquivo Versalto_250324_143005_PC01.txt em ") +
                          QString(400, QLatin1Char('x'));
    rotulo->setText(longo);
    QVERIFY(janela.minimumSizeHint().width() < 200);
    QCOMPARE(rotulo->text(), longo);
    QCOMPARE(rotulo->toolTip(), longo);
    // Clearing the label also empties its tooltip, so no old full text is left behind.
    rotulo->clear();
    QCOMPARE(rotulo->toolTip(), QString());
  }

  void JanelaDeErrosCabe() {
    AmbienteMaquina maquina;
    const fs::path log = maquina.pasta / "Versalto_Log_Erros_250324143005.Log";
    // Binary mode writes the CR LF line ends exactly as given.
    std::ofstream(log, std::ios::binary) << "Linha 2:\r\nUF de origem inv\xE1lida.\r\n";
    TFrmErros janela(JanelaErros{
        "Foram encontrados os seguintes erros durante o processo:", TextoDoCaminho(log), log});
    janela.show();
    VerificaNaTela(janela);
    // Besides fitting the screen, the window must not be larger than its own kLargura x kAltura.
    QVERIFY(janela.width() <= TFrmErros::kLargura && janela.height() <= TFrmErros::kAltura);
    for (const char* nome : {"lblTitulo", "TxtErros", "lblLog", "txtLog", "CmdSair"})
      VerificaInteiro(janela, nome);
  }

  // One data row per dialog; DialogosCabem uses the row's name to choose which dialog to build.
  void DialogosCabem_data() {
    QTest::addColumn<QString>("dialogo");
    for (const char* nome : {"Salvar como", "Separador", "Formato de data", "Condição"})
      QTest::newRow(nome) << QString::fromUtf8(nome);
  }
  void DialogosCabem() {
    QFETCH(QString, dialogo);
    InteracaoFalsa dialogos;
    TabelaParametrizacao tabela = TabelaCatalogo();
    ModeloParametrizacao modelo(dialogos);
    std::unique_ptr<QDialog> d;
    if (dialogo == QStringLiteral("Salvar como")) d = std::make_unique<TFrmSalvar>(modelo);
    if (dialogo == QStringLiteral("Separador")) d = std::make_unique<TFrmSeparador>(dialogos);
    // Index of the mvtmp_data_emissao row in the catalog table; the date-format and condition
    // dialogs are both opened on that field.
    const std::size_t data = *tabela.Localiza("mvtmp_data_emissao");
    if (dialogo == QStringLiteral("Formato de data"))
      d = std::make_unique<TFrmFormatoData>(dialogos, tabela, data);
    if (dialogo == QStringLiteral("Condição"))
      d = std::make_unique<TFrmDePara>(dialogos, tabela, data, std::string());
    // Fails the row if its name matched none of the branches above.
    QVERIFY(d != nullptr);
    d->show();
    VerificaNaTela(*d);
  }

  // Two sizes of the same summary: 14 path lines, and 400 lines that are taller than any of the
  // screens, so the memo has to scroll.
  void MensagemMostraOTextoInteiro_data() {
    QTest::addColumn<int>("linhas");
    QTest::newRow("resumo com nomes longos") << 14;
    QTest::newRow("maior que a tela") << 400;
  }
  void MensagemMostraOTextoInteiro() {
    QFETCH(int, linhas);
    // Lines are separated by bare CR, so the dialog must break lines at CR alone.
    QString texto = QStringLiteral("Processo concluído.\r\rArquivo gerado:\r");
    for (int i = 0; i < linhas; ++i)
      texto += QStringLiteral("/home/operador/OV&E/Versalto/cnv/Versalto_250324_143005_PC01.txt\r");
    bool visto = false;
    teste::QuandoAbrir<TfrmShowMessage>([&](TfrmShowMessage& d) {
      visto = true;
      VerificaNaTela(d);
      auto* memo = Controle<QPlainTextEdit>(d, "Memo");
      // A vertical scroll bar with maximum 0 means the whole text fits in the memo without
      // scrolling.
      const bool inteiro = memo->verticalScrollBar()->maximum() == 0;
      // Whole in sight, or scrolled by a bar and by the keyboard.
      QVERIFY2(inteiro || (memo->verticalScrollBar()->isVisible() &&
                           (memo->focusPolicy() & Qt::TabFocus) != 0),
               qPrintable(QStringLiteral("texto de %1 linhas, %2 fora de vista, caixa de %3 px")
                              .arg(memo->document()->lineCount())
                              .arg(memo->verticalScrollBar()->maximum())
                              .arg(memo->height())));
      VerificaInteiro(d, "btnOk");
      Controle<QPushButton>(d, "btnOk")->click();
    });
    MostraDialogo(TextoCp1252(texto), TipoDialogo::Informacao, BotoesDialogo::Ok);
    // visto is set only inside the callback, so this fails if the dialog never opened.
    QVERIFY(visto);
  }
};

}  // namespace versalto

// The screen, "LARGURAxALTURA@ESCALA", from VERSALTO_TELA: the offscreen platform reads it from a
// file, Qt's scaling from QT_SCALE_FACTOR; both before the application starts.
int main(int argc, char* argv[]) {
  const QString tela = qEnvironmentVariable("VERSALTO_TELA", QStringLiteral("1366x768@1.5"));
  const QStringList partes = tela.split(QRegularExpression(QStringLiteral("[x@]")));
  // Any other shape stops the run before a screen is configured.
  if (partes.size() != 3) qFatal("VERSALTO_TELA inválida: %s", qPrintable(tela));
  // The temporary folder lives until main returns, so the configuration file is still there when
  // QApplication reads it.
  QTemporaryDir pasta;
  const QString configuracao = pasta.filePath(QStringLiteral("tela.json"));
  // A single screen at the origin with the given pixel size, 96 dpi and a device pixel ratio of 1,
  // so any scaling comes only from QT_SCALE_FACTOR.
  std::ofstream(configuracao.toStdString())
      << R"({"screens": [{"name": "Tela", "x": 0, "y": 0, "width": )" << partes[0].toStdString()
      << R"(, "height": )" << partes[1].toStdString()
      << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  // Both variables must be set before QApplication is built, because the platform plugin and the
  // scale factor are read when it starts.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuracao).toUtf8());
  qputenv("QT_SCALE_FACTOR", partes[2].toUtf8());
  QApplication aplicacao(argc, argv);
  versalto::TelaPequenaTeste teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "TelaPequenaTeste.moc"
