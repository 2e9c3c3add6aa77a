// Split against a plain reading of its rules: blanks turned into a marker, the line cut, the
// marker turned back. Both must agree whenever the separator is not a character of the marker.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "source/Split.h"

namespace {

std::string Substitui(std::string_view s, std::string_view de, std::string_view para) {
  std::string r;
  std::size_t inicio = 0;
  for (std::size_t p = s.find(de); p != std::string_view::npos; p = s.find(de, inicio)) {
    r.append(s.substr(inicio, p - inicio)).append(para);
    inicio = p + de.size();
  }
  return r.append(s.substr(inicio));
}

bool Controle(char c) {
  return static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 32;
}

std::vector<std::string> Referencia(std::string_view sep, std::string_view linhaOriginal) {
  std::string linha(linhaOriginal);
  if (sep != " ") linha = Substitui(linha, " ", "[*ESPACO*]");
  const bool temSep = !sep.empty();
  const char d = temSep ? sep[0] : '\0';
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
      while (i < n && !Controle(linha[i]) && !(temSep && linha[i] == d))
        campo += linha[i++];
    }
    campos.push_back(campo);
    while (i < n && Controle(linha[i]))
      ++i;
    if (i < n && temSep && linha[i] == d) {
      if (i + 1 == n) campos.emplace_back();
      ++i;
      while (i < n && Controle(linha[i]))
        ++i;
    }
  }
  for (std::string& c : campos)
    c = Substitui(c, "[*ESPACO*]", " ");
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
  if (!sep.empty() && std::string_view("[*ESPACO]").find(sep[0]) != std::string_view::npos &&
      sep != " ") {
    return 0;
  }
  if (campos != Referencia(sep, linha)) std::abort();
  return 0;
}
