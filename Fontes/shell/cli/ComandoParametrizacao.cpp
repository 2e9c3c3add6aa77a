#include <cstdio>

#include "shell/cli/Comandos.h"

namespace versalto::cli {

namespace {

int Executa(const std::vector<std::string>& /*argumentos*/) {
  std::fputs("Comando parametrizacao ainda não disponível.\n", stderr);
  return kSaidaFalha;
}

}  // namespace

Comando ComandoParametrizacao() {
  return {"parametrizacao", Executa, "  parametrizacao (ainda não disponível)\n"};
}

}  // namespace versalto::cli
