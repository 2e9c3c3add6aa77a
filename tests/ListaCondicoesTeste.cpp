/*
 * Drives AplicaCondicao through table-driven rows. A condition list is made of ';'-separated
 * entries, each an operator, a De and a Para joined by '|', applied to a value under a given
 * branch (ramo). Each CasoCondicao or CasoFalha row becomes one test, named by its nome and
 * printed by that name through PrintTo. StrToBoolean and ListaCondicoes::Vazia are checked on
 * their own.
 */
#include "transform/ListaCondicoes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

// One row: the list, the branch, the value, and the exact text AplicaCondicao must return for
// them.
struct CasoCondicao {
  const char* nome;
  std::string_view lista;
  std::string_view ramo;
  std::string_view valor;
  std::string_view esperado;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoCondicao& c, std::ostream* os) {
  *os << c.nome;
}

// Parameter type only; the rows come from the INSTANTIATE_TEST_SUITE_P blocks below.
class CondicaoCasos : public testing::TestWithParam<CasoCondicao> {};

TEST_P(CondicaoCasos, Resultado) {
  const CasoCondicao& c = GetParam();
  EXPECT_EQ(AplicaCondicao(c.valor, c.lista, c.ramo), c.esperado);
}

// The row's nome becomes the test name, so it must be unique in its suite and use only letters,
// digits and underscores.
std::string Nome(const testing::TestParamInfo<CasoCondicao>& i) {
  return i.param.nome;
}

// A RAMO entry compares the branch exactly against De (" 21" does not match "21", an empty De
// matches an empty branch) and wins over comparisons wherever it stands. ELSE-RAMO beats ELSE in
// either order, and the last matching ELSE-RAMO counts, while among plain ELSE entries the first
// counts.
INSTANTIATE_TEST_SUITE_P(
    Ramo, CondicaoCasos,
    testing::Values(
        CasoCondicao{"RamoPrimeiro", "RAMO|21|X;=|A|B", "21", "A", "X"},
        CasoCondicao{"RamoDepoisAindaPrevalece", "=|A|B;RAMO|21|X", "21", "A", "X"},
        CasoCondicao{"OutroRamoCaiNaComparacao", "RAMO|21|X;=|A|B", "32", "A", "B"},
        CasoCondicao{"OutroRamoDepois", "=|A|B;RAMO|21|X", "32", "A", "B"},
        CasoCondicao{"RamoComparadoExatamente", "RAMO|21|X", " 21", "A", "A"},
        CasoCondicao{"RamoVazioAntesDoPrimeiro", "RAMO||X", "", "A", "X"},
        CasoCondicao{"ElseRamoDoRamo", "ELSE-RAMO|32|Y;ELSE||Z", "32", "Q", "Y"},
        CasoCondicao{"ElseParaOutroRamo", "ELSE-RAMO|32|Y;ELSE||Z", "21", "Q", "Z"},
        CasoCondicao{"ElseRamoDepoisDoElse", "ELSE||Z;ELSE-RAMO|32|Y", "32", "Q", "Y"},
        CasoCondicao{"ElseRamoDepoisDoElseOutroRamo", "ELSE||Z;ELSE-RAMO|32|Y", "21", "Q", "Z"},
        CasoCondicao{"UltimoElseRamoVale", "ELSE-RAMO|32|Y;ELSE-RAMO|32|W", "32", "Q", "W"},
        CasoCondicao{"SoOPrimeiroElse", "ELSE||Z;ELSE||W", "21", "Q", "Z"}),
    Nome);

