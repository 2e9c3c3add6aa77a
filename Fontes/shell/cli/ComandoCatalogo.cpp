#include <cstdio>

#include "shell/cli/Comandos.h"

namespace versalto::cli {

namespace {

int Executa(const std::vector<std::string>& /*argumentos*/) {
  std::fputs("Comando catalogo ainda não disponível.\n", stderr);
  return kSaidaFalha;
}

}  // namespace

Comando ComandoCatalogo() {
  return {"catalogo", Executa, "  catalogo (ainda não disponível)\n"};
}

}  // namespace versalto::cli
