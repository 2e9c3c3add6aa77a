// The parametrization grid with its Editar buttons, note and sample, in a bare window: the key
// rules, the pick lists opened by a click, the note's refresh rule, the dialogs each button opens
// and the live sample of the focused row.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <string>

#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/CatalogoInicial.h"
#include "model/GravacaoGrade.h"
#include "model/QtGradeParametrizacao.h"
#include "shell/QtEditorGrade.h"
#include "source/texto/ArquivoTexto.h"
#include "support/QtTexto.h"
#include "support/Texto.h"
#include "transform/EdicaoCondicao.h"

namespace versalto {

namespace {

using C = ColunaTabela;
using teste::Controle;
using teste::Escolhe;
using teste::QuandoAbrir;

// Fixture window holding the grid, its model over the catalogue table, the line edit placed before
// the grid, the note, the sample and the EditorGrade that ties them together. Members are built in
// declaration order, so tabela exists before modelo is built over it. Members are destroyed in
// reverse, so editor goes first, before the window and the child widgets it was handed.
struct Janela {
  Janela() : modelo(tabela) {
    janela.resize(1000, 420);
    // Created before the grid, so it comes before the grid in the window's default Tab chain;
    // TabSaiDaGrade relies on that for Shift+Tab.
    antes = new QLineEdit(&janela);
    antes->setObjectName(QStringLiteral("antes"));
    antes->setGeometry(12, 12, 200, 21);
    grade = new GradeParametrizacao(&janela);
    grade->setGeometry(12, 49, 963, 286);
    // The grid shows modelo, which reads tabela; tests change tabela through AlteraCelula and read
    // back through modelo.
    grade->DefineModelo(&modelo);
    // Neither button gets an object name here; the tests still find them as BtnEditFormat and
    // BtnEditCondicao once EditorGrade holds them.
    auto* formato = new QPushButton(&janela);
    auto* condicao = new QPushButton(&janela);
    observacao = new QLineEdit(&janela);
    // The object name lets the key tests compare the focused widget by name.
    observacao->setObjectName(QStringLiteral("edtObservacao"));
    observacao->setGeometry(13, 341, 961, 21);
    amostra = new QLabel(&janela);
    amostra->setGeometry(13, 366, 961, 21);
    // EditorGrade gets every control it drives and the fake dialogs, so any dialog a button opens
    // goes to teste::InteracaoFalsa and the QuandoAbrir hooks.
    editor = std::make_unique<EditorGrade>(
        EditorGrade::Controles{grade, formato, condicao, observacao, amostra}, dialogos);
    janela.show();
    janela.activateWindow();
    // Key and focus tests need the active window; when it never becomes active only a warning is
    // printed and the tests still run.
    if (!QTest::qWaitForWindowActive(&janela)) qWarning("a janela não ficou ativa");
    grade->setFocus();
  }

  // Maps a field name to its row through Localiza and dereferences the result unchecked, so the
  // field must be in the catalogue. The column goes through ModeloTabela::Indice.
  QModelIndex Celula(const char* campo, C coluna) const {
    return modelo.index(static_cast<int>(*tabela.Localiza(campo)), ModeloTabela::Indice(coluna));
  }
  // The current index is set first, then the focus, so the grid takes the focus with the wanted
  // cell already current.
  void Foca(const char* campo, C coluna) {
    grade->setCurrentIndex(Celula(campo, coluna));
    grade->setFocus();
  }
  // The model's display text for the cell, which is what the grid shows.
  QString Valor(const char* campo, C coluna) const {
    return modelo.data(Celula(campo, coluna)).toString();
  }
  QPushButton* Botao(const char* nome) { return Controle<QPushButton>(janela, nome); }

  TabelaParametrizacao tabela = TabelaCatalogo();
  teste::InteracaoFalsa dialogos;
  ModeloTabela modelo;
  QWidget janela;
  QLineEdit* antes = nullptr;  // the control before the grid in the Tab order
  GradeParametrizacao* grade = nullptr;
  QLineEdit* observacao = nullptr;
  QLabel* amostra = nullptr;
  std::unique_ptr<EditorGrade> editor;
};

}  // namespace

class EditorGradeTeste : public QObject {
  Q_OBJECT

