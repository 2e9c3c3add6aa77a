#include "transform/DuasCasas.h"

#include <charconv>
#include <cstdint>

namespace versalto {

bool EscreveDuasCasasRapido(std::string_view texto, std::string& destino) {
  std::size_t i = 0;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
  const std::size_t inicio = i;
  while (i < texto.size() && texto[i] == '0')
    ++i;
  bool temDigito = i > inicio;
  uint64_t inteiros = 0;
  int significativos = 0;
  for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
    if (++significativos > 15) return false;
    inteiros = inteiros * 10 + static_cast<uint64_t>(texto[i] - '0');
    temDigito = true;
  }
  int decimais[3] = {0, 0, 0};
  if (i < texto.size() && texto[i] == ',') {
    ++i;
    for (int k = 0; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, ++k) {
      if (k < 3) decimais[k] = texto[i] - '0';
      temDigito = true;
    }
  }
  if (i != texto.size() || !temDigito) return false;

  uint64_t centesimos = inteiros * 100 + static_cast<uint64_t>(decimais[0] * 10 + decimais[1]);
  if (decimais[2] >= 5) ++centesimos;

  char b[32];
  char* p = b;
  if (negativo && centesimos != 0) *p++ = '-';
  uint64_t parteInteira = centesimos / 100;
  if (parteInteira < 10) *p++ = '0';
  p = std::to_chars(p, b + sizeof b, parteInteira).ptr;
  *p++ = ',';
  *p++ = static_cast<char>('0' + centesimos % 100 / 10);
  *p++ = static_cast<char>('0' + centesimos % 10);
  destino.assign(b, p);
  return true;
}

}  // namespace versalto
