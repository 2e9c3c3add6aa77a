#pragma once

// The XML template of a run, read again only when the file changed: its size, modification time
// or identity differ from the last read. A document is the same as with a read per record; the
// run just does not read a file that did not change.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/ConferenciaModeloXml.h"

namespace versalto {

// A template past this size is refused.
inline constexpr uint64_t kTamanhoMaximoModeloXml = uint64_t{1} << 20;

// Lines broken at CR, LF or CR LF, each written with CR LF; a text without lines stays empty.
std::string LinhasComCrLf(std::string_view texto);

class ModeloXml {
 public:
  // `marcadores`: the placeholders the documents fill, in the order they are replaced; they
  // must outlive the object.
  ModeloXml(std::filesystem::path caminho, std::span<const std::string_view> marcadores);

  // The template's text, as LeArquivo gives it with the template's size limit. A file that can
  // no longer be looked at is read anyway, so that its failure is the reader's own message.
  const std::string& Texto();
  // The text the last Texto() gave, not looked at again.
  const std::string& Lido() const { return texto_; }

  // The template in CR LF lines cut at its placeholders: literal text, then placeholder, and
  // so on to the end. Only for a template whose brackets never nest ("[" twice before a "]"):
  // there a value without brackets cannot make a new placeholder with the text around it, and
  // filling the pieces in one pass gives what replacing the placeholders one after the other
  // gives. nullopt for other templates. Call after Texto().
  struct Peca {
    std::string_view literal;
    int marcador = -1;  // index in `marcadores`; -1 for the last piece
  };
  const std::optional<std::vector<Peca>>& Pecas() const { return pecas_; }
  // The encoding the last Texto() declares for the documents' values.
  CodificacaoModelo Codificacao() const { return codificacao_; }

 private:
  struct Marca {
    uint64_t dispositivo = 0;
    uint64_t inode = 0;
    int64_t tamanho = -1;
    timespec modificacao{};
    bool operator==(const Marca& o) const;
  };
  void Le();
  void Prepara();

  std::filesystem::path caminho_;
  std::span<const std::string_view> marcadores_;
  std::string texto_;
  std::string linhas_;  // texto_ in CR LF lines, which the pieces view
  std::optional<std::vector<Peca>> pecas_;
  CodificacaoModelo codificacao_ = CodificacaoModelo::Utf8;
  Marca lida_;
  bool valida_ = false;
};

}  // namespace versalto
