#pragma once

// Opening, reading and rewriting the files the system keeps. A file is read only when it is a
// regular file: a FIFO, a device or a socket is refused at once, never waited on. A rewrite goes
// to a hidden temporary file beside the target, is flushed to disk and then renamed over it, so
// that a failure or a crash at any point leaves the old file whole. Failures are FalhaArquivo
// with a Portuguese message naming the file the user gave.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

inline constexpr uint64_t kSemLimite = std::numeric_limits<uint64_t>::max();

// A regular file open for reading; closed when it goes.
class ArquivoAberto {
 public:
  // Opens the file without waiting on it. Throws FalhaArquivo for a missing or unreadable file,
  // a folder, or anything that is not a regular file.
  explicit ArquivoAberto(const std::filesystem::path& caminho);
  ArquivoAberto(const ArquivoAberto&) = delete;
  ArquivoAberto& operator=(const ArquivoAberto&) = delete;
  ~ArquivoAberto();

  int Descritor() const { return descritor_; }
  // The size the file has now.
  uint64_t Tamanho() const;
  // Up to `n` bytes into `destino`; 0 at the end of the file. Throws FalhaArquivo.
  std::size_t Le(char* destino, std::size_t n);
  // Back to the first byte. Throws FalhaArquivo.
  void VoltaAoInicio();

 private:
  std::filesystem::path caminho_;
  int descritor_ = -1;
};

// The same refusals as ArquivoAberto for what is at `caminho`, for readers that open the file
// their own way; a path where nothing is passes (the reader says it is missing).
void ExigeArquivoComum(const std::filesystem::path& caminho);

// Every byte of the file; a file of more than `limite` bytes is refused before it is read.
std::string LeArquivo(const std::filesystem::path& caminho, uint64_t limite = kSemLimite);

// Replaces (or creates) the file with exactly these bytes. A symbolic link is followed: its
// target is rewritten, and keeps its owner and mode where the process may set them.
void GravaArquivoAtomico(const std::filesystem::path& caminho, std::string_view bytes);

// Where a rewrite of `caminho` lands: the file itself, or the end of its chain of symbolic
// links (which may not exist yet).
std::filesystem::path AlvoDoArquivo(const std::filesystem::path& caminho);

// Flushes a folder's entries to disk (after a rename that published a file in it).
void SincronizaPasta(const std::filesystem::path& pasta) noexcept;

// Something other than a folder is at the path: opening it tells whether it can be read.
bool ArquivoExiste(const std::filesystem::path& caminho);

// The entries of a folder, in no particular order.
std::vector<std::filesystem::directory_entry> ListaPasta(const std::filesystem::path& pasta);

// "Não foi possível <acao> o arquivo '<caminho>': <reason of erro>."
[[noreturn]] void FalhaDoSistema(std::string_view acao, const std::filesystem::path& caminho,
                                 int erro);
// "O arquivo '<caminho>' não é um arquivo comum." (a FIFO, a device, a socket).
[[noreturn]] void FalhaArquivoNaoComum(const std::filesystem::path& caminho);
// The file is larger than its reader takes.
[[noreturn]] void FalhaArquivoGrande(const std::filesystem::path& caminho, uint64_t limite);

// A size in the units messages and the README use: "16 MB", "2.048 MB".
std::string TextoMegabytes(uint64_t bytes);

// A path as Windows-1252 text, for messages (names on disk are UTF-8).
std::string TextoDoCaminho(const std::filesystem::path& caminho);
// The path of a Windows-1252 name.
std::filesystem::path CaminhoDoTexto(std::string_view cp1252);

}  // namespace versalto
