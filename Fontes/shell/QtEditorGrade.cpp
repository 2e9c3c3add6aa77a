/*
 * Keeps the grid's side controls in step with its focused cell. Changes of focus, data, reset,
 * header, scroll, column width, resize or show of the grid re-place the Editar button, and most of
 * them also refresh the sample and the note. Every handler runs through Guardado with the window's
 * dialogs, and the two clicks carry their Operacao. DefineFonte holds the source in previa so that
 * fonte.previa, a plain pointer, stays valid. A click opens the format or condition dialog on the
 * grid's table at the focused row, then gives focus back to the grid.
 */
#include "shell/QtEditorGrade.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <algorithm>

#include "model/QtGradeParametrizacao.h"
#include "support/Plataforma.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"
#include "transform/EdicaoCondicao.h"
#include "transform/QtAbreEditores.h"

namespace versalto {

namespace {

// Width of the Editar button in pixels; PosicionaBotaoEditar sets its left end 26 px before the
// cell's right end, so it reaches 15 px past that end.
constexpr int kLarguraBotao = 41;

// The problems of a sample on one line.
QString ProblemasNumaLinha(const std::string& problemas) {
  QString texto = TextoQt(problemas);
  // Pairs go first: "a\r\rb\rc" becomes "a b / c". Were the single replacement done first, each
  // pair would turn into two separators.
  texto.replace(QStringLiteral("\r\r"), QStringLiteral(" "));
  texto.replace(QLatin1Char('\r'), QStringLiteral(" / "));
  return texto;
}

}  // namespace

// Read from the settings on every call; a blank or whitespace-only value falls back to
// kTelefoneSuportePadrao, and any other value is converted with TextoCp1252.
std::string TelefoneSuporteConfigurado() {
  const QString telefone = QSettings(QStringLiteral("OV&E"), QStringLiteral("Versalto"))
                               .value(QStringLiteral("TelefoneSuporte"))
                               .toString()
                               .trimmed();
  return telefone.isEmpty() ? std::string(kTelefoneSuportePadrao) : TextoCp1252(telefone);
}

EditorGrade::EditorGrade(const Controles& controles, Dialogos& dialogosJanela, QObject* pai)
    : QObject(pai),
      c(controles),
      dialogos(dialogosJanela),
      telefoneSuporte(kTelefoneSuportePadrao) {
  c.BtnEditFormat->setObjectName(QStringLiteral("BtnEditFormat"));
  c.BtnEditCondicao->setObjectName(QStringLiteral("BtnEditCondicao"));
  for (QPushButton* botao : {c.BtnEditFormat, c.BtnEditCondicao}) {
    botao->setText(QStringLiteral("Editar"));
    botao->setAccessibleName(QStringLiteral("Editar"));
    // Enter presses the focused button, as it does every other button of the window.
    botao->setAutoDefault(true);
  }
  c.edtObservacao->setObjectName(QStringLiteral("edtObservacao"));
  c.edtObservacao->setReadOnly(true);
  c.lblAmostra->setObjectName(QStringLiteral("lblAmostra"));
  // MostraAmostra builds HTML with a coloured span for problems, so the label must read rich text.
  c.lblAmostra->setTextFormat(Qt::RichText);
  // Both stay hidden until a focused cell whose edit mode asks for one is placed.
  EscondeBotoes();

  GradeParametrizacao* grade = c.GrdTemp;
  Dialogos& d = dialogos;
  // One guarded placement handler is shared by header, scroll and column-width signals, which move
  // the cell without changing its content.
  auto posiciona = Guardado(d, std::nullopt, [this] { PosicionaBotaoEditar(); });
  connect(c.BtnEditFormat, &QPushButton::clicked, this,
          Guardado(d, Operacao::AbrirTelaFormato, [this] { BtnEditFormatClick(); }));
  connect(c.BtnEditCondicao, &QPushButton::clicked, this,
          Guardado(d, Operacao::AbrirTelaCondicao, [this] { BtnEditCondicaoClick(); }));
  connect(grade, &GradeParametrizacao::ObservacaoPedida, this,
          Guardado(d, std::nullopt, [this] { MostraObservacao(); }));
  connect(grade, &GradeParametrizacao::EditarPedido, this,
          Guardado(d, std::nullopt, [this](bool condicao) { PressionaBotao(condicao); }));
  // A new focused cell changes which button applies and which sample shows; the note is refreshed
  // only on ObservacaoPedida and modelReset.
  connect(grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Guardado(d, std::nullopt, [this] {
            PosicionaBotaoEditar();
            MostraAmostra();
          }));
  ModeloTabela* modelo = grade->Modelo();
  connect(modelo, &QAbstractItemModel::dataChanged, this, Guardado(d, std::nullopt, [this] {
            PosicionaBotaoEditar();
            MostraAmostra();
          }));
  connect(modelo, &QAbstractItemModel::modelReset, this, Guardado(d, std::nullopt, [this] {
            PosicionaBotaoEditar();
            MostraObservacao();
            MostraAmostra();
          }));
  connect(modelo, &QAbstractItemModel::headerDataChanged, this, posiciona);
  for (QScrollBar* barra : {grade->horizontalScrollBar(), grade->verticalScrollBar()})
    connect(barra, &QScrollBar::valueChanged, this, posiciona);
  connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, posiciona);
  // Resize and Show of the grid have no signal, so eventFilter catches them to re-place the
  // button.
  grade->installEventFilter(this);
}

