/*
 * Tests the TfrmShowMessage dialog with Qt Test: its designed layout, the buttons each
 * BotoesDialogo value sets, the answer and log lines each key or click gives, line breaks in the
 * text, the picture per TipoDialogo, dragging, and skin colours and glyphs. The modal dialog
 * blocks its caller, so those tests schedule their actions with QuandoAbrir before the blocking
 * call. The actions then run inside the dialog's own event loop. init installs a beep counter
 * through DefineBipe and cleanup removes it, so every test counts beeps from zero.
 */
#include "support/FormShowMessage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "support/DialogosComLog.h"
#include "support/Logs.h"
#include "support/QtDialogos.h"
#include "support/QtImagensDialogo.h"
#include "support/Skin.h"
#include "support/Texto.h"

namespace versalto {

namespace {

using teste::AmbienteMaquina;

// The skin of the process for one test; empty again afterwards.
struct SkinDoTeste {
  explicit SkinDoTeste(std::vector<std::string> linhas) { DefineSkin(std::move(linhas)); }
  // Resetting in the destructor also runs when a failing QCOMPARE returns early, so no later test
  // inherits the skin.
  ~SkinDoTeste() { DefineSkin({}); }
};

// Finds a child by object name and type. It is null when no child has that name or the child is
// not a T, and callers dereference it unchecked.
template <class T>
T* Controle(QWidget& dialogo, const char* nome) {
  return dialogo.findChild<T*>(QString::fromLatin1(nome));
}

// Runs `acao` on the dialog once it is up and active, while its caller waits for the answer. A
// dialog the action left open is closed with -1 after a few seconds, so a failure never hangs.
void QuandoAbrir(std::function<void(TfrmShowMessage&)> acao) {
  // A zero-delay timer fires only once an event loop runs, here the dialog's modal loop. So this
  // must be called before the blocking call that opens the dialog.
  QTimer::singleShot(0, [acao] {
    auto* dialogo = qobject_cast<TfrmShowMessage*>(QApplication::activeModalWidget());
    if (dialogo == nullptr) qFatal("o diálogo não abriu");
    // The timer's context is the dialog, so it is dropped if the dialog is destroyed first.
    QTimer::singleShot(5000, dialogo, [dialogo] { dialogo->done(-1); });
    dialogo->activateWindow();
    // An inactive dialog only gives a warning; the keys may then go astray and the test fails on
    // its comparisons instead.
    if (!QTest::qWaitForWindowActive(dialogo)) qWarning("o diálogo não ficou ativo");
    acao(*dialogo);
  });
}

// A key as the user presses it: to the focused button, or to the dialog.
void Tecla(TfrmShowMessage& dialogo, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* foco = dialogo.focusWidget();
  QTest::keyClick(foco != nullptr ? foco : &dialogo, tecla, mod);
}

// Each known name maps to one key or click. Any other name does nothing, leaving the dialog to the
// 5-second close with -1.
void Aciona(TfrmShowMessage& dialogo, const QString& acao) {
  if (acao == "Enter") Tecla(dialogo, Qt::Key_Return);
  if (acao == "Esc") Tecla(dialogo, Qt::Key_Escape);
  if (acao == "Alt+S") Tecla(dialogo, Qt::Key_S, Qt::AltModifier);
  if (acao == "Alt+N") Tecla(dialogo, Qt::Key_N, Qt::AltModifier);
  if (acao == "clique em OK") Controle<QPushButton>(dialogo, "btnOk")->click();
  if (acao == "clique em Cancelar") Controle<QPushButton>(dialogo, "btnCancelar")->click();
}

// A picture of `quantidade` glyphs of 16 x 16 side by side, each of its own colour, on magenta.
void GravaGlifos(const std::filesystem::path& arquivo, int quantidade) {
  // With quantidade 4 the picture is 64 x 16, and glyph i has an 8 x 8 square at x 16*i+4 to
  // 16*i+11, y 4 to 11. Its border and corners stay magenta.
  QImage imagem(16 * quantidade, 16, QImage::Format_RGB32);
  imagem.fill(Qt::magenta);
  QPainter pintor(&imagem);
  const QColor cores[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  for (int i = 0; i < quantidade; ++i)
    pintor.fillRect(16 * i + 4, 4, 8, 8, cores[i % 4]);
  // Ends painting so every square is in the image before it is written.
  pintor.end();
  std::filesystem::create_directories(arquivo.parent_path());
  // On failure QVERIFY returns from this helper only; the failure is recorded, but the calling
  // test goes on.
  QVERIFY(imagem.save(QString::fromStdString(arquivo.string()), "BMP"));
}

}  // namespace

class FormShowMessageTeste : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test and data row, so beeps start at zero and each beep the dialogs make is
  // counted in bipes.
  void init() {
    bipes = 0;
    DefineBipe([this] { ++bipes; });
  }
  // Drops the hook so no beep reaches this object once the test is over.
  void cleanup() { DefineBipe({}); }

