#include "model/TabelaParametrizacao.h"

#include <gtest/gtest.h>

#include "support/Erros.h"

namespace versalto {
namespace {

LinhaParametrizacao Linha(int32_t ordem, std::string campo = "mvtmp_x") {
  LinhaParametrizacao l;
  l.campo = std::move(campo);
  l.descricao = "Campo";
  l.tipo = "Inteiro";
  l.ordem = ordem;
  l.mandatorio = "N";
  return l;
}

TEST(TabelaParametrizacao, MantemOrdemPorOrdem) {
  TabelaParametrizacao t;
  t.Inclui(Linha(3, "c"));
  t.Inclui(Linha(1, "a"));
  t.Inclui(Linha(2, "b"));
  ASSERT_EQ(t.Quantidade(), 3u);
  EXPECT_EQ(*t[0].campo, "a");
  EXPECT_EQ(*t[2].campo, "c");
  EXPECT_EQ(t.Localiza("B"), 1u);
}

TEST(TabelaParametrizacao, GuardaSemBrancosFinaisECortaNaLargura) {
  TabelaParametrizacao t;
  LinhaParametrizacao l = Linha(1, "mvtmp_uf_front   ");
  l.padrao = " ";
  l.registro = "  Header  ";
  l.mandatorio = "SS";
  t.Inclui(l);
  EXPECT_EQ(*t[0].campo, "mvtmp_uf_front");
  EXPECT_EQ(*t[0].padrao, "");
  EXPECT_EQ(*t[0].registro, "  Heade");
  EXPECT_EQ(*t[0].mandatorio, "S");
}

TEST(TabelaParametrizacao, RecusaObrigatorioAusenteEOrdemRepetida) {
  TabelaParametrizacao t;
  t.Inclui(Linha(1));
  for (ColunaTabela c : {ColunaTabela::Campo, ColunaTabela::Descricao, ColunaTabela::Tipo,
                         ColunaTabela::Mandatorio}) {
    LinhaParametrizacao l = Linha(2);
    l.Texto(c).reset();
    try {
      t.Inclui(l);
      ADD_FAILURE() << Definicao(c).nome;
    } catch (const Falha& f) {
      EXPECT_EQ(std::string(f.what()),
                "Field '" + std::string(Definicao(c).nome) + "' must have a value");
    }
  }
  LinhaParametrizacao semOrdem = Linha(2);
  semOrdem.ordem.reset();
  EXPECT_THROW(t.Inclui(semOrdem), Falha);
  EXPECT_THROW(t.Inclui(Linha(1)), Falha);
  EXPECT_EQ(t.Quantidade(), 1u);
}

TEST(TabelaParametrizacao, AlteraRecusadaDeixaALinhaAntiga) {
  TabelaParametrizacao t;
  t.Inclui(Linha(1, "a"));
  t.Inclui(Linha(2, "b"));
  EXPECT_THROW(t.Altera(1, Linha(1, "z")), Falha);
  EXPECT_EQ(*t[1].campo, "b");
  t.Altera(0, Linha(5, "a2"));
  EXPECT_EQ(*t[1].campo, "a2");
}

}  // namespace
}  // namespace versalto