void EditorGrade::DefineFonte(TipoArquivo tipo, std::shared_ptr<const Previa> nova,
                              std::string separador, int64_t registro) {
  // previa takes shared ownership before fonte.previa borrows its raw pointer, so the pointer
  // lives as long as this source.
  previa = std::move(nova);
  fonte.tipo = tipo;
  fonte.previa = previa.get();
  fonte.separador = std::move(separador);
  fonte.registro = registro;
  // The current year is taken anew at each DefineFonte call.
  fonte.anoAtual = Agora().data.ano;
  MostraAmostra();
}

void EditorGrade::EscondeBotoes() {
  c.BtnEditFormat->hide();
  c.BtnEditCondicao->hide();
}

std::size_t EditorGrade::LinhaAtual() const {
  // With no current index row() is -1, clamped here to 0; callers check the index before using the
  // row.
  return static_cast<std::size_t>(std::max(c.GrdTemp->currentIndex().row(), 0));
}

void EditorGrade::MostraObservacao() {
  const QModelIndex atual = c.GrdTemp->currentIndex();
  const TabelaParametrizacao& tabela = c.GrdTemp->Modelo()->Tabela();
  // A focused row beyond the table's Quantidade clears the note, as no focus does.
  if (!atual.isValid() || static_cast<std::size_t>(atual.row()) >= tabela.Quantidade()) {
    c.edtObservacao->clear();
    return;
  }
  c.edtObservacao->setText(TextoQt(ObservacaoDaLinha(tabela[LinhaAtual()])));
  c.edtObservacao->setCursorPosition(0);
}

void EditorGrade::PosicionaBotaoEditar() {
  EscondeBotoes();
  GradeParametrizacao* grade = c.GrdTemp;
  const QModelIndex atual = grade->currentIndex();
  if (!atual.isValid()) return;
  const ModoEdicao modo = grade->EdicaoAtual().modo;
  QPushButton* botao = modo == ModoEdicao::BotaoFormato    ? c.BtnEditFormat
                       : modo == ModoEdicao::BotaoCondicao ? c.BtnEditCondicao
                                                           : nullptr;
  const QRect celula = grade->visualRect(atual);
  // A cell scrolled out of the viewport, of zero size, or in a mode without a button leaves both
  // hidden.
  if (botao == nullptr || celula.isEmpty() || !grade->viewport()->rect().intersects(celula)) return;
  // Over the cell's right end, never past the grid's right edge.
  QWidget* pai = botao->parentWidget();
  // Viewport coordinates are mapped into the button's parent, where setGeometry places it.
  const QPoint topo = grade->viewport()->mapTo(pai, celula.topLeft());
  const int direita = topo.x() + celula.width();
  const int fimGrade = grade->mapTo(pai, QPoint(grade->width(), 0)).x();
  // Cell ending at 300 with the grid ending at 500: min(274, 444) = 274, so the button spans 274
  // to 315. Cell ending at 490: min(464, 444) = 444, so it ends at 485, 15 px inside the grid.
  const int esquerda = std::min(direita - 26, fimGrade - 56);
  botao->setGeometry(esquerda, topo.y(), kLarguraBotao, celula.height());
  // Raised so it draws above the grid.
  botao->raise();
  botao->show();
}

void EditorGrade::PressionaBotao(bool condicao) {
  QPushButton* botao = condicao ? c.BtnEditCondicao : c.BtnEditFormat;
  // Placing first puts the right button over the focused cell before the key's click runs through
  // the same guarded handler a mouse click uses.
  PosicionaBotaoEditar();
  botao->click();
}

void EditorGrade::BtnEditFormatClick() {
  const QModelIndex atual = c.GrdTemp->currentIndex();
  if (!atual.isValid()) return;
  AbreFormato(c.GrdTemp->window(), dialogos, c.GrdTemp->Modelo()->Tabela(), LinhaAtual());
  // Focus goes back to the grid once the dialog has returned.
  c.GrdTemp->setFocus();
}

void EditorGrade::BtnEditCondicaoClick() {
  const QModelIndex atual = c.GrdTemp->currentIndex();
  if (!atual.isValid()) return;
  AbreCondicao(c.GrdTemp->window(), dialogos, c.GrdTemp->Modelo()->Tabela(), LinhaAtual(),
               telefoneSuporte);
  c.GrdTemp->setFocus();
}

void EditorGrade::MostraAmostra() {
  const QModelIndex atual = c.GrdTemp->currentIndex();
  std::optional<AmostraCampo> amostra;
  // No focused cell, or a nullopt from AmostraDoCampo, empties both the label and its tooltip.
  if (atual.isValid()) amostra = AmostraDoCampo(c.GrdTemp->Modelo()->Tabela(), LinhaAtual(), fonte);
  if (!amostra) {
    c.lblAmostra->clear();
    c.lblAmostra->setToolTip({});
    return;
  }
  QString texto =
      QStringLiteral("Amostra do registro %1: lido \"%2\" \u2192 \"%3\"")
          .arg(amostra->registro)
          .arg(TextoQt(amostra->lido).toHtmlEscaped(), TextoQt(amostra->resultado).toHtmlEscaped());
  if (!amostra->problemas.empty()) {
    texto += QStringLiteral(" &nbsp;<span style=\"color:#b00000\">%1</span>")
                 .arg(ProblemasNumaLinha(amostra->problemas).toHtmlEscaped());
  }
  c.lblAmostra->setText(texto);
  // The tooltip lists the problems one per line, each \r becoming a line break.
  c.lblAmostra->setToolTip(
      TextoQt(amostra->problemas).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

bool EditorGrade::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == c.GrdTemp && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
    ExecutaGuardado(dialogos, std::nullopt, [this] { PosicionaBotaoEditar(); });
  return QObject::eventFilter(objeto, evento);
}

}  // namespace versalto
