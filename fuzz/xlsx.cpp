// libFuzzer target of the .xlsx reader: the input is the whole package, read from memory.
#include <zip.h>

#include <cstddef>
#include <cstdint>

#include "source/xlsx/LeitorXlsx.h"
#include "support/Erros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  zip_source_t* origem = zip_source_buffer_create(dados, tamanho, 0, nullptr);
  if (origem == nullptr) return 0;
  versalto::LimitesXlsx limites;
  limites.maximoPorParte = limites.maximoTotal = 64u << 20;  // within libFuzzer's memory limit
  try {
    versalto::LerXlsx(origem, limites);
  } catch (const versalto::Falha&) {
  }
  return 0;
}
