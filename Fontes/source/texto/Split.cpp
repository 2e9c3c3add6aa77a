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
  if (separador.empty()) throw Falha("Separador de campos vazio.");
  Regras r{};
  r.protegeBrancos = separador != " ";
  // A protected blank can never separate, even when it is the separator's first character.
  r.temSeparador = !(r.protegeBrancos && separador.front() == ' ');
  r.separador = separador.front();
  return r;
}

// Where the fields that change are built: the free end of a buffer at least as long as the line
// (a built field is never longer than the bytes it comes from).
struct Montagem {
  char* livre;

  std::string_view Guarda(const char* inicio) const {
    return {inicio, static_cast<std::size_t>(livre - inicio)};
  }
  void Acrescenta(std::string_view trecho) {
    std::memcpy(livre, trecho.data(), trecho.size());
    livre += trecho.size();
  }
};

// Reads the quoted field that starts at linha[i] (a double quote); returns the position after
// its closing quote, or the line's end when the quote is never closed. The field views into the
// line unless it holds a doubled quote; then it is built in `montagem`.
std::size_t LeCampoEntreAspas(std::string_view linha, std::size_t i, Montagem& montagem,
                              std::string_view& campo) {
  ++i;
  const std::size_t inicio = i;
  const char* montado = nullptr;  // the start of the built field, once a doubled quote is seen
  std::size_t fim = linha.size();
  std::size_t depois = linha.size();
  while (i < linha.size()) {
    const void* achada = std::memchr(linha.data() + i, '"', linha.size() - i);
    if (achada == nullptr) break;
    std::size_t aspa = static_cast<std::size_t>(static_cast<const char*>(achada) - linha.data());
    if (aspa + 1 < linha.size() && linha[aspa + 1] == '"') {
      if (montado == nullptr) {
        montado = montagem.livre;
        montagem.Acrescenta(linha.substr(inicio, i - inicio));
      }
      montagem.Acrescenta(linha.substr(i, aspa + 1 - i));  // up to and with one quote
      i = aspa + 2;
      continue;
    }
    fim = aspa;
    depois = aspa + 1;
    break;
  }
  if (montado == nullptr) {
    campo = linha.substr(inicio, fim - inicio);
  } else {
    montagem.Acrescenta(linha.substr(i, fim - i));
    campo = montagem.Guarda(montado);
  }
  return depois;
}

// `campo` with every "[*ESPACO*]" read as a blank, built in `montagem`; `campo` may lie at the
// start of the free end itself (the building only ever moves bytes back).
std::string_view RestauraBrancos(std::string_view campo, Montagem& montagem) {
  char* destino = montagem.livre;
  std::size_t escritos = 0;
  std::size_t origem = 0;
  for (;;) {
    std::size_t achada = campo.find(kEspacoProtegido, origem);
    std::size_t ate = achada == std::string_view::npos ? campo.size() : achada;
    std::memmove(destino + escritos, campo.data() + origem, ate - origem);
    escritos += ate - origem;
    if (achada == std::string_view::npos) break;
    destino[escritos++] = ' ';
    origem = achada + kEspacoProtegido.size();
  }
  montagem.livre = destino + escritos;
  return {destino, escritos};
}

constexpr uint8_t kSaltavel = 1;
constexpr uint8_t kSepara = 2;

}  // namespace

// The rules become a table once per separator: the scan of every field looks up each character
// once instead of testing it against them.
void CamposDaLinha::Prepara(std::string_view separador) {
  if (preparado_ && separador == separador_ && !separador.empty()) return;
  const Regras regras = RegrasDe(separador);
  for (std::size_t b = 0; b < classes_.size(); ++b) {
    const auto c = static_cast<char>(b);
    classes_[b] = static_cast<uint8_t>((regras.Saltavel(c) ? kSaltavel : 0) |
                                       (regras.Separa(c) ? kSepara : 0));
  }
  separador_.assign(separador);
  preparado_ = true;
}

void CamposDaLinha::Divide(std::string_view separador, std::string_view linha) {
  Prepara(separador);
  const auto classe = [this](char c) { return classes_[static_cast<unsigned char>(c)]; };
  campos_.clear();
  if (montagem_.size() < linha.size()) montagem_.resize(linha.size());
  Montagem montagem{montagem_.data()};
  const bool temMarca = linha.find(kEspacoProtegido) != std::string_view::npos;

  const std::size_t n = linha.size();
  std::size_t i = 0;
  while (i < n && (classe(linha[i]) & kSaltavel) != 0)
    ++i;
  while (i < n) {
    std::string_view campo;
    char* montado = montagem.livre;
    if (linha[i] == '"') {
      i = LeCampoEntreAspas(linha, i, montagem, campo);
    } else {
      std::size_t inicio = i;
      while (i < n && classe(linha[i]) == 0)
        ++i;
      campo = linha.substr(inicio, i - inicio);
    }
    if (temMarca && campo.find(kEspacoProtegido) != std::string_view::npos) {
      // A field built just now is rebuilt where it lies.
      if (campo.data() == montado) montagem.livre = montado;
      campo = RestauraBrancos(campo, montagem);
    }
    campos_.push_back(campo);
    while (i < n && (classe(linha[i]) & kSaltavel) != 0)
      ++i;
    if (i < n && (classe(linha[i]) & kSepara) != 0) {
      if (i + 1 == n) campos_.emplace_back();
      ++i;
      while (i < n && (classe(linha[i]) & kSaltavel) != 0)
        ++i;
    }
  }
}

void Split(std::string_view separador, std::string_view linha, std::vector<std::string>& campos) {
  CamposDaLinha divisao;
  divisao.Divide(separador, linha);
  campos.resize(divisao.Quantidade());
  for (std::size_t i = 0; i < campos.size(); ++i)
    campos[i].assign(divisao[i]);
}

}  // namespace versalto
