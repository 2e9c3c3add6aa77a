/*
 * Tests the four FORMATO dialogs (text, date, time and decimal) that a row's TIPO selects, both
 * built directly and opened through AbreFormato. Each test stores a "|"-separated FORMATO string
 * in a catalogue row and opens the matching dialog. It then drives the checkboxes, order combos
 * and line edits. Tests compare the string saved back with what was expected, along with the
 * enabled state, the focus and any message the fake interaction recorded. The order boxes chain
 * together: the first offers every unit, the second the units left and the third shows the one
 * remaining. init reloads the table and clears the fake before every test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "apoio/ControlesJanela.h"
#include "apoio/InteracaoFalsa.h"
#include "model/CatalogoInicial.h"
#include "model/GravacaoGrade.h"
#include "support/QtTexto.h"
#include "support/Texto.h"
#include "transform/FormFormatoChar.h"
#include "transform/FormFormatoData.h"
#include "transform/FormFormatoDecimal.h"
#include "transform/FormFormatoHora.h"
#include "transform/QtAbreEditores.h"

namespace versalto {

namespace {

using teste::Controle;
using teste::Escolhe;
using teste::QuandoAbrir;

// The name must exist in the catalogue, because the result of Localiza is dereferenced directly.
std::size_t Linha(const TabelaParametrizacao& tabela, const QString& campo) {
  return *tabela.Localiza(TextoCp1252(campo));
}

// A null cell maps to "(nulo)", so tests can tell an unset FORMATO from an empty one.
QString Formato(const TabelaParametrizacao& tabela, std::size_t linha) {
  const auto& f = tabela[linha].formato;
  return f ? TextoQt(*f) : QStringLiteral("(nulo)");
}

// The dialog of the row's type, opened on the FORMATO `formato`, shown (not modal).
std::unique_ptr<TFrmFormato> Dialogo(Dialogos& dialogos, TabelaParametrizacao& tabela,
                                     std::size_t linha, const QString& formato) {
  // Written before construction, because the dialog fills its controls from the row.
  AlteraCelula(tabela, linha, ColunaTabela::Formato, TextoCp1252(formato));
  std::unique_ptr<TFrmFormato> d;
  // The subclass is chosen from the row's TIPO, which must be set. A type with no dialog stops the
  // run with qFatal.
  switch (DialogoFormatoDoTipo(*tabela[linha].tipo)) {
    case DialogoFormato::Texto:
      d = std::make_unique<TFrmFormatoChar>(dialogos, tabela, linha);
      break;
    case DialogoFormato::Data:
      d = std::make_unique<TFrmFormatoData>(dialogos, tabela, linha);
      break;
    case DialogoFormato::Hora:
      d = std::make_unique<TFrmFormatoHora>(dialogos, tabela, linha);
      break;
    case DialogoFormato::Decimal:
      d = std::make_unique<TFrmFormatoDecimal>(dialogos, tabela, linha);
      break;
    case DialogoFormato::Nenhum:
      qFatal("linha sem diálogo de formato");
  }
  d->show();
  if (!QTest::qWaitForWindowExposed(d.get())) qWarning("o diálogo não apareceu");
  return d;
}

// A name can be a combo in one dialog and a line edit in another (txtQtdAno is a combo in the date
// dialog, cmbOrdem3 a line edit), so a combo is tried first and a line edit is the fallback.
QString Texto(const QWidget& d, const char* nome) {
  if (auto* lista = d.findChild<QComboBox*>(QString::fromLatin1(nome))) return lista->currentText();
  return Controle<QLineEdit>(d, nome)->text();
}

bool Habilitado(const QWidget& d, const char* nome) {
  return Controle<QWidget>(d, nome)->isEnabled();
}

// A box the operator reads but never types in: read-only, out of the tab order, and its text in
// the colour of ordinary text (a disabled box greys it out).
bool SoParaLer(QWidget& d, const char* nome) {
  auto* caixa = Controle<QLineEdit>(d, nome);
  // Checks the palette group the box paints with (Disabled when it is disabled), so a disabled box
  // whose text colour was set back to normal still passes.
  const QPalette::ColorGroup grupo = caixa->isEnabled() ? QPalette::Active : QPalette::Disabled;
  // A cleared TabFocus bit means Tab skips the box.
  return caixa->isReadOnly() && (caixa->focusPolicy() & Qt::TabFocus) == 0 &&
         caixa->palette().color(grupo, QPalette::Text) ==
             QApplication::palette().color(QPalette::Active, QPalette::Text);
}

bool Marcado(const QWidget& d, const char* nome) {
  return Controle<QCheckBox>(d, nome)->isChecked();
}

// The combo's items, in their order in the list.
QStringList Itens(const QWidget& d, const char* nome) {
  auto* lista = Controle<QComboBox>(d, nome);
  QStringList itens;
  for (int i = 0; i < lista->count(); ++i)
    itens << lista->itemText(i);
  return itens;
}

}  // namespace

class FormFormatoTeste : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row, so every case starts from the catalogue and an empty
  // call log.
  void init() {
    tabela = TabelaCatalogo();
    dialogos.chamadas.clear();
    dialogos.respostas.clear();
  }

  // Each dialog opened through the Editar click on a FORMATO, saved at once: what it wrote.
  void SalvaOQueLeu_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("gravado");
    // One catalogue row per dialog family.
    const QString data = "mvtmp_data_emissao", hora = "mvtmp_hora_embarque";
    const QString decimal = "mvtmp_valor_merc", texto = "mvtmp_serie";
    // For dates the fields are order, separator flag, separator, year digits and the ChkCaracteres
    // flag.
    QTest::newRow("data com separador") << data << "DMA|S|/||N"
                                        << "DMA|S|/||N";
    QTest::newRow("data sem separador") << data << "AMD|N||4|N"
                                        << "AMD|N||4|N";
    QTest::newRow("data de dois dígitos") << data << "DMA|N||2|S"
                                          << "DMA|N||2|S";
    QTest::newRow("data mês primeiro") << data << "MDA|S|.||S"
                                       << "MDA|S|.||S";
    // A short record is accepted, and the missing last field is saved as N.
    QTest::newRow("data lida sem o quinto campo") << data << "ADM|N||4"
                                                  << "ADM|N||4|N";
    // With the separator on, the year digits are dropped, so the "4" is not saved.
    QTest::newRow("data: o separador exclui os dígitos") << data << "DMA|S|-|4|N"
                                                         << "DMA|S|-||N";
    // The separator is saved in upper case.
    QTest::newRow("data: separador em maiúsculas") << data << "DMA|S|x||N"
                                                   << "DMA|S|X||N";
    // For times the first field is the seconds flag, then the order, separator flag and separator.
    QTest::newRow("hora com segundos") << hora << "S|HMS|S|:|N"
                                       << "S|HMS|S|:|N";
    QTest::newRow("hora sem separador") << hora << "N|HM|N||N"
                                        << "N|HM|N||N";
    QTest::newRow("hora minuto primeiro") << hora << "N|MH|S|.|N"
                                          << "N|MH|S|.|N";
    QTest::newRow("hora segundo primeiro") << hora << "S|SMH|N||S"
                                           << "S|SMH|N||S";
    // With seconds off, S is dropped from the order.
    QTest::newRow("hora sem segundos perde o terceiro") << hora << "N|HMS|S|:|N"
                                                        << "N|HM|S|:|N";
    // For decimals the fields are separator flag, separator, decimal places and the ChkCaracteres
    // flag.
    QTest::newRow("decimal com separador") << decimal << "S|,||N"
                                           << "S|,||N";
    QTest::newRow("decimal de casas fixas") << decimal << "N||2|S"
                                            << "N||2|S";
    // A missing fourth field is saved as N.
    QTest::newRow("decimal lido sem o quarto campo") << decimal << "N||3"
                                                     << "N||3|N";
    QTest::newRow("texto limpo") << texto << "S"
                                 << "S";
    // For text, any value other than "S" reads as unticked and saves null.
    QTest::newRow("texto sem formato") << texto << ""
                                       << "(nulo)";
    QTest::newRow("texto com outro valor") << texto << "X"
                                           << "(nulo)";
  }
  // The QuandoAbrir script clicks Salvar at once, so the saved string shows how each dialog
  // normalises what it read. No message may be raised.
  void SalvaOQueLeu() {
    QFETCH(QString, campo);
    QFETCH(QString, formato);
    QFETCH(QString, gravado);
    const std::size_t linha = Linha(tabela, campo);
    AlteraCelula(tabela, linha, ColunaTabela::Formato, TextoCp1252(formato));
    QuandoAbrir([](QWidget& d) { Controle<QPushButton>(d, "BtnSalvar")->click(); });
    QVERIFY(AbreFormato(nullptr, dialogos, tabela, linha) != DialogoFormato::Nenhum);
    QCOMPARE(Formato(tabela, linha), gravado);
    QVERIFY(dialogos.chamadas.empty());
  }

  void DataMostraOQueLeu() {
    // "AMD" fills the three order boxes with Ano, Mês and Dia. CmbOrdem2 offers only the two units
    // left after the first, and the third is derived and read-only.
    auto d = Dialogo(dialogos, tabela, 5, "AMD|N||4|S");
    QCOMPARE(d->windowTitle(), QStringLiteral("Formato:"));
    QCOMPARE(d->size(), QSize(308, 227));
    // The close box is removed but minimize is kept.
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(Texto(*d, "CmbOrdem1"), QStringLiteral("Ano"));
    QCOMPARE(Itens(*d, "CmbOrdem2"), (QStringList{"Dia", "Mês"}));
    QCOMPARE(Texto(*d, "CmbOrdem2"), QStringLiteral("Mês"));
    QCOMPARE(Texto(*d, "cmbOrdem3"), QStringLiteral("Dia"));
    QVERIFY(SoParaLer(*d, "cmbOrdem3"));
    QVERIFY(!Marcado(*d, "ChkSeparador"));
    // Separator flag N leaves TxtSeparador disabled.
    QVERIFY(!Habilitado(*d, "TxtSeparador"));
    QCOMPARE(Texto(*d, "txtQtdAno"), QStringLiteral("4"));
    QVERIFY(Marcado(*d, "ChkCaracteres"));
    // Focus starts on the first order box.
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "CmbOrdem1"));
    QCOMPARE(Controle<QWidget>(*d, "ChkCaracteres")->accessibleName(),
             QStringLiteral("Retirar caracteres especiais (inclusive espaço em branco)"));
  }

  void DataVaziaEEscolhas() {
    // With an empty FORMATO nothing is chosen, and CmbOrdem2 stays disabled until a first unit is
    // chosen.
    auto d = Dialogo(dialogos, tabela, 5, "");
    QCOMPARE(Texto(*d, "CmbOrdem1"), QString());
    QVERIFY(!Habilitado(*d, "CmbOrdem2"));
    QVERIFY(SoParaLer(*d, "cmbOrdem3"));
    QVERIFY(!Marcado(*d, "ChkSeparador"));
    QVERIFY(!Habilitado(*d, "TxtSeparador"));
    QCOMPARE(Texto(*d, "TxtSeparador"), QString());
    QVERIFY(Habilitado(*d, "txtQtdAno"));
    QCOMPARE(Texto(*d, "txtQtdAno"), QString());

    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Ano"));
    QVERIFY(Habilitado(*d, "CmbOrdem2"));
    QCOMPARE(Itens(*d, "CmbOrdem2"), (QStringList{"Dia", "Mês"}));
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem2"), "Mês"));
    QCOMPARE(Texto(*d, "cmbOrdem3"), QStringLiteral("Dia"));
    // A new first unit empties the second and the third.
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Dia"));
    QCOMPARE(Texto(*d, "CmbOrdem2"), QString());
    QCOMPARE(Texto(*d, "cmbOrdem3"), QString());
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Ano"));
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem2"), "Mês"));
    // Here txtQtdAno is a combo, so the digits are chosen rather than typed.
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "txtQtdAno"), "4"));
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    // ChkCaracteres was never ticked, so the last field is N. A successful save hides the dialog.
    QCOMPARE(Formato(tabela, 5), QStringLiteral("AMD|N||4|N"));
    QVERIFY(d->isHidden());
  }

  void DataSeparadorOuDigitos() {
    // The separator and the year digits exclude each other. Ticking the separator disables and
    // empties txtQtdAno and moves focus to TxtSeparador.
    auto d = Dialogo(dialogos, tabela, 5, "DMA|N||2|N");
    auto* separador = Controle<QCheckBox>(*d, "ChkSeparador");
    separador->click();
    QVERIFY(Habilitado(*d, "TxtSeparador"));
    QVERIFY(!Habilitado(*d, "txtQtdAno"));
    QCOMPARE(Texto(*d, "txtQtdAno"), QString());
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "TxtSeparador"));
    QTest::keyClicks(Controle<QLineEdit>(*d, "TxtSeparador"), "/");
    // Unticking empties the separator, so the "/" typed earlier is lost. txtQtdAno comes back
    // enabled and focused.
    separador->click();
    QCOMPARE(Texto(*d, "TxtSeparador"), QString());
    QVERIFY(!Habilitado(*d, "TxtSeparador"));
    QVERIFY(Habilitado(*d, "txtQtdAno"));
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "txtQtdAno"));
    separador->click();
    QTest::keyClicks(Controle<QLineEdit>(*d, "TxtSeparador"), ".");
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    // Only the last separator typed, ".", is saved, with the year-digits field blank.
    QCOMPARE(Formato(tabela, 5), QStringLiteral("DMA|S|.||N"));
  }

  void HoraSemSegundos() {
    // Without seconds only Hora and Minuto are offered. Choosing one fills CmbOrdem2 with the
    // other and leaves it disabled, because no choice remains.
    auto d = Dialogo(dialogos, tabela, 15, "");
    QCOMPARE(Itens(*d, "CmbOrdem1"), (QStringList{"Hora", "Minuto"}));
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Minuto"));
    QCOMPARE(Texto(*d, "CmbOrdem2"), QStringLiteral("Hora"));
    QVERIFY(!Habilitado(*d, "CmbOrdem2"));
    QCOMPARE(Texto(*d, "cmbOrdem3"), QString());
    Controle<QCheckBox>(*d, "ChkSeparador")->click();
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "TxtSeparador"));
    QTest::keyClicks(Controle<QLineEdit>(*d, "TxtSeparador"), ":");
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    // Seconds N, order "MH", separator on and ":".
    QCOMPARE(Formato(tabela, 15), QStringLiteral("N|MH|S|:|N"));
  }

  void HoraSegundosGuardamAsEscolhas() {
    auto d = Dialogo(dialogos, tabela, 15, "");
    auto* segundos = Controle<QCheckBox>(*d, "ChkSegundos");
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Hora"));
    QCOMPARE(Texto(*d, "CmbOrdem2"), QStringLiteral("Minuto"));  // the one unit left
    // Ticking seconds adds Segundo to the first list and keeps both earlier choices. CmbOrdem2
    // becomes enabled because two units remain, and the third box shows Segundo.
    segundos->click();
    QCOMPARE(Itens(*d, "CmbOrdem1"), (QStringList{"Hora", "Minuto", "Segundo"}));
    QCOMPARE(Texto(*d, "CmbOrdem1"), QStringLiteral("Hora"));
    QCOMPARE(Texto(*d, "CmbOrdem2"), QStringLiteral("Minuto"));
    QVERIFY(Habilitado(*d, "CmbOrdem2"));
    QCOMPARE(Texto(*d, "cmbOrdem3"), QStringLiteral("Segundo"));
    // Choosing Segundo second moves Minuto to the third box.
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem2"), "Segundo"));
    QCOMPARE(Texto(*d, "cmbOrdem3"), QStringLiteral("Minuto"));
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem2"), "Minuto"));
    // Unticking seconds keeps Hora and Minuto and empties the third box.
    segundos->click();
    QCOMPARE(Texto(*d, "CmbOrdem1"), QStringLiteral("Hora"));
    QCOMPARE(Texto(*d, "CmbOrdem2"), QStringLiteral("Minuto"));
    QCOMPARE(Texto(*d, "cmbOrdem3"), QString());
    // "Segundo" first: clearing the seconds leaves no first choice.
    segundos->click();
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Segundo"));
    segundos->click();
    QCOMPARE(Texto(*d, "CmbOrdem1"), QString());
    QVERIFY(!Habilitado(*d, "CmbOrdem2"));
  }

  void DecimalSeparadorOuCasas() {
    // With an empty FORMATO the places box starts enabled and focused, with the separator off.
    auto d = Dialogo(dialogos, tabela, 8, "");
    QVERIFY(!Marcado(*d, "ChkSeparador"));
    QVERIFY(Habilitado(*d, "txtQtdDecimais"));
    QVERIFY(!Habilitado(*d, "TxtSeparador"));
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "txtQtdDecimais"));
    QTest::keyClicks(Controle<QLineEdit>(*d, "txtQtdDecimais"), "2");
    // Ticking the separator empties and disables the places box, so the "2" typed before is not
    // saved.
    Controle<QCheckBox>(*d, "ChkSeparador")->click();
    QCOMPARE(Texto(*d, "txtQtdDecimais"), QString());
    QVERIFY(!Habilitado(*d, "txtQtdDecimais"));
    QCOMPARE(d->focusWidget(), Controle<QWidget>(*d, "TxtSeparador"));
    QTest::keyClicks(Controle<QLineEdit>(*d, "TxtSeparador"), ",");
    Controle<QCheckBox>(*d, "ChkCaracteres")->click();
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    // Separator on, ",", no places, ChkCaracteres ticked.
    QCOMPARE(Formato(tabela, 8), QStringLiteral("S|,||S"));
  }

  void FiltrosDeTeclas_data() {
    // caixa is the line edit typed into, digitado the keys sent and mostrado the text expected
    // afterwards.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mostrado");
    // The separator box refuses digits, upper-cases letters and keeps a single character.
    QTest::newRow("separador recusa dígitos") << "mvtmp_data_emissao"
                                              << "DMA|S|||N"
                                              << "TxtSeparador"
                                              << "5"
                                              << "";
    QTest::newRow("separador em maiúsculas") << "mvtmp_data_emissao"
                                             << "DMA|S|||N"
                                             << "TxtSeparador"
                                             << "a"
                                             << "A";
    QTest::newRow("separador de um caractere") << "mvtmp_hora_embarque"
                                               << "N|HM|S||N"
                                               << "TxtSeparador"
                                               << "-."
                                               << "-";
    // The places box keeps only digits.
    QTest::newRow("casas recusam letras") << "mvtmp_valor_merc"
                                          << "N|||N"
                                          << "txtQtdDecimais"
                                          << "x"
                                          << "";
    QTest::newRow("casas aceitam dígitos") << "mvtmp_valor_merc"
                                           << "N|||N"
                                           << "txtQtdDecimais"
                                           << "a3"
                                           << "3";
    // The "7" is refused and the "b" shows as "B".
    QTest::newRow("separador decimal") << "mvtmp_valor_merc"
                                       << "S|||N"
                                       << "TxtSeparador"
                                       << "7b"
                                       << "B";
  }
  void FiltrosDeTeclas() {
    QFETCH(QString, campo);
    QFETCH(QString, formato);
    QFETCH(QString, caixa);
    QFETCH(QString, digitado);
    QFETCH(QString, mostrado);
    auto d = Dialogo(dialogos, tabela, Linha(tabela, campo), formato);
    // Converted to Latin-1 because Controle takes the widget name as a C string.
    auto* edit = Controle<QLineEdit>(*d, caixa.toLatin1().constData());
    QTest::keyClicks(edit, digitado);
    QCOMPARE(edit->text(), mostrado);
    // Every row shows at most one character, so a single Backspace must empty the box.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
  }

  // Salvar refused: the message (kind 0), the control that gets the focus, the row unchanged.
  void RecusasDoSalvar_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("separador");  // typed into TxtSeparador first
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    // The rows reuse the three catalogue rows of the date, time and decimal families.
    const QString data = "mvtmp_data_emissao", hora = "mvtmp_hora_embarque";
    const QString decimal = "mvtmp_valor_merc";
    const QString item = "Selecione um ítem válido.", sep = "Digite um separador válido.";
    QTest::newRow("data sem ordem") << data << ""
                                    << "" << item << "CmbOrdem1";
    // Only the first unit is given, so the refusal lands on CmbOrdem2.
    QTest::newRow("data sem a segunda") << data << "D|N||4|N"
                                        << "" << item << "CmbOrdem2";
    QTest::newRow("data sem separador") << data << "DMA|S|||N"
                                        << "" << sep << "TxtSeparador";
    // The filter lets "|" in, but Salvar refuses it, since "|" is FORMATO's field separator.
    QTest::newRow("data com \"|\" de separador") << data << "DMA|S|||N"
                                                 << "|" << sep << "TxtSeparador";
    // Separator off and no year digits.
    QTest::newRow("data sem dígitos do ano") << data << "DMA|N|||N"
                                             << ""
                                             << "Selecione uma quantidade válida."
                                             << "txtQtdAno";
    QTest::newRow("hora sem ordem") << hora << "S||S|:|N"
                                    << "" << item << "CmbOrdem1";
    QTest::newRow("hora sem a segunda") << hora << "S|M|S|:|N"
                                        << "" << item << "CmbOrdem2";
    QTest::newRow("hora com \"|\" de separador") << hora << "N|HM|S||N"
                                                 << "|" << sep << "TxtSeparador";
    QTest::newRow("decimal sem separador") << decimal << "S|||N"
                                           << "" << sep << "TxtSeparador";
    // A quote as the separator is refused as well.
    QTest::newRow("decimal com aspas de separador") << decimal << "S|||N"
                                                    << "\"" << sep << "TxtSeparador";
    QTest::newRow("decimal sem casas") << decimal << "N|||N"
                                       << ""
                                       << "Digite uma quantidade válida."
                                       << "txtQtdDecimais";
  }
  void RecusasDoSalvar() {
    QFETCH(QString, campo);
    QFETCH(QString, formato);
    QFETCH(QString, separador);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    const std::size_t linha = Linha(tabela, campo);
    auto d = Dialogo(dialogos, tabela, linha, formato);
    // Typed key by key, so it passes through the same filter as an operator's keys.
    if (!separador.isEmpty()) QTest::keyClicks(Controle<QLineEdit>(*d, "TxtSeparador"), separador);
    Controle<QPushButton>(*d, "BtnSalvar")->click();
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(TextoQt(dialogos.chamadas[0].texto), mensagem);
    QCOMPARE(dialogos.chamadas[0].tipo, TipoDialogo::Informacao);
    QCOMPARE(d->focusWidget()->objectName(), foco);
    // After a refusal the dialog stays open for a correction.
    QVERIFY(d->isVisible());
    // The row is unchanged, and an empty FORMATO stays null.
    QCOMPARE(Formato(tabela, linha), formato.isEmpty() ? QStringLiteral("(nulo)") : formato);
  }

  void CancelarEscEFechar() {
    const QString antes = "DMA|S|/||N";
    auto d = Dialogo(dialogos, tabela, 5, antes);
    QVERIFY(Escolhe(Controle<QComboBox>(*d, "CmbOrdem1"), "Ano"));
    QVERIFY(!d->close());  // neither Alt+F4 nor the window's box closes it
    QVERIFY(d->isVisible());
    // Escape rejects the dialog and discards the Ano choice, so the stored format is kept.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    QVERIFY(d->isHidden());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(Formato(tabela, 5), antes);

    auto t = Dialogo(dialogos, tabela, 1, "S");
    // Opened on "S", this click unticks ChkCaracteres. Cancelar discards that, and the cell keeps
    // "S".
    Controle<QCheckBox>(*t, "ChkCaracteres")->click();
    Controle<QPushButton>(*t, "BtnCancelar")->click();
    QVERIFY(t->isHidden());
    QCOMPARE(Formato(tabela, 1), QStringLiteral("S"));
  }

  void EnterSalva() {
    auto d = Dialogo(dialogos, tabela, 1, "");
    // The window must be active for the key events to reach it.
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    Controle<QCheckBox>(*d, "ChkCaracteres")->setFocus();
    // Space ticks ChkCaracteres. Return on the checkbox then saves, so Salvar acts as the dialog's
    // default.
    QTest::keyClick(Controle<QCheckBox>(*d, "ChkCaracteres"), Qt::Key_Space);
    QTest::keyClick(Controle<QCheckBox>(*d, "ChkCaracteres"), Qt::Key_Return);
    QVERIFY(d->isHidden());
    QCOMPARE(Formato(tabela, 1), QStringLiteral("S"));
  }

  // The Editar click by the row's TIPO: the dialog of its family, none for an integer row.
  void EditarAbreODialogoDoTipo_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("dialogo");
    QTest::newRow("Decimal(15,2)") << "mvtmp_valor_merc"
                                   << "FrmFormatoDecimal";
    QTest::newRow("Data") << "mvtmp_data_emissao"
                          << "FrmFormatoData";
    QTest::newRow("Hora") << "mvtmp_hora_embarque"
                          << "FrmFormatoHora";
    QTest::newRow("Texto(5)") << "mvtmp_serie"
                              << "FrmFormatoChar";
    // Integer rows have no FORMATO dialog.
    QTest::newRow("Inteiro") << "mvtmp_codcliente"
                             << "";
    QTest::newRow("Inteiro do número") << "mvtmp_numero"
                                       << "";
  }
  void EditarAbreODialogoDoTipo() {
    QFETCH(QString, campo);
    QFETCH(QString, dialogo);
    QString aberto;
    // The script is registered only when a dialog is expected. It records the opened dialog's
    // objectName and cancels, so the row is unchanged.
    if (!dialogo.isEmpty()) {
      QuandoAbrir([&aberto](QWidget& d) {
        aberto = d.objectName();
        Controle<QPushButton>(d, "BtnCancelar")->click();
      });
    }
    const DialogoFormato qual = AbreFormato(nullptr, dialogos, tabela, Linha(tabela, campo));
    // AbreFormato returns Nenhum exactly when no dialog is expected, and aberto then stays empty.
    QCOMPARE(qual == DialogoFormato::Nenhum, dialogo.isEmpty());
    QCOMPARE(aberto, dialogo);
  }

  void FormatoIlegivelNaoAbre() {
    const std::size_t linha = Linha(tabela, "mvtmp_valor_merc");
    // A one-field FORMATO cannot be read for a decimal row, which needs at least three fields.
    AlteraCelula(tabela, linha, ColunaTabela::Formato, "S");
    // AbreFormato returns Nenhum, records one Erro message with a fixed prefix and leaves the cell
    // as stored.
    QCOMPARE(AbreFormato(nullptr, dialogos, tabela, linha), DialogoFormato::Nenhum);
    QCOMPARE(dialogos.chamadas.size(), std::size_t{1});
    QCOMPARE(dialogos.chamadas[0].tipo, TipoDialogo::Erro);
    QVERIFY(TextoQt(dialogos.chamadas[0].texto)
                .startsWith(QStringLiteral("Erro ao abrir tela de formato: \r\r")));
    QCOMPARE(Formato(tabela, linha), QStringLiteral("S"));
  }

 private:
  // The table the dialogs edit; init reloads it before each test.
  TabelaParametrizacao tabela;
  // Records every message the dialogs raise, and replays the answers queued in respostas.
  teste::InteracaoFalsa dialogos;
};

}  // namespace versalto

// QTEST_MAIN makes this file its own test program with a QApplication. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(versalto::FormFormatoTeste)
#include "FormFormatoTeste.moc"
