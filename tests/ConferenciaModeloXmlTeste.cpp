/*
 * Tests the XML template checks and filling. CodificacaoDoModelo takes the encoding from a
 * declaration at the very start, PreencheModeloXml replaces the markers with record values written
 * in that encoding, and ProblemaModeloXml gives the first well-formedness problem with a line and
 * column. ExigeModeloXmlBemFormado turns such a problem into a FalhaFormato that names the
 * template file. Problem texts come back in Windows-1252, so they are converted to UTF-8 before
 * comparison. The tests that go through a file write template_xml_outros.txt into the folder of an
 * AmbienteMaquina, where CaminhoModeloXml finds it.
 */
#include "output/ConferenciaModeloXml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/RegistroSaida.h"
#include "output/SaidaXml.h"
#include "support/Erros.h"
#include "support/PastasPrograma.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

// The cases show the rules: no declaration, a BOM, or a declaration without encoding all mean
// UTF-8. Quotes may be double or single, the name is matched regardless of case, and spaces around
// '=' are allowed. Both windows-1252 and ISO-8859-1 map to Cp1252.
TEST(ConferenciaModeloXml, CodificacaoDeclarada) {
  struct Caso {
    const char* modelo;
    CodificacaoModelo esperada;
  };
  for (const Caso& c : {
           Caso{"<a/>", CodificacaoModelo::Utf8},
           Caso{"\xEF\xBB\xBF<a/>", CodificacaoModelo::Utf8},
           Caso{"<?xml version=\"1.0\"?><a/>", CodificacaoModelo::Utf8},
           Caso{"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", CodificacaoModelo::Utf8},
           Caso{"<?xml version='1.0' encoding='utf-8'?><a/>", CodificacaoModelo::Utf8},
           Caso{"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>",
                CodificacaoModelo::Utf8},
           Caso{"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a/>", CodificacaoModelo::Cp1252},
           Caso{"<?xml version=\"1.0\" encoding = \"ISO-8859-1\"?><a/>", CodificacaoModelo::Cp1252},
           // A declaration further down is none: the encoding is that of a document without one.
           Caso{"<a/><?xml version=\"1.0\" encoding=\"windows-1252\"?>", CodificacaoModelo::Utf8},
       }) {
    // Streaming the template names the failing case in the report.
    EXPECT_EQ(CodificacaoDoModelo(c.modelo), c.esperada) << c.modelo;
  }
}

// A value with characters beyond ASCII is written in the encoding the template declares, so the
// document reads back as the value.
TEST(ConferenciaModeloXml, ValoresNaCodificacaoDoModelo) {
  // "FRÁGIL"_cp is the Windows-1252 text, so Á is the single byte 0xC1 here. In UTF-8 output it
  // must come out as the two bytes C3 81.
  EstadoRegistro r = teste::RegistroCompleto();
  r.Valor(IdCampo::mvtmp_obser) = std::string("FRÁGIL"_cp);
  struct Caso {
    const char* modelo;
    std::string esperado;
  };
  const std::string declaracaoCp1252 = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
  const std::string declaracaoLatin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  const std::string declaracaoUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  for (const Caso& c : {
           // Each filled document keeps the template's declaration byte for byte and gains a
           // trailing "\r\n".
           Caso{"<o>[Obs]</o>", "<o>FR\xC3\x81GIL</o>\r\n"},
           Caso{"<?xml version=\"1.0\"?><o>[Obs]</o>",
                "<?xml version=\"1.0\"?><o>FR\xC3\x81GIL</o>\r\n"},
           Caso{"<?xml version=\"1.0\" encoding=\"UTF-8\"?><o>[Obs]</o>",
                declaracaoUtf8 + "<o>FR\xC3\x81GIL</o>\r\n"},
           Caso{"<?xml version=\"1.0\" encoding=\"windows-1252\"?><o>[Obs]</o>",
                declaracaoCp1252 + "<o>FR\xC1GIL</o>\r\n"},
           Caso{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><o>[Obs]</o>",
                declaracaoLatin1 + "<o>FR\xC1GIL</o>\r\n"},
       }) {
    EXPECT_EQ(PreencheModeloXml(c.modelo, r), c.esperado) << c.modelo;
  }
}

