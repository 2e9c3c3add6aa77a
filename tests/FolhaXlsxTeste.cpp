/*
 * Checks the xlsx sheet reader's helpers and its reading of one sheet part. It covers writing a
 * number in General form straight from its digits, parsing and naming A1-style cell references,
 * and reading a sheet whose dimension claims the whole grid. An in-memory byte source feeds that
 * part to the XML scanner, so no file is needed.
 */
#include "source/xlsx/FolhaXlsx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/Erros.h"
#include "support/Regional.h"

namespace versalto {
namespace {

// EscreveNumeroGeral fills the stack buffer and returns how many bytes it wrote. That count builds
// the string, so malformed input comes back as "".
std::string NumeroGeral(std::string_view bruto) {
  char b[kMaximoTextoNumero];
  return std::string(b, EscreveNumeroGeral(bruto, b));
}

TEST(FolhaXlsx, NumeroNaFormaGeralComoODouble) {
  // Straight from the written digits, the same text as through the double.
  const char* numeros[] = {
      "0",
      "42",
      "-7",
      "3.14",
      "0.30000000000000004",
      "1.5E+20",
      "1E-5",
      "0.0001",
      "0.00012345",
      "123456789012345",
      "1234567890123456",
      "1e15",
      "999999999999999.9",
      "-0",
      "1.25E-7",
      "0.000099999",
      "12345.678000000001",
      "100",
      "00012.500",
      ".5",
      "5.",
      "1E+300",
      "4.9E-324",
      "1.7976931348623157E+308",
      "-2.5e-3",
      "123456789.123456789",
      "99999999999999.99",
  };
  for (const char* n : numeros) {
    // Both paths must give the same text, so "00012.500" must come out the same as the double 12.5
    // does.
    EXPECT_EQ(NumeroGeral(n), FormataGeral(std::strtod(n, nullptr))) << n;
  }
  for (const char* ruim : {"", "abc", "1e", "--1", "1.2.3", "1,5", "E5", "1e5x"}) {
    EXPECT_EQ(NumeroGeral(ruim), "") << ruim;
  }
}

TEST(FolhaXlsx, Referencias) {
  struct Caso {
    const char* texto;
    int64_t linha;
    int32_t coluna;
  };
  // References are zero-based: "A1" is row 0, column 0. Letters are read in either case, so "aa10"
  // gives column 26, row 9.
  for (const Caso& c : {Caso{"A1", 0, 0}, Caso{"XFD1048576", 1048575, 16383}, Caso{"aa10", 9, 26},
                        Caso{"Z3", 2, 25}}) {
    auto r = LeReferencia(c.texto);
    ASSERT_TRUE(r) << c.texto;
    EXPECT_EQ(r->linha, c.linha) << c.texto;
    EXPECT_EQ(r->coluna, c.coluna) << c.texto;
  }
  // Malformed text gives an empty result. Text past the grid's last column or row, or too long to
  // count, throws FalhaFormato instead.
  for (const char* ruim : {"A0", "1A", "A", "", "A1B"}) {
    EXPECT_FALSE(LeReferencia(ruim)) << ruim;
  }
  for (const char* alem : {"XFE1", "A1048577", "ZZZZZZZZZZZZ1", "A99999999999999999999"}) {
    EXPECT_THROW(LeReferencia(alem), FalhaFormato) << alem;
  }
  EXPECT_EQ(NomeColuna(0), "A");
  EXPECT_EQ(NomeColuna(26), "AA");
  EXPECT_EQ(NomeColuna(16383), "XFD");
}

class FonteTexto : public FonteBytes {
 public:
  explicit FonteTexto(std::string texto) : texto_(std::move(texto)) {}
  std::size_t Le(char* destino, std::size_t maximo) override {
    // pos_ only ever advances by n, which is at most what remains, so the subtraction never wraps.
    // At the end n is 0, and that zero is how the reader sees the end of the source.
    std::size_t n = std::min(maximo, texto_.size() - pos_);
    std::memcpy(destino, texto_.data() + pos_, n);
    pos_ += n;
    return n;
  }

 private:
  std::string texto_;
  std::size_t pos_ = 0;
};

// A sheet that says it fills the whole grid but holds one cell reserves what its part can
// hold, not room for 17 billion cells.
TEST(FolhaXlsx, DimensaoMentirosaNaoReservaOQueAFolhaNaoCabe) {
  const std::string folha =
      "<worksheet><dimension ref=\"A1:XFD1048576\"/><sheetData><row r=\"1\">"
      "<c r=\"A1\"><v>7</v></c></row></sheetData></worksheet>";
  FonteTexto fonte(folha);
  EscanerXml xml(fonte, "xl/worksheets/sheet1.xml");
  Planilha p;
  // The sheet's byte size goes in as the context's last field.
  LeFolhaXlsx(xml, ContextoFolha{nullptr, nullptr, false, folha.size()}, p);
  EXPECT_EQ(p.Celula(0, 0), "7");
  // One cell in a 17-billion-cell dimension must still stay under 4096 bytes of memory.
  EXPECT_LT(p.MemoriaUsada(), 4096u);
}

}  // namespace
}  // namespace versalto
