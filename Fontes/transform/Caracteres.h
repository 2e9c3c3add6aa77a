#pragma once

// Character filters on Windows-1252 text: the cleaning used by text formats and condition
// comparisons, blank removal for dates and times, and the digits of a number.

#include <string>
#include <string_view>

namespace versalto {

// Digits and unaccented letters survive; the accented letters of áàâãäéèêëíìîïóòôõöúùûüç (and
// their capitals) become their base letter, keeping case; every other character is dropped.
std::string RemoveChrEspeciais(std::string_view texto);
void RemoveChrEspeciaisNoLugar(std::string& texto);

// Every blank (character 32) removed; nothing else touched.
std::string RemoveBrancos(std::string_view texto);
void RemoveBrancosNoLugar(std::string& texto);

// The digits "0" to "9" of the text, in order.
std::string SomenteNumeros(std::string_view texto);
// The same into `destino` (which keeps its capacity).
void SomenteNumeros(std::string_view texto, std::string& destino);

}  // namespace versalto
