#pragma once

// The desktop program's start, before its main window: the application's title, the skin of
// P/SKIN.CFG, the refusal of a second copy and the dialog pictures written into P/../Img.

#include <QApplication>

#include "shell/QtInstanciaUnica.h"
#include "support/Interacao.h"

namespace versalto {

// The program's application, with a last guard in its event dispatch: a failure that got past
// every handler's own guard is shown (through the main window's dialogs) instead of ending the
// program.
class AplicacaoVersalto : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* destino, QEvent* evento) override;
};

// The names Qt keeps for the application (organization "OV&E", application "Versalto": its
// per-user folders follow them), its menu entry versalto.desktop and the icon of its windows.
void NomeiaAplicacao();

// False when another copy runs: its message has been shown, and the program ends.
bool IniciaPrograma(InstanciaUnica& instancia, Dialogos& dialogos);

}  // namespace versalto
