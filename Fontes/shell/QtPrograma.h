#pragma once

// The desktop program's start, before its main window: the application's title, the skin of
// P/SKIN.CFG, the refusal of a second copy and the dialog pictures written into P/../Img.

#include "shell/QtInstanciaUnica.h"
#include "support/Interacao.h"

namespace versalto {

// The names Qt keeps for the application (organization "OV&E", application "Versalto": its
// per-user folders follow them), its menu entry versalto.desktop and the icon of its windows.
void NomeiaAplicacao();

// False when another copy runs: its message has been shown, and the program ends.
bool IniciaPrograma(InstanciaUnica& instancia, Dialogos& dialogos);

}  // namespace versalto
