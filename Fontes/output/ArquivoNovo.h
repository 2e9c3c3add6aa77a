#pragma once

// Files the system writes under names that carry the second they were written: each is written
// whole under a hidden temporary name in its folder (support/Temporarios), flushed to disk and
// only then given its name, and a name already taken is never replaced: after the next second
// the name is asked for again. Messages name the file as it would be named at that moment, never
// the hidden temporary.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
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
  friend class LoteArquivosNovos;

  void Despeja();
  // Writes what is buffered and closes the file, flushed to disk when `sincroniza`.
  void Fecha(bool sincroniza);
  // Gives the closed file its name (see Nomeia); the caller has flushed it.
  std::string DaNome();
  [[noreturn]] void FalhaAoGravar(int erro) const;

  std::filesystem::path pasta_;
  NomeadorArquivo nomeador_;
  std::filesystem::path caminho_;
  int descritor_ = -1;
  std::string buffer_;
};

// Many small files of one folder (the XML documents of a run), named in batches: a flush to disk
// per file costs milliseconds, more than the rest of the run. Each file is written whole to its
// hidden temporary when it is given; a batch is flushed with one call, then its files are named
// in the order they were given, then the folder is flushed. A batch is named once it holds
// kMaximoLote files or its first file was given in an earlier second, and when Nomeia is called
// (the end of the run). Files not named when the batch goes are removed.
class LoteArquivosNovos {
 public:
  static constexpr std::size_t kMaximoLote = 1000;

  explicit LoteArquivosNovos(std::filesystem::path pasta);
  LoteArquivosNovos(const LoteArquivosNovos&) = delete;
  LoteArquivosNovos& operator=(const LoteArquivosNovos&) = delete;
  ~LoteArquivosNovos();

  // Writes `conteudo` to a new temporary file that `nomeador` names with its batch. Returns the
  // last name given when the batch was named now, "" otherwise. Throws FalhaArquivo.
  std::string Grava(const NomeadorArquivo& nomeador, std::string_view conteudo);
  // Names every file given so far; returns the last name ("" when there was none).
  std::string Nomeia();
  // Removes the files not named yet.
  void Descarta() noexcept;

 private:
  std::filesystem::path pasta_;
  std::deque<std::unique_ptr<ArquivoTemporario>> pendentes_;
  DataHora primeiro_{};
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
