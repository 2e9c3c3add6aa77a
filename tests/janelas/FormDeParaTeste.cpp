/*
 * Tests the De-Para condition dialog (TFrmDePara) by driving its widgets as an operator would.
 * Each test stores a condition list in row kRamo of a fresh catalogue table, opens the dialog on
 * that row and works its combo, line edits, buttons and keys. It then reads back the grid and the
 * table cell. A stored list is a ";"-separated run of "condição|De|Para" entries, and the grid
 * shows one entry per row. A fake interaction object records each message or question the dialog
 * raises and replays the answers queued in respostas, so tests assert on its text, kind and count.
 * init reloads the table and clears the fake before every test, so no test sees another's edits.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>

#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/CatalogoInicial.h"
#include "model/GravacaoGrade.h"
#include "support/QtTexto.h"
#include "support/Texto.h"
#include "transform/FormDePara.h"
#include "transform/QtAbreEditores.h"

namespace versalto {

namespace {

using teste::Controle;
using teste::Escolhe;
using teste::QuandoAbrir;

// Every test reads and writes the condition of this one table row.
constexpr std::size_t kRamo = 3;  // mvtmp_ramo

// A null cell maps to the marker "(nulo)", so QCOMPARE can tell an unset cell from an empty list.
QString Condicao(const TabelaParametrizacao& tabela) {
  const auto& c = tabela[kRamo].condicao;
  return c ? TextoQt(*c) : QStringLiteral("(nulo)");
}

// The grid's rows, each "condição|De|Para".
QStringList Grade(const QWidget& d) {
  auto* grade = Controle<QTableWidget>(d, "StgDePara");
  QStringList linhas;
  for (int i = 0; i < grade->rowCount(); ++i) {
    QStringList celulas;
    // Always reads three columns, and a missing item counts as empty text, so a blank row renders
    // as "||".
    for (int c = 0; c < 3; ++c)
      celulas << (grade->item(i, c) ? grade->item(i, c)->text() : QString());
    linhas << celulas.join('|');
  }
  return linhas;
}

// Fills the entry line as a person does and presses "Adicionar".
void Adiciona(QWidget& d, const QString& condicao, const QString& de, const QString& para) {
  auto* lista = Controle<QComboBox>(d, "CmbCondicao");
  // Index -1 reproduces "no condition chosen". A name missing from the list stops the run with
  // qFatal instead of testing a different case.
  if (condicao.isEmpty()) {
    lista->setCurrentIndex(-1);
  } else if (!Escolhe(lista, condicao)) {
    qFatal("condição fora da lista");
  }
  Controle<QLineEdit>(d, "TxtDe")->setText(de);
  Controle<QLineEdit>(d, "TxtPara")->setText(para);
  Controle<QPushButton>(d, "btnAdicionar")->click();
}

}  // namespace

class FormDeParaTeste : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test function and before each data row, so the catalogue is
  // reloaded and the recorded calls and queued answers start empty.
  void init() {
    tabela = TabelaCatalogo();
    dialogos.chamadas.clear();
    dialogos.respostas.clear();
  }

  // Opening on an empty list checks the fixed layout, the single blank row, the unselected combo,
  // and that saving with nothing entered leaves the cell null rather than empty.
  void AbreVazio() {
    auto d = Abre("");
    QCOMPARE(d->windowTitle(), QStringLiteral("Condição:"));
    QCOMPARE(d->size(), QSize(741, 471));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    auto* grade = Controle<QTableWidget>(*d, "StgDePara");
    QCOMPARE(grade->columnCount(), 3);
    QCOMPARE(grade->horizontalHeaderItem(0)->text(), QStringLiteral("Condição"));
    QCOMPARE(grade->horizontalHeaderItem(1)->text(), QStringLiteral("De"));
    QCOMPARE(grade->horizontalHeaderItem(2)->text(), QStringLiteral("Para"));
    // 67 in "Tahoma"; wider only where another face would cut a condition short.
    QVERIFY(grade->columnWidth(0) >= 67);
    // Measured in the grid's actual font, so the check holds whatever face the platform
    // substitutes.
    QVERIFY(grade->columnWidth(0) >= grade->fontMetrics().horizontalAdvance("ELSE-RAMO"));
    QCOMPARE(grade->columnWidth(1), 266);
    QCOMPARE(grade->columnWidth(2), 266);
    QCOMPARE(grade->rowHeight(0), 17);
    // An empty list still shows one blank row.
    QCOMPARE(Grade(*d), QStringList{"||"});
    auto* lista = Controle<QComboBox>(*d, "CmbCondicao");
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
      itens << lista->itemText(i);
    QCOMPARE(itens, (QStringList{"RAMO", "=", "<>", "<", ">", "<=", ">=", "ELSE-RAMO", "ELSE",
                                 "ESQUERDA", "DIREITA"}));
    QCOMPARE(lista->currentIndex(), -1);
    const QStringList ajuda = Controle<QPlainTextEdit>(*d, "Memo1")->toPlainText().split('\n');
    // Only the line count and three sample lines are checked: the heading, the ELSE rule and the
    // closing note.
    QCOMPARE(ajuda.size(), 9);
    QCOMPARE(ajuda[0], QStringLiteral("Ordem de aplicação para a Condição:"));
    QCOMPARE(ajuda[4], QStringLiteral(" 3) ELSE: caso nenhuma outra condição seja atendida."));
    QCOMPARE(ajuda[8], QStringLiteral("- quando for espaço em branco o resultado retornado será o "
                                      "que foi lido do registro."));
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    QVERIFY(d->isHidden());
    QCOMPARE(Condicao(tabela), QStringLiteral("(nulo)"));
  }

  // Each list must come back unchanged after an open and a save. The rows cover an ELSE entry with
  // an empty De placed mid-list, an entry with an empty Para and the literal Para text "VAZIO".
  void AbreEGravaAMesmaLista_data() {
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QStringList>("grade");
    QTest::newRow("duas entradas") << "RAMO|21|X;=|A|B" << QStringList{"RAMO|21|X", "=|A|B"};
    QTest::newRow("ELSE de De vazio no meio")
        << "ELSE||2;=|A|1;ESQUERDA|3|" << QStringList{"ELSE||2", "=|A|1", "ESQUERDA|3|"};
    QTest::newRow("VAZIO e DIREITA")
        << "<>|A|VAZIO;DIREITA|4|" << QStringList{"<>|A|VAZIO", "DIREITA|4|"};
  }
  // The grid rows are the list split on ";", and a save without edits must write the identical
  // string back.
  void AbreEGravaAMesmaLista() {
    QFETCH(QString, condicao);
    QFETCH(QStringList, grade);
    auto d = Abre(condicao);
    QCOMPARE(Grade(*d), grade);
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    QCOMPARE(Condicao(tabela), condicao);
  }

  // Adicionar refused: the message (kind 0), the control with the focus, the grid unchanged.
  void RecusasDoAdicionar_data() {
    // lista is the stored list the dialog opens on; condicao, de and para are the entry typed;
    // mensagem and foco are the expected message and focused control.
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    QTest::newRow("sem condição") << ""
                                  << ""
                                  << "A"
                                  << "B"
                                  << "Condição De - Para inválida."
                                  << "CmbCondicao";
    // The comparison ignores surrounding spaces, so "A" and " A " count as equal and the entry is
    // refused.
    QTest::newRow("De igual a Para") << ""
                                     << "="
                                     << "A"
                                     << " A "
                                     << "De -> Para inválido."
                                     << "TxtPara";
    QTest::newRow("De e Para vazios") << ""
                                      << "ELSE"
                                      << ""
                                      << ""
                                      << "De -> Para inválido."
                                      << "TxtPara";
    // The duplicate check trims too: " A" and "1 " match the stored "=|A|1".
    QTest::newRow("repetida") << "=|A|1"
                              << "="
                              << " A"
                              << "1 "
                              << "Já existe um registro com esses dados."
                              << "CmbCondicao";
    // ESQUERDA and DIREITA need a numeric De. "3a" is refused, and so is an empty De.
    QTest::newRow("ESQUERDA de De não numérico")
        << ""
        << "ESQUERDA"
        << "3a"
        << ""
        << "Informar campo De numérico para Condição ESQUERDA."
        << "TxtDe";
    QTest::newRow("DIREITA sem De") << ""
                                    << "DIREITA"
                                    << ""
                                    << "x"
                                    << "Informar campo De numérico para Condição DIREITA."
                                    << "TxtDe";
    // One message covers all these cases. ";" and "|" are the entry and field separators of the
    // stored list.
    const QString quebra =
        "Os campos De e Para não podem conter \";\", \"|\" nem caracteres de controle, nem "
        "começar com aspas.";
    QTest::newRow("De com ;") << ""
                              << "="
                              << "A;B"
                              << "1" << quebra << "TxtDe";
    QTest::newRow("Para com |") << ""
                                << "="
                                << "A"
                                << "1|2" << quebra << "TxtPara";
    QTest::newRow("De entre aspas") << ""
                                    << "="
                                    << "\"A\""
                                    << "1" << quebra << "TxtDe";
  }
  // After a refusal there is exactly one Informacao message and focus sits on the offending
  // control. The grid is unchanged and the typed De stays in its box instead of being cleared as
  // after a successful add.
  void RecusasDoAdicionar() {
    QFETCH(QString, lista);
    QFETCH(QString, condicao);
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    auto d = Abre(lista);
    const QStringList antes = Grade(*d);
    Adiciona(*d, condicao, de, para);
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(TextoQt(dialogos.chamadas[0].texto), mensagem);
    QCOMPARE(dialogos.chamadas[0].tipo, TipoDialogo::Informacao);
    QCOMPARE(d->focusWidget()->objectName(), foco);
    QCOMPARE(Grade(*d), antes);
    QCOMPARE(Controle<QLineEdit>(*d, "TxtDe")->text(), de);
  }

  // The first add replaces the blank row instead of appending below it, and Para " 2 " is stored
  // trimmed as "2".
  void AdicionaEmOrdem() {
    auto d = Abre("");
    Adiciona(*d, "ELSE", "", " 2 ");  // fills the empty row
    QCOMPARE(Grade(*d), QStringList{"ELSE||2"});
    // After a successful add the entry line is reset and focus returns to the combo, ready for the
    // next entry.
    QCOMPARE(Controle<QComboBox>(*d, "CmbCondicao")->currentIndex(), -1);
    QCOMPARE(Controle<QLineEdit>(*d, "TxtDe")->text(), QString());
    QCOMPARE(Controle<QLineEdit>(*d, "TxtPara")->text(), QString());
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("CmbCondicao"));
    // The entry after one with an empty De keeps both.
    Adiciona(*d, "=", "A", "1");
    Adiciona(*d, "ESQUERDA", "3", "");
    // Entries stay in the order they were added.
    QCOMPARE(Grade(*d), (QStringList{"ELSE||2", "=|A|1", "ESQUERDA|3|"}));
    QVERIFY(dialogos.chamadas.empty());
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    QCOMPARE(Condicao(tabela), QStringLiteral("ELSE||2;=|A|1;ESQUERDA|3|"));
  }

  void ListaAcimaDoTamanho() {
    // 997 characters: one more entry brings the list to 1003, past the column's 1000.
    const QString longa = QStringLiteral("=|%1|1").arg(QString(993, 'x'));
    // The second argument is passed to the dialog as its telephone and appears at the end of the
    // size message.
    auto d = Abre(longa, "0800 123 4567");
    Adiciona(*d, "=", "B", "2");
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    // The message reports the would-be length and the limit, with "\r" as its line break.
    QCOMPARE(TextoQt(dialogos.chamadas[0].texto),
             QStringLiteral("Condição com tamanho 1003, acima do tamanho dimensionado para o "
                            "campo de 1000 caracteres.\rReprograme a condição ou contate o "
                            "suporte técnico OV&E em 0800 123 4567."));
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("TxtDe"));
    // The refused entry is not added, so the grid keeps its single row.
    QCOMPARE(Grade(*d).size(), 1);
  }

  // Excluir asks a Sim/Não question before deleting the selected row. With mrNo queued, nothing is
  // removed.
  void ExcluiComPergunta() {
    auto d = Abre("RAMO|21|X;=|A|B;ELSE||Z");
    auto* grade = Controle<QTableWidget>(*d, "StgDePara");
    grade->selectRow(1);
    dialogos.respostas = {mrNo};
    Controle<QPushButton>(*d, "btnExcluir")->click();
    QCOMPARE(Grade(*d).size(), 3);
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(dialogos.chamadas[0].metodo, std::string("Pergunta"));
    QCOMPARE(dialogos.chamadas[0].texto,
             std::string("Deseja realmente excluir o registro selecionado?"));
    QCOMPARE(dialogos.chamadas[0].tipo, TipoDialogo::Pergunta);
    QCOMPARE(dialogos.chamadas[0].botoes, BotoesDialogo::SimNao);
    // The answer queue is now empty, and this click removes row 1, "=|A|B".
    Controle<QPushButton>(*d, "btnExcluir")->click();
    QCOMPARE(Grade(*d), (QStringList{"RAMO|21|X", "ELSE||Z"}));
    // The Delete key in the grid asks the same.
    grade->setFocus();
    // Removes the current row, "ELSE||Z", which took row 1's place.
    QTest::keyClick(grade, Qt::Key_Delete);
    QCOMPARE(Grade(*d), QStringList{"RAMO|21|X"});
    QTest::keyClick(grade, Qt::Key_Delete);
    QCOMPARE(Grade(*d), QStringList{"||"});  // the only row is emptied
    // One refused question plus three confirmed deletions.
    QCOMPARE(dialogos.chamadas.size(), std::size_t{4});
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    // Once every entry is deleted, the save writes null, as for a list never filled.
    QCOMPARE(Condicao(tabela), QStringLiteral("(nulo)"));
  }

  void EnterNaGrade() {
    auto d = Abre("=|A|B");
    auto* grade = Controle<QTableWidget>(*d, "StgDePara");
    // No condition chosen: Enter presses "Adicionar", whose first check refuses.
    QTest::keyClick(grade, Qt::Key_Return);
    QVERIFY(d->isVisible());
    // Exactly one message, the combo check, shows that Enter does not save while no condition is
    // chosen.
    QCOMPARE(dialogos.Mensagens().size(), std::size_t{1});
    QCOMPARE(TextoQt(dialogos.Mensagens()[0]), QStringLiteral("Condição De - Para inválida."));
    // With a condition chosen: the grid's list is written, the entry line is lost.
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbCondicao"), "ELSE"));
    Controle<QLineEdit>(*d, "TxtPara")->setText("Z");
    QTest::keyClick(grade, Qt::Key_Return);
    QVERIFY(d->isHidden());
    // The grid's list is saved without the pending ELSE entry.
    QCOMPARE(Condicao(tabela), QStringLiteral("=|A|B"));
  }

  // close() returns false and the dialog stays up, so only the buttons close it. Cancelar discards
  // the added ELSE entry.
  void SoOsBotoesFecham() {
    auto d = Abre("=|A|B");
    Adiciona(*d, "ELSE", "", "Z");
    QVERIFY(!d->close());
    QVERIFY(d->isVisible());
    Controle<QPushButton>(*d, "BtnCancelar")->click();
    QVERIFY(d->isHidden());
    QCOMPARE(Condicao(tabela), QStringLiteral("=|A|B"));
  }

  // Esc presses "Ca&ncelar": the dialog closes and the row keeps its list.
  void EscCancela() {
    auto d = Abre("=|A|B");
    Adiciona(*d, "ELSE", "", "Z");
    QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    QVERIFY(d->isHidden());
    // Escape ends the dialog as rejected, the same as Cancelar.
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(Condicao(tabela), QStringLiteral("=|A|B"));
  }

  // By keyboard alone: Tab reaches the grid after "Adicionar", the arrows choose an entry, Tab
  // goes on to "Excluir", which removes it.
  void TabAlcancaAGradeParaExcluir() {
    auto d = Abre("RAMO|21|X;=|A|B;ELSE||Z");
    auto* grade = Controle<QTableWidget>(*d, "StgDePara");
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "CmbCondicao"));
    QStringList caminho;
    // Four Tabs from the combo, recording each widget that takes the focus.
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
      caminho << d->focusWidget()->objectName();
    }
    QCOMPARE(caminho, (QStringList{"TxtDe", "TxtPara", "btnAdicionar", "StgDePara"}));
    // Entering the grid makes row 0 current, so one Down selects "=|A|B" for Excluir.
    QCOMPARE(grade->currentRow(), 0);
    QTest::keyClick(grade, Qt::Key_Down);
    QTest::keyClick(grade, Qt::Key_Tab);
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("btnExcluir"));
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    QCOMPARE(Grade(*d), (QStringList{"RAMO|21|X", "ELSE||Z"}));
    // The single question was answered by the fake with no queued answer, and the deletion went
    // ahead.
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    // Shift+Tab goes back to the grid; "&Salvar" follows "Excluir".
    QTest::keyClick(d->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(grade));
    // Two Tabs from the grid pass Excluir and reach Salvar.
    QTest::keyClick(grade, Qt::Key_Tab);
    QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("BtnSalvar"));
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    QVERIFY(d->isHidden());
    QCOMPARE(Condicao(tabela), QStringLiteral("RAMO|21|X;ELSE||Z"));
  }

  void EditarAbreODialogo() {
    // The row is written before AbreCondicao, which opens the dialog on it.
    AlteraCelula(tabela, kRamo, ColunaTabela::Condicao, "=|A|B");
    // The lambda gets the opened dialog, adds an entry and saves. AbreCondicao then returns true
    // and the cell holds the extended list.
    QuandoAbrir([](QWidget& d) {
      Adiciona(d, "ELSE", "", "Z");
      Controle<QPushButton>(d, "BtnSalvar")->click();
    });
    QVERIFY(AbreCondicao(nullptr, dialogos, tabela, kRamo, "x"));
    QCOMPARE(Condicao(tabela), QStringLiteral("=|A|B;ELSE||Z"));
  }

  void ListaIlegivelNaoAbre() {
    // "=|A" has only two fields, so the list cannot be read.
    AlteraCelula(tabela, kRamo, ColunaTabela::Condicao, "=|A");
    // AbreCondicao returns false, records one Erro message with a fixed prefix and leaves the cell
    // as it was.
    QVERIFY(!AbreCondicao(nullptr, dialogos, tabela, kRamo, "x"));
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(dialogos.chamadas[0].tipo, TipoDialogo::Erro);
    QVERIFY(TextoQt(dialogos.chamadas[0].texto)
                .startsWith(QStringLiteral("Erro ao abrir tela de condição: \r\r")));
    QCOMPARE(Condicao(tabela), QStringLiteral("=|A"));
  }

 private:
  // The list is written into the row, converted with TextoCp1252, before the dialog is built from
  // that row. The dialog is shown without a modal loop and the test waits until it is exposed, so
  // focus and key events behave as on screen. A failed wait only warns.
  std::unique_ptr<TFrmDePara> Abre(const QString& condicao, const std::string& telefone = "") {
    AlteraCelula(tabela, kRamo, ColunaTabela::Condicao, TextoCp1252(condicao));
    auto d = std::make_unique<TFrmDePara>(dialogos, tabela, kRamo, telefone);
    d->show();
    if (!QTest::qWaitForWindowExposed(d.get())) qWarning("o diálogo não apareceu");
    return d;
  }

  // The table the dialogs edit; init reloads it before each test.
  TabelaParametrizacao tabela;
  // Records the dialogs' messages and questions and replays the answers queued in respostas.
  teste::InteracaoFalsa dialogos;
};

}  // namespace versalto

// QTEST_MAIN makes this file its own test program with a QApplication. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(versalto::FormDeParaTeste)
#include "FormDeParaTeste.moc"
