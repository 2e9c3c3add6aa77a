/*
 * Clears the field values and error text before a record and sets its number; the key values
 * persist.
 */
#include "source/estado/EstadoRegistro.h"

namespace versalto {

void EstadoRegistro::IniciaRegistro(int64_t numeroRegistro) {
  for (std::string& v : valores)
    v.clear();
  erros.clear();
  numero = numeroRegistro;
}

}  // namespace versalto
