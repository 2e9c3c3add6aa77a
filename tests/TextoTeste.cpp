/*
 * Tests the Windows-1252 text helpers: the _cp literal, case changes limited to ASCII letters,
 * trimming, UTF-8 conversion and detection, terminal escaping and replacement.
 */
#include "support/Texto.h"

#include <gtest/gtest.h>

namespace versalto {
namespace {

TEST(Texto, LiteralCp1252TemOsBytesDaPaginaDeCodigo) {
  EXPECT_EQ("Série"_cp, std::string_view("S\xE9rie", 5));
  EXPECT_EQ("Não"_cp, std::string_view("N\xE3o", 3));
  EXPECT_EQ("€–"_cp, std::string_view("\x80\x96", 2));
}

TEST(Texto, MaiusculasMudaSoDeAaZ) {
  EXPECT_EQ(Maiusculas("Não ok"_cp), "N\xE3O OK");
  EXPECT_TRUE(IguaisSemCaixa("MVTMP_Ramo", "mvtmp_ramo"));
  // Only a to z change case, so an accented lowercase byte and its uppercase byte never compare
  // equal.
  EXPECT_FALSE(IguaisSemCaixa("\xE3", "\xC3"));
}

TEST(Texto, TrimTiraBrancosEControles) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimDireita("  a  "), "  a");
  // Trim drops every byte up to 32 at both ends, so an all-blank text becomes empty.
  EXPECT_EQ(Trim("   "), "");
}

// Trimming and upper-casing go eight bytes at a time: every byte value, at every place of texts
// across that width, gives what the byte-by-byte rule gives.
TEST(Texto, OitoBytesPorVezComoUmAUm) {
  auto trimUmAUm = [](std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n && static_cast<unsigned char>(s[i]) <= 32)
      ++i;
    while (n > i && static_cast<unsigned char>(s[n - 1]) <= 32)
      --n;
    return s.substr(i, n - i);
  };
  auto maiusculasUmAUm = [](std::string s) {
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return s;
  };
  // Sizes 1, 7, 8, 9, 16 and 19 put the changed byte inside a first eight-byte word, across a word
  // edge and in short tails. Blank, lowercase and high-byte backgrounds test each neighbour kind.
  for (std::size_t tamanho : {1u, 7u, 8u, 9u, 16u, 19u}) {
    for (std::size_t lugar = 0; lugar < tamanho; ++lugar) {
      for (int byte = 0; byte < 256; ++byte) {
        for (char fundo : {' ', 'a', '\xFF'}) {
          std::string s(tamanho, fundo);
          s[lugar] = static_cast<char>(byte);
          ASSERT_EQ(TrimView(s), trimUmAUm(s)) << tamanho << " " << lugar << " " << byte;
          std::string m = s;
          MaiusculasNoLugar(m);
          ASSERT_EQ(m, maiusculasUmAUm(s)) << tamanho << " " << lugar << " " << byte;
        }
      }
    }
  }
}

TEST(Texto, ConversaoUtf8IdaEVolta) {
  std::string utf8 = "Ação € “x” ñ";
  std::string cp = Utf8ParaCp1252(utf8);
  EXPECT_EQ(cp, "A\xE7\xE3o \x80 \x93x\x94 \xF1");
  EXPECT_EQ(Cp1252ParaUtf8(cp), utf8);
  // The UTF-8 mark is dropped, and a character with no Windows-1252 byte becomes "?".
  EXPECT_EQ(Utf8ParaCp1252("\xEF\xBB\xBFok 日"), "ok ?");
}

TEST(Texto, ReconheceUtf8) {
  EXPECT_TRUE(PareceUtf8("Ação"));
  EXPECT_TRUE(
      PareceUtf8("\xEF\xBB\xBF"
                 "abc"));
  EXPECT_FALSE(PareceUtf8("abc"));
  // Plain ASCII is not taken as UTF-8, nor are lone Windows-1252 accented bytes. A leading UTF-8
  // mark is enough even before plain ASCII.
  EXPECT_FALSE(PareceUtf8("A\xE7\xE3o"));
}

TEST(Texto, EscapaParaTerminal) {
  EXPECT_EQ(EscapaParaTerminal("a\\b\r\n\tc"), "a\\\\b\\r\\n\\tc");
}

TEST(Texto, SubstituiTodos) {
  EXPECT_EQ(SubstituiTodos("1,234,5", ",", "."), "1.234.5");
  // Text inserted by a replacement is not searched again, so "[N]x" does not loop.
  EXPECT_EQ(SubstituiTodos("[N][N]", "[N]", "[N]x"), "[N]x[N]x");
}

}  // namespace
}  // namespace versalto
