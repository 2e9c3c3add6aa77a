#pragma once

// A row's CONDICAO read into its entries: the text trimmed of surrounding blanks and cut at ";",
// each entry trimmed and cut at "|" into its items (condition, De, Para), both levels as Split
// cuts them. The items keep the blanks around them as written; whoever reads an item trims it.
// The run prepares its condition list from these entries and the condition dialog fills its
// grid from them; nobody else splits a CONDICAO.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

struct EntradaCondicao {
  // An empty entry (two ";" in a row, or one at the end) has no items.
  std::vector<std::string> itens;

  // Item i (0-based) trimmed, or an empty text when the entry has fewer items.
  std::string_view Item(std::size_t i) const;
  // The items joined by "|".
  std::string Texto() const;

  bool operator==(const EntradaCondicao&) const = default;
};

class EntradasCondicao {
 public:
  // No list: values are not mapped.
  EntradasCondicao() = default;
  explicit EntradasCondicao(std::string_view texto);
  explicit EntradasCondicao(std::vector<EntradaCondicao> entradas);

  // Empty, or blanks only.
  bool Vazia() const { return entradas_.empty(); }
  const std::vector<EntradaCondicao>& Entradas() const { return entradas_; }
  // The entries joined by ";". Split reads back as written every list whose items hold no ";",
  // "|", double quote, control character or "[*ESPACO*]" and no blanks around an entry, so for
  // those text -> entries -> text is the same text.
  std::string Texto() const;

  bool operator==(const EntradasCondicao&) const = default;

 private:
  std::vector<EntradaCondicao> entradas_;
};

// The message about the entry at 1-based `posicao` of a list, with `itens` items written as
// `texto`: "Condição vazia na posição N da lista de condições." when it has no items,
// "Condição "<texto>" (posição N da lista de condições): <problema>" otherwise.
std::string MensagemEntradaCondicao(std::string_view texto, std::size_t itens, std::size_t posicao,
                                    std::string_view problema);

}  // namespace versalto
