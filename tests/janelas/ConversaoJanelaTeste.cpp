// "&Converter" in the main window, driven as the operator drives it: the sample converted and
// compared with what the command line writes, question A answered Não, a long run interrupted
// (and one closed) while it goes, a run that fails, and the error window on its own. Messages
// and questions go to a recording fake; the error window is the real one, read and closed as it
// opens.

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/CasaLimpa.h"
#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "apoio/NomesNaPasta.h"
#include "output/FormErros.h"
#include "shell/FormConversor.h"
#include "source/previa/Previa.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/ArquivoTexto.h"
#include "support/Arquivos.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using teste::AmbienteMaquina;
using teste::InteracaoFalsa;
using teste::QuandoAbrir;

// A run opens its dialogs from its own thread, on a machine that may be loaded.
constexpr int kPrazoExecucao = 60'000;
using teste::NomesNaPasta;

const fs::path kFixtures = fs::canonical(VERSALTO_FIXTURES);
const fs::path kExemplos = fs::canonical(VERSALTO_EXEMPLOS);

template <class T>
T* Controle(const QObject& janela, const char* nome) {
  T* controle = janela.findChild<T*>(QString::fromLatin1(nome));
  if (controle == nullptr) qFatal("sem o controle %s", nome);
  return controle;
}

// Takes the URLs QDesktopServices is asked to open, instead of the desktop.
class AbridorFalso : public QObject {
  Q_OBJECT

 public:
  AbridorFalso() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Abre"); }
  ~AbridorFalso() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  AbridorFalso(const AbridorFalso&) = delete;
  AbridorFalso& operator=(const AbridorFalso&) = delete;

  QStringList abertas;

 public slots:
  void Abre(const QUrl& url) { abertas << url.toLocalFile(); }
};

// What the test saw of the error window while it was up.
struct ErrosVistos {
  QString titulo;
  QString log;
  QStringList linhas;
  bool conversaoTravada = false;
};

// A program folder with the sample's parametrization, the clock of the command line's tests
// (25/03/2024 14:30:05) and the window over them.
struct Bancada {
  AmbienteMaquina maquina;
  InteracaoFalsa dialogos;
  std::unique_ptr<TFrmConversor> janela;

  Bancada() {
    QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto")).clear();
    maquina.instante = DataHora{Data{2024, 3, 25}, Hora{14, 30, 5}};
    fs::create_directories(maquina.pasta / "Layouts" / "Simples");
    fs::copy_file(kExemplos / "Exemplo.xml", maquina.pasta / "Layouts" / "Simples" / "Exemplo.xml");
    janela = std::make_unique<TFrmConversor>(dialogos);
    janela->show();
  }
  ~Bancada() {
    janela.reset();
    QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto")).clear();
  }

  template <class T>
  T* C(const char* nome) {
    return Controle<T>(*janela, nome);
  }

  fs::path Cnv() const { return maquina.raiz / "cnv"; }
  fs::path Log() const { return maquina.pasta / "Log"; }

  // The file chosen in the open dialog, the parametrization "Exemplo".
  void Prepara(const fs::path& fonte) {
    QuandoAbrir<QFileDialog>(
        [fonte](QFileDialog& dialogo) {
          Controle<QLineEdit>(dialogo, "fileNameEdit")->setText(QtDoCaminho(fonte));
          static_cast<QDialog&>(dialogo).accept();
        },
        kPrazoExecucao);
    C<QPushButton>("BtnArquivo")->click();
    auto* lista = C<QComboBox>("CmbArquivos");
    const int indice = lista->findText(QStringLiteral("Exemplo"));
    QVERIFY(indice >= 0);
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
  }

