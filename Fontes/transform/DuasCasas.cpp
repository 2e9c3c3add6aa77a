/*
 * Writes the two-decimal form straight from the text. It scans an optional sign, leading zeros,
 * integer digits and comma decimals, and refuses anything else. When the third decimal is below 5
 * it copies the digits; otherwise it rounds up through a 64-bit count of hundredths.
 */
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
  const std::size_t inicioSignificativos = i;
  while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
    ++i;
  const std::string_view significativos =
      texto.substr(inicioSignificativos, i - inicioSignificativos);
  // Fifteen digits times 100, plus 100, stays far below the uint64_t limit, so the rounding path
  // cannot overflow.
  if (significativos.size() > 15) return false;
  temDigito |= !significativos.empty();
  int decimais[3] = {0, 0, 0};
  if (i < texto.size() && texto[i] == ',') {
    ++i;
    for (int k = 0; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, ++k) {
      // Only three decimals are kept, since the third alone decides the rounding. Later ones are
      // still checked as digits: "1,23499" gives "01,23".
      if (k < 3) decimais[k] = texto[i] - '0';
      temDigito = true;
    }
  }
  if (i != texto.size() || !temDigito) return false;

  char b[32];
  char* p = b;
  if (decimais[2] < 5) {
    // Nothing to round: the digits as they are, at least two before the comma.
    bool zero = significativos.empty() && decimais[0] == 0 && decimais[1] == 0;
    if (negativo && !zero) *p++ = '-';
    for (std::size_t k = significativos.size(); k < 2; ++k)
      *p++ = '0';
    for (char c : significativos)
      *p++ = c;
    *p++ = ',';
    *p++ = static_cast<char>('0' + decimais[0]);
    *p++ = static_cast<char>('0' + decimais[1]);
    destino.assign(b, p);
    return true;
  }

  uint64_t inteiros = 0;
  for (char c : significativos)
    inteiros = inteiros * 10 + static_cast<uint64_t>(c - '0');
  // The third decimal is 5 or more here: round up.
  uint64_t centesimos = inteiros * 100 + static_cast<uint64_t>(decimais[0] * 10 + decimais[1]) + 1;

  if (negativo) *p++ = '-';
  uint64_t parteInteira = centesimos / 100;
  // Pads the integer part to at least two digits, matching the copying branch.
  if (parteInteira < 10) *p++ = '0';
  p = std::to_chars(p, b + sizeof b, parteInteira).ptr;
  *p++ = ',';
  *p++ = static_cast<char>('0' + centesimos % 100 / 10);
  *p++ = static_cast<char>('0' + centesimos % 10);
  destino.assign(b, p);
  return true;
}

}  // namespace versalto
