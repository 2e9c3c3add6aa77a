// The main window, driven as the operator drives it: a clean program folder and settings store
// for each test, the real controls, the open dialog and the small dialogs answered as they open.
// Messages and questions go to a recording fake, except where the real message dialog is the
// point.

#include "shell/FormConversor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/CasaLimpa.h"
#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/FormSalvar.h"
#include "model/PacoteDados.h"
#include "model/QtModeloTabela.h"
#include "shell/QtFiltroDialogo.h"
#include "shell/QtPainelProgresso.h"
#include "source/previa/QtGradePrevia.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/FormSeparador.h"
#include "support/DialogosComLog.h"
#include "support/FormShowMessage.h"
#include "support/Logs.h"
#include "support/QtDialogos.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using teste::AmbienteMaquina;
using teste::InteracaoFalsa;
using teste::QuandoAbrir;

// Resolved once when the program starts; std::filesystem::canonical throws if the fixtures folder
// does not exist.
const fs::path kFixtures = fs::canonical(VERSALTO_FIXTURES);

QString QtDe(const fs::path& caminho) {
  return QtDoCaminho(caminho);
}

// Searches the whole widget tree by object name; a missing control stops the run with qFatal
// instead of handing back null.
template <class T>
T* Controle(QWidget& janela, const char* nome) {
  T* controle = janela.findChild<T*>(QString::fromLatin1(nome));
  if (controle == nullptr) qFatal("sem o controle %s", nome);
  return controle;
}

// Types the path where the open dialog takes a name (selectFile leaves alone the field that has
// the focus) and confirms.
void Escolhe(QFileDialog& dialogo, const fs::path& arquivo) {
  Controle<QLineEdit>(dialogo, "fileNameEdit")->setText(QtDe(arquivo));
  // Called through QDialog&, where accept is public; the virtual call still runs the file dialog's
  // own accept.
  static_cast<QDialog&>(dialogo).accept();
}

// The settings store, as the program sees it.
std::unique_ptr<QSettings> Armazenamento() {
  // The same organisation and application names as the program, so each call opens a fresh view of
  // the program's own store.
  return std::make_unique<QSettings>(QStringLiteral("OV&E"), QStringLiteral("Versalto"));
}

// A program folder, a settings store and dialogs for one test; the window comes when asked.
struct Bancada {
  AmbienteMaquina maquina;
  InteracaoFalsa dialogos;
  std::unique_ptr<TFrmConversor> janela;

  // Each test starts from an empty store.
  Bancada() { Armazenamento()->clear(); }
  ~Bancada() {
    // The window is destroyed before the store is cleared, so whatever it writes on the way out is
    // cleared as well.
    janela.reset();
    Armazenamento()->clear();
  }

  TFrmConversor& Abre() {
    // Replaces any earlier window; every window shares the same fake dialogs, so their recorded
    // calls add up across restarts.
    janela = std::make_unique<TFrmConversor>(dialogos);
    janela->show();
    return *janela;
  }

  template <class T>
  T* C(const char* nome) {
    return Controle<T>(*janela, nome);
  }

  void EscolheTipo(int indice) {
    auto* lista = C<QComboBox>("CmbTipoArquivo");
    lista->setCurrentIndex(indice);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand to run the window's handler.
    emit lista->activated(indice);
  }

  // "Procurar", the file chosen in the open dialog and, for delimited text, the separator typed
  // in its dialog, or that dialog cancelled.
  void EscolheArquivo(const fs::path& arquivo, std::optional<QString> separador = {},
                      bool cancelaSeparador = false) {
    // The handler runs once the open dialog is up; the separator dialog's handler is set inside
    // it, so it waits for the dialog that follows the file's choice.
    QuandoAbrir<QFileDialog>([arquivo, separador, cancelaSeparador](QFileDialog& dialogo) {
      // An empty path with no separator also installs the handler, which then cancels the
      // separator dialog.
      if (separador || cancelaSeparador || arquivo.empty()) {
        QuandoAbrir<TFrmSeparador>([separador](TFrmSeparador& d) {
          if (separador) {
            Controle<QLineEdit>(d, "TxtNome")->setText(*separador);
            Controle<QPushButton>(d, "BtnOk")->click();
          } else {
            Controle<QPushButton>(d, "BtnCancelar")->click();
          }
        });
      }
      Escolhe(dialogo, arquivo);
    });
    C<QPushButton>("BtnArquivo")->click();
  }

  void EscolheParametrizacao(const QString& nome) {
    auto* lista = C<QComboBox>("CmbArquivos");
    // findText gives -1 for a name not in the list; the name is then typed into the editable box
    // and activated is sent with -1, as typing a name would do. An empty name finds the list's
    // empty first entry.
    const int indice = lista->findText(nome);
    lista->setCurrentIndex(indice);
    if (indice < 0) lista->setEditText(nome);
    emit lista->activated(indice);
  }

  QString Celula(int linha, ColunaTabela coluna) {
    QTableView* grade = C<QTableView>("GrdTemp");
    // The column enum is used directly as the model's column index.
    return grade->model()->index(linha, static_cast<int>(coluna)).data().toString();
  }
  int LinhasDaTabela() { return C<QTableView>("GrdTemp")->model()->rowCount(); }

  bool ConversaoTravada() {
    // True only when the Processar button and both line lists are all disabled.
    return !C<QPushButton>("CmdProcessar")->isEnabled() && !C<QComboBox>("CmbLinha")->isEnabled() &&
           !C<QComboBox>("cmbLinhaFinal")->isEnabled();
  }

  // The folder of a kind, made when missing.
  fs::path PastaTipo(const char* tipo) {
    // create_directories does nothing when the folder already exists, so tests call this both to
    // make a folder and to get its path.
    fs::path pasta = maquina.pasta / "Layouts" / tipo;
    fs::create_directories(pasta);
    return pasta;
  }
};

void GravaConfiguracoes(const QVariant& tipo, const QString& arquivoX, const QString& separador,
                        const QString& linha, const QString& arquivo) {
  auto s = Armazenamento();
  // An invalid tipo leaves TipoArquivo unwritten; every other key is written, empty strings
  // included.
  if (tipo.isValid()) s->setValue(QStringLiteral("TipoArquivo"), tipo);
  s->setValue(QStringLiteral("ArquivoX"), arquivoX);
  s->setValue(QStringLiteral("Separador"), separador);
  s->setValue(QStringLiteral("LinhaInicial"), linha);
  s->setValue(QStringLiteral("Arquivo"), arquivo);
}

