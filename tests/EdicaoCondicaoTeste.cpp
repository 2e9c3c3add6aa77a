/*
 * Exercises TabelaDePara, the grid of Condição/De/Para rows behind a condition list written as
 * ';'-separated entries of '|'-separated items. Abre parses a list through EntradasCondicao and
 * then TabelaDePara::Le. The tests check that reading and MontaCondicao give back the same list,
 * and that Le refuses incomplete entries. They cover VerificaInclusao's refusals with the field to
 * focus, the 1000-character limit of the saved list, and how Inclui and Exclui keep at least one
 * row.
 */
#include "transform/EdicaoCondicao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using Linhas = std::vector<LinhaDePara>;

TabelaDePara Abre(std::string_view condicao) {
  return TabelaDePara::Le(EntradasCondicao(condicao));
}

TEST(EdicaoCondicao, AbreEGravaAMesmaLista) {
  for (std::string_view texto : {
           "",
           "RAMO|21|X;=|A|B",
           "RAMO|21|X;=|A|1;ELSE||2",
           "ESQUERDA|3|",
           "ELSE-RAMO|32|Y;ELSE||Z;<>|A|VAZIO;DIREITA|4|",
           // An entry with an empty De keeps its row, whatever follows it.
           "ELSE||Z;=|A|B",
           "=|Meu valor|Outro valor",
       }) {
    // Each text, including the empty list and entries with an empty De or Para, must come back
    // byte for byte.
    EXPECT_EQ(Abre(texto).MontaCondicao(), texto);
  }
}

TEST(EdicaoCondicao, GradeDaLista) {
  // A new table and a blank list both hold one empty row, never zero. Items are trimmed, and the
  // fourth item "mais" is dropped.
  EXPECT_EQ(TabelaDePara().Linhas(), Linhas(1));
  EXPECT_EQ(Abre("   ").Linhas(), Linhas(1));
  EXPECT_EQ(Abre(" RAMO | 21 | X ;=|A|B|mais").Linhas(),
            (Linhas{{"RAMO", "21", "X"}, {"=", "A", "B"}}));
}

TEST(EdicaoCondicao, EntradaIncompletaNaoAbre) {
  struct Caso {
    std::string_view lista;
    std::string_view mensagem;
  };
  for (const Caso& c : {
           Caso{"=|A|B;ELSE|",
                "Condição \"ELSE|\" (posição 2 da lista de condições): falta o "
                "valor Para."_cp},
           Caso{"RAMO",
                "Condição \"RAMO\" (posição 1 da lista de condições): falta o valor "
                "De."_cp},
           Caso{"=|A|B;", "Condição vazia na posição 2 da lista de condições."_cp},
       }) {
    // Le must throw Falha naming the entry and its 1-based position; ADD_FAILURE is reached only
    // when a bad list opens without throwing.
    try {
      Abre(c.lista);
      ADD_FAILURE() << c.lista;
    } catch (const Falha& f) {
      EXPECT_EQ(f.what(), c.mensagem);
    }
  }
}

