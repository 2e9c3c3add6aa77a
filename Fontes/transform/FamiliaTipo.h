#pragma once

// The type family of a parametrization row, read from its TIPO text turned to upper case:
// containing "TEXTO", equal to "INTEIRO", "DATA" or "HORA", containing "DECIMAL"; any other
// type has no validator and its value slot stays empty.

#include <string_view>

#include "support/Texto.h"

namespace versalto {

enum class FamiliaTipo { Texto, Inteiro, Data, Hora, Decimal, Nenhuma };

inline FamiliaTipo FamiliaDeValidacao(std::string_view tipo) {
  std::string t = Maiusculas(tipo);
  if (ContemTexto(t, "TEXTO")) return FamiliaTipo::Texto;
  if (t == "INTEIRO") return FamiliaTipo::Inteiro;
  if (t == "DATA") return FamiliaTipo::Data;
  if (t == "HORA") return FamiliaTipo::Hora;
  if (ContemTexto(t, "DECIMAL")) return FamiliaTipo::Decimal;
  return FamiliaTipo::Nenhuma;
}

}  // namespace versalto
