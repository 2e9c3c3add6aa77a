#pragma once

// A text source read line by line through a fixed buffer, so that a run over a file of any size
// holds one buffer, not the file. The lines are those ArquivoTexto gives for the same file: the
// same line breaks (CR LF, LF, a lone CR; a break at the end adds no line), the same decoding (a
// file of valid UTF-8 with non-ASCII characters, or starting with a byte order mark of UTF-8 or
// UTF-16, is decoded to Windows-1252) and the same refusals (null characters, overlong lines). The
// file is looked through once on opening to count its lines and choose its decoding.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "source/texto/FonteTexto.h"
#include "support/Erros.h"

namespace versalto {

// The source changed while it was read: truncated, grown, rewritten or replaced.
class FalhaFonteAlterada : public FalhaArquivo {
 public:
  using FalhaArquivo::FalhaArquivo;
};

class LeitorLinhas {
 public:
  // Opens and looks through the file (ExameTexto). Throws FalhaArquivo when it cannot be read or
  // is not a regular file, FalhaFormato at the first block with a null character or a line too
  // long in any decoding.
  explicit LeitorLinhas(const std::filesystem::path& caminho);
  LeitorLinhas(const LeitorLinhas&) = delete;
  LeitorLinhas& operator=(const LeitorLinhas&) = delete;

  int64_t QuantidadeLinhas() const { return quantidadeLinhas_; }

  // The next line, without its break, valid until the next call; false after the last line.
  // Throws FalhaFormato for a line longer than ArquivoTexto accepts.
  // Throws FalhaFonteAlterada at the end of the file when it did not end where it ended when
  // it was looked through.
  bool Proxima(std::string_view& linha);

  // Throws FalhaFonteAlterada when the file is no longer the one looked through on opening: its
  // size or modification time changed, or its name now leads to another file (or to none).
  void ConfereInalterado() const;

 private:
  struct Marca {
    uint64_t dispositivo = 0;
    uint64_t inode = 0;
    int64_t tamanho = 0;
    int64_t segundos = 0;
    int64_t nanossegundos = 0;
    bool operator==(const Marca&) const = default;
  };
  Marca MarcaAtual() const;
  [[noreturn]] void FalhaAlterado(std::string_view motivo) const;

  void Examina();
  // Reads more bytes after the unread ones; false at the end of the file.
  bool Reabastece();
  std::string_view Entrega(std::size_t inicio, std::size_t fim);

  FonteTexto arquivo_;
  std::filesystem::path caminho_;
  std::string nome_;              // for messages
  Marca marca_;                   // the file as it was looked through
  uint64_t bytesExaminados_ = 0;  // bytes the look-through read
  uint64_t bytesLidos_ = 0;       // bytes read by the run
  std::string buffer_;
  std::size_t inicio_ = 0;  // first unread byte
  std::size_t fim_ = 0;     // end of the bytes read
  bool fimArquivo_ = false;
  bool utf8_ = false;
  std::string decodificada_;
  int64_t quantidadeLinhas_ = 0;
  int64_t linhasLidas_ = 0;
};

}  // namespace versalto
