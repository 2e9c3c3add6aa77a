/*
 * A text view that paints itself: its scroll bars count lines and character cells, and each paint
 * draws only the part of each line in sight, read from the Previa. The selection is an anchor and
 * a caret (Posicao), moved by a click, a drag (a timer scrolls while the mouse is beyond an edge),
 * the caret keys and MostraLinha. Each of these reports through AvisaSelecao, which sets the
 * tooltip and emits SelecaoAlterada. Cell width and line height come from the font in
 * AtualizaMedidas, and they must be set before AtualizaBarras, which divides by them.
 */
#include "source/previa/QtVisaoTexto.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "source/previa/QtAcessoVisaoTexto.h"
#include "support/QtGuarda.h"
#include "support/QtTexto.h"

namespace versalto {

namespace {

// Pixels left blank before column 0; it is added when a column becomes an x and subtracted when an
// x becomes a column.
constexpr int kMargem = 2;
// While a drag is held past an edge, each tick scrolls one line or column, 25 steps a second.
constexpr int kIntervaloRolagemMs = 40;

// The part of a line from `inicio` (at most `quantidade` characters), a control character as a
// blank so that every character takes one cell.
QString Trecho(std::string_view linha, int64_t inicio, int64_t quantidade) {
  // substr would throw for a start beyond the end, so a line shorter than the horizontal scroll
  // gives an empty part here. substr itself shortens a count that runs past the end.
  if (inicio >= static_cast<int64_t>(linha.size())) return {};
  QString texto =
      TextoQt(linha.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(quantidade)));
  for (QChar& c : texto) {
    // C0 controls, DEL and the C1 range become blanks, so that a tab takes one cell like any other
    // character and the columns on screen keep to the positions in the text.
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) c = QLatin1Char(' ');
  }
  return texto;
}

}  // namespace

VisaoTexto::VisaoTexto(QWidget* pai) : QAbstractScrollArea(pai) {
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setFixedPitch(true);
  fonte.setBold(true);
  fonte.setPixelSize(11);
  setFont(fonte);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAutoFillBackground(false);
  rolagem.setInterval(kIntervaloRolagemMs);
  // The timer's ticks run guarded like the view's events.
  connect(&rolagem, &QTimer::timeout, this, Guardado([this] { RolaParaOMouse(); }));
  // The cell width and line height must match the font set above before any scroll range is worked
  // out.
  AtualizaMedidas();
  // Connects the view to screen readers, which read the same preview through it.
  AcompanhaLeitorTela(this);
}

void VisaoTexto::MostraPrevia(std::shared_ptr<const Previa> nova, TipoArquivo tipoArquivo) {
  previa = std::move(nova);
  tipo = tipoArquivo;
  maiorLinha = 0;
  // A single pass over every line finds the widest one, which sets the horizontal range. For lines
  // of 3, 80 and 12 characters, maiorLinha is 80.
  for (int64_t i = 0; i < QuantidadeLinhas(); ++i) {
    maiorLinha = std::max(
        maiorLinha, static_cast<int64_t>(previa->LinhaTexto(static_cast<std::size_t>(i)).size()));
  }
  // The anchor and the caret return to the start and the remembered column is dropped, so that no
  // position from the old text points past the new lines.
  ancora = cursor = Posicao{};
  colunaVertical = -1;
  selecionando = false;
  // The ranges are set first, because setValue clamps to the range in force.
  AtualizaBarras();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
  // Reports the selection, which is now empty.
  AvisaSelecao();
}

int64_t VisaoTexto::QuantidadeLinhas() const {
  return previa ? static_cast<int64_t>(previa->QuantidadeLinhasTexto()) : 0;
}

int64_t VisaoTexto::LinhasNaTela() const {
  // Only whole lines count, and never fewer than one. A 100-pixel viewport with 13-pixel lines
  // gives 7.
  return std::max(1, viewport()->height() / alturaLinha);
}

int64_t VisaoTexto::ColunasNaTela() const {
  // The whole cells that fit after the margin. For a 500-pixel width and 7-pixel cells: (500 - 2)
  // / 7 = 71.
  return std::max<int64_t>(
      1, static_cast<int64_t>((viewport()->width() - kMargem) / larguraCaractere));
}

