#pragma once

// Condition lists (a row's CONDICAO): entries separated by ";", each condition|De|Para, that map
// a field's value by the record's ramo, by comparisons with constants or by default, and cut it
// to its leftmost or rightmost characters.
//
// A list is prepared once per run (ListaCondicoes) from the entries EntradasCondicao read,
// the same the condition dialog reads; a malformed entry fails only when the evaluation reads
// the item it lacks, as the value and the ramo decide which entries are read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transform/EntradasCondicao.h"

namespace versalto {

// The comparison operators of a condition; any other condition text is one that never holds.
enum class OperadorComparacao : uint8_t {
  Igual,
  Diferente,
  Maior,
  Menor,
  MaiorIgual,
  MenorIgual,
  Nenhum
};

class ListaCondicoes {
 public:
  ListaCondicoes() = default;
  explicit ListaCondicoes(const EntradasCondicao& condicao);
  explicit ListaCondicoes(std::string_view condicao) : ListaCondicoes(EntradasCondicao(condicao)) {}

  // An empty or all-blank list is never evaluated.
  bool Vazia() const { return entradas_.empty(); }

  // Replaces `valor` by its mapped value for the record's `ramo`. Throws Falha naming the entry
  // when an entry lacks an item the evaluation reads or a cut count is not an integer.
  void Aplica(std::string& valor, std::string_view ramo, std::string& areaComparacao) const;

 private:
  enum class Tipo : uint8_t { Ramo, Direita, Esquerda, ElseRamo, Else, Comparacao };

  struct Entrada {
    std::string texto;        // the trimmed entry, for messages
    std::size_t posicao = 0;  // 1-based
    std::size_t itens = 0;
    Tipo tipo = Tipo::Comparacao;
    OperadorComparacao operador = OperadorComparacao::Nenhum;
    std::string de;                     // second item, trimmed
    std::string para;                   // third item, trimmed
    std::string deLimpo;                // `de` as comparisons see it
    std::optional<int32_t> quantidade;  // of a cut
  };

  [[noreturn]] static void Falta(const Entrada& e, std::string_view oQue);
  static const std::string& De(const Entrada& e);
  static const std::string& Para(const Entrada& e);

  std::vector<Entrada> entradas_;
};

// Whether `valor1` stands in the relation `operador` ("=", "<>", ">", "<", ">=", "<=") to
// `valor2`: both cleaned of special characters and upper-cased, then compared as text.
bool StrToBoolean(std::string_view valor1, std::string_view operador, std::string_view valor2);

// The mapped value of `valor` under the list `condicao` for the record's `ramo`.
std::string AplicaCondicao(std::string_view valor, std::string_view condicao,
                           std::string_view ramo);

}  // namespace versalto