 private slots:
  // Standard locations point to test folders for the whole run.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // With the key gone the default phone comes back; a value padded with spaces is read back
  // trimmed.
  void TelefoneDasConfiguracoes() {
    QSettings configuracoes(QStringLiteral("OV&E"), QStringLiteral("Versalto"));
    configuracoes.remove(QStringLiteral("TelefoneSuporte"));
    QCOMPARE(TelefoneSuporteConfigurado(), std::string(kTelefoneSuportePadrao));
    configuracoes.setValue(QStringLiteral("TelefoneSuporte"), QStringLiteral(" (11) 3000-0000 "));
    // Writes the value out before TelefoneSuporteConfigurado reads the store; the last line leaves
    // the store as it was found.
    configuracoes.sync();
    QCOMPARE(TelefoneSuporteConfigurado(), std::string("(11) 3000-0000"));
    configuracoes.remove(QStringLiteral("TelefoneSuporte"));
  }

  // One key in a focused cell: the cell's value, the row count and who has the focus after it.
  void RegrasDeTeclas_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("antes");  // set in the cell first
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QString>("valor");  // the cell's value after the key (and Enter)
    QTest::addColumn<QString>("foco");
    // Column indices and the empty modifier are held as ints because the data columns are typed
    // int.
    const int padrao = int(C::Padrao), formato = int(C::Formato), coluna = int(C::Coluna);
    const int nada = int(Qt::NoModifier);
    // A pick-list cell ignores typed letters and keeps its empty value.
    QTest::newRow("lista não aceita letras")
        << "mvtmp_ramo" << padrao << "" << int(Qt::Key_A) << nada << ""
        << "GrdTemp";
    QTest::newRow("lista não aceita Delete")
        << "mvtmp_ramo" << padrao << "21-TN" << int(Qt::Key_Delete) << nada << "21-TN"
        << "GrdTemp";
    QTest::newRow("lista não aceita Backspace")
        << "mvtmp_ramo" << padrao << "21-TN" << int(Qt::Key_Backspace) << nada << "21-TN"
        << "GrdTemp";
    QTest::newRow("padrão livre aceita letras")
        << "mvtmp_serie" << padrao << "" << int(Qt::Key_X) << nada << "x"
        << "GrdTemp";
    // An integer row's FORMATO accepts no key, so the cell stays empty.
    QTest::newRow("formato de inteiro não aceita nada")
        << "mvtmp_codcliente" << formato << "" << int(Qt::Key_A) << nada << ""
        << "GrdTemp";
    QTest::newRow("formato do número só pela lista")
        << "mvtmp_numero" << formato << "6-Digitos" << int(Qt::Key_9) << nada << "6-Digitos"
        << "GrdTemp";
    QTest::newRow("coluna não aceita letras")
        << "mvtmp_serie" << coluna << "" << int(Qt::Key_A) << nada << ""
        << "GrdTemp";
    QTest::newRow("coluna aceita dígitos")
        << "mvtmp_serie" << coluna << "" << int(Qt::Key_7) << nada << "7"
        << "GrdTemp";
    // Typing 0 into a COLUNA holding 5 leaves the cell empty: a column of 0 is stored as empty.
    QTest::newRow("coluna 0 fica vazia")
        << "mvtmp_serie" << coluna << "5" << int(Qt::Key_0) << nada << ""
        << "GrdTemp";
    // Insert and Ctrl+Delete change neither the value nor the row count, which the test checks
    // against 51.
    QTest::newRow("Insert não inclui")
        << "mvtmp_serie" << coluna << "5" << int(Qt::Key_Insert) << nada << "5"
        << "GrdTemp";
    QTest::newRow("Ctrl+Delete não exclui")
        << "mvtmp_serie" << coluna << "5" << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "5"
        << "GrdTemp";
    QTest::newRow("Alt+Abaixo sem lista não anda")
        << "mvtmp_serie" << padrao << "X" << int(Qt::Key_Down) << int(Qt::AltModifier) << "X"
        << "GrdTemp";
    QTest::newRow("F4 sem lista não edita")
        << "mvtmp_serie" << padrao << "X" << int(Qt::Key_F4) << nada << "X"
        << "GrdTemp";
    // mvtmp_cd_pais_dest is the last row (row 50), so Down keeps the cursor where it is.
    QTest::newRow("abaixo da última linha")
        << "mvtmp_cd_pais_dest" << padrao << "X" << int(Qt::Key_Down) << nada << "X"
        << "GrdTemp";
  }
  void RegrasDeTeclas() {
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(QString, antes);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QString, valor);
    QFETCH(QString, foco);
    Janela j;
    const QByteArray nome = campo.toLatin1();
    const auto col = static_cast<C>(coluna);
    // Writes the starting value straight into the table, converted to Windows-1252 text, before
    // the cell gets the focus.
    AlteraCelula(j.tabela, *j.tabela.Localiza(nome.constData()), col, TextoCp1252(antes));
    j.Foca(nome.constData(), col);
    // The row is kept so the test can check that the key did not move the cursor.
    const int linha = j.grade->currentIndex().row();
    QTest::keyClick(j.grade, static_cast<Qt::Key>(tecla),
                    static_cast<Qt::KeyboardModifiers>(modificadores));
    // A key that opened an editor: Enter stores what it holds.
    if (auto* editor = j.grade->viewport()->findChild<QLineEdit*>())
      QTest::keyClick(editor, Qt::Key_Return);
    // QTRY because the editor's text may reach the model only after the Return is handled.
    QTRY_COMPARE(j.Valor(nome.constData(), col), valor);
    // Table and model both keep all 51 catalogue rows: no key adds or removes one.
    QCOMPARE(j.tabela.Quantidade(), std::size_t{51});
    QCOMPARE(j.modelo.rowCount(), 51);
    QCOMPARE(j.grade->currentIndex().row(), linha);
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
  }

  // The row indicator marks the focused row, and only it.
  void IndicadorDaLinhaAtual() {
    Janela j;
    j.Foca("mvtmp_ramo", C::Padrao);
    // Grabs the vertical header as drawn, so the check is on pixels and not on header text.
    const QImage imagem = j.grade->verticalHeader()->grab().toImage();
    // Counts the pixels darker than gray 80 within one row's header section, from its viewport top
    // through its height.
    auto escuros = [&](int linha) {
      int n = 0;
      const QHeaderView* h = j.grade->verticalHeader();
      const int topo = h->sectionViewportPosition(linha);
      for (int y = topo; y < topo + h->sectionSize(linha); ++y)
        for (int x = 0; x < imagem.width(); ++x)
          n += qGray(imagem.pixel(x, y)) < 80;
      return n;
    };
    // mvtmp_ramo is row 3: only its section holds dark pixels, rows 2 and 4 none.
    QVERIFY(escuros(3) > 0);
    QCOMPARE(escuros(2), 0);
    QCOMPARE(escuros(4), 0);
    // The header's text for the row is empty, so the mark seen in the grab is drawn and not
    // written.
    QCOMPARE(j.modelo.headerData(3, Qt::Vertical).toString(), QString());
  }

  void CliqueAbreALista() {
    Janela j;
    const QModelIndex celula = j.Celula("mvtmp_ramo", C::Padrao);
    QTest::mouseClick(j.grade->viewport(), Qt::LeftButton, {},
                      j.grade->visualRect(celula).center());
    QComboBox* lista = nullptr;
    // The combo editor may appear after the click is handled, so both its creation and its
    // drop-down are waited for.
    QTRY_VERIFY((lista = j.grade->viewport()->findChild<QComboBox*>()) != nullptr);
    QTRY_VERIFY(lista->view()->isVisible());
    // Item 1 is 21-TN; the list opens on the cell's current value, so one Down followed by Return
    // stores it.
    QCOMPARE(lista->itemText(1), QStringLiteral("21-TN"));
    QTest::keyClick(lista->view(), Qt::Key_Down);
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QCOMPARE(j.Valor("mvtmp_ramo", C::Padrao), QStringLiteral("21-TN"));
    // A cell without a list opens nothing on a click.
    QTest::mouseClick(j.grade->viewport(), Qt::LeftButton, {},
                      j.grade->visualRect(j.Celula("mvtmp_serie", C::Padrao)).center());
    // Gives a deferred editor time to appear before the check that none did.
    QTest::qWait(20);
    QVERIFY(j.grade->viewport()->findChild<QComboBox*>() == nullptr);
  }

  // The note is the focused row's, however the focus moved: a click, the arrows, a page key.
  void NotaSegueALinha() {
    Janela j;
    // The note expected for a field, read from its table row and converted to QString.
    auto nota = [&](const char* campo) {
      return TextoQt(ObservacaoDaLinha(j.tabela[*j.tabela.Localiza(campo)]));
    };
    QTest::mouseClick(j.grade->viewport(), Qt::LeftButton, {},
                      j.grade->visualRect(j.Celula("mvtmp_ramo", C::Descricao)).center());
    QCOMPARE(j.observacao->text(), nota("mvtmp_ramo"));
    QTest::keyClick(j.grade, Qt::Key_Down);
    // A click on mvtmp_ramo (row 3) and one Down reach row 4, mvtmp_tipo_doc.
    QCOMPARE(j.grade->currentIndex().row(), 4);
    QCOMPARE(j.observacao->text(), nota("mvtmp_tipo_doc"));
    QTest::keyClick(j.grade, Qt::Key_Down);
    QCOMPARE(j.observacao->text(), QString());  // mvtmp_data_emissao has none
    QTest::keyClick(j.grade, Qt::Key_Up);
    QCOMPARE(j.observacao->text(), nota("mvtmp_tipo_doc"));
    QTest::keyClick(j.grade, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End goes to the last row, 50, whose note differs from mvtmp_tipo_doc's.
    QCOMPARE(j.grade->currentIndex().row(), 50);
    QCOMPARE(j.observacao->text(), TextoQt(ObservacaoDaLinha(j.tabela[50])));
    QVERIFY(j.observacao->text() != nota("mvtmp_tipo_doc"));
  }

  // Tab and Shift+Tab leave the grid, from a closed cell or an open one (whose text is kept);
  // the arrows move inside it.
  void TabSaiDaGrade() {
    Janela j;
    j.Foca("mvtmp_serie", C::Coluna);
    // Right moves within the grid, from COLUNA to TAMANHO in the same row.
    QTest::keyClick(j.grade, Qt::Key_Right);
    QCOMPARE(j.grade->currentIndex(), j.Celula("mvtmp_serie", C::Tamanho));
    QTest::keyClick(j.grade, Qt::Key_Tab);
    QCOMPARE(j.janela.focusWidget(), j.observacao);
    // Leaving by Tab keeps the grid's current cell.
    QCOMPARE(j.grade->currentIndex(), j.Celula("mvtmp_serie", C::Tamanho));
    j.Foca("mvtmp_serie", C::Coluna);
    QTest::keyClick(j.grade, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(j.janela.focusWidget(), j.antes);
    // An open cell: Tab stores what it holds and goes on.
    j.Foca("mvtmp_serie", C::Coluna);
    // A digit opens an editor in the cell, and that editor, a child of the grid, takes the focus.
    QTest::keyClick(j.grade, Qt::Key_7);
    QWidget* editor = j.janela.focusWidget();
    QVERIFY(editor != j.grade && j.grade->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Tab);
    // QTRY because the editor's text is stored while the Tab is handled and the editor closes.
    QTRY_COMPARE(j.Valor("mvtmp_serie", C::Coluna), QStringLiteral("7"));
    QCOMPARE(j.janela.focusWidget(), j.observacao);
    j.Foca("mvtmp_serie", C::Tamanho);
    QTest::keyClick(j.grade, Qt::Key_4);
    editor = j.janela.focusWidget();
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(j.Valor("mvtmp_serie", C::Tamanho), QStringLiteral("4"));
    QCOMPARE(j.janela.focusWidget(), j.antes);
  }

  // F4 and Alt+Down drop a pick list down at once, and the keys choose in it.
  void F4EAltAbaixoAbremALista_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("escolhido");  // the entry after the cell's value
    QTest::newRow("F4 no padrão") << "mvtmp_ramo" << int(C::Padrao) << int(Qt::NoModifier)
                                  << int(Qt::Key_F4) << "21-TN";
    QTest::newRow("Alt+Abaixo no padrão")
        << "mvtmp_tipo_mov" << int(C::Padrao) << int(Qt::AltModifier) << int(Qt::Key_Down)
        << "1-Padrão";
    QTest::newRow("F4 no formato do número")
        << "mvtmp_numero" << int(C::Formato) << int(Qt::NoModifier) << int(Qt::Key_F4)
        << "9-Digitos";
  }
  void F4EAltAbaixoAbremALista() {
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(int, modificadores);
    QFETCH(int, tecla);
    QFETCH(QString, escolhido);
    Janela j;
    const QByteArray nome = campo.toLatin1();
    const auto col = static_cast<C>(coluna);
    j.Foca(nome.constData(), col);
    // Kept to show that opening the list does not move the current cell.
    const QModelIndex antes = j.grade->currentIndex();
    QTest::keyClick(j.grade, static_cast<Qt::Key>(tecla),
                    static_cast<Qt::KeyboardModifiers>(modificadores));
    QComboBox* lista = nullptr;
    // As in CliqueAbreALista, the combo and its drop-down may appear later, so both are waited
    // for.
    QTRY_VERIFY((lista = j.grade->viewport()->findChild<QComboBox*>()) != nullptr);
    QTRY_VERIFY(lista->view()->isVisible());
    QCOMPARE(j.grade->currentIndex(), antes);
    QTest::keyClick(lista->view(), Qt::Key_Down);
    QTest::keyClick(lista->view(), Qt::Key_Return);
    // One Down from the cell's value picks the next entry, the one in the data row's escolhido.
    QTRY_COMPARE(j.Valor(nome.constData(), col), escolhido);
  }

  // One key on a cell edited through its Editar button opens the button's dialog: Enter, F2,
  // Space or a letter. The cell is untouched and the grid has the focus again.
  void UmaTeclaAbreODialogo_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("dialogo");
    const int formato = int(C::Formato), condicao = int(C::Condicao);
    // Date, decimal, text and hour formats each have a dialog; each row uses a different key to
    // open one.
    QTest::newRow("Enter no formato de data")
        << "mvtmp_data_emissao" << formato << int(Qt::Key_Return) << "FrmFormatoData";
    QTest::newRow("F2 no formato decimal")
        << "mvtmp_valor_merc" << formato << int(Qt::Key_F2) << "FrmFormatoDecimal";
    QTest::newRow("espaço no formato de texto")
        << "mvtmp_serie" << formato << int(Qt::Key_Space) << "FrmFormatoChar";
    QTest::newRow("letra no formato de hora")
        << "mvtmp_hora_embarque" << formato << int(Qt::Key_A) << "FrmFormatoHora";
    QTest::newRow("Enter na condição")
        << "mvtmp_ramo" << condicao << int(Qt::Key_Return) << "FrmDePara";
    QTest::newRow("letra na condição") << "mvtmp_ramo" << condicao << int(Qt::Key_X) << "FrmDePara";
  }
  void UmaTeclaAbreODialogo() {
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(int, tecla);
    QFETCH(QString, dialogo);
    Janela j;
    const QByteArray nome = campo.toLatin1();
    const auto col = static_cast<C>(coluna);
    // The cell is emptied first, so any write by the cancelled dialog would show up in the check
    // below.
    AlteraCelula(j.tabela, *j.tabela.Localiza(nome.constData()), col, "");
    j.Foca(nome.constData(), col);
    QString aberto;
    // The hook runs once the dialog is up: it records the dialog's object name and then presses
    // Esc in it.
    QuandoAbrir([&aberto](QWidget& d) {
      aberto = d.objectName();
      QTest::keyClick(&d, Qt::Key_Escape);  // Esc is "Ca&ncelar"
    });
    QTest::keyClick(j.grade, static_cast<Qt::Key>(tecla));
    // An empty aberto here means no dialog opened at all.
    QCOMPARE(aberto, dialogo);
    QCOMPARE(j.Valor(nome.constData(), col), QString());
    // After the dialog closes, the focus is back on the grid.
    QCOMPARE(j.janela.focusWidget(), j.grade);
  }

  // Enter on a cell with no dialog is the window's: the grid opens nothing.
  void EnterSemDialogoFicaComAJanela() {
    Janela j;
    // COLUNA has no dialog, so Enter must open nothing.
    j.Foca("mvtmp_serie", C::Coluna);
    QTest::keyClick(j.grade, Qt::Key_Return);
    // Lets any deferred dialog open before the check that no modal widget exists.
    QTest::qWait(20);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(j.janela.focusWidget(), j.grade);
  }

  // Over the focused FORMATO cell of a row with a format dialog, or over a CONDICAO cell: the
  // button, and the dialog its click opens.
  void BotaoEditarDeCadaCelula_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("botao");  // empty: none shown
    QTest::addColumn<QString>("dialogo");
    const int formato = int(C::Formato);
    QTest::newRow("Decimal") << "mvtmp_valor_merc" << formato << "BtnEditFormat"
                             << "FrmFormatoDecimal";
    QTest::newRow("Data") << "mvtmp_data_emissao" << formato << "BtnEditFormat"
                          << "FrmFormatoData";
    QTest::newRow("Hora") << "mvtmp_hora_embarque" << formato << "BtnEditFormat"
                          << "FrmFormatoHora";
    QTest::newRow("Texto") << "mvtmp_serie" << formato << "BtnEditFormat"
                           << "FrmFormatoChar";
    // Integer and number rows have no format dialog, so their FORMATO shows no button; a PADRAO
    // cell shows none either.
    QTest::newRow("Inteiro") << "mvtmp_codcliente" << formato << ""
                             << "";
    QTest::newRow("Número") << "mvtmp_numero" << formato << ""
                            << "";
    QTest::newRow("Condição") << "mvtmp_codcliente" << int(C::Condicao) << "BtnEditCondicao"
                              << "FrmDePara";
    QTest::newRow("Padrão") << "mvtmp_serie" << int(C::Padrao) << ""
                            << "";
  }
  void BotaoEditarDeCadaCelula() {
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(QString, botao);
    QFETCH(QString, dialogo);
    Janela j;
    const QByteArray nome = campo.toLatin1();
    j.Foca(nome.constData(), static_cast<C>(coluna));
    QPushButton* formato = j.Botao("BtnEditFormat");
    QPushButton* condicao = j.Botao("BtnEditCondicao");
    // Each button is visible only when the data row names it; with botao empty both must be
    // hidden.
    QCOMPARE(formato->isVisible(), botao == "BtnEditFormat");
    QCOMPARE(condicao->isVisible(), botao == "BtnEditCondicao");
    if (botao.isEmpty()) return;
    QPushButton* mostrado = botao == "BtnEditFormat" ? formato : condicao;
    QCOMPARE(mostrado->text(), QStringLiteral("Editar"));
    // The cell's rectangle in window coordinates: the viewport's offset within the window is added
    // to the cell's viewport rectangle.
    const QRect celula = j.grade->visualRect(j.grade->currentIndex())
                             .translated(j.grade->viewport()->mapTo(&j.janela, QPoint()));
    // The button is 41 wide and matches the cell's top and height; its left edge is 26 before the
    // cell's right edge, but never right of 12 + 963 - 56 = 919. A cell ending at x 950 gives 951
    // - 26 = 925, which is kept at 919.
    QCOMPARE(mostrado->geometry(), QRect(std::min(celula.right() + 1 - 26, 12 + 963 - 56),
                                         celula.top(), 41, celula.height()));
    QString aberto;
    QuandoAbrir([&aberto](QWidget& d) {
      aberto = d.objectName();
      // Closes the dialog through its own BtnCancelar, so the cancel path of each dialog is
      // exercised.
      Controle<QPushButton>(d, "BtnCancelar")->click();
    });
    mostrado->click();
    QCOMPARE(aberto, dialogo);
    // Leaving the column hides it.
    QTest::keyClick(j.grade, Qt::Key_Left);
    QVERIFY(!mostrado->isVisible());
  }

  void DialogoGravaNaLinhaFocada() {
    Janela j;
    j.Foca("mvtmp_valor_merc", C::Formato);
    QuandoAbrir([](QWidget& d) {
      // Two decimals saved from the decimal dialog give N||2|N in the focused row's FORMATO.
      Controle<QLineEdit>(d, "txtQtdDecimais")->setText("2");
      Controle<QPushButton>(d, "BtnSalvar")->click();
    });
    j.Botao("BtnEditFormat")->click();
    QCOMPARE(j.Valor("mvtmp_valor_merc", C::Formato), QStringLiteral("N||2|N"));
    QCOMPARE(j.janela.focusWidget(), j.grade);
    j.Foca("mvtmp_tipo_doc", C::Condicao);
    QuandoAbrir([](QWidget& d) {
      // Escolhe fails when the combo has no ELSE entry; the condition ELSE with target 2 is added
      // and saved as ELSE||2.
      QVERIFY(Escolhe(Controle<QComboBox>(d, "CmbCondicao"), "ELSE"));
      Controle<QLineEdit>(d, "TxtPara")->setText("2");
      Controle<QPushButton>(d, "btnAdicionar")->click();
      Controle<QPushButton>(d, "BtnSalvar")->click();
    });
    j.Botao("BtnEditCondicao")->click();
    QCOMPARE(j.Valor("mvtmp_tipo_doc", C::Condicao), QStringLiteral("ELSE||2"));
  }

  void AmostraDaLinhaFocada() {
    Janela j;
    // With no source set, the sample is empty.
    QVERIFY(j.amostra->text().isEmpty());
    const std::size_t data = *j.tabela.Localiza("mvtmp_data_emissao");
    // Column 3 and size 8 over the line AB20240325 read characters 3 through 10: A and B are 1 and
    // 2, so the text read is 20240325.
    AlteraCelula(j.tabela, data, C::Coluna, "3");
    AlteraCelula(j.tabela, data, C::Tamanho, "8");
    auto previa = std::make_shared<const Previa>(
        Previa::DeTexto(ArquivoTexto::DeBytes("AB20240325\r\n", "f.txt")));
    // The sample reads the line from this preview; the row's format does not fit the text, hence
    // the data-type error below.
    j.editor->DefineFonte(TipoArquivo::Simples, previa, "", 1);
    j.Foca("mvtmp_data_emissao", C::Coluna);
    QVERIFY(j.amostra->text().contains(QStringLiteral("lido \"20240325\"")));
    QVERIFY(j.amostra->text().contains(QStringLiteral("Tipo de dado incorreto.")));
    // The format written in the grid's row changes the sample at once.
    AlteraCelula(j.tabela, data, C::Formato, "AMD|N||4|N");
    QVERIFY(j.amostra->text().contains(QStringLiteral("\"250324\"")));
    QVERIFY(!j.amostra->text().contains(QStringLiteral("incorreto")));
    // A null preview takes the source away and empties the sample.
    j.editor->DefineFonte(TipoArquivo::Simples, nullptr, "", 1);
    QVERIFY(j.amostra->text().isEmpty());
  }
};

}  // namespace versalto

QTEST_MAIN(versalto::EditorGradeTeste)
#include "EditorGradeTeste.moc"