  // Presses "&Converter" and returns once the run has ended; the error window, when it opens, is
  // read and closed with Esc (`acao` first, if any).
  ErrosVistos Converte(std::function<void(TFrmErros&)> acao = {}) {
    ErrosVistos vistos;
    // The watch reads into `vistos`: it ends with this call, whether the window came or not.
    const QPointer<QTimer> espera = QuandoAbrir<TFrmErros>(
        [this, &vistos, acao](TFrmErros& erros) {
          vistos.titulo = Controle<QLabel>(erros, "lblTitulo")->text();
          vistos.log = Controle<QLineEdit>(erros, "txtLog")->text();
          vistos.linhas = erros.Erros().Visivel().linhas;
          vistos.conversaoTravada = Travada();
          if (acao) acao(erros);
          QTest::keyClick(&erros, Qt::Key_Escape);
        },
        kPrazoExecucao);
    C<QPushButton>("CmdProcessar")->click();
    delete espera.data();
    return vistos;
  }

  // Every control that could change what a run reads is locked.
  bool Travada() {
    for (const char* nome :
         {"CmbTipoArquivo", "BtnArquivo", "CmbLinha", "cmbLinhaFinal", "rbtLayoutPadrao",
          "rbtXmlOutros", "CmdProcessar", "CmdSair", "CmbArquivos", "CmdSalvar", "GrdTemp"}) {
      if (C<QWidget>(nome)->isEnabled()) return false;
    }
    return true;
  }
  bool Destravada() {
    for (const char* nome :
         {"CmbTipoArquivo", "BtnArquivo", "CmbLinha", "cmbLinhaFinal", "rbtLayoutPadrao",
          "rbtXmlOutros", "CmdProcessar", "CmdSair", "CmbArquivos", "CmdSalvar", "GrdTemp"}) {
      if (!C<QWidget>(nome)->isEnabled()) return false;
    }
    return QApplication::overrideCursor() == nullptr && !C<QWidget>("PnlProgresso")->isVisible();
  }

  // A "Simples" source of `registros` records in the test's folder: the sample's eight lines over
  // and over.
  fs::path FonteLonga(int registros) {
    const std::string amostra = AmbienteMaquina::Conteudo(kExemplos / "embarques_simples.txt");
    std::vector<std::string> linhas;
    for (std::size_t inicio = 0; inicio < amostra.size();) {
      std::size_t fim = amostra.find("\r\n", inicio);
      linhas.push_back(amostra.substr(inicio, fim - inicio));
      inicio = fim + 2;
    }
    fs::path fonte = maquina.raiz / "longa.txt";
    std::ofstream saida(fonte, std::ios::binary);
    for (int i = 0; i < registros; ++i)
      saida << linhas[static_cast<std::size_t>(i) % linhas.size()] << "\r\n";
    return fonte;
  }
};

std::string Conteudo(const fs::path& arquivo) {
  return AmbienteMaquina::Conteudo(arquivo);
}

// The lines of a CR LF file.
QStringList LinhasDe(const fs::path& arquivo) {
  QStringList linhas = TextoQt(Conteudo(arquivo)).split(QStringLiteral("\r\n"));
  if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
  return linhas;
}

// The progress panel is up and its bar has moved: the run is well into its records.
bool Andando(const QWidget& painel) {
  return painel.isVisible() && Controle<QProgressBar>(painel, "Gauge1")->value() > 0;
}

const std::string kNomeTxt = "Versalto_250324_143005_PC01.txt";
const std::string kNomeLog = "Versalto_Log_Erros_250324143005_PC01.Log";

}  // namespace

class ConversaoJanelaTeste : public QObject {
  Q_OBJECT

