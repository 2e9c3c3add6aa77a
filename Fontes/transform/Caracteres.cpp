/*
 * Filters Windows-1252 text byte by byte. A 256-entry table built at compile time maps each byte
 * to its replacement, or to 0 when the byte is dropped. The in-place variants compact the string
 * with a write index that trails the read position. The copying variants just filter a copy.
 */
#include "transform/Caracteres.h"

#include <algorithm>
#include <array>

#include "support/Texto.h"

namespace versalto {

namespace {

// For each byte: the character it becomes, or 0 when it is dropped.
constexpr std::array<char, 256> MontaTabelaLimpeza() {
  // Zero-initialised, so every byte not set below is dropped.
  std::array<char, 256> t{};
  for (int c = '0'; c <= '9'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<char>(c);
  for (int c = 'A'; c <= 'Z'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<char>(c);
  for (int c = 'a'; c <= 'z'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<char>(c);
  constexpr std::string_view acentuadas = "áàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ"_cp;
  constexpr std::string_view trocas = "aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUC";
  // The two lists pair up by position, so they must hold the same number of bytes.
  static_assert(acentuadas.size() == trocas.size());
  for (std::size_t i = 0; i < acentuadas.size(); ++i)
    t[static_cast<unsigned char>(acentuadas[i])] = trocas[i];
  return t;
}

constexpr std::array<char, 256> kLimpeza = MontaTabelaLimpeza();

}  // namespace

void RemoveChrEspeciaisNoLugar(std::string& texto) {
  std::size_t fim = 0;
  for (char c : texto) {
    char troca = kLimpeza[static_cast<unsigned char>(c)];
    // fim never passes the byte being read, so a write never overwrites an unread byte.
    if (troca != 0) texto[fim++] = troca;
  }
  texto.resize(fim);
}

std::string RemoveChrEspeciais(std::string_view texto) {
  std::string r(texto);
  RemoveChrEspeciaisNoLugar(r);
  return r;
}

void RemoveBrancosNoLugar(std::string& texto) {
  texto.erase(std::remove(texto.begin(), texto.end(), ' '), texto.end());
}

std::string RemoveBrancos(std::string_view texto) {
  std::string r(texto);
  RemoveBrancosNoLugar(r);
  return r;
}

void SomenteNumeros(std::string_view texto, std::string& destino) {
  // Sizing to the full length first lets digits be written by index. The final resize trims to the
  // kept count and keeps the capacity.
  destino.resize(texto.size());
  std::size_t fim = 0;
  for (char c : texto) {
    if (c >= '0' && c <= '9') destino[fim++] = c;
  }
  destino.resize(fim);
}

std::string SomenteNumeros(std::string_view texto) {
  std::string r;
  SomenteNumeros(texto, r);
  return r;
}

}  // namespace versalto