void VisaoTexto::AtualizaMedidas() {
  const QFontMetricsF medidas(font());
  // The font is fixed pitch, so the advance of 'M' is every character's cell. The floor of 1 keeps
  // the divisions by the width and the height away from zero.
  larguraCaractere = std::max(1.0, medidas.horizontalAdvance(QLatin1Char('M')));
  alturaLinha = std::max(1, static_cast<int>(std::ceil(medidas.lineSpacing())));
  ascendente = static_cast<int>(std::round(medidas.ascent()));
}

void VisaoTexto::AtualizaBarras() {
  // Scroll bars count lines and characters; a million lines fit an int many times over.
  const auto linhas = LinhasNaTela();
  // The last value leaves a full screen of lines, so the last line can rest at the bottom. For
  // 1000 lines with 30 in sight the range is 0..970.
  verticalScrollBar()->setRange(
      0, static_cast<int>(std::max<int64_t>(0, QuantidadeLinhas() - linhas)));
  verticalScrollBar()->setPageStep(static_cast<int>(linhas));
  verticalScrollBar()->setSingleStep(1);
  const auto colunas = ColunasNaTela();
  horizontalScrollBar()->setRange(0,
                                  static_cast<int>(std::max<int64_t>(0, maiorLinha + 1 - colunas)));
  horizontalScrollBar()->setPageStep(static_cast<int>(colunas));
  horizontalScrollBar()->setSingleStep(1);
}

VisaoTexto::TextoVisivel VisaoTexto::Visivel() const {
  TextoVisivel visivel;
  if (!previa) return visivel;
  visivel.primeiraLinha = verticalScrollBar()->value();
  visivel.primeiraColuna = horizontalScrollBar()->value();
  // Unlike LinhasNaTela this rounds up, so a line cut off at the bottom is still drawn.
  const int64_t naTela = (viewport()->height() + alturaLinha - 1) / alturaLinha;
  const int64_t ultima = std::min(QuantidadeLinhas(), visivel.primeiraLinha + naTela);
  // One column more takes in a character cut off at the right edge.
  const int64_t colunas = ColunasNaTela() + 1;
  for (int64_t i = visivel.primeiraLinha; i < ultima; ++i) {
    visivel.linhas << Trecho(previa->LinhaTexto(static_cast<std::size_t>(i)),
                             visivel.primeiraColuna, colunas);
  }
  return visivel;
}

std::optional<LeituraSelecao> VisaoTexto::Selecao() const {
  // When the anchor and the caret are equal, nothing is selected.
  if (!previa || ancora == cursor) return std::nullopt;
  // Positions order by line, then column, because the defaulted <=> follows the member order.
  const auto [inicio, fim] = std::minmax(ancora, cursor);
  const auto comprimento =
      static_cast<int64_t>(previa->LinhaTexto(static_cast<std::size_t>(inicio.linha)).size());
  // A selection that runs past the end of its first line stops at that line's break.
  const int64_t tamanho =
      fim.linha > inicio.linha ? comprimento - inicio.coluna : fim.coluna - inicio.coluna;
  if (tamanho <= 0) return std::nullopt;
  // The read-out receives the line and column counted from 1.
  return DescreveSelecao(inicio.linha + 1, inicio.coluna + 1, tamanho, tipo);
}

QPoint VisaoTexto::PontoDoCaractere(int64_t linha, int64_t coluna) const {
  const double x =
      kMargem + static_cast<double>(coluna - horizontalScrollBar()->value()) * larguraCaractere;
  // y is the middle of the line's row, counted from the first line in sight.
  const auto y = (linha - verticalScrollBar()->value()) * alturaLinha + alturaLinha / 2;
  return {static_cast<int>(std::round(x)), static_cast<int>(y)};
}

