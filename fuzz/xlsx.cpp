// libFuzzer target of the .xlsx reader: the input is the whole package, read from memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "source/xlsx/LeitorXlsx.h"
#include "support/Erros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  versalto::LimitesXlsx limites;
  limites.maximoPorParte = limites.maximoTotal = 64u << 20;  // within libFuzzer's memory limit
  try {
    versalto::LerXlsxDaMemoria(std::string_view(reinterpret_cast<const char*>(dados), tamanho),
                               limites);
  } catch (const versalto::Falha&) {
  }
  return 0;
}
