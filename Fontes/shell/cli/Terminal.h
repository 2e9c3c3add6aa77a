#pragma once

// Writing Windows-1252 core texts to the terminal, in UTF-8, with CRs as line breaks.

#include <cstdio>
#include <string_view>

namespace versalto::cli {

// The text in UTF-8; each CR, LF or CR LF becomes one line break; a line break at the end.
void EscreveTexto(std::FILE* destino, std::string_view cp1252);
// The text in UTF-8, unchanged otherwise (no line break added).
void EscreveBruto(std::FILE* destino, std::string_view cp1252);

}  // namespace versalto::cli