  // A dialog built without DefineBotoes keeps these designed positions; the 409 for OK reappears
  // in the row for 9 of BotoesDeCadaConjunto.
  void TamanhosDoDesenho() {
    TfrmShowMessage dialogo;
    QCOMPARE(dialogo.objectName(), QStringLiteral("frmShowMessage"));
    QCOMPARE(dialogo.size(), QSize(598, 245));
    QCOMPARE(Controle<QLabel>(dialogo, "Image")->geometry(), QRect(8, 16, 128, 177));
    QCOMPARE(Controle<QPlainTextEdit>(dialogo, "Memo")->geometry(), QRect(141, 16, 445, 178));
    QCOMPARE(Controle<QPushButton>(dialogo, "btnOk")->geometry(), QRect(409, 205, 92, 38));
    QCOMPARE(Controle<QPushButton>(dialogo, "btnCancelar")->geometry(), QRect(503, 205, 92, 38));
    QVERIFY(Controle<QPushButton>(dialogo, "btnOk")->isDefault());
    QVERIFY(dialogo.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(dialogo.windowFlags() & Qt::WindowCloseButtonHint));
  }

  // OK's left edge is 208 for set 0 and 136 for sets 1 to 3, while the row for 9 expects the
  // designed 409. Cancelar stays at x 503 in every row, whether shown or hidden.
  void BotoesDeCadaConjunto_data() {
    QTest::addColumn<int>("botoes");
    QTest::addColumn<QString>("legendaOk");
    QTest::addColumn<int>("esquerdaOk");
    QTest::addColumn<bool>("cancelarVisivel");
    QTest::addColumn<QString>("legendaCancelar");
    QTest::newRow("0: OK") << 0 << "&OK" << 208 << false << "&Cancelar";
    QTest::newRow("1: OK e Cancelar") << 1 << "&OK" << 136 << true << "&Cancelar";
    QTest::newRow("2: Sim e Não") << 2 << "&Sim" << 136 << true << "&Não";
    QTest::newRow("3: Sim e Não, Esc retira") << 3 << "&Sim" << 136 << true << "&Não";
    QTest::newRow("9: como desenhado") << 9 << "&OK" << 409 << true << "&Cancelar";
  }
  void BotoesDeCadaConjunto() {
    QFETCH(int, botoes);
    QFETCH(QString, legendaOk);
    QFETCH(int, esquerdaOk);
    QFETCH(bool, cancelarVisivel);
    QFETCH(QString, legendaCancelar);
    TfrmShowMessage dialogo;
    dialogo.DefineBotoes(static_cast<BotoesDialogo>(botoes));
    auto* ok = Controle<QPushButton>(dialogo, "btnOk");
    auto* cancelar = Controle<QPushButton>(dialogo, "btnCancelar");
    QCOMPARE(ok->text(), legendaOk);
    QCOMPARE(ok->geometry(), QRect(esquerdaOk, 205, 92, 38));
    // The dialog is never shown here, so plain isVisible would be false in every row. isVisibleTo
    // asks whether Cancelar would show with its parent.
    QCOMPARE(cancelar->isVisibleTo(&dialogo), cancelarVisivel);
    QCOMPARE(cancelar->text(), legendaCancelar);
    QCOMPARE(cancelar->x(), 503);
  }

