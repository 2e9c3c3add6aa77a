#include <cstdio>

#include "shell/cli/Comandos.h"

namespace versalto::cli {

namespace {

int Executa(const std::vector<std::string>& /*argumentos*/) {
  std::fputs("Comando previa ainda não disponível.\n", stderr);
  return kSaidaFalha;
}

}  // namespace

Comando ComandoPrevia() {
  return {"previa", Executa, "  previa (ainda não disponível)\n"};
}

}  // namespace versalto::cli
