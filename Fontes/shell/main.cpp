// The desktop program versalto.

#include "shell/FormConversor.h"
#include "shell/QtInstanciaUnica.h"
#include "shell/QtPrograma.h"
#include "support/DialogosComLog.h"
#include "support/Plataforma.h"
#include "support/QtDialogos.h"

int main(int argc, char* argv[]) {
  versalto::GravacaoAlemDoLimiteFalha();
  versalto::AplicacaoVersalto aplicacao(argc, argv);
  versalto::DialogosJanela janelas;
  versalto::DialogosComLog dialogos(janelas);
  versalto::InstanciaUnica instancia;
  // A false answer from IniciaPrograma ends the program with status 0 before any window is made.
  if (!versalto::IniciaPrograma(instancia, dialogos)) return 0;

  versalto::TFrmConversor principal(dialogos);
  principal.Mostra();
  // The window stays up while Qt's event loop runs, and the loop's exit code becomes the
  // program's.
  return QApplication::exec();
}
