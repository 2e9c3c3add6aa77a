#include "support/QtGuarda.h"

#include <QtDebug>
#include <string>

#include "support/QtTexto.h"

namespace versalto {

namespace {

Dialogos* dialogosDaGuarda = nullptr;

}  // namespace

void DefineDialogosDaGuarda(Dialogos* dialogos) {
  dialogosDaGuarda = dialogos;
}

void MostraFalhaNoPrograma(std::optional<Operacao> operacao) noexcept {
  if (dialogosDaGuarda != nullptr) {
    MostraFalhaAtual(*dialogosDaGuarda, operacao);
    return;
  }
  try {
    std::string texto = MensagemDaFalhaAtual();
    if (operacao) texto.insert(0, PrefixoFalha(*operacao));
    qCritical().noquote() << "Versalto:" << TextoQt(texto);
  } catch (...) {
    // Nothing more can be said; the step still ends here.
  }
}

}  // namespace versalto
