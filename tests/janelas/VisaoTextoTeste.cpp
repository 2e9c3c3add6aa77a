/*
 * Tests VisaoTexto, a scrolling view that shows a text source's preview, by building Previa
 * objects from raw CR LF bytes, loading them with MostraPrevia into a shown widget and reading
 * back what it reports. Visivel gives the first line and column in sight and the text of the lines
 * in sight. PontoDoCaractere turns a (line, column) pair into a viewport point, used to aim mouse
 * events and to measure line height. Selecao, the SelecaoAlterada signal and the viewport's
 * tooltip report a selection made by dragging or by keys, with a Registro line added for
 * header/detail files.
 */
#include "source/previa/QtVisaoTexto.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "source/texto/ArquivoTexto.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// "L0000001 ABCDEFGHIJKLMNOPQRSTUV" ... one line per number, CR LF, as a text source holds it.
std::shared_ptr<const Previa> PreviaNumerada(int linhas) {
  // Each line takes 33 bytes: "L" plus 7 digits plus a space is 9, the 22 letters, then CR LF, so
  // the reserve is exact for up to 9,999,999 lines.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(linhas) * 33);
  char numero[16];
  for (int i = 1; i <= linhas; ++i) {
    // Nine characters plus the terminator fit the 16-byte buffer for numbers of up to 7 digits.
    std::snprintf(numero, sizeof numero, "L%07d ", i);
    bytes += numero;
    bytes += "ABCDEFGHIJKLMNOPQRSTUV\r\n";
  }
  return std::make_shared<Previa>(Previa::DeTexto(ArquivoTexto::DeBytes(std::move(bytes), "t")));
}

std::shared_ptr<const Previa> PreviaDe(std::string bytes) {
  return std::make_shared<Previa>(Previa::DeTexto(ArquivoTexto::DeBytes(std::move(bytes), "t")));
}

// Whether any pixel of the band [topo, topo + altura) of the image is dark (text drawn).
bool TemTinta(const QImage& imagem, int topo, int altura) {
  // The band is clamped to the image, so a negative top or a band running past the bottom reads
  // only rows that exist.
  for (int y = std::max(0, topo); y < std::min(imagem.height(), topo + altura); ++y) {
    for (int x = 0; x < imagem.width(); ++x) {
      // A gray level below 100 of 255 counts as ink, so a light background reads as blank.
      if (qGray(imagem.pixel(x, y)) < 100) return true;
    }
  }
  return false;
}

}  // namespace

class VisaoTextoTeste : public QObject {
  Q_OBJECT

