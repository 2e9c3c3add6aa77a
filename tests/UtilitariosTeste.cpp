/*
 * Tests padding, zero-filling, digit checks, repetition, the SeEntao choice, the program folder
 * and its parent, and folder creation that names the failing path.
 */
#include "support/Utilitarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "support/Erros.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

TEST(Utilitarios, ZerosEsquerda) {
  struct Caso {
    int64_t valor;
    int largura;
    const char* esperado;
  };
  // Zeros are only added, never cut: 2025 at width 2 stays whole, and width 0 leaves 5 as is.
  const Caso casos[] = {
      {7, 2, "07"}, {2025, 2, "2025"}, {2025, 4, "2025"}, {0, 3, "000"}, {5, 0, "5"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ZerosEsquerda(c.valor, c.largura), c.esperado) << c.valor << "/" << c.largura;
}

struct CasoPreenche {
  const char* texto;
  int largura;
  const char* preenchimento;
  const char* esperado;
};

TEST(Utilitarios, PreencheEsquerdaCompletaNaFrenteECortaADireita) {
  // The fill is repeated in front, then the result is cut to the width from the right. With fill
  // "xy", "7" at width 4 gives "xyxy" and the "7" is lost. Zero or negative width gives empty
  // text, and an empty fill leaves the text as given.
  const CasoPreenche casos[] = {
      {"123", 5, "0", "00123"}, {"123456", 5, "0", "12345"}, {"", 3, " ", "   "},
      {"abc", 0, "0", ""},      {"abc", -2, "0", ""},        {"7", 4, "xy", "xyxy"},
      {"7", 3, "", "7"},
  };
  for (const CasoPreenche& c : casos)
    EXPECT_EQ(PreencheEsquerda(c.texto, c.largura, c.preenchimento), c.esperado) << c.texto;
}

TEST(Utilitarios, PreencheDireitaCompletaAoFimECortaADireita) {
  // With fill "xy", "A" at width 4 becomes "Axyx" after the cut. The overload taking a line
  // appends the same result, leaving "ini|" untouched.
  const CasoPreenche casos[] = {
      {"AB", 4, " ", "AB  "}, {"ABCDEF", 4, " ", "ABCD"}, {"AB", 2, " ", "AB"},
      {"AB", 0, " ", ""},     {"A", 4, "xy", "Axyx"},     {"A", 3, "", "A"},
  };
  for (const CasoPreenche& c : casos) {
    EXPECT_EQ(PreencheDireita(c.texto, c.largura, c.preenchimento), c.esperado) << c.texto;
    std::string linha = "ini|";
    PreencheDireita(linha, c.texto, c.largura, c.preenchimento);
    EXPECT_EQ(linha, std::string("ini|") + c.esperado) << c.texto;
  }
}

TEST(Utilitarios, CompletaZerosTiraBrancosEPoeZerosNaFrente) {
  struct Caso {
    const char* texto;
    int largura;
    const char* esperado;
  };
  // Blanks and controls at both ends are removed before zeros go in front. Longer text is kept
  // whole, and empty text becomes all zeros.
  const Caso casos[] = {
      {" 42 ", 5, "00042"},
      {"123456", 5, "123456"},
      {"", 2, "00"},
      {" 7\t", 0, "7"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CompletaZeros(c.texto, c.largura), c.esperado) << c.texto;
    std::string linha = "X";
    CompletaZeros(linha, c.texto, c.largura);
    EXPECT_EQ(linha, std::string("X") + c.esperado);
  }
}

TEST(Utilitarios, ApenasDigitos) {
  // An empty text counts as all digits; blanks and signs do not.
  EXPECT_TRUE(ApenasDigitos(""));
  EXPECT_TRUE(ApenasDigitos("0099"));
  EXPECT_FALSE(ApenasDigitos("12a"));
  EXPECT_FALSE(ApenasDigitos(" 12"));
  EXPECT_FALSE(ApenasDigitos("-1"));
}

TEST(Utilitarios, RepeticaoDeTexto) {
  EXPECT_EQ(RepeteTexto("ab", 3), "ababab");
  EXPECT_EQ(RepeteTexto("ab", 0), "");
  EXPECT_EQ(RepeteTexto("ab", -1), "");
  EXPECT_EQ(RepeteString("-", 4), "----");
  EXPECT_EQ(RepeteString("-", -4), "");
}

TEST(Utilitarios, SeEntaoEscolheEntreValoresDeTiposDiferentes) {
  std::string sufixo = SeEntao(true, std::string("_PC01"), "");
  EXPECT_EQ(sufixo, "_PC01");
  // The result takes the common type of both branches, so 2.5 is not cut to an integer.
  EXPECT_EQ(SeEntao(false, 1, 2.5), 2.5);
}

TEST(Utilitarios, PastaPaiESemSeparadorNoFim) {
  AmbienteMaquina maquina;
  // Before DefinePastaPrograma, PastaPai is the test root. After it, "sub/.." is folded away, so
  // "outra"'s parent is the pasta. For "/", PastaPai is empty while DiretorioPrograma stays "/".
  EXPECT_EQ(PastaPai(), maquina.raiz.string());
  DefinePastaPrograma(maquina.pasta / "sub" / ".." / "outra");
  EXPECT_EQ(PastaPai(), maquina.pasta.string());
  DefinePastaPrograma("/");
  EXPECT_EQ(PastaPai(), "");
  EXPECT_EQ(DiretorioPrograma(), std::filesystem::path("/"));
}

TEST(Utilitarios, CriaPastasCriaOCaminhoInteiroOuFalhaComMensagem) {
  AmbienteMaquina maquina;
  CriaPastas(maquina.raiz / "a" / "b" / "c");
  EXPECT_TRUE(std::filesystem::is_directory(maquina.raiz / "a" / "b" / "c"));
  // A path that already exists is not an error.
  EXPECT_NO_THROW(CriaPastas(maquina.raiz / "a"));

  std::ofstream(maquina.raiz / "arquivo") << "x";
  try {
    // A plain file in the path blocks creation; the FalhaArquivo message must hold the part that
    // could not be made.
    CriaPastas(maquina.raiz / "arquivo" / "d");
    FAIL() << "CriaPastas deveria falhar";
  } catch (const FalhaArquivo& falha) {
    EXPECT_NE(std::string(falha.what()).find("arquivo/d"), std::string::npos) << falha.what();
  }
}

}  // namespace
}  // namespace versalto
