#pragma once

// Files the system writes under names that carry the second they were written: each is written
// whole under a temporary name in its folder and only then given its name, and a name already
// taken is never replaced: after the next second the name is asked for again, or, for a writer
// that cannot wait, the next second's name is taken at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "support/Arquivos.h"
#include "support/Plataforma.h"

namespace versalto {

// The name a file gets when it is named at `instante`.
using NomeadorArquivo = std::function<std::string(const DataHora& instante)>;

class ArquivoTemporario {
 public:
  // Creates an empty hidden temporary file in `pasta`. Throws FalhaArquivo.
  explicit ArquivoTemporario(const std::filesystem::path& pasta);
  ArquivoTemporario(const ArquivoTemporario&) = delete;
  ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
  // Removes the file unless it was named.
  ~ArquivoTemporario();

  // Appends bytes (buffered). Throws FalhaArquivo.
  void Escreve(std::string_view bytes);
  // Appends `n` blanks (buffered; n at most a buffer's size) and returns where they are, for the
  // caller to write over until its next call; Devolve(n) takes them back. Throws FalhaArquivo.
  char* AcrescentaBrancos(std::size_t n);
  void Devolve(std::size_t n) { buffer_.resize(buffer_.size() - n); }
  // Writes what is buffered, closes the file and gives it the name the nomeador gives for the
  // current second, waiting for the next second while that name is taken. Returns the name.
  std::string Nomeia(const NomeadorArquivo& nomeador);
  // The same without waiting: while the name for `instante` is taken, the name for the next
  // second is tried at once. `instante` becomes the second the file was named for.
  std::string NomeiaSemEsperar(DataHora& instante, const NomeadorArquivo& nomeador);
  // Removes the file.
  void Descarta() noexcept;

 private:
  void Despeja();
  // Writes what is buffered and closes the file, which is removed when that fails.
  void Fecha();

  std::filesystem::path pasta_;
  std::filesystem::path caminho_;
  int descritor_ = -1;
  std::string buffer_;
};

// Writes `conteudo` as a new file of `pasta` named by `nomeador`; returns the name.
std::string GravaArquivoNovo(const std::filesystem::path& pasta, const NomeadorArquivo& nomeador,
                             std::string_view conteudo);
// The same named for `instante` or, without waiting, for the first later second whose name is
// free; `instante` becomes that second.
std::string GravaArquivoNovoSemEsperar(const std::filesystem::path& pasta, DataHora& instante,
                                       const NomeadorArquivo& nomeador, std::string_view conteudo);

// "_" and the computer's name when a network is present; empty otherwise.
std::string ParteComputador();

// Two digits of each part: "DDMMYY" and "HHNNSS".
std::string DataDDMMAA(const DataHora& instante);
std::string HoraHHNNSS(const DataHora& instante);

}  // namespace versalto
