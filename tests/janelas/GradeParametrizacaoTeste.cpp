/*
 * Tests the parametrization grid: ModeloTabela over a TabelaParametrizacao, shown in a QTableView
 * with DelegadoGrade and laid out for each TipoArquivo. Grade builds the model on its table,
 * collects FalhaEdicao messages, applies the layout and shows the view; its cells are found by
 * field name and column. The tests cover the visible columns per kind and the painting of
 * mandatory rows. They check the editor each cell opens and how chosen and typed values reach the
 * table. Last come refused values and the model following changes made directly to the table.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>

#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/CatalogoInicial.h"
#include "model/GravacaoGrade.h"
#include "model/ListasGrade.h"
#include "model/QtDelegadoGrade.h"
#include "model/QtModeloTabela.h"
#include "support/QtTexto.h"
#include "support/Texto.h"
#include "transform/FormFormatoData.h"

namespace versalto {

namespace {

using C = ColunaTabela;
using teste::Controle;
using teste::EscolheNaLista;

// The model and the delegate in a bare table view, laid out for a kind.
struct Grade {
  // The model is built on tabela, which is declared before modelo, so it is already initialised;
  // reordering the members would break this.
  explicit Grade(TipoArquivo tipo = TipoArquivo::Simples) : modelo(tabela) {
    QObject::connect(&modelo, &ModeloTabela::FalhaEdicao,
                     [this](const QString& m) { falhas << m; });
    modelo.DefineLayout(LayoutGradeDoTipo(tipo));
    vista.setModel(&modelo);
    // The delegate is parented to the view, which deletes it.
    vista.setItemDelegate(new DelegadoGrade(&vista));
    AplicaLayout(vista, modelo);
    vista.resize(1200, 500);
    vista.show();
    // Exposure matters for the grab in LinhasMandatoriasPintadas; a failure here only warns.
    if (!QTest::qWaitForWindowExposed(&vista)) qWarning("a grade não apareceu");
  }

  QModelIndex Celula(const char* campo, C coluna) {
    // The result of Localiza is dereferenced without a check, so the field must exist in the
    // catalogue.
    return modelo.index(static_cast<int>(*tabela.Localiza(campo)), ModeloTabela::Indice(coluna));
  }
  // Opens the cell's editor as a double click or F2 does; the editor, or null for none.
  QWidget* Edita(const QModelIndex& celula) {
    // Closed editors are only scheduled for deletion. Flushing them first keeps the lookup below
    // from returning a stale one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed editors go
    vista.setCurrentIndex(celula);
    if (modelo.flags(celula) & Qt::ItemIsEditable) vista.edit(celula);
    // The editor is taken as a direct child of the viewport with any name; for a read-only cell
    // this is normally null.
    return vista.viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  }

  TabelaParametrizacao tabela = TabelaCatalogo();
  QStringList falhas;
  ModeloTabela modelo;
  QTableView vista;
};

// A non-combo editor, such as a line edit, reports the single entry (sem lista), which the data
// rows call a box.
QStringList Entradas(QWidget* editor) {
  auto* lista = qobject_cast<QComboBox*>(editor);
  if (lista == nullptr) return {QStringLiteral("(sem lista)")};
  QStringList r;
  for (int i = 0; i < lista->count(); ++i)
    r << lista->itemText(i);
  return r;
}

// Reads the stored value from the table, not the model. The column definition picks the integer or
// text accessor, and an empty value prints as (nulo).
QString Valor(const TabelaParametrizacao& tabela, const char* campo, C coluna) {
  const LinhaParametrizacao& l = tabela[*tabela.Localiza(campo)];
  if (Definicao(coluna).inteiro) {
    const auto& v = l.Inteiro(coluna);
    return v ? QString::number(*v) : QStringLiteral("(nulo)");
  }
  const auto& v = l.Texto(coluna);
  return v ? TextoQt(*v) : QStringLiteral("(nulo)");
}

}  // namespace

class GradeParametrizacaoTeste : public QObject {
  Q_OBJECT

 private slots:
  // Every kind starts with Campo and Tipo and ends with the same five columns; only the middle
  // differs. Hidden columns are skipped when collecting titles.
  void ColunasPorTipo_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("titulos");
    const QStringList inicio{"Campo", "Tipo"};
    const QStringList fim{"Padrão", "Formato", "Condição", "Default", "Observações"};
    QTest::newRow("Simples") << 0 << inicio + QStringList{"Coluna", "Tamanho"} + fim;
    QTest::newRow("Header/Detalhe")
        << 1 << inicio + QStringList{"Registro", "Coluna", "Tamanho"} + fim;
    QTest::newRow("Planilha Excel")
        << 2 << inicio + QStringList{"Coluna", "Posição Inicial", "Tamanho"} + fim;
    QTest::newRow("Texto com separador") << 3 << inicio + QStringList{"Coluna"} + fim;
  }
  void ColunasPorTipo() {
    QFETCH(int, tipo);
    QFETCH(QStringList, titulos);
    Grade g(static_cast<TipoArquivo>(tipo));
    QStringList vistos;
    for (int i = 0; i < g.modelo.columnCount(); ++i) {
      if (!g.vista.isColumnHidden(i)) vistos << g.modelo.headerData(i, Qt::Horizontal).toString();
    }
    QCOMPARE(vistos, titulos);
    // The catalogue has 51 rows for every kind.
    QCOMPARE(g.modelo.rowCount(), 51);
    QCOMPARE(g.vista.columnWidth(ModeloTabela::Indice(C::Descricao)), 200);
    QCOMPARE(g.vista.columnWidth(ModeloTabela::Indice(C::Observacao)), 750);
    QCOMPARE(g.modelo.data(g.Celula("mvtmp_serie", C::Descricao)).toString(),
             QStringLiteral("Série do Documento"));
  }

  // The first 13 rows must have the background (254, 59, 0) in column 1 and the rest must not. The
  // grab checks that the delegate really paints it, 190 px into column 1 and 3 px below the top of
  // rows 2 and 13.
  void LinhasMandatoriasPintadas() {
    Grade g;
    const QColor cor(254, 59, 0);
    for (int linha = 0; linha < 51; ++linha) {
      const QVariant fundo = g.modelo.index(linha, 1).data(Qt::BackgroundRole);
      QCOMPARE(fundo.isValid() && fundo.value<QColor>() == cor, linha < 13);
    }
    // Painted: a point of the Campo cell past its text, in a mandatory row and in another.
    const QImage imagem = g.vista.viewport()->grab().toImage();
    const int x = g.vista.columnViewportPosition(1) + 190;
    auto y = [&](int linha) { return g.vista.rowViewportPosition(linha) + 3; };
    QCOMPARE(imagem.pixelColor(x, y(2)), cor);
    QVERIFY(imagem.pixelColor(x, y(13)) != cor);
  }

  // How each cell is edited: its pick list, a box, or nothing (read-only, or an Editar button).
  void EditorDeCadaCelula_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QStringList>("entradas");  // empty: no editor
    const QStringList caixa{"(sem lista)"};
    const int padrao = int(C::Padrao), formato = int(C::Formato);
    QTest::newRow("Padrão do ramo")
        << 0 << "mvtmp_ramo" << padrao
        << QStringList{"",          "21-TN",    "32-RCTRC/VI", "38-RCTFC",   "52-RCT/AC",
                       "54-RC/TRC", "55-RC/DC", "56-RC/AC",    "95-RCT-AMB", "96-TR-AMB"};
    QTest::newRow("Padrão de sim ou não")
        << 0 << "mvtmp_merc_nova" << padrao << QStringList{"", "Sim", "Não"};
    QTest::newRow("Padrão da série, digitado") << 0 << "mvtmp_serie" << padrao << caixa;
    QTest::newRow("Formato do número")
        << 0 << "mvtmp_numero" << formato << QStringList{"", "6-Digitos", "9-Digitos"};
    // Only the document number's FORMATO has a list. Another integer's FORMATO and a decimal's are
    // not editable in the grid.
    QTest::newRow("Formato de outro inteiro")
        << 0 << "mvtmp_codcliente" << formato << QStringList{};
    QTest::newRow("Formato decimal, pelo botão")
        << 0 << "mvtmp_valor_merc" << formato << QStringList{};
    QTest::newRow("Condição, pelo botão")
        << 0 << "mvtmp_serie" << int(C::Condicao) << QStringList{};
    QTest::newRow("Campo") << 0 << "mvtmp_serie" << int(C::Descricao) << QStringList{};
    QTest::newRow("Observações") << 0 << "mvtmp_ramo" << int(C::Observacao) << QStringList{};
    QTest::newRow("Coluna") << 0 << "mvtmp_serie" << int(C::Coluna) << caixa;
    QTest::newRow("Registro de Header/Detalhe")
        << 1 << "mvtmp_serie" << int(C::Registro) << QStringList{"", "Header", "Detalhe"};
    // In the Simples layout Registro is hidden and not editable.
    QTest::newRow("Registro escondido") << 0 << "mvtmp_serie" << int(C::Registro) << QStringList{};
  }
  void EditorDeCadaCelula() {
    QFETCH(int, tipo);
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(QStringList, entradas);
    Grade g(static_cast<TipoArquivo>(tipo));
    const QModelIndex celula = g.Celula(campo.toLatin1().constData(), static_cast<C>(coluna));
    // Editable exactly when the row lists entries, and an editor opens exactly then.
    QCOMPARE(bool(g.modelo.flags(celula) & Qt::ItemIsEditable), !entradas.isEmpty());
    QWidget* editor = g.Edita(celula);
    QCOMPARE(editor != nullptr, !entradas.isEmpty());
    if (editor != nullptr) QCOMPARE(Entradas(editor), entradas);
  }

  void EscolhaGravaNaTabela() {
    Grade g;
    auto* lista = qobject_cast<QComboBox*>(g.Edita(g.Celula("mvtmp_ramo", C::Padrao)));
    QVERIFY(lista != nullptr);
    QCOMPARE(lista->currentIndex(), 0);  // empty PADRAO: the empty entry
    QVERIFY(EscolheNaLista(lista, "54-RC/TRC"));
    QCOMPARE(Valor(g.tabela, "mvtmp_ramo", C::Padrao), QStringLiteral("54-RC/TRC"));
    // QTRY_VERIFY keeps processing events until the combo's deferred deletion happens, up to its
    // timeout.
    QTRY_VERIFY(g.vista.viewport()->findChild<QComboBox*>() == nullptr);  // closed at once
    // Reopened on the value, and the empty entry clears it.
    lista = qobject_cast<QComboBox*>(g.Edita(g.Celula("mvtmp_ramo", C::Padrao)));
    QCOMPARE(lista->currentText(), QStringLiteral("54-RC/TRC"));
    QVERIFY(EscolheNaLista(lista, ""));
    QCOMPARE(Valor(g.tabela, "mvtmp_ramo", C::Padrao), QStringLiteral("(nulo)"));
    QCOMPARE(g.modelo.data(g.Celula("mvtmp_ramo", C::Padrao)).toString(), QString());
  }

  // The COLUNA box keeps only digits, so "1a2 " stores 12, and 0 there stores null. The sign of +5
  // is dropped. A 30-character PADRAO is cut to 25, and blanks alone store null.
  void DigitadoGravaNaTabela_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("coluna") << "mvtmp_serie" << int(C::Coluna) << "12"
                            << "12";
    QTest::newRow("coluna só com dígitos") << "mvtmp_serie" << int(C::Coluna) << "1a2 "
                                           << "12";
    QTest::newRow("coluna 0 fica vazia") << "mvtmp_serie" << int(C::Coluna) << "0"
                                         << "(nulo)";
    QTest::newRow("tamanho com sinal") << "mvtmp_serie" << int(C::Tamanho) << "+5"
                                       << "5";
    QTest::newRow("padrão livre") << "mvtmp_serie" << int(C::Padrao) << "Ação 1"
                                  << "Ação 1";
    QTest::newRow("padrão cortado na largura")
        << "mvtmp_serie" << int(C::Padrao) << QString(30, 'x') << QString(25, 'x');
    QTest::newRow("padrão de brancos fica vazio") << "mvtmp_serie" << int(C::Padrao) << "   "
                                                  << "(nulo)";
  }
  void DigitadoGravaNaTabela() {
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, gravado);
    Grade g;
    const QByteArray nome = campo.toLatin1();
    auto* caixa = qobject_cast<QLineEdit*>(g.Edita(g.Celula(nome.constData(), C(coluna))));
    QVERIFY(caixa != nullptr);
    teste::Digita(caixa, digitado);
    QTest::keyClick(caixa, Qt::Key_Return);
    // QTRY_COMPARE re-checks while processing events, so a commit delivered after the key still
    // counts.
    QTRY_COMPARE(Valor(g.tabela, nome.constData(), C(coluna)), gravado);
    // No row may go through the model's refusal path.
    QVERIFY(g.falhas.isEmpty());
  }

  // ListaColunas(3) gives the entries 0 to 3. Choosing 2 stores 2 and reopens on it; choosing 0
  // stores null.
  void ListaDeColunasAposCarga() {
    Grade g(TipoArquivo::TextoSeparador);
    g.modelo.DefineListaColunas(ListaColunas(3));
    auto* lista = qobject_cast<QComboBox*>(g.Edita(g.Celula("mvtmp_serie", C::Coluna)));
    QCOMPARE(Entradas(lista), (QStringList{"0", "1", "2", "3"}));
    QVERIFY(EscolheNaLista(lista, "2"));
    QCOMPARE(Valor(g.tabela, "mvtmp_serie", C::Coluna), QStringLiteral("2"));
    lista = qobject_cast<QComboBox*>(g.Edita(g.Celula("mvtmp_serie", C::Coluna)));
    QCOMPARE(lista->currentText(), QStringLiteral("2"));
    QVERIFY(EscolheNaLista(lista, "0"));
    QCOMPARE(Valor(g.tabela, "mvtmp_serie", C::Coluna), QStringLiteral("(nulo)"));
  }

  // setData with non-digit text is refused and emits one FalhaEdicao naming the field in upper
  // case. The table is left unchanged.
  void RecusaDaTabelaMostrada() {
    Grade g;
    const QModelIndex celula = g.Celula("mvtmp_serie", C::Coluna);
    QVERIFY(!g.modelo.setData(celula, QStringLiteral("abc")));
    QCOMPARE(g.falhas, QStringList{"'abc' is not a valid integer value for field 'COLUNA'"});
    QCOMPARE(Valor(g.tabela, "mvtmp_serie", C::Coluna), QStringLiteral("(nulo)"));
  }

  // AlteraCelula on the table emits one dataChanged for just that index. Assigning a fresh table
  // resets the model, which then shows the new, empty FORMATO.
  void SegueATabela() {
    Grade g;
    QSignalSpy mudou(&g.modelo, &QAbstractItemModel::dataChanged);
    QSignalSpy reiniciou(&g.modelo, &QAbstractItemModel::modelReset);
    AlteraCelula(g.tabela, 1, C::Formato, "S");
    QCOMPARE(mudou.size(), 1);
    QCOMPARE(mudou[0][0].toModelIndex(), g.modelo.index(1, int(C::Formato)));
    QCOMPARE(g.modelo.data(g.modelo.index(1, int(C::Formato))).toString(), QStringLiteral("S"));
    g.tabela = TabelaCatalogo();
    QCOMPARE(reiniciou.size(), 1);
    QCOMPARE(g.modelo.rowCount(), 51);
    QCOMPARE(g.modelo.data(g.modelo.index(1, int(C::Formato))).toString(), QString());
  }

  // A format dialog writing a row leaves the document number's FORMATO list working.
  void ListaDoNumeroAposUmDialogo() {
    Grade g;
    const std::size_t data = *g.tabela.Localiza("mvtmp_data_emissao");
    // The date row gets a stored format first; pressing BtnSalvar then writes it back into the
    // same table the model shows.
    AlteraCelula(g.tabela, data, C::Formato, "DMA|S|/||N");
    teste::InteracaoFalsa dialogos;
    TFrmFormatoData dialogo(dialogos, g.tabela, data);
    Controle<QPushButton>(dialogo, "BtnSalvar")->click();
    auto* lista = qobject_cast<QComboBox*>(g.Edita(g.Celula("mvtmp_numero", C::Formato)));
    QVERIFY(lista != nullptr);
    QVERIFY(EscolheNaLista(lista, "9-Digitos"));
    QCOMPARE(Valor(g.tabela, "mvtmp_numero", C::Formato), QStringLiteral("9-Digitos"));
  }
};

}  // namespace versalto

QTEST_MAIN(versalto::GradeParametrizacaoTeste)
#include "GradeParametrizacaoTeste.moc"
