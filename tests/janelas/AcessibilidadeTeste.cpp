// What a screen reader finds in the windows, read through Qt's own accessibility interfaces (no
// accessibility bus): each control named by its label and linked to it, the displays saying
// what they show, the text views giving their lines, the grid listing only the columns it
// shows, and the message dialog an alert that says its kind.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/CasaLimpa.h"
#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/FormSalvar.h"
#include "model/QtGradeParametrizacao.h"
#include "output/FormErros.h"
#include "shell/FormConversor.h"
#include "source/previa/QtVisaoTexto.h"
#include "source/texto/FormSeparador.h"
#include "support/FormShowMessage.h"
#include "support/QtAcesso.h"
#include "support/QtTexto.h"
#include "transform/FormDePara.h"
#include "transform/FormFormatoData.h"

namespace versalto {

namespace {

namespace fs = std::filesystem;
using teste::AmbienteMaquina;
using teste::Controle;
using teste::InteracaoFalsa;

// Stops the whole run with qFatal, rather than failing one test, when Qt has no accessible
// interface for the widget, so the helpers below use the result without a null check.
QAccessibleInterface* Acesso(QWidget* controle) {
  QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(controle);
  if (acesso == nullptr) qFatal("%s sem interface acessível", qPrintable(controle->objectName()));
  return acesso;
}

QString Nome(QWidget* controle) {
  return Acesso(controle)->text(QAccessible::Name);
}

// The captions of the labels that label `controle` for a screen reader.
QStringList Rotulos(QWidget* controle) {
  QStringList rotulos;
  // relations(Label) yields pairs of related interface and relation flag. Only the labelling
  // widget's interface is read, and its Name is the caption as shown, colon included, e.g. "Tipo :
  // ".
  for (const auto& [rotulo, relacao] : Acesso(controle)->relations(QAccessible::Label))
    rotulos << rotulo->text(QAccessible::Name);
  return rotulos;
}

// A control, the role and the name a screen reader gets, and the label that names it ("" for
// none).
struct Esperado {
  const char* controle;
  QAccessible::Role papel;
  QString nome;
  QString rotulo;
};

// A missing control stops the run through Controle's qFatal. A wrong role or name fails the
// current test, and the message names the control and the name actually found.
void ConfereControles(QWidget& janela, const std::vector<Esperado>& esperados) {
  for (const Esperado& e : esperados) {
    auto* controle = Controle<QWidget>(janela, e.controle);
    QAccessibleInterface* acesso = Acesso(controle);
    QVERIFY2(acesso->role() == e.papel, e.controle);
    QVERIFY2(acesso->text(QAccessible::Name) == e.nome,
             qPrintable(QStringLiteral("%1: \"%2\"")
                            .arg(QLatin1String(e.controle), acesso->text(QAccessible::Name))));
    // An empty rotulo skips the label check, for controls named by their own caption or group
    // title.
    if (!e.rotulo.isEmpty()) QVERIFY2(Rotulos(controle).contains(e.rotulo), e.controle);
  }
}

// Walks the tree under `janela`: every control in sight that takes input or acts is named, and
// no combo box is named by what it holds.
void ConfereArvore(QAccessibleInterface* no) {
  const QAccessible::Role papel = no->role();
  // Hidden nodes, tables and scroll bars are skipped with all their children; the grid's tree is
  // checked separately, through its table interface.
  if (no->state().invisible || papel == QAccessible::Table || papel == QAccessible::ScrollBar)
    return;
  // Only these five roles are checked for a name. Static text, groupings and every other role are
  // walked through but not checked.
  const bool controle = papel == QAccessible::ComboBox || papel == QAccessible::EditableText ||
                        papel == QAccessible::Button || papel == QAccessible::RadioButton ||
                        papel == QAccessible::CheckBox;
  if (controle) {
    const QString nome = no->text(QAccessible::Name);
    const QString quem = no->object() != nullptr ? no->object()->objectName() : QString();
    QVERIFY2(!nome.isEmpty(), qPrintable(quem + QStringLiteral(" sem nome")));
    // Compared only when the box holds something, since an empty value proves nothing. Otherwise
    // the name must differ from the entry shown, e.g. "Tipo" against "Simples".
    if (papel == QAccessible::ComboBox && !no->text(QAccessible::Value).isEmpty())
      QVERIFY2(nome != no->text(QAccessible::Value),
               qPrintable(quem + QStringLiteral(": ") + nome));
  }
  // A combo box's own list and box are parts of it, named by it.
  if (papel == QAccessible::ComboBox) return;
  for (int i = 0; i < no->childCount(); ++i) {
    // child(i) can be null, so only existing children are descended into; the walk is depth-first.
    if (QAccessibleInterface* filho = no->child(i)) ConfereArvore(filho);
  }
}

// The plain text a label shows.
QString TextoMostrado(QLabel* rotulo) {
  // Follows QLabel's own choice of format: RichText always, AutoText only when Qt::mightBeRichText
  // takes the text for markup; otherwise the raw text is what shows.
  const bool rico = rotulo->textFormat() == Qt::RichText ||
                    (rotulo->textFormat() == Qt::AutoText && Qt::mightBeRichText(rotulo->text()));
  if (!rico) return rotulo->text();
  QTextDocument documento;
  // Rich text is rendered through a QTextDocument, so tags and entities drop out and only the
  // visible plain text is left to compare.
  documento.setHtml(rotulo->text());
  return documento.toPlainText();
}

// The events the program sends to the screen readers while it lives.
struct Ouvinte {
  // Pairs of event type and the object it was sent for, in order of arrival.
  std::vector<std::pair<QAccessible::Event, QObject*>> eventos;
  Ouvinte() {
    // The callback captures this, so the destructor clears it before the vector goes away; copying
    // is deleted for the same reason.
    DefineOuvinteLeitorTela(
        [this](QAccessibleEvent& evento) { eventos.emplace_back(evento.type(), evento.object()); });
  }
  ~Ouvinte() { DefineOuvinteLeitorTela({}); }
  Ouvinte(const Ouvinte&) = delete;
  Ouvinte& operator=(const Ouvinte&) = delete;

