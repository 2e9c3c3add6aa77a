/*
 * Sizes and places windows inside the free area of their screen. CabeNaTela gets the area from
 * AreaLivre and the frame from MolduraJanela, caps the client size with TamanhoQueCabe, then
 * pushes the frame rectangle inside with LugarQueCabe.
 */
#include "support/QtTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace versalto {

QMargins MolduraJanela(const QWidget* janela) {
  if (const QWindow* handle = janela->windowHandle()) {
    const QMargins conhecida = handle->frameMargins();
    // A null margin means the window system has not reported a frame yet, so the reserve below is
    // used instead.
    if (!conhecida.isNull()) return conhecida;
  }
  if (janela->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  const int borda = std::max(4, janela->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  const int titulo = std::max(30, janela->style()->pixelMetric(QStyle::PM_TitleBarHeight));
  // With the floors of 4 and 30, a 1920 x 1040 area leaves at most 1912 x 1006 for the client.
  return QMargins(borda, titulo, borda, borda);
}

QRect AreaLivre(const QWidget* janela) {
  QScreen* tela = janela != nullptr && janela->screen() != nullptr
                      ? janela->screen()
                      : QGuiApplication::primaryScreen();
  return tela != nullptr ? tela->availableGeometry() : QRect();
}

QSize TamanhoQueCabe(QSize desenho, QMargins moldura, QRect area) {
  const int largura = area.width() - moldura.left() - moldura.right();
  const int altura = area.height() - moldura.top() - moldura.bottom();
  return QSize(std::max(1, std::min(desenho.width(), largura)),
               std::max(1, std::min(desenho.height(), altura)));
}

QRect LugarQueCabe(QRect lugar, QRect area) {
  // Right and bottom are pulled in before left and top. A frame larger than the area therefore
  // ends up with its top-left corner at the area's.
  lugar.moveRight(std::min(lugar.right(), area.right()));
  lugar.moveBottom(std::min(lugar.bottom(), area.bottom()));
  lugar.moveLeft(std::max(lugar.left(), area.left()));
  lugar.moveTop(std::max(lugar.top(), area.top()));
  return lugar;
}

void CabeNaTela(QWidget* janela, Lugar onde) {
  const QRect area = AreaLivre(janela);
  if (area.isEmpty()) return;
  const QMargins moldura = MolduraJanela(janela);
  const QSize tamanho = TamanhoQueCabe(janela->size(), moldura, area);
  // Equal minimum and maximum means a fixed size, which resize alone would not change.
  if (janela->minimumSize() == janela->maximumSize()) {
    if (tamanho != janela->size()) janela->setFixedSize(tamanho);
  } else {
    // A window whose controls need more than the screen gives is still capped: its layout
    // squeezes them, which beats a window whose edges cannot be reached.
    const QSize minimo = janela->minimumSize().expandedTo(janela->minimumSizeHint());
    if (!minimo.boundedTo(tamanho).isEmpty() && minimo.boundedTo(tamanho) != minimo)
      janela->setMinimumSize(minimo.boundedTo(tamanho));
    janela->resize(tamanho);
  }
  QRect lugar(janela->pos(), tamanho.grownBy(moldura));
  // With Lugar::Atual the window keeps its position and moves only as far as it must to fit.
  if (onde == Lugar::Centro) lugar.moveCenter(area.center());
  janela->move(LugarQueCabe(lugar, area).topLeft());
}

}  // namespace versalto
