/*
 * Builds the condition dialog in fixed pixel positions and keeps its grid in step with a
 * TabelaDePara read from the row's CONDICAO. "Adicionar" passes the entry line to VerificaInclusao
 * and then to Inclui, the delete paths go through Exclui, and each change rebuilds the whole grid
 * through MostraGrade. Salvar writes MontaCondicao into the row with AlteraCelula and only then
 * allows the close, through the podeFechar flag that closeEvent checks. Button clicks, the grid's
 * keys and every dialog event run through the guarded helpers with the dialog's Dialogos.
 */
#include "transform/FormDePara.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <exception>

#include "model/GravacaoGrade.h"
#include "support/MostraFalha.h"
#include "support/QtControles.h"
#include "support/QtGuarda.h"
#include "support/QtTela.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// Row height in pixels, used as both minimum and default so rows don't resize with the font.
constexpr int kAlturaLinha = 17;

const char* const kAjuda =
    "Ordem de aplicação para a Condição:\n"
    "\n"
    " 1) RAMO: prevalece sobre todas as outras condições caso o Ramo do registro lido seja "
    "igual ao da instrução 'De'.\n"
    " 2) ELSE-RAMO: caso nenhuma outra condição seja atendida e o Ramo do registro lido seja "
    "igual ao da instrução 'De'.\n"
    " 3) ELSE: caso nenhuma outra condição seja atendida.\n"
    "\n"
    "Instrução 'Para':\n"
    "- quando for igual a VAZIO o resultado retornado será espaço em branco.\n"
    "- quando for espaço em branco o resultado retornado será o que foi lido do registro.";

// 67 pixels, as in "Tahoma"; wider where the face at hand would cut "ELSE-RAMO" short.
int LarguraCondicao(const QFontMetrics& medidas) {
  int largura = 67;
  for (std::string_view condicao : kCondicoesDePara)
    largura = std::max(largura, medidas.horizontalAdvance(TextoQt(condicao)) + 10);
  return largura;
}

QLineEdit* CriaCaixa(QWidget* pai, const char* nome, const QRect& lugar) {
  auto* caixa = new QLineEdit(pai);
  caixa->setObjectName(QString::fromLatin1(nome));
  caixa->setGeometry(lugar);
  return caixa;
}

}  // namespace

TFrmDePara::TFrmDePara(Dialogos& dialogosJanela, TabelaParametrizacao& tabela,
                       std::size_t linhaEditada, std::string telefoneSuporte, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowMinMaxButtonsHint),
      dialogos(dialogosJanela),
      parametrizacao(tabela),
      linha(linhaEditada),
      telefone(std::move(telefoneSuporte)),
      condicaoAtual(TextoOuVazio(tabela.Linhas().at(linhaEditada).condicao)),
      dePara(TabelaDePara::Le(EntradasCondicao(condicaoAtual))) {
  setObjectName(QStringLiteral("FrmDePara"));
  setWindowTitle(QStringLiteral("Condição:"));
  setFont(FonteTahoma());
  setFixedSize(741, 471);
  CriaControles();
  MostraGrade();
  // MostraGrade only restores a selection that already existed, so the first entry is selected
  // here.
  StgDePara->selectRow(0);
  // The keyboard starts on the entry line.
  CmbCondicao->setFocus();
}

