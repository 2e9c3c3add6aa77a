/*
 * Collects a run's error entries and shows them in the error window. ErrosDaExecucao moves the run
 * state's error list, in batches, to a temporary file in the log folder, writing each entry's
 * lines ended by CR LF. Conclui writes what is left plus the closing lines and names the file, and
 * MostraErrosDaExecucao then opens the window over it. AbreJanelaErros instead writes a whole list
 * at once to a new named log. FinalizaConversaoTxt picks, from the error state and the operator's
 * answer, whether the text writer's lines are saved or dropped.
 */
#include "output/RelatorioErros.h"

#include "output/Resumos.h"
#include "support/Arquivos.h"
#include "support/Logs.h"
#include "support/PastasPrograma.h"
#include "support/Regional.h"

namespace versalto {

namespace {

// Names a finished error file and opens the window over it.
void MostraJanela(std::string_view titulo, const std::filesystem::path& caminho,
                  Dialogos& interacao) {
  interacao.MostraJanelaErros(JanelaErros{std::string(titulo), TextoDoCaminho(caminho), caminho});
}

// The computer part is read once, when the namer is built; the instant is the one passed in when a
// name is asked for.
NomeadorArquivo NomeadorLog() {
  return [parteComputador = ParteComputador()](const DataHora& instante) {
    return NomeLogErros(instante, parteComputador);
  };
}

// Calls `f` with each line of an entry of the list, as LinhasDaEntrada gives them.
template <typename F>
void ParaCadaLinha(std::string_view entrada, F&& f) {
  // A do-while, so an empty entry still gives one empty line. Tracing "a\r\nb": f("a"), then the
  // CR LF is skipped, then f("b"). With "\n" the result is f("") and the loop stops. With "a\n" it
  // is f("a") alone, so a trailing break adds no line.
  do {
    std::size_t fim = entrada.find_first_of("\r\n");
    if (fim == std::string_view::npos) fim = entrada.size();
    f(entrada.substr(0, fim));
    // CR LF is one break, so no empty line appears between the CR and the LF.
    if (fim < entrada.size() && entrada[fim] == '\r' && fim + 1 < entrada.size() &&
        entrada[fim + 1] == '\n') {
      ++fim;
    }
    entrada = fim < entrada.size() ? entrada.substr(fim + 1) : std::string_view();
  } while (!entrada.empty());
}

// Separator and total, then the window.
void MostraErrosDaExecucao(EstadoExecucao& execucao, ErrosDaExecucao& erros, Dialogos& interacao) {
  // The "\r" entry becomes one empty line, which separates the list from the total line.
  std::filesystem::path caminho = erros.Conclui(
      execucao, {"\r", "Total de Erros: " + FormataMilhar(execucao.registrosComErro)});
  MostraJanela(kTituloErrosProcesso, caminho, interacao);
}

}  // namespace

std::string NomeLogErros(const DataHora& instante, std::string_view parteComputador) {
  std::string nome(NomeBase);
  nome += "_Log_Erros_";
  nome += DataDDMMAA(instante);
  nome += HoraHHNNSS(instante);
  nome += parteComputador;
  nome += ".Log";
  return nome;
}

void LinhasDaEntrada(std::string_view entrada, std::vector<std::string>& linhas) {
  linhas.clear();
  ParaCadaLinha(entrada, [&](std::string_view linha) { linhas.emplace_back(linha); });
}

ErrosDaExecucao::ErrosDaExecucao() = default;
ErrosDaExecucao::~ErrosDaExecucao() = default;

void ErrosDaExecucao::EscreveEntrada(std::string_view entrada) {
  // The file is created at the first entry written, so a run whose errors stay in memory creates
  // no temporary file.
  if (!arquivo_) arquivo_ = std::make_unique<ArquivoTemporario>(PastaLog(), NomeadorLog());
  ParaCadaLinha(entrada, [&](std::string_view linha) {
    arquivo_->Escreve(linha);
    arquivo_->Escreve("\r\n");
  });
}

void ErrosDaExecucao::Descarrega(EstadoExecucao& execucao, std::size_t limite) {
  std::vector<std::string>& lista = execucao.listaErros;
  // With the default bound, a list is written only once it holds 4097 entries or more. Conclui
  // passes 0, so any non-empty list is written.
  if (lista.size() <= limite || lista.empty()) return;
  // The list was empty when its first entry came, so that record got no separator.
  if (entradas_ > 0) EscreveEntrada("");
  for (const std::string& entrada : lista)
    EscreveEntrada(entrada);
  // entradas_ counts the entries already in the file. Vazia relies on it, and it makes each later
  // batch start with the separating empty line.
  entradas_ += static_cast<int64_t>(lista.size());
  lista.clear();
}

bool ErrosDaExecucao::Vazia(const EstadoExecucao& execucao) const {
  return entradas_ == 0 && execucao.listaErros.empty();
}

std::filesystem::path ErrosDaExecucao::Conclui(EstadoExecucao& execucao,
                                               const std::vector<std::string>& linhasFinais) {
  // Everything still in memory goes first, so the closing lines come after the last entry.
  Descarrega(execucao, 0);
  for (const std::string& linha : linhasFinais)
    EscreveEntrada(linha);
  std::string nome = arquivo_->Nomeia();
  // The file is released and the count reset, so the next run starts with a new temporary file.
  arquivo_.reset();
  entradas_ = 0;
  return PastaLog() / nome;
}

void ErrosDaExecucao::Descarta() noexcept {
  arquivo_.reset();
  entradas_ = 0;
}

void AbreJanelaErros(std::string_view titulo, const std::vector<std::string>& lista,
                     Dialogos& interacao) {
  std::string conteudo;
  for (const std::string& entrada : lista) {
    ParaCadaLinha(entrada, [&](std::string_view linha) {
      conteudo += linha;
      conteudo += "\r\n";
    });
  }
  // The whole text is written and named in one call, without the temporary file of
  // ErrosDaExecucao.
  std::string nome = GravaArquivoNovo(PastaLog(), NomeadorLog(), conteudo);
  MostraJanela(titulo, PastaLog() / nome, interacao);
}

void MostraErros(EstadoExecucao& execucao, ErrosDaExecucao& erros, Dialogos& interacao) {
  if (!erros.Vazia(execucao)) MostraErrosDaExecucao(execucao, erros, interacao);
}

void FinalizaConversaoTxt(EstadoExecucao& execucao, ErrosDaExecucao& erros, SaidaTxt& saida,
                          Dialogos& interacao) {
  // With errors, the window comes first. The lines are dropped unless the answer to summary A is
  // yes; the question is asked only when lines exist. Without errors, a run whose records were all
  // ignored, including one with 0 records (0 == 0), gets notice B and no file.
  bool grava = true;
  if (!erros.Vazia(execucao)) {
    MostraErrosDaExecucao(execucao, erros, interacao);
    if (saida.QuantidadeLinhas() > 0 && interacao.Pergunta(ResumoA(execucao), TipoDialogo::Pergunta,
                                                           BotoesDialogo::SimNao) != mrYes) {
      grava = false;
    }
  } else if (execucao.totalRegistros == execucao.registrosIgnorados) {
    interacao.MostraMensagem(ResumoB(execucao), TipoDialogo::Informacao);
    grava = false;
  }
  // With no lines, nothing is named and the temporary file is dropped.
  if (grava && saida.QuantidadeLinhas() > 0) {
    saida.SalvaArquivoTxt(execucao);
  } else {
    saida.DescartaLinhas();
  }
}

}  // namespace versalto