  // Matches type and object exactly; events dropped with eventos.clear() no longer count.
  bool Ouviu(QAccessible::Event tipo, QObject* objeto) const {
    for (const auto& [t, o] : eventos) {
      if (t == tipo && o == objeto) return true;
    }
    return false;
  }
};

// One main window over a test machine and scripted dialogs. ~Bancada resets the window explicitly
// before clearing the settings, so anything the window stored while alive is wiped after it is
// gone.
struct Bancada {
  AmbienteMaquina maquina;
  InteracaoFalsa dialogos;
  std::unique_ptr<TFrmConversor> janela;

  // The store of organisation "OV&E", application "Versalto" is emptied before and after, so no
  // test sees what another left behind.
  Bancada() { QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto")).clear(); }
  ~Bancada() {
    janela.reset();
    QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto")).clear();
  }

  TFrmConversor& Abre() {
    janela = std::make_unique<TFrmConversor>(dialogos);
    // A fixed size keeps the layout, and with it how many preview lines are in sight, the same
    // from run to run.
    janela->resize(1000, 700);
    janela->show();
    // Accessible states such as invisible only mean something once the window is exposed; if it
    // never is, the run stops.
    if (!QTest::qWaitForWindowExposed(janela.get())) qFatal("janela não apareceu");
    return *janela;
  }

  template <class T>
  T* C(const char* nome) {
    return Controle<T>(*janela, nome);
  }

  void EscolheTipo(int indice) {
    auto* lista = C<QComboBox>("CmbTipoArquivo");
    // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted by
    // hand and the window reacts as to a real pick.
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
  }

  // A fixed-width file of `linhas` lines "Linha 000001 ..." in the program folder, loaded.
  fs::path CarregaTexto(int linhas) {
    // The file goes in the test root, beside the program folder, and is removed with it by
    // AmbienteMaquina.
    const fs::path arquivo = maquina.raiz / "fonte.txt";
    std::ofstream saida(arquivo, std::ios::binary);
    for (int i = 1; i <= linhas; ++i)
      saida << "Linha " << std::to_string(1000000 + i).substr(1) << " ABCDEFGHIJ\r\n";
    saida.close();
    janela->SelecionaArquivo(QtDoCaminho(arquivo));
    auto* previa = C<VisaoTexto>("TXTArqTexto");
    // The load counts as done when the preview becomes visible. qWaitFor keeps the event loop
    // running while it polls, and the run stops if that never happens.
    if (!QTest::qWaitFor([previa] { return previa->isVisible(); })) qFatal("prévia não carregou");
    return arquivo;
  }
};

QString LinhaDaFonte(int numero) {
  // The text of line numero without its CR LF, padded as CarregaTexto writes it, e.g. 7 → "Linha
  // 000007 ABCDEFGHIJ".
  return QStringLiteral("Linha %1 ABCDEFGHIJ").arg(numero, 6, 10, QLatin1Char('0'));
}

}  // namespace

class AcessibilidadeTeste : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all test slots, so the program's accessibility support is in place before any
  // window is created.
  void initTestCase() { InstalaAcessibilidade(); }