  // Through the program's own dialog implementation and the log wrapper, as the windows call it.
  void RespostasELinhasDoLog_data() {
    QTest::addColumn<int>("botoes");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("clique");
    // Both answers of a set log one of two lines: OK and Sim log OK/SIM, Cancelar and Não log
    // CANCEL/NAO.
    const QString ok = "Dialog: Clicou OK/SIM";
    const QString cancelar = "Dialog: Clicou CANCEL/NAO";
    QTest::newRow("OK, Enter") << 0 << "Enter" << mrOk << ok;
    QTest::newRow("OK, clique") << 0 << "clique em OK" << mrOk << ok;
    QTest::newRow("OK e Cancelar, Enter") << 1 << "Enter" << mrOk << ok;
    QTest::newRow("OK e Cancelar, Esc") << 1 << "Esc" << mrCancel << cancelar;
    QTest::newRow("OK e Cancelar, clique") << 1 << "clique em Cancelar" << mrCancel << cancelar;
    QTest::newRow("Sim e Não, Enter") << 2 << "Enter" << mrYes << ok;
    QTest::newRow("Sim e Não, Alt+S") << 2 << "Alt+S" << mrYes << ok;
    QTest::newRow("Sim e Não, Esc") << 2 << "Esc" << mrNo << cancelar;
    QTest::newRow("Sim e Não, Alt+N") << 2 << "Alt+N" << mrNo << cancelar;
    QTest::newRow("Sim e Não, clique em Não") << 2 << "clique em Cancelar" << mrNo << cancelar;
    // The question whose Esc keeps things as they were: neither Sim nor Não.
    QTest::newRow("Sim e Não retirável, Esc") << 3 << "Esc" << mrCancel << cancelar;
    QTest::newRow("Sim e Não retirável, Enter") << 3 << "Enter" << mrYes << ok;
    QTest::newRow("Sim e Não retirável, clique em Não")
        << 3 << "clique em Cancelar" << mrNo << cancelar;
  }
  void RespostasELinhasDoLog() {
    QFETCH(int, botoes);
    QFETCH(QString, acao);
    QFETCH(int, resultado);
    QFETCH(QString, clique);
    AmbienteMaquina maquina;
    DialogosJanela janelas;
    DialogosComLog dialogos(janelas);
    const std::string texto("Gravar os registros válidos?"_cp);

    // The action is queued before the blocking calls below, and its timer fires inside their modal
    // loop.
    QuandoAbrir([acao](TfrmShowMessage& d) { Aciona(d, acao); });
    int resposta = mrOk;
    // MostraMensagem returns nothing, so set-0 rows compare the initial mrOk, which their data
    // expects.
    if (botoes == 0) {
      dialogos.MostraMensagem(texto, TipoDialogo::Erro);
    } else {
      resposta =
          dialogos.Pergunta(texto, TipoDialogo::Pergunta, static_cast<BotoesDialogo>(botoes));
    }
    QCOMPARE(resposta, resultado);
    // Each dialog writes two lines ended by \r\n, stamped 10:20:30: the text shown, then the
    // button that closed it.
    QCOMPARE(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
             "10:20:30 Dialog: " + texto + "\r\n10:20:30 " + clique.toStdString() + "\r\n");
  }

  // With only OK, Esc leaves the dialog open. Esc and A each beep, giving 2 before Enter; the
  // count is 3 once the call returns.
  void EscSemCancelarNaoFazNadaETodaTeclaSoa() {
    bool aindaAberto = false;
    int bipesAntesDoEnter = 0;
    QuandoAbrir([&](TfrmShowMessage& d) {
      Tecla(d, Qt::Key_Escape);
      Tecla(d, Qt::Key_A);
      // Read inside the callback, while the dialog still runs, because Enter closes it.
      aindaAberto = d.isVisible();
      bipesAntesDoEnter = bipes;
      Tecla(d, Qt::Key_Return);
    });
    QCOMPARE(MostraDialogo(std::string("Arquivo não encontrado."_cp), TipoDialogo::Erro,
                           BotoesDialogo::Ok),
             mrOk);
    QVERIFY(aindaAberto);
    QCOMPARE(bipesAntesDoEnter, 2);
    QCOMPARE(bipes, 3);
  }

