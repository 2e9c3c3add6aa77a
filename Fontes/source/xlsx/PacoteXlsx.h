#pragma once

// The zip package of an .xlsx workbook, read as untrusted bytes: each part is inflated in blocks
// as it is scanned, and a part that inflates beyond the limits (its own size, the whole package,
// or more than the allowed ratio to the compressed bytes consumed so far) is refused before it
// can exhaust memory or time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "source/xlsx/EscanerXml.h"

// libzip's and zlib's types, named here so that whoever includes this sees neither library.
struct zip;
struct zip_file;
struct zip_stat;
struct z_stream_s;

namespace versalto {

struct LimitesXlsx {
  uint64_t maximoPorParte = uint64_t{1} << 30;  // inflated bytes of one part
  uint64_t maximoTotal = uint64_t{2} << 30;     // inflated bytes of all parts read
  uint64_t razaoMaxima = 100;                   // inflated / compressed consumed, of one part ...
  uint64_t folgaRazao = uint64_t{16} << 20;     // ... once it has inflated this much
};

class PacoteXlsx {
 public:
  // Failures: FalhaArquivo when the file cannot be read, FalhaFormato when it is no zip.
  PacoteXlsx(const std::filesystem::path& arquivo, const LimitesXlsx& limites);
  // A package held in memory, which must outlive it.
  PacoteXlsx(std::string_view bytes, const LimitesXlsx& limites);
  ~PacoteXlsx();
  PacoteXlsx(const PacoteXlsx&) = delete;
  PacoteXlsx& operator=(const PacoteXlsx&) = delete;

  // One part, stored or deflated. Deflated parts are inflated here with zlib rather than by
  // libzip, which does not tell how many compressed bytes an inflated block cost: the ratio is
  // checked against those, block by block.
  class Parte : public FonteBytes {
   public:
    Parte(PacoteXlsx& pacote, zip_file* arquivo, std::string nome, const zip_stat& info);
    ~Parte() override;
    Parte(const Parte&) = delete;
    Parte& operator=(const Parte&) = delete;
    std::size_t Le(char* destino, std::size_t maximo) override;
    const std::string& Nome() const { return nome_; }
    // About the most bytes the part can inflate to before the limits refuse it: what its
    // compressed size can hold, for sizing ahead what it says of itself.
    uint64_t MaximoDescomprimido() const { return maximo_; }

   private:
    std::size_t LeArmazenada(char* destino, std::size_t maximo);
    std::size_t Inflando(char* destino, std::size_t maximo);
    std::size_t LeComprimidos(unsigned char* destino, std::size_t maximo);
    void Conta(const char* bytes, std::size_t quantidade, uint64_t comprimidos);
    [[noreturn]] void Danificada(const std::string& motivo) const;

    PacoteXlsx& pacote_;
    zip_file* arquivo_;
    std::string nome_;
    bool deflate_;
    uint32_t crcEsperado_;
    bool temCrc_;
    uint64_t maximo_;
    uint32_t crc_;
    uint64_t lidos_ = 0;        // inflated
    uint64_t comprimidos_ = 0;  // compressed bytes read from the package
    bool fim_ = false;
    std::unique_ptr<z_stream_s> inflador_;  // deflated parts only
    std::vector<unsigned char> entrada_;    // compressed bytes read and not yet inflated
  };

  // The part of that name (letter case ignored; "\" taken for "/" in the package's names, as
  // some Windows tools write them), or nullptr when the package has none.
  std::unique_ptr<Parte> Abre(const std::string& nome);
  bool Tem(const std::string& nome);

 private:
  int64_t Localiza(const std::string& nome);

  zip* zip_ = nullptr;
  LimitesXlsx limites_;
  uint64_t total_ = 0;
};

}  // namespace versalto
