// Split against a plain reading of its rules: blanks turned into a marker, the line cut, the
// marker turned back. Both must agree whenever the separator is not a character of the marker.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "source/texto/Split.h"
#include "support/Texto.h"

namespace {

using versalto::SubstituiTodos;

bool Controle(char c) {
  return static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 32;
}

// `sep` is never empty: Split refuses an empty separator.
std::vector<std::string> Referencia(std::string_view sep, std::string_view linhaOriginal) {
  std::string linha(linhaOriginal);
  if (sep != " ") linha = SubstituiTodos(linha, " ", "[*ESPACO*]");
  const char d = sep[0];
  std::vector<std::string> campos;
  std::size_t i = 0, n = linha.size();
  while (i < n && Controle(linha[i]))
    ++i;
  while (i < n) {
    std::string campo;
    if (linha[i] == '"') {
      ++i;
      while (i < n) {
        if (linha[i] == '"') {
          if (i + 1 < n && linha[i + 1] == '"') {
            campo += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        campo += linha[i++];
      }
    } else {
      while (i < n && !Controle(linha[i]) && linha[i] != d)
        campo += linha[i++];
    }
    campos.push_back(campo);
    while (i < n && Controle(linha[i]))
      ++i;
    if (i < n && linha[i] == d) {
      if (i + 1 == n) campos.emplace_back();
      ++i;
      while (i < n && Controle(linha[i]))
        ++i;
    }
  }
  for (std::string& c : campos)
    c = SubstituiTodos(c, "[*ESPACO*]", " ");
  return campos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  if (tamanho < 1) return 0;
  std::size_t tamSep = 1 + dados[0] % 2;
  if (tamanho < 1 + tamSep) return 0;
  std::string_view sep(reinterpret_cast<const char*>(dados + 1), tamSep);
  std::string_view linha(reinterpret_cast<const char*>(dados + 1 + tamSep), tamanho - 1 - tamSep);
  static std::vector<std::string> campos;  // reused, as callers do
  versalto::Split(sep, linha, campos);
  if (std::string_view("[*ESPACO]").find(sep[0]) != std::string_view::npos && sep != " ") return 0;
  if (campos != Referencia(sep, linha)) std::abort();
  return 0;
}
