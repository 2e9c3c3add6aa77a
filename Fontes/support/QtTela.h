#pragma once

// Every window of the program fits the screen it opens on: its design size (pixels at 96 dots per
// inch, which Qt scales with the screen) is capped to the free area of that screen (the desktop
// without its panels), frame included, and the window is placed inside that area.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace versalto {

// The free area of the screen the window is on, or of the primary screen.
QRect AreaLivre(const QWidget* janela);

// The frame the window system puts around the window. Before the window is first mapped it is not
// known yet: a title bar and a thin border are then reserved, so the first placement fits too.
QMargins MolduraJanela(const QWidget* janela);

// The client size a window of design size `desenho` takes so that, with its frame `moldura`, it
// fits `area`; never below 1 x 1.
QSize TamanhoQueCabe(QSize desenho, QMargins moldura, QRect area);

// A window's frame `lugar` pushed back inside `area` where it sticks out (its size already fits).
QRect LugarQueCabe(QRect lugar, QRect area);

// Sizes and places a top-level window within the free area of its screen: its size (and its fixed
// size, if it has one) capped, its frame centred there, or kept where it is when that is inside.
// Every window calls it as it is first shown.
enum class Lugar { Centro, Atual };
void CabeNaTela(QWidget* janela, Lugar onde = Lugar::Centro);

}  // namespace versalto