// The same through the run's template (in pieces): a UTF-8 document parses and reads "FRÁGIL";
// a Windows-1252 one keeps the byte (read here as ISO-8859-1, which the parser knows).
TEST(ConferenciaModeloXml, DocumentoDoModeloDaExecucaoNaCodificacaoDeclarada) {
  AmbienteMaquina maquina;
  EstadoRegistro r = teste::RegistroCompleto();
  r.Valor(IdCampo::mvtmp_obser) = std::string("FRÁGIL"_cp);
  struct Caso {
    const char* declaracao;
    pugi::xml_encoding leitura;
  };
  for (const Caso& c :
       {Caso{"", pugi::encoding_auto},
        Caso{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", pugi::encoding_auto},
        Caso{"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n", pugi::encoding_latin1}}) {
    // The template is written in binary so the declaration and the newline reach the reader
    // unchanged. Each case overwrites the previous one.
    std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary)
        << c.declaracao << "<d><o>[Obs]</o></d>\n";
    // A new ModeloXml is built for each case, so it reads the file just written.
    ModeloXml modelo(CaminhoModeloXml(), kMarcadoresXml);
    modelo.Texto();
    std::string documento = PreencheModeloXml(modelo, r);
    pugi::xml_document xml;
    // ASSERT stops the case when the document does not parse, so the text is never read from an
    // empty tree.
    ASSERT_TRUE(xml.load_buffer(documento.data(), documento.size(), pugi::parse_default, c.leitura))
        << c.declaracao;
    EXPECT_EQ(std::string(xml.child("d").child("o").text().get()), "FRÁGIL") << c.declaracao;
  }
}

// Accepted here: markers in attributes and text, a raw 0xC1 under a windows-1252 declaration, a
// BOM followed by a declaration, and comments, DOCTYPE and CDATA around the root. An unknown
// bracketed word is just text.
TEST(ConferenciaModeloXml, ModelosBemFormados) {
  for (const char* modelo : {
           "<a/>",
           "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<a "
           "x=\"[Numero]\">[Obs]\xC1</a>\r\n",
           "\xEF\xBB\xBF<?xml version=\"1.0\"?><a>Ã</a>",
           "<!-- c --><!DOCTYPE a><a><b>[Serie]</b><![CDATA[<x>]]></a>\n<!-- fim -->",
           "<a>[NaoMarcador]</a>",
       }) {
    EXPECT_EQ(ProblemaModeloXml(modelo, kMarcadoresXml), std::nullopt) << modelo;
  }
}

TEST(ConferenciaModeloXml, ModelosMalFormadosDizemOndeFalham) {
  struct Caso {
    std::string modelo;
    std::string problema;  // UTF-8 here
  };
  const Caso casos[] = {
      {"", "o modelo está vazio (linha 1, coluna 1)"},
      {" \r\n\t", "o modelo está vazio (linha 1, coluna 1)"},
      {"texto simples", "texto fora do elemento raiz (linha 1, coluna 1)"},
      {"<a>\r\n<b>[Numero]</b>\r\n",
       "elemento não fechado até o fim do modelo (linha 3, coluna 1)"},
      {"<d>[Numero]", "elemento não fechado até o fim do modelo (linha 1, coluna 12)"},
      {"<a>\n</b>", "marca de fechamento diferente da marca aberta (linha 2, coluna 3)"},
      {std::string("<a>x\0y</a>", 10), "byte nulo (linha 1, coluna 5)"},
      {std::string("\xFF\xFE<\0a\0/\0>\0", 10),
       "texto em UTF-16; o modelo deve estar em UTF-8 ou Windows-1252 (linha 1, coluna 1)"},
      {"\x01\x02\x03\x04", "caractere de controle 0x01 (linha 1, coluna 1)"},
      {"<a>FR\xC1GIL</a>", "sequência UTF-8 inválida (linha 1, coluna 6)"},
      {"<a/><b/>", "mais de um elemento raiz (linha 1, coluna 6)"},
      {"<a/>fim", "texto fora do elemento raiz (linha 1, coluna 5)"},
      {" <?xml version=\"1.0\"?><a/>", "a declaração XML não está no início (linha 1, coluna 2)"},
      {"<a b=\"[Numero]></a>", "atributo malformado (linha 1, coluna 7)"},
      // Columns count bytes: "ó" is two here.
      {"<!-- só comentário -->", "nenhum elemento raiz (linha 1, coluna 25)"},
  };
  for (const Caso& c : casos) {
    // ASSERT_TRUE stops before *p is read when no problem is returned.
    std::optional<std::string> p = ProblemaModeloXml(c.modelo, kMarcadoresXml);
    ASSERT_TRUE(p) << c.modelo;
    EXPECT_EQ(Cp1252ParaUtf8(*p), c.problema) << c.modelo;
  }
}

// "<a>" has no closing tag; the end of those three bytes is column 4. The message quotes the full
// path and ends with a period.
TEST(ConferenciaModeloXml, RecusaNomeiaOModelo) {
  AmbienteMaquina maquina;
  std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary) << "<a>";
  try {
    ExigeModeloXmlBemFormado(CaminhoModeloXml(), kMarcadoresXml);
    // This line is reached only when no exception was thrown.
    ADD_FAILURE() << "aceitou um modelo sem o fechamento";
  } catch (const FalhaFormato& f) {
    EXPECT_EQ(Cp1252ParaUtf8(f.what()),
              "O modelo XML \"" + CaminhoModeloXml().string() +
                  "\" não é um XML bem formado: elemento não fechado até o fim do modelo "
                  "(linha 1, coluna 4).");
  }
}

}  // namespace
}  // namespace versalto
