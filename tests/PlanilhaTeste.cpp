#include "source/planilha/Planilha.h"

#include <gtest/gtest.h>

namespace versalto {
namespace {

TEST(Planilha, LinhasEColunasAteOUltimoValor) {
  Planilha p;
  p.AdicionaCelula(0, 0, "A1");
  p.AdicionaCelula(4, 2, "C5");
  p.AdicionaCelula(2, 5, "");  // no value: does not widen the sheet
  p.Conclui();
  EXPECT_EQ(p.QuantidadeLinhas(), 5);
  EXPECT_EQ(p.QuantidadeColunas(), 3);
  EXPECT_EQ(p.Celula(4, 2), "C5");
  EXPECT_EQ(p.Celula(1, 0), "");
  EXPECT_EQ(p.Celula(99, 99), "");
}

TEST(Planilha, CelulasForaDeOrdemEUltimaRepetidaVence) {
  Planilha p;
  p.AdicionaCelula(3, 1, "x");
  p.AdicionaCelula(1, 2, "b");
  p.AdicionaCelula(1, 0, "a");
  p.AdicionaCelula(3, 1, "y");
  p.Conclui();
  EXPECT_EQ(p.Celula(3, 1), "y");
  auto linha = p.CelulasDaLinha(1);
  ASSERT_EQ(linha.size(), 2u);
  EXPECT_EQ(linha[0].coluna, 0);
  EXPECT_EQ(linha[1].texto, "b");
}

}  // namespace
}  // namespace versalto
