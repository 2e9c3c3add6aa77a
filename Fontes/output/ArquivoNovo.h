#pragma once

// Files the system writes under names that carry the second they were written: each is written
// whole under a hidden temporary name in its folder (support/Temporarios), flushed to disk and
// only then given its name, and a name already taken is never replaced: after the next second
// the name is asked for again. Messages name the file as it would be named at that moment, never
// the hidden temporary.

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
  // Creates an empty hidden temporary file in `pasta`, for a file `nomeador` names. Throws
  // FalhaArquivo.
  ArquivoTemporario(const std::filesystem::path& pasta, NomeadorArquivo nomeador);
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
  // Writes what is buffered, flushes the file to disk, closes it and gives it the name the
  // nomeador gives for the current second, waiting for the next second while that name is
  // taken; then flushes the folder. Returns the name.
  std::string Nomeia();
  // Removes the file.
  void Descarta() noexcept;

 private:
  void Despeja();
  [[noreturn]] void FalhaAoGravar(int erro) const;

  std::filesystem::path pasta_;
  NomeadorArquivo nomeador_;
  std::filesystem::path caminho_;
  int descritor_ = -1;
  std::string buffer_;
};

// Writes `conteudo` as a new file of `pasta` named by `nomeador`; returns the name.
std::string GravaArquivoNovo(const std::filesystem::path& pasta, const NomeadorArquivo& nomeador,
                             std::string_view conteudo);

// "_" and the computer's name when a network is present; empty otherwise.
std::string ParteComputador();

// Two digits of each part: "DDMMYY" and "HHNNSS".
std::string DataDDMMAA(const DataHora& instante);
std::string HoraHHNNSS(const DataHora& instante);

}  // namespace versalto
