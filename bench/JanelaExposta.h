#pragma once

// Waits until a shown window is on the screen, and its first paint done, before timing it.

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace versalto {

inline void EsperaExposta(QWidget& janela) {
  while (!janela.windowHandle() || !janela.windowHandle()->isExposed())
    QApplication::processEvents();
  QApplication::processEvents();
}

}  // namespace versalto
