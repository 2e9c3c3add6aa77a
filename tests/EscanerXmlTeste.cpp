/*
 * Tests EscanerXml, a pull scanner that reads XML from a FonteBytes in blocks and returns one
 * event at a time: opening, closing, or text, with Cru marking CDATA. FonteTexto hands out the
 * text a few bytes per call, and Eventos flattens the events into one string. The same document is
 * then checked at every step and block size. Malformed input, a DTD and an element over the size
 * limit must throw FalhaFormato.
 */
#include "source/xlsx/EscanerXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "support/Erros.h"

namespace versalto {
namespace {

// Gives the text in pieces of at most `passo` bytes, so that tokens cross block boundaries.
class FonteTexto : public FonteBytes {
 public:
  FonteTexto(std::string texto, std::size_t passo) : texto_(std::move(texto)), passo_(passo) {}
  std::size_t Le(char* destino, std::size_t maximo) override {
    // Never more than passo bytes per call, so a step of 1 splits every token; once the text is
    // used up it returns 0.
    std::size_t n = std::min({maximo, passo_, texto_.size() - pos_});
    std::memcpy(destino, texto_.data() + pos_, n);
    pos_ += n;
    return n;
  }

 private:
  std::string texto_;
  std::size_t passo_;
  std::size_t pos_ = 0;
};

// The events as text: <name attr=value ...> </name> "text" [cdata].
std::string Eventos(const std::string& xml, std::size_t passo, std::size_t bloco) {
  FonteTexto fonte(xml, passo);
  EscanerXml e(fonte, "teste.xml", 1u << 20, bloco);
  std::string r;
  for (auto ev = e.Proximo(); ev != EscanerXml::Evento::Fim; ev = e.Proximo()) {
    if (ev == EscanerXml::Evento::Abertura) {
      r += "<" + std::string(e.Nome());
      for (const char* a : {"r", "t", "s", "id"}) {
        if (auto v = e.Atributo(a)) r += " " + std::string(a) + "=" + std::string(*v);
      }
      r += ">";
    } else if (ev == EscanerXml::Evento::Fechamento) {
      r += "</" + std::string(e.Nome()) + ">";
    } else {
      r += (e.Cru() ? "[" : "\"") + std::string(e.Texto()) + (e.Cru() ? "]" : "\"");
    }
  }
  return r;
}

TEST(EscanerXml, FormasDoXmlEmQualquerTamanhoDeBloco) {
  const std::string xml =
      "\xEF\xBB\xBF<?xml version='1.0'?><x:row xmlns:x=\"urn:x\" r=\"7\">"
      "<!-- a > b --><x:c t='s' r=\"B7\" s = \"1\" ><x:v>4</x:v></x:c>"
      "<c r='C7' t=\"a>b\"/><c><is><t>um &amp; dois</t></is></c>"
      "<v><![CDATA[<x>]]></v><?pi ?><sheet r:id=\"rId2\"/></x:row>";
  // Namespace prefixes are dropped from names and attributes, and a self-closing element gives
  // both opening and closing. Comments, processing instructions and the byte-order mark give no
  // event. &amp; stays as written, and a '>' inside a quoted value does not end the tag.
  const std::string esperado =
      "<row r=7><c r=B7 t=s s=1><v>\"4\"</v></c><c r=C7 t=a>b></c><c><is><t>\"um &amp; dois\"</t>"
      "</is></c><v>[<x>]</v><sheet id=rId2></sheet></row>";
  for (std::size_t passo : {1, 2, 3, 7, 64, 1000}) {
    for (std::size_t bloco : {16, 4096}) {
      EXPECT_EQ(Eventos(xml, passo, bloco), esperado) << "passo " << passo << ", bloco " << bloco;
    }
  }
}

TEST(EscanerXml, XmlRuimFalhaComMensagem) {
  const char* ruins[] = {
      "<a",
      "<a b>",
      "<a b=\"x>",
      "<a b=x/>",
      "<!-- sem fim",
      "<![CDATA[x",
      "</a",
      "<a <b/>",
      "<",
      "<?pi",
      "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>",
  };
  for (const char* xml : ruins) {
    for (std::size_t passo : {1, 1000}) {
      EXPECT_THROW(Eventos(xml, passo, 16), FalhaFormato) << xml;
    }
  }
  try {
    // A bare DOCTYPE must be refused with a message that names DTD.
    Eventos("<!DOCTYPE a><a/>", 1000, 16);
  } catch (const FalhaFormato& f) {
    EXPECT_NE(std::string(f.what()).find("DTD"), std::string::npos) << f.what();
  }
}

TEST(EscanerXml, ElementoGrandeDemaisRecusado) {
  FonteTexto fonte("<v>" + std::string(5000, 'x') + "</v>", 100);
  EscanerXml e(fonte, "folha.xml", 1024, 64);
  // The opening tag fits; the 5000 bytes of text, over the 1024 given, make the next call throw.
  EXPECT_EQ(e.Proximo(), EscanerXml::Evento::Abertura);
  EXPECT_THROW(e.Proximo(), FalhaFormato);
}

}  // namespace
}  // namespace versalto
