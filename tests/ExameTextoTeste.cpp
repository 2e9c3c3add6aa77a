#include "source/texto/ExameTexto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "source/texto/ArquivoTexto.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

constexpr std::size_t L = ArquivoTexto::kTamanhoMaximoLinha;

std::string Repete(std::string_view s, std::size_t vezes) {
  std::string r;
  r.reserve(s.size() * vezes);
  for (std::size_t i = 0; i < vezes; ++i)
    r += s;
  return r;
}

struct CasoExame {
  const char* nome;
  std::vector<std::string> blocos;
  // The block whose reading refuses the file (blocos.size(): the end of the file); nullopt when
  // it is accepted.
  std::optional<std::size_t> recusadoNoBloco;
  std::string_view mensagem;
  int64_t linhas = 0;
  bool utf8 = false;
};

void PrintTo(const CasoExame& c, std::ostream* os) {
  *os << c.nome;
}

class ExameTextoCasos : public ::testing::TestWithParam<CasoExame> {};

// The file is refused by the first block that shows it is no text, not after the rest is read.
TEST_P(ExameTextoCasos, RecusaNoPrimeiroBlocoRuim) {
  const CasoExame& c = GetParam();
  ExameTexto exame("f.txt");
  std::size_t i = 0;
  try {
    for (; i < c.blocos.size(); ++i)
      exame.Bloco(c.blocos[i]);
    exame.Conclui();
  } catch (const FalhaFormato& f) {
    ASSERT_TRUE(c.recusadoNoBloco.has_value()) << f.what();
    EXPECT_EQ(i, *c.recusadoNoBloco) << f.what();
    EXPECT_NE(std::string(f.what()).find(c.mensagem), std::string::npos) << f.what();
    return;
  }
  ASSERT_FALSE(c.recusadoNoBloco.has_value()) << "aceito";
  EXPECT_EQ(exame.QuantidadeLinhas(), c.linhas);
  EXPECT_EQ(exame.Utf8(), c.utf8);
}

const std::string kAcento = "\xc3\xa3";  // ã in UTF-8

INSTANTIATE_TEST_SUITE_P(
    ExameTexto, ExameTextoCasos,
    ::testing::Values(
        CasoExame{"LinhasEmBlocos", {"abc\r\nde", "f\ng"}, std::nullopt, "", 3, false},
        CasoExame{"CrLfEntreBlocos", {"a\r", "\nb\r"}, std::nullopt, "", 2, false},
        CasoExame{"Utf8", {"S" + kAcento + "o\n"}, std::nullopt, "", 1, true},
        CasoExame{"SoAMarcaNaoTemLinha", {"\xEF\xBB\xBF"}, std::nullopt, "", 0, true},
        CasoExame{"NuloNoSegundoBloco",
                  {"ok\r\n", std::string("x\0y", 3), "nunca lido"},
                  1,
                  "contém caracteres nulos"_cp},
        CasoExame{"LinhaAsciiLongaEntreBlocos",
                  {std::string(L / 2, 'x'), std::string(L / 2 + 1, 'x'), "nunca lido"},
                  1,
                  "A linha 1 do arquivo"},
        CasoExame{"LinhaLongaDepoisDeCurtas",
                  {"a\nb\n" + std::string(L + 1, 'x'), "\nnunca lido"},
                  0,
                  "A linha 3 do arquivo"},
        CasoExame{"LinhaDaMarcaNoLimite",
                  {"\xEF\xBB\xBF" + std::string(L, 'x')},
                  std::nullopt,
                  "",
                  1,
                  true},
        // Bytes past the limit that UTF-8 decoding brings under it: the readers decide.
        CasoExame{"Utf8QueEncurta", {Repete(kAcento, L / 2 + 1) + "\n"}, std::nullopt, "", 1, true},
        // ...until the file shows it is not UTF-8.
        CasoExame{"Utf8QueEncurtaMasArquivoNaoE",
                  {Repete(kAcento, L / 2 + 1) + "\n", "ok\n", "\xe3\n"},
                  2,
                  "A linha 1 do arquivo"},
        CasoExame{"LongaEmQualquerCodificacao",
                  {Repete(kAcento, 2 * L + 1), "nunca lido"},
                  0,
                  "A linha 1 do arquivo"}),
    [](const ::testing::TestParamInfo<CasoExame>& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace versalto
