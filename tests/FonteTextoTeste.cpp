#include "source/texto/FonteTexto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "source/texto/ArquivoTexto.h"
#include "source/texto/LeitorLinhas.h"
#include "support/Texto.h"

namespace versalto {
namespace {

// The UTF-16 of a text of code points, with the byte order mark first.
std::string Utf16(const std::u32string& texto, OrdemUtf16 ordem) {
  std::u16string unidades = u"\uFEFF";
  for (char32_t cp : texto) {
    if (cp < 0x10000) {
      unidades += static_cast<char16_t>(cp);
    } else {
      unidades += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      unidades += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  std::string bytes;
  for (char16_t u : unidades) {
    char alto = static_cast<char>(u >> 8), baixo = static_cast<char>(u & 0xFF);
    bytes += ordem == OrdemUtf16::LE ? std::string{baixo, alto} : std::string{alto, baixo};
  }
  return bytes;
}

// What a spreadsheet's "Unicode text" export writes: tab-separated lines, CR LF, letters the
// code page has, one it lacks (a character beyond the basic plane) and a non-breaking space.
const std::u32string kExportado =
    U"Número\tCidade\r\n123\tSão Paulo – SP\r\n456\t\U0001F69A caminhão\u00A0\r\n";
const std::vector<std::string> kLinhas = {
    "Número\tCidade"_cp.data(), "123\tSão Paulo – SP"_cp.data(), "456\t? caminhão\u00A0"_cp.data()};

TEST(FonteTexto, Utf16ComMarcaLidoComoTextoPorTodoLeitor) {
  teste::AmbienteMaquina maquina;
  for (OrdemUtf16 ordem : {OrdemUtf16::LE, OrdemUtf16::BE}) {
    const bool le = ordem == OrdemUtf16::LE;
    SCOPED_TRACE(le ? "LE" : "BE");
    const std::string bytes = Utf16(kExportado, ordem);
    const auto caminho = maquina.raiz / (le ? "le.txt" : "be.txt");
    std::ofstream(caminho, std::ios::binary) << bytes;

    for (const ArquivoTexto& a :
         {ArquivoTexto::Le(caminho), ArquivoTexto::DeBytes(bytes, "exportado.txt")}) {
      ASSERT_EQ(a.QuantidadeLinhas(), kLinhas.size());
      for (std::size_t i = 0; i < kLinhas.size(); ++i)
        EXPECT_EQ(a.Linha(i), kLinhas[i]) << i;
      EXPECT_EQ(a.CodificacaoOriginal(),
                le ? ArquivoTexto::Codificacao::Utf16LE : ArquivoTexto::Codificacao::Utf16BE);
      EXPECT_EQ(ArquivoTexto::NomeCodificacao(a.CodificacaoOriginal()),
                le ? "UTF-16 LE" : "UTF-16 BE");
    }

    LeitorLinhas leitor(caminho);
    EXPECT_EQ(leitor.QuantidadeLinhas(), static_cast<int64_t>(kLinhas.size()));
    std::vector<std::string> lidas;
    std::string_view linha;
    while (leitor.Proxima(linha))
      lidas.emplace_back(linha);
    EXPECT_EQ(lidas, kLinhas);
  }
}

// Cut into blocks of every small size, a unit or a surrogate pair split between two blocks gives
// the same text; a pair left incomplete, a lone surrogate or an odd last byte gives U+FFFD.
TEST(FonteTexto, DecodificadorEmBlocosPequenos) {
  struct Caso {
    std::string bytes;  // UTF-16 LE without the mark
    std::string utf8;
  };
  const Caso casos[] = {
      {std::string("a\0\xE7\0\x3D\xD8\x9A\xDE\xAC\x20", 10),
       "a\xC3\xA7\xF0\x9F\x9A\x9A\xE2\x82\xAC"},
      {std::string("\x3D\xD8z\0", 4), "\xEF\xBF\xBDz"},  // high surrogate without its pair
      {std::string("\x9A\xDEz\0", 4), "\xEF\xBF\xBDz"},  // low surrogate alone
      {std::string("z\0\x3D\xD8", 4), "z\xEF\xBF\xBD"},  // the text ends inside a pair
      {std::string("z\0q", 3), "z\xEF\xBF\xBD"},         // half a unit at the end
  };
  for (const Caso& c : casos) {
    for (std::size_t bloco = 1; bloco <= c.bytes.size(); ++bloco) {
      DecodificadorUtf16 d(OrdemUtf16::LE);
      std::string utf8;
      for (std::size_t i = 0; i < c.bytes.size(); i += bloco)
        d.Converte(std::string_view(c.bytes).substr(i, bloco), utf8);
      d.Conclui(utf8);
      EXPECT_EQ(utf8, c.utf8) << EscapaControles(c.bytes) << " em blocos de " << bloco;
    }
  }
}

TEST(FonteTexto, OutrosArquivosSaemComoEstao) {
  teste::AmbienteMaquina maquina;
  const std::string casos[] = {"", "x", "\xFF", "\xFF\xFD", "\xEF\xBB\xBFok", "a\r\nb"};
  for (const std::string& bytes : casos) {
    const auto caminho = maquina.raiz / "outro.txt";
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << bytes;
    FonteTexto fonte(caminho);
    std::string lido;
    char buffer[2];
    while (std::size_t n = fonte.Le(buffer, sizeof buffer))
      lido.append(buffer, n);
    EXPECT_EQ(lido, bytes);
    EXPECT_FALSE(fonte.Utf16());
  }
}

}  // namespace
}  // namespace versalto
