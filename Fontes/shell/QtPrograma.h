#pragma once

// The desktop program's start, before its main window: the application's title, Qt's own texts
// in Portuguese, the skin of P/SKIN.CFG, the refusal of a second copy and the dialog pictures
// written into P/../Img.

#include <QString>
#include <QStringList>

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

// Where Qt's Brazilian Portuguese texts (qtbase_pt_BR.qm) are looked for, in this order: the
// folder translations beside the executable (a portable copy of build/bin carries it), the
// installed share/versalto/translations, then Qt's own folder.
QStringList PastasTraducoesQt();

// Installs the first qtbase_pt_BR.qm found for the whole application, once; returns its path,
// empty when none was found (Qt's texts then stay in English, and a warning says so).
QString CarregaTraducoesQt();

// False when another copy runs: its message has been shown, and the program ends.
bool IniciaPrograma(InstanciaUnica& instancia, Dialogos& dialogos);

}  // namespace versalto
