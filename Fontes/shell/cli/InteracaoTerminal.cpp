#include "shell/cli/InteracaoTerminal.h"

#include <csignal>
#include <cstdio>

#include "shell/cli/Terminal.h"
#include "support/Texto.h"

namespace versalto::cli {

namespace {

volatile std::sig_atomic_t interrupcao = 0;

extern "C" void AoInterromper(int) {
  interrupcao = 1;
}

}  // namespace

InteracaoTerminal::InteracaoTerminal(int respostaSimNao) : respostaSimNao_(respostaSimNao) {}

void InteracaoTerminal::MostraMensagem(const std::string& texto, TipoDialogo tipo) {
  if (tipo == kDialogoErro) {
    ++mensagensDeErro_;
    std::fflush(stdout);
    EscreveTexto(stderr, texto);
    return;
  }
  EscreveTexto(stdout, texto);
  std::fputs("\n", stdout);
}

int InteracaoTerminal::Pergunta(const std::string& texto, TipoDialogo, BotoesDialogo botoes) {
  EscreveTexto(stdout, texto);
  int resposta = botoes == kBotoesSimNao ? respostaSimNao_ : mrOk;
  EscreveTexto(stdout, resposta == mrYes  ? "Resposta: Sim (--gravar-validos sim)"
                       : resposta == mrNo ? "Resposta: Não (--gravar-validos nao)"_cp
                                          : "Resposta: OK");
  std::fputs("\n", stdout);
  return resposta;
}

bool InteracaoTerminal::InterrupcaoPedida() {
  return interrupcao != 0;
}

void InteracaoTerminal::MostraJanelaErros(const JanelaErros& janela) {
  EscreveTexto(stdout, janela.titulo);
  // The window's lines are the error log's, read in blocks: a list of any size.
  std::FILE* log = std::fopen(janela.log.c_str(), "rb");
  if (log != nullptr) {
    std::string bloco(std::size_t{1} << 16, '\0');
    std::string texto;
    std::size_t lidos;
    while ((lidos = std::fread(bloco.data(), 1, bloco.size(), log)) > 0) {
      texto.clear();
      for (std::size_t i = 0; i < lidos; ++i) {
        if (bloco[i] != '\r') texto.push_back(bloco[i]);
      }
      EscreveBruto(stdout, texto);
    }
    std::fclose(log);
  }
  EscreveTexto(stdout, "Arquivo de log salvo em : " + janela.caminhoLog);
  std::fputs("\n", stdout);
}

void InteracaoTerminal::CapturaInterrupcao() {
  struct sigaction acao {};
  acao.sa_handler = AoInterromper;
  sigemptyset(&acao.sa_mask);
  sigaction(SIGINT, &acao, nullptr);
}

}  // namespace versalto::cli
