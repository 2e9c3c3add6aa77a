#pragma once

// The text preview (TXTArqTexto): a read-only monospace view of the lines of a fixed-width source,
// with both scroll bars. It paints only the lines in sight, straight from the core's line store,
// so a file of a million lines costs the view nothing and opens as fast as the core reads it.
// The mouse selects as in a text editor (click and drag), and so does the keyboard: a caret that
// the arrows, Home, End and the page keys move, Shift extending the selection. The selection's
// read-out (line, column, size, and the record part of a Header/Detalhe file) is the view's
// tooltip and its signal.
// A tab or other control character takes one blank cell, so columns on screen are characters.

#include <QAbstractScrollArea>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "source/previa/LeituraSelecao.h"
#include "source/previa/Previa.h"
#include "support/TiposArquivo.h"

namespace versalto {

class VisaoTexto : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit VisaoTexto(QWidget* pai = nullptr);

  // Shows the lines of a text preview (kept alive by the view, never copied); null empties the
  // view. The kind words the read-out ("Registro: " for Header/Detalhe).
  void MostraPrevia(std::shared_ptr<const Previa> previa, TipoArquivo tipo);
  const std::shared_ptr<const Previa>& PreviaMostrada() const { return previa; }

  // What a paint shows now: the first line and column in sight (0-based) and the visible part
  // of each line in sight.
  struct TextoVisivel {
    int64_t primeiraLinha = 0;
    int64_t primeiraColuna = 0;
    QStringList linhas;
  };
  TextoVisivel Visivel() const;

  // The read-out of the current selection; nullopt when nothing is selected.
  std::optional<LeituraSelecao> Selecao() const;
  // The caret, where the selection ends: the line and the characters before it (0-based).
  std::pair<int64_t, int64_t> PosicaoCursor() const { return {cursor.linha, cursor.coluna}; }

  // Where the character at line `linha`, column `coluna` (both 0-based) is drawn: the middle of
  // its left edge, in viewport coordinates.
  QPoint PontoDoCaractere(int64_t linha, int64_t coluna) const;

  // Brings line `linha` (0-based) to the middle of the view and selects it whole.
  void MostraLinha(int64_t linha);

 signals:
  // Every change of the selection (TXTArqTextoSelectionChange); nullopt when it became empty.
  void SelecaoAlterada(const std::optional<versalto::LeituraSelecao>& leitura);
  // A double click on line `linha` (0-based) of the text.
  void LinhaDuploClicada(int64_t linha);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  // Every event of the view and of its viewport runs guarded.
  bool event(QEvent* evento) override;
  bool viewportEvent(QEvent* evento) override;

 private:
  // A place between characters: the line and the characters before it (0-based).
  struct Posicao {
    int64_t linha = 0;
    int64_t coluna = 0;
    auto operator<=>(const Posicao&) const = default;
  };

  int64_t QuantidadeLinhas() const;
  int64_t LinhasNaTela() const;
  int64_t ColunasNaTela() const;
  void AtualizaMedidas();
  void AtualizaBarras();
  Posicao PosicaoDoPonto(QPoint ponto) const;
  void MoveCursor(QPoint ponto);
  void RolaParaOMouse();
  int64_t Comprimento(int64_t linha) const;
  // Where a caret key takes the caret; nullopt for a key that is no caret move.
  std::optional<Posicao> DestinoDaTecla(const QKeyEvent& evento);
  // Scrolls the caret into sight.
  void MostraCursor();
  // The highlight of the selection on a line drawn at height y; empty when none.
  QRectF RetanguloSelecao(int64_t linha, int64_t primeiraColuna, int y) const;
  void AvisaSelecao();

  std::shared_ptr<const Previa> previa;
  TipoArquivo tipo = TipoArquivo::Simples;
  int64_t maiorLinha = 0;  // characters of the longest line

  double larguraCaractere = 1;
  int alturaLinha = 1;
  int ascendente = 0;

  Posicao ancora;
  Posicao cursor;
  bool selecionando = false;
  // The column Up and Down keep to across shorter lines; -1 until a vertical move.
  int64_t colunaVertical = -1;
  QPoint ultimoPontoMouse;
  QTimer rolagem;  // scrolls while a drag is held beyond the view's edge
};

}  // namespace versalto
