#include "shell/cli/Terminal.h"

#include <string>

#include "support/Texto.h"

namespace versalto::cli {

bool EscreveBruto(std::FILE* destino, std::string_view cp1252) {
  std::string utf8 = Cp1252ParaUtf8(cp1252);
  return std::fwrite(utf8.data(), 1, utf8.size(), destino) == utf8.size();
}

bool EscreveTexto(std::FILE* destino, std::string_view cp1252) {
  std::string linhas;
  linhas.reserve(cp1252.size() + 1);
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    char c = cp1252[i];
    if (c == '\r') {
      if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
      c = '\n';
    }
    if (ComandaTerminal(c)) {
      AcrescentaEscapeHex(linhas, c);
    } else {
      linhas.push_back(c);
    }
  }
  linhas.push_back('\n');
  return EscreveBruto(destino, linhas);
}

}  // namespace versalto::cli
