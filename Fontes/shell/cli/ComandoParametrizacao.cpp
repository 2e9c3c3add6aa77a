/*
 * Implements the parametrizacao command. It reads the parametrization file named by its only
 * argument and prints the stored table as tab-separated text: a header row of column names, then
 * one row per line of the table. The whole text goes to standard output in a single write. A read
 * or parse failure is shown on the terminal and returns status 2, and the file itself is only
 * read.
 */
#include <cstdio>
#include <string>

#include "model/PacoteDados.h"
#include "shell/cli/Comandos.h"
#include "shell/cli/InteracaoTerminal.h"
#include "shell/cli/Terminal.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/Texto.h"

namespace versalto::cli {

namespace {

// A null cell prints as nothing and an integer column prints its number. A text column is escaped
// so that a tab or line break inside a value cannot split its row or column.
std::string Valor(const LinhaParametrizacao& linha, ColunaTabela coluna) {
  if (linha.EhNulo(coluna)) return {};
  if (Definicao(coluna).inteiro) return std::to_string(*linha.Inteiro(coluna));
  return EscapaParaTerminal(*linha.Texto(coluna));
}

// One line per row: the 14 columns separated by tabs, empty for null.
std::string Tabela(const TabelaParametrizacao& tabela) {
  std::string texto;
  for (int i = 0; i < kQuantidadeColunas; ++i) {
    if (i > 0) texto += '\t';
    texto += kColunas[static_cast<std::size_t>(i)].nome;
  }
  texto += '\n';
  for (const LinhaParametrizacao& linha : tabela.Linhas()) {
    for (int i = 0; i < kQuantidadeColunas; ++i) {
      if (i > 0) texto += '\t';
      texto += Valor(linha, static_cast<ColunaTabela>(i));
    }
    texto += '\n';
  }
  return texto;
}

int Executa(const std::vector<std::string>& argumentos) {
  if (auto saida = LeArgumentoUnico(argumentos, "versalto-cli parametrizacao ARQUIVO.xml"))
    return *saida;
  try {
    // The table is read before any text is built, so a failed read leaves standard output empty.
    EscreveBruto(stdout, Tabela(LeTabelaParametrizacao(argumentos[0])));
    return 0;
  } catch (const std::exception& falha) {
    InteracaoTerminal terminal;
    MostraFalha(terminal, falha);
    return kSaidaFalha;
  }
}

}  // namespace

Comando ComandoParametrizacao() {
  return {"parametrizacao", Executa,
          "  parametrizacao ARQUIVO.xml\n"
          "      Mostra a tabela que o arquivo de parametrização guarda (a versão atual de cada\n"
          "      linha), na ordem de ORDEM: uma linha de cabeçalho com as 14 colunas e uma linha\n"
          "      por campo, colunas separadas por tabulação, vazio para nulo; \\, CR, LF e\n"
          "      tabulação dentro de um valor saem como \\\\, \\r, \\n e \\t. O arquivo não é\n"
          "      alterado.\n"};
}

}  // namespace versalto::cli
