#pragma once

// The canonical decimal form (at least two integer digits, a comma, two decimals, rounded half
// away from zero) written straight from the text when it is a plain decimal that fits in
// 64 bits; the exact general way (LeDecimal, FormataDuasCasas) handles everything else.

#include <string>
#include <string_view>

namespace versalto {

// When `texto` is [sign]digits[,digits] with at most 15 significant integer digits, writes
// into `destino` exactly what FormataDuasCasas(*LeDecimal(texto)) gives and returns true.
// Otherwise returns false and leaves `destino` alone. `texto` may view into `destino`.
bool EscreveDuasCasasRapido(std::string_view texto, std::string& destino);

}  // namespace versalto