// Comparisons are textual on cleaned text that ignores case, accents and punctuation, so
// "1.000,50" equals "100050" and "10" sorts before "9". With no match the value comes back
// trimmed. An empty Para also returns the trimmed value, VAZIO in capitals returns empty, and an
// ELSE placed before a comparison is taken first.
INSTANTIATE_TEST_SUITE_P(
    Comparacoes, CondicaoCasos,
    testing::Values(CasoCondicao{"Igual", "=|A|B", "", "A", "B"},
                    CasoCondicao{"IgualIgnoraCaixa", "=|A|B", "", "a", "B"},
                    CasoCondicao{"IgualIgnoraPontuacao", "=|A|B", "", "A.", "B"},
                    CasoCondicao{"IgualIgnoraAcento", "=|A|B", "", "Á"_cp, "B"},
                    CasoCondicao{"ComparacaoTextual", ">|9|X", "", "10", "10"},
                    CasoCondicao{"MenorTextual", "<|9|X", "", "10", "X"},
                    CasoCondicao{"PrefixoEhMenor", "<|AB|X", "", "A", "X"},
                    CasoCondicao{"MaiorIgual", ">=|B|X", "", "B", "X"},
                    CasoCondicao{"MenorIgual", "<=|B|X", "", "C", "C"},
                    CasoCondicao{"MilharComparaSemPontos", "=|100050|X", "", "1.000,50", "X"},
                    CasoCondicao{"NenhumaValeOElse", "<>|A|B;ELSE||Z", "", "A", "Z"},
                    CasoCondicao{"ComparacaoParaAntesDoElse", "<>|A|B;ELSE||Z", "", "C", "B"},
                    CasoCondicao{"ElseAntesDaComparacaoVence", "ELSE||Z;=|A|B", "", "A", "Z"},
                    CasoCondicao{"PrimeiraComparacaoVence", "=|A|B;=|A|C", "", "A", "B"},
                    CasoCondicao{"OperadorDesconhecidoNuncaVale", "~|A|B", "", "A", "A"},
                    CasoCondicao{"Vazio", "=|A|VAZIO", "", "A", ""},
                    CasoCondicao{"VazioSoEmMaiusculas", "=|A|vazio", "", "A", "vazio"},
                    CasoCondicao{"ParaVazioDevolveOValor", "=|A|", "", " A ", "A"},
                    CasoCondicao{"ItensAparados", " = | A | B ", "", "A", "B"},
                    CasoCondicao{"NadaValeDevolveAparado", "=|X|Y", "", "  A  ", "A"}),
    Nome);

// ESQUERDA and DIREITA keep the first or last n characters, leave shorter values as they are,
// chain in order, and feed the cut text to later comparisons. The cut text is returned when
// nothing matches, but a match with an empty Para gives back the uncut value.
INSTANTIATE_TEST_SUITE_P(
    Cortes, CondicaoCasos,
    testing::Values(
        CasoCondicao{"Esquerda", "ESQUERDA|3|", "", "ABCDE", "ABC"},
        CasoCondicao{"Direita", "DIREITA|2|", "", "ABCDE", "DE"},
        CasoCondicao{"EsquerdaCurto", "ESQUERDA|3|", "", "AB", "AB"},
        CasoCondicao{"DireitaCurto", "DIREITA|2|", "", "AB", "AB"},
        CasoCondicao{"ComparaOCortado", "DIREITA|4|;=|0123|X", "", "990123", "X"},
        CasoCondicao{"CortadoEhOResultado", "DIREITA|4|;=|9999|X", "", "990123", "0123"},
        CasoCondicao{"ParaVazioDevolveSemCorte", "DIREITA|4|;=|0123|", "", "990123", "990123"},
        CasoCondicao{"CortesEmSequencia", "DIREITA|4|;ESQUERDA|2|", "", "990123", "01"},
        CasoCondicao{"RamoDepoisDoCorteVeOCortado", "DIREITA|2|;RAMO|21|X", "21", "ABCDE", "X"},
        CasoCondicao{"CorteDepoisDoRamoNaoRoda", "RAMO|21|;DIREITA|2|", "21", "ABCDE", "ABCDE"}),
    Nome);

// Like CasoCondicao, but an error row carries the whole text the Falha must hold.
struct CasoFalha {
  const char* nome;
  std::string_view lista;
  std::string_view ramo;
  std::string_view valor;
  std::string_view mensagem;  // empty: no failure, the value passes unchanged
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoFalha& c, std::ostream* os) {
  *os << c.nome;
}