 private slots:
  void ConverteOExemploComoALinhaDeComando() {
    Bancada b;
    b.Prepara(kExemplos / "embarques_simples.txt");
    QCOMPARE(b.C<QComboBox>("CmbArquivos")->currentText(), QStringLiteral("Exemplo"));
    int64_t registroNaPrevia = 0;
    const ErrosVistos erros = b.Converte([&](TFrmErros& janela) {
      // A double click on the second line of an error text shows its record in the preview.
      VisaoTexto& texto = janela.Erros();
      const QStringList linhas = texto.Visivel().linhas;
      int linha = 0;
      while (linha < linhas.size() && !linhas[linha].startsWith(QStringLiteral("Linha 3:")))
        ++linha;
      QTest::mouseDClick(texto.viewport(), Qt::LeftButton, {},
                         texto.PontoDoCaractere(linha + 1, 3));
      if (auto selecao = b.C<VisaoTexto>("TXTArqTexto")->Selecao())
        registroNaPrevia = selecao->linha;
    });

    // The settings were saved as the run started.
    QSettings configuracoes(QStringLiteral("OV&E"), QStringLiteral("Versalto"));
    QCOMPARE(configuracoes.value(QStringLiteral("ArquivoX")).toString(), QStringLiteral("Exemplo"));
    QCOMPARE(CaminhoDeQt(configuracoes.value(QStringLiteral("Arquivo")).toString()),
             kExemplos / "embarques_simples.txt");

    // The files are the command line's, byte for byte.
    QCOMPARE(NomesNaPasta(b.Cnv()), std::vector<std::string>{kNomeTxt});
    QCOMPARE(Conteudo(b.Cnv() / kNomeTxt), Conteudo(kFixtures / "saida" / "exemplo_esperado.txt"));
    QCOMPARE(NomesNaPasta(b.Log()), std::vector<std::string>{kNomeLog});

    // The error window: its title, its log and the log's lines, while the run kept the window
    // locked; the record chosen in it shown in the preview.
    QCOMPARE(erros.titulo,
             QStringLiteral("Foram encontrados os seguintes erros durante o processo:"));
    QCOMPARE(erros.log, QtDoCaminho(b.Log() / kNomeLog));
    QCOMPARE(erros.linhas, LinhasDe(b.Log() / kNomeLog));
    QVERIFY(erros.linhas.contains(QStringLiteral("Total de Erros: 3")));
    QVERIFY(erros.conversaoTravada);
    QCOMPARE(registroNaPrevia, int64_t{3});

    // Question A, then the summary, through the dialogs; then the window is given back.
    const auto& chamadas = b.dialogos.chamadas;
    QCOMPARE(chamadas.size(), std::size_t{2});
    QCOMPARE(chamadas[0].metodo, std::string("Pergunta"));
    QVERIFY(chamadas[0].texto.starts_with("Total de registros : 8."));
    QCOMPARE(chamadas[1].metodo, std::string("MostraMensagem"));
    QVERIFY(chamadas[1].texto.starts_with("Conversão realizada com SUCESSO."_cp));
    QVERIFY(b.Destravada());
    QCOMPARE(b.janela->focusWidget(), static_cast<QWidget*>(b.C<QPushButton>("CmdProcessar")));

    // The status line names the file and the error log; its button opens the output folder.
    const QString status = b.C<QLabel>("lblArquivosGerados")->text();
    QVERIFY2(status.contains(QString::fromStdString(kNomeTxt)), qPrintable(status));
    QVERIFY2(status.contains(QString::fromStdString(kNomeLog)), qPrintable(status));
    AbridorFalso abridor;
    auto* pasta = b.C<QPushButton>("BtnPastaSaida");
    QVERIFY(pasta->isVisible());
    pasta->click();
    QCOMPARE(abridor.abertas.size(), 1);
    QCOMPARE(fs::canonical(CaminhoDeQt(abridor.abertas[0])), fs::canonical(b.Cnv()));
  }

  // After an XML run the focus is back on "&Converter": a stray Enter must not write the same
  // documents again without a question.
  void EnterDepoisDaConversaoPerguntaAntesDeRepetir() {
    Bancada b;
    fs::copy_file(kExemplos / "template_xml_outros.txt",
                  b.maquina.pasta / "template_xml_outros.txt");
    b.Prepara(kExemplos / "embarques_simples.txt");
    b.C<QRadioButton>("rbtXmlOutros")->setChecked(true);
    b.Converte();
    const std::vector<std::string> escritos = NomesNaPasta(b.Cnv());
    QCOMPARE(escritos.size(), std::size_t{4});  // the sample's valid records
    auto* converter = b.C<QPushButton>("CmdProcessar");
    QCOMPARE(b.janela->focusWidget(), static_cast<QWidget*>(converter));

    b.dialogos.chamadas.clear();
    b.dialogos.respostas = {mrNo};
    b.maquina.instante.hora.segundo += 9;
    QTest::keyClick(converter, Qt::Key_Return);
    QCOMPARE(NomesNaPasta(b.Cnv()), escritos);
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{1});
    const teste::ChamadaInteracao& pergunta = b.dialogos.chamadas[0];
    QCOMPARE(pergunta.metodo, std::string("Pergunta"));
    QVERIFY(pergunta.tipo == TipoDialogo::Pergunta);
    QCOMPARE(
        pergunta.texto,
        std::string("O arquivo embarques_simples.txt já foi convertido às 14:30:05 com esta "
                    "parametrização e este destino: 4 documentos XML gravados (o último, "_cp) +
            escritos.back() + ").\r\rConverter novamente?");
    QVERIFY(b.Destravada());