void TFrmDePara::CriaControles() {
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 6, 725, 50);
  CmbCondicao = new QComboBox(GroupBox1);
  CmbCondicao->setObjectName(QStringLiteral("CmbCondicao"));
  CmbCondicao->setAccessibleName(QStringLiteral("Condição"));
  CmbCondicao->setGeometry(12, 16, 90, 22);
  for (std::string_view condicao : kCondicoesDePara)
    CmbCondicao->addItem(TextoQt(condicao));
  CmbCondicao->setMaxVisibleItems(11);
  // Starts with nothing chosen: btnAdicionarClick then passes an empty condition, and the Enter
  // shortcut in the grid stays off until a condition is picked.
  CmbCondicao->setCurrentIndex(-1);
  TxtDe = CriaCaixa(GroupBox1, "TxtDe", QRect(140, 16, 200, 22));
  QLabel* Label1 = CriaRotulo(GroupBox1, QStringLiteral("De: "), TxtDe);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(112, 16, 26, 22);
  TxtPara = CriaCaixa(GroupBox1, "TxtPara", QRect(388, 16, 200, 22));
  QLabel* Label2 = CriaRotulo(GroupBox1, QStringLiteral("Para: "), TxtPara);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(352, 16, 34, 22);
  btnAdicionar = CriaBotao(GroupBox1, "btnAdicionar", QStringLiteral("Adicionar"), Glifo::Ok);
  btnAdicionar->setGeometry(598, 8, 118, 18);
  // As the default button it is pressed by Enter in the entry line.
  btnAdicionar->setDefault(true);
  btnExcluir = CriaBotao(GroupBox1, "btnExcluir", QStringLiteral("Excluir"), Glifo::Cancelar);
  btnExcluir->setGeometry(598, 28, 118, 18);

  // Created with one row; MostraGrade sets the real count from dePara.
  StgDePara = new QTableWidget(1, 3, this);
  StgDePara->setObjectName(QStringLiteral("StgDePara"));
  StgDePara->setAccessibleName(QStringLiteral("Condições"));
  StgDePara->setGeometry(8, 62, 622, 214);
  StgDePara->setHorizontalHeaderLabels(
      {QStringLiteral("Condição"), QStringLiteral("De"), QStringLiteral("Para")});
  StgDePara->verticalHeader()->hide();
  StgDePara->verticalHeader()->setMinimumSectionSize(kAlturaLinha);
  StgDePara->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
  StgDePara->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StgDePara->setColumnWidth(0, LarguraCondicao(StgDePara->fontMetrics()));
  StgDePara->setColumnWidth(1, 266);
  StgDePara->setColumnWidth(2, 266);
  StgDePara->setSelectionBehavior(QAbstractItemView::SelectRows);
  StgDePara->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells are read-only: entries change only through the entry line and the delete paths.
  StgDePara->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StgDePara->setWordWrap(false);
  // Reached by Tab, so an entry is chosen for "Excluir" by keyboard too.
  StgDePara->setFocusPolicy(Qt::StrongFocus);
  StgDePara->setTabKeyNavigation(false);
  // The filter sees the grid's key presses before the grid does.
  StgDePara->installEventFilter(this);

  BtnSalvar = CriaBotao(this, "BtnSalvar", QStringLiteral("&Salvar"), Glifo::Ok);
  BtnSalvar->setGeometry(640, 62, 93, 30);
  BtnCancelar = CriaBotao(this, "BtnCancelar", QStringLiteral("Ca&ncelar"), Glifo::Cancelar);
  BtnCancelar->setGeometry(640, 98, 93, 30);

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(8, 282, 725, 181);
  Memo1 = new QPlainTextEdit(GroupBox2);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Ordem de aplicação para a Condição"));
  Memo1->setGeometry(8, 12, 709, 162);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setPlainText(QString::fromUtf8(kAjuda));
  QPalette paleta = Memo1->palette();
  // The memo's background takes the dialog's window colour so the help reads as part of the
  // dialog.
  paleta.setColor(QPalette::Base, palette().color(QPalette::Window));
  Memo1->setPalette(paleta);

  // Tab runs from the entry line through "Adicionar" to the grid, then on to the buttons.
  setTabOrder(CmbCondicao, TxtDe);
  setTabOrder(TxtDe, TxtPara);
  setTabOrder(TxtPara, btnAdicionar);
  setTabOrder(btnAdicionar, StgDePara);
  setTabOrder(StgDePara, btnExcluir);
  setTabOrder(btnExcluir, BtnSalvar);
  setTabOrder(BtnSalvar, BtnCancelar);

  connect(btnAdicionar, &QPushButton::clicked, this,
          Guardado(dialogos, std::nullopt, [this] { btnAdicionarClick(); }));
  connect(btnExcluir, &QPushButton::clicked, this,
          Guardado(dialogos, std::nullopt, [this] { ExcluiLinha(); }));
  connect(BtnSalvar, &QPushButton::clicked, this,
          Guardado(dialogos, std::nullopt, [this] { BtnSalvarClick(); }));
  connect(BtnCancelar, &QPushButton::clicked, this,
          Guardado(dialogos, std::nullopt, [this] { BtnCancelarClick(); }));
}

