/*
 * Drives the field splitter through a parameterised table of lines and separators, and through the
 * free `Split` that fills a caller's vector. Quotes open a field only at its start, a doubled
 * quote inside stands for one quote, the `[*ESPACO*]` marker becomes a blank, a tab ends a field,
 * and only the separator's first character counts. Further tests reuse one vector or one
 * `CamposDaLinha` across lines, so output left over from a longer line would show up in the next.
 */
#include "source/texto/Split.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/Erros.h"

namespace versalto {
namespace {

using Campos = std::vector<std::string>;

// The fields are copied into owned strings before the `CamposDaLinha` is destroyed, so the
// comparison never depends on its buffer.
Campos Divide(std::string_view separador, std::string_view linha) {
  CamposDaLinha campos;
  campos.Divide(separador, linha);
  return Campos(campos.Campos().begin(), campos.Campos().end());
}

struct CasoSplit {
  const char* nome;
  std::string_view separador;
  std::string_view linha;
  Campos esperado;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoSplit& c, std::ostream* os) {
  *os << c.nome;
}

// Each case runs once under the name given in its `nome`.
class SplitCasos : public ::testing::TestWithParam<CasoSplit> {};

TEST_P(SplitCasos, DivideALinha) {
  const CasoSplit& c = GetParam();
  EXPECT_EQ(Divide(c.separador, c.linha), c.esperado) << c.nome;
}

using namespace std::string_view_literals;

// The lambda at the end makes each case's `nome` its gtest name, so the names must stay unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Split, SplitCasos,
    ::testing::Values(
        CasoSplit{"BrancosProtegidosEVaziosNoFim", ";", " a; b;;", {" a", " b", "", ""}},
        CasoSplit{"SeparadorNoFimDaUmCampoVazio", ";", "a;b;", {"a", "b", ""}},
        CasoSplit{"BrancoDepoisDoSeparadorFicaNoCampo", ";", "a; b", {"a", " b"}},
        CasoSplit{"AspasGuardamOSeparador", ";", "\"x;y\";z", {"x;y", "z"}},
        CasoSplit{"TabulacaoTerminaOCampo", ";", "a\tb", {"a", "b"}},
        CasoSplit{"SoOPrimeiroCaractereSepara", "||", "a|b||c", {"a", "b", "", "c"}},
        CasoSplit{"AspasDuplasDentroDeAspas", ";", "\"a\"\"b\";c", {"a\"b", "c"}},
        CasoSplit{"TextoDepoisDaAspaFechadaENovoCampo", ";", "\"x\"y;z", {"x", "y", "z"}},
        CasoSplit{"AspaSemFechamentoVaiAteOFim", ";", "a;\"b;c", {"a", "b;c"}},
        CasoSplit{"AspasVazias", ";", "\"\";x", {"", "x"}},
        CasoSplit{"AspaNoMeioNaoAbreCampo", ";", "a\"b;c", {"a\"b", "c"}},
        CasoSplit{"ControlesAntesEDepoisSaoPulados", ";", "\t\ra;\t b\r\n", {"a", " b"}},
        CasoSplit{"LinhaVaziaNaoTemCampos", ";", "", {}},
        CasoSplit{"SoOSeparador", ";", ";", {"", ""}},
        CasoSplit{"LinhaSoDeBrancosEUmCampo", ";", "   ", {"   "}},
        CasoSplit{"SeparadorBrancoJuntaBrancos", " ", " a  b ", {"a", "b"}},
        CasoSplit{"SeparadorQueComecaComBrancoNaoSepara", " ;", "a b;c", {"a b;c"}},
        CasoSplit{"DoisSeparadoresSeguidos", "|", "DMA|S|/||N", {"DMA", "S", "/", "", "N"}},
        CasoSplit{"TabulacaoComoSeparadorNaoDaCamposVazios", "\t", "a\t\tb\t", {"a", "b"}},
        CasoSplit{"MarcaDeEspacoViraBranco", ";", "[*ESPACO*]x;y[*ESPACO*]", {" x", "y "}},
        CasoSplit{
            "MarcaEAspasNoMesmoCampo", ";", "\"[*ESPACO*]a\"\"b[*ESPACO*]\";c", {" a\"b ", "c"}},
        CasoSplit{
            "MarcaIncompletaFica", ";", "[*ESPACO*;[*ESPACO*][*ESPACO*]", {"[*ESPACO*", "  "}},
        CasoSplit{"CamposMontadosEComunsAlternados",
                  ";",
                  "\"a\"\"b\";x[*ESPACO*]y;plano;\"c\"\"\"\"d\";\"e\"",
                  {"a\"b", "x y", "plano", "c\"\"d", "e"}},
        CasoSplit{"CaractereNuloEComum", ";", "a\0b;c"sv, {std::string("a\0b", 3), "c"}},
        CasoSplit{"Cp1252Intacto", ";", "S\xE9rie;N\xE3o", {"S\xE9rie", "N\xE3o"}},
        // Blanks never break a field, whatever the separator (also a character of the marker).
        CasoSplit{"SeparadorAsteriscoComBrancos", "*", "a b*c", {"a b", "c"}},
        CasoSplit{"SeparadorColcheteComBrancos", "[", "a b[ c", {"a b", " c"}}),
    [](const ::testing::TestParamInfo<CasoSplit>& caso) { return std::string(caso.param.nome); });

TEST(Split, ReaproveitaOVetorEntreLinhas) {
  Campos c;
  // The vector shrinks from three fields to one and then grows to two, so no stale field is left
  // over from the earlier line.
  Split(";", "um;dois;tres", c);
  ASSERT_EQ(c.size(), 3u);
  Split(";", "x", c);
  EXPECT_EQ(c, Campos{"x"});
  Split(";", "longo campo;b", c);
  EXPECT_EQ(c, (Campos{"longo campo", "b"}));
}

TEST(Split, SeparadorVazioFalha) {
  // An empty separator is refused by both entry points instead of producing fields.
  Campos c;
  EXPECT_THROW(Split("", "a;b", c), Falha);
  CamposDaLinha campos;
  EXPECT_THROW(campos.Divide("", "a;b"), Falha);
}

// The buffer of built fields serves line after line: a shorter line after a longer one, and a
// longer one after that, each read whole.
TEST(CamposDaLinha, ReaproveitaAMontagemEntreLinhas) {
  CamposDaLinha campos;
  const std::vector<std::pair<std::string_view, Campos>> linhas = {
      {"\"um \"\"longo\"\" campo\";[*ESPACO*]dois", {"um \"longo\" campo", " dois"}},
      {"\"a\"\"\";b", {"a\"", "b"}},
      {"x;\"\"\"\";\"bem mais longo [*ESPACO*] que antes, com \"\"aspas\"\"\";[*ESPACO*]",
       {"x", "\"", "bem mais longo   que antes, com \"aspas\"", " "}},
  };
  for (const auto& [linha, esperado] : linhas) {
    campos.Divide(";", linha);
    EXPECT_EQ(Campos(campos.Campos().begin(), campos.Campos().end()), esperado) << linha;
  }
}

}  // namespace
}  // namespace versalto
