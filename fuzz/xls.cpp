// .xls reader: any bytes give either a sheet or a FalhaFormato, never a crash, a hang or
// memory out of proportion to the input.

#include <cstddef>
#include <cstdint>
#include <span>

#include "source/xls/LeitorXls.h"
#include "support/Erros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  try {
    versalto::LerXls(std::span<const uint8_t>(dados, tamanho));
  } catch (const versalto::FalhaFormato&) {
  }
  return 0;
}
