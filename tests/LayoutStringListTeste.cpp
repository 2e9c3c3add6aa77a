/*
 * Checks TLayoutStringList. Fields added to the current layout sit end to end, with names trimmed
 * and upper-cased. The setters find a field by name and write into the current line, padding or
 * cutting text and zero-filling and rounding numbers. NewLine and Clear manage the lines. An
 * out-of-range SelectLayout is only logged, and a layout holds at most kMaximoCampos fields.
 */
#include "output/LayoutStringList.h"

#include <gtest/gtest.h>

#include <string>

#include "apoio/AmbienteMaquina.h"
#include "support/Erros.h"
#include "support/Logs.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

// A layout of three fields: A (3 text), N (6 number, 2 decimals), Z (2 text).
TLayoutStringList Exemplo() {
  TLayoutStringList l;
  l.NewLayout();
  l.AddAlpha(" a ", 3);
  l.AddNumeric("n", 6, 2, false);
  l.AddAlpha("z", 2);
  l.NewLine();
  return l;
}

TEST(TLayoutStringList, CamposContiguosComNomesAparadosEmMaiusculas) {
  TLayoutStringList l = Exemplo();
  const TLayoutDef& d = *l.LayoutAtual();
  ASSERT_EQ(d.Quantidade(), 3);
  EXPECT_EQ(d[0].nome, "A");
  // Positions are one-based and inclusive: A takes 1 to 3, so N takes 4 to 9 (six places) and Z
  // starts at 10.
  EXPECT_EQ(d[1].inicio, 4);
  EXPECT_EQ(d[1].fim, 9);
  EXPECT_EQ(d[1].decimais, 2);
  EXPECT_EQ(d[2].inicio, 10);
  EXPECT_EQ(d[0].decimais, 0);
  EXPECT_FALSE(d[0].ponto);
}

TEST(TLayoutStringList, IndexOfFieldSemCaixaOUltimoDeNomesRepetidos) {
  TLayoutStringList l;
  EXPECT_EQ(l.IndexOfField("a"), -1);
  l.NewLayout();
  l.AddAlpha("a", 1);
  l.AddAlpha("b", 1);
  l.AddAlpha("A", 1);
  // The lookup trims " a " and ignores case; of the two fields named A it returns the later one,
  // index 2.
  EXPECT_EQ(l.IndexOfField(" a "), 2);
  EXPECT_EQ(l.IndexOfField("B"), 1);
  EXPECT_EQ(l.IndexOfField("c"), -1);
}

TEST(TLayoutStringList, TextoPreenchidoOuCortadoSemMoverOQueVemDepois) {
  TLayoutStringList l = Exemplo();
  l.SetAsString("z", "XY");
  EXPECT_EQ(l[0], "         XY");  // the line grew with blanks up to the field
  l.SetAsString("a", "B");
  EXPECT_EQ(l[0], "B        XY");
  // Longer text is cut to the field's three places, and Z keeps its place.
  l.SetAsString("A", "ABCDEF");
  EXPECT_EQ(l[0], "ABC      XY");
  // Empty text blanks the field but leaves the line's length as it was.
  l.SetAsString("a", "");
  EXPECT_EQ(l[0], "         XY");
}

TEST(TLayoutStringList, InteiroComZerosEMaisDigitosQueOCampoFicaComOsPrimeiros) {
  TLayoutStringList l;
  l.NewLayout();
  // The integer is right-aligned with zeros; 1234567 has seven digits for six places, so the first
  // six, 123456, are kept.
  l.AddAlpha("n", 6);
  l.NewLine();
  for (auto [valor, esperado] : {std::pair<int64_t, const char*>{42, "000042"},
                                 {0, "000000"},
                                 {1234567, "123456"},
                                 {123456, "123456"}}) {
    l.SetAsInteger("n", valor);
    EXPECT_EQ(l[0], esperado) << valor;
  }
}

TEST(TLayoutStringList, NumeroComDecimaisImplicitosArredondados) {
  struct Caso {
    int tamanho;
    int decimais;
    bool ponto;
    const char* valor;
    const char* esperado;
  };
  // Decimals are implied: 1234,5 with 2 decimals gives digits 123450, zero-filled to 15. 9,995
  // rounds to 10,00, giving 1000. With ponto, the point takes one of the places: 12,5 gives
  // 00012.50 in 8.
  const Caso casos[] = {
      {15, 2, false, "1234,5", "000000000123450"},
      {15, 2, false, "0,07", "000000000000007"},
      {15, 2, false, "12,999", "000000000001300"},
      {15, 2, false, "9,995", "000000000001000"},
      {15, 2, false, "99,994", "000000000009999"},
      {11, 0, false, "12345678901,7", "12345678901"},
      {8, 0, false, "0", "00000000"},
      {8, 2, true, "12,5", "00012.50"},
      {6, 1, false, "3,96", "000039"},  // rounded to two places, then cut to one
      {7, 3, false, "1,5", "0001500"},
      {4, 2, false, "123,45", "1234"},  // too long: the first digits
  };
  for (const Caso& c : casos) {
    TLayoutStringList l;
    l.NewLayout();
    l.AddNumeric("v", c.tamanho, c.decimais, c.ponto);
    l.NewLine();
    l.SetAsFloat("v", *LeDecimal(c.valor));
    EXPECT_EQ(l[0], c.esperado) << c.valor;
  }
}

TEST(TLayoutStringList, LinhasLimpasEReabertas) {
  TLayoutStringList l = Exemplo();
  l.SetAsString("a", "X");
  // The new line starts empty; the earlier line keeps its text.
  l.NewLine();
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l[1], "");
  l.Clear();
  // After Clear, one NewLine leaves exactly one line, and it is empty.
  l.NewLine();
  EXPECT_EQ(l.Count(), 1);
  EXPECT_EQ(l[0], "");
}

TEST(TLayoutStringList, SelectLayoutForaDaFaixaVaiAoLogDeErrosEMantemOAtual) {
  AmbienteMaquina maquina;
  TLayoutStringList l;
  l.NewLayout();
  l.NewLayout();
  l.SelectLayout(0);
  // Index 5 is past the two layouts: nothing is thrown, the error goes to the ERRO log and layout
  // 0 stays current.
  l.SelectLayout(5);
  EXPECT_EQ(l.IndiceLayoutAtual(), 0);
  EXPECT_EQ(l.QuantidadeLayouts(), 2);
  std::string log = AmbienteMaquina::Conteudo(CaminhoLogErro("ERRO"));
  EXPECT_EQ(log, "10:20:30 List index out of bounds (5)\r\n");
}

TEST(TLayoutStringList, NoMaximoCentoEUmCampos) {
  TLayoutStringList l;
  l.NewLayout();
  for (int i = 0; i < TLayoutDef::kMaximoCampos; ++i)
    l.AddAlpha("c", 1);
  // Once the layout is full, one more field throws Falha and the count stays at the maximum.
  EXPECT_THROW(l.AddAlpha("c", 1), Falha);
  EXPECT_EQ(l.LayoutAtual()->Quantidade(), TLayoutDef::kMaximoCampos);
}

}  // namespace
}  // namespace versalto