VisaoTexto::Posicao VisaoTexto::PosicaoDoPonto(QPoint ponto) const {
  const int64_t total = QuantidadeLinhas();
  if (total == 0) return {};
  // floor maps a point above the viewport (negative y) to the lines above, which a drag then
  // reaches.
  const int64_t linha = verticalScrollBar()->value() +
                        static_cast<int64_t>(std::floor(double(ponto.y()) / alturaLinha));
  // A point above the first line is the start of the text, and a point below the last line is the
  // end of the last line.
  if (linha < 0) return {0, 0};
  if (linha >= total) {
    const auto fim = previa->LinhaTexto(static_cast<std::size_t>(total - 1)).size();
    return {total - 1, static_cast<int64_t>(fim)};
  }
  const auto comprimento =
      static_cast<int64_t>(previa->LinhaTexto(static_cast<std::size_t>(linha)).size());
  const int64_t coluna =
      horizontalScrollBar()->value() + std::llround((ponto.x() - kMargem) / larguraCaractere);
  return {linha, std::clamp<int64_t>(coluna, 0, comprimento)};
}

QRectF VisaoTexto::RetanguloSelecao(int64_t linha, int64_t primeiraColuna, int y) const {
  if (ancora == cursor) return {};
  const auto [inicio, fim] = std::minmax(ancora, cursor);
  if (linha < inicio.linha || linha > fim.linha) return {};
  const int64_t de = linha == inicio.linha ? inicio.coluna : 0;
  // A selection that goes on to the next line also covers this line's break: one cell more.
  const int64_t ate =
      linha == fim.linha
          ? fim.coluna
          : static_cast<int64_t>(previa->LinhaTexto(static_cast<std::size_t>(linha)).size()) + 1;
  // x can be negative when the selection starts left of the view; the painter clips it.
  const double x = kMargem + static_cast<double>(de - primeiraColuna) * larguraCaractere;
  return {x, double(y), static_cast<double>(ate - de) * larguraCaractere, double(alturaLinha)};
}

void VisaoTexto::paintEvent(QPaintEvent*) {
  QPainter pintor(viewport());
  // The viewport does not fill its own background, so each paint clears it first.
  pintor.fillRect(viewport()->rect(), palette().color(QPalette::Base));
  const TextoVisivel visivel = Visivel();
  pintor.setFont(font());
  for (qsizetype k = 0; k < visivel.linhas.size(); ++k) {
    const int y = static_cast<int>(k) * alturaLinha;
    const QPointF base(kMargem, y + ascendente);
    // The highlight is drawn under the text, then the text is drawn again in HighlightedText,
    // clipped to the highlight, so its colour changes exactly at the highlight's edges.
    const QRectF selecao = RetanguloSelecao(visivel.primeiraLinha + k, visivel.primeiraColuna, y);
    if (!selecao.isEmpty()) pintor.fillRect(selecao, palette().color(QPalette::Highlight));
    pintor.setPen(palette().color(QPalette::Text));
    pintor.drawText(base, visivel.linhas[k]);
    if (!selecao.isEmpty()) {
      pintor.save();
      pintor.setClipRect(selecao);
      pintor.setPen(palette().color(QPalette::HighlightedText));
      pintor.drawText(base, visivel.linhas[k]);
      pintor.restore();
    }
  }
  // The caret, where the keyboard works, while the view has the focus.
  if (hasFocus() && previa) {
    const QPoint ponto = PontoDoCaractere(cursor.linha, cursor.coluna);
    // The caret is 2 pixels wide and one line high, on the left edge of the character that follows
    // it.
    const int topo = ponto.y() - alturaLinha / 2;
    pintor.fillRect(QRect(ponto.x(), topo, 2, alturaLinha), palette().color(QPalette::Text));
  }
}

void VisaoTexto::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  // A new size changes how many lines and columns are in sight, so the ranges are worked out
  // again.
  AtualizaBarras();
}

void VisaoTexto::scrollContentsBy(int, int) {
  // dx and dy are ignored: a paint reads the scroll values and redraws everything.
  viewport()->update();
}

void VisaoTexto::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(evento);
  // A press puts the anchor and the caret on the same point: a click clears the selection, and a
  // drag stretches it from here.
  ancora = cursor = PosicaoDoPonto(evento->position().toPoint());
  colunaVertical = -1;
  selecionando = true;
  viewport()->update();
  AvisaSelecao();
}

