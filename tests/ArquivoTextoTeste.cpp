/*
 * Tests ArquivoTexto, which reads text from disk (Le) or from bytes (DeBytes), splits it into
 * lines and decodes it to Windows-1252. LinhasDe collects the lines through QuantidadeLinhas and
 * Linha, so each case compares a whole list. The cases cover CR, LF and CRLF breaks, mixed breaks,
 * UTF-8 with and without a byte order mark, removal of one blank last line, the line length limit,
 * and the messages for missing, folder, binary and over-long input.
 */
#include "source/texto/ArquivoTexto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using Linhas = std::vector<std::string>;

Linhas LinhasDe(const ArquivoTexto& a) {
  Linhas r;
  for (std::size_t i = 0; i < a.QuantidadeLinhas(); ++i)
    r.emplace_back(a.Linha(i));
  return r;
}

Linhas LinhasDeBytes(std::string bytes) {
  return LinhasDe(ArquivoTexto::DeBytes(std::move(bytes), "teste"));
}

// The same small texts with every form of line break, with and without a break at the end.
TEST(ArquivoTexto, CadaFormaDeQuebraDeLinha) {
  const std::vector<Linhas> textos = {{}, {"x"}, {""}, {"", ""}, {"a", "", "bc"}, {"  ", "d "}};
  for (std::string quebra : {"\r\n", "\n", "\r"}) {
    for (const Linhas& linhas : textos) {
      std::string corpo;
      for (std::size_t i = 0; i < linhas.size(); ++i)
        corpo += (i > 0 ? quebra : "") + linhas[i];
      SCOPED_TRACE(EscapaParaTerminal(corpo));
      // Without a final break a text whose last line is empty reads like one with a break, so that
      // form is checked only when the last line has text: {"", ""} joined by "\n" is "\n", which
      // reads as {""}.
      if (linhas.empty() || !linhas.back().empty()) {
        EXPECT_EQ(LinhasDeBytes(corpo), linhas) << "sem quebra no fim";
      }
      // A final break adds no empty line, so the lines are unchanged; only empty input with a
      // break gives one empty line.
      EXPECT_EQ(LinhasDeBytes(corpo + quebra), linhas.empty() ? Linhas{""} : linhas)
          << "com quebra no fim";
    }
  }
}

TEST(ArquivoTexto, QuebrasMisturadas) {
  EXPECT_EQ(LinhasDeBytes("a\r\nb\nc\rd"), (Linhas{"a", "b", "c", "d"}));
  // "\n\r" is two breaks, LF then CR, leaving an empty line between; "\r\r\n" is a CR followed by
  // a CRLF, with the same result.
  EXPECT_EQ(LinhasDeBytes("a\n\rb"), (Linhas{"a", "", "b"}));
  EXPECT_EQ(LinhasDeBytes("a\r\r\nb"), (Linhas{"a", "", "b"}));
}

TEST(ArquivoTexto, Codificacao) {
  // Plain 8-bit text is Windows-1252 as it is.
  EXPECT_EQ(LinhasDeBytes("S\xE9rie\r\n\x80"), (Linhas{"S\xE9rie", "\x80"}));
  // Valid UTF-8 with accents is decoded.
  EXPECT_EQ(LinhasDeBytes("Ação\nü"), (Linhas{"A\xE7\xE3o", "\xFC"}));
  // The byte order mark alone marks UTF-8, and is dropped.
  EXPECT_EQ(LinhasDeBytes("\xEF\xBB\xBF"
                          "abc\r\n"),
            Linhas{"abc"});
}

TEST(ArquivoTexto, LeArquivoDoDisco) {
  ArquivoTexto a = ArquivoTexto::Le(VERSALTO_FIXTURES "/texto/utf8.csv");
  EXPECT_EQ(LinhasDe(a), (Linhas{"A\xE7\xE3o;S\xE3o Paulo", "\xE7\xE9;\xFC"}));
}

TEST(ArquivoTexto, UltimaLinhaEmBrancoRemovidaUmaVez) {
  ArquivoTexto a = ArquivoTexto::DeBytes("a\r\n\r\n \t\r\n", "t");
  ASSERT_EQ(a.QuantidadeLinhas(), 3u);
  // The lines are "a", "" and " \t"; the whitespace-only last line counts as blank and goes, but
  // only that one, so the empty second line stays.
  EXPECT_TRUE(a.RemoveUltimaLinhaEmBranco());
  EXPECT_EQ(LinhasDe(a), (Linhas{"a", ""}));

  ArquivoTexto b = ArquivoTexto::DeBytes("a\nb", "t");
  // The last line "b" has text, so nothing is removed and the count stays 2.
  EXPECT_FALSE(b.RemoveUltimaLinhaEmBranco());
  EXPECT_EQ(b.QuantidadeLinhas(), 2u);

  ArquivoTexto vazio = ArquivoTexto::DeBytes("", "t");
  EXPECT_FALSE(vazio.RemoveUltimaLinhaEmBranco());
}

struct CasoFalha {
  const char* nome;
  std::string caminhoOuBytes;
  bool doDisco;
  std::string trecho;  // part of the expected message
};

TEST(ArquivoTexto, EntradasRuinsDaoMensagemClara) {
  const std::string grande(ArquivoTexto::kTamanhoMaximoLinha + 1, 'x');
  const std::vector<CasoFalha> casos = {
      {"inexistente", "/nao/existe/arquivo.txt", true,
       "N\xE3o foi poss\xEDvel abrir o arquivo '/nao/existe/arquivo.txt': o arquivo ou a pasta "
       "n\xE3o existe."},
      {"pasta", VERSALTO_FIXTURES "/texto", true, "\xE9 uma pasta"},
      {"binario", VERSALTO_FIXTURES "/texto/binario.png", true,
       "n\xE3o \xE9 um arquivo de texto: cont\xE9m caracteres nulos."},
      {"linha enorme", "a\r\n" + grande + "\r\nb", false,
       "A linha 2 do arquivo 'teste' tem mais de 1.048.576 caracteres"},
  };
  for (const CasoFalha& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      if (c.doDisco) {
        ArquivoTexto::Le(c.caminhoOuBytes);
      } else {
        ArquivoTexto::DeBytes(c.caminhoOuBytes, "teste");
      }
      ADD_FAILURE() << "devia falhar";
    } catch (const Falha& f) {
      EXPECT_NE(std::string(f.what()).find(c.trecho), std::string::npos) << f.what();
    }
  }
}

TEST(ArquivoTexto, LinhaNoLimiteAceita) {
  std::string linha(ArquivoTexto::kTamanhoMaximoLinha, 'x');
  ArquivoTexto a = ArquivoTexto::DeBytes(linha + "\r\n", "t");
  // A line exactly at kTamanhoMaximoLinha is accepted whole.
  EXPECT_EQ(a.Linha(0).size(), linha.size());
}

}  // namespace
}  // namespace versalto
