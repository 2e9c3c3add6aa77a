#include <cstdio>

#include "shell/cli/Comandos.h"

namespace versalto::cli {

namespace {

int Executa(const std::vector<std::string>& /*argumentos*/) {
  std::fputs("Comando converter ainda não disponível.\n", stderr);
  return kSaidaFalha;
}

}  // namespace

Comando ComandoConverter() {
  return {"converter", Executa, "  converter (ainda não disponível)\n"};
}

}  // namespace versalto::cli
