// versalto-cli previa: what the preview of a source file shows, on the terminal.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shell/cli/Comandos.h"
#include "shell/cli/InteracaoTerminal.h"
#include "shell/cli/Opcoes.h"
#include "shell/cli/Terminal.h"
#include "source/previa/CarregaArquivo.h"
#include "support/Erros.h"
#include "support/MostraFalha.h"
#include "support/Texto.h"

namespace versalto::cli {

namespace {

// Writes one tab-separated line per grid row, filling a cell buffer that is reused from row to
// row. Each cell is escaped so that embedded tabs and line breaks stay inside it, and a row with
// no cells still produces an empty line.
void EscreveGrade(const Previa& previa) {
  std::vector<std::string> celulas;
  std::string linha;
  for (int64_t r = 0; r < previa.QuantidadeLinhasGrade(); ++r) {
    previa.CelulasDaLinha(r, celulas);
    linha.clear();
    for (std::size_t c = 0; c < celulas.size(); ++c) {
      if (c > 0) linha.push_back('\t');
      linha += EscapaParaTerminal(celulas[c]);
    }
    linha.push_back('\n');
    EscreveBruto(stdout, linha);
  }
}

// Text previews are printed line by line with no escaping, each line followed by a line feed.
void EscreveLinhas(const Previa& previa) {
  std::string linha;
  for (std::size_t i = 0; i < previa.QuantidadeLinhasTexto(); ++i) {
    linha.assign(previa.LinhaTexto(i));
    linha.push_back('\n');
    EscreveBruto(stdout, linha);
  }
}

constexpr const char* kAjuda =
    "  previa --tipo simples|header-detalhe|planilha|separador --arquivo FONTE [--separador S]\n"
    "      Mostra o que a prévia do arquivo de origem exibiria: as linhas do texto (simples,\n"
    "      header-detalhe) ou uma linha por linha da grade, com as células até a última da\n"
    "      linha separadas por tabulação (planilha, separador; \\, CR, LF e tabulação dentro\n"
    "      de uma célula saem como \\\\, \\r, \\n, \\t). A última linha é o total de registros\n"
    "      (vazia para .xlsx).\n"
    "      --separador é obrigatório com --tipo separador; só o primeiro caractere separa.\n";

constexpr std::string_view kComando = "previa";

int Executa(const std::vector<std::string>& argumentos) {
  std::optional<TipoArquivo> tipo;
  std::string arquivo;
  std::optional<std::string> separador;
  std::vector<Opcao> opcoes = {
      OpcaoTipo(tipo), {"--arquivo", Guarda(arquivo)}, OpcaoSeparador(separador)};
  if (auto saida = LeOpcoes(kComando, kAjuda, argumentos, opcoes)) return *saida;
  // Missing options are checked in this order, and only the first one missing is reported, with
  // status 2 and a pointer to the help.
  if (!tipo) return Recusa(kComando, "Informe o tipo do arquivo (--tipo).");
  if (arquivo.empty()) return Recusa(kComando, "Informe o arquivo de origem (--arquivo).");
  if (*tipo == TipoArquivo::TextoSeparador && !separador) {
    return Recusa(kComando, "Informe o separador de campos (--separador).");
  }

  // The terminal has no progress panel.
  Progresso semPainel;
  // Kinds that take no separator get an empty one here.
  PedidoCarga pedido{arquivo, *tipo, separador.value_or(""), "0"};
  EstadoPrevia estado;
  try {
    // A failed load shows its error and returns 2 before any preview line reaches standard output.
    estado = CarregaPrevia(pedido, semPainel);
  } catch (const std::exception& falha) {
    InteracaoTerminal terminal;
    MostraFalha(terminal, falha);
    return kSaidaFalha;
  }
  // The preview's own form, not --tipo, decides whether it prints as a grid or as text lines.
  if (estado.previa->Tipo() == Previa::Forma::Grade) {
    EscreveGrade(*estado.previa);
  } else {
    EscreveLinhas(*estado.previa);
  }
  // The record count comes last. The flush reports a closed or full standard output, which turns
  // into status 2 even though the lines were already handed over.
  EscreveTexto(stdout, estado.qtde);
  return std::fflush(stdout) == 0 ? 0 : kSaidaFalha;
}

}  // namespace

Comando ComandoPrevia() {
  return {"previa", Executa, kAjuda};
}

}  // namespace versalto::cli
