#include "source/planilha/Planilha.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/Erros.h"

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

// Enough cells for several blocks of cells and of text, in order and backwards, with repeated
// cells whose last text must win wherever the blocks split them.
TEST(Planilha, MuitasCelulasEmQualquerOrdemAtravesDosBlocos) {
  constexpr int64_t kLinhas = 70'000;  // x 3 columns: a little over three blocks of cells
  auto texto = [](int64_t linha, int32_t coluna) {
    return "celula " + std::to_string(linha) + "/" + std::to_string(coluna) + " ................";
  };
  for (bool deTrasParaDiante : {false, true}) {
    SCOPED_TRACE(deTrasParaDiante ? "de trás para diante" : "em ordem");
    Planilha p;
    Planilha::TextoGuardado compartilhado = p.GuardaTexto("o mesmo texto");
    for (int64_t i = 0; i < kLinhas; ++i) {
      int64_t linha = deTrasParaDiante ? kLinhas - 1 - i : i;
      for (int32_t coluna : {0, 1})
        p.AdicionaCelula(linha, coluna, texto(linha, coluna));
      p.AdicionaCelula(linha, 2, compartilhado);
    }
    for (int64_t linha : {int64_t{0}, int64_t{21'845}, kLinhas - 1}) {
      p.AdicionaCelula(linha, 1, "repetida " + std::to_string(linha));
    }
    p.Conclui();
    EXPECT_EQ(p.QuantidadeLinhas(), kLinhas);
    EXPECT_EQ(p.QuantidadeColunas(), 3);
    for (int64_t linha :
         {int64_t{0}, int64_t{21'845}, int64_t{21'846}, int64_t{43'690}, kLinhas - 1}) {
      SCOPED_TRACE(linha);
      auto celulas = p.CelulasDaLinha(linha);
      ASSERT_EQ(celulas.size(), 3u);
      EXPECT_EQ(celulas[0].texto, texto(linha, 0));
      EXPECT_EQ(celulas[2].texto, "o mesmo texto");
      bool repetida = linha == 0 || linha == 21'845 || linha == kLinhas - 1;
      EXPECT_EQ(p.Celula(linha, 1),
                repetida ? "repetida " + std::to_string(linha) : texto(linha, 1));
    }
    EXPECT_EQ(p.Celula(kLinhas, 0), "");
  }
}

TEST(Planilha, TextoMaiorQueUmBlocoFicaInteiro) {
  const std::string longo(5u << 20, 'x');
  Planilha p;
  p.AdicionaCelula(0, 0, "antes");
  p.AdicionaCelula(0, 1, longo);
  p.AdicionaCelula(0, 2, "depois");
  p.Conclui();
  EXPECT_EQ(p.Celula(0, 0), "antes");
  EXPECT_EQ(p.Celula(0, 1), longo);
  EXPECT_EQ(p.Celula(0, 2), "depois");
}

TEST(Planilha, CelulaAlemDoQueSeGuardaERecusada) {
  struct Caso {
    int64_t linha;
    int32_t coluna;
  };
  for (Caso c : {Caso{int64_t{1} << 32, 0}, Caso{0, 65'536}, Caso{-1, 0}, Caso{0, -1}}) {
    Planilha p;
    EXPECT_THROW(p.AdicionaCelula(c.linha, c.coluna, "x"), FalhaFormato)
        << c.linha << ", " << c.coluna;
  }
  Planilha p;
  p.AdicionaCelula(UINT32_MAX, 65'535, "a última");
  p.Conclui();
  EXPECT_EQ(p.Celula(UINT32_MAX, 65'535), "a última");
}

// What a reader reserves from a sheet that claims far more than it holds costs only the first
// blocks, never room for the claim.
TEST(Planilha, ReservaGrandeCustaSoOsPrimeirosBlocos) {
  Planilha p;
  p.Reserva(std::size_t{1} << 40, std::size_t{1} << 43);
  p.AdicionaCelula(0, 0, "a");
  EXPECT_LT(p.MemoriaUsada(), 8u << 20);
}

}  // namespace
}  // namespace versalto
