#include "support/PaginaCodigo.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Texto.h"

namespace versalto {
namespace {

TEST(PaginaCodigo, Utf16ParaCp1252) {
  std::string r;
  ConversorUtf16 c(r);
  // A, é, €, Ω (not in Windows-1252), an emoji as a surrogate pair, a lone low surrogate, B.
  for (char16_t u : std::u16string(u"A\u00E9\u20AC\u03A9\xD83D\xDE00") + u'\xDC00' + u'B') {
    c.Acrescenta(u);
  }
  EXPECT_EQ(Cp1252ParaUtf8(r), "Aé€???B");
}

TEST(PaginaCodigo, TextoDeOitoBitsDeOutrasPaginas) {
  struct Caso {
    int pagina;
    std::string bytes;
    std::string esperado;  // UTF-8
  };
  const Caso casos[] = {
      {1252, "A\xE7\xE3o \x80", "Ação €"},
      {850, "A\x87\xC6o \x90", "Ação É"},
      {860, "S\x84o \x80", "São Ç"},
      {437, "\x87\xB0", "ç?"},    // a box-drawing character has no place in Windows-1252
      {10000, "\x8D\x8B", "çã"},  // Mac Roman
      {32768, "\x8D", "ç"},       // Mac Roman by its other number
      {10029,
       "\xFC\x97"
       "d\x90 \xE1koda",
       "?ód? Škoda"},                              // Mac Central European
      {10007, "\x86\xF3\xEA \xC7\xC8", "??? «»"},  // Mac Cyrillic
      {10081, "\xDE\xDB \x8D", "?? ç"},            // Mac Turkish
      {10006, "\xBF\x8E", "?é"},                   // Mac Greek
      {10005, "\x80", "?"},                        // Mac Hebrew: no Latin letter
      {10001, "a\x93\xFA\x96{b", "a??b"},          // Mac Japanese, double-byte
      {932, "a\x93\xFA\x96{b", "a??b"},            // two double-byte characters
      {12345, "\xE7", "ç"},                        // unknown: taken as Windows-1252
  };
  for (const Caso& c : casos) {
    std::string r;
    ConversorPaginaCodigo(c.pagina).Acrescenta(r, c.bytes);
    EXPECT_EQ(Cp1252ParaUtf8(r), c.esperado) << c.pagina;
  }
}

}  // namespace
}  // namespace versalto
