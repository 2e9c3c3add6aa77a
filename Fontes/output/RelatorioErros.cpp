#include "output/RelatorioErros.h"

#include "output/ArquivoNovo.h"
#include "output/Resumos.h"
#include "support/Logs.h"
#include "support/Regional.h"

namespace versalto {

namespace {

// Appends the separator line and the total, then opens the window.
void MostraErrosDaExecucao(EstadoExecucao& execucao, Interacao& interacao) {
  execucao.listaErros.emplace_back("\r");
  execucao.listaErros.push_back("Total de Erros: " + FormataMilhar(execucao.registrosComErro));
  AbreJanelaErros(kTituloErrosProcesso, execucao.listaErros, interacao);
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

std::vector<std::string> LinhasDaJanela(const std::vector<std::string>& lista) {
  std::vector<std::string> linhas;
  for (const std::string& entrada : lista) {
    std::string_view resto = entrada;
    do {
      std::size_t fim = resto.find_first_of("\r\n");
      if (fim == std::string_view::npos) fim = resto.size();
      linhas.emplace_back(resto.substr(0, fim));
      if (fim < resto.size() && resto[fim] == '\r' && fim + 1 < resto.size() &&
          resto[fim + 1] == '\n') {
        ++fim;
      }
      resto = fim < resto.size() ? resto.substr(fim + 1) : std::string_view();
    } while (!resto.empty());
  }
  return linhas;
}

void AbreJanelaErros(std::string_view titulo, const std::vector<std::string>& lista,
                     Interacao& interacao) {
  JanelaErros janela;
  janela.titulo = titulo;
  janela.linhas = LinhasDaJanela(lista);
  std::string conteudo;
  for (const std::string& linha : janela.linhas) {
    conteudo += linha;
    conteudo += "\r\n";
  }
  std::filesystem::path pasta = PastaPrograma() / "Log";
  std::string parteComputador = ParteComputador();
  std::string nome = GravaArquivoNovo(
      pasta, [&](const DataHora& instante) { return NomeLogErros(instante, parteComputador); },
      conteudo);
  janela.caminhoLog = TextoDoCaminho(pasta / nome);
  interacao.MostraJanelaErros(janela);
}

void MostraErros(EstadoExecucao& execucao, Interacao& interacao) {
  if (!execucao.listaErros.empty()) MostraErrosDaExecucao(execucao, interacao);
}

void FinalizaConversaoTxt(EstadoExecucao& execucao, SaidaTxt& saida, Interacao& interacao) {
  bool grava = true;
  if (!execucao.listaErros.empty()) {
    MostraErrosDaExecucao(execucao, interacao);
    if (saida.QuantidadeLinhas() > 0 &&
        interacao.Pergunta(ResumoA(execucao), kDialogoPergunta, kBotoesSimNao) != mrYes) {
      grava = false;
    }
  } else if (execucao.totalRegistros == execucao.registrosIgnorados) {
    interacao.MostraMensagem(ResumoB(execucao), kDialogoInformacao);
    grava = false;
  }
  if (grava && saida.QuantidadeLinhas() > 0) {
    saida.SalvaArquivoTxt(execucao);
  } else {
    saida.DescartaLinhas();
  }
}

}  // namespace versalto
