// Any bytes as a data packet: a clear refusal or a table that writes and reads back the same.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/PacoteDados.h"
#include "support/Erros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace versalto;
  try {
    TabelaParametrizacao tabela =
        MontaTabela(LePacoteDados({reinterpret_cast<const char*>(dados), tamanho}, "f"), "f");
    std::string pacote = EscrevePacoteDados(tabela);
    if (!(MontaTabela(LePacoteDados(pacote, "f"), "f") == tabela)) std::abort();
  } catch (const Falha&) {
  }
  return 0;
}
