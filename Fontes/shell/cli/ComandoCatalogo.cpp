/*
 * Builds the catalogo command, which writes the freshly built catalogue table as a parametrization
 * file to the single path it is given, with any failure shown on the terminal.
 */
#include <cstdio>

#include "model/CatalogoInicial.h"
#include "model/PacoteDados.h"
#include "shell/cli/Comandos.h"
#include "shell/cli/InteracaoTerminal.h"
#include "shell/cli/Terminal.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"

namespace versalto::cli {

namespace {

int Executa(const std::vector<std::string>& argumentos) {
  // Any number of arguments other than one prints the usage and returns status 2 before anything
  // is written.
  if (auto saida = LeArgumentoUnico(argumentos, "versalto-cli catalogo DESTINO.xml")) return *saida;
  try {
    GravaTabelaParametrizacao(argumentos[0], TabelaCatalogo());
    return 0;
  } catch (const std::exception& falha) {
    InteracaoTerminal terminal;
    MostraFalha(terminal, falha);
    return kSaidaFalha;
  }
}

}  // namespace

Comando ComandoCatalogo() {
  return {"catalogo", Executa,
          "  catalogo DESTINO.xml\n"
          "      Grava em DESTINO.xml a tabela do catálogo recém-montada (os 51 campos com seus\n"
          "      valores iniciais), no formato de um arquivo de parametrização.\n"};
}

}  // namespace versalto::cli
