/*
 * Tests three character filters on byte strings. RemoveChrEspeciais turns the listed accented
 * letters into their base letters and drops whatever is not an ASCII letter or digit.
 * RemoveBrancos drops only the space. SomenteNumeros keeps the digits in their order.
 */
#include "transform/Caracteres.h"

#include <gtest/gtest.h>

#include "support/Texto.h"

namespace versalto {
namespace {

TEST(RemoveChrEspeciais, TabelaDeAcentos) {
  EXPECT_EQ(RemoveChrEspeciais("áàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ"_cp),
            "aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUC");
}

TEST(RemoveChrEspeciais, SoDigitosELetrasSobrevivem) {
  struct Caso {
    std::string_view entrada, saida;
  };
  for (const Caso& c :
       {Caso{"Ação nº 5-B"_cp, "Acaon5B"}, Caso{"ñªº€ý"_cp, ""}, Caso{" a\tb\r\n", "ab"},
        Caso{"AZaz09", "AZaz09"}, Caso{std::string_view("x\0y", 3), "xy"}}) {
    EXPECT_EQ(RemoveChrEspeciais(c.entrada), c.saida);
  }
}

TEST(RemoveBrancos, SoOCaractere32) {
  // The tab survives because only character 32 is removed.
  EXPECT_EQ(RemoveBrancos(" 5 . 3\t. 2024 "), "5.3\t.2024");
}

TEST(SomenteNumeros, DigitosEmOrdem) {
  EXPECT_EQ(SomenteNumeros("12.345.678/0001-90"), "12345678000190");
  // Sign, comma and exponent letter are all dropped, so '-1,5E3' gives the digits '153', not the
  // number's value.
  EXPECT_EQ(SomenteNumeros("-1,5E3"), "153");
  EXPECT_EQ(SomenteNumeros("abc"), "");
}

}  // namespace
}  // namespace versalto
