#pragma once

// The end of a run: the error window (its lines saved first to a new error log
// P/Log/Versalto_Log_Erros_DDMMYYHHNNSS[_<computer>].Log), the question whether the valid
// records are written, and the writing of the text file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/ArquivoNovo.h"
#include "output/SaidaTxt.h"
#include "source/estado/EstadoExecucao.h"
#include "support/Interacao.h"
#include "support/Plataforma.h"

namespace versalto {

inline constexpr std::string_view kTituloErrosProcesso =
    "Foram encontrados os seguintes erros durante o processo:";

// Entries of ListaErros held in memory before they go to the file.
inline constexpr std::size_t kErrosEmMemoria = 4096;

// Versalto_Log_Erros_DDMMYYHHNNSS<parteComputador>.Log
std::string NomeLogErros(const DataHora& instante, std::string_view parteComputador);

// The lines of the window for one entry of the list: its lines broken at CR, LF or CR LF; an
// empty entry, or one made of a single break, gives one empty line.
void LinhasDaEntrada(std::string_view entrada, std::vector<std::string>& linhas);

// The error list of a run. What ListaErros holds goes, as the lines the window shows, to a
// hidden temporary file in P/Log once it passes a bound, so that a run's memory does not grow
// with its errors; when the window opens, the file gets its error log name.
class ErrosDaExecucao {
 public:
  ErrosDaExecucao();
  ~ErrosDaExecucao();
  ErrosDaExecucao(const ErrosDaExecucao&) = delete;
  ErrosDaExecucao& operator=(const ErrosDaExecucao&) = delete;

  // Moves the list's entries to the file once they are more than `limite`.
  void Descarrega(EstadoExecucao& execucao, std::size_t limite = kErrosEmMemoria);
  // No error listed in this run, in memory or in the file.
  bool Vazia(const EstadoExecucao& execucao) const;
  // Writes the rest of the list and the closing lines, and names the file; returns its path.
  std::filesystem::path Conclui(EstadoExecucao& execucao,
                                const std::vector<std::string>& linhasFinais);
  // Drops the file (start of a run, failure).
  void Descarta() noexcept;

 private:
  void EscreveEntrada(std::string_view entrada);

  std::unique_ptr<ArquivoTemporario> arquivo_;
  int64_t entradas_ = 0;
};

// Opens the error window with `titulo` over the entries of `lista`: saves their lines to a new
// error log, then shows it. A log that cannot be written throws FalhaArquivo; nothing is shown.
void AbreJanelaErros(std::string_view titulo, const std::vector<std::string>& lista,
                     Dialogos& interacao);

// The end of an XML run: the error window when errors were listed.
void MostraErros(EstadoExecucao& execucao, ErrosDaExecucao& erros, Dialogos& interacao);

// The end of a text run: the error window, question A or notice B, then the text file written
// or its lines dropped.
void FinalizaConversaoTxt(EstadoExecucao& execucao, ErrosDaExecucao& erros, SaidaTxt& saida,
                          Dialogos& interacao);

}  // namespace versalto
