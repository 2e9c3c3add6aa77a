#pragma once

// The bytes of a text source as the text readers take them. A file that starts with the byte
// order mark of UTF-16 (little or big endian: what a spreadsheet's "Unicode text" export writes)
// is turned into UTF-8 as it is read, its mark into the UTF-8 mark, so that it is then read as a
// UTF-8 file is; any other file is given as it is.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/Arquivos.h"

namespace versalto {

enum class OrdemUtf16 { LE, BE };

// UTF-16 code units to UTF-8, block by block: a unit or a surrogate pair split between two blocks
// waits for the next. A surrogate without its pair becomes U+FFFD.
class DecodificadorUtf16 {
 public:
  explicit DecodificadorUtf16(OrdemUtf16 ordem) : ordem_(ordem) {}

  // The byte order named by the mark these bytes start with; none without a UTF-16 mark.
  static std::optional<OrdemUtf16> OrdemPelaMarca(std::string_view inicio);

  // Appends the UTF-8 of `bytes` to `utf8`.
  void Converte(std::string_view bytes, std::string& utf8);
  // After the last block: what was left waiting becomes U+FFFD.
  void Conclui(std::string& utf8);

 private:
  void Unidade(char16_t unidade, std::string& utf8);

  OrdemUtf16 ordem_;
  std::string meiaUnidade_;  // a byte of a unit split between blocks
  char16_t alta_ = 0;        // a high surrogate waiting for its pair
};

class FonteTexto {
 public:
  // Opens the file (ArquivoAberto: the same refusals).
  explicit FonteTexto(const std::filesystem::path& caminho) : arquivo_(caminho) {}

  int Descritor() const { return arquivo_.Descritor(); }
  // The size of the file on disk.
  uint64_t Tamanho() const { return arquivo_.Tamanho(); }
  // Up to `n` bytes of the text into `destino` (UTF-8 for a UTF-16 file); 0 at the end.
  std::size_t Le(char* destino, std::size_t n);
  // Back to the start of the text.
  void VoltaAoInicio();
  // The byte order of a UTF-16 file; none for any other. Known once the first bytes were read.
  std::optional<OrdemUtf16> Utf16() const { return ordem_; }

 private:
  void Examina();
  // Converts the next block of the file into pronto_; false at the end of the file.
  bool ConverteBloco();

  ArquivoAberto arquivo_;
  bool examinado_ = false;
  std::optional<OrdemUtf16> ordem_;
  std::optional<DecodificadorUtf16> decodificador_;
  std::string bruto_;
  std::string pronto_;  // bytes to give before reading on
  std::size_t entregue_ = 0;
  bool fim_ = false;
};

}  // namespace versalto
