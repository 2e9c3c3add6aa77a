/*
 * Tests for program start-up. InstanciaUnica keeps one copy of the program running through a lock
 * file in a given folder. IniciaPrograma either refuses with a single error message, touching
 * nothing, or reads SKIN.CFG and writes the dialog images. Qt's own texts are also checked to
 * appear in Portuguese. The helpers fake the lock a dead copy would leave, or a lock with no
 * contents yet. AmbienteMaquina gives each test its own program and root folders, so files such as
 * SKIN.CFG and the Img folder do not leak between tests.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "shell/QtInstanciaUnica.h"
#include "shell/QtPrograma.h"
#include "support/FormShowMessage.h"
#include "support/QtImagensDialogo.h"
#include "support/Skin.h"
#include "support/Texto.h"

namespace versalto {

namespace {

using teste::AmbienteMaquina;

// The lock a copy leaves behind when it dies, with one of its lines (0: process number,
// 2: machine name) replaced.
void DeixaTravaAlterada(const QString& pasta, int linha, const QByteArray& valor) {
  // Takes the lock for real so Qt writes its own contents. The QLockFile's destructor at the
  // closing brace removes the file, and the write at the end creates it again with one line
  // changed.
  const QString caminho = QDir(pasta).filePath(QStringLiteral("OVE_VERSALTO.lock"));
  QByteArray conteudo;
  {
    QLockFile trava(caminho);
    QVERIFY(trava.tryLock(0));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    conteudo = arquivo.readAll();
  }
  QList<QByteArray> linhas = conteudo.split('\n');
  QVERIFY(linhas.size() > 3);
  linhas[linha] = valor;
  QFile arquivo(caminho);
  QVERIFY(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(linhas.join('\n'));
}

// The number of a process that has ended.
QByteArray ProcessoEncerrado() {
  QProcess processo;
  // The `true` command exits at once, so once waitForFinished returns, its process number belongs
  // to no running process.
  processo.start(QStringLiteral("true"), {});
  processo.waitForStarted();
  const qint64 numero = processo.processId();
  processo.waitForFinished();
  return QByteArray::number(numero);
}

QByteArray Bytes(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString CaminhoQt(const std::filesystem::path& caminho) {
  return QString::fromStdString(caminho.string());
}

}  // namespace

class InicioProgramaTeste : public QObject {
  Q_OBJECT

 private slots:
  void SegundaCopiaERecusadaEnquantoAPrimeiraRoda() {
    QTemporaryDir pasta;
    {
      // Both objects point at the same folder, so the second is refused while the first holds the
      // lock. Acquiring again in the holder still succeeds.
      InstanciaUnica primeira(pasta.path());
      InstanciaUnica segunda(pasta.path());
      QVERIFY(primeira.Adquire());
      QVERIFY(!segunda.Adquire());
      QVERIFY(primeira.Adquire());
    }
    // Once the first object is destroyed at the brace, the lock is free for a new one.
    InstanciaUnica depois(pasta.path());
    QVERIFY(depois.Adquire());
    QCOMPARE(QFileInfo(depois.Caminho()).fileName(), QStringLiteral("OVE_VERSALTO.lock"));
  }

  void TravaDeixadaPorCopiaQueMorreuETomada_data() {
    QTest::addColumn<int>("linha");
    QTest::addColumn<QByteArray>("valor");
    QTest::newRow("processo encerrado") << 0 << ProcessoEncerrado();
    QTest::newRow("escrita em máquina de outro nome")
        << 2 << QByteArray("nao-") + QSysInfo::machineHostName().toUtf8();
  }
  void TravaDeixadaPorCopiaQueMorreuETomada() {
    QFETCH(int, linha);
    QFETCH(QByteArray, valor);
    QTemporaryDir pasta;
    DeixaTravaAlterada(pasta.path(), linha, valor);
    InstanciaUnica copia(pasta.path());
    QVERIFY(copia.Adquire());
    // Once taken, the lock refuses a further copy as usual.
    QVERIFY(!InstanciaUnica(pasta.path()).Adquire());
  }

  void TravaIlegivelSoETomadaDepoisDeAlgunsSegundos() {
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("OVE_VERSALTO.lock"));
    QFile arquivo(caminho);
    // The empty file is refused at first. Setting its modification time a minute back makes it
    // acquirable, so its age is what decides.
    QVERIFY(arquivo.open(QIODevice::WriteOnly));  // empty: a copy that is just starting
    QVERIFY(!InstanciaUnica(pasta.path()).Adquire());
    QVERIFY(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                QFileDevice::FileModificationTime));
    arquivo.close();
    QVERIFY(InstanciaUnica(pasta.path()).Adquire());
  }

  void SegundaCopiaMostraAMensagemENaoTocaEmNada() {
    AmbienteMaquina maquina;
    QTemporaryDir temporaria;
    InstanciaUnica primeira(temporaria.path());
    QVERIFY(primeira.Adquire());
    InstanciaUnica segunda(temporaria.path());
    teste::InteracaoFalsa dialogos;

    // A refused start gives exactly one error message, through MostraMensagem. The dialog title is
    // already set at that point, and no Img folder is created under the root.
    QVERIFY(!IniciaPrograma(segunda, dialogos));
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(dialogos.chamadas[0].metodo, std::string("MostraMensagem"));
    QCOMPARE(dialogos.chamadas[0].texto, std::string("O aplicativo já está sendo executado."_cp));
    QVERIFY(dialogos.chamadas[0].tipo == TipoDialogo::Erro);
    QCOMPARE(TituloDialogos(), QStringLiteral("Versalto"));
    QVERIFY(!std::filesystem::exists(maquina.raiz / "Img"));
  }

  void InicioLeASkinEGravaAsImagens() {
    AmbienteMaquina maquina;
    std::ofstream(maquina.pasta / "SKIN.CFG") << "dialogs.fundo = Navy\r\n";
    QTemporaryDir temporaria;
    InstanciaUnica instancia(temporaria.path());
    teste::InteracaoFalsa dialogos;

    QVERIFY(IniciaPrograma(instancia, dialogos));
    QVERIFY(dialogos.chamadas.empty());
    // The named colour Navy from SKIN.CFG comes back as the value 0x800000.
    QCOMPARE(SkinCor("dialogs.fundo"), 0x800000);
    QCOMPARE(QDir(CaminhoQt(maquina.raiz / "Img")).entryList(QDir::Files).size(), 19);
    // Clears the skin read here so it does not carry into later test functions.
    DefineSkin({});
  }

  void TextosDoQtEmPortugues() {
    // The translations folder beside the executable is the first place searched.
    QCOMPARE(PastasTraducoesQt().front(),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")));
    QVERIFY(!CarregaTraducoesQt().isEmpty());

    QLineEdit caixa;
    std::unique_ptr<QMenu> menu(caixa.createStandardContextMenu());
    QStringList textos;
    for (const QAction* acao : menu->actions())
      textos << acao->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(textos.contains(QStringLiteral("Copiar")), qPrintable(textos.join(", ")));
    QVERIFY2(textos.contains(QStringLiteral("Colar")), qPrintable(textos.join(", ")));
    QVERIFY2(!textos.contains(QStringLiteral("Select All")), qPrintable(textos.join(", ")));

    QFileDialog dialogo;
    // Qt's own dialog is forced so that its buttons and labels exist as widgets to inspect.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    QStringList botoes;
    for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>())
      botoes << botao->text();
    QVERIFY2(
        !botoes.contains(QStringLiteral("&Open")) && !botoes.contains(QStringLiteral("Cancel")),
        qPrintable(botoes.join(", ")));
    const QStringList rotulos = [&] {
      QStringList lista;
      for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
        lista << rotulo->text();
      return lista;
    }();
    QVERIFY2(!rotulos.contains(QStringLiteral("Look in:")), qPrintable(rotulos.join(", ")));

    // The program carries Qt's translation beside its executable (build/bin/translations).
    QVERIFY(QFile::exists(QFileInfo(QStringLiteral(VERSALTO_CLI))
                              .dir()
                              .filePath(QStringLiteral("translations/qtbase_pt_BR.qm"))));
  }

  void ImagensFaltantesSaoGravadasEAsDoUsuarioFicam() {
    AmbienteMaquina maquina;
    const QStringList nomes = ImagensDialogoEmbutidas();
    QCOMPARE(nomes.size(), 19);
    // An empty list means every embedded image was written; each file must match its resource byte
    // for byte.
    QVERIFY(GravaImagensDialogo().isEmpty());
    const QString pasta = CaminhoQt(maquina.raiz / "Img");
    for (const QString& nome : nomes) {
      QCOMPARE(Bytes(pasta + '/' + nome), Bytes(":/Img/" + nome));
    }

    {
      QFile propria(pasta + "/dialog_error.bmp");
      QVERIFY(propria.open(QIODevice::WriteOnly));
      propria.write("a picture of the user's own");
    }
    QVERIFY(QFile::remove(pasta + "/dialog_question.bmp"));
    // A second run rewrites only what is missing: the user's own dialog_error.bmp stays, and the
    // removed dialog_question.bmp comes back.
    QVERIFY(GravaImagensDialogo().isEmpty());
    QCOMPARE(Bytes(pasta + "/dialog_error.bmp"), QByteArray("a picture of the user's own"));
    QCOMPARE(Bytes(pasta + "/dialog_question.bmp"), Bytes(":/Img/dialog_question.bmp"));
  }

  void ImagensSemLugarParaGravarSaoListadas() {
    AmbienteMaquina maquina;
    // A plain file where the Img folder belongs blocks every write, so every embedded name is
    // returned as not written.
    std::ofstream(maquina.raiz / "Img") << "a file where the folder should be";
    QCOMPARE(GravaImagensDialogo(), ImagensDialogoEmbutidas());
  }
};

}  // namespace versalto

QTEST_MAIN(versalto::InicioProgramaTeste)
#include "InicioProgramaTeste.moc"