void VisaoTexto::mouseMoveEvent(QMouseEvent* evento) {
  if (!selecionando) return QAbstractScrollArea::mouseMoveEvent(evento);
  // The timer reads this point on each tick.
  ultimoPontoMouse = evento->position().toPoint();
  MoveCursor(ultimoPontoMouse);
  // Inside the viewport the scrolling stops; outside, ticks go on calling RolaParaOMouse until the
  // mouse comes back or is released.
  if (viewport()->rect().contains(ultimoPontoMouse)) {
    rolagem.stop();
  } else if (!rolagem.isActive()) {
    rolagem.start();
  }
}

void VisaoTexto::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(evento);
  selecionando = false;
  // Releasing ends the drag but keeps the selection.
  rolagem.stop();
}

void VisaoTexto::mouseDoubleClickEvent(QMouseEvent* evento) {
  QAbstractScrollArea::mouseDoubleClickEvent(evento);
  if (evento->button() != Qt::LeftButton || !previa) return;
  const int64_t linha = verticalScrollBar()->value() +
                        static_cast<int64_t>(std::floor(evento->position().y() / alturaLinha));
  if (linha >= 0 && linha < QuantidadeLinhas()) emit LinhaDuploClicada(linha);
}

void VisaoTexto::MostraLinha(int64_t linha) {
  if (linha < 0 || linha >= QuantidadeLinhas()) return;
  const auto comprimento =
      static_cast<int64_t>(previa->LinhaTexto(static_cast<std::size_t>(linha)).size());
  ancora = Posicao{linha, 0};
  cursor = Posicao{linha, comprimento};
  selecionando = false;
  verticalScrollBar()->setValue(static_cast<int>(std::max<int64_t>(0, linha - LinhasNaTela() / 2)));
  horizontalScrollBar()->setValue(0);
  viewport()->update();
  AvisaSelecao();
}

void VisaoTexto::MoveCursor(QPoint ponto) {
  const Posicao nova = PosicaoDoPonto(ponto);
  // An unchanged caret is neither repainted nor reported, so moves inside one cell send nothing.
  if (nova == cursor) return;
  cursor = nova;
  viewport()->update();
  AvisaSelecao();
}

void VisaoTexto::RolaParaOMouse() {
  const QRect area = viewport()->rect();
  QScrollBar* vertical = verticalScrollBar();
  QScrollBar* horizontal = horizontalScrollBar();
  // Each tick steps once in each direction the mouse is out. The caret then follows the mouse to
  // the line or column just revealed.
  if (ultimoPontoMouse.y() < area.top()) vertical->setValue(vertical->value() - 1);
  if (ultimoPontoMouse.y() > area.bottom()) vertical->setValue(vertical->value() + 1);
  if (ultimoPontoMouse.x() < area.left()) horizontal->setValue(horizontal->value() - 1);
  if (ultimoPontoMouse.x() > area.right()) horizontal->setValue(horizontal->value() + 1);
  MoveCursor(ultimoPontoMouse);
}

int64_t VisaoTexto::Comprimento(int64_t linha) const {
  // There is no null check: callers only reach it when the view has lines.
  return static_cast<int64_t>(previa->LinhaTexto(static_cast<std::size_t>(linha)).size());
}

std::optional<VisaoTexto::Posicao> VisaoTexto::DestinoDaTecla(const QKeyEvent& evento) {
  const int64_t total = QuantidadeLinhas();
  const bool ctrl = evento.modifiers() & Qt::ControlModifier;
  Posicao p = cursor;
  auto vertical = [&](int64_t linhas) {
    // The column is taken at the first vertical move. From column 40, Down onto a 10-character
    // line gives column 10, and Down again onto a 60-character line gives column 40.
    if (colunaVertical < 0) colunaVertical = cursor.coluna;
    // keyPressEvent only calls this when there are lines, so total - 1 is never negative.
    p.linha = std::clamp<int64_t>(p.linha + linhas, 0, total - 1);
    p.coluna = std::min(colunaVertical, Comprimento(p.linha));
    return p;
  };
  switch (evento.key()) {
    case Qt::Key_Up:
      return vertical(-1);
    case Qt::Key_Down:
      return vertical(1);
    case Qt::Key_PageUp:
      return vertical(-LinhasNaTela());
    case Qt::Key_PageDown:
      return vertical(LinhasNaTela());
    default:
      break;
  }
  // Any other key, whether it moves the caret or not, drops the remembered column.
  colunaVertical = -1;
  switch (evento.key()) {
    case Qt::Key_Left:
      if (p.coluna > 0) return Posicao{p.linha, p.coluna - 1};
      // Left at the start of a line wraps to the end of the line above; at the start of the text
      // it stays put.
      return p.linha > 0 ? Posicao{p.linha - 1, Comprimento(p.linha - 1)} : p;
    case Qt::Key_Right:
      if (p.coluna < Comprimento(p.linha)) return Posicao{p.linha, p.coluna + 1};
      return p.linha + 1 < total ? Posicao{p.linha + 1, 0} : p;
    case Qt::Key_Home:
      // Ctrl+Home goes to the start of the text, and Ctrl+End to the end of the last line.
      return ctrl ? Posicao{} : Posicao{p.linha, 0};
    case Qt::Key_End:
      return ctrl ? Posicao{total - 1, Comprimento(total - 1)}
                  : Posicao{p.linha, Comprimento(p.linha)};
    default:
      return std::nullopt;
  }
}

