/*
 * Finds a field's slot by a linear search of kCatalogo that ignores letter case.
 */
#include "model/Catalogo.h"

namespace versalto {

int IndiceCampo(std::string_view campo) {
  for (int i = 0; i < kQuantidadeCampos; ++i) {
    if (IguaisSemCaixa(kCatalogo[static_cast<std::size_t>(i)].campo, campo)) return i;
  }
  return -1;
}

}  // namespace versalto
