#include "source/Split.h"

#include "support/Erros.h"

namespace versalto {

namespace {

constexpr std::string_view kTokenEspaco = "[*ESPACO*]";

constexpr bool EhControle(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 1 && b <= 32;
}

// Puts `texto` into the next field of the list, reusing the string already there.
std::string& ProximoCampo(std::vector<std::string>& campos, std::size_t& usados) {
  if (usados == campos.size()) campos.emplace_back();
  std::string& campo = campos[usados++];
  campo.clear();
  return campo;
}

// A quoted field starting at linha[i] (the opening quote): "" inside stands for one quote; the
// field ends at the next lone quote, or at the end of the line. Returns the index after it.
std::size_t LeCampoEntreAspas(std::string_view linha, std::size_t i, std::string& campo) {
  ++i;
  while (i < linha.size()) {
    if (linha[i] == '"') {
      if (i + 1 < linha.size() && linha[i + 1] == '"') {
        campo.push_back('"');
        i += 2;
        continue;
      }
      return i + 1;
    }
    campo.push_back(linha[i++]);
  }
  return i;
}

void DesprotegeEspacos(std::string& campo) {
  std::size_t p = campo.find(kTokenEspaco);
  while (p != std::string::npos) {
    campo.replace(p, kTokenEspaco.size(), 1, ' ');
    p = campo.find(kTokenEspaco, p + 1);
  }
}

// The line with every blank replaced by the token, into a buffer kept from call to call.
std::string_view ProtegeEspacos(std::string_view linha) {
  thread_local std::string protegida;
  protegida.clear();
  for (char c : linha) {
    if (c == ' ') {
      protegida.append(kTokenEspaco);
    } else {
      protegida.push_back(c);
    }
  }
  return protegida;
}

}  // namespace

void Split(std::string_view separador, std::string_view linha, std::vector<std::string>& campos) {
  if (separador.empty()) throw Falha("Separador de campos vazio.");
  const char sep = separador[0];
  if (separador != " " && linha.find(' ') != std::string_view::npos) {
    linha = ProtegeEspacos(linha);
  }

  std::size_t usados = 0;
  std::size_t i = 0;
  const std::size_t n = linha.size();
  while (i < n && EhControle(linha[i]))
    ++i;
  while (i < n) {
    std::string& campo = ProximoCampo(campos, usados);
    if (linha[i] == '"') {
      i = LeCampoEntreAspas(linha, i, campo);
    } else {
      std::size_t inicio = i;
      while (i < n && linha[i] != sep && !EhControle(linha[i]))
        ++i;
      campo.assign(linha.substr(inicio, i - inicio));
    }
    while (i < n && EhControle(linha[i]))
      ++i;
    if (i < n && linha[i] == sep) {
      if (i + 1 == n) ProximoCampo(campos, usados);
      ++i;
      while (i < n && EhControle(linha[i]))
        ++i;
    }
  }
  campos.resize(usados);
  for (std::string& campo : campos) {
    if (campo.find('[') != std::string::npos) DesprotegeEspacos(campo);
  }
}

}  // namespace versalto
