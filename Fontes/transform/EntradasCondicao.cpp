/*
 * Holds a CONDICAO as entries of items and writes it back joined by ";" and "|", reversing the
 * two-level Split done by the text constructor. MensagemEntradaCondicao formats the messages about
 * one entry.
 */
#include "transform/EntradasCondicao.h"

#include "source/texto/Split.h"
#include "support/Texto.h"
#include "transform/Junta.h"

namespace versalto {

std::string_view EntradaCondicao::Item(std::size_t i) const {
  // An index out of range reads as an empty item, so Item(2) of an entry with only a condition is
  // the same as an empty Para.
  return i < itens.size() ? TrimView(itens[i]) : std::string_view();
}

std::string EntradaCondicao::Texto() const {
  std::string texto;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    if (i > 0) texto.push_back('|');
    // Items are joined as stored, untrimmed.
    texto += itens[i];
  }
  return texto;
}

EntradasCondicao::EntradasCondicao(std::string_view texto) {
  std::string_view aparado = TrimView(texto);
  if (aparado.empty()) return;
  std::vector<std::string> textos;
  Split(";", aparado, textos);
  // Sized from the ";" pieces first, so an empty piece stays as an entry with no items and
  // positions keep matching the text: "A|x|y;;B" gives three entries, the middle one empty.
  entradas_.resize(textos.size());
  for (std::size_t i = 0; i < textos.size(); ++i) {
    std::string_view entrada = TrimView(textos[i]);
    if (!entrada.empty()) Split("|", entrada, entradas_[i].itens);
  }
}

EntradasCondicao::EntradasCondicao(std::vector<EntradaCondicao> entradas)
    : entradas_(std::move(entradas)) {
  // A lone entry with nothing in it writes the empty text, which is no list at all.
  if (entradas_.size() == 1 && entradas_[0].Texto().empty()) entradas_.clear();
}

std::string EntradasCondicao::Texto() const {
  std::string texto;
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    if (i > 0) texto.push_back(';');
    texto += entradas_[i].Texto();
  }
  return texto;
}

std::string MensagemEntradaCondicao(std::string_view texto, std::size_t itens, std::size_t posicao,
                                    std::string_view problema) {
  std::string numero = std::to_string(posicao);
  // With no items, `texto` and `problema` are not used.
  if (itens == 0) {
    return Junta({"Condição vazia na posição "_cp, numero, " da lista de condições."_cp});
  }
  return Junta({"Condição \""_cp, texto, "\" (posição "_cp, numero, " da lista de condições): "_cp,
                problema});
}

}  // namespace versalto
