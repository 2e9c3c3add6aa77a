#pragma once

// Files the system writes under names that carry the second they were written: each is written
// whole under a hidden temporary name in its folder (support/Temporarios), flushed to disk and
// only then given its name, and a name already taken is never replaced: after the next second
// the name is asked for again, or, for a writer that cannot wait, the next second's name is
// taken at once. Messages name the file as it would be named at that moment, never the hidden
// temporary.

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

// Where a series of names stands whose names carry the second and a number that goes round (1
// after the highest), such as the XML documents: the second and the number of the last name
// given, kept by the writer from run to run. A name of the series is never waited for and never
// sorts before the names given before it: a file is named for the current second, but never for
// one before the last name's, and for the second after it when its number is not above the last
// one (the numbers went round); while its name is taken, the next second's is tried at once.
struct SerieNomes {
  DataHora& instante;
  int& numero;
};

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
  // Appends bytes with no copy into the buffer (a file written in one piece). Throws
  // FalhaArquivo.
  void EscreveInteiro(std::string_view bytes);
  // Appends `n` blanks (buffered; n at most a buffer's size) and returns where they are, for the
  // caller to write over until its next call; Devolve(n) takes them back. Throws FalhaArquivo.
  char* AcrescentaBrancos(std::size_t n);
  void Devolve(std::size_t n) { buffer_.resize(buffer_.size() - n); }
  // Writes what is buffered, flushes the file to disk, gives it the name the nomeador gives
  // for the current second, waiting for the next second while that name is taken, and closes
  // it; then flushes the folder. Returns the name.
  std::string Nomeia();
  // The same for the file numbered `numero` of `serie`, without waiting (see SerieNomes).
  std::string NomeiaSemEsperar(SerieNomes serie, int numero);
  // Removes the file.
  void Descarta() noexcept;

 private:
  friend class LoteArquivosNovos;

  void Despeja();
  void ReservaBuffer();
  void EscreveNoArquivo(std::string_view bytes);
  // Writes what is buffered and flushes the file to disk; it stays open.
  void Sincroniza();
  // Closes the file (once named).
  void Solta() noexcept;
  // Gives the file its name (see Nomeia) and closes it; the caller has flushed it.
  std::string DaNome();
  std::string DaNomeSemEsperar(SerieNomes serie, int numero);
  [[noreturn]] void FalhaAoGravar(int erro) const;

  std::filesystem::path pasta_;
  NomeadorArquivo nomeador_;
  std::filesystem::path caminho_;
  int descritor_ = -1;
  std::string buffer_;
};

// What a batch has named so far: how many files, the first name and the last, and the origin
// the caller gave the last one (the record it came from).
struct ArquivosNomeados {
  int64_t quantidade = 0;
  std::string primeiro;
  std::string ultimo;
  int64_t origemUltimo = 0;
};

// Many small files of one folder named in a series (the XML documents of a run), named in
// batches: a flush to disk per file costs milliseconds, more than the rest of the run. Each file
// is written whole to its hidden temporary when it is given, and stays open (and locked) until
// named; a batch is flushed with one call, then its files are named without waiting, in the order
// they were given (see SerieNomes), then the folder is flushed. A batch is named once it holds
// kMaximoLote files (fewer when the process may open few files) or its first file was given in an
// earlier second, and when Nomeia is called (the end of the run). Files not named when the batch
// goes are removed, and so are those a failed naming left: a file whose flush failed is never
// published.
class LoteArquivosNovos {
 public:
  static constexpr std::size_t kMaximoLote = 1000;

  LoteArquivosNovos(std::filesystem::path pasta, SerieNomes serie);
  LoteArquivosNovos(const LoteArquivosNovos&) = delete;
  LoteArquivosNovos& operator=(const LoteArquivosNovos&) = delete;
  ~LoteArquivosNovos();

  // Writes `conteudo` to a new temporary file, number `numero` of the series, that `nomeador`
  // names with its batch; `origem` is told back in Nomeados(). Returns the last name given when
  // the batch was named now, "" otherwise. Throws FalhaArquivo.
  std::string Grava(const NomeadorArquivo& nomeador, int numero, std::string_view conteudo,
                    int64_t origem = 0);
  // Names every file given so far; returns the last name ("" when there was none).
  std::string Nomeia();
  // Removes the files not named yet.
  void Descarta() noexcept;
  // Every file this batch has named, across its batches.
  const ArquivosNomeados& Nomeados() const { return nomeados_; }

 private:
  struct Pendente {
    std::unique_ptr<ArquivoTemporario> arquivo;
    int numero;
    int64_t origem;
  };

  void NomeiaPendentes();

  std::filesystem::path pasta_;
  SerieNomes serie_;
  std::deque<Pendente> pendentes_;
  std::size_t maximo_;  // files in a batch: kMaximoLote, or fewer with few descriptors
  DataHora primeiro_{};
  ArquivosNomeados nomeados_;
};

// Writes `conteudo` as a new file of `pasta` named by `nomeador`; returns the name.
std::string GravaArquivoNovo(const std::filesystem::path& pasta, const NomeadorArquivo& nomeador,
                             std::string_view conteudo);
// The same as the file numbered `numero` of `serie`, named without waiting.
std::string GravaArquivoNovoSemEsperar(const std::filesystem::path& pasta, SerieNomes serie,
                                       int numero, const NomeadorArquivo& nomeador,
                                       std::string_view conteudo);

// "_" and the computer's name when a network is present; empty otherwise.
std::string ParteComputador();

// Two digits of each part: "DDMMYY" and "HHNNSS".
std::string DataDDMMAA(const DataHora& instante);
std::string HoraHHNNSS(const DataHora& instante);

}  // namespace versalto
