#pragma once

// The two logs. The general log, P/../Log/Versalto_DDMMYY[_<computer>].Log, traces every dialog
// and its answer; the error log, P/Log/<computer>-YYYYMMDD_ERRO.log, gets the failures of the
// fixed-width builder and of the layout helpers. Both are opened, written and closed at every
// write, and their paths are rebuilt from the clock each time, so an event after midnight goes
// to the new day's file. Lines are Windows-1252 bytes as given, ended by CR LF.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "support/Interacao.h"

namespace versalto {

// Base name of the general log and of the output and error files.
inline constexpr std::string_view NomeBase = "Versalto";

// The general log file between its opening and its closing.
class ArquivoLog {
 public:
  ArquivoLog() = default;
  ArquivoLog(const ArquivoLog&) = delete;
  ArquivoLog& operator=(const ArquivoLog&) = delete;
  ~ArquivoLog() { Fecha(); }

  // Opens `caminho` for appending, creating it when missing; false when that fails (errno
  // says why). Something other than a regular file there is refused with FalhaArquivo.
  bool Abre(const std::filesystem::path& caminho);
  // Writes the bytes and a CR LF and flushes; FalhaArquivo when the disk refuses.
  void GravaLinha(std::string_view linha);
  void Fecha();
  const std::filesystem::path& Caminho() const { return caminho; }

 private:
  std::FILE* arquivo = nullptr;
  std::filesystem::path caminho;
};

// Today's general log under `nomeBase`, with the machine suffix when a network is present.
std::filesystem::path CaminhoLogGeral(std::string_view nomeBase);
// Today's error log of the kind ("ERRO").
std::filesystem::path CaminhoLogErro(std::string_view tipo);

// Opens today's general log for appending, creating it and its folder when missing.
void AbreLogGeral(ArquivoLog& arquivo, std::string_view nomeBase);
// Title, an empty line, "Hora      Evento" and the dashes.
void GravaCabecalhoLog(ArquivoLog& arquivo, std::string_view nomeBase, std::string_view titulo);
// One event line ("hh:mm:ss text") per text, in order.
void GravaLinhasLog(ArquivoLog& arquivo, std::string_view nomeBase,
                    std::span<const std::string> textos);
// One event line in the general log under NomeBase.
void GravaLog(std::string_view texto);

// A general log that cannot be written (a full disk, a folder or a FIFO in its place) never
// stops the program: its first failure is said once, through `dialogos`, as an error message,
// and the program goes on; later failures pass in silence.
void AvisaFalhaLogGeral(Dialogos& dialogos, const std::exception& falha) noexcept;
// Forgets that a failure was said (tests).
void EsqueceFalhaLogGeral() noexcept;

// One line in the error log of the kind; any failure is swallowed.
void GravaLogErro(std::string_view texto, std::string_view tipo) noexcept;
void RegistraErro(std::string_view texto) noexcept;

}  // namespace versalto
