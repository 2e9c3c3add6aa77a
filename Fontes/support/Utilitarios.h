#pragma once

// Small text, date and folder helpers. Two families: the general one lets failures through; the
// layout one (used per field and per record by the fixed-width writer) never throws: it writes
// the failure to the error log and gives back what it had built so far.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/Plataforma.h"

namespace versalto {

// ---- General family ----

// The second argument when the condition holds, else the third (both are evaluated).
template <class A, class B>
std::common_type_t<std::decay_t<A>, std::decay_t<B>> SeEntao(bool condicao, A&& seVerdade,
                                                             B&& seFalso) {
  if (condicao) return std::forward<A>(seVerdade);
  return std::forward<B>(seFalso);
}

// The text repeated `quantidade` times; empty when quantidade <= 0.
std::string RepeteTexto(std::string_view texto, int quantidade);

// The decimal text of the number with "0" in front up to `largura` characters; a longer text
// is returned whole.
std::string ZerosEsquerda(int64_t valor, int largura);

// The fill put in front once per missing character, then the result cut to its first `largura`
// characters (a longer text loses its right-hand end).
std::string PreencheEsquerda(std::string_view texto, int largura, std::string_view preenchimento);

// The parent folder of P, fully expanded, without a trailing "/" (so "" when P is the root).
std::string PastaPai();

// Creates the folder and every missing folder above it; FalhaArquivo when that is impossible.
void CriaPastas(const std::filesystem::path& pasta);

int DiaDe(const Data& data);
int MesDe(const Data& data);
int AnoDe(const Data& data);
inline int DiaDe(const DataHora& instante) {
  return DiaDe(instante.data);
}
inline int MesDe(const DataHora& instante) {
  return MesDe(instante.data);
}
inline int AnoDe(const DataHora& instante) {
  return AnoDe(instante.data);
}

// ---- Layout family (never throws) ----

// The computer's name; "#Error#" when the system does not report one.
std::string NomeMaquina();

std::string RepeteString(std::string_view texto, int quantidade);

// The text without surrounding blanks, with "0" in front up to `largura` characters.
std::string CompletaZeros(std::string_view texto, int largura);
void CompletaZeros(std::string& destino, std::string_view texto, int largura);

// As PreencheEsquerda, with the fill at the end; the result is cut to `largura` characters.
std::string PreencheDireita(std::string_view texto, int largura, std::string_view preenchimento);
void PreencheDireita(std::string& destino, std::string_view texto, int largura,
                     std::string_view preenchimento);

// Every character is "0" to "9" (true for the empty text). Inline: the integer validator asks
// it of every value.
inline bool ApenasDigitos(std::string_view texto) {
  for (char c : texto) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// P, as PastaPrograma; empty when it cannot be found.
std::filesystem::path DiretorioPrograma();

}  // namespace versalto