void VisaoTexto::keyPressEvent(QKeyEvent* evento) {
  const std::optional<Posicao> destino =
      QuantidadeLinhas() > 0 ? DestinoDaTecla(*evento) : std::nullopt;
  if (!destino) return QAbstractScrollArea::keyPressEvent(evento);
  // Shift stretches the selection from where it started; any other move leaves none.
  const Posicao ancoraAntes = ancora;
  const Posicao cursorAntes = cursor;
  cursor = *destino;
  // Without Shift the anchor follows the caret, and the selection collapses.
  if (!(evento->modifiers() & Qt::ShiftModifier)) ancora = cursor;
  // A key ends any drag in progress.
  selecionando = false;
  // Scrolls before the repaint, so that the repaint shows the caret where it now is.
  MostraCursor();
  viewport()->update();
  // Only real changes are reported, so Left at the start of the text with nothing selected sends
  // nothing.
  if (ancora != ancoraAntes || cursor != cursorAntes) AvisaSelecao();
}

void VisaoTexto::MostraCursor() {
  QScrollBar* vertical = verticalScrollBar();
  QScrollBar* horizontal = horizontalScrollBar();
  const auto linhas = LinhasNaTela();
  const auto colunas = ColunasNaTela();
  if (cursor.linha < vertical->value()) vertical->setValue(static_cast<int>(cursor.linha));
  if (cursor.linha >= vertical->value() + linhas)
    vertical->setValue(static_cast<int>(cursor.linha - linhas + 1));
  if (cursor.coluna < horizontal->value()) horizontal->setValue(static_cast<int>(cursor.coluna));
  if (cursor.coluna >= horizontal->value() + colunas)
    horizontal->setValue(static_cast<int>(cursor.coluna - colunas + 1));
}

void VisaoTexto::focusInEvent(QFocusEvent* evento) {
  QAbstractScrollArea::focusInEvent(evento);
  viewport()->update();  // the caret shows
}

void VisaoTexto::focusOutEvent(QFocusEvent* evento) {
  QAbstractScrollArea::focusOutEvent(evento);
  // The caret is only painted with the focus, so this repaint hides it.
  viewport()->update();
}

void VisaoTexto::changeEvent(QEvent* evento) {
  QAbstractScrollArea::changeEvent(evento);
  // A new font changes the cell and the line sizes, and through them the scroll ranges.
  if (evento->type() == QEvent::FontChange) {
    AtualizaMedidas();
    AtualizaBarras();
    viewport()->update();
  }
}

void VisaoTexto::AvisaSelecao() {
  const std::optional<LeituraSelecao> leitura = Selecao();
  viewport()->setToolTip(
      leitura ? TextoQt(leitura->dica).replace(QLatin1Char('\r'), QLatin1Char('\n')) : QString());
  emit SelecaoAlterada(leitura);
}

bool VisaoTexto::event(QEvent* evento) {
  return DespachaGuardado([&] { return QAbstractScrollArea::event(evento); });
}

bool VisaoTexto::viewportEvent(QEvent* evento) {
  return DespachaGuardado([&] { return QAbstractScrollArea::viewportEvent(evento); });
}

}  // namespace versalto