  void JanelaPrincipalNomeiaCadaControlePeloRotulo() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    // Three loaded lines give the line lists values, which the checks below read.
    b.CarregaTexto(3);
    ConfereControles(
        janela,
        {
            {"GroupBox1", QAccessible::Grouping, QStringLiteral("Arquivo"), {}},
            {"CmbTipoArquivo", QAccessible::ComboBox, QStringLiteral("Tipo"),
             QStringLiteral("Tipo : ")},
            {"BtnArquivo", QAccessible::Button, QStringLiteral("Procurar"), {}},
            {"CmbLinha", QAccessible::ComboBox, QStringLiteral("Linha inicial"),
             QStringLiteral("Linha inicial : ")},
            {"cmbLinhaFinal", QAccessible::ComboBox, QStringLiteral("Linha final"),
             QStringLiteral("Linha final : ")},
            {"GrpSaida", QAccessible::Grouping, QStringLiteral("Gerar"), {}},
            {"rbtLayoutPadrao", QAccessible::RadioButton, QStringLiteral("Txt-Layout Padrão"),
             QStringLiteral("Gerar")},
            {"rbtXmlOutros", QAccessible::RadioButton, QStringLiteral("Xml-Outros Docs"),
             QStringLiteral("Gerar")},
            {"CmdProcessar", QAccessible::Button, QStringLiteral("Converter"), {}},
            {"CmdSair", QAccessible::Button, QStringLiteral("Sair"), {}},
            {"TXTArqTexto", QAccessible::EditableText, QStringLiteral("Prévia do arquivo"), {}},
            {"GroupBox3", QAccessible::Grouping, QStringLiteral("Parametrização"), {}},
            {"CmbArquivos", QAccessible::ComboBox, QStringLiteral("Nome"),
             QStringLiteral("Nome : ")},
            {"CmdSalvar", QAccessible::Button, QStringLiteral("Salvar Parametrização"), {}},
            {"GrdTemp", QAccessible::Table, QStringLiteral("Parametrização"), {}},
            {"edtObservacao", QAccessible::EditableText, QStringLiteral("Observações"), {}},
        });
    // The value of a list is what it holds, apart from its name.
    QCOMPARE(Acesso(b.C<QComboBox>("CmbTipoArquivo"))->text(QAccessible::Value),
             QStringLiteral("Simples"));
    // With three lines loaded, the final-line list shows 3, the last line.
    QCOMPARE(Acesso(b.C<QComboBox>("cmbLinhaFinal"))->text(QAccessible::Value),
             QStringLiteral("3"));
    // Alt with the underlined letter of a label reaches its control: the labels are buddies.
    for (const char* lista : {"CmbTipoArquivo", "CmbLinha", "cmbLinhaFinal", "CmbArquivos"}) {
      // Some label among all of the window's labels must have the list as its buddy; the
      // accessible name alone would not prove the keyboard shortcut.
      bool ligado = false;
      for (QLabel* rotulo : janela.findChildren<QLabel*>())
        ligado = ligado || rotulo->buddy() == b.C<QWidget>(lista);
      QVERIFY2(ligado, lista);
    }
    // After the explicit list, the whole visible tree is walked, so a control added later without
    // a name also fails.
    ConfereArvore(Acesso(&janela));
  }

