/*
 * Checks UltimaLinhaEmBranco, which reads a file from its end, against
 * ArquivoTexto::RemoveUltimaLinhaEmBranco over the same bytes loaded whole. Both must agree on
 * whether the last line is blank. The cases hold that a break at the very end opens no line, a
 * lone CR ends a line, and a UTF-8 mark counts only at the start. UTF-16 files with LE or BE marks
 * are judged by their characters. A missing file throws FalhaArquivo.
 */
#include "source/texto/UltimaLinha.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "source/texto/ArquivoTexto.h"
#include "support/Erros.h"

namespace versalto {
namespace {

using namespace std::string_literals;

// nome also becomes the test's name, so each must be unique and made of letters and digits;
// emBranco is the answer both readers must give.
struct CasoUltimaLinha {
  const char* nome;
  std::string conteudo;
  bool emBranco;
};

// Printed as its name (where GetParam() shows), not as a dump of its bytes.
void PrintTo(const CasoUltimaLinha& c, std::ostream* os) {
  *os << c.nome;
}

class UltimaLinhaCasos : public ::testing::TestWithParam<CasoUltimaLinha> {};

// Told from the file's end, the answer is the one the whole-file reader gives for the same bytes.
TEST_P(UltimaLinhaCasos, ComoOArquivoInteiro) {
  const CasoUltimaLinha& c = GetParam();
  teste::AmbienteMaquina maquina;
  const auto caminho = maquina.raiz / "fonte.txt";
  // Written in binary so CR, LF and the zero bytes of UTF-16 reach the file exactly as given.
  std::ofstream(caminho, std::ios::binary) << c.conteudo;
  EXPECT_EQ(UltimaLinhaEmBranco(caminho), c.emBranco);
  ArquivoTexto inteiro = ArquivoTexto::DeBytes(c.conteudo, "fonte.txt");
  EXPECT_EQ(inteiro.RemoveUltimaLinhaEmBranco(), c.emBranco);
}

// Used once blank and once after an "x", so only the long line's first character decides the
// answer.
const std::string kLonga(70'000, ' ');  // past one block read from the end

// The "s" literals keep their embedded zero bytes; without std::string's literal, the UTF-16 texts
// would stop at the first zero.
INSTANTIATE_TEST_SUITE_P(
    UltimaLinha, UltimaLinhaCasos,
    ::testing::Values(CasoUltimaLinha{"ArquivoVazio", "", false},
                      CasoUltimaLinha{"UmaLinhaSemQuebra", "a", false},
                      CasoUltimaLinha{"QuebraNoFimNaoAbreLinha", "a\r\n", false},
                      CasoUltimaLinha{"BrancosComCrLf", "a\r\n \t \r\n", true},
                      CasoUltimaLinha{"BrancosSemQuebra", "a\r\n \t ", true},
                      CasoUltimaLinha{"LinhaVaziaEntreLfECr", "a\n\r", true},
                      CasoUltimaLinha{"DoisCrSeguidos", "a\r\r", true},
                      CasoUltimaLinha{"SoUmaQuebra", "\r\n", true},
                      CasoUltimaLinha{"BrancoDepoisDeCrSolto", "a\rb\r  ", true},
                      CasoUltimaLinha{"TextoDepoisDeBrancos", "a\r\n  x  \r\n", false},
                      CasoUltimaLinha{"SoBrancos", "   ", true},
                      CasoUltimaLinha{"MarcaUtf8EBrancos", "\xEF\xBB\xBF  \r\n", true},
                      CasoUltimaLinha{"SoAMarcaUtf8NaoELinha", "\xEF\xBB\xBF", false},
                      CasoUltimaLinha{"MarcaUtf8EQuebra", "\xEF\xBB\xBF\n", true},
                      CasoUltimaLinha{"MarcaUtf8ETexto", "\xEF\xBB\xBFx", false},
                      CasoUltimaLinha{"MarcaUtf8ForaDoComecoEhCaractere", "a\n\xEF\xBB\xBF ",
                                      false},
                      CasoUltimaLinha{"MarcaIncompleta", "\xEF\xBB", false},
                      CasoUltimaLinha{"LinhaLongaEmBranco", "a\r\n" + kLonga + "\r\n", true},
                      CasoUltimaLinha{"LinhaLongaComTextoNoComeco", "a\r\nx" + kLonga, false},
                      // UTF-16 LE and BE with their marks: the characters decide, not the bytes.
                      CasoUltimaLinha{"Utf16LeComTexto",
                                      "\xFF\xFE"
                                      "a\0\r\0\n\0b\0"s,
                                      false},
                      CasoUltimaLinha{"Utf16LeEmBranco",
                                      "\xFF\xFE"
                                      "a\0\r\0\n\0 \0\r\0\n\0"s,
                                      true},
                      CasoUltimaLinha{"Utf16BeComTexto", "\xFE\xFF\0a\0\n\0b\0\n"s, false},
                      CasoUltimaLinha{"Utf16BeEmBranco", "\xFE\xFF\0a\0\n\0\t"s, true}),
    [](const ::testing::TestParamInfo<CasoUltimaLinha>& caso) {
      // The case's name is taken as the test name's suffix.
      return std::string(caso.param.nome);
    });

TEST(UltimaLinha, ArquivoQueFaltaFalha) {
  teste::AmbienteMaquina maquina;
  // The absent file must throw rather than count as an empty file with no blank line.
  EXPECT_THROW(UltimaLinhaEmBranco(maquina.raiz / "nao-existe.txt"), FalhaArquivo);
}

}  // namespace
}  // namespace versalto
