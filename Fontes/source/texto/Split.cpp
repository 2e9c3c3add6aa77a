#include "source/texto/Split.h"

#include <cstring>

#include "support/Erros.h"

namespace versalto {

namespace {

constexpr std::string_view kEspacoProtegido = "[*ESPACO*]";

struct Regras {
  bool protegeBrancos;  // blanks are ordinary characters
  bool temSeparador;
  char separador;

  // Codes 1 to 32, except a protected blank.
  bool Saltavel(char c) const {
    auto b = static_cast<unsigned char>(c);
    return b >= 1 && b <= 32 && !(protegeBrancos && b == ' ');
  }
  bool Separa(char c) const { return temSeparador && c == separador; }
};

Regras RegrasDe(std::string_view separador) {
  Regras r{};
  r.protegeBrancos = separador != " ";
  // A protected blank can never separate, even when it is the separator's first character.
  r.temSeparador = !(r.protegeBrancos && separador.front() == ' ');
  r.separador = separador.front();
  return r;
}

// Reads the quoted field that starts at linha[i] (a double quote) into `campo`; returns the
// position after its closing quote, or the line's end when the quote is never closed.
std::size_t LeCampoEntreAspas(std::string_view linha, std::size_t i, std::string& campo) {
  ++i;
  while (i < linha.size()) {
    const void* achada = std::memchr(linha.data() + i, '"', linha.size() - i);
    if (achada == nullptr) break;
    std::size_t aspa = static_cast<std::size_t>(static_cast<const char*>(achada) - linha.data());
    campo.append(linha.data() + i, aspa - i);
    if (aspa + 1 < linha.size() && linha[aspa + 1] == '"') {
      campo.push_back('"');
      i = aspa + 2;
      continue;
    }
    return aspa + 1;
  }
  campo.append(linha.data() + i, linha.size() - i);
  return linha.size();
}

void RestauraBrancos(std::string& campo) {
  std::size_t p = campo.find(kEspacoProtegido);
  if (p == std::string::npos) return;
  std::size_t destino = p;
  std::size_t origem = p;
  while (origem < campo.size()) {
    if (campo.compare(origem, kEspacoProtegido.size(), kEspacoProtegido) == 0) {
      campo[destino++] = ' ';
      origem += kEspacoProtegido.size();
    } else {
      campo[destino++] = campo[origem++];
    }
  }
  campo.resize(destino);
}

}  // namespace

void Split(std::string_view separador, std::string_view linha, std::vector<std::string>& campos) {
  if (separador.empty()) throw Falha("Separador de campos vazio.");
  const Regras regras = RegrasDe(separador);
  std::size_t quantidade = 0;
  auto proximoCampo = [&]() -> std::string& {
    if (quantidade == campos.size()) campos.emplace_back();
    std::string& c = campos[quantidade++];
    c.clear();
    return c;
  };

  const std::size_t n = linha.size();
  std::size_t i = 0;
  while (i < n && regras.Saltavel(linha[i]))
    ++i;
  while (i < n) {
    std::string& campo = proximoCampo();
    if (linha[i] == '"') {
      i = LeCampoEntreAspas(linha, i, campo);
    } else {
      std::size_t inicio = i;
      while (i < n && !regras.Saltavel(linha[i]) && !regras.Separa(linha[i]))
        ++i;
      campo.assign(linha.data() + inicio, i - inicio);
    }
    while (i < n && regras.Saltavel(linha[i]))
      ++i;
    if (i < n && regras.Separa(linha[i])) {
      if (i + 1 == n) proximoCampo();
      ++i;
      while (i < n && regras.Saltavel(linha[i]))
        ++i;
    }
  }
  campos.resize(quantidade);

  if (linha.find(kEspacoProtegido) != std::string_view::npos) {
    for (std::string& campo : campos)
      RestauraBrancos(campo);
  }
}

}  // namespace versalto