  void MostradoresDizemOQueMostramEAcompanhamAMudanca() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    // 1234 lines make the count display use a thousands separator, "1.234".
    const fs::path arquivo = b.CarregaTexto(1234);
    auto* visao = b.C<VisaoTexto>("TXTArqTexto");
    // MostraLinha takes a zero-based index: 4 is the fifth line, hence "Linha: 5" in the selection
    // display.
    visao->MostraLinha(4);
    struct Mostrador {
      const char* nome;
      QString descricao;
    };
    const std::vector<Mostrador> mostradores = {
        {"lblArquivo", QStringLiteral("Nome do arquivo")},
        {"lblQtde", QStringLiteral("Total de registros")},
        {"PnlStatus", QStringLiteral("Situação")},
        {"lblSelecao", QStringLiteral("Trecho selecionado")},
        {"lblAmostra", QStringLiteral("Amostra do campo")},
        {"lblInformacaoArquivo", QStringLiteral("Informações do arquivo")},
        {"lblArquivosGerados", QStringLiteral("Arquivos gerados")},
    };
    for (const Mostrador& m : mostradores) {
      auto* rotulo = b.C<QLabel>(m.nome);
      QAccessibleInterface* acesso = Acesso(rotulo);
      QCOMPARE(acesso->role(), QAccessible::StaticText);
      QCOMPARE(acesso->text(QAccessible::Description), m.descricao);
      // A display's name must be exactly the plain text it shows, and its description its fixed
      // purpose.
      QCOMPARE(acesso->text(QAccessible::Name), TextoMostrado(rotulo));
    }
    QCOMPARE(Nome(b.C<QLabel>("lblArquivo")).trimmed(), QtDoCaminho(arquivo));
    QCOMPARE(Nome(b.C<QLabel>("lblQtde")), QStringLiteral("Total de Registros: 1.234"));
    QVERIFY(Nome(b.C<QLabel>("lblSelecao")).contains(QStringLiteral("Linha: 5")));
    // The file name display may have no label relation at all; if it has any, "Nome : " must be
    // among them.
    QVERIFY(Rotulos(b.C<QLabel>("lblArquivo")).isEmpty() ||
            Rotulos(b.C<QLabel>("lblArquivo")).contains(QStringLiteral("Nome : ")));

