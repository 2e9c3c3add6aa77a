/*
 * Keeps a quoted value on one line by escaping each control byte through AcrescentaEscapeHex and
 * copying the runs between those bytes unchanged.
 */
#include "support/TextoNaLinha.h"

#include "support/Texto.h"

namespace versalto {

namespace {

constexpr bool Controle(char c) {
  // The cast keeps bytes above 0x7F out of the test, since as a signed char they would be
  // negative.
  auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

}  // namespace

void AcrescentaNaLinha(std::string& destino, std::string_view valor) {
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < valor.size(); ++i) {
    if (!Controle(valor[i])) continue;
    destino.append(valor.substr(inicio, i - inicio));
    AcrescentaEscapeHex(destino, valor[i]);
    inicio = i + 1;
  }
  destino.append(valor.substr(inicio));
}

std::string NaLinha(std::string_view valor) {
  std::string r;
  r.reserve(valor.size());
  AcrescentaNaLinha(r, valor);
  return r;
}

}  // namespace versalto