  void TextoQuebraEmCadaFimDeLinha() {
    TfrmShowMessage dialogo;
    // Each of \r\r, \r\n and \n breaks the line, so the doubled \r gives an empty line. The \xEA
    // byte must come out as the ê of Três.
    dialogo.DefineTexto("Um\r\rDois\r\nTr\xEAs\nQuatro");
    QCOMPARE(Controle<QPlainTextEdit>(dialogo, "Memo")->toPlainText(),
             QStringLiteral("Um\n\nDois\nTrês\nQuatro"));
  }

  // Before GravaImagensDialogo writes the pictures, loading finds no file and leaves the label
  // empty without a message. After it, the error picture equals the resource copy, and the label
  // is 128 x 128 instead of its designed 128 x 177.
  void ImagemDoTipo() {
    AmbienteMaquina maquina;
    TfrmShowMessage dialogo;
    auto* imagem = Controle<QLabel>(dialogo, "Image");
    dialogo.CarregaImagem(TipoDialogo::Erro);
    QVERIFY(imagem->pixmap().isNull());  // not written yet: no picture, no message

    // The test requires an empty return before loading again.
    QVERIFY(GravaImagensDialogo().isEmpty());
    dialogo.CarregaImagem(TipoDialogo::Erro);
    QCOMPARE(imagem->pixmap().toImage(), QImage(QStringLiteral(":/Img/dialog_error.bmp")));
    QCOMPARE(imagem->size(), QSize(128, 128));
    QCOMPARE(CaminhoImagemDialogo(TipoDialogo::Pergunta),
             maquina.raiz / "Img" / "dialog_question.bmp");

    // A value with no picture name gives a path ending in dialog_. Loading it clears the picture
    // that Erro left, so the label is empty again.
    dialogo.CarregaImagem(static_cast<TipoDialogo>(19));
    QVERIFY(imagem->pixmap().isNull());
    QCOMPARE(CaminhoImagemDialogo(static_cast<TipoDialogo>(19)), maquina.raiz / "Img" / "dialog_");
  }

  // A drag started on the memo's viewport moves the dialog by the mouse travel: from (10, 10) to
  // (60, 40) gives (50, 30).
  void ArrastaPorQualquerPonto() {
    QPoint antes;
    QPoint depois;
    QuandoAbrir([&](TfrmShowMessage& d) {
      QWidget* memo = Controle<QPlainTextEdit>(d, "Memo")->viewport();
      antes = d.pos();
      QTest::mousePress(memo, Qt::LeftButton, {}, QPoint(10, 10));
      QTest::mouseMove(memo, QPoint(60, 40));
      QTest::mouseRelease(memo, Qt::LeftButton, {}, QPoint(60, 40));
      // The position is read before Enter closes the dialog.
      depois = d.pos();
      Tecla(d, Qt::Key_Return);
    });
    MostraDialogo("Arraste-me", TipoDialogo::Informacao, BotoesDialogo::Ok);
    QCOMPARE(depois - antes, QPoint(50, 30));
  }