    // The same interface says the new text once it changes.
    QAccessibleInterface* status = Acesso(b.C<QLabel>("PnlStatus"));
    // The interface fetched before the change is reused, so its name must follow the label's
    // current text.
    janela.AtualizaStatus("Selecione um arquivo.");
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Selecione um arquivo."));
    janela.AtualizaStatus("");
    // An empty status hides the panel, and the interface reports it as invisible.
    QVERIFY(status->state().invisible);
  }

  void PreviaDaSuasLinhasEmVistaLinhaAtualCursorESelecao() {
    Bancada b;
    b.Abre();
    b.CarregaTexto(500);
    auto* visao = b.C<VisaoTexto>("TXTArqTexto");
    QAccessibleInterface* acesso = Acesso(visao);
    QAccessibleTextInterface* texto = acesso->textInterface();
    QVERIFY(texto != nullptr);
    // The preview's role is EditableText, but its state must be read-only and multi-line.
    QVERIFY(acesso->state().readOnly);
    QVERIFY(acesso->state().multiLine);

    // The lines in sight, whole, one per line of the text.
    const QStringList linhas = texto->text(0, texto->characterCount()).split(QLatin1Char('\n'));
    const auto emVista = visao->Visivel().linhas.size();
    // 500 lines must not all fit, yet more than two must show, so the view is a real partial one.
    QVERIFY(emVista > 2 && emVista < 500);
    QCOMPARE(linhas.size(), emVista);
    QCOMPARE(linhas.front(), LinhaDaFonte(1));
    QCOMPARE(linhas.back(), LinhaDaFonte(static_cast<int>(emVista)));
    // Before any choice the current line is the first: the caret is at 0 and nothing is selected.
    QCOMPARE(acesso->text(QAccessible::Value), LinhaDaFonte(1));
    QCOMPARE(texto->cursorPosition(), 0);
    QCOMPARE(texto->selectionCount(), 0);
    int inicio = -1;
    int fim = -1;
    // The line around the last character, found by offset, is the last line in sight; trimmed
    // drops any line end the boundary includes.
    QCOMPARE(
        texto->textAtOffset(texto->characterCount() - 1, QAccessible::LineBoundary, &inicio, &fim)
            .trimmed(),
        LinhaDaFonte(static_cast<int>(emVista)));

    // A line chosen: the current line, the caret at its end, the line selected; both told.
    Ouvinte ouvinte;
    // The listener is created just before the choice, so it records only events from here on.
    visao->MostraLinha(2);
    QCOMPARE(acesso->text(QAccessible::Value), LinhaDaFonte(3));
    // Each line in sight counts its length plus one LF. "Linha 000001 ABCDEFGHIJ" has 23
    // characters, so the third line starts at 2 × 24 = 48 and the caret sits at 48 + 23 = 71.
    const int inicioLinha = static_cast<int>(2 * (LinhaDaFonte(1).size() + 1));
    QCOMPARE(texto->cursorPosition(), inicioLinha + LinhaDaFonte(3).size());
    QCOMPARE(texto->selectionCount(), 1);
    texto->selection(0, &inicio, &fim);
    QCOMPARE(texto->text(inicio, fim), LinhaDaFonte(3));
    QVERIFY(ouvinte.Ouviu(QAccessible::TextCaretMoved, visao));
    QVERIFY(ouvinte.Ouviu(QAccessible::TextSelectionChanged, visao));

    // Other lines in sight: the text follows them, and the screen readers are told.
    ouvinte.eventos.clear();
    visao->verticalScrollBar()->setValue(300);
    QVERIFY(ouvinte.Ouviu(QAccessible::VisibleDataChanged, visao));
    QCOMPARE(texto->text(0, LinhaDaFonte(1).size()), LinhaDaFonte(301));
    // -1 is how the interface reports a caret outside the lines it currently exposes.
    QCOMPARE(texto->cursorPosition(), -1);  // the caret's line is out of sight
    QCOMPARE(acesso->text(QAccessible::Value), LinhaDaFonte(3));
    const QRect primeiro = texto->characterRect(0);
    QVERIFY(primeiro.isValid());
    // characterRect and offsetAtPoint must agree: the centre of the first character's rectangle
    // maps back to offset 0.
    QCOMPARE(texto->offsetAtPoint(primeiro.center()), 0);
  }

  void GradeListaSoAsColunasQueMostra_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("ausentes");
    // Each row gives the index chosen in the file-type list and the column titles that type hides,
    // which must appear only as invisible headers.
    QTest::newRow("Simples") << 0
                             << QStringList{QStringLiteral("Registro"),
                                            QStringLiteral("Posição Inicial")};
    QTest::newRow("Header/Detalhe") << 1 << QStringList{QStringLiteral("Posição Inicial")};
    QTest::newRow("Texto com separador")
        << 3 << QStringList{QStringLiteral("Registro"), QStringLiteral("Tamanho")};
  }

  void GradeListaSoAsColunasQueMostra() {
    QFETCH(int, tipo);
    QFETCH(QStringList, ausentes);
    Bancada b;
    b.Abre();
    b.EscolheTipo(tipo);
    auto* grade = b.C<GradeParametrizacao>("GrdTemp");
    QStringList mostradas;
    int primeira = -1;  // the first column shown
    // Columns are visited in on-screen order through logicalIndex. The titles of visible ones are
    // collected, and the model column of the first one shown is kept.
    for (int visual = 0; visual < grade->model()->columnCount(); ++visual) {
      const int coluna = grade->horizontalHeader()->logicalIndex(visual);
      if (grade->isColumnHidden(coluna)) continue;
      if (primeira < 0) primeira = coluna;
      mostradas << grade->model()->headerData(coluna, Qt::Horizontal).toString();
    }
    // At least one column must be hidden for the type, or the comparisons below prove nothing
    // about hiding.
    QVERIFY(mostradas.size() < grade->model()->columnCount());

    QAccessibleInterface* acesso = Acesso(grade);
    QAccessibleTableInterface* tabela = acesso->tableInterface();
    QVERIFY(tabela != nullptr);
    QCOMPARE(tabela->columnCount(), mostradas.size());
    // The freshly opened table reports 51 rows for each file type.
    QCOMPARE(tabela->rowCount(), 51);
    // Among the children, the titles of hidden columns are there as invisible only.
    QStringList titulos;
    QStringList ocultos;
    for (int i = 0; i < acesso->childCount(); ++i) {
      QAccessibleInterface* filho = acesso->child(i);
      if (filho == nullptr || filho->role() != QAccessible::ColumnHeader) continue;
      (filho->state().invisible ? ocultos : titulos) << filho->text(QAccessible::Name);
    }
    QStringList descricoes;
    for (int k = 0; k < tabela->columnCount(); ++k)
      descricoes << tabela->columnDescription(k);
    // The descriptions follow display order and are compared unsorted. The order of the header
    // children is not relied on, hence the sort before comparing titles.
    QCOMPARE(descricoes, mostradas);
    titulos.sort();
    mostradas.sort();
    QCOMPARE(titulos, mostradas);
    for (const QString& ausente : ausentes) {
      QVERIFY2(!titulos.contains(ausente), qPrintable(ausente));
      QVERIFY2(ocultos.contains(ausente), qPrintable(ausente));
    }

    // A cell: its text, its place among the columns shown, its title; the table finds it back.
    QAccessibleInterface* celula = tabela->cellAt(0, 0);
    QCOMPARE(celula->role(), QAccessible::Cell);
    // Accessible cell (0, 0) is the first shown model column, primeira, rather than model column
    // 0, which may be hidden.
    QCOMPARE(celula->text(QAccessible::Name), grade->model()->index(0, primeira).data().toString());
    QAccessibleTableCellInterface* dados = celula->tableCellInterface();
    QCOMPARE(dados->columnIndex(), 0);
    QCOMPARE(dados->rowIndex(), 0);
    // The cell's column header carries the first shown column's title, the same as the first
    // description.
    QCOMPARE(dados->columnHeaderCells().front()->text(QAccessible::Name), descricoes.front());
    // The child a focus event of the view names (Qt's numbering) is that cell.
    const int largura = grade->model()->columnCount() + 1;
    QCOMPARE(acesso->child(largura + primeira + 1), celula);
    QCOMPARE(acesso->child(acesso->indexOfChild(celula)), celula);
    QCOMPARE(celula->parent(), acesso);
    QAccessibleInterface* ultima = tabela->cellAt(50, tabela->columnCount() - 1);
    QCOMPARE(ultima->tableCellInterface()->columnIndex(), tabela->columnCount() - 1);
    // An index one past the shown columns gives null, so the table's width is the number of
    // columns it shows.
    QVERIFY(tabela->cellAt(0, tabela->columnCount()) == nullptr);
  }

  void ListaDeErrosDaSeuTextoERotulos() {
    AmbienteMaquina maquina;
    const fs::path log = maquina.raiz / "erros.Log";
    {
      std::ofstream saida(log, std::ios::binary);
      // CR LF line ends with an empty line in between; the error view's text must give them back
      // as LF lines with the blank line kept.
      saida << "Linha 1: Campo Ramo invalido\r\n\r\nLinha 2: Data invalida\r\n";
    }
    TFrmErros janela(
        JanelaErros{"Foram encontrados os seguintes erros durante o processo:", log.string(), log});
    janela.show();
    ConfereControles(
        janela, {
                    {"txtLog", QAccessible::EditableText, QStringLiteral("Arquivo de log salvo em"),
                     QStringLiteral("Arquivo de log salvo em : ")},
                    {"TxtErros", QAccessible::EditableText, QStringLiteral("Erros"),
                     QStringLiteral("Foram encontrados os seguintes erros durante o "
                                    "processo:")},
                    {"CmdSair", QAccessible::Button, QStringLiteral("Sair"), {}},
                });
    QAccessibleTextInterface* texto = Acesso(&janela.Erros())->textInterface();
    QVERIFY(texto != nullptr);
    QCOMPARE(texto->text(0, texto->characterCount()).trimmed(),
             QStringLiteral("Linha 1: Campo Ramo invalido\n\nLinha 2: Data invalida"));
    ConfereArvore(Acesso(&janela));
  }

  void DialogosNomeiamSeusControles() {
    Bancada b;
    TFrmConversor& janela = b.Abre();
    // Each dialog is shown as a plain window instead of run modally, so its tree can be read
    // without a modal loop.
    TFrmSalvar salvar(janela.Motor().Modelo());
    salvar.show();
    ConfereControles(salvar,
                     {
                         {"TxtNome", QAccessible::EditableText, QStringLiteral("Nome"), {}},
                         {"BtnSalvar", QAccessible::Button, QStringLiteral("Salvar"), {}},
                         {"BtnCancelar", QAccessible::Button, QStringLiteral("Cancelar"), {}},
                     });
    ConfereArvore(Acesso(&salvar));

    TFrmSeparador separador(b.dialogos);
    separador.show();
    ConfereControles(separador,
                     {{"TxtNome", QAccessible::EditableText, QStringLiteral("Separador"), {}}});
    ConfereArvore(Acesso(&separador));

    TabelaParametrizacao& tabela = janela.Motor().Modelo().CdsTemp();
    // Works on row 0 of the main window's live table, as TFrmFormatoData below does too.
    TFrmDePara condicao(b.dialogos, tabela, 0, "");
    condicao.show();
    ConfereControles(
        condicao,
        {
            {"CmbCondicao", QAccessible::ComboBox, QStringLiteral("Condição"), {}},
            {"TxtDe", QAccessible::EditableText, QStringLiteral("De"), QStringLiteral("De: ")},
            {"TxtPara", QAccessible::EditableText, QStringLiteral("Para"),
             QStringLiteral("Para: ")},
            {"btnAdicionar", QAccessible::Button, QStringLiteral("Adicionar"), {}},
        });
    ConfereArvore(Acesso(&condicao));

    TFrmFormatoData data(b.dialogos, tabela, 0);
    data.show();
    ConfereControles(
        data,
        {
            {"CmbOrdem1", QAccessible::ComboBox, QStringLiteral("Ordem"),
             QStringLiteral("Ordem: ")},
            {"ChkSeparador", QAccessible::CheckBox, QStringLiteral("Possui separador"),
             QStringLiteral("Possui separador: ")},
            {"txtQtdAno", QAccessible::ComboBox, QStringLiteral("Quantidade de dígitos do ano"),
             QStringLiteral("Quantidade de dígitos do ano: ")},
        });
    ConfereArvore(Acesso(&data));
  }

  void MensagemEUmAlertaQueDizSeuTipoESeuTexto_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("botoes");
    QTest::addColumn<QString>("nome");
    // Each kind must give the dialog its name; the question kind comes with Yes/No buttons, the
    // other two with Ok.
    QTest::newRow("erro") << int(TipoDialogo::Erro) << int(BotoesDialogo::Ok)
                          << QStringLiteral("Erro");
    QTest::newRow("informação") << int(TipoDialogo::Informacao) << int(BotoesDialogo::Ok)
                                << QStringLiteral("Informação");
    QTest::newRow("pergunta") << int(TipoDialogo::Pergunta) << int(BotoesDialogo::SimNao)
                              << QStringLiteral("Pergunta");
  }

  void MensagemEUmAlertaQueDizSeuTipoESeuTexto() {
    QFETCH(int, tipo);
    QFETCH(int, botoes);
    QFETCH(QString, nome);
    AmbienteMaquina maquina;
    // The listener exists before the dialog is shown, so the Alert sent when it appears is
    // recorded.
    Ouvinte ouvinte;
    TfrmShowMessage dialogo;
    dialogo.DefineBotoes(static_cast<BotoesDialogo>(botoes));
    dialogo.DefineTipo(static_cast<TipoDialogo>(tipo));
    // The text is Latin-1 with CR breaks. The description must come out as Unicode with LF, so
    // "\r\r" becomes a blank line and "\xE3" becomes ã.
    dialogo.DefineTexto("Erro ao abrir o arquivo: \r\rArquivo n\xE3o encontrado.");
    dialogo.show();
    QAccessibleInterface* acesso = Acesso(&dialogo);
    QCOMPARE(acesso->role(), QAccessible::AlertMessage);
    QCOMPARE(acesso->text(QAccessible::Name), nome);
    QCOMPARE(acesso->text(QAccessible::Description),
             QStringLiteral("Erro ao abrir o arquivo: \n\nArquivo não encontrado."));
    QVERIFY(ouvinte.Ouviu(QAccessible::Alert, &dialogo));
    ConfereArvore(acesso);
    dialogo.hide();
  }
};

}  // namespace versalto

// ExecutaEmCasaLimpa sets the temporary home and non-native dialogs before creating the
// QApplication, then runs every slot of AcessibilidadeTeste.
int main(int argc, char** argv) {
  return versalto::teste::ExecutaEmCasaLimpa<versalto::AcessibilidadeTeste>(argc, argv);
}

#include "AcessibilidadeTeste.moc"
