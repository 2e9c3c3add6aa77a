/*
 * Tests the parameter table, which keeps its rows sorted by ORDEM, trims trailing blanks and cuts
 * text to each column's width. It refuses a row with a required column missing, a missing ORDEM or
 * a repeated ORDEM. Observers attached with AdicionaOuvinte are notified of each change: a
 * per-cell notice when a row stays in place, an include pair when a row is added, and a reset pair
 * when rows move or the whole table is replaced. `OuvinteGravador` records these notices, and
 * `Toma` returns them and empties the record.
 */
#include "model/TabelaParametrizacao.h"

#include <gtest/gtest.h>

#include "apoio/OuvinteGravador.h"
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
  // Rows inserted as 3, 1, 2 come back sorted by ORDEM, and Localiza finds "B" at index 1
  // regardless of case.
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
  // Trailing blanks go first, giving "  Header"; the width limit of seven then cuts it to "
  // Heade", while leading blanks stay. The blank-only PADRAO becomes empty, and MANDATORIO is cut
  // to one character.
  EXPECT_EQ(*t[0].registro, "  Heade");
  EXPECT_EQ(*t[0].mandatorio, "S");
}

TEST(TabelaParametrizacao, RecusaObrigatorioAusenteEOrdemRepetida) {
  TabelaParametrizacao t;
  t.Inclui(Linha(1));
  // Each required column is cleared in turn, and the test expects the refusal message to name that
  // column.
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
  // ORDEM 1 is already taken, so this is refused too, and the count confirms that no refused row
  // got in.
  EXPECT_THROW(t.Inclui(Linha(1)), Falha);
  EXPECT_EQ(t.Quantidade(), 1u);
}

TEST(TabelaParametrizacao, AlteraRecusadaDeixaALinhaAntiga) {
  TabelaParametrizacao t;
  t.Inclui(Linha(1, "a"));
  t.Inclui(Linha(2, "b"));
  EXPECT_THROW(t.Altera(1, Linha(1, "z")), Falha);
  EXPECT_EQ(*t[1].campo, "b");
  // With ORDEM 5 the row sorts after ORDEM 2 and moves from index 0 to index 1.
  t.Altera(0, Linha(5, "a2"));
  EXPECT_EQ(*t[1].campo, "a2");
}

using Avisos = std::vector<std::string>;

// A table of three rows, ORDEM 10, 20 and 30, watched by `ouvinte`.
class AvisosDaTabela : public ::testing::Test {
 protected:
  // The observer is attached after the rows are inserted, so none of these three inclusions is
  // recorded.
  void SetUp() override {
    for (int32_t o : {10, 20, 30})
      t.Inclui(Linha(o, "c" + std::to_string(o)));
    t.AdicionaOuvinte(ouvinte);
  }
  LinhaParametrizacao Copia(std::size_t i) const { return t[i]; }

  TabelaParametrizacao t;
  teste::OuvinteGravador ouvinte;
};

TEST_F(AvisosDaTabela, AlteracaoNoLugarAvisaCadaCelulaMudada) {
  LinhaParametrizacao l = Copia(1);
  l.padrao = "21-TN";
  l.coluna = 7;
  l.tamanho = t[1].tamanho;  // unchanged
  t.Altera(1, l);
  // Only COLUNA and PADRAO changed, so exactly those two cells are reported, in column order.
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"celula 1 COLUNA", "celula 1 PADRAO"}));

  // The same values again, or a text that the table stores as it was: nothing changed.
  l.padrao = "21-TN   ";
  t.Altera(1, l);
  EXPECT_EQ(ouvinte.Toma(), Avisos{});

  // A new ORDEM that keeps the row in its place is one more cell.
  l.ordem = 25;
  t.Altera(1, l);
  EXPECT_EQ(ouvinte.Toma(), Avisos{"celula 1 ORDEM"});
}

