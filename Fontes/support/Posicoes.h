#pragma once

// Positions and sizes of a parametrization (COLUNA, POSINI, TAMANHO, a marked stretch): 1-based,
// kept as 32-bit integers, and only a positive number is one. Every offset made of them is worked
// out here, checked, so that no number (0, negative, the most negative, a size past any text)
// wraps a cut round to another field's characters or overflows on the way.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace versalto {

// `quantidade` characters of `texto` from the 1-based `posicao`, fewer or none when the text is
// shorter; none when either is not positive. Inlined: it runs for every field of every record.
[[gnu::always_inline]] inline std::string_view TrechoNaPosicao(std::string_view texto,
                                                               int64_t posicao,
                                                               int64_t quantidade) {
  if (posicao < 1 || quantidade < 1) return {};
  const auto inicio = static_cast<uint64_t>(posicao) - 1;
  if (inicio >= texto.size()) return {};
  const uint64_t resto = texto.size() - inicio;
  const uint64_t tamanho = std::min(static_cast<uint64_t>(quantidade), resto);
  return texto.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(tamanho));
}

// The 0-based index of a 1-based position; nullopt when it is not positive.
template <std::signed_integral T>
constexpr std::optional<T> IndiceDaPosicao(T posicao) {
  if (posicao < 1) return std::nullopt;
  return static_cast<T>(posicao - 1);
}

// A position or size counted in 64 bits as the table keeps it; nullopt when it is not positive
// or does not fit.
constexpr std::optional<int32_t> PosicaoDaTabela(int64_t valor) {
  if (valor < 1 || !std::in_range<int32_t>(valor)) return std::nullopt;
  return static_cast<int32_t>(valor);
}

}  // namespace versalto
