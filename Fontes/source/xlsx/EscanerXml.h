#pragma once

// A pull scanner for the XML of workbook parts, fed in blocks straight from the inflater. The
// parts are a small regular subset of XML (elements, attributes, text); a generic SAX parser
// would cost more per cell than the whole of this. It knows no DTD: a document type declaration
// is refused, so no entity can be declared, let alone expanded. Names are given without their
// namespace prefix (x:row is row); namespace declarations are not attributes here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source/xlsx/TextoXml.h"

namespace versalto {

// Where the scanner gets its bytes: writes at most `maximo` bytes, returns 0 at the end.
class FonteBytes {
 public:
  virtual ~FonteBytes() = default;
  virtual std::size_t Le(char* destino, std::size_t maximo) = 0;
};

class EscanerXml {
 public:
  enum class Evento { Abertura, Fechamento, Texto, Fim };

  // `nomeParte` names the part in failure messages. A tag or a text run longer than
  // `maximoToken` bytes is refused.
  EscanerXml(FonteBytes& fonte, std::string nomeParte, std::size_t maximoToken = 16u << 20,
             std::size_t bloco = 256u << 10);

  // The next event; a self-closing element gives its Abertura and then its Fechamento.
  // Comments and processing instructions are skipped.
  Evento Proximo();

  // Local name of the element of the last Abertura or Fechamento.
  std::string_view Nome() const { return nome_; }
  // Raw value of an attribute of the last Abertura (references not resolved), by local name.
  std::optional<std::string_view> Atributo(std::string_view nomeLocal) const;
  // The last Texto, raw; Cru() when it came from a CDATA section (no references in it).
  std::string_view Texto() const { return texto_; }
  bool Cru() const { return cru_; }
  // Appends the last Texto with its references resolved (a CDATA section has none), as UTF-8.
  void AcrescentaTexto(std::string& saida) const {
    if (cru_) {
      saida.append(texto_);
    } else {
      AcrescentaSemReferencias(texto_, saida);
    }
  }

  // Views above stay valid until the next call of Proximo.

 private:
  struct Atr {
    std::string_view nome;
    std::string_view valor;
  };

  [[noreturn]] void Malformado() const;
  bool Recarrega();
  std::size_t Procura(std::size_t desde, std::string_view alvo);
  std::size_t FimDaAbertura();
  void LeAbertura(std::size_t fim);
  Evento LeTexto();

  FonteBytes& fonte_;
  std::string nomeParte_;
  std::size_t maximoToken_;
  std::size_t bloco_;
  std::vector<char> buf_;
  std::size_t pos_ = 0;
  std::size_t fim_ = 0;
  bool eof_ = false;
  bool inicio_ = true;
  bool fechamentoPendente_ = false;
  std::string_view nome_;
  std::string_view texto_;
  bool cru_ = false;
  std::vector<Atr> atributos_;
};

}  // namespace versalto