class CondicaoFalhas : public testing::TestWithParam<CasoFalha> {};

// Malformed entries fail only when evaluation reaches them, so each row expects either no throw or
// that exact message.
TEST_P(CondicaoFalhas, SoQuandoOItemEhLido) {
  const CasoFalha& c = GetParam();
  if (c.mensagem.empty()) {
    EXPECT_NO_THROW(AplicaCondicao(c.valor, c.lista, c.ramo));
    return;
  }
  try {
    AplicaCondicao(c.valor, c.lista, c.ramo);
    ADD_FAILURE() << "esperava falha";
  } catch (const Falha& f) {
    EXPECT_EQ(f.what(), c.mensagem);
  }
}

// Positions in messages count entries from 1, empty ones included: "=|X|Y;" has an empty entry at
// position 2. A list whose RAMO matches does not fail on the empty entries after it, and an ELSE
// without Para fails only once it is taken.
INSTANTIATE_TEST_SUITE_P(
    Malformadas, CondicaoFalhas,
    testing::Values(
        CasoFalha{"ParaLidoQuandoVale", "=|A", "", "A",
                  "Condição \"=|A\" (posição 1 da lista de condições): falta o valor Para."_cp},
        CasoFalha{"ParaNaoLidoQuandoNaoVale", "=|A", "", "C", ""},
        CasoFalha{"EntradaVaziaEntreSeparadores", "=|X|Y;;ELSE||Z", "", "A",
                  "Condição vazia na posição 2 da lista de condições."_cp},
        CasoFalha{"SeparadorNoFimDaUmaEntradaVazia", "=|X|Y;", "", "A",
                  "Condição vazia na posição 2 da lista de condições."_cp},
        CasoFalha{"RamoTomadoAntesDaEntradaVazia", "RAMO|21|X;;", "21", "A", ""},
        CasoFalha{"ElseSemParaSoQuandoTomado", "=|A|B;ELSE|", "", "A", ""},
        CasoFalha{"ElseSemParaTomado", "=|A|B;ELSE|", "", "C",
                  "Condição \"ELSE|\" (posição 2 da lista de condições): falta o valor Para."_cp},
        CasoFalha{"RamoSemDe", "RAMO", "21", "A",
                  "Condição \"RAMO\" (posição 1 da lista de condições): falta o valor De."_cp},
        CasoFalha{"ComparacaoSemDe", "=", "", "A",
                  "Condição \"=\" (posição 1 da lista de condições): falta o valor De."_cp},
        CasoFalha{"QuantidadeNaoNumerica", "DIREITA|x|", "", "ABC",
                  "Condição \"DIREITA|x|\" (posição 1 da lista de condições): a quantidade \"x\" "
                  "não é um número inteiro."_cp}),
    [](const testing::TestParamInfo<CasoFalha>& i) { return std::string(i.param.nome); });

// The same cleaning applies here: case and accents drop out and the order is textual. "==" is no
// operator and yields false, and two empty texts satisfy <=.
TEST(StrToBoolean, ComparaTextosLimpos) {
  struct Caso {
    std::string_view a, op, b;
    bool esperado;
  };
  for (const Caso& c :
       {Caso{"ação"_cp, "=", "ACAO", true}, Caso{"10", "<", "9", true}, Caso{"A", "<>", "a", false},
        Caso{"B", ">", "AZ", true}, Caso{"A", "==", "A", false}, Caso{"", "<=", "", true}}) {
    EXPECT_EQ(StrToBoolean(c.a, c.op, c.b), c.esperado) << c.a << c.op << c.b;
  }
}

// A list that is blank after trimming is empty, but a lone ";" still holds entries.
TEST(ListaCondicoes, VaziaOuBrancaNaoEhAvaliada) {
  EXPECT_TRUE(ListaCondicoes("").Vazia());
  EXPECT_TRUE(ListaCondicoes("   ").Vazia());
  EXPECT_FALSE(ListaCondicoes(";").Vazia());
}

}  // namespace
}  // namespace versalto
