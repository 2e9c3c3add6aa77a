#include "support/FalhaAtual.h"

#include <cstdio>

#include "support/Texto.h"

namespace versalto {

std::string MensagemDaFalhaAtual() {
  try {
    throw;
  } catch (const std::exception& falha) {
    return MensagemDaFalha(falha);
  } catch (...) {
    return std::string(kFalhaInesperada);
  }
}

void MostraFalhaAtual(Dialogos& dialogos, std::optional<Operacao> operacao) noexcept {
  try {
    std::string texto = MensagemDaFalhaAtual();
    if (operacao) texto.insert(0, PrefixoFalha(*operacao));
    dialogos.MostraMensagem(texto, TipoDialogo::Erro);
  } catch (...) {
    // No dialog could be shown (no memory left, or the dialog itself failed): the operation
    // still ends here, and the error stream says why.
    std::fputs("Versalto: uma falha não pôde ser mostrada.\n", stderr);
  }
}

}  // namespace versalto
