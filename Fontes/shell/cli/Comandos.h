#pragma once

// The commands of versalto-cli. Each lives in its own file; main.cpp only dispatches.

#include <optional>
#include <string>
#include <vector>

#include "shell/cli/Opcoes.h"
#include "support/TiposArquivo.h"

namespace versalto::cli {

struct Comando {
  const char* nome;
  // Receives the arguments after the command's name; returns the exit status.
  int (*executa)(const std::vector<std::string>& argumentos);
  const char* ajuda;  // UTF-8, for --help
};

Comando ComandoCatalogo();
Comando ComandoParametrizacao();
Comando ComandoPrevia();
Comando ComandoConverter();

// The source kind named by --tipo (simples, header-detalhe, planilha, separador).
std::optional<TipoArquivo> TipoPorNome(const std::string& nome);

// The options that more than one command takes: --tipo (the source kind by its name) and
// --separador (the field separator, in Windows-1252, trimmed as the separator dialog trims it;
// none when it is blank).
Opcao OpcaoTipo(std::optional<TipoArquivo>& tipo);
Opcao OpcaoSeparador(std::optional<std::string>& separador);

// Exit status of a refused or failed command.
inline constexpr int kSaidaFalha = 2;

}  // namespace versalto::cli