void TFrmDePara::MostraGrade() {
  // The selection is read before the rows are replaced and then clamped to the new last row, so
  // deleting the last of five entries selects the new fourth.
  const int atual = StgDePara->currentRow();
  const auto& linhas = dePara.Linhas();
  StgDePara->setRowCount(static_cast<int>(linhas.size()));
  for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
    const LinhaDePara& l = linhas[static_cast<std::size_t>(i)];
    int coluna = 0;
    // Each row gets fresh items for condition, De and Para, and the table takes ownership of them.
    for (const std::string* celula : {&l.condicao, &l.de, &l.para}) {
      auto* item = new QTableWidgetItem(TextoQt(*celula));
      StgDePara->setItem(i, coluna++, item);
    }
  }
  if (atual >= 0) StgDePara->selectRow(std::min(atual, StgDePara->rowCount() - 1));
}

void TFrmDePara::btnAdicionarClick() {
  // With nothing chosen the condition is passed as empty rather than as the combo's text.
  const std::string condicao =
      CmbCondicao->currentIndex() >= 0 ? TextoCp1252(CmbCondicao->currentText()) : std::string();
  const std::string de = TextoCp1252(TxtDe->text());
  const std::string para = TextoCp1252(TxtPara->text());
  // A refusal shows its message and moves the focus to the control it names; nothing is added and
  // the entry line keeps what was typed.
  if (auto recusa = dePara.VerificaInclusao(condicao, de, para, telefone)) {
    dialogos.MostraMensagem(recusa->mensagem, TipoDialogo::Informacao);
    QWidget* foco = recusa->foco == CampoDePara::Condicao ? static_cast<QWidget*>(CmbCondicao)
                    : recusa->foco == CampoDePara::De     ? TxtDe
                                                          : TxtPara;
    foco->setFocus();
    return;
  }
  dePara.Inclui(condicao, de, para);
  MostraGrade();
  // After an addition the entry line is emptied and focus returns to the combo for the next entry.
  CmbCondicao->setCurrentIndex(-1);
  TxtDe->clear();
  TxtPara->clear();
  CmbCondicao->setFocus();
}

void TFrmDePara::ExcluiLinha() {
  // Only an answer of mrYes goes on; any other answer leaves the grid as it was.
  if (dialogos.Pergunta("Deseja realmente excluir o registro selecionado?", TipoDialogo::Pergunta,
                        BotoesDialogo::SimNao) != mrYes) {
    return;
  }
  const int selecionada = StgDePara->currentRow();
  // With no current row, -1 is clamped to 0, so index 0 is passed to Exclui.
  dePara.Exclui(static_cast<std::size_t>(std::max(selecionada, 0)));
  MostraGrade();
}

void TFrmDePara::BtnSalvarClick() {
  try {
    // Anything thrown while building or writing the condition is shown, and the dialog stays open
    // with podeFechar still false.
    AlteraCelula(parametrizacao, linha, ColunaTabela::Condicao, dePara.MontaCondicao());
  } catch (const std::exception& falha) {
    MostraFalha(dialogos, falha);
    return;
  }
  // podeFechar is set before accept so closeEvent no longer refuses the close.
  podeFechar = true;
  accept();
}

void TFrmDePara::BtnCancelarClick() {
  podeFechar = true;
  // QDialog::reject is called directly because this class's reject calls back into
  // BtnCancelarClick.
  QDialog::reject();
}

void TFrmDePara::reject() {
  // Esc presses "Ca&ncelar"; the system's close request stays refused (closeEvent).
  BtnCancelarClick();
}

bool TFrmDePara::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == StgDePara && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Delete asks and removes the selected entry; returning true keeps the key from the grid.
    if (tecla == Qt::Key_Delete) {
      ExecutaGuardado(dialogos, std::nullopt, [this] { ExcluiLinha(); });
      return true;
    }
    // With a condition chosen, Enter writes the grid's list; the entry line is not added.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && CmbCondicao->currentIndex() >= 0) {
      ExecutaGuardado(dialogos, std::nullopt, [this] { BtnSalvarClick(); });
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFrmDePara::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!mostrado) CabeNaTela(this);
  mostrado = true;
}

void TFrmDePara::closeEvent(QCloseEvent* evento) {
  // The close request is ignored until Salvar or Cancelar sets podeFechar.
  if (podeFechar) {
    QDialog::closeEvent(evento);
  } else {
    evento->ignore();
  }
}

bool TFrmDePara::event(QEvent* evento) {
  return DespachaGuardado(dialogos, [&] { return QDialog::event(evento); });
}

}  // namespace versalto