TEST_F(AvisosDaTabela, LinhaQueMudaDeLugarReiniciaATabela) {
  LinhaParametrizacao l = Copia(0);
  l.ordem = 40;
  // ORDEM 40 sorts past 30, so the row moves to the end, which is reported as a full reset rather
  // than as a cell change.
  t.Altera(0, l);
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"antes de reiniciar", "reiniciada"}));
  EXPECT_EQ(*t[2].campo, "c10");
}

TEST_F(AvisosDaTabela, InclusaoAvisaOLugarDaLinha) {
  // ORDEM 15 falls between 10 and 20, so the notices carry the index 1.
  t.Inclui(Linha(15, "nova"));
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"antes de incluir 1", "incluida 1"}));
  EXPECT_EQ(*t[1].campo, "nova");
}

TEST_F(AvisosDaTabela, RecusaNaoAvisaNada) {
  EXPECT_THROW(t.Inclui(Linha(20)), Falha);
  LinhaParametrizacao l = Copia(0);
  l.ordem = 30;
  EXPECT_THROW(t.Altera(0, l), Falha);
  l = Copia(0);
  l.descricao.reset();
  EXPECT_THROW(t.Altera(0, l), Falha);
  // Index 3 is past the last row; like the other refusals it sends no notice.
  EXPECT_THROW(t.Altera(3, Copia(0)), Falha);
  EXPECT_EQ(ouvinte.Toma(), Avisos{});
  EXPECT_EQ(t.Quantidade(), 3u);
}

TEST_F(AvisosDaTabela, LimparOuReceberOutraTabelaReinicia) {
  TabelaParametrizacao outra;
  outra.Inclui(Linha(1, "x"));
  // Copy assignment, move assignment and Limpa each replace the contents as a whole, so each sends
  // one reset pair.
  t = outra;
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"antes de reiniciar", "reiniciada"}));
  t = std::move(outra);
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"antes de reiniciar", "reiniciada"}));
  t.Limpa();
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"antes de reiniciar", "reiniciada"}));

  // The listener stays with the table it watches: a copy starts with none.
  t.Inclui(Linha(1, "x"));
  ouvinte.Toma();
  TabelaParametrizacao copia = t;
  copia.Inclui(Linha(2, "y"));
  copia.Limpa();
  EXPECT_EQ(ouvinte.Toma(), Avisos{});
  // Equality compares only the rows: it differs after the copy changes and matches again after
  // assignment.
  EXPECT_NE(copia, t);
  copia = t;
  EXPECT_EQ(copia, t);
}

TEST_F(AvisosDaTabela, ReconstrucaoEhUmReinicioSo) {
  {
    // While the returned object lives, only the opening "antes de reiniciar" is sent and every
    // change is silent; its destruction sends "reiniciada".
    auto reconstrucao = t.Reconstroi();
    t.Limpa();
    for (int32_t o : {1, 2, 3})
      t.Inclui(Linha(o, "r" + std::to_string(o)));
    LinhaParametrizacao l = Copia(0);
    l.padrao = "x";
    t.Altera(0, l);
    EXPECT_EQ(ouvinte.avisos, Avisos{"antes de reiniciar"});
  }
  EXPECT_EQ(ouvinte.Toma(), (Avisos{"antes de reiniciar", "reiniciada"}));
}

TEST_F(AvisosDaTabela, OuvinteRemovidoNaoOuveMais) {
  teste::OuvinteGravador outro;
  // A second AdicionaOuvinte with the same observer is ignored, so one inclusion gives one pair of
  // notices.
  t.AdicionaOuvinte(outro);
  t.AdicionaOuvinte(outro);  // once is enough
  t.RemoveOuvinte(ouvinte);
  t.Inclui(Linha(40));
  EXPECT_EQ(ouvinte.Toma(), Avisos{});
  EXPECT_EQ(outro.Toma(), (Avisos{"antes de incluir 3", "incluida 3"}));
  // `outro` is destroyed before the fixture's table, so it is removed here to keep the table from
  // holding a destroyed observer.
  t.RemoveOuvinte(outro);
}

}  // namespace
}  // namespace versalto