    // Sim converts again.
    b.dialogos.chamadas.clear();
    b.dialogos.respostas = {mrYes};
    b.Converte();
    QCOMPARE(NomesNaPasta(b.Cnv()).size(), std::size_t{8});
  }

  // An empty source offers no lines: "&Converter" refuses it as the command line does.
  void FonteVaziaRecusada() {
    Bancada b;
    const fs::path vazia = b.maquina.raiz / "vazia.txt";
    std::ofstream{vazia};
    b.Prepara(vazia);
    b.dialogos.chamadas.clear();
    b.Converte();
    QCOMPARE(b.dialogos.Mensagens(),
             std::vector<std::string>{
                 std::string("É necessário informar a partir de qual linha estão os dados."_cp)});
    QVERIFY(b.dialogos.chamadas[0].tipo == TipoDialogo::Erro);
    QVERIFY(NomesNaPasta(b.Cnv()).empty());
    QVERIFY(b.Destravada());
  }

  void NaoAPerguntaANaoGravaNada() {
    Bancada b;
    b.dialogos.respostas = {mrNo};
    b.Prepara(kExemplos / "embarques_simples.txt");
    b.Converte();
    QCOMPARE(b.dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(b.dialogos.chamadas[0].metodo, std::string("Pergunta"));
    // Not even the hidden file of the lines is left; the error log is.
    QVERIFY(NomesNaPasta(b.Cnv()).empty());
    QCOMPARE(NomesNaPasta(b.Log()), std::vector<std::string>{kNomeLog});
    QVERIFY(b.Destravada());
    QVERIFY(!b.C<QPushButton>("BtnPastaSaida")->isVisible());
    QVERIFY(b.C<QLabel>("lblArquivosGerados")->text().contains(QString::fromStdString(kNomeLog)));
  }

  void InterromperUmaExecucaoLonga() {
    Bancada b;
    constexpr int kRegistros = 100'000;
    b.Prepara(b.FonteLonga(kRegistros));
    // "Interromper" once the bar has moved; the window answers it while the run goes.
    bool travadaDurante = false;
    QString legenda;
    auto* relogio = new QTimer;
    QObject::connect(relogio, &QTimer::timeout, [&b, relogio, &travadaDurante, &legenda] {
      auto* painel = b.C<QWidget>("PnlProgresso");
      if (!Andando(*painel)) return;
      relogio->stop();
      relogio->deleteLater();
      travadaDurante = b.Travada();
      legenda = Controle<QGroupBox>(*painel, "GrpStatus")->title();
      Controle<QPushButton>(*painel, "btnInterromperProcessamento")->click();
    });
    relogio->start(1);
    b.Converte();

    const EstadoExecucao& e = b.janela->Motor().Execucao();
    QVERIFY(travadaDurante);
    QCOMPARE(legenda, QStringLiteral(" Validando as gerações: "));
    QVERIFY2(e.totalRegistros > 0 && e.totalRegistros < kRegistros,
             qPrintable(QString::number(e.totalRegistros)));
    QVERIFY(b.Destravada());
    // The run ended as the range would have: the report, question A, the summary; the files
    // left are the text file of the valid records so far and the error log, nothing hidden.
    QCOMPARE(NomesNaPasta(b.Cnv()), std::vector<std::string>{kNomeTxt});
    QCOMPARE(NomesNaPasta(b.Log()), std::vector<std::string>{kNomeLog});
    QCOMPARE(LinhasDe(b.Cnv() / kNomeTxt).size(), static_cast<qsizetype>(e.registrosValidos));
    // The summary says the run was interrupted and that the file holds only what came before.
    QCOMPARE(b.dialogos.Mensagens().size(), std::size_t{1});
    QVERIFY(b.dialogos.Mensagens()[0].starts_with(
        "Conversão INTERROMPIDA pelo usuário.\rO arquivo gerado contém somente os registros "
        "lidos antes da interrupção."_cp));
  }

  void FecharDuranteAExecucaoPerguntaEInterrompe() {
    Bancada b;
    b.Prepara(b.FonteLonga(100'000));
    // Sim to closing, then Não to writing the valid records.
    b.dialogos.respostas = {mrYes, mrNo};
    auto* relogio = new QTimer;
    QObject::connect(relogio, &QTimer::timeout, [&b, relogio] {
      if (!Andando(*b.C<QWidget>("PnlProgresso"))) return;
      relogio->stop();
      relogio->deleteLater();
      b.janela->close();
      // Still open until the run has ended.
      QVERIFY(b.janela->isVisible());
    });
    relogio->start(1);
    b.Converte();
    QVERIFY(!b.janela->isVisible());
    QCOMPARE(b.dialogos.chamadas.at(0).metodo, std::string("Pergunta"));
    QCOMPARE(b.dialogos.chamadas.at(0).texto,
             std::string("Há uma conversão em andamento.\r\rDeseja interrompê-la e fechar o "
                         "programa?"_cp));
    QVERIFY(b.janela->Motor().Execucao().totalRegistros < 100'000);
    QVERIFY(NomesNaPasta(b.Cnv()).empty());
    QCOMPARE(NomesNaPasta(b.Log()), std::vector<std::string>{kNomeLog});
  }

  void FalhaDuranteAExecucaoMostraAMensagemEDestrava() {
    Bancada b;
    const fs::path fonte = b.maquina.raiz / "some.txt";
    fs::copy_file(kExemplos / "embarques_simples.txt", fonte);
    b.Prepara(fonte);
    fs::remove(fonte);
    b.Converte();
    const std::vector<std::string> mensagens = b.dialogos.Mensagens();
    QCOMPARE(mensagens.size(), std::size_t{1});
    QVERIFY2(mensagens[0].starts_with("Erro ao processar o arquivo: \r\r"), mensagens[0].c_str());
    QVERIFY(mensagens[0].size() > std::string("Erro ao processar o arquivo: \r\r").size());
    QCOMPARE(b.dialogos.chamadas[0].tipo, TipoDialogo::Erro);
    QVERIFY(b.Destravada());
    QVERIFY(NomesNaPasta(b.Cnv()).empty());
    QVERIFY(!b.C<QLabel>("lblArquivosGerados")->isVisible());
  }

  void JanelaDeErros() {
    AmbienteMaquina maquina;
    fs::path log = maquina.pasta / "Versalto_Log_Erros_250324143005.Log";
    std::ofstream(log, std::ios::binary)
        << "Linha 2:\r\nUF de origem inv\xE1lida.\r\n\r\nLinha 17:\r\nData inv\xE1lida.\r\n"
           "\r\n\r\nTotal de Erros: 2\r\n";
    const JanelaErros dados{
        "Foram encontrados os seguintes erros durante o processo:", TextoDoCaminho(log), log};
    TFrmErros janela(dados);
    std::vector<int64_t> escolhidos;
    QObject::connect(&janela, &TFrmErros::RegistroEscolhido,
                     [&](int64_t numero) { escolhidos.push_back(numero); });
    janela.show();
    QCOMPARE(janela.windowTitle(), QStringLiteral("Erros:"));
    // The design size, where the screen has room for it (TelaPequenaTeste tries small screens).
    QCOMPARE(janela.size(), TamanhoQueCabe(QSize(TFrmErros::kLargura, TFrmErros::kAltura),
                                           MolduraJanela(&janela), AreaLivre(&janela)));
    QCOMPARE(Controle<QLabel>(janela, "lblLog")->text(),
             QStringLiteral("Arquivo de log salvo em : "));
    QCOMPARE(Controle<QLineEdit>(janela, "txtLog")->text(), QtDoCaminho(log));
    QVERIFY(Controle<QLineEdit>(janela, "txtLog")->isReadOnly());
    QCOMPARE(Controle<QPushButton>(janela, "CmdSair")->text(), QStringLiteral("Sai&r"));
    QCOMPARE(janela.Erros().Visivel().linhas,
             (QStringList{"Linha 2:", "UF de origem inválida.", "", "Linha 17:", "Data inválida.",
                          "", "", "Total de Erros: 2"}));

    // A double click anywhere in a record's text names it; elsewhere nothing.
    VisaoTexto& texto = janela.Erros();
    for (int linha : {0, 1, 2, 4, 7}) {
      QTest::mouseDClick(texto.viewport(), Qt::LeftButton, {}, texto.PontoDoCaractere(linha, 2));
    }
    QCOMPARE(escolhidos, (std::vector<int64_t>{2, 2, 17}));

    AbridorFalso abridor;
    Controle<QAction>(janela, "AbrePastaLog")->trigger();
    QCOMPARE(abridor.abertas, QStringList{QtDoCaminho(maquina.pasta)});

    // Esc is "Sai&r".
    QTest::keyClick(&janela, Qt::Key_Escape);
    QVERIFY(!janela.isVisible());
  }

  // The error list is a tab stop, and its caret and page keys scroll it.
  void ListaDeErrosPeloTeclado() {
    AmbienteMaquina maquina;
    fs::path log = maquina.pasta / "Versalto_Log_Erros_250324143005.Log";
    {
      std::ofstream saida(log, std::ios::binary);
      for (int i = 1; i <= 300; ++i)
        saida << "Linha " << i << ":\r\nData inv\xE1lida.\r\n\r\n";
      saida << "\r\nTotal de Erros: 300\r\n";
    }
    TFrmErros janela(JanelaErros{"Erros", TextoDoCaminho(log), log});
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    VisaoTexto& texto = janela.Erros();
    QCOMPARE(janela.focusWidget(), Controle<QWidget>(janela, "CmdSair"));
    QTest::keyClick(janela.focusWidget(), Qt::Key_Tab);
    QCOMPARE(janela.focusWidget(), static_cast<QWidget*>(&texto));
    QTest::keyClick(&texto, Qt::Key_PageDown);
    QVERIFY(texto.Visivel().primeiraLinha > 0);
    QTest::keyClick(&texto, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(texto.Visivel().linhas.last(), QStringLiteral("Total de Erros: 300"));
    QTest::keyClick(&texto, Qt::Key_Up);
    QTest::keyClick(&texto, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(texto.Visivel().primeiraLinha, 0);
    // Esc is still "Sai&r" with the list focused.
    QTest::keyClick(&texto, Qt::Key_Escape);
    QVERIFY(!janela.isVisible());
  }

  void RegistroDaLinhaDoLog_data() {
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("registro");  // 0: none
    QTest::newRow("cabeça do texto") << 0 << 12;
    QTest::newRow("dentro do texto") << 2 << 12;
    QTest::newRow("linha em branco") << 3 << 0;
    QTest::newRow("segundo texto") << 5 << 7;
    QTest::newRow("Linha sem dois pontos") << 7 << 0;
    QTest::newRow("Linha sem número") << 8 << 0;
    QTest::newRow("problema da parametrização") << 10 << 0;
    QTest::newRow("além do fim") << 40 << 0;
  }
  void RegistroDaLinhaDoLog() {
    QFETCH(int, linha);
    QFETCH(int, registro);
    const Previa log = Previa::DeTexto(ArquivoTexto::DeBytes(
        "Linha 12:\r\nA\r\nB\r\n\r\nLinha 7:\r\nC\r\n\r\nLinha 8 sem\r\nLinha x:\r\n\r\n"
        "Ramo - Coluna n\xE3o existente na planilha.\r\n",
        "log"));
    const auto achado = RegistroDaLinha(log, linha);
    QCOMPARE(achado.value_or(0), int64_t{registro});
  }
};

}  // namespace versalto

int main(int argc, char** argv) {
  return versalto::teste::ExecutaEmCasaLimpa<versalto::ConversaoJanelaTeste>(argc, argv);
}

#include "ConversaoJanelaTeste.moc"
