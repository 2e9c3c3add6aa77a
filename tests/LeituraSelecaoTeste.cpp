/*
 * Checks how LeSelecao turns an offset and a length in the preview text into a record name, a
 * 1-based line and column, a length cut at the line's end, and a tooltip whose items are joined by
 * CR; an empty result means no tooltip.
 */
#include "source/previa/LeituraSelecao.h"

#include <gtest/gtest.h>

namespace versalto {
namespace {

// Three lines of a Header/Detalhe preview, as the view holds them (CR LF breaks).
const std::string kTexto =
    "H0001CLIENTE UM\r\n"
    "D0001PRODUTO A\r\n"
    "H0002CLIENTE DOIS SA\r\n"
    "D0002";

int64_t InicioDaLinha3() {
  return static_cast<int64_t>(kTexto.find("H0002"));
}

TEST(LeituraSelecao, SeisCaracteresDesdeODecimoPrimeiroDaLinha3) {
  auto r = LeSelecao(kTexto, InicioDaLinha3() + 10, 6, TipoArquivo::HeaderDetalhe);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->registro, "Header");
  EXPECT_EQ(r->linha, 3);
  EXPECT_EQ(r->coluna, 11);
  EXPECT_EQ(r->tamanho, 6);
  EXPECT_EQ(r->dica, "Registro: Header\rLinha: 3\rColuna: 11\rTamanho: 6");
}

TEST(LeituraSelecao, OutrosTiposNaoMostramORegistro) {
  auto r = LeSelecao(kTexto, 17, 5, TipoArquivo::Simples);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->registro, "Detalhe");
  EXPECT_EQ(r->dica, "Linha: 2\rColuna: 1\rTamanho: 5");
}

TEST(LeituraSelecao, PrimeiraLinhaColunaEInicioMaisUm) {
  auto r = LeSelecao(kTexto, 0, 5, TipoArquivo::Simples);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->linha, 1);
  EXPECT_EQ(r->coluna, 1);
}

TEST(LeituraSelecao, SelecaoQuePassaDoFimDaLinhaEEncurtada) {
  // From "SA" on line 3 to past the break: only "SA" counts.
  auto r = LeSelecao(kTexto, InicioDaLinha3() + 18, 9, TipoArquivo::HeaderDetalhe);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->coluna, 19);
  EXPECT_EQ(r->tamanho, 2);
}

TEST(LeituraSelecao, SelecaoVaziaOuSoDeQuebraDesligaADica) {
  EXPECT_FALSE(LeSelecao(kTexto, 3, 0, TipoArquivo::Simples));
  const auto fimLinha1 = static_cast<int64_t>(kTexto.find('\r'));
  EXPECT_FALSE(LeSelecao(kTexto, fimLinha1, 4, TipoArquivo::Simples));
  EXPECT_FALSE(LeSelecao(kTexto, 1000, 3, TipoArquivo::Simples));
}

}  // namespace
}  // namespace versalto
