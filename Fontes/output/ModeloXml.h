#pragma once

// The XML template of a run, read again only when the file changed: its size, modification time
// or identity differ from the last read. A document is the same as with a read per record; the
// run just does not read a file that did not change.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

namespace versalto {

// A template past this size is refused.
inline constexpr uint64_t kTamanhoMaximoModeloXml = uint64_t{1} << 20;

class ModeloXml {
 public:
  explicit ModeloXml(std::filesystem::path caminho);

  // The template's text, as LeArquivo gives it with the template's size limit. A file that can
  // no longer be looked at is read anyway, so that its failure is the reader's own message.
  const std::string& Texto();

 private:
  struct Marca {
    uint64_t dispositivo = 0;
    uint64_t inode = 0;
    int64_t tamanho = -1;
    timespec modificacao{};
    bool operator==(const Marca& o) const;
  };

  std::filesystem::path caminho_;
  std::string texto_;
  Marca lida_;
  bool valida_ = false;
};

}  // namespace versalto
