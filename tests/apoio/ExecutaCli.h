/*
 * Everything goes through the shell with std::system. Each argument, the program path and both
 * capture paths are single-quoted. Output and errors are redirected into two files inside the
 * program folder, which are read back and then deleted.
 */
#pragma once

// Runs versalto-cli with arguments and a program folder, capturing its exit status, standard
// output and standard error as bytes.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Arquivos.h"

namespace versalto::teste {

struct SaidaCli {
  int status = -1;
  std::string saida;
  std::string erros;
};

// Wraps s in single quotes and turns each embedded quote into '\'' (close, escaped quote, reopen),
// so the shell takes the text literally, e.g. it's becomes 'it'\''s'.
inline std::string AspasShell(const std::string& s) {
  std::string r = "'";
  for (char c : s) {
    if (c == '\'') {
      r += "'\\''";
    } else {
      r += c;
    }
  }
  return r + "'";
}

inline SaidaCli ExecutaCli(const std::vector<std::string>& argumentos,
                           const std::filesystem::path& pastaPrograma) {
  std::filesystem::path saida = pastaPrograma / "cli.saida";
  std::filesystem::path erros = pastaPrograma / "cli.erros";
  std::string comando =
      "VERSALTO_PASTA=" + AspasShell(pastaPrograma.string()) + " " + AspasShell(VERSALTO_CLI);
  for (const std::string& a : argumentos)
    comando += " " + AspasShell(a);
  comando += " >" + AspasShell(saida.string()) + " 2>" + AspasShell(erros.string());
  int bruto = std::system(comando.c_str());
  SaidaCli r{WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1, LeArquivo(saida), LeArquivo(erros)};
  std::filesystem::remove(saida);
  std::filesystem::remove(erros);
  return r;
}

}  // namespace versalto::teste
