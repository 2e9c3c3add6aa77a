/*
 * Tests EntradasCondicao, which splits a condition list on ';' into entries and each entry on '|'
 * into raw items. It keeps empty entries and the blanks inside items, and writes the entries back
 * with the same separators. Item(i) gives an item trimmed, or empty past the last one.
 */
#include "transform/EntradasCondicao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Texto.h"

namespace versalto {
namespace {

using Itens = std::vector<std::vector<std::string>>;

Itens ItensDe(const EntradasCondicao& c) {
  Itens r;
  for (const EntradaCondicao& e : c.Entradas())
    r.push_back(e.itens);
  return r;
}

TEST(EntradasCondicao, LeEntradasEItensComoSplit) {
  struct Caso {
    std::string_view texto;
    Itens itens;
  };
  for (const Caso& c : {
           // A blank list has no entries. Only the list's own ends are trimmed, so " = | A | B "
           // gives items "= ", " A " and " B", and Texto gives the list without its outer blanks.
           Caso{"", {}},
           Caso{"  ", {}},
           Caso{"RAMO|21|X;=|A|1;ELSE||2",
                {{"RAMO", "21", "X"}, {"=", "A", "1"}, {"ELSE", "", "2"}}},
           Caso{"ESQUERDA|3|", {{"ESQUERDA", "3", ""}}},
           Caso{"=|X|Y;;ELSE||Z", {{"=", "X", "Y"}, {}, {"ELSE", "", "Z"}}},
           Caso{"=|X|Y;", {{"=", "X", "Y"}, {}}},
           Caso{"=|A", {{"=", "A"}}},
           Caso{"=|Meu valor|Outro valor", {{"=", "Meu valor", "Outro valor"}}},
           // Blanks around an item stay in it; whoever reads the item trims them.
           Caso{" = | A | B ", {{"= ", " A ", " B"}}},
       }) {
    EntradasCondicao lida(c.texto);
    EXPECT_EQ(ItensDe(lida), c.itens) << c.texto;
    EXPECT_EQ(lida.Vazia(), c.itens.empty()) << c.texto;
    EXPECT_EQ(lida.Texto(), TrimView(c.texto)) << c.texto;
  }
}

TEST(EntradasCondicao, ItemAparadoOuVazio) {
  EntradasCondicao c(" = | A ");
  ASSERT_EQ(c.Entradas().size(), 1u);
  const EntradaCondicao& e = c.Entradas()[0];
  EXPECT_EQ(e.Item(0), "=");
  EXPECT_EQ(e.Item(1), "A");
  EXPECT_EQ(e.Item(2), "");
}

TEST(EntradasCondicao, EscreveAsEntradas) {
  // Texto joins the entries with the same separators, and reading that text back gives an equal
  // object.
  EntradasCondicao c({{{"RAMO", "21", "X"}}, {{"ELSE", "", "2"}}});
  EXPECT_EQ(c.Texto(), "RAMO|21|X;ELSE||2");
  EXPECT_EQ(EntradasCondicao(c.Texto()), c);
  // A lone entry with nothing in it is no list.
  EXPECT_TRUE(EntradasCondicao({EntradaCondicao{}}).Vazia());
}

TEST(EntradasCondicao, MensagemDaEntrada) {
  // An empty entry gets its own message, and the reason "x" does not appear in it. Otherwise the
  // entry is quoted with its position and the reason.
  EXPECT_EQ(MensagemEntradaCondicao("", 0, 2, "x"),
            "Condição vazia na posição 2 da lista de condições."_cp);
  EXPECT_EQ(MensagemEntradaCondicao("=|A", 2, 1, "falta o valor Para."),
            "Condição \"=|A\" (posição 1 da lista de condições): falta o valor Para."_cp);
}

}  // namespace
}  // namespace versalto