TEST(EdicaoCondicao, RecusasDoAdicionar) {
  // Every case is checked against a table holding =|A|B, which is why " A" with "B " counts as a
  // repeat once trimmed.
  const TabelaDePara tabela = Abre("=|A|B");
  struct Caso {
    const char* nome;
    std::string_view condicao, de, para;
    std::optional<RecusaDePara> esperado;
  };
  using C = CampoDePara;
  auto recusa = [](std::string_view m, C foco) {
    return std::optional<RecusaDePara>(RecusaDePara{std::string(m), foco});
  };
  const auto mensagemItens = recusa(
      "Os campos De e Para não podem conter \";\", \"|\" nem caracteres de controle, nem começar "
      "com aspas."_cp,
      C::De);
  for (const Caso& c : {
           Caso{"SemCondicao", "", "A", "B",
                recusa("Condição De - Para inválida."_cp, C::Condicao)},
           Caso{"DeIgualPara", "=", "A", " A ", recusa("De -> Para inválido."_cp, C::Para)},
           Caso{"AmbosVazios", "ELSE", "", "", recusa("De -> Para inválido."_cp, C::Para)},
           Caso{"Repetida", "=", " A", "B ",
                recusa("Já existe um registro com esses dados."_cp, C::Condicao)},
           Caso{"EsquerdaNaoNumerica", "ESQUERDA", "3a", "",
                recusa("Informar campo De numérico para Condição ESQUERDA."_cp, C::De)},
           Caso{"DireitaVazia", "DIREITA", "", "X",
                recusa("Informar campo De numérico para Condição DIREITA."_cp, C::De)},
           Caso{"PontoEVirgulaNoDe", "=", "A;B", "C", mensagemItens},
           Caso{"BarraNoPara", "=", "C", "x|y", recusa(mensagemItens->mensagem, C::Para)},
           Caso{"AspasNoComeco", "=", "\"C", "D", mensagemItens},
           Caso{"TabulacaoNoMeio", "=", "C", "D\tE", recusa(mensagemItens->mensagem, C::Para)},
           Caso{"AspasNoMeioServem", "=", "12\"", "D", std::nullopt},
           Caso{"ElseComDeVazio", "ELSE", "", "2", std::nullopt},
           Caso{"EsquerdaNumerica", "ESQUERDA", "3", "", std::nullopt},
       }) {
    // The fourth argument appears only in the over-size message of the next test; none of these
    // cases come near that size.
    EXPECT_EQ(tabela.VerificaInclusao(c.condicao, c.de, c.para, "0800"), c.esperado) << c.nome;
  }
}

TEST(EdicaoCondicao, ListaAcimaDoTamanhoDaColuna) {
  TabelaDePara tabela;
  const std::string valor(400, 'x');
  // Each entry is "=|A|" (4 characters) plus 400, giving 404; a third adds ";" plus 404, so 809 +
  // 405 = 1214.
  tabela.Inclui("=", "A", valor);  // =|A|xxx...: 404 characters
  tabela.Inclui("=", "B", valor);  // 809 with the ";"
  // One more would make 1214.
  std::optional<RecusaDePara> r = tabela.VerificaInclusao("=", "C", valor, "(11) 0000-0000");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->mensagem,
            "Condição com tamanho 1214, acima do tamanho dimensionado para o campo "
            "de 1000 caracteres.\rReprograme a condição ou contate o suporte "
            "técnico OV&E em (11) 0000-0000."_cp);
  EXPECT_EQ(r->foco, CampoDePara::De);
  // Exactly 1000 fits, 1001 does not.
  const std::string cabe(1000 - 809 - 5, 'y');
  EXPECT_EQ(tabela.VerificaInclusao("=", "C", cabe, "x"), std::nullopt);
  EXPECT_NE(tabela.VerificaInclusao("=", "C", cabe + "y", "x"), std::nullopt);
}

TEST(EdicaoCondicao, IncluirEExcluir) {
  TabelaDePara tabela;
  // De stays empty and Para " 2 " is stored trimmed.
  tabela.Inclui("ELSE", "", " 2 ");  // fills the empty row
  tabela.Inclui("=", " A ", "1");    // the ELSE entry stays
  EXPECT_EQ(tabela.Linhas(), (Linhas{{"ELSE", "", "2"}, {"=", "A", "1"}}));
  EXPECT_EQ(tabela.MontaCondicao(), "ELSE||2;=|A|1");
  tabela.Inclui("ESQUERDA", "3", "");
  EXPECT_EQ(tabela.MontaCondicao(), "ELSE||2;=|A|1;ESQUERDA|3|");

  tabela.Exclui(1);  // the second of three
  EXPECT_EQ(tabela.MontaCondicao(), "ELSE||2;ESQUERDA|3|");
  tabela.Exclui(0);
  tabela.Exclui(0);  // the only row is emptied
  EXPECT_EQ(tabela.Linhas(), Linhas(1));
  EXPECT_EQ(tabela.MontaCondicao(), "");
  // After the table is emptied, the next Inclui again takes the one empty row instead of adding a
  // second.
  tabela.Inclui("RAMO", "21", "X");
  EXPECT_EQ(tabela.Linhas(), (Linhas{{"RAMO", "21", "X"}}));
}

}  // namespace
}  // namespace versalto