 private slots:
  // With a million lines, Visivel must return only about a screenful (between 6 and 59 lines at
  // 300 px high), and scrolling far down must give the right text at once.
  void PintaSoAsLinhasAVistaDoArmazem() {
    VisaoTexto visao;
    visao.resize(400, 300);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    visao.MostraPrevia(PreviaNumerada(1'000'000), TipoArquivo::Simples);

    auto visivel = visao.Visivel();
    QCOMPARE(visivel.primeiraLinha, 0);
    QVERIFY(visivel.linhas.size() > 5 && visivel.linhas.size() < 60);
    QCOMPARE(visivel.linhas.first(), QStringLiteral("L0000001 ABCDEFGHIJKLMNOPQRSTUV"));

    // The vertical bar counts lines: value 500000 brings line index 500000 to the top, which reads
    // "L0500001" because numbering in the text starts at 1.
    visao.verticalScrollBar()->setValue(500'000);
    visivel = visao.Visivel();
    QCOMPARE(visivel.primeiraLinha, 500'000);
    QCOMPARE(visivel.linhas[0], QStringLiteral("L0500001 ABCDEFGHIJKLMNOPQRSTUV"));
    QCOMPARE(visivel.linhas[1], QStringLiteral("L0500002 ABCDEFGHIJKLMNOPQRSTUV"));

    // Narrower than a line: the horizontal bar scrolls by characters, and only the part of each
    // line in sight is taken.
    visao.resize(120, 300);
    QVERIFY(visao.horizontalScrollBar()->maximum() > 3);
    // A horizontal value of 3 skips "L00", so the first line in sight starts with "00001 " and is
    // cut short of the full 31 characters.
    visao.horizontalScrollBar()->setValue(3);
    visivel = visao.Visivel();
    QCOMPARE(visivel.primeiraColuna, 3);
    QVERIFY(visivel.linhas[0].size() < 31);
    QVERIFY(QStringLiteral("00001 ABCDEFGHIJKLMNOPQRSTUV").startsWith(visivel.linhas[0]));
    visao.resize(400, 300);

    // The last line can be scrolled into sight, whole.
    visao.verticalScrollBar()->setValue(visao.verticalScrollBar()->maximum());
    visivel = visao.Visivel();
    QCOMPARE(visivel.linhas.last(), QStringLiteral("L1000000 ABCDEFGHIJKLMNOPQRSTUV"));
    // The gap between the points of two consecutive lines gives the line height.
    const int altura =
        visao.PontoDoCaractere(999'999, 0).y() - visao.PontoDoCaractere(999'998, 0).y();
    // Taking the point as the middle of its line, subtracting half a height gives the last line's
    // top and adding a height gives its bottom, which must not pass below the viewport.
    const int baseDaUltima = visao.PontoDoCaractere(999'999, 0).y() - altura / 2 + altura;
    QVERIFY(baseDaUltima <= visao.viewport()->height());
  }

  void OQueSePintaSaoAsLinhasAVista() {
    VisaoTexto visao;
    visao.resize(300, 200);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    visao.MostraPrevia(PreviaDe("primeira\r\nsegunda\r\n"), TipoArquivo::Simples);
    const QImage imagem = visao.viewport()->grab().toImage();
    const int altura = visao.PontoDoCaractere(1, 0).y() - visao.PontoDoCaractere(0, 0).y();
    // Ink must appear in the band of each of the two lines and nowhere below them.
    QVERIFY(TemTinta(imagem, 0, altura));
    QVERIFY(TemTinta(imagem, altura, altura));
    QVERIFY(!TemTinta(imagem, 2 * altura, imagem.height()));

    // A null preview empties the view, so nothing is painted.
    visao.MostraPrevia(nullptr, TipoArquivo::Simples);
    QVERIFY(!TemTinta(visao.viewport()->grab().toImage(), 0, 200));
  }

  void TextoWindows1252ChegaComoUnicode() {
    VisaoTexto visao;
    visao.resize(300, 100);
    // The _cp literal gives the line as Windows-1252 bytes, and the view must return the same
    // characters as Unicode.
    visao.MostraPrevia(PreviaDe(std::string("Ação €\tfim\r\n"_cp)), TipoArquivo::Simples);
    // The tab takes one blank cell, so the columns on screen stay the file's characters.
    QCOMPARE(visao.Visivel().linhas.first(), QStringLiteral("Ação € fim"));
  }

  void LeituraDaSelecaoPorArraste_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QPoint>("de");  // (column, line), 0-based
    QTest::addColumn<QPoint>("ate");
    QTest::addColumn<QString>("dica");  // empty: nothing selected
    const int simples = static_cast<int>(TipoArquivo::Simples);
    const int headerDetalhe = static_cast<int>(TipoArquivo::HeaderDetalhe);
    // In a header/detail file the read-out gains a Registro line; here the third line reads as a
    // header and the second as a detail. Lines and columns in the tip count from 1: point (10, 2)
    // gives Linha 3, Coluna 11, and 16 − 10 = 6 characters.
    QTest::newRow("6 caracteres da coluna 11 da linha 3, Header/Detalhe")
        << headerDetalhe << QPoint(10, 2) << QPoint(16, 2)
        << "Registro: Header\nLinha: 3\nColuna: 11\nTamanho: 6";
    QTest::newRow("linha de detalhe") << headerDetalhe << QPoint(0, 1) << QPoint(4, 1)
                                      << "Registro: Detalhe\nLinha: 2\nColuna: 1\nTamanho: 4";
    QTest::newRow("da direita para a esquerda")
        << simples << QPoint(16, 1) << QPoint(10, 1) << "Linha: 2\nColuna: 11\nTamanho: 6";
    // From column index 25 of a 30-character line, a drag to another line stops at the break: 30 −
    // 25 = 5 characters, from column 26.
    QTest::newRow("até outra linha para na quebra da primeira")
        << simples << QPoint(25, 0) << QPoint(5, 2) << "Linha: 1\nColuna: 26\nTamanho: 5";
    QTest::newRow("de baixo para cima")
        << simples << QPoint(5, 2) << QPoint(25, 0) << "Linha: 1\nColuna: 26\nTamanho: 5";
    // A drag to column 45 is cut at the line's 30 characters: 30 − 28 = 2.
    QTest::newRow("além do fim da linha conta até o fim")
        << simples << QPoint(28, 3) << QPoint(45, 3) << "Linha: 4\nColuna: 29\nTamanho: 2";
    QTest::newRow("clique sem arrastar") << simples << QPoint(5, 0) << QPoint(5, 0) << "";
    QTest::newRow("do fim de uma linha à seguinte")
        << simples << QPoint(30, 0) << QPoint(3, 1) << "";
  }
  void LeituraDaSelecaoPorArraste() {
    QFETCH(int, tipo);
    QFETCH(QPoint, de);
    QFETCH(QPoint, ate);
    QFETCH(QString, dica);
    VisaoTexto visao;
    visao.resize(500, 200);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    const std::string linha = "123456789012345678901234567890\r\n";  // 30 characters
    visao.MostraPrevia(PreviaDe(linha + linha + linha + linha), static_cast<TipoArquivo>(tipo));
    // The spy is attached after the preview is loaded, so only signals raised by the drag are
    // recorded.
    QSignalSpy avisos(&visao, &VisaoTexto::SelecaoAlterada);

    QWidget* area = visao.viewport();
    // PontoDoCaractere takes (line, column), so the QPoint's y and x are passed in that order.
    QTest::mousePress(area, Qt::LeftButton, {}, visao.PontoDoCaractere(de.y(), de.x()));
    QTest::mouseMove(area, visao.PontoDoCaractere(ate.y(), ate.x()));
    QTest::mouseRelease(area, Qt::LeftButton, {}, visao.PontoDoCaractere(ate.y(), ate.x()));

    QVERIFY(!avisos.isEmpty());
    const auto ultima = avisos.last().at(0).value<std::optional<LeituraSelecao>>();
    QCOMPARE(ultima.has_value(), !dica.isEmpty());
    QCOMPARE(visao.Selecao().has_value(), !dica.isEmpty());
    QCOMPARE(area->toolTip(), dica);
    if (ultima) {
      // The read-out's text breaks lines with CR; turning them into LF lets it be compared with
      // the row's tip.
      QCOMPARE(QString::fromStdString(ultima->dica).replace('\r', '\n'), dica);
    }
  }

  // The keyboard selects as the mouse does: the caret moves with the arrows, Home and End (with
  // Ctrl, to the text's ends), Shift stretches the selection from where it started, and the
  // read-out follows. The script is one token per key: a letter for the key (L, R, U, D, H
  // Home, E End), S or C before it for Shift or Ctrl, and how many presses.
  void LeituraDaSelecaoPeloTeclado_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("dica");  // empty: nothing selected
    const int simples = static_cast<int>(TipoArquivo::Simples);
    const int headerDetalhe = static_cast<int>(TipoArquivo::HeaderDetalhe);
    // "D2 R10 SR6" moves down to the third line, right to index 10, then Shift+Right six times
    // selects 6 characters from column 11.
    QTest::newRow("6 caracteres da coluna 11 da linha 3, Header/Detalhe")
        << headerDetalhe << "D2 R10 SR6"
        << "Registro: Header\nLinha: 3\nColuna: 11\nTamanho: 6";
    // Shift+End from index 10 takes the rest of the line: 30 − 10 = 20.
    QTest::newRow("Shift+End até o fim da linha") << simples << "D1 R10 SE1"
                                                  << "Linha: 2\nColuna: 11\nTamanho: 20";
    QTest::newRow("Shift+Home de volta ao início") << simples << "R5 SH1"
                                                   << "Linha: 1\nColuna: 1\nTamanho: 5";
    QTest::newRow("Shift+Esquerda") << simples << "R8 SL3"
                                    << "Linha: 1\nColuna: 6\nTamanho: 3";
    QTest::newRow("seta sem Shift desfaz a seleção") << simples << "R2 SR3 R1"
                                                     << "";
    // From index 25, Shift+Down stops at the first line's break, selecting its last 5 characters.
    QTest::newRow("Shift+Abaixo para na quebra da primeira linha")
        << simples << "R25 SD1"
        << "Linha: 1\nColuna: 26\nTamanho: 5";
    // Ctrl+End puts the caret at the end of the fourth line, so Shift+Home selects that whole line
    // of 30 characters.
    QTest::newRow("Ctrl+End e Shift+Home: a última linha inteira")
        << simples << "CE1 SH1"
        << "Linha: 4\nColuna: 1\nTamanho: 30";
    // End then Right moves the caret to the start of the second line, so the next two Shift+Right
    // presses select from column 1.
    QTest::newRow("Direita no fim da linha vai à seguinte") << simples << "E1 R1 SR2"
                                                            << "Linha: 2\nColuna: 1\nTamanho: 2";
  }
  void LeituraDaSelecaoPeloTeclado() {
    QFETCH(int, tipo);
    QFETCH(QString, teclas);
    QFETCH(QString, dica);
    VisaoTexto visao;
    visao.resize(500, 200);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    const std::string linha = "123456789012345678901234567890\r\n";  // 30 characters
    visao.MostraPrevia(PreviaDe(linha + linha + linha + linha), static_cast<TipoArquivo>(tipo));
    visao.setFocus();
    QSignalSpy avisos(&visao, &VisaoTexto::SelecaoAlterada);
    for (const QString& passo : teclas.split(' ')) {
      Qt::KeyboardModifiers mod;
      int i = 0;
      // Leading S and C letters add Shift or Control; any number of them can stack before the key
      // letter.
      for (; passo[i] == 'S' || passo[i] == 'C'; ++i)
        mod |= passo[i] == 'S' ? Qt::ShiftModifier : Qt::ControlModifier;
      // Any letter other than L, R, U, D or H maps to End.
      const Qt::Key tecla = passo[i] == 'L'   ? Qt::Key_Left
                            : passo[i] == 'R' ? Qt::Key_Right
                            : passo[i] == 'U' ? Qt::Key_Up
                            : passo[i] == 'D' ? Qt::Key_Down
                            : passo[i] == 'H' ? Qt::Key_Home
                                              : Qt::Key_End;
      // The press count is the text after the key letter: for "SR6", i is 1 and mid(2) gives 6.
      for (int n = passo.mid(i + 1).toInt(); n > 0; --n)
        QTest::keyClick(&visao, tecla, mod);
    }
    QCOMPARE(visao.Selecao().has_value(), !dica.isEmpty());
    QCOMPARE(visao.viewport()->toolTip(), dica);
    // At least one signal must have been raised, even when the script ends with no selection.
    QVERIFY(!avisos.isEmpty());
    const auto ultima = avisos.last().at(0).value<std::optional<LeituraSelecao>>();
    QCOMPARE(ultima.has_value(), !dica.isEmpty());
  }

  // The caret keeps in sight: the view scrolls as it goes down the text and along a line.
  void CursorRolaAVisao() {
    VisaoTexto visao;
    visao.resize(200, 120);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    visao.MostraPrevia(PreviaNumerada(1000), TipoArquivo::Simples);
    visao.setFocus();
    // Ctrl+End must scroll to the bottom and, because 200 px is narrower than a line, also to the
    // right, where the caret now sits.
    QTest::keyClick(&visao, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(visao.verticalScrollBar()->value(), visao.verticalScrollBar()->maximum());
    QVERIFY(visao.horizontalScrollBar()->value() > 0);
    const QStringList ultimas = visao.Visivel().linhas;
    QVERIFY(ultimas.last().endsWith(QStringLiteral("UV")));
    QTest::keyClick(&visao, Qt::Key_PageUp);
    QTest::keyClick(&visao, Qt::Key_PageUp);
    QVERIFY(visao.verticalScrollBar()->value() < visao.verticalScrollBar()->maximum());
    QTest::keyClick(&visao, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(visao.verticalScrollBar()->value(), 0);
    QCOMPARE(visao.horizontalScrollBar()->value(), 0);
    // Thirty presses of Down from the top put the caret on line index 30, which must then lie
    // within the lines in sight.
    for (int i = 0; i < 30; ++i)
      QTest::keyClick(&visao, Qt::Key_Down);
    const auto visivel = visao.Visivel();
    QVERIFY(visao.verticalScrollBar()->value() > 0);
    QVERIFY(visivel.primeiraLinha <= 30 && 30 < visivel.primeiraLinha + visivel.linhas.size());
  }

  void NovaPreviaDesfazASelecao() {
    VisaoTexto visao;
    visao.resize(300, 100);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    visao.MostraPrevia(PreviaDe("abcdef\r\n"), TipoArquivo::Simples);
    // The drag is pressed and moved but not released; the selection already exists during the
    // move.
    QTest::mousePress(visao.viewport(), Qt::LeftButton, {}, visao.PontoDoCaractere(0, 1));
    QTest::mouseMove(visao.viewport(), visao.PontoDoCaractere(0, 4));
    QVERIFY(visao.Selecao().has_value());
    // The spy is attached after the drag, so it records only the signal raised when the new
    // preview replaces the old one, which must be exactly one.
    QSignalSpy avisos(&visao, &VisaoTexto::SelecaoAlterada);
    visao.MostraPrevia(PreviaDe("outro\r\n"), TipoArquivo::Simples);
    QVERIFY(!visao.Selecao().has_value());
    QCOMPARE(avisos.size(), 1);
    QVERIFY(visao.viewport()->toolTip().isEmpty());
  }
};

}  // namespace versalto

// QTEST_MAIN builds the application and runs each private slot of the test class.
QTEST_MAIN(versalto::VisaoTextoTeste)
#include "VisaoTextoTeste.moc"
