#pragma once

// A text source held whole in memory: one buffer of Windows-1252 text and the offset of each
// line, so a file of a million lines costs one buffer and a million offsets, not a string each.
// Lines end at CR LF, LF or a lone CR; a last line without a break counts, a break at the end
// adds no empty line. A file of valid UTF-8 with non-ASCII characters, or starting with the
// UTF-8 byte order mark, is decoded to Windows-1252, and so is one starting with the byte order
// mark of UTF-16 (LE or BE); any other file is taken as Windows-1252.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

class ArquivoTexto {
 public:
  // How the file's bytes were taken: as Windows-1252, or decoded from UTF-8 or from UTF-16 (a
  // file that starts with its byte order mark).
  enum class Codificacao { Windows1252, Utf8, Utf16LE, Utf16BE };

  // No source line is longer than this; a longer one means the file is not text of this kind.
  static constexpr std::size_t kTamanhoMaximoLinha = std::size_t{1} << 20;
  // The whole file is held in memory: a larger one is refused before it is read.
  static constexpr uint64_t kTamanhoMaximoArquivo = uint64_t{2} << 30;

  ArquivoTexto() = default;

  // Reads the whole file, looking at each block as it comes (ExameTexto). Throws FalhaArquivo when
  // it cannot be opened or read, is not a regular file or is larger than kTamanhoMaximoArquivo,
  // FalhaFormato at the first block holding a null character (binary data) or a line longer
  // than kTamanhoMaximoLinha.
  static ArquivoTexto Le(const std::filesystem::path& caminho);
  // The same from bytes already in memory; `nome` names the source in messages.
  static ArquivoTexto DeBytes(std::string bytes, std::string_view nome);

  std::size_t QuantidadeLinhas() const { return inicios_.empty() ? 0 : inicios_.size() - 1; }
  // Line i (0-based), without its line break.
  std::string_view Linha(std::size_t i) const;

  Codificacao CodificacaoOriginal() const { return codificacao_; }

  // The encoding's name as the preview's information line shows it ("UTF-16 LE").
  static std::string_view NomeCodificacao(Codificacao codificacao);

  // A last line that is blank after trimming is dropped (the delimited run does so); returns
  // whether one was.
  bool RemoveUltimaLinhaEmBranco();

  // Bytes held, for the benchmarks.
  std::size_t MemoriaUsada() const;

  // The failures of reading a text source, worded alike for every reader of one; `nome` names
  // the file.
  [[noreturn]] static void FalhaCaracteresNulos(std::string_view nome);
  // Line `numero` (from 1) is longer than kTamanhoMaximoLinha.
  [[noreturn]] static void FalhaLinhaLonga(int64_t numero, std::string_view nome);

 private:
  // The bytes, already checked for null characters, decoded when `utf8` and broken into lines.
  static ArquivoTexto Examinado(std::string bytes, bool utf8, std::string_view nome);
  void IndexaLinhas(std::string_view nome);

  std::string texto_;
  // Start of every line, then the end of the text: line i lies in [inicios_[i], inicios_[i+1])
  // followed by its break.
  std::vector<uint64_t> inicios_;
  Codificacao codificacao_ = Codificacao::Windows1252;
};

}  // namespace versalto
