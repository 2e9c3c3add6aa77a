#pragma once

// The zip package of an .xlsx workbook, read as untrusted bytes: each part is inflated in blocks
// as it is scanned, and a part that inflates beyond the limits (its own size, its ratio to its
// compressed size, the whole package) is refused before it can exhaust memory or time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "source/xlsx/EscanerXml.h"

// libzip's handles, named here so that whoever includes this does not see libzip.
struct zip;
struct zip_file;

namespace versalto {

struct LimitesXlsx {
  uint64_t maximoPorParte = uint64_t{1} << 30;  // inflated bytes of one part
  uint64_t maximoTotal = uint64_t{2} << 30;     // inflated bytes of all parts read
  uint64_t razaoMaxima = 100;                   // inflated / compressed, of one part ...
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

  class Parte : public FonteBytes {
   public:
    Parte(PacoteXlsx& pacote, zip_file* arquivo, std::string nome, uint64_t comprimido);
    ~Parte() override;
    Parte(const Parte&) = delete;
    Parte& operator=(const Parte&) = delete;
    std::size_t Le(char* destino, std::size_t maximo) override;
    const std::string& Nome() const { return nome_; }

   private:
    PacoteXlsx& pacote_;
    zip_file* arquivo_;
    std::string nome_;
    uint64_t comprimido_;
    uint64_t lidos_ = 0;
  };

  // The part of that name (letter case ignored), or nullptr when the package has none.
  std::unique_ptr<Parte> Abre(const std::string& nome);

 private:
  zip* zip_ = nullptr;
  LimitesXlsx limites_;
  uint64_t total_ = 0;
};

}  // namespace versalto