  // With no skin, window and memo are grey 0x80 with black text, and OK has its own 20 x 20 icon.
  // SkinComFalhaGuardaOQueJaAplicou expects these same defaults for whatever a failing skin never
  // reached.
  void SemSkinFicaOVisualProprio() {
    TfrmShowMessage dialogo;
    QCOMPARE(dialogo.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    auto* memo = Controle<QPlainTextEdit>(dialogo, "Memo");
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(Controle<QPushButton>(dialogo, "btnOk")->iconSize(), QSize(20, 20));
    QVERIFY(!Controle<QPushButton>(dialogo, "btnOk")->icon().isNull());
  }

  // The skin names a colour through a map entry (Fundo to #102030) and one directly (Yellow). It
  // points OK at an icon map entry (ok to tira.bmp) and Cancelar straight at a file. Both bitmaps
  // are written first under Img in the environment root.
  void SkinCompleta() {
    AmbienteMaquina maquina;
    GravaGlifos(maquina.raiz / "Img" / "tira.bmp", 4);
    GravaGlifos(maquina.raiz / "Img" / "quadrado.bmp", 1);
    SkinDoTeste skin({"dialogs.fundo = Fundo", "map.color.Fundo = #102030",
                      "dialogs.texto = Yellow", "dialogs.btnYesOk = ok", "map.ico.ok = tira.bmp",
                      "dialogs.btnNoCancel = quadrado.bmp"});
    TfrmShowMessage dialogo;
    QCOMPARE(dialogo.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    auto* memo = Controle<QPlainTextEdit>(dialogo, "Memo");
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::yellow));

    // Four glyphs side by side: the first is shown; the bottom-left colour is transparent.
    auto* ok = Controle<QPushButton>(dialogo, "btnOk");
    QCOMPARE(ok->iconSize(), QSize(16, 16));
    const QImage glifo = ok->icon().pixmap(QSize(16, 16)).toImage();
    QCOMPARE(glifo.size(), QSize(16, 16));
    // (8, 8) falls in glyph 0's red square from GravaGlifos; (0, 15) is in its magenta border.
    QCOMPARE(glifo.pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(glifo.pixelColor(0, 15).alpha(), 0);
    QCOMPARE(Controle<QPushButton>(dialogo, "btnCancelar")->iconSize(), QSize(16, 16));
  }

  // The rows expect fundo, texto and the OK glyph to be applied in that order, keeping what came
  // before a failure. With no fundo, Red is never applied. Pink is no colour, so Navy stays but
  // the text stays black. #12345G fails, so Red is skipped. A missing glyph keeps both colours but
  // the default 20 x 20 icon.
  void SkinComFalhaGuardaOQueJaAplicou_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QColor>("fundo");
    QTest::addColumn<QColor>("texto");
    const QColor cinza(0x80, 0x80, 0x80);
    const QColor azulMarinho(0, 0, 0x80);
    QTest::newRow("sem fundo") << QStringList{"dialogs.texto = Red"} << cinza << QColor(Qt::black);
    QTest::newRow("cor que não é cor")
        << QStringList{"dialogs.fundo = Navy", "dialogs.texto = Pink"} << azulMarinho
        << QColor(Qt::black);
    QTest::newRow("# com dígito inválido")
        << QStringList{"dialogs.fundo = #12345G", "dialogs.texto = Red"} << cinza
        << QColor(Qt::black);
    QTest::newRow("glifo ausente") << QStringList{"dialogs.fundo = Navy", "dialogs.texto = Red",
                                                  "dialogs.btnYesOk = nenhum.bmp"}
                                   << azulMarinho << QColor(Qt::red);
  }
  void SkinComFalhaGuardaOQueJaAplicou() {
    QFETCH(QStringList, linhas);
    QFETCH(QColor, fundo);
    QFETCH(QColor, texto);
    AmbienteMaquina maquina;
    std::vector<std::string> skin;
    for (const QString& linha : linhas)
      skin.push_back(linha.toStdString());
    SkinDoTeste doTeste(skin);
    TfrmShowMessage dialogo;
    QCOMPARE(dialogo.palette().color(QPalette::Window), fundo);
    QCOMPARE(Controle<QPlainTextEdit>(dialogo, "Memo")->palette().color(QPalette::Text), texto);
    QCOMPARE(Controle<QPushButton>(dialogo, "btnOk")->iconSize(), QSize(20, 20));
  }

 private:
  // Beeps since init, counted by the hook installed there.
  int bipes = 0;
};

}  // namespace versalto

QTEST_MAIN(versalto::FormShowMessageTeste)
#include "FormShowMessageTeste.moc"