QString Lembrado(const char* nome) {
  // Reads through a new QSettings, so the value is the one on storage after the window wrote it.
  return Armazenamento()->value(QString::fromLatin1(nome)).toString();
}

}  // namespace

class FormConversorTeste : public QObject {
  Q_OBJECT

 private slots:
  void CriacaoPreparaPastasTituloELog() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    QCOMPARE(janela.objectName(), QStringLiteral("FrmConversor"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("QX-Versalto - Versão 6.0"));
    // The message dialogs carry the caption; the other windows keep their own titles, which Qt
    // would lengthen with an application display name.
    QCOMPARE(TituloDialogos(), janela.windowTitle());
    QVERIFY(QGuiApplication::applicationDisplayName() != janela.windowTitle());
    QCOMPARE(TfrmShowMessage().windowTitle(), janela.windowTitle());
    for (const char* tipo : {"Simples", "Header_Detalhe", "Planilha_Excel", "Texto_com_separador"})
      QVERIFY(fs::is_directory(b.PastaTipo(tipo)));
    QVERIFY(fs::is_directory(b.maquina.raiz / "cnv"));
    QVERIFY(fs::is_directory(b.maquina.pasta / "Log"));
    // Creation writes a Log Geral entry to the general log.
    const std::string log = AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase));
    QVERIFY(log.find("Log Geral") != std::string::npos);
    QVERIFY(b.dialogos.chamadas.empty());

    QCOMPARE(b.C<QComboBox>("CmbTipoArquivo")->currentIndex(), 0);
    // A fresh folder has no parametrizations, so the name list holds just its empty entry.
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->count(), 1);
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->itemText(0), QString());
    // The grid starts on the 51-row catalogue, whose last field is mvtmp_cd_pais_dest.
    QCOMPARE(b.LinhasDaTabela(), 51);
    QCOMPARE(b.Celula(50, ColunaTabela::Campo), QStringLiteral("mvtmp_cd_pais_dest"));
    QCOMPARE(b.C<QLabel>("PnlStatus")->text(), QStringLiteral("Selecione um arquivo."));
    QVERIFY(b.C<QLabel>("PnlStatus")->isVisible());
    QVERIFY(b.ConversaoTravada());
    QVERIFY(!b.C<VisaoTexto>("TXTArqTexto")->isVisible());
    QVERIFY(!b.C<GradePrevia>("StgXls")->isVisible());
    QVERIFY(!b.C<QWidget>("PnlProgresso")->isVisible());
    QVERIFY(b.C<QRadioButton>("rbtLayoutPadrao")->isChecked());
    // Opening reads the store but writes nothing to it.
    QVERIFY(Armazenamento()->allKeys().isEmpty());
  }

  void ControlesTemNomeAcessivel() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    for (const char* nome :
         {"CmbTipoArquivo", "BtnArquivo", "CmbLinha", "cmbLinhaFinal", "rbtLayoutPadrao",
          "rbtXmlOutros", "CmdProcessar", "CmdSair", "StgXls", "TXTArqTexto", "CmbArquivos",
          "CmdSalvar", "GrdTemp", "BtnEditCondicao", "BtnEditFormat", "edtObservacao",
          "btnInterromperProcessamento", "Gauge1"}) {
      QVERIFY2(!Controle<QWidget>(janela, nome)->accessibleName().isEmpty(), nome);
    }
    // The displays are read by what they show; their description says what that is.
    for (const char* nome : {"lblArquivo", "lblQtde", "PnlStatus"})
      QVERIFY2(!Controle<QWidget>(janela, nome)->accessibleDescription().isEmpty(), nome);
    QCOMPARE(Controle<QGroupBox>(janela, "GroupBox3")->title(),
             QStringLiteral(" Parametrização : "));
    QCOMPARE(Controle<QPushButton>(janela, "CmdSalvar")->text(),
             QStringLiteral("&Salvar Parametrização  "));
    QVERIFY(!Controle<QWidget>(janela, "BtnEditCondicao")->isVisible());
  }

  void FalhaAoCriarAsPastasDeixaAJanelaUsavel() {
    Bancada b;
    // A plain file named Log sits where the Log folder must go, so making the folders fails.
    std::ofstream(b.maquina.pasta / "Log") << "a file where the folder should be";
    b.Abre();
    QCOMPARE(b.dialogos.Mensagens().size(), std::size_t{1});
    // _cp makes the expected text in the program's single-byte encoding, the form the recorded
    // messages take.
    QVERIFY(b.dialogos.Mensagens()[0].starts_with("Erro ao criar formulário: \r\r"_cp));
    QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Erro);
    QCOMPARE(b.janela->windowTitle(), QStringLiteral("QX-Versalto - Versão 6.0"));
    // The initial load did not run; a kind chosen now sets everything up.
    QCOMPARE(b.LinhasDaTabela(), 0);
    QVERIFY(b.C<QComboBox>("CmbTipoArquivo")->isEnabled());
    b.EscolheTipo(1);
    QCOMPARE(b.LinhasDaTabela(), 51);
    QVERIFY(fs::is_directory(b.PastaTipo("Header_Detalhe")));
    // Choosing the kind adds no message to the one from creation.
    QCOMPARE(b.dialogos.Mensagens().size(), std::size_t{1});
  }

  void CadaFechamentoGravaAsConfiguracoes_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("Sai&r") << "Sair";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("caixa de fechar") << "fechar";
  }
  void CadaFechamentoGravaAsConfiguracoes() {
    QFETCH(QString, como);
    Bancada b;
    TFrmConversor& janela = b.Abre();
    // Each row closes by a different way out; each must store the same defaults.
    if (como == "Sair") b.C<QPushButton>("CmdSair")->click();
    if (como == "Esc") QTest::keyClick(&janela, Qt::Key_Escape);
    if (como == "fechar") janela.close();
    QVERIFY(!janela.isVisible());
    auto s = Armazenamento();
    QCOMPARE(s->value("TipoArquivo").toInt(), 0);
    QCOMPARE(s->value("ArquivoX").toString(), QString());
    QCOMPARE(s->value("Separador").toString(), QString());
    // An untouched first line is stored as 0, and the window's geometry is saved as well.
    QCOMPARE(s->value("LinhaInicial").toString(), QStringLiteral("0"));
    QCOMPARE(s->value("Arquivo").toString(), QString());
    QVERIFY(!s->value("GeometriaJanela").toByteArray().isEmpty());
  }

  void ConfiguracoesGravadasVoltamNaOrdem() {
    Bancada b;
    // A parametrization copied into the kind's folder, so the name list offers Teste.
    fs::copy_file(kFixtures / "saida" / "Separador.xml",
                  b.PastaTipo("Texto_com_separador") / "Teste.xml");
    const fs::path fonte = kFixtures / "saida" / "separador.csv";
    {
      b.Abre();
      b.EscolheTipo(3);
      b.EscolheParametrizacao(QStringLiteral("Teste"));
      b.EscolheArquivo(fonte, QStringLiteral(";"));
      b.C<QComboBox>("CmbLinha")->setEditText(QStringLiteral("2"));
      b.janela->close();
    }
    QCOMPARE(Lembrado("TipoArquivo"), QStringLiteral("3"));
    QCOMPARE(Lembrado("ArquivoX"), QStringLiteral("Teste"));
    QCOMPARE(Lembrado("Separador"), QStringLiteral(";"));
    QCOMPARE(Lembrado("LinhaInicial"), QStringLiteral("2"));
    QCOMPARE(Lembrado("Arquivo"), QtDe(fonte));

    // The next start replays them: the kind before the parametrization, the separator and the
    // first line before the file.
    b.janela.reset();
    b.Abre();
    QCOMPARE(b.C<QComboBox>("CmbTipoArquivo")->currentIndex(), 3);
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->currentText(), QStringLiteral("Teste"));
    // The grid must hold the saved file's values and not the catalogue's, shown here by row 3's
    // COLUNA.
    const TabelaParametrizacao salva =
        LeTabelaParametrizacao(b.PastaTipo("Texto_com_separador") / "Teste.xml");
    QVERIFY(salva[3].coluna.has_value());
    QCOMPARE(b.Celula(3, ColunaTabela::Coluna), QString::number(*salva[3].coluna));
    QVERIFY(b.C<GradePrevia>("StgXls")->isVisible());
    // The separator ; replayed before the file splits the preview into 5 columns.
    QCOMPARE(b.C<GradePrevia>("StgXls")->model()->columnCount(), 5);
    QCOMPARE(b.C<QComboBox>("CmbLinha")->currentText(), QStringLiteral("2"));
    // The file label shows the path after one leading space.
    QCOMPARE(b.C<QLabel>("lblArquivo")->text(), QLatin1Char(' ') + QtDe(fonte));
    QVERIFY(!b.ConversaoTravada());
    QVERIFY(b.dialogos.chamadas.empty());
  }

  void ParametrizacaoApagadaEArquivoSumido() {
    Bancada b;
    const QString sumido = QtDe(b.maquina.raiz / "sumido.txt");
    // Kind 1, a parametrization whose file does not exist, and a source file that is also gone.
    GravaConfiguracoes(1, QStringLiteral("Apagada"), QString(), QString(), sumido);
    b.Abre();
    QCOMPARE(b.C<QComboBox>("CmbTipoArquivo")->currentIndex(), 1);
    QCOMPARE(b.LinhasDaTabela(), 51);
    // The missing parametrization leaves the kind's own catalogue, with 6-Digitos in row 2's
    // FORMATO, and replaying it shows no message.
    QCOMPARE(b.Celula(2, ColunaTabela::Formato), QStringLiteral("6-Digitos"));
    // The missing file's path is shown as stored, with no leading space, and no preview opens.
    QCOMPARE(b.C<QLabel>("lblArquivo")->text(), sumido);
    QVERIFY(!b.C<VisaoTexto>("TXTArqTexto")->isVisible());
    QVERIFY(!b.C<GradePrevia>("StgXls")->isVisible());
    QCOMPARE(b.C<QLabel>("PnlStatus")->text(), QStringLiteral("Selecione um arquivo."));
    QVERIFY(b.dialogos.chamadas.empty());
    // An empty first line is replayed as 0, and closing keeps the vanished file.
    b.janela->close();
    QCOMPARE(Lembrado("LinhaInicial"), QStringLiteral("0"));
    QCOMPARE(Lembrado("Arquivo"), sumido);
  }

  void TipoLembradoForaDaListaOuIlegivel_data() {
    QTest::addColumn<QVariant>("tipo");
    QTest::addColumn<int>("esperado");
    QTest::addColumn<bool>("restoLido");
    // 7 and -1 lie outside the kind list and fall back to kind 0 while the rest is still read; 1
    // is kept as is.
    QTest::newRow("7") << QVariant(7) << 0 << true;
    QTest::newRow("-1") << QVariant(-1) << 0 << true;
    QTest::newRow("1") << QVariant(1) << 1 << true;
    // A text that is not a number falls back to 0 as well and ends the replay.
    QTest::newRow("texto") << QVariant(QStringLiteral("dois")) << 0 << false;
  }
  void TipoLembradoForaDaListaOuIlegivel() {
    QFETCH(QVariant, tipo);
    QFETCH(int, esperado);
    QFETCH(bool, restoLido);
    Bancada b;
    GravaConfiguracoes(tipo, QString(), QString(), QString(),
                       QtDe(kFixtures / "texto" / "header_detalhe.txt"));
    b.Abre();
    QCOMPARE(b.C<QComboBox>("CmbTipoArquivo")->currentIndex(), esperado);
    // A value of the wrong kind ends the replay there.
    QCOMPARE(b.C<QLabel>("lblArquivo")->text().isEmpty(), !restoLido);
    QCOMPARE(b.C<VisaoTexto>("TXTArqTexto")->isVisible(), restoLido);
    QVERIFY(b.dialogos.chamadas.empty());
  }

  void ArmazenamentoIlegivelNaoImpedeOInicio() {
    Bancada b;
    const QString arquivo = Armazenamento()->fileName();
    QFile::remove(arquivo);
    // With a folder where the settings file goes, the store can be neither read nor written.
    QVERIFY(QDir().mkpath(arquivo));  // a folder where the settings file should be
    b.Abre();
    QCOMPARE(b.LinhasDaTabela(), 51);
    QVERIFY(b.dialogos.chamadas.empty());
    b.janela->close();
    QVERIFY(!b.janela->isVisible());
    // rmdir succeeds only on an empty folder, so this also shows nothing was written inside it.
    QVERIFY(QDir().rmdir(arquivo));
  }

  void ParametrizacaoCorrompidaMostraAFalhaEDeixaOCatalogo() {
    Bancada b;
    // XML cut off after its opening tags.
    std::ofstream(b.PastaTipo("Simples") / "Ruim.xml") << "<DATAPACKET><METADATA>";
    GravaConfiguracoes(0, QStringLiteral("Ruim"), QString(), QString(), QString());
    b.Abre();
    QCOMPARE(b.dialogos.Mensagens().size(), std::size_t{1});
    QVERIFY(b.dialogos.Mensagens()[0].starts_with("Erro ao carregar o arquivo: \r\r"));
    // The failed load keeps the catalogue, and the name list and Save stay usable.
    QCOMPARE(b.LinhasDaTabela(), 51);
    QVERIFY(b.C<QComboBox>("CmbArquivos")->isEnabled());
    QVERIFY(b.C<QPushButton>("CmdSalvar")->isEnabled());
  }

  void TrocarDeTipoRefazATabelaSoQuandoMuda() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(0);  // the first choice after the start always sets the kind up
    b.EscolheArquivo(kFixtures / "texto" / "simples.txt");
    QVERIFY(b.C<VisaoTexto>("TXTArqTexto")->isVisible());
    // Changes the window's own table directly, the same as an edit made in the grid.
    AlteraCelula(b.janela->Motor().Modelo().CdsTemp(), 1, ColunaTabela::Padrao, "X");

    b.EscolheTipo(0);  // the same kind: nothing changes
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QStringLiteral("X"));
    QVERIFY(b.C<VisaoTexto>("TXTArqTexto")->isVisible());

    // The change of kind asks first; mrNo lets the edit go.
    b.dialogos.respostas = {mrNo};  // the change is let go
    b.EscolheTipo(1);
    // The new kind rebuilds the table and clears the file: line lists, labels and the preview all
    // go back to the no-file state.
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QString());
    QCOMPARE(b.C<QComboBox>("CmbLinha")->count(), 0);
    QCOMPARE(b.C<QComboBox>("cmbLinhaFinal")->count(), 0);
    QCOMPARE(b.C<QLabel>("lblArquivo")->text(), QStringLiteral(" "));
    QCOMPARE(b.C<QLabel>("lblQtde")->text(), QString());
    QVERIFY(!b.C<VisaoTexto>("TXTArqTexto")->isVisible());
    QVERIFY(b.ConversaoTravada());
    auto* grade = b.C<QTableView>("GrdTemp");
    // Kind 1 shows the Registro column, under that header.
    QVERIFY(!grade->isColumnHidden(static_cast<int>(ColunaTabela::Registro)));
    QCOMPARE(grade->model()
                 ->headerData(static_cast<int>(ColunaTabela::Registro), Qt::Horizontal)
                 .toString(),
             QStringLiteral("Registro"));
    b.EscolheTipo(3);
    // Kind 3 hides TAMANHO and CAMPO.
    QVERIFY(grade->isColumnHidden(static_cast<int>(ColunaTabela::Tamanho)));
    QVERIFY(grade->isColumnHidden(static_cast<int>(ColunaTabela::Campo)));
    // The switch from kind 1 to 3 asked nothing, since the table had not changed since it was
    // rebuilt.
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{1});  // the question about the change
  }

  // Closing with changes not saved, by each way out: Esc on the question keeps the window open,
  // Não closes it; the name box shows the changes beside the name, never in it.
  void FecharComAlteracoesPerguntaAntes_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("Sai&r") << "Sair";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("caixa de fechar") << "fechar";
  }
  void FecharComAlteracoesPerguntaAntes() {
    QFETCH(QString, como);
    Bancada b;
    TFrmConversor& janela = b.Abre();
    // lblAlterada marks unsaved changes; it is hidden until the table is edited.
    auto* marca = b.C<QLabel>("lblAlterada");
    QVERIFY(!marca->isVisible());
    AlteraCelula(janela.Motor().Modelo().CdsTemp(), 1, ColunaTabela::Padrao, "X");
    QVERIFY(marca->isVisible());
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->currentText(), QString());
    auto fecha = [&] {
      if (como == "Sair") b.C<QPushButton>("CmdSair")->click();
      if (como == "Esc") QTest::keyClick(&janela, Qt::Key_Escape);
      if (como == "fechar") janela.close();
    };
    // mrCancel is what Esc on the question gives; the window stays open with the edit in place.
    b.dialogos.respostas = {mrCancel};
    fecha();
    QVERIFY(janela.isVisible());
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QStringLiteral("X"));
    // A cancelled close writes none of the settings.
    QVERIFY(!Armazenamento()->contains("TipoArquivo"));  // the closing did not happen
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{1});
    // The question offers Sim, Não and Cancelar.
    QVERIFY(b.dialogos.chamadas[0].botoes == BotoesDialogo::SimNaoCancelar);
    QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Pergunta);

    // Não closes without saving, and the closing then stores the settings.
    b.dialogos.respostas = {mrNo};
    fecha();
    QVERIFY(!janela.isVisible());
    QVERIFY(Armazenamento()->contains("TipoArquivo"));
  }

  // Sim with a table of no name goes through the save dialog; cancelled there, nothing closes.
  void FecharComAlteracoesSalvaPeloDialogo() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    AlteraCelula(janela.Motor().Modelo().CdsTemp(), 1, ColunaTabela::Padrao, "X");
    // One Sim for each close attempt below.
    b.dialogos.respostas = {mrYes, mrYes};
    QuandoAbrir<TFrmSalvar>(
        [](TFrmSalvar& d) { Controle<QPushButton>(d, "BtnCancelar")->click(); });
    janela.close();
    QVERIFY(janela.isVisible());
    // The second close: Sim, then the name Nova, saved into the current kind's folder (kind 0 is
    // Simples).
    QuandoAbrir<TFrmSalvar>([](TFrmSalvar& d) {
      Controle<QLineEdit>(d, "TxtNome")->setText(QStringLiteral("Nova"));
      Controle<QPushButton>(d, "BtnSalvar")->click();
    });
    janela.close();
    QVERIFY(!janela.isVisible());
    const TabelaParametrizacao salva = LeTabelaParametrizacao(b.PastaTipo("Simples") / "Nova.xml");
    QCOMPARE(salva[1].padrao.value_or(""), std::string("X"));
    // The saved name becomes the remembered parametrization.
    QCOMPARE(Lembrado("ArquivoX"), QStringLiteral("Nova"));
  }

  // Another kind or parametrization rebuilds the table: asked first; Esc puts the list back as
  // it was, Sim saves over the table's own file.
  void TrocarComAlteracoesPerguntaAntes() {
    Bancada b;
    const fs::path teste = b.PastaTipo("Simples") / "Teste.xml";
    // A copy of the catalogue fixture saved as a parametrization named Teste.
    std::ofstream(teste) << AmbienteMaquina::Conteudo(kFixtures / "modelo" / "catalogo.xml");
    TFrmConversor& janela = b.Abre();
    b.EscolheParametrizacao(QStringLiteral("Teste"));
    AlteraCelula(janela.Motor().Modelo().CdsTemp(), 1, ColunaTabela::Padrao, "B");
    QVERIFY(b.C<QLabel>("lblAlterada")->isVisible());

    // Two Cancels for two tries: the kind change and the return to the empty entry.
    b.dialogos.respostas = {mrCancel, mrCancel};
    b.EscolheTipo(1);
    // A cancelled change of kind puts the kind list back on its old entry.
    QCOMPARE(b.C<QComboBox>("CmbTipoArquivo")->currentIndex(), 0);
    b.EscolheParametrizacao(QString());
    // A cancelled change of name puts the name list back on Teste, and the edit stays.
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->currentText(), QStringLiteral("Teste"));
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QStringLiteral("B"));
    QVERIFY(b.C<QLabel>("lblAlterada")->isVisible());
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{2});

    // Sim saves over Teste.xml and then loads the empty entry's catalogue, clearing the mark.
    b.dialogos.respostas = {mrYes};
    b.EscolheParametrizacao(QString());
    QCOMPARE(LeTabelaParametrizacao(teste)[1].padrao.value_or(""), std::string("B"));
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QString());
    QVERIFY(!b.C<QLabel>("lblAlterada")->isVisible());

    AlteraCelula(janela.Motor().Modelo().CdsTemp(), 1, ColunaTabela::Padrao, "C");
    b.dialogos.respostas = {mrNo};
    b.EscolheTipo(1);
    QCOMPARE(b.C<QComboBox>("CmbTipoArquivo")->currentIndex(), 1);
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QString());
    // Four questions in all: two cancelled, one Sim and this Não.
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{4});
  }

  // A parametrization that fails to load leaves the name of the table the grid holds, so that
  // "Salvar Parametrização" offers that name and not the broken file's.
  void CargaQueFalhaDeixaONomeDaTabela() {
    Bancada b;
    const fs::path quebrada = b.PastaTipo("Simples") / "Quebrada.xml";
    const std::string bytes =
        AmbienteMaquina::Conteudo(kFixtures / "modelo" / "pacote_quebrado.xml");
    // Written in binary so the file can be compared byte for byte at the end.
    std::ofstream(quebrada, std::ios::binary) << bytes;
    std::ofstream(b.PastaTipo("Simples") / "Boa.xml")
        << AmbienteMaquina::Conteudo(kFixtures / "modelo" / "registro_alteracoes.xml");
    b.Abre();
    b.EscolheParametrizacao(QStringLiteral("Boa"));
    // COLUNA of row 0 as Boa loaded it, to show the grid is untouched by the failed load.
    const QString coluna = b.Celula(0, ColunaTabela::Coluna);
    b.EscolheParametrizacao(QStringLiteral("Quebrada"));
    QCOMPARE(b.dialogos.Mensagens().size(), std::size_t{1});
    QVERIFY(b.dialogos.Mensagens()[0].starts_with("Erro ao carregar o arquivo: \r\r"));
    // The name list goes back to Boa, the table the grid still holds.
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->currentText(), QStringLiteral("Boa"));
    QCOMPARE(b.Celula(0, ColunaTabela::Coluna), coluna);
    QString oferecido;
    QuandoAbrir<TFrmSalvar>([&](TFrmSalvar& d) {
      oferecido = Controle<QLineEdit>(d, "TxtNome")->text();
      Controle<QPushButton>(d, "BtnCancelar")->click();
    });
    b.C<QPushButton>("CmdSalvar")->click();
    QCOMPARE(oferecido, QStringLiteral("Boa"));
    // The failed load leaves the broken file's bytes as they were.
    QCOMPARE(AmbienteMaquina::Conteudo(quebrada), bytes);
  }

  void CarregaCadaTipo_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<bool>("grade");
    QTest::addColumn<QString>("qtde");
    QTest::addColumn<int>("itens");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");
    QTest::addColumn<QString>("codificacao");
    // The fixtures path in Qt form; each row adds the file under it.
    const QString f = QtDe(kFixtures);
    QTest::newRow("Simples") << 0 << f + "/saida/simples.txt"
                             << "" << false << "Total de Registros: 7" << 7 << "1"
                             << "7"
                             << "Windows-1252";
    QTest::newRow("Header/Detalhe") << 1 << f + "/texto/header_detalhe.txt"
                                    << "" << false << "Total de Registros: 2" << 2 << "1"
                                    << "3"
                                    << "Windows-1252";
    // The .xls row counts records with no first-line text, the .xlsx row a first line but no
    // count; spreadsheets show no encoding.
    QTest::newRow(".xls") << 2 << f + "/saida/planilha.xls"
                          << "" << true << "Total de Registros: 5" << 5 << ""
                          << "5"
                          << "";
    QTest::newRow(".xlsx") << 2 << f + "/saida/planilha.xlsx"
                           << "" << true << "" << 5 << "1"
                           << "5"
                           << "";
    // The UTF-8 file is loaded with ; as its separator.
    QTest::newRow("separador") << 3 << f + "/texto/utf8.csv"
                               << ";" << true << "Total de Registros: 2" << 2 << "1"
                               << "2"
                               << "UTF-8";
  }
  void CarregaCadaTipo() {
    QFETCH(int, tipo);
    QFETCH(QString, arquivo);
    QFETCH(QString, separador);
    QFETCH(bool, grade);
    QFETCH(QString, qtde);
    QFETCH(int, itens);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);
    QFETCH(QString, codificacao);
    Bancada b;
    b.Abre();
    b.EscolheTipo(tipo);
    // An empty separator in the data row means no separator dialog is answered.
    b.EscolheArquivo(CaminhoDeQt(arquivo),
                     separador.isEmpty() ? std::nullopt : std::optional<QString>(separador));
    QVERIFY(b.dialogos.chamadas.empty());
    // Spreadsheets and delimited text show the grid preview; the other kinds the text view.
    QCOMPARE(b.C<GradePrevia>("StgXls")->isVisible(), grade);
    QCOMPARE(b.C<VisaoTexto>("TXTArqTexto")->isVisible(), !grade);
    QVERIFY(!b.C<QLabel>("PnlStatus")->isVisible());
    QVERIFY(!b.ConversaoTravada());
    QCOMPARE(b.C<QLineEdit>("TxtArquivo")->text(), arquivo);
    QCOMPARE(b.C<QLabel>("lblQtde")->text(), qtde);
    QCOMPARE(b.C<QComboBox>("CmbLinha")->count(), itens);
    QCOMPARE(b.C<QComboBox>("CmbLinha")->currentText(), primeiro);
    QCOMPARE(b.C<QComboBox>("cmbLinhaFinal")->currentText(), ultimo);
    const QString informacao = b.C<QLabel>("lblInformacaoArquivo")->text();
    QVERIFY2(informacao.contains(QStringLiteral("Tamanho: ")), qPrintable(informacao));
    // The encoding appears only for text kinds. For an empty codificacao the next check passes on
    // any text, so this line is what checks that case.
    QCOMPARE(informacao.contains(QStringLiteral("Codificação")), !codificacao.isEmpty());
    QVERIFY(informacao.contains(codificacao));
    // The load leaves no busy cursor behind.
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void ListaDeColunasDaGradeDepoisDaCarga() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(3);
    b.EscolheArquivo(kFixtures / "saida" / "separador.csv", QStringLiteral(";"));
    auto* modelo = qobject_cast<ModeloTabela*>(b.C<QTableView>("GrdTemp")->model());
    QVERIFY(modelo != nullptr);
    // Six entries, 0 through 5, for a file whose preview has five columns.
    QCOMPARE(modelo->ListaColunas(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  }

  void LinhaInicialLembradaVaiParaACaixa() {
    Bancada b;
    // Only the first line, 5, is remembered before the start.
    GravaConfiguracoes(0, QString(), QString(), QStringLiteral("5"), QString());
    b.Abre();
    b.EscolheArquivo(kFixtures / "saida" / "simples.txt");
    QCOMPARE(b.C<QComboBox>("CmbLinha")->currentText(), QStringLiteral("5"));
    // The remembered line goes in as edit text and not as a chosen list item, so the index stays
    // -1.
    QCOMPARE(b.C<QComboBox>("CmbLinha")->currentIndex(), -1);
  }

  void ArquivoRecusadoDeixaAJanelaUsavel_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("mensagem");
    // Each rejected file's message must contain the text in the row; the spreadsheet's names the
    // file.
    QTest::newRow("binário") << 0 << "texto/binario.png"
                             << "contém caracteres nulos";
    QTest::newRow("Header/Detalhe ímpar")
        << 1 << "texto/header_detalhe_impar.txt"
        << "O arquivo selecionado não se trata de um arquivo do tipo Header/Detalhe.";
    QTest::newRow("planilha truncada") << 2 << "planilhas/truncado.xlsx"
                                       << "truncado.xlsx";
  }
  void ArquivoRecusadoDeixaAJanelaUsavel() {
    QFETCH(int, tipo);
    QFETCH(QString, arquivo);
    QFETCH(QString, mensagem);
    Bancada b;
    b.Abre();
    b.EscolheTipo(tipo);
    b.EscolheArquivo(kFixtures / CaminhoDeQt(arquivo));
    QCOMPARE(b.dialogos.Mensagens().size(), std::size_t{1});
    QVERIFY2(TextoQt(b.dialogos.Mensagens()[0]).contains(mensagem),
             b.dialogos.Mensagens()[0].c_str());
    QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Erro);
    // After the error, the window is back in its no-file state with Procurar still enabled.
    QCOMPARE(b.C<QLabel>("PnlStatus")->text(), QStringLiteral("Selecione um arquivo."));
    QCOMPARE(b.C<QLineEdit>("TxtArquivo")->text(), QString());
    QCOMPARE(b.C<QLabel>("lblQtde")->text(), QString());
    QVERIFY(!b.C<VisaoTexto>("TXTArqTexto")->isVisible());
    QVERIFY(!b.C<GradePrevia>("StgXls")->isVisible());
    QVERIFY(!b.C<QWidget>("PnlProgresso")->isVisible());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(b.C<QPushButton>("BtnArquivo")->isEnabled());
    // And the next file loads.
    b.EscolheTipo(0);
    b.EscolheArquivo(kFixtures / "texto" / "simples.txt");
    // QTRY because the preview may appear after the click returns.
    QTRY_VERIFY(b.C<VisaoTexto>("TXTArqTexto")->isVisible());
  }

  void SeparadorCanceladoMantemOArquivoCarregado() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(3);
    const fs::path primeiro = kFixtures / "saida" / "separador.csv";
    b.EscolheArquivo(primeiro, QStringLiteral(";"));
    // The second file's separator dialog is cancelled.
    b.EscolheArquivo(kFixtures / "texto" / "separador.csv", std::nullopt, true);
    // No separator chosen: the name is dropped and the loaded file stays.
    QCOMPARE(b.C<QLineEdit>("TxtArquivo")->text(), QtDe(primeiro));
    QVERIFY(b.C<GradePrevia>("StgXls")->isVisible());
    QVERIFY(b.dialogos.chamadas.empty());
  }

  void SeparadorEmBrancoERecusado() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(3);
    QuandoAbrir<QFileDialog>([&](QFileDialog& dialogo) {
      QuandoAbrir<TFrmSeparador>([&](TFrmSeparador& d) {
        // A separator of only spaces is refused with an information message, and the dialog stays
        // open.
        Controle<QLineEdit>(d, "TxtNome")->setText(QStringLiteral("  "));
        Controle<QPushButton>(d, "BtnOk")->click();
        QVERIFY(d.isVisible());
        QCOMPARE(b.dialogos.Mensagens(),
                 std::vector<std::string>{std::string("Digite um separador válido."_cp)});
        QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Informacao);
        // close() is refused, so only the buttons shut this dialog.
        QVERIFY(!d.close());  // only the buttons close it
        // A separator with spaces around it is accepted; 5 columns and the remembered ; show it
        // was trimmed.
        Controle<QLineEdit>(d, "TxtNome")->setText(QStringLiteral(" ; "));
        Controle<QPushButton>(d, "BtnOk")->click();
      });
      Escolhe(dialogo, kFixtures / "saida" / "separador.csv");
    });
    b.C<QPushButton>("BtnArquivo")->click();
    QCOMPARE(b.C<GradePrevia>("StgXls")->model()->columnCount(), 5);
    b.janela->close();
    QCOMPARE(Lembrado("Separador"), QStringLiteral(";"));
  }

  void DuploCliqueNoNomeAbreODialogo() {
    Bancada b;
    b.Abre();
    bool abriu = false;
    QuandoAbrir<QFileDialog>([&](QFileDialog& dialogo) {
      abriu = true;
      // With kind 0 the dialog offers .txt in either case, then every file.
      QCOMPARE(dialogo.nameFilters(), (QStringList{QStringLiteral("*.txt (*.txt *.TXT)"),
                                                   QStringLiteral("Todos os arquivos (*)")}));
      // Rejected through QDialog&, as in Escolhe; a rejected dialog leaves the status as it was.
      static_cast<QDialog&>(dialogo).reject();
    });
    QTest::mouseDClick(b.C<QLabel>("lblArquivo"), Qt::LeftButton);
    QVERIFY(abriu);
    QCOMPARE(b.C<QLabel>("PnlStatus")->text(), QStringLiteral("Selecione um arquivo."));
  }

  void FiltrosDoDialogo_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("filtros");
    const QString todos = QStringLiteral("Todos os arquivos (*)");
    QTest::newRow("Simples") << 0 << QStringList{"*.txt (*.txt *.TXT)", todos};
    QTest::newRow("Planilha Excel")
        << 2 << QStringList{"*.xls, *.xlsx (*.xls *.XLS *.xlsx *.XLSX)", todos};
    QTest::newRow("Texto com separador")
        << 3 << QStringList{"*.txt (*.txt *.TXT)", "*.csv (*.csv *.CSV)", todos};
  }
  void FiltrosDoDialogo() {
    QFETCH(int, tipo);
    QFETCH(QStringList, filtros);
    // kTiposArquivo is indexed by kind; FiltrosDialogo turns that kind's filter into the dialog's
    // name filters.
    QCOMPARE(FiltrosDialogo(kTiposArquivo[static_cast<std::size_t>(tipo)].filtro), filtros);
  }

  void OutroTipoNaoGuardaONomeDoArquivo() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(0);
    b.EscolheArquivo(kFixtures / "texto" / "simples.txt");
    b.EscolheTipo(1);
    // The starting text tells whether the dialog opened at all.
    QString nome = QStringLiteral("(não abriu)");
    QuandoAbrir<QFileDialog>([&](QFileDialog& dialogo) {
      nome = Controle<QLineEdit>(dialogo, "fileNameEdit")->text();
      static_cast<QDialog&>(dialogo).reject();
    });
    b.C<QPushButton>("BtnArquivo")->click();
    // After a change of kind, the open dialog starts with no file name.
    QCOMPARE(nome, QString());
  }

  void SalvarEEscolherUmaParametrizacao() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(1);
    AlteraCelula(b.janela->Motor().Modelo().CdsTemp(), 1, ColunaTabela::Padrao, "A");
    QuandoAbrir<TFrmSalvar>([](TFrmSalvar& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Salvar como:"));
      auto* nome = Controle<QLineEdit>(d, "TxtNome");
      // Typed key by key; the underscore, hyphen, dot and the accented letter are all refused,
      // leaving Teste.
      QTest::keyClicks(nome, QStringLiteral("Te_s-te."));
      QKeyEvent acento(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
      QApplication::sendEvent(nome, &acento);
      QCOMPARE(Controle<QLineEdit>(d, "TxtNome")->text(), QStringLiteral("Teste"));
      // Return in the name box saves.
      QTest::keyClick(Controle<QLineEdit>(d, "TxtNome"), Qt::Key_Return);
    });
    b.C<QPushButton>("CmdSalvar")->click();
    QVERIFY(fs::exists(b.PastaTipo("Header_Detalhe") / "Teste.xml"));
    auto* lista = b.C<QComboBox>("CmbArquivos");
    // The list gains the saved name after its empty entry, and selects it.
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->currentText(), QStringLiteral("Teste"));

    // The empty entry brings the catalogue back; the name brings the file back.
    b.EscolheParametrizacao(QString());
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QString());
    b.EscolheParametrizacao(QStringLiteral("Teste"));
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QStringLiteral("A"));
    // Neither switch asked a question, since the table had been saved.
    QVERIFY(b.dialogos.chamadas.empty());

    // A name whose file is gone.
    fs::remove(b.PastaTipo("Header_Detalhe") / "Teste.xml");
    b.EscolheParametrizacao(QStringLiteral("Teste"));
    QCOMPARE(b.dialogos.Mensagens(),
             std::vector<std::string>{std::string("Arquivo não encontrado."_cp)});
    // A name whose file is gone gives one message and keeps the table the grid holds.
    QCOMPARE(b.Celula(1, ColunaTabela::Padrao), QStringLiteral("A"));
  }

  void SalvarPorCimaPerguntaAntes_data() {
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("sobrepos");
    QTest::newRow("Sim") << mrYes << true;
    QTest::newRow("Não") << mrNo << false;
  }
  void SalvarPorCimaPerguntaAntes() {
    QFETCH(int, resposta);
    QFETCH(bool, sobrepos);
    Bancada b;
    const fs::path existente = b.PastaTipo("Simples") / "Velha.xml";
    b.Abre();
    // The file is created after the window opens, so the name clash is met only when saving.
    std::ofstream(existente) << "old";
    b.dialogos.respostas = {resposta};
    bool ficouAberto = false;
    QuandoAbrir<TFrmSalvar>([&](TFrmSalvar& d) {
      Controle<QLineEdit>(d, "TxtNome")->setText(QStringLiteral("Velha"));
      Controle<QPushButton>(d, "BtnSalvar")->click();
      // Não keeps the save dialog open for another name; the handler then cancels it so the test
      // can finish.
      ficouAberto = d.isVisible();
      if (ficouAberto) Controle<QPushButton>(d, "BtnCancelar")->click();
    });
    b.C<QPushButton>("CmdSalvar")->click();
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(b.dialogos.chamadas[0].texto,
             std::string("O nome informado já existe.\r\rDeseja sobrepor?"_cp));
    QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Pergunta);
    QVERIFY(b.dialogos.chamadas[0].botoes == BotoesDialogo::SimNao);
    QCOMPARE(ficouAberto, !sobrepos);
    // Sim writes over the file; Não leaves the old content.
    QCOMPARE(AmbienteMaquina::Conteudo(existente) == "old", !sobrepos);
  }

  void SalvarSemNomeERecusadoEEnterAbreOSalvar() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    QuandoAbrir<TFrmSalvar>([&](TFrmSalvar& d) {
      QCOMPARE(Controle<QLineEdit>(d, "TxtNome")->text(), QString());
      Controle<QPushButton>(d, "BtnSalvar")->click();
      QVERIFY(d.isVisible());
      QCOMPARE(b.dialogos.Mensagens(),
               std::vector<std::string>{std::string("Digite um nome válido."_cp)});
      QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Informacao);
      // close() is refused here too; Esc is what closes the dialog.
      QVERIFY(!d.close());
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Return on the main window opens the save dialog.
    QTest::keyClick(&janela, Qt::Key_Return);
    // Nothing was saved, so the list still holds only its empty entry.
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->count(), 1);
    QVERIFY(janela.isVisible());
  }

  void MarcarUmCampoNaPrevia() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(1);
    b.EscolheArquivo(kFixtures / "texto" / "header_detalhe.txt");
    auto* visao = b.C<VisaoTexto>("TXTArqTexto");
    // Line 2 (a detail line), from its 3rd character, 4 characters.
    QTest::mousePress(visao->viewport(), Qt::LeftButton, {}, visao->PontoDoCaractere(1, 2));
    QTest::mouseMove(visao->viewport(), visao->PontoDoCaractere(1, 6));
    QTest::mouseRelease(visao->viewport(), Qt::LeftButton, {}, visao->PontoDoCaractere(1, 6));
    QCOMPARE(b.C<QLabel>("lblSelecao")->text(),
             QStringLiteral("Registro: Detalhe    Linha: 2    Coluna: 3    Tamanho: 4"));
    auto* grade = b.C<QTableView>("GrdTemp");
    // Marking writes into the grid's current row, here row 1.
    grade->setCurrentIndex(grade->model()->index(1, static_cast<int>(ColunaTabela::Coluna)));
    b.C<QPushButton>("BtnMarcarCampo")->click();
    QCOMPARE(b.Celula(1, ColunaTabela::Coluna), QStringLiteral("3"));
    QCOMPARE(b.Celula(1, ColunaTabela::Tamanho), QStringLiteral("4"));
    QCOMPARE(b.Celula(1, ColunaTabela::Registro), QStringLiteral("Detalhe"));
    QVERIFY(b.dialogos.chamadas.empty());
  }

  void MarcarUmaColunaDaPlanilha() {
    Bancada b;
    b.Abre();
    b.EscolheTipo(2);
    b.EscolheArquivo(kFixtures / "saida" / "planilha.xls");
    auto* previa = b.C<GradePrevia>("StgXls");
    previa->setCurrentIndex(previa->model()->index(0, 2));
    QCOMPARE(b.C<QLabel>("lblSelecao")->text(), QStringLiteral("Linha: 1    Coluna: 3"));
    auto* grade = b.C<QTableView>("GrdTemp");
    grade->setCurrentIndex(grade->model()->index(4, static_cast<int>(ColunaTabela::Coluna)));
    b.C<QPushButton>("BtnMarcarCampo")->click();
    QCOMPARE(b.Celula(4, ColunaTabela::Coluna), QStringLiteral("3"));
    // A spreadsheet mark writes COLUNA only; PosIni stays empty.
    QCOMPARE(b.Celula(4, ColunaTabela::PosIni), QString());
  }

  void PainelDeProgressoComESemInterromper() {
    QWidget base;
    base.resize(800, 400);
    PainelProgresso painel(&base);
    base.show();
    painel.IniciaProgresso(" Carregando o arquivo: ", 10, false);
    QVERIFY(painel.isVisible());
    auto* grupo = Controle<QGroupBox>(painel, "GrpStatus");
    QCOMPARE(grupo->title(), QStringLiteral(" Carregando o arquivo: "));
    // Without the interrupt button the group is 71 high; with it, 106.
    QCOMPARE(grupo->height(), 71);
    QVERIFY(!Controle<QPushButton>(painel, "btnInterromperProcessamento")->isVisible());
    QCOMPARE(painel.frameShape(), QFrame::NoFrame);
    painel.TerminaProgresso();
    QVERIFY(!painel.isVisible());

    painel.IniciaProgresso(std::string(kLegendaValidando), 1'000'000, true);
    QCOMPARE(grupo->height(), 106);
    auto* botao = Controle<QPushButton>(painel, "btnInterromperProcessamento");
    QVERIFY(botao->isVisible());
    // AvancaProgresso goes on returning true until the interrupt button is clicked, and false
    // after.
    QVERIFY(painel.AvancaProgresso());
    botao->click();
    QVERIFY(!painel.AvancaProgresso());
    painel.TerminaProgresso();
  }

  void MensagemReal() {
    // The real message dialog, traced in the general log.
    AmbienteMaquina maquina;
    // No Bancada here, so the store is cleared by hand before and after.
    Armazenamento()->clear();
    // The beep is replaced by one that does nothing during the test and reset with {} at the end.
    DefineBipe([] {});
    DialogosJanela janelas;
    // The window's real dialogs, wrapped so each message is also written to the general log.
    DialogosComLog dialogos(janelas);
    TFrmConversor janela(dialogos);
    janela.show();
    QString mostrado;
    QuandoAbrir<TfrmShowMessage>([&](TfrmShowMessage& d) {
      mostrado = Controle<QPlainTextEdit>(d, "Memo")->toPlainText();
      Controle<QPushButton>(d, "btnOk")->click();
    });
    auto* lista = Controle<QComboBox>(janela, "CmbArquivos");
    lista->setEditText(QStringLiteral("Nenhuma"));
    // A typed name with no file behind it, sent as activated(-1).
    emit lista->activated(-1);
    QCOMPARE(mostrado, QStringLiteral("Arquivo não encontrado."));
    const std::string log = AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase));
    // The log holds the message in single-byte Windows-1252, which the escaped byte shows.
    QVERIFY(log.find("Dialog: Arquivo n\xE3o encontrado.") != std::string::npos);
    janela.close();
    Armazenamento()->clear();
    DefineBipe({});
  }

  void GeometriaLembrada() {
    Bancada b;
    b.Abre();
    // Brought back to the normal state before setting the geometry, so the saved geometry is the
    // one set here.
    b.janela->showNormal();
    b.janela->setGeometry(40, 50, 900, 640);
    const QSize tamanho = b.janela->size();
    b.janela->close();
    b.janela.reset();
    b.janela = std::make_unique<TFrmConversor>(b.dialogos);
    // Mostra shows the window where the remembered geometry places it, fitted to the screen.
    b.janela->Mostra();
    // As remembered, within this screen: the offscreen one is narrower than the window's least
    // width, so only the height comes back as it was.
    QCOMPARE(b.janela->height(), tamanho.height());
    QVERIFY(b.janela->width() <= tamanho.width());
    QVERIFY(AreaLivre(b.janela.get()).contains(b.janela->frameGeometry()));
    QVERIFY(!b.janela->isMaximized());
  }
};

}  // namespace versalto

int main(int argc, char** argv) {
  // Runs the test object under ExecutaEmCasaLimpa with the program's arguments.
  return versalto::teste::ExecutaEmCasaLimpa<versalto::FormConversorTeste>(argc, argv);
}

#include "FormConversorTeste.moc"
