/*
 * Checks that NaLinha, and AcrescentaNaLinha appending to a given string, write CR, LF, tab, ESC,
 * DEL and other control bytes as \x followed by two uppercase hex digits. Every other byte,
 * backslashes included, passes unchanged.
 */
#include "support/TextoNaLinha.h"

#include <gtest/gtest.h>

#include <string>

namespace versalto {
namespace {

TEST(TextoNaLinha, ControlesEscritosComoHexadecimal) {
  const std::pair<std::string, std::string> casos[] = {
      {"", ""},
      {"Ramo 21", "Ramo 21"},
      {"1\r\n\r\nTotal de Erros: 0\n", "1\\x0D\\x0A\\x0D\\x0ATotal de Erros: 0\\x0A"},
      {"a\tb\x7f\x1b[2J", "a\\x09b\\x7F\\x1B[2J"},
      {"S\xe3o \\x0A", "S\xe3o \\x0A"},  // Windows-1252 letters and backslashes stay
  };
  for (const auto& [valor, esperado] : casos) {
    EXPECT_EQ(NaLinha(valor), esperado);
    std::string destino = "Documento ";
    AcrescentaNaLinha(destino, valor);
    EXPECT_EQ(destino, "Documento " + esperado);
  }
}

}  // namespace
}  // namespace versalto
