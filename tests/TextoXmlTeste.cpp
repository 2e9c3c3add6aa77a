#include "source/xlsx/TextoXml.h"

#include <gtest/gtest.h>

#include "support/Texto.h"

namespace versalto {
namespace {

std::string TextoDaCelula(std::string_view xml) {
  std::string utf8, cp1252;
  AcrescentaSemReferencias(xml, utf8);
  AcrescentaTextoPlanilha(utf8, cp1252);
  return cp1252;
}

TEST(TextoXml, ReferenciasEscapesECodigoDePagina) {
  struct Caso {
    std::string_view xml;
    std::string_view texto;
  };
  const Caso casos[] = {
      {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
      {"caf&#233; caf&#xE9;", "café café"_cp},
      {"&bogus; & &#; &#0; &#xD800;", "&bogus; & &#; &#0; &#xD800;"},
      {"a\r\nb\rc", "a\nb\nc"},  // XML line ends; a CR kept is written _x000D_ or &#13;
      {"a&#13;b_x000D_c", "a\rb\rc"},
      {"_x0041_ _x00e9_", "A é"_cp},
      {"_x005F_x0041_", "_x0041_"},
      {"&#95;x0041_", "A"},  // the escape is read after the references
      {"_x12_ _xZZZZ_", "_x12_ _xZZZZ_"},
      {"_xD83D__xDE00_!", "?!"},
      {"S\xC3\xA3o \xE2\x82\xAC \xE6\x97\xA5", "São € ?"_cp},
      {"\xE9t\xE9", "\xE9t\xE9"},  // stray Windows-1252 bytes kept as they are
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoDaCelula(c.xml), c.texto) << c.xml;
  }
}

}  // namespace
}  // namespace versalto
