#include "source/Split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Erros.h"

namespace versalto {
namespace {

using Campos = std::vector<std::string>;

struct CasoSplit {
  const char* nome;
  std::string separador;
  std::string linha;
  Campos esperado;
};

class SplitCasos : public testing::TestWithParam<CasoSplit> {};

TEST_P(SplitCasos, Campos) {
  const CasoSplit& c = GetParam();
  Campos campos;
  Split(c.separador, c.linha, campos);
  EXPECT_EQ(campos, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Split, SplitCasos,
    testing::Values(CasoSplit{"SeparadorFinalDaCampoVazio", ";", "a;b;", {"a", "b", ""}},
                    CasoSplit{"BrancoDentroDoCampoSobrevive", ";", "a; b", {"a", " b"}},
                    CasoSplit{"BrancosNasPontas", ";", " a; b;;", {" a", " b", "", ""}},
                    CasoSplit{"AspasProtegemSeparador", ";", "\"x;y\";z", {"x;y", "z"}},
                    CasoSplit{"AspasDuplasValemUma", ";", "\"a\"\"b\";c", {"a\"b", "c"}},
                    CasoSplit{"DepoisDasAspasComecaOutroCampo", ";", "\"x\"y;z", {"x", "y", "z"}},
                    CasoSplit{"AspasSemFechamentoVaoAteOFim", ";", "\"abc", {"abc"}},
                    CasoSplit{"TabulacaoSeparaCampos", ";", "a\tb;c", {"a", "b", "c"}},
                    CasoSplit{"SoOPrimeiroCaractereSepara", "||", "a||b", {"a", "", "b"}},
                    CasoSplit{"SeparadorBrancoNaoProtege", " ", "a  b", {"a", "b"}},
                    CasoSplit{
                        "DoisSeparadoresSeguidos", "|", "DMA|S|/||N", {"DMA", "S", "/", "", "N"}},
                    CasoSplit{"LinhaVazia", ";", "", {}},
                    CasoSplit{"SoBrancosDaUmCampo", ";", "  ", {"  "}},
                    CasoSplit{"SoSeparador", ";", ";", {"", ""}},
                    CasoSplit{"TokenLiteralViraBranco", ";", "a[*ESPACO*]b", {"a b"}}),
    [](const testing::TestParamInfo<CasoSplit>& i) { return std::string(i.param.nome); });

TEST(Split, ReaproveitaALista) {
  Campos campos{"velho", "outro", "mais um"};
  Split(";", "n1;n2", campos);
  EXPECT_EQ(campos, (Campos{"n1", "n2"}));
}

TEST(Split, SeparadorVazioFalha) {
  Campos campos;
  EXPECT_THROW(Split("", "a;b", campos), Falha);
}

}  // namespace
}  // namespace versalto
